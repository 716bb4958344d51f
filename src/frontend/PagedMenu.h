#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UI.h"
#include "text/TextKeys.h"

// The paged menu that equipment, research, stands and places share: one card shows at a
// time and the arrows under it step through the cards round and round. Each menu keeps its
// own index (the game's data model names it) and steps it with Step; the scene builders
// make the parts below, so every paged menu looks and answers alike.
namespace paged {

// An index outside first..last wraps to the other end: below first to last, above last to
// first.
int Wrap(int index, int first, int last);
// The index one page on (forward) or back, wrapping round within first..last.
int Step(int index, bool forward, int first, int last);

// A card of the menu: paper, popping in each time it is shown.
engine::GameObject& PageCard(engine::GameObject& parent, const std::string& name, float w, float h);

// The round sky disc with the page's picture on it, both centred in a card `width` wide.
struct Disc {
  const char* backName;
  float backSize, backTop;
  const char* pictureName;
  float pictureSize, pictureTop;
};
engine::Image& PictureDisc(engine::GameObject& card, float width, const Disc& disc, const std::string& picture);

// The arrows "Prev" and "Next" under the cards, at the ends of a row `width` wide; what
// lies between them (a hint, a control) the menu adds after.
void Arrows(engine::GameObject& parent, float left, float top, float width, float size, std::function<void()> prev,
            std::function<void()> next);

// The marker that stands where the page's action control would be (owned, in use, sold
// here): a green card with an icon and a label that shows itself, its children and its
// outline only while `shown` holds, so it never shows through a disabled control that lies
// over it.
struct Marker {
  const char* name;
  float x, y, w, h;
  const char* iconName;
  const char* icon;
  TextKey key;
  float labelWidth, fontSize;
};
engine::GameObject& StateMarker(engine::GameObject& parent, const Marker& marker, std::function<bool()> shown);

}  // namespace paged

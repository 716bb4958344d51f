/*
 * Building blocks for menus that are leafed through page by page: index steps, cards, a picture on
 * a disc, an arrow pair and a state marker. The builders hang new objects under the given parent
 * and, apart from Arrows, return a reference for further changes. No page index is kept here: Step
 * returns the new one, and the arrows run the callbacks they are given.
 */
#include "frontend/PagedMenu.h"

#include "engine/Animator.h"
#include "frontend/PanelMotion.h"
#include "frontend/UiKit.h"
#include "frontend/Widgets.h"

using namespace engine;
using namespace widgets;

namespace paged {

// Jumps to the opposite end and does not carry a remainder: in 0 to 4, both 5 and 7 give 0, and -1
// gives 4. Needs first <= last.
int Wrap(int index, int first, int last) {
  if (index < first) index = last;
  if (index > last) index = first;
  return index;
}

int Step(int index, bool forward, int first, int last) { return Wrap(index + (forward ? 1 : -1), first, last); }

GameObject& PageCard(GameObject& parent, const std::string& name, float w, float h) {
  GameObject& card = uikit::Card(parent, name, 0.0f, 0.0f, w, h);
  card.AddComponent<PopIn>();
  return card;
}

// Disc and picture are each centred across the given width, which must be the card's own: at 300,
// a disc of 120 starts at 90 and a picture of 80 at 110. Their heights come from the Disc values
// unadjusted.
Image& PictureDisc(GameObject& card, float width, const Disc& disc, const std::string& picture) {
  GameObject& back =
      Box(card, disc.backName, (width - disc.backSize) * 0.5f, disc.backTop, disc.backSize, disc.backSize);
  widgets::Shape(back, palette::kSkyHorizon, disc.backSize * 0.5f, 3.0f).shape = engine::Shape::Circle;
  return Icon(card, disc.pictureName, (width - disc.pictureSize) * 0.5f, disc.pictureTop, disc.pictureSize,
              disc.pictureSize, picture);
}

void Arrows(GameObject& parent, float left, float top, float width, float size, std::function<void()> prev,
            std::function<void()> next) {
  uikit::PicButton(parent, "Prev", left, top, size, "icon/arrow_left", Style::Secondary, std::move(prev));
  // Ends flush with the right edge: left 20, width 400 and size 60 put it at 360, ending at 420.
  uikit::PicButton(parent, "Next", left + width - size, top, size, "icon/arrow_right", Style::Secondary,
                   std::move(next));
}

GameObject& StateMarker(GameObject& parent, const Marker& m, std::function<bool()> shown) {
  GameObject& marker = uikit::Card(parent, m.name, m.x, m.y, m.w, m.h, palette::kLeafShade);
  Icon(marker, m.iconName, 14.0f, (m.h - 38.0f) * 0.5f, 38.0f, 38.0f, m.icon);
  // The icon ends at 14 + 38 = 52, so the label starts 4 pixels after it.
  uikit::KeyLabel(marker, "Label", 56.0f, 0.0f, m.labelWidth, m.h, m.key, m.fontSize, FontKind::Bold).color =
      palette::kWhite;
  auto& look = marker.AddComponent<Animator>();
  // The marker object stays active because it carries the animator that asks `shown`; it hides by
  // switching off its children and clearing its own colour and outline. `shown` must not be empty,
  // and whatever it captures by reference has to outlive the marker.
  look.AddState({"Follow",
                 1.0f,
                 true,
                 [shown = std::move(shown)](GameObject& o, float) {
                   bool on = shown();
                   for (const auto& child : o.children()) child->SetActive(on);
                   if (auto* img = o.GetComponent<Image>()) {
                     img->color = on ? palette::kLeafShade : Color::Clear();
                     img->outlineWidth = on ? 3.0f : 0.0f;
                   }
                 },
                 {}});
  look.unscaledTime = true;
  return marker;
}

}  // namespace paged

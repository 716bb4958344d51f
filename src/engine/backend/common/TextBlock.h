#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Render.h"
#include "engine/backend/common/RichText.h"

namespace engine::backend {

// The text of a text command broken into lines at one font size, in output pixels.
struct TextBlock {
  int px = 0;        // the size used: the command's, or smaller when shrunk to fit
  int lineSkip = 0;  // from one line's top to the next
  int ascent = 0;    // from a line's top to its baseline
  int height = 0;    // of all lines
  std::vector<TextLine> lines;
  std::vector<RichSpan> spans;  // colours only
};

// What layout needs of a font at one size: widths of pieces (font 0 the main font, 1 its
// fallback), which characters the main font has, and its line metrics.
struct FontAtSize {
  MeasureFn measure;
  CoverFn covered;
  int lineSkip = 0;
  int lineHeight = 0;
  int ascent = 0;
};
// The font of a command at a size, false when there is none.
using FontSource = std::function<bool(int px, FontAtSize& out)>;

// Key of a laid-out block in a cache: everything the layout depends on.
std::string TextBlockKey(const DrawCommand& c, int px, int availW, int availH);

// Lays the command's text out at `px` within availW x availH output pixels: broken at
// newlines and, when the command wraps, between words; shrunk step by step (to 60 % at the
// most) until it fits, when the command asks for it. False without a font.
bool LayOutText(const DrawCommand& c, int px, int availW, int availH, const FontSource& font, TextBlock& out);

// One run of a block in its place: the top left of its line box in output pixels, its
// colour, and `outline` > 0 for the outline pass (drawn that much wider around the letters).
struct PlacedRun {
  const TextRun* run;
  int x = 0, y = 0;
  Color color;
  int outline = 0;
};

// Places every run of the block in the command's rectangle (`scale` output pixels per view
// pixel, `px` the size asked for): aligned, with all outlines first so that no outline
// covers a neighbouring letter. Runs without ink or colour are left out.
void PlaceText(const DrawCommand& c, const TextBlock& block, float scale, int px,
               const std::function<void(const PlacedRun&)>& draw);

}  // namespace engine::backend

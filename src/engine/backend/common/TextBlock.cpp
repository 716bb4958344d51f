/*
 * Breaks a text command into lines at a size that fits its box, and later turns the stored lines
 * into placed runs for a backend to draw. LayOutText fills a TextBlock through the FontSource
 * callback, so it touches no font library itself. PlaceText combines that block with the command's
 * current colour, alignment and position, which TextBlockKey therefore leaves out: one kept block
 * serves a text that moves or fades.
 */
#include "engine/backend/common/TextBlock.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {

namespace {

int Px(float v) { return static_cast<int>(std::lround(v)); }

bool HasInk(const std::string& s) { return s.find_first_not_of(' ') != std::string::npos; }

}  // namespace

std::string TextBlockKey(const DrawCommand& c, int px, int availW, int availH) {
  // The text comes last, behind a newline, so nothing in it can be mistaken for one of the fields
  // before it.
  return std::to_string(static_cast<int>(c.font)) + ' ' + std::to_string(px) + ' ' + std::to_string(availW) + ' ' +
         std::to_string(availH) + ' ' + (c.wrap ? 'w' : '-') + (c.shrinkToFit ? 's' : '-') + (c.richText ? 'r' : '-') +
         '\n' + c.text;
}

bool LayOutText(const DrawCommand& c, int px, int availW, int availH, const FontSource& font, TextBlock& out) {
  if (c.richText)
    out.spans = ParseRichText(c.text);
  else
    out.spans = {RichSpan{c.text, false, {}}};
  bool wrap = c.wrap && availW > 0;
  // Rounded up, so shrinking stops at or above 60 %: for size 24 the floor is 15, from 14.4.
  int minPx = std::max(1, static_cast<int>(std::ceil(static_cast<float>(px) * 0.6f)));
  for (int size = px;;) {
    FontAtSize f;
    if (!font(size, f)) return false;
    out.lines = LayoutText(out.spans, wrap, availW, f.measure, f.covered);
    out.px = size;
    out.lineSkip = f.lineSkip;
    out.ascent = f.ascent;
    out.height = static_cast<int>(out.lines.size() - 1) * f.lineSkip + f.lineHeight;
    int width = 0;
    for (const TextLine& l : out.lines) width = std::max(width, l.width);
    bool fits = (availW <= 0 || width <= availW) && (availH <= 0 || out.height <= availH);
    if (!c.shrinkToFit || fits || size <= minPx) break;
    // About 5 % per step but at least one pixel, so the loop always ends: 40 goes to 38, then 37.
    size = std::max(minPx, size - std::max(1, size / 20));
  }
  // Runs carry their own text and PlaceText reads only colours from the spans, so the copies are
  // dropped.
  for (RichSpan& s : out.spans) s.text.clear();
  return true;
}

void PlaceText(const DrawCommand& c, const TextBlock& block, float scale, int px,
               const std::function<void(const PlacedRun&)>& draw) {
  // The outline shrinks with the text: width 4 at scale 1 becomes 3 when the block went from size
  // 40 to 30.
  int outline = c.textOutline > 0.0f ? std::max(1, Px(c.textOutline * scale * block.px / static_cast<float>(px))) : 0;
  int availW = Px(c.rect.w * scale), availH = Px(c.rect.h * scale);
  int ox = Px(c.rect.x * scale), oy = Px(c.rect.y * scale);
  int top = 0;
  if (c.valign == VAlign::Middle) top = (availH - block.height) / 2;
  if (c.valign == VAlign::Bottom) top = availH - block.height;
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (size_t i = 0; i < block.lines.size(); ++i) {
      const TextLine& line = block.lines[i];
      int left = 0;
      if (c.align == HAlign::Center) left = (availW - line.width) / 2;
      if (c.align == HAlign::Right) left = availW - line.width;
      int y = oy + top + static_cast<int>(i) * block.lineSkip;
      for (const TextRun& run : line.runs) {
        if (!HasInk(run.text)) continue;
        Color col = c.color;
        if (pass == 0) {
          col = c.textOutlineColor;
        } else if (const RichSpan& span = block.spans[static_cast<size_t>(run.span)]; span.hasColor) {
          // Multiplied by the command's alpha, so coloured spans fade along with the rest.
          col = span.color.WithAlpha(span.color.a * c.color.a);
        }
        if (col.a <= 0.0f) continue;
        draw({&run, ox + left + run.x, y, col, pass == 0 ? outline : 0});
      }
    }
  }
}

}  // namespace engine::backend

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine::backend {

// A piece of text in one colour. Spans without a colour of their own use the command's.
struct RichSpan {
  std::string text;
  bool hasColor = false;
  Color color;
};

// Splits "<color=red>5</color> $" into coloured spans. Recognised: the names red, green,
// yellow, white, black and "#RRGGBB" / "#RRGGBBAA", nested as a stack. Anything else that
// looks like a tag, and a closing tag with nothing open, stays in the text.
std::vector<RichSpan> ParseRichText(std::string_view text);

// One run of a laid-out line: text of one span drawn with one font (0 the main font,
// 1 the fallback for characters the main font lacks).
struct TextRun {
  std::string text;
  int span = 0;
  int font = 0;
  int x = 0;  // pixels from the line start
  int width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  int width = 0;
};

// Width in pixels of a text drawn with a font.
using MeasureFn = std::function<int(std::string_view text, int font)>;
// Whether the main font has a glyph for a character.
using CoverFn = std::function<bool(char32_t ch)>;

// Breaks the spans into lines: at every "\n", and when `wrap` also between words so that
// lines fit `maxWidth` (a word wider than that is broken between characters). Spaces at a
// wrap point are dropped.
std::vector<TextLine> LayoutText(const std::vector<RichSpan>& spans, bool wrap, int maxWidth, const MeasureFn& measure,
                                 const CoverFn& covered);

// Decodes one UTF-8 character at `pos` and advances it; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& pos);

}  // namespace engine::backend

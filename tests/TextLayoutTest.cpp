#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/common/RichText.h"

namespace engine::backend {
namespace {

struct SpanCase {
  const char* text;
  // Each expected span as "text" or "text@#RRGGBBAA" for coloured ones.
  std::vector<std::string> spans;
};

std::string Hex(const Color& c) {
  auto b = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}

std::vector<std::string> Describe(const std::vector<RichSpan>& spans) {
  std::vector<std::string> out;
  for (const RichSpan& s : spans) out.push_back(s.hasColor ? s.text + "@" + Hex(s.color) : s.text);
  return out;
}

TEST(RichText, ColourMarksBecomeSpans) {
  const SpanCase cases[] = {
      {"plain", {"plain"}},
      {"a <color=#102030>b</color> c", {"a ", "b@#102030FF", " c"}},
      {"<color=#10203040>x</color>", {"x@#10203040"}},
      {"<color=white>w</color><color=black>k</color>", {"w@#FFFFFFFF", "k@#000000FF"}},
      {"<color=red>r</color>", {"r@#E5484DFF"}},
      {"<color=green>g</color><color=yellow>y</color>", {"g@#2E9E3EFF", "y@#FFD93BFF"}},
      // Nested marks form a stack; the outer colour comes back after the inner one.
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d", {"a@#FF0000FF", "b@#00FF00FF", "c@#FF0000FF", "d"}},
      // An unclosed mark colours the rest.
      {"x<color=#0000FF>y", {"x", "y@#0000FFFF"}},
      // Unknown tags, bad colours and stray closings stay in the text.
      {"<b>bold</b>", {"<b>bold</b>"}},
      {"<color=purple>p</color>", {"<color=purple>p</color>"}},
      {"<color=#12>q", {"<color=#12>q"}},
      {"<color=#GGGGGG>q", {"<color=#GGGGGG>q"}},
      {"a</color>b", {"a</color>b"}},
      {"<color=red", {"<color=red"}},
      {"1 < 2 > 0", {"1 < 2 > 0"}},
  };
  for (const SpanCase& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text)), c.spans) << c.text;
}

// Every character is 10 pixels wide; characters above U+2000 are missing in the main font.
int Measure(std::string_view text, int /*font*/) {
  int n = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    NextCodepoint(text, pos);
    ++n;
  }
  return 10 * n;
}
bool Covered(char32_t ch) { return ch < 0x2000; }

std::vector<std::string> Lines(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const TextLine& l : lines) {
    std::string s;
    for (const TextRun& r : l.runs) s += r.text;
    out.push_back(s);
  }
  return out;
}

struct WrapCase {
  const char* text;
  bool wrap;
  int width;
  std::vector<std::string> lines;
};

TEST(TextLayout, BreaksLines) {
  const WrapCase cases[] = {
      {"one two three", true, 1000, {"one two three"}},
      {"one two three", true, 70, {"one two", "three"}},
      {"one two three", true, 69, {"one", "two", "three"}},
      // Spaces at a wrap point go; spaces that start a paragraph stay.
      {"one   two", true, 40, {"one", "two"}},
      {"a\n  b", true, 100, {"a", "  b"}},
      {"line one\nline two", false, 10, {"line one", "line two"}},
      {"a\n\nb", true, 100, {"a", "", "b"}},
      {"", true, 100, {""}},
      // A word longer than the line is cut between characters.
      {"abcdefghij xy", true, 40, {"abcd", "efgh", "ij", "xy"}},
      {"ab \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", true, 30, {"ab", "\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\x9F"}},
      {"no wrap at all here", false, 30, {"no wrap at all here"}},
  };
  for (const WrapCase& c : cases) {
    auto lines = LayoutText({{c.text, false, {}}}, c.wrap, c.width, Measure, Covered);
    EXPECT_EQ(Lines(lines), c.lines) << c.text << " / " << c.width;
    if (c.wrap) {
      for (const TextLine& l : lines) EXPECT_LE(l.width, std::max(c.width, 10)) << c.text;
    }
  }
}

TEST(TextLayout, RunsKeepSpansAndFallbackFontApart) {
  // "ab" plain, "c★d" coloured, where ★ needs the fallback font.
  std::vector<RichSpan> spans = ParseRichText(
      "ab<color=#FF0000>c\xE2\x98\x85"
      "d</color> e");
  auto lines = LayoutText(spans, true, 1000, Measure, Covered);
  ASSERT_EQ(lines.size(), 1u);
  const auto& runs = lines[0].runs;
  ASSERT_EQ(runs.size(), 5u);
  struct Expect {
    const char* text;
    int span, font, x;
  };
  const Expect expected[] = {
      {"ab", 0, 0, 0}, {"c", 1, 0, 20}, {"\xE2\x98\x85", 1, 1, 30}, {"d", 1, 0, 40}, {" e", 2, 0, 50}};
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, expected[i].text) << i;
    EXPECT_EQ(runs[i].span, expected[i].span) << i;
    EXPECT_EQ(runs[i].font, expected[i].font) << i;
    EXPECT_EQ(runs[i].x, expected[i].x) << i;
  }
  EXPECT_EQ(lines[0].width, 70);
}

TEST(TextLayout, ColourChangeInsideAWordDoesNotBreakIt) {
  auto lines = LayoutText(ParseRichText("xx <color=#00FF00>12</color>$"), true, 50, Measure, Covered);
  EXPECT_EQ(Lines(lines), (std::vector<std::string>{"xx", "12$"}));
}

TEST(TextLayout, MalformedUtf8DoesNotStall) {
  std::string bad = "a\xC3";  // cut in the middle of a character
  bad += "\xFF\xFE b";
  auto lines = LayoutText({{bad, false, {}}}, true, 30, Measure, Covered);
  EXPECT_FALSE(lines.empty());
}

}  // namespace
}  // namespace engine::backend

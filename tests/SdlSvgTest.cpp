/*
 * Checks the text-level SVG helpers on short strings: reading the drawing size from the opening
 * tag, and rewriting that tag for a new size.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/SvgText.h"

namespace engine::sdl {
namespace {

TEST(SvgText, ReadsTheDrawingSize) {
  struct Case {
    const char* svg;
    bool ok;
    float w, h;
  };
  // The viewBox wins over width and height, and its numbers may be separated by commas. Pixel
  // units are accepted, but percentages give no size, and neither does a tag that is never closed.
  const Case cases[] = {
      {"<svg viewBox=\"0 0 64 32\" width=\"10\">", true, 64, 32},
      {"<?xml version=\"1.0\"?><!-- x --><svg xmlns='http://www.w3.org/2000/svg' viewBox='5,5,20,10'/>", true, 20, 10},
      {"<svg width=\"120px\" height=\"30\">", true, 120, 30},
      {"<svg width=\"100%\" height=\"100%\">", false, 0, 0},
      {"<svg>", false, 0, 0},
      {"<svgfoo viewBox=\"0 0 1 1\">", false, 0, 0},
      {"<svg viewBox=\"0 0 10 10", false, 0, 0},
      {"no svg here", false, 0, 0},
  };
  for (const Case& c : cases) {
    SvgSize s = ReadSvgSize(c.svg);
    EXPECT_EQ(s.ok, c.ok) << c.svg;
    // A failed read promises nothing about the numbers.
    if (c.ok) {
      EXPECT_FLOAT_EQ(s.width, c.w) << c.svg;
      EXPECT_FLOAT_EQ(s.height, c.h) << c.svg;
    }
  }
}

TEST(SvgText, ResizeSetsTheSizeAndKeepsTheContent) {
  std::string out;
  ASSERT_TRUE(ResizeSvg("<svg xmlns=\"n\" width=\"20\" height=\"10\" preserveAspectRatio=\"xMidYMid\"><rect/></svg>", 7,
                        9, out));
  // Without a viewBox the old width and height become one, so the content scales to the new size.
  EXPECT_EQ(
      out,
      "<svg xmlns=\"n\" viewBox=\"0 0 20 10\" width=\"7\" height=\"9\" preserveAspectRatio=\"none\"><rect/></svg>");
  ASSERT_TRUE(ResizeSvg("<svg viewBox='1 2 3 4'/>", 3, 4, out));
  EXPECT_EQ(out, "<svg viewBox=\"1 2 3 4\" width=\"3\" height=\"4\" preserveAspectRatio=\"none\"/>");
  EXPECT_FALSE(ResizeSvg("<svg><rect/></svg>", 3, 4, out));
  // A target width of zero is refused even though the drawing has a size.
  EXPECT_FALSE(ResizeSvg("<svg viewBox='0 0 1 1'>", 0, 4, out));
}

}  // namespace
}  // namespace engine::sdl

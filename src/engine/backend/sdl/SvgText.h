#pragma once

#include <string>
#include <string_view>

#include "engine/UI.h"

namespace engine::sdl {

// The drawing size of an SVG document: its viewBox, else its width and height.
struct SvgSize {
  bool ok = false;
  float width = 0.0f;
  float height = 0.0f;
};
SvgSize ReadSvgSize(std::string_view svg);

// The same document set to be drawn at exactly w x h pixels, stretched to fill them (the
// caller keeps the aspect where it wants it). False when the root element is unreadable.
bool ResizeSvg(std::string_view svg, int w, int h, std::string& out);

// A shape rasterised as white coverage masks, side by side in one picture: the body, the
// bottom band and the outline (each may be absent), so that the colours are applied at
// draw time and a colour change never rasterises again.
struct ShapeMaskSvg {
  std::string svg;
  int width = 0;   // of the whole document
  int height = 0;  // of the document and of each layer
  int bodyX = -1;  // left edge of each layer, -1 when absent
  int bandX = -1;
  int outlineX = -1;
};
// w, h, radius, outline and band in output pixels.
ShapeMaskSvg MakeShapeMaskSvg(Shape shape, int w, int h, float radius, float outline, float band);
// Whether a shape's outline of that width (output pixels) is drawn at all.
inline bool ShapeHasOutline(float outline) { return outline >= 0.25f; }

}  // namespace engine::sdl

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/UI.h"

namespace engine {

class Scene;

enum class DrawKind { Picture, Shape, Text };

// One thing to draw, in view pixels (480 x 800, origin top left). Backends only execute
// these; the game never draws.
struct DrawCommand {
  DrawKind kind = DrawKind::Picture;
  Rect rect;
  float rotation = 0.0f;  // degrees, clockwise on screen, around `pivot`
  Vec2 pivot;             // relative to rect.x, rect.y
  bool flipX = false;
  Color color = Color::White();
  bool clipped = false;
  Rect clip;
  bool still = false;  // from a still picture (see SpriteRenderer::still)

  // Picture
  std::string picture;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool preserveAspect = false;

  // Shape
  Shape shape = Shape::RoundRect;
  float radius = 0.0f;
  float outlineWidth = 0.0f;
  Color outlineColor;
  float bottomBand = 0.0f;

  // Text
  std::string text;
  float fontSize = 18.0f;
  FontKind font = FontKind::Body;
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  bool shrinkToFit = true;
  bool richText = true;  // colour markup is read; else the text is drawn as it stands
  float textOutline = 0.0f;
  Color textOutlineColor;
};

struct DrawList {
  Color background;
  std::vector<DrawCommand> commands;
  // The first commands that are still pictures: a backend may compose them, on the
  // background, into one picture that it keeps while `stillKey` stays the same.
  size_t stillCount = 0;
  uint64_t stillKey = 0;
};

// The world (pictures by sorting order and depth) and then the canvases.
DrawList BuildDrawList(const Scene& scene);

// A world position in view pixels.
Vec2 WorldToView(const Scene& scene, Vec2 world);

}  // namespace engine

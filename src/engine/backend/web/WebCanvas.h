#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render.h"
#include "engine/backend/common/LruCache.h"
#include "engine/backend/common/TextBlock.h"
#include "engine/backend/web/WebOps.h"

namespace engine::web {

// Turns a draw list into one buffer of drawing operations for the page's canvas (see
// WebOps.h) and hands it over in a single call per frame. Text is laid out here, with the
// browser measuring the words, and kept in a bounded cache, so a steady frame only draws.
class Canvas {
 public:
  Canvas();

  // Draws the list at the canvas's current size.
  void Draw(const DrawList& list);

 private:
  void Picture(const DrawCommand& c);
  void ShapeOp(const DrawCommand& c);
  void TextOp(const DrawCommand& c);
  const backend::TextBlock* Block(const DrawCommand& c, int px, int availW, int availH);
  void Clip(const DrawCommand& c);
  int Intern(const std::string& s);
  void Push(std::initializer_list<float> values) { ops_.insert(ops_.end(), values); }
  static void PushColor(std::vector<float>& ops, const Color& c);

  float scale_ = 1.0f;
  std::vector<float> ops_;
  bool clipping_ = false;
  Rect clip_;
  std::unordered_map<std::string, int> ids_;
  backend::LruCache<backend::TextBlock> blocks_;
};

}  // namespace engine::web

/*
 * Judges by kind, colour and a bounding rectangle alone, so a true result can still draw nothing.
 */
#include "engine/backend/common/DrawBounds.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {

bool MayShow(const DrawCommand& c) {
  if (c.kind == DrawKind::Text) return true;
  // A shape with a transparent fill still counts when it has an outline.
  if (c.color.a <= 0.0f && !(c.kind == DrawKind::Shape && c.outlineWidth > 0.0f)) return false;
  if (c.rect.w <= 0.0f || c.rect.h <= 0.0f) return false;
  Rect bounds = c.rect;
  if (c.rotation != 0.0f) {
    // The rectangle turned around its pivot stays within this circle.
    float px = c.rect.x + c.pivot.x, py = c.rect.y + c.pivot.y;
    // The radius reaches the corner farthest from the pivot, which covers every angle.
    float r = 0.0f;
    for (float cx : {c.rect.x, c.rect.x + c.rect.w}) {
      for (float cy : {c.rect.y, c.rect.y + c.rect.h}) r = std::max(r, std::hypot(cx - px, cy - py));
    }
    bounds = {px - r, py - r, 2.0f * r, 2.0f * r};
  }
  Rect area = c.clipped ? c.clip : Rect{0.0f, 0.0f, kViewWidth, kViewHeight};
  return bounds.Overlaps(area);
}

}  // namespace engine::backend

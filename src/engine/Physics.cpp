/*
 * A zone joins the scene's list when enabled and leaves it when disabled, and its rectangle comes
 * from its object's transform, measured afresh or once if stationary.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace engine {

Rect TriggerZone::WorldRect() const {
  Vec2 p, s;
  gameObject().WorldTransform(p, s);
  Vec2 c = p + Vec2{offset.x * s.x, offset.y * s.y};
  // A mirrored object has a negative scale: the offset flips with it, but width and height must
  // stay positive.
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

const Rect& TriggerZone::Measured() {
  if (!stationary || !measured_) {
    rect_ = WorldRect();
    measured_ = true;
  }
  return rect_;
}

bool TriggerZone::IsTouching(const TriggerZone& other) const {
  return std::find(touching_.begin(), touching_.end(), &other) != touching_.end();
}

void TriggerZone::OnEnable() {
  scene().triggerZones_.push_back(this);
  ++scene().triggerZonesChanged_;
  registered_ = true;
  measured_ = false;
}

void TriggerZone::OnDisable() {
  registered_ = false;
  auto& zones = scene().triggerZones_;
  ++scene().triggerZonesChanged_;
  zones.erase(std::remove(zones.begin(), zones.end(), this), zones.end());
  touching_.clear();
  // The other zones forget this one too, so no stale pointer or old touch outlives it.
  for (TriggerZone* z : zones) {
    z->touching_.erase(std::remove(z->touching_.begin(), z->touching_.end(), this), z->touching_.end());
  }
}

}  // namespace engine

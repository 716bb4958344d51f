#pragma once

#include <vector>

#include "engine/Object.h"

namespace engine {

// A 2D trigger zone: a rectangle around its object (scene units, scaled with the object).
// A zone marked `body` moves: every frame the engine checks it against the other zones,
// and when it starts touching one, OnTriggerEnter(other object) is called on the
// components of both objects. Zones do not block anything.
class TriggerZone : public Component {
 public:
  TriggerZone() = default;
  TriggerZone(Vec2 zoneSize, bool isBody = false) : size(zoneSize), body(isBody) {}

  Vec2 offset;
  Vec2 size{1.0f, 1.0f};
  bool body = false;
  // A zone that never moves (a street's fixed triggers) is measured once each time it is
  // enabled instead of every frame; moving its object afterwards goes unseen.
  bool stationary = false;

  Rect WorldRect() const;
  bool IsTouching(const TriggerZone& other) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Engine;
  // The rectangle to check against: measured now, or once for a stationary zone.
  const Rect& Measured();

  std::vector<TriggerZone*> touching_;
  bool registered_ = false;  // in the scene's list of zones (enabled and active)
  bool measured_ = false;
  Rect rect_;
};

}  // namespace engine

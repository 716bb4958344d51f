#include "scenery/WalkCycle.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Engine.h"

namespace {
constexpr float kTwoPi = 6.28318531f;
}

void WalkCycle::Start() {
  if (body) bodyY_ = body->localPosition.y;
  Pose();
}

void WalkCycle::Update() {
  float dt = engine::Time::deltaTime();
  bool walking = anim && anim->GetBool("Walking");
  if (walking) {
    if (cycle > 0.0f) phase_ = std::fmod(phase_ + dt / cycle * kTwoPi, kTwoPi);
    amount_ = std::fmin(1.0f, amount_ + dt * 8.0f);
  } else if (amount_ > 0.0f) {
    // Ease into the standing pose instead of snapping.
    amount_ = std::fmax(0.0f, amount_ - dt * 6.0f);
    if (amount_ == 0.0f) phase_ = 0.0f;
  } else {
    return;
  }
  Pose();
}

void WalkCycle::Pose() {
  float s = std::sin(phase_) * swing * amount_;
  if (legFront) legFront->rotation = s;
  if (legBack) legBack->rotation = -s;
  // Each arm swings against the leg on its side.
  if (armFront) armFront->rotation = -s;
  if (armBack) armBack->rotation = s;
  if (body) body->localPosition.y = bodyY_ + std::fabs(std::sin(phase_)) * bob * amount_;
}

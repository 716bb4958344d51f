/*
 * Advances a phase while walking and blends the swing in and out through amount_, from which Pose
 * sets limbs and body.
 */
#include "scenery/WalkCycle.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Engine.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.28318531f;
}  // namespace

float WalkCycle::PhaseSine(float x) {
  // Written as a negation so that NaN also goes to std::sin.
  if (!(x >= 0.0f && x < kTwoPi)) return std::sin(x);
  if (x > kPi) x -= kTwoPi;  // [-pi, pi]
  // Folds into [-pi/2, pi/2], where the short series is accurate, using sin(pi - x) = sin(x): 2.5
  // becomes about 0.64.
  if (x > kPi * 0.5f) {
    x = kPi - x;
  } else if (x < -kPi * 0.5f) {
    x = -kPi - x;
  }
  float x2 = x * x;
  return x * (1.0f + x2 * (-1.0f / 6.0f + x2 * (1.0f / 120.0f + x2 * (-1.0f / 5040.0f))));
}

void WalkCycle::Start() {
  if (body) bodyY_ = body->localPosition.y;
  Pose();
}

void WalkCycle::Update() {
  float dt = engine::Time::deltaTime();
  // Looked up again until the parameter exists, then read through the kept pointer.
  if (!walking_ && anim) walking_ = anim->FindBool("Walking");
  bool walking = walking_ && *walking_;
  if (walking) {
    if (cycle > 0.0f) {
      phase_ += dt / cycle * kTwoPi;
      if (phase_ >= kTwoPi) phase_ = std::fmod(phase_, kTwoPi);
    }
    amount_ = std::fmin(1.0f, amount_ + dt * 8.0f);
  } else if (amount_ > 0.0f) {
    // Ease into the standing pose instead of snapping.
    amount_ = std::fmax(0.0f, amount_ - dt * 6.0f);
    // The next walk then starts from the neutral pose.
    if (amount_ == 0.0f) phase_ = 0.0f;
  } else {
    return;
  }
  Pose();
}

void WalkCycle::Pose() {
  float sine = PhaseSine(phase_);
  float s = sine * swing * amount_;
  if (legFront) legFront->rotation = s;
  if (legBack) legBack->rotation = -s;
  // Each arm swings against the leg on its side.
  if (armFront) armFront->rotation = -s;
  if (armBack) armBack->rotation = s;
  if (body) body->localPosition.y = bodyY_ + std::fabs(sine) * bob * amount_;
}

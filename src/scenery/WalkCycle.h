#pragma once

#include "engine/Object.h"

namespace engine {
class Animator;
}

// One part of the rig that every walker look shares (a 60 x 90 box, y down, the feet at
// kRigFeet): its box, its joint as a share of the box, and its place in the drawing order.
struct WalkerRigPart {
  const char* name;
  float x, y, w, h;
  float px, py;
  int order;
  bool leg() const { return name[0] == 'l'; }
};
// Back to front.
inline constexpr WalkerRigPart kWalkerRig[] = {
    {"leg_back", 23, 56, 14, 34, 0.5f, 0.118f, 1},  {"arm_back", 24, 32, 12, 31, 0.5f, 0.161f, 2},
    {"leg_front", 23, 56, 14, 34, 0.5f, 0.118f, 3}, {"torso", 16, 30, 28, 34, 0.5f, 0.5f, 4},
    {"head", 14, 2, 32, 31, 0.5f, 1.0f, 5},         {"hair", 8, 0, 44, 38, 0.5f, 0.868f, 6},
    {"arm_front", 24, 32, 12, 31, 0.5f, 0.161f, 7}};
inline constexpr float kRigFeetX = 30.0f, kRigFeetY = 88.2f;

// Swings a walker's legs and arms while its animator's "Walking" is on, and lets them come
// to rest when it stops. Runs on game time, so fast play walks faster.
class WalkCycle : public engine::Component {
 public:
  engine::Animator* anim = nullptr;
  engine::GameObject* legFront = nullptr;
  engine::GameObject* legBack = nullptr;
  engine::GameObject* armFront = nullptr;
  engine::GameObject* armBack = nullptr;
  engine::GameObject* body = nullptr;  // bobs a little with each step
  float swing = 25.0f;                 // degrees at the end of a stride
  float cycle = 0.8f;                  // game seconds for two steps
  float bob = 0.035f;                  // units

  void Start() override;
  void Update() override;

  // The sine of a phase, cheap and within 0.0002 of std::sin on [0, 2 pi) (a pose needs
  // no more, and every walker takes one every frame); std::sin elsewhere.
  static float PhaseSine(float phase);

  float Phase() const { return phase_; }
  float Amount() const { return amount_; }

 private:
  void Pose();
  float phase_ = 0.0f;
  float amount_ = 0.0f;  // 0 standing, 1 in full stride
  float bodyY_ = 0.0f;
  const bool* walking_ = nullptr;  // the animator's "Walking", once it exists
};

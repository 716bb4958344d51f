#pragma once

#include "engine/Object.h"

namespace engine {
class Animator;
}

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

  float Phase() const { return phase_; }
  float Amount() const { return amount_; }

 private:
  void Pose();
  float phase_ = 0.0f;
  float amount_ = 0.0f;  // 0 standing, 1 in full stride
  float bodyY_ = 0.0f;
};

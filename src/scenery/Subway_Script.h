#pragma once

#include "engine/Object.h"

namespace engine {
class Animator;
}

// The subway train that passes now and then: every 30 to 59 seconds it fires the train's
// animation trigger "anim1" or "anim2" (one pass in either direction).
class Subway_Script : public engine::Component {
 public:
  float timer = 0.0f;
  float curTimer = 0.0f;
  engine::Animator* anim = nullptr;  // the train's machine; its own object's if not set

  void Start() override;
  void Update() override;
};

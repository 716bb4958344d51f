#pragma once

#include "engine/Object.h"

namespace engine {
class Animator;
}

// The day start of the management scene: counts the day when the scene starts, checks
// that a day may begin and starts the fade-out, whose end opens the day
// (GameFlow::OpenDay).
class Start_Day : public engine::Component {
 public:
  engine::Animator* Transition = nullptr;  // the scene's fade-out machine

  void Start() override;
  // The day-start control.
  void kannstarten();

  // Why a day may not start now: the warning key, or nullptr when it may.
  static const char* Hindernis();
};

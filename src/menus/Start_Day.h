#pragma once

#include "engine/Object.h"

namespace engine {
class Animator;
}

// The day start of the management scene.
class Start_Day : public engine::Component {
 public:
  engine::Animator* Transition = nullptr;  // the scene's fade-out machine

  // After the fade-out: charges the rent, clears the day's values and loads the street.
  void LoadScene();
};

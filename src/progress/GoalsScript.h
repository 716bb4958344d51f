#pragma once

#include <array>

#include "engine/Object.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

// The goal checklist: every frame, switches on the toggle of each goal of the current
// season that has been reached. It never switches one off.
class GoalsScript : public engine::Component {
 public:
  std::array<engine::Toggle*, 20> GameGoals{};
  // Beside each counted goal not yet reached, how far it has come (our addition).
  std::array<engine::Text*, 20> Fortschritt{};

  void Update() override;
  void GoalsS1();
  void GoalsS2();

  // Whether goal n (1 to 20) of a season (0 or 1) counts as reached now.
  static bool Reached(int season, int goal);
};

#pragma once

#include <array>
#include <optional>

// Which of the twenty goals of a season are reached (position 0 is goal 1), as the goal
// checklist shows them. Nothing for a season other than 0 or 1.
std::optional<std::array<bool, 20>> ReachedGoals(int season);

// How far a counted goal (takings, customers served or delighted) has come: what the game
// has and what the goal asks. Nothing for the other goals.
struct GoalCount {
  float have = 0.0f;
  float need = 0.0f;
  bool money = false;
};
std::optional<GoalCount> GoalProgress(int season, int goal);

#pragma once

#include <array>
#include <optional>

// Which of the twenty goals of a season are reached (position 0 is goal 1), as the goal
// checklist shows them. Nothing for a season other than 0 or 1.
std::optional<std::array<bool, 20>> ReachedGoals(int season);

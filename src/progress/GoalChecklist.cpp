#include "progress/GoalChecklist.h"

#include "state/Game_Variables.h"

using GV = Game_Variables;

std::optional<std::array<bool, 20>> ReachedGoals(int season) {
  if (season == 0) {
    return std::array<bool, 20>{
        GV::Goal1_6 >= 1,   GV::Goal1_6 >= 2,   GV::Goal1_6 >= 3,   GV::Goal1_6 >= 4,   GV::Goal1_6 >= 5,
        GV::alleRezepte,    GV::AlleUpgrades,   GV::AlleStands,     GV::Goal9_12 >= 1,  GV::Goal9_12 >= 2,
        GV::Goal9_12 >= 3,  GV::Goal9_12 >= 4,  GV::Allezufrieden,  GV::Goal14_16 >= 1, GV::Goal14_16 >= 2,
        GV::Goal14_16 >= 3, GV::Goal17_19 >= 1, GV::Goal17_19 >= 2, GV::Goal17_19 >= 3, GV::alleAchivements,
    };
  }
  if (season == 1) {
    return std::array<bool, 20>{
        GV::GoalS2_1_3 >= 1,
        GV::GoalS2_1_3 >= 2,
        GV::GoalS2_1_3 >= 3,
        GV::GoalsS2_4_5 >= 1,
        GV::GoalsS2_4_5 >= 2,
        GV::GoalsS2_6_7 >= 1,
        GV::GoalsS2_6_7 >= 2,
        GV::AllAdvertisingOneDay,
        GV::AllResearch,
        GV::GoalS2_10_12 >= 1,
        GV::GoalS2_10_12 >= 2,
        GV::alleRezepte,
        GV::GoalS2_13_15 >= 1,
        GV::GoalS2_13_15 >= 2,
        GV::GoalS2_13_15 >= 3,
        GV::GoalS2_16_18 >= 1,
        // Goal 20 is the day at the secret location: shown when it is played, not only once
        // every goal is reached.
        GV::GoalS2_16_18 >= 2,
        GV::GoalS2_16_18 >= 3,
        GV::alleAchivements,
        GV::SecretLvlPlayed,
    };
  }
  return std::nullopt;
}

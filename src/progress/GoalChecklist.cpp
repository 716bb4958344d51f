/*
 * Turns the goal counters and flags in Game_Variables into what a checklist can show: a yes or no
 * for the twenty goals of a season, and a have-and-need pair for the goals that count money or
 * customers. Both functions only read state. The counters move in the day-end pass of
 * freigeschalten_Logik, so a total that passes its threshold during a day does not yet make the
 * goal reached.
 */
#include "progress/GoalChecklist.h"

#include "progress/freigeschalten_Logik.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

std::optional<std::array<bool, 20>> ReachedGoals(int season) {
  if (season == 0) {
    // Goals of one family share a step counter, and a goal is reached once the counter has gone
    // past its step: Goal9_12 at 2 makes goals 9 and 10 true, 11 and 12 false.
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

std::optional<GoalCount> GoalProgress(int season, int goal) {
  using L = freigeschalten_Logik;
  auto money = [](float need) { return GoalCount{GV::Gesammteinnahmen, need, true}; };
  auto served = [](int step) {
    return GoalCount{static_cast<float>(GV::Kunden_Bedient), static_cast<float>(L::kCustomerGoals[step])};
  };
  auto delighted = [](int step) {
    return GoalCount{static_cast<float>(GV::KundenHappy), static_cast<float>(L::kCustomerGoals[step])};
  };
  if (season == 0) {
    // The subtraction gives the threshold index that the day-end pass tests for the same goal:
    // goal 10 reads kIncomeGoals[1].
    if (goal >= 9 && goal <= 12) return money(L::kIncomeGoals[goal - 9]);
    if (goal >= 14 && goal <= 16) return served(goal - 14);
    if (goal >= 17 && goal <= 19) return delighted(goal - 17);
  } else if (season == 1) {
    if (goal >= 13 && goal <= 15) return money(L::kIncomeGoalsS2[goal - 13]);
    if (goal >= 16 && goal <= 18) return delighted(goal - 16);
  }
  return std::nullopt;
}

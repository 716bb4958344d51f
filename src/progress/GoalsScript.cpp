#include "progress/GoalsScript.h"

#include "engine/UI.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

bool GoalsScript::Reached(int season, int goal) {
  if (season == 0) {
    switch (goal) {
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
        return GV::Goal1_6 >= goal;
      case 6:
        return GV::alleRezepte;
      case 7:
        return GV::AlleUpgrades;
      case 8:
        return GV::AlleStands;
      case 9:
      case 10:
      case 11:
      case 12:
        return GV::Goal9_12 >= goal - 8;
      case 13:
        return GV::Allezufrieden;
      case 14:
      case 15:
      case 16:
        return GV::Goal14_16 >= goal - 13;
      case 17:
      case 18:
      case 19:
        return GV::Goal17_19 >= goal - 16;
      case 20:
        return GV::alleAchivements;
      default:
        return false;
    }
  }
  if (season == 1) {
    switch (goal) {
      case 1:
      case 2:
      case 3:
        return GV::GoalS2_1_3 >= goal;
      case 4:
      case 5:
        return GV::GoalsS2_4_5 >= goal - 3;
      case 6:
      case 7:
        return GV::GoalsS2_6_7 >= goal - 5;
      case 8:
        return GV::AllAdvertisingOneDay;
      case 9:
        return GV::AllResearch;
      case 10:
      case 11:
        return GV::GoalS2_10_12 >= goal - 9;
      case 12:
        return GV::alleRezepte;
      case 13:
      case 14:
      case 15:
        return GV::GoalS2_13_15 >= goal - 12;
      case 16:
      case 17:
      case 18:
        return GV::GoalS2_16_18 >= goal - 15;
      case 19:
        return GV::alleAchivements;
      case 20:
        // Goal 20 of this season is the day at the secret place.
        return GV::SecretLvlPlayed;
      default:
        return false;
    }
  }
  return false;
}

void GoalsScript::Update() {
  if (GV::Season == 0) GoalsS1();
  if (GV::Season == 1) GoalsS2();
}

void GoalsScript::GoalsS1() {
  for (int goal = 1; goal <= 20; ++goal) {
    engine::Toggle* t = GameGoals[static_cast<size_t>(goal - 1)];
    if (t && Reached(0, goal)) t->SetIsOn(true, false);
  }
}

void GoalsScript::GoalsS2() {
  for (int goal = 1; goal <= 20; ++goal) {
    engine::Toggle* t = GameGoals[static_cast<size_t>(goal - 1)];
    if (t && Reached(1, goal)) t->SetIsOn(true, false);
  }
}

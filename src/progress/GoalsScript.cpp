#include "progress/GoalsScript.h"

#include "engine/UI.h"
#include "progress/GoalChecklist.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

bool GoalsScript::Reached(int season, int goal) {
  if (goal < 1 || goal > 20) return false;
  auto reached = ReachedGoals(season);
  return reached && (*reached)[static_cast<size_t>(goal - 1)];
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

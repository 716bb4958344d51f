/*
 * Paints the goal checklist anew on each Update. The toggles of reached goals are switched on
 * first, then the text beside each goal is filled with its progress or emptied. Goal n sits at
 * position n - 1, and a slot may be null.
 */
#include "progress/GoalsScript.h"

#include <algorithm>

#include "engine/UI.h"
#include "progress/GoalChecklist.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

bool GoalsScript::Reached(int season, int goal) {
  if (goal < 1 || goal > 20) return false;
  auto reached = ReachedGoals(season);
  return reached && (*reached)[static_cast<size_t>(goal - 1)];
}

void GoalsScript::Update() {
  if (GV::Season == 0) GoalsS1();
  if (GV::Season == 1) GoalsS2();
  for (int goal = 1; goal <= 20; ++goal) {
    engine::Text* t = Fortschritt[static_cast<size_t>(goal - 1)];
    if (!t) continue;
    // Reached goals and goals that are not counted both end up without a value here, so their text
    // is cleared.
    std::optional<GoalCount> c = Reached(GV::Season, goal) ? std::nullopt : GoalProgress(GV::Season, goal);
    if (!c) {
      t->text.clear();
    } else if (c->money) {
      // The total can pass the need before the day-end pass marks the goal, so the shown amount
      // stops at the need.
      t->text = I18n::Money(std::min(c->have, c->need)) + " / " + I18n::Sum(c->need);
    } else {
      t->text = std::to_string(static_cast<int>(std::min(c->have, c->need))) + " / " +
                std::to_string(static_cast<int>(c->need));
    }
  }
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

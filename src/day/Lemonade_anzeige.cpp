/*
 * Drives two gauges from the static Limomachen flag. While it is set, the progress bar runs and
 * the pitcher level stays as last drawn; otherwise the progress is emptied and the level follows
 * the remaining lemonade.
 */
#include "day/Lemonade_anzeige.h"

#include "day/VerkaufsScript.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

void Lemonade_anzeige::Start() {
  thisImage = gameObject().GetComponent<engine::Image>();
  Visualisieren();
}

void Lemonade_anzeige::Visualisieren() {
  // Integer division first: a 6-cup pitcher fills the gauge to 0.96 at most.
  int cups = Game_Variables::CupsPerPitcher;
  int perCup = cups != 0 ? 100 / cups : 0;
  float level = static_cast<float>(perCup * Game_Variables::Limonade) / 100.0f;
  Limofüllstand = level;
  if (lemonadeImage) lemonadeImage->fillAmount = level;
}

void Lemonade_anzeige::Update() {
  if (Limomachen) {
    float speed = Game_Variables::Serving_Speed;
    // Works out to MakeLimoTime / Serving_Speed: 1 of 4 fills a quarter.
    if (LimonadenFillSlider)
      LimonadenFillSlider->fillAmount = speed != 0.0f ? VerkaufsScript::MakeLimoTime * (100.0f / speed) / 100.0f : 1.0f;
  } else {
    if (LimonadenFillSlider) LimonadenFillSlider->fillAmount = 0.0f;
    Visualisieren();
  }
}

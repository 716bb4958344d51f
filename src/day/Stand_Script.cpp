/*
 * Shows the stand object that matches the stand type, plus Schirm and BoomBox when owned, and lets
 * a key step through the stands in playtest mode.
 */
#include "day/Stand_Script.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

void Stand_Script::Start() { SetStand(); }

void Stand_Script::SetStand() {
  engine::GameObject* stands[] = {BretterStand, CoolerStand, PavillonStand, ZitronenHaus, FoodTruck};
  int which = GV::WelcherStand;
  if (which < 1 || which > 5) {
    // A street without a stand would be unplayable to look at; the wooden one stands in.
    engine::Log().warn("stand type {} does not exist; the wooden stand is shown", which);
    which = 1;
  }
  // Types count from 1 and the array from 0. Objects are only switched on here, never off.
  if (engine::GameObject* s = stands[which - 1]) s->SetActive(true);
  if (GV::Sonnenschirm && Schirm) Schirm->SetActive(true);
  if (GV::BoomBox && BoomBox) BoomBox->SetActive(true);
}

void Stand_Script::Update() {
  if (!GV::Playtest || !engine::Engine::Get().input().GetKeyDown(engine::Key::Z)) return;
  GV::WelcherStand = GV::WelcherStand == 4 ? 1 : GV::WelcherStand + 1;
  // SetStand hides nothing, so without this the previous stand would stay visible beside the new
  // one.
  for (engine::GameObject* s : {BretterStand, CoolerStand, PavillonStand, ZitronenHaus}) {
    if (s) s->SetActive(false);
  }
  if (Schirm) Schirm->SetActive(true);
  if (BoomBox) BoomBox->SetActive(true);
  SetStand();
}

#include "menus/Start_Day.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"

using GV = Game_Variables;

void Start_Day::LoadScene() {
  lvl_Parameter::Standkosten();
  GV::PotentielleKunden = 0;
  GV::bedienteKunden = 0;
  GV::Einnahmen = 0.0f;
  GV::ReputationsSaldo = 0.0f;
  int street = GV::Season == 1 ? GV::WelchesLVL + 9 : GV::WelchesLVL;
  engine::Engine& e = engine::Engine::Get();
  if (!e.HasScene(street)) {
    engine::Log().error("location {} of season {} has no street scene", GV::WelchesLVL, GV::Season);
    return;
  }
  e.LoadScene(street);
}

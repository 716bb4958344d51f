#include "menus/Start_Day.h"

#include "day/AdvertisingDay.h"
#include "frontend/Infobox.h"
#include "progress/GameFlow.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

void Start_Day::Start() { GameFlow::CountDay(); }

TextKey Start_Day::Hindernis() {
  if (GV::Season == 0 &&
      ((GV::WelchesLVL == 3 && GV::WelcherStand > 2) || (GV::WelchesLVL == 8 && GV::WelcherStand >= 3)))
    return "warnungStandlvl1"_k;
  if (GV::Menge_Zucker < 1 || GV::Menge_Zitronen < 1 || GV::Menge_Eis < 1 || GV::Menge_Becher < 1)
    return "warnungRessourcen"_k;
  return {};
}

void Start_Day::kannstarten() {
  if (const TextKey why = Hindernis(); !why.empty()) {
    Infobox::ShowWarning(why);
    GameEvents::PurchaseRefused.Raise();
    return;
  }
  GameFlow::Leave();
  AdvertisingDay::WerbungAufrechnen();
}

/*
 * Opens a selling day only when Hindernis returns no key; otherwise that key becomes the warning,
 * the refusal event is raised and the scene is not left.
 */
#include "menus/Start_Day.h"

#include "day/AdvertisingDay.h"
#include "frontend/Infobox.h"
#include "progress/GameFlow.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

void Start_Day::Start() { GameFlow::CountDay(); }

// The two limited locations take stands 1 and 2 only: (0, 3, 2) fits, (0, 8, 3) does not, (1, 8,
// 3) does.
bool StandFits(int season, int welchesLVL, int stand) {
  return !(season == 0 && ((welchesLVL == 3 && stand > 2) || (welchesLVL == 8 && stand >= 3)));
}

TextKey Start_Day::Hindernis() {
  if (!StandFits(GV::Season, GV::WelchesLVL, GV::WelcherStand)) return "warnungStandlvl1"_k;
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

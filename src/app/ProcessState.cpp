/*
 * Assigns start values to static fields spread over many game classes, or calls the owning class's
 * own reset function, so that one process can play several games in a row without one leaking into
 * the next. The literals here stand for the fields' start values, so a start value changed in a
 * class has to be changed here as well.
 */
#include "app/ProcessState.h"

#include "ads/AdvertService.h"
#include "day/Geschmacksprofil.h"
#include "day/Lemonade_anzeige.h"
#include "day/SkipDayCostumer.h"
#include "day/Spielzeit.h"
#include "day/VerkaufsScript.h"
#include "day/Wetter.h"
#include "day/testScript.h"
#include "devtools/CheatConsole.h"
#include "frontend/Infobox.h"
#include "frontend/LanguageMenu.h"
#include "frontend/MainMenuHandler.h"
#include "frontend/OptionsMenu.h"
#include "menus/BuyMenu_Logik.h"
#include "persist/LoadButtonScript.h"
#include "persist/SaveLoadScript.h"
#include "progress/GameFlow.h"
#include "progress/HighscoreScript.h"
#include "progress/Unlocks.h"
#include "progress/freigeschalten_Logik.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"
#include "text/I18n.h"

void ResetProcessState() {
  Game_Variables::ResetToProcessStart();
  lvl_Parameter::ResetDefaults();
  Spielzeit::Zeitzaehler = 0.0f;
  testScript::ResetRegistry();
  testScript::trigger = {};
  // SkipdaySetCostumer colours the report's cards from these counts, so ones left from an earlier
  // game would show in the next report.
  SkipDayCostumer::CostumerEmotionCounter.fill(0);
  VerkaufsScript::Rezept_Zitrone = VerkaufsScript::Rezept_Zucker = VerkaufsScript::Rezept_Eis = 0;
  VerkaufsScript::Limomachen = false;
  VerkaufsScript::MakeLimoTime = 0.0f;
  Lemonade_anzeige::Limomachen = false;
  Geschmacksprofil::Wertgefunden = 0;
  Wetter::ForecastKept = false;
  Spielmodie::ZuletztGewählt = 0;
  SaveLoadScript::SaveGamenr.clear();
  SaveLoadScript::ResetSetAside();
  LoadButtonScript::ResetClassState();
  MainMenuHandler::SaveGamePlatz = 0;
  // The start value is this prompt with its colour markup, not an empty text.
  CheatConsole::lastReply = "<color=red>command....</color>";
  freigeschalten_Logik::Spielfazitanzeiger = false;
  GameFlow::ResetClassState();
  HighscoreScript::ResetClassState();
  Infobox::MainMenuWerbung = false;
  Infobox::PendingWarning = {};
  setLangSaveLang::ReturnToSettings = false;
  OptionsMenu::SaveModeSwitched = false;
  ads::InstallService(nullptr);
  Buymenu_Freischalter::Kaufoption = 0;
  I18n::Unload();
  I18n::deviceLocale.clear();
}

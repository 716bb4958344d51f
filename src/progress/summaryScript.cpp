/*
 * Fills the end-of-game panel from the totals in Game_Variables. Start first calls the highscore
 * entry, raises Spielmodi and clears the flag for a due summary, then writes heading, statistics
 * and points. The totals must still hold the finished game at that point, so the reset through
 * closeGameHandler has to come later.
 */
#include "progress/summaryScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progress/GameFlow.h"
#include "progress/HighscoreScript.h"
#include "progress/freigeschalten_Logik.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

// For example, 45 points from 20 customers give 45 / 60 * 100 = 75. Zero or negative input yields
// 0, which also keeps a game without customers from dividing by zero.
float summaryScript::Kundenzufriedenheitsdurchschnitt(int Zufriedenheit, int Kunden) {
  if (Zufriedenheit <= 0 || Kunden <= 0) return 0.0f;
  return static_cast<float>(Zufriedenheit) / static_cast<float>(Kunden * 3) * 100.0f;
}

std::string summaryScript::StatsLines() {
  auto s = [](int v) { return std::to_string(v); };
  const float satisfaction = Kundenzufriedenheitsdurchschnitt(GV::GesammtzufriedenheitsCounter, GV::Kunden_Bedient);
  const struct {
    TextKey key;
    std::string value;
  } lines[] = {
      {"earnedMoney"_k, I18n::Money(GV::Gesammteinnahmen)},
      {"summary2"_k, s(GV::Kunden_Bedient)},
      {"summary3"_k, s(GV::KundenHappy)},
      {"summary4"_k, s(GV::LVL_Freigeschalten - 1)},
      {"summary5"_k, s(GV::AbgeschlosseneForschung)},
      {"summary6"_k, s(GV::gekaufteUpgrades)},
      {"summary7"_k, s(GV::gekaufteStands)},
      {"summary8"_k, I18n::Percent(static_cast<float>(RoundHalfEven(satisfaction)))},
      {"summary9"_k, s(GV::geschmolzenesEis)},
      {"summary10"_k, s(GV::geschalteneWerbung)},
      {"summary11"_k, s(GV::Werbevideo)},
      {"summary12"_k, s(GV::GameGoalsCounter)},
      {"summary13"_k, s(GV::SecretsUnlocked)},
  };
  std::string text;
  for (const auto& line : lines) text += "- " + I18n::Format("statLine"_k, {I18n::T(line.key), line.value}) + "\n";
  return text;
}

void summaryScript::Start() {
  // The entry and the mode change come first, so a missing text cannot cost them.
  HighscoreScript* hs = gameObject().GetComponentInChildren<HighscoreScript>(true);
  // The panel's own children are searched first, then the whole scene. If neither holds the
  // script, Eintragen is still called, with a null text.
  if (!hs) hs = gameObject().scene().FindObjectOfType<HighscoreScript>(true);
  HighscoreScript::Eintragen(hs ? hs->HighscoreText : nullptr);
  // This adds one on each run, so running Start twice for one game would advance the mode twice.
  GV::Spielmodi += 1;
  freigeschalten_Logik::Spielfazitanzeiger = false;

  if (Ueberschrift) Ueberschrift->text = I18n::Plural("Summary"_plural, GV::Spieltag);
  if (StatsText) StatsText->text = StatsLines();
  if (Punkte) Punkte->text = I18n::Format("statLine"_k, {I18n::T("Points"_k), GV::GamePoints});
}

void closeGameHandler::ResetGameValues() { GV::ResetOnGameClose(); }

void closeGameHandler::resetGameStats() { GameFlow::CloseGame(); }

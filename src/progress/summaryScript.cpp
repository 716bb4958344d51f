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

float summaryScript::Kundenzufriedenheitsdurchschnitt(int Zufriedenheit, int Kunden) {
  if (Zufriedenheit <= 0 || Kunden <= 0) return 0.0f;
  return static_cast<float>(Zufriedenheit) / static_cast<float>(Kunden * 3) * 100.0f;
}

std::string summaryScript::StatsLines() {
  auto s = [](int v) { return std::to_string(v); };
  const std::pair<const char*, std::string> lines[] = {
      {"earnedMoney", FloatText(GV::Gesammteinnahmen)},
      {"summary2", s(GV::Kunden_Bedient)},
      {"summary3", s(GV::KundenHappy)},
      {"summary4", s(GV::LVL_Freigeschalten - 1)},
      {"summary5", s(GV::AbgeschlosseneForschung)},
      {"summary6", s(GV::gekaufteUpgrades)},
      {"summary7", s(GV::gekaufteStands)},
      {"summary8", Format00(Kundenzufriedenheitsdurchschnitt(GV::GesammtzufriedenheitsCounter, GV::Kunden_Bedient))},
      {"summary9", s(GV::geschmolzenesEis)},
      {"summary10", s(GV::geschalteneWerbung)},
      {"summary11", s(GV::Werbevideo)},
      {"summary12", s(GV::GameGoalsCounter)},
      {"summary13", s(GV::SecretsUnlocked)},
  };
  std::string text;
  int line = 0;
  for (const auto& [key, value] : lines) {
    text += "- " + I18n::T(key) + ":  " + value;
    if (++line == 8) text += "%";
    text += "\n";
  }
  return text;
}

void summaryScript::Start() {
  // The entry and the mode change come first, so a missing text cannot cost them.
  HighscoreScript* hs = gameObject().GetComponentInChildren<HighscoreScript>(true);
  if (!hs) hs = gameObject().scene().FindObjectOfType<HighscoreScript>(true);
  HighscoreScript::Eintragen(hs ? hs->HighscoreText : nullptr);
  GV::Spielmodi += 1;
  freigeschalten_Logik::Spielfazitanzeiger = false;

  if (Ueberschrift)
    Ueberschrift->text = std::to_string(GV::Spieltag) + " " + I18n::T("Days") + " " + I18n::T("Summary");
  if (StatsText) StatsText->text = StatsLines();
  if (Punkte) Punkte->text = I18n::T("Points") + ": " + std::to_string(GV::GamePoints);
}

void closeGameHandler::ResetGameValues() { GV::ResetOnGameClose(); }

void closeGameHandler::resetGameStats() { GameFlow::CloseGame(); }

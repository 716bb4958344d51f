#include "day/GameStats.h"

#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

float GameStats::Kundenzufriedenheitsdurchschnitt(int Zufriedenheit, int Kunden) {
  if (Zufriedenheit <= 0 || Kunden <= 0) return 0.0f;
  return static_cast<float>(Zufriedenheit) / static_cast<float>(Kunden * 3) * 100.0f;
}

std::string GameStats::Text() {
  auto T = [](const char* k) { return I18n::T(k); };
  float satisfaction = Kundenzufriedenheitsdurchschnitt(GV::GesammtzufriedenheitsCounter, GV::Kunden_Bedient);
  return T("Stat1") + " " + std::to_string(GV::Kunden_Bedient) + "\n" + T("Stat2") + " " +
         std::to_string(GV::Kunden_Warten) + "\n" + T("Stat3") + " " + std::to_string(GV::Kunden_zuTeuer) + "\n" +
         T("Stat4") + " " + Format00_00(GV::Gesammteinnahmen) + "$\n" + T("Stat5") + " " + Format00(satisfaction) +
         "% \n" + T("summary9") + " : " + std::to_string(GV::geschmolzenesEis) + "\n" + T("summary10") + " : " +
         std::to_string(GV::geschalteneWerbung) + "\n" + T("summary6") + " : " + std::to_string(GV::gekaufteUpgrades) +
         "\n" + T("summary7") + " : " + std::to_string(GV::gekaufteStands) + "\n \n" + T("Points") + " : " +
         std::to_string(GV::GamePoints);
}

void GameStats::Update() {
  if (Statistikanzeige) Statistikanzeige->text = Text();
}

int ReputationStats::FaceIndex(float x) {
  if (x < 20.0f) return 0;
  if (x < 40.0f) return 1;
  if (x < 60.0f) return 2;
  if (x < 80.0f) return 3;
  return 4;
}

void ReputationStats::Awake() {
  Reputation.clear();
  if (GV::Season == 0) {
    for (int v :
         {GV::Rep_Nachbarschaft, GV::Rep_Skatepark, GV::Rep_Innenstadt, GV::Rep_Einkaufszentrum, GV::Rep_Strand})
      Reputation.push_back(static_cast<float>(v));
  } else if (GV::Season == 1) {
    for (int v : {GV::Rep_School, GV::Rep_Street, GV::Rep_Subway, GV::Rep_Park, GV::Rep_Football, GV::Rep_Marina})
      Reputation.push_back(static_cast<float>(v));
  }
  RefreshRep();
}

void ReputationStats::OnEnable() { RefreshRep(); }

void ReputationStats::RefreshRep() {
  for (size_t i = 0; i < Reputation.size(); ++i) {
    float x = Reputation[i];
    if (i < RepBalken.size() && RepBalken[i]) RepBalken[i]->fillAmount = x / 100.0f;
    if (i < RepText.size() && RepText[i]) RepText[i]->text = ShortText(x) + "% " + I18n::T("Reputation");
    int face = FaceIndex(x);
    AnzeigeZahl = face;
    if (i < RepSmiley.size() && RepSmiley[i]) RepSmiley[i]->sprite = Emotionen[static_cast<size_t>(face)];
  }
}

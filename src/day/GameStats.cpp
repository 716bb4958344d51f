/*
 * Turns the game state into two displays. The statistics text is rebuilt from Game_Variables every
 * frame. The reputation display instead works on a copy: Awake fills the list for the current
 * season, and RefreshRep draws from that list whenever the panel is enabled.
 */
#include "day/GameStats.h"

#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

float GameStats::Kundenzufriedenheitsdurchschnitt(int Zufriedenheit, int Kunden) {
  if (Zufriedenheit <= 0 || Kunden <= 0) return 0.0f;
  // Three points per customer count as 100 percent: 9 points from 4 customers give 9 / 12 * 100 =
  // 75.
  return static_cast<float>(Zufriedenheit) / static_cast<float>(Kunden * 3) * 100.0f;
}

std::string GameStats::Text() {
  auto line = [](TextKey label, const std::string& value) {
    return I18n::Format("statLine"_k, {I18n::T(label), value});
  };
  auto n = [](int v) { return std::to_string(v); };
  float satisfaction = Kundenzufriedenheitsdurchschnitt(GV::GesammtzufriedenheitsCounter, GV::Kunden_Bedient);
  return line("Stat1"_k, n(GV::Kunden_Bedient)) + "\n" + line("Stat2"_k, n(GV::Kunden_Warten)) + "\n" +
         line("Stat3"_k, n(GV::Kunden_zuTeuer)) + "\n" + line("Stat4"_k, I18n::Money(GV::Gesammteinnahmen)) + "\n" +
         line("Stat5"_k, I18n::Percent(static_cast<float>(RoundHalfEven(satisfaction)))) + "\n" +
         line("summary9"_k, n(GV::geschmolzenesEis)) + "\n" + line("summary10"_k, n(GV::geschalteneWerbung)) + "\n" +
         line("summary6"_k, n(GV::gekaufteUpgrades)) + "\n" + line("summary7"_k, n(GV::gekaufteStands)) + "\n\n" +
         line("Points"_k, n(GV::GamePoints));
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

// The order of the values decides which face, bar and line each place uses. A season other than 0
// or 1 leaves the list empty, and RefreshRep then draws nothing.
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
    // Each widget list is checked on its own, so a panel may have fewer bars, lines or faces than
    // there are places.
    if (i < RepBalken.size() && RepBalken[i]) RepBalken[i]->fillAmount = x / 100.0f;
    if (i < RepText.size() && RepText[i]) RepText[i]->text = I18n::Format("reputationPercent"_k, {I18n::Percent(x)});
    int face = FaceIndex(x);
    AnzeigeZahl = face;
    // A place not open yet that has no reputation is not scolded with a crying face.
    const bool locked = static_cast<int>(i) + 1 > GV::LVL_Freigeschalten && x <= 0.0f;
    // With LVL_Freigeschalten at 2, the third place (i = 2, and 3 > 2) shows the lock at
    // reputation 0, but its face once the reputation is above 0.
    if (i < RepSmiley.size() && RepSmiley[i])
      RepSmiley[i]->sprite = locked ? LockedPicture : Emotionen[static_cast<size_t>(face)];
  }
}

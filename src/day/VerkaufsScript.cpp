/*
 * Runs the stand's trade on the shared values of Game_Variables. Each frame an empty pitcher leads
 * from Update to Limonade_Auffüllen, which waits out the mixing time and books lemons and sugar;
 * ice and cups are booked per sale in wirdbedient. PreisAkzeptiert settles the price, and the two
 * rating methods compare a customer's taste with the recipe that Start copied, so Start has to run
 * before them.
 */
#include "day/VerkaufsScript.h"

#include "day/Lemonade_anzeige.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/Catalogue.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"

using GV = Game_Variables;

void VerkaufsScript::SetLimomachen(bool value) {
  Limomachen = value;
  Lemonade_anzeige::Limomachen = value;
}

// The recipe is copied once for the ratings, while mixing and selling read the Game_Variables
// recipe directly. A recipe changed after Start would therefore alter the stock used but not the
// taste score.
void VerkaufsScript::Start() {
  Rezept_Zitrone = GV::Rezept_Zitrone * 10;
  Rezept_Zucker = GV::Rezept_Zucker * 10;
  Rezept_Eis = GV::Rezept_Eis * 10;
  MakeLimoTime = 0.0f;
  GV::OutofBuisiness = false;
  if (GV::CupsPerPitcher < 1)
    engine::Log().warn("CupsPerPitcher {} is below 1: every pitcher is empty as soon as it is mixed",
                       GV::CupsPerPitcher);
  if (GV::Menge_Zitronen < 0 || GV::Menge_Zucker < 0 || GV::Menge_Eis < 0 || GV::Menge_Becher < 0)
    engine::Log().warn("negative stock at the start of the day: {} lemons, {} sugar, {} ice, {} cups",
                       GV::Menge_Zitronen, GV::Menge_Zucker, GV::Menge_Eis, GV::Menge_Becher);
}

void VerkaufsScript::Update() {
  if (GV::Limonade <= 0) {
    // Set before the call, because the call clears it again in the frame that finishes the
    // pitcher.
    SetLimomachen(true);
    Limonade_Auffüllen();
  }
  if (OutofBusiness_Sign) OutofBusiness_Sign->SetActive(GV::OutofBuisiness);
}

// Called once per frame while the pitcher is empty. With too few lemons or too little sugar the
// timer stands still, and it goes on from where it was once the stock suffices. The time is tested
// before it is advanced, so a Serving_Speed of 0 fills the pitcher on the first call.
void VerkaufsScript::Limonade_Auffüllen() {
  if (GV::Menge_Zitronen < GV::Rezept_Zitrone || GV::Menge_Zucker < GV::Rezept_Zucker) {
    GV::OutofBuisiness = true;
    return;
  }
  if (MakeLimoTime >= GV::Serving_Speed) {
    GV::Menge_Zitronen -= GV::Rezept_Zitrone;
    GV::Menge_Zucker -= GV::Rezept_Zucker;
    GV::Limonade = GV::CupsPerPitcher;
    SetLimomachen(false);
    GV::OutofBuisiness = false;
    MakeLimoTime = 0.0f;
    GameEvents::StockChanged.Raise();
    return;
  }
  MakeLimoTime += engine::Time::deltaTime();
}

// Sells one cup, or returns false while a pitcher is being mixed. When ice or cups run short,
// nothing is booked and the caller's own b comes back, so b decides what a failed sale means.
bool VerkaufsScript::wirdbedient(bool b) {
  if (Limomachen) return false;
  if (GV::Menge_Eis >= GV::Rezept_Eis && GV::Menge_Becher > 0) {
    GV::Menge_Eis -= GV::Rezept_Eis;
    GV::Menge_Becher -= 1;
    GV::Limonade -= 1;
    GV::Geld += GV::PreisproBecher;
    GameEvents::MoneyChanged.Raise(GV::PreisproBecher);
    GameEvents::CupSold.Raise();
    GV::Einnahmen += GV::PreisproBecher;
    GV::bedienteKunden += 1;
    GameEvents::StockChanged.Raise();
    return true;
  }
  GV::OutofBuisiness = true;
  return b;
}

// Builds the highest price this customer pays. Acceptance 1.0, weather 5, friendliness 2,
// advertising 1, reputation 50 and NpcWert 10 give 1.0 + 0.05 + 0.2 + 0.1 + 0.1 + 0.1 = 1.55; a
// tolerance of 10 percent lifts it to 1.705, so 1.70 is accepted and 1.75 refused.
bool VerkaufsScript::PreisAkzeptiert(int NpcWert) {
  // Each division separately and summed in this order, all in single precision.
  float b = lvl_Parameter::LVL_Preis_Akzeptanz + static_cast<float>(GV::Wetter) / 100.0f;
  b = b + static_cast<float>(GV::Freundlichkeit) / 10.0f;
  b = b + static_cast<float>(GV::Werbung) / 10.0f;
  b = b + 2.0f * (static_cast<float>(GV::Reputation) / 1000.0f);
  b = b + static_cast<float>(NpcWert) / 100.0f;
  float tolerance = Catalogue::Negotiation(GV::Forschung_Verhandlungsgeschick).priceTolerance;
  if (tolerance > 0.0f) b = b + b / 100.0f * tolerance;
  if (b >= GV::PreisproBecher) return true;
  GV::zuTeuer += 1;
  GV::Kunden_zuTeuer += 1;  // the statistics count every refusal of the game, as the report counts the day's
  GV::ReputationsSaldo -= (lvl_Parameter::LVL_Reputationsboni + 1.0f);
  GV::Schlechtbewertung += 1;
  return false;
}

namespace {

// Both bounds are exclusive: g = 40, k = 5 and t = 3 accept 33 to 47, so a recipe of 4 (40) fits
// and one of 5 (50) does not.
bool Fits(int g, int k, int r, int t) { return g - t - k < r && r < g + t + k; }

}  // namespace

int VerkaufsScript::ZufriedenheitsScript(int t) {
  int score = 0;
  if (Fits(lvl_Parameter::LVL_Geschmack_Zitrone, lvl_Parameter::LVL_Karrenz_Zitrone, Rezept_Zitrone, t)) ++score;
  if (Fits(lvl_Parameter::LVL_Geschmack_Zucker, lvl_Parameter::LVL_Karrenz_Zucker, Rezept_Zucker, t)) ++score;
  if (Fits(lvl_Parameter::LVL_Geschmack_Eis, lvl_Parameter::LVL_Karrenz_Eis, Rezept_Eis, t)) ++score;
  // Despite its name the value is subtracted in every branch: at 0.2 the balance moves by -0.7 for
  // a score of 0 or 1, +0.3 for 2 and +0.8 for 3.
  const float boni = lvl_Parameter::LVL_Reputationsboni;
  if (score <= 1) {
    GV::ReputationsSaldo -= (boni + 0.5f);
    GV::GamePoints += 1;
  } else if (score == 2) {
    GV::Gutbewertung += 1;
    GV::ReputationsSaldo += (0.5f - boni);
    GV::GamePoints += 2;
  } else {
    GV::KundenHappy += 1;
    GV::ReputationsSaldo += (1.0f - boni);
    GV::Gutbewertung += 1;
    GV::allekundenHappy += 1;
    GV::GamePoints += 3;
  }
  GV::GesammtzufriedenheitsCounter += score;
  return score;
}

// Counts each bound on its own: with t + k above 0 an ingredient inside the window adds 2 and one
// outside adds 1, whether it was too much or too little.
void VerkaufsScript::Kundenbewertung(int t) {
  auto count = [t](int g, int k, int r, int& counter) {
    if (g - t - k < r) counter += 1;
    if (r < g + t + k) counter += 1;
  };
  count(lvl_Parameter::LVL_Geschmack_Zitrone, lvl_Parameter::LVL_Karrenz_Zitrone, Rezept_Zitrone, GV::BewertungZitrone);
  count(lvl_Parameter::LVL_Geschmack_Zucker, lvl_Parameter::LVL_Karrenz_Zucker, Rezept_Zucker, GV::BewertungZucker);
  count(lvl_Parameter::LVL_Geschmack_Eis, lvl_Parameter::LVL_Karrenz_Eis, Rezept_Eis, GV::BewertungEis);
}

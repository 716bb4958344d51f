/*
 * Runs a street day from opening to close. Update advances the day clock, and after closing time
 * the report opens once the street is empty or the wait has run out; Skipday gets to the same
 * report by settling the remaining buyers at once. InfoboxShow pays the advert bonus and works out
 * the stand's extra reputation. TagBeenden uses that extra, adds the day to the running totals and
 * clears many of the day's counters, so it has to come after the report.
 */
#include "day/Spielzeit.h"

#include <algorithm>
#include <vector>

#include "day/AdvertisingDay.h"
#include "day/ManMovement.h"
#include "day/SkipDayCostumer.h"
#include "day/SkipDaySettlement.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "state/Catalogue.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "state/lvl_Parameter.h"
#include "text/I18n.h"

using GV = Game_Variables;

void Spielzeit::Start() {
  if (GV::Season < 0 || GV::Season > 1 || GV::WelchesLVL < 3 || GV::WelchesLVL > 9)
    engine::Log().warn("season {} location index {} is no location; the day plays without its reputation", GV::Season,
                       GV::WelchesLVL);
  // The counters are static and outlive the scene, so without this the last day's outcomes would
  // carry over.
  SkipDayCostumer::CostumerEmotionCounter.fill(0);
  Skipkunde = 0;
  Zeitzaehler = 0.0f;
  closingTime_ = 0.0f;
  Werbebonus = 0.0f;
  // The order lemons, sugar, ice, cups must match the arrays in Tagesbilanz, which compares by
  // index.
  stockAtOpen_ = {GV::Menge_Zitronen, GV::Menge_Zucker, GV::Menge_Eis, GV::Menge_Becher};
  // The street shows the day's weather and starts its music.
  GameEvents::DayOpened.Raise();
}

void Spielzeit::Update() { Zeitzaehlen(); }

void Spielzeit::Zeitzaehlen() {
  // The day clock stops at the first frame that reaches the day's length; from then on only
  // closingTime_ runs.
  if (Zeitzaehler < GV::Spielzeit) {
    Zeitzaehler += engine::Time::deltaTime();
    return;
  }
  closingTime_ += engine::Time::deltaTime();
  bool forced = GV::Npcs_aktuell_imLVL > 0 && closingTime_ >= kReportForcedAfter;
  if (GV::Npcs_aktuell_imLVL > 0 && !forced) return;
  if (forced && !infoboxActivate) {
    engine::Log().warn("{} people still in the street {} s after closing time; the report opens anyway",
                       GV::Npcs_aktuell_imLVL, closingTime_);
    // Reads the customers who are still alive, so it has to run before KillallNPCS.
    SettleStragglers();
    KillallNPCS();
    GV::Npcs_aktuell_imLVL = 0;
  }
  if (Infobox) Infobox->SetActive(true);
  // This point is reached every frame after closing, and InfoboxShow pays the bonus on each call,
  // so the flag lets it run only once.
  if (!infoboxActivate) InfoboxShow();
}

float Spielzeit::StandShare(int stand) {
  switch (stand) {
    case 2:
      return 20.0f;
    case 3:
      return 30.0f;
    case 4:
      return 40.0f;
    default:
      return 0.0f;
  }
}

void Spielzeit::InfoboxShow() {
  if (Buttons) Buttons->SetActive(false);
  infoboxActivate = true;
  Werbung.clear();
  if (GV::InADDBoni > 0.0) {
    // InADDBoni is a percentage: takings of 50 at 10 percent bring 5. The bonus goes to the money
    // and not into Einnahmen, which is why Tagesbilanz adds Werbebonus itself.
    float bonus = GV::Einnahmen / 100.0f * static_cast<float>(GV::InADDBoni);
    Werbung = I18n::Money(bonus);
    Werbebonus = bonus;
    GV::Geld += bonus;
    GameEvents::MoneyChanged.Raise(bonus);
  }
  engine::Time::setTimeScale(1.0f);
  InfoboxTextString = ReportHead(GV::Spieltag, GV::Einnahmen, Werbung, GV::bedienteKunden, GV::PotentielleKunden);
  Schlechtebewertung();
  InfoboxTextString += ReportReputation(GV::ReputationsSaldo);
  if (GV::WelcherStand >= 2) {
    float share = StandShare(GV::WelcherStand);
    // A balance of 12 at stand 3 gives 30 percent, 3.6, rounded to 4. A balance of -12 would give
    // -4, which the next line raises to 0, so a stand does not deepen a loss.
    if (share > 0.0f) ExtraReputation = static_cast<float>(RoundHalfEven(GV::ReputationsSaldo / 100.0f * share));
    if (ExtraReputation < 0.0f) ExtraReputation = 0.0f;
    InfoboxTextString += "\n\n" + I18n::Format("reportStandBonus"_k, {ShortText(ExtraReputation)});
  }
  if (InfoBoxText) InfoBoxText->text = InfoboxTextString;
}

// One sentence per line, each from the text table with its numbers in place.
std::string Spielzeit::ReportHead(int day, float takings, const std::string& bonus, int served, int buyers) {
  const std::string made = bonus.empty() ? I18n::Format("reportTakings"_k, {I18n::Money(takings)})
                                         : I18n::Format("reportTakingsBonus"_k, {I18n::Money(takings), bonus});
  return I18n::Format("reportDayOver"_k, {day}) + "\n\n" + made + "\n" +
         I18n::Plural("reportServed"_plural, buyers, {served, buyers}) + "\n";
}

std::string Spielzeit::ReportReputation(float saldo) {
  int r = RoundHalfEven(saldo);
  // The falling line gets a positive number: -2.6 rounds to -3 and is shown as 3.
  if (saldo < 0.0f) return "\n\n" + I18n::Format("reportReputationDown"_k, {-r});
  return "\n\n" + I18n::Format("reportReputationUp"_k, {r});
}

// Has to be read before TagBeenden, which empties or refills the ice and would distort the amount
// used.
Spielzeit::Bilanz Spielzeit::Tagesbilanz() const {
  Bilanz b;
  b.takings = GV::Einnahmen + Werbebonus;
  b.rent = static_cast<float>(lvl_Parameter::Rent(GV::Season, GV::WelchesLVL));
  const std::array<int, 4> now = {GV::Menge_Zitronen, GV::Menge_Zucker, GV::Menge_Eis, GV::Menge_Becher};
  static constexpr const char* kSupply[4] = {"Zitronen", "Zucker", "Eis", "Becher"};
  // A supply that grew since opening counts as nothing used, so it cannot lower the costs; lemons
  // going from 10 to 4 cost six unit prices.
  for (size_t i = 0; i < 4; ++i)
    b.supplies += static_cast<float>(std::max(0, stockAtOpen_[i] - now[i])) * Catalogue::UnitPrice(kSupply[i]);
  b.profit = b.takings - b.rent - b.supplies;
  return b;
}

void Spielzeit::Schlechtebewertung() {
  InfoboxTextString += I18n::T(GV::Gutbewertung < GV::Schlechtbewertung ? "Kundennichtgut"_k : "Kundenallesgut"_k);
}

void Spielzeit::Skipday() {
  SkipNPC();
  if (Spawner) Spawner->SetActive(false);
  GV::Npcs_aktuell_imLVL = 0;
  // InfoboxShow does not switch the Infobox object on. Left 0.1 s short, the clock soon passes
  // closing time, and Zeitzaehlen then shows the object; infoboxActivate is set by then, so the
  // bonus is not paid twice.
  Zeitzaehler = GV::Spielzeit - 0.1f;
  InfoboxShow();
}

void Spielzeit::SettleStragglers() {
  // A buyer who has not been served, refused or turned away by now has waited too long;
  // booking it so keeps the day's outcomes adding up to its buyers.
  auto& counter = SkipDayCostumer::CostumerEmotionCounter;
  for (const auto& [id, customer] : ManMovement::Registry()) {
    // Only states 1 to 3 are booked: passers-by never meant to buy, and those from 4 up have
    // already left the queue.
    if (customer->destroyed() || customer->NpcState < ManMovement::kLooking ||
        customer->NpcState > ManMovement::kQueueing)
      continue;
    GV::ReputationsSaldo -= 1.0f;
    GV::Kunden_Warten += 1;
    GV::Schlechtbewertung += 1;
    counter[SkipDayCostumer::kGaveUp] += 1;
  }
}

void Spielzeit::KillallNPCS() {
  // Collected first, so that the registry is not being walked while customers are destroyed; a
  // change to it at that moment could invalidate the loop.
  std::vector<ManMovement*> doomed;
  for (const auto& [id, customer] : ManMovement::Registry()) {
    if (id >= 100 && id <= 199 && !customer->destroyed()) doomed.push_back(customer);
  }
  for (ManMovement* m : doomed) scene().Destroy(m->gameObject());
}

void Spielzeit::SkipNPC() {
  KillallNPCS();
  SkipDaySettlement::Settle();
}

void Spielzeit::TagBeenden() {
  if (dayClosed_) return;
  dayClosed_ = true;
  GV::Kunden_Bedient += GV::bedienteKunden;
  GV::Gesammteinnahmen += GV::Einnahmen;
  GV::OutofBuisiness = false;
  engine::Time::setTimeScale(GV::MenuSpeed);
  // Reads allekundenHappy and PotentielleKunden for the finished day, so it must stay ahead of the
  // resets at the end.
  if (GV::allekundenHappy >= GV::PotentielleKunden) {
    GV::alleKundenzufriedenaneinemTag = true;
    GV::HappyInARow += 1;
    GV::GamePoints += 100;
  } else {
    GV::HappyInARow = 0;
  }
  if (GV::Kunden_Bedient >= GV::PotentielleKunden) GV::GamePoints += 25;
  engine::Log().debug("HappyInARow : {}", GV::HappyInARow);
  AdvertisingDay::WerbungNewDay();
  GV::WerbungKonnteNichtAngezeigtWerden = false;
  if (GV::laufende_Forschung) GV::RestForschungsTage -= 1;
  lvl_Parameter::ReputationsSystem(ExtraReputation);
  // Leftover ice is booked as melted before it is cleared. The machines then set a fixed amount:
  // with 12 left and Eismaschiene at stand 1, 12 melt and the next day starts with 90.
  // HighendEismaschiene comes last and overrides that.
  GV::geschmolzenesEis += GV::Menge_Eis;
  GV::Menge_Eis = 0;
  if (GV::Eismaschiene) GV::Menge_Eis = GV::WelcherStand == 1 ? 90 : 100;
  if (GV::HighendEismaschiene) GV::Menge_Eis = GV::EisMaxMenge;
  GameEvents::StockChanged.Raise();
  GV::Kunden_SchlangezuLang = 0;
  GV::BewertungZitrone = 0;
  GV::BewertungEis = 0;
  GV::BewertungZucker = 0;
  GV::Schlechtbewertung = 0;
  GV::zulanggewartet = 0;
  GV::nichtgeschmeckt = 0;
  GV::zuTeuer = 0;
  GV::outofBusinessgegangen = 0;
  GV::Gutbewertung = 0;
  GV::allekundenHappy = 0;
}

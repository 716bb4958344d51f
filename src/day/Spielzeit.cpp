#include "day/Spielzeit.h"

#include <vector>

#include "audio/SoundManager.h"
#include "day/ManMovement.h"
#include "day/SkipDayCostumer.h"
#include "day/VerkaufsScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "menus/Advertising_Menu.h"
#include "scenery/moneyflash.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "state/lvl_Parameter.h"
#include "text/I18n.h"

using GV = Game_Variables;

void Spielzeit::Start() {
  if (GV::Season < 0 || GV::Season > 1 || GV::WelchesLVL < 3 || GV::WelchesLVL > 9)
    engine::Log().warn("season {} location index {} is no location; the day plays without its reputation", GV::Season,
                       GV::WelchesLVL);
  SkipDayCostumer::CostumerEmotionCounter.fill(0);
  Skipkunde = 0;
  engine::Random& looks = engine::Engine::Get().sceneryRandom();
  int track = looks.Range(3, 16);
  Zeitzaehler = 0.0f;
  closingTime_ = 0.0f;
  auto show = [this](size_t i) {
    if (i < Wetter_EFX.size() && Wetter_EFX[i]) Wetter_EFX[i]->SetActive(true);
  };
  switch (GV::WetterArt) {
    case 0:
      show(4);
      break;
    case 1:
      show(1);
      break;
    case 2:
      show(2);
      break;
    case 3:
    case 4:
      show(3);
      track = 16;
      break;
    case 5:
      show(0);
      break;
    default:
      engine::Log().warn("unknown weather kind {}; no weather effect", GV::WetterArt);
      break;
  }
  if (scene().name() == "LVL6") track = looks.Range(25, 28);
  if (scene().name() == "LVL7") track = looks.Range(28, 31);
  Music_Manager::PlayTrack(track);
}

void Spielzeit::Update() { Zeitzaehlen(); }

void Spielzeit::Zeitzaehlen() {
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
    SettleStragglers();
    KillallNPCS();
    GV::Npcs_aktuell_imLVL = 0;
  }
  if (Infobox) Infobox->SetActive(true);
  if (!infoboxActivate) InfoboxShow();
}

void Spielzeit::InfoboxShow() {
  if (Buttons) Buttons->SetActive(false);
  infoboxActivate = true;
  const std::string& lang = GV::Language;
  Werbung.clear();
  if (GV::InADDBoni > 0.0) {
    float bonus = GV::Einnahmen / 100.0f * static_cast<float>(GV::InADDBoni);
    if (lang == "de") {
      Werbung = " und durch Werbeeinnahmen bekommst du extra  " + Format0_00(bonus) + "$";
    } else if (lang == "en") {
      Werbung = "$ and through advertising you get an extra " + Format0_00(bonus);
    }
    moneyflash::FlashGreen();
    GV::Geld += bonus;
  }
  engine::Time::setTimeScale(1.0f);
  InfoboxTextString.clear();
  if (lang == "de") {
    InfoboxTextString = "Tag " + std::to_string(GV::Spieltag) + " ist vorbei \n \nDu hast " +
                        Format0_00(GV::Einnahmen) + "$ eingenommen" + Werbung + "\nVon " +
                        std::to_string(GV::PotentielleKunden) + " Kunden hast du " +
                        std::to_string(GV::bedienteKunden) + " bedient \n";
  } else if (lang == "en") {
    InfoboxTextString = "day " + std::to_string(GV::Spieltag) + " is over \n \nyou have made " +
                        Format0_00(GV::Einnahmen) + Werbung + "$ \nyou served " + std::to_string(GV::bedienteKunden) +
                        " of  " + std::to_string(GV::PotentielleKunden) + " customers \n";
  }
  Schlechtebewertung();
  int r = RoundHalfEven(GV::ReputationsSaldo);
  if (GV::ReputationsSaldo < 0.0f) {
    if (lang == "de") InfoboxTextString += "\n \nDer Tag verringert deine \n Reputation um " + std::to_string(-r);
    if (lang == "en") InfoboxTextString += "\n \nThe day reduces your \n reputation by " + std::to_string(-r);
  } else {
    if (lang == "de") InfoboxTextString += "\n \nDer Tag erhöht deine \nReputation um " + std::to_string(r);
    if (lang == "en") InfoboxTextString += "\n \nThe day increases your \nreputation by " + std::to_string(r);
  }
  if (GV::WelcherStand >= 2) {
    float share = GV::WelcherStand == 2 ? 20.0f : GV::WelcherStand == 3 ? 30.0f : GV::WelcherStand == 4 ? 40.0f : 0.0f;
    if (share > 0.0f) ExtraReputation = static_cast<float>(RoundHalfEven(GV::ReputationsSaldo / 100.0f * share));
    if (ExtraReputation < 0.0f) ExtraReputation = 0.0f;
    if (lang == "en")
      InfoboxTextString += "\n \nWith your Lemonade Stand you gain extra " + ShortText(ExtraReputation) + " Reputation";
    if (lang == "de")
      InfoboxTextString +=
          "\n \nDurch deinen Limonaden Stand bekommst du extra " + ShortText(ExtraReputation) + " Reputation";
  }
  if (InfoBoxText) InfoBoxText->text = InfoboxTextString;
}

void Spielzeit::Schlechtebewertung() {
  InfoboxTextString += I18n::T(GV::Gutbewertung < GV::Schlechtbewertung ? "Kundennichtgut" : "Kundenallesgut");
}

void Spielzeit::Skipday() {
  SkipNPC();
  if (Spawner) Spawner->SetActive(false);
  GV::Npcs_aktuell_imLVL = 0;
  Zeitzaehler = GV::Spielzeit - 0.1f;
  InfoboxShow();
}

void Spielzeit::SettleStragglers() {
  // A buyer who has not been served, refused or turned away by now has waited too long;
  // booking it so keeps the day's outcomes adding up to its buyers.
  auto& counter = SkipDayCostumer::CostumerEmotionCounter;
  for (const auto& [id, customer] : ManMovement::Registry()) {
    if (customer->destroyed() || customer->NpcState < 1 || customer->NpcState > 3) continue;
    GV::ReputationsSaldo -= 1.0f;
    GV::Kunden_Warten += 1;
    GV::Schlechtbewertung += 1;
    counter[4] += 1;
  }
}

void Spielzeit::KillallNPCS() {
  std::vector<ManMovement*> doomed;
  for (const auto& [id, customer] : ManMovement::Registry()) {
    if (id >= 100 && id <= 199 && !customer->destroyed()) doomed.push_back(customer);
  }
  for (ManMovement* m : doomed) scene().Destroy(m->gameObject());
}

void Spielzeit::RefillPitcher() {
  if (GV::Limonade != 0) return;
  if (GV::Menge_Zitronen < GV::Rezept_Zitrone || GV::Menge_Zucker < GV::Rezept_Zucker) {
    GV::OutofBuisiness = true;
    GV::outofBusinessgegangen += 1;
  } else {
    GV::Menge_Zitronen -= GV::Rezept_Zitrone;
    GV::Menge_Zucker -= GV::Rezept_Zucker;
    GV::Limonade = GV::CupsPerPitcher;
    VerkaufsScript::SetLimomachen(false);
  }
}

void Spielzeit::SkipNPC() {
  engine::Random& rng = engine::Engine::Get().random();
  auto& counter = SkipDayCostumer::CostumerEmotionCounter;
  KillallNPCS();
  RefillPitcher();
  // Buyers who already walked away (refused, gave up, turned away) are settled; only the
  // others are left to estimate.
  int settled = counter[4] + counter[5] + counter[6] + counter[7];
  int remaining = GV::PotentielleKunden - GV::bedienteKunden - settled;
  if (remaining < 0) {
    engine::Log().warn("more customers served ({}) or settled ({}) than planned ({}); nobody is left to settle",
                       GV::bedienteKunden, settled, GV::PotentielleKunden);
    remaining = 0;
  }
  int p = Zufallbedienen();
  int n = Truncate(static_cast<float>(remaining) / 100.0f * static_cast<float>(p));
  int w = remaining - n;
  counter[4] += w;
  GV::Kunden_Warten += w;
  GV::Schlechtbewertung += w;
  GV::ReputationsSaldo -= static_cast<float>(w);
  engine::Log().debug("skip day: {} reach the counter, {} waited too long ({} %)", n, w, p);
  auto turnedAway = [&] {
    GV::ReputationsSaldo -= 0.5f;
    GV::outofBusinessgegangen += 1;
    GV::Schlechtbewertung += 1;
    counter[6] += 1;
  };
  for (int i = 0; i < n; ++i) {
    RefillPitcher();
    rng.Range(0, 4);
    int t = rng.Range(0, 10);
    int v = rng.Range(0, 10);
    if (!VerkaufsScript::PreisAkzeptiert(v)) {
      counter[5] += 1;
      continue;
    }
    if (GV::OutofBuisiness) {
      turnedAway();
      continue;
    }
    if (GV::Menge_Becher > 0 && GV::Menge_Eis >= GV::Rezept_Eis) {
      if (VerkaufsScript::wirdbedient(true)) {
        int score = VerkaufsScript::ZufriedenheitsScript(t);
        counter[static_cast<size_t>(score)] += 1;
      }
      continue;
    }
    GV::OutofBuisiness = true;
    turnedAway();
  }
  VerkaufsScript::SetLimomachen(false);
}

int Spielzeit::Zufallbedienen() {
  int lo = 80, hi = 130;
  for (bool owned : {GV::Entsafter, GV::BoomBox, GV::Sonnenschirm, GV::Kassensystem, GV::HighendAbfüllsystem,
                     GV::HighendEntsafter}) {
    if (owned) {
      lo += 5;
      hi -= 5;
    }
  }
  float level = static_cast<float>(GV::WelchesLVL);
  int a = Truncate(static_cast<float>(lo) / 100.0f * level);
  int b = Truncate(static_cast<float>(hi) / 100.0f * level);
  int draw = engine::Engine::Get().random().Range(lo - a, hi + b);
  if (draw < 0) {
    // Only a location index far outside 3 to 9 gets here.
    engine::Log().warn("counter share {} at location index {}; nobody reaches the counter", draw, GV::WelchesLVL);
    draw = 0;
  }
  return draw > 100 ? 100 : draw;
}

void Spielzeit::TagBeenden() {
  GV::Kunden_Bedient += GV::bedienteKunden;
  GV::Gesammteinnahmen += GV::Einnahmen;
  GV::OutofBuisiness = false;
  engine::Time::setTimeScale(GV::MenuSpeed);
  if (GV::allekundenHappy >= GV::PotentielleKunden) {
    GV::alleKundenzufriedenaneinemTag = true;
    GV::HappyInARow += 1;
    GV::GamePoints += 100;
  } else {
    GV::HappyInARow = 0;
  }
  if (GV::Kunden_Bedient >= GV::PotentielleKunden) GV::GamePoints += 25;
  engine::Log().info("HappyInARow : {}", GV::HappyInARow);
  Advertising_Menu::WerbungNewDay();
  GV::WerbungKonnteNichtAngezeigtWerden = false;
  if (GV::laufende_Forschung) GV::RestForschungsTage -= 1;
  lvl_Parameter::ReputationsSystem(ExtraReputation);
  GV::geschmolzenesEis += GV::Menge_Eis;
  GV::Menge_Eis = 0;
  if (GV::Eismaschiene) GV::Menge_Eis = GV::WelcherStand == 1 ? 90 : 100;
  if (GV::HighendEismaschiene) GV::Menge_Eis = GV::EisMaxMenge;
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

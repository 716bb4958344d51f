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

void closeGameHandler::ResetGameValues() {
  GV::Spielstand = "/SaveGame1.sav";
  GV::Rezept_Zitrone = GV::Rezept_Zucker = GV::Rezept_Eis = 3;
  GV::Menge_Zitronen = GV::Menge_Zucker = GV::Menge_Eis = GV::Menge_Becher = 0;
  GV::Werbung = GV::Reputation = 0;
  GV::Wetter = GV::WetterArt = GV::Limo_Quali = GV::Freundlichkeit = 0;
  GV::GeduldUpgrades = 0.0f;
  GV::Serving_Speed = 10.0f;
  GV::gesammtbediendauer = 1.0f;
  GV::WelchesLVL = 3;
  GV::WelcherStand = 1;
  GV::Spielzeit = 90.0f;
  GV::Gesammtpreis = 0.0f;
  GV::ZitronenKaufMenge = GV::EiskaufMenge = GV::ZuckerKaufMenge = GV::BecherkaufMenge = 0;
  GV::ZitronenMaxMenge = 30;
  GV::EisMaxMenge = 90;
  GV::ZuckerMaxMenge = 30;
  GV::BecherMaxMenge = 50;
  GV::Geld = 30.0f;
  GV::PreisproBecher = 0.8f;
  GV::Limonade = GV::Spieltag = 0;
  GV::Language = "en";
  GV::Flyerleft = GV::SocialMedialeft = GV::Newspaperleft = GV::Radioleft = GV::TVleft = GV::InADD = 0;
  GV::InADDBoni = 0.0;
  GV::WerbungsWarnungsAnzeigeDeaktivieren = GV::BannerviewActive = GV::WerbungKonnteNichtAngezeigtWerden = false;
  GV::ShowInMenu = false;
  GV::CupsPerPitcher = 5;
  GV::Entsafter = GV::Sonnenschirm = GV::Abfüllsystem = GV::Kassensystem = GV::Eismaschiene = false;
  GV::HighendEntsafter = GV::HighendAbfüllsystem = GV::HighendEismaschiene = GV::BoomBox = GV::NeonSign = false;
  GV::Forschung_MarktAnalyse = GV::Forschung_Produktivität = GV::Forschung_Verhandlungsgeschick = 0;
  GV::Forschung_Vermarktung = GV::Forschung_Verkauf = GV::RestForschungsTage = GV::WelcheForschung = 0;
  GV::RabattEinkauf = GV::KundenmehrPreis = 0.0f;
  GV::laufende_Forschung = GV::CoolerStand = GV::PavillonStand = GV::ZitronenHaus = GV::FoodTruck = false;
  GV::LVL_Freigeschalten = 1;
  for (int* rep : {&GV::Rep_Nachbarschaft, &GV::Rep_Skatepark, &GV::Rep_Innenstadt, &GV::Rep_Strand,
                   &GV::Rep_Einkaufszentrum, &GV::Rep_HelloweenTown, &GV::Rep_Retro, &GV::Rep_School, &GV::Rep_Street,
                   &GV::Rep_Subway, &GV::Rep_Park, &GV::Rep_Football, &GV::Rep_Marina, &GV::Rep_Arcade}) {
    *rep = 0;
  }
  GV::SaveGameName = "Savegame";
  GV::backtoMain = true;
  GV::Kunden_Bedient = GV::Kunden_Warten = GV::Kunden_zuTeuer = 0;
  GV::GesammtzufriedenheitsCounter = GV::KundenHappy = 0;
  GV::Gesammteinnahmen = 0.0f;
  GV::AbgeschlosseneForschung = GV::gekaufteUpgrades = GV::gekaufteStands = GV::geschmolzenesEis = 0;
  GV::geschalteneWerbung = GV::Werbevideo = GV::GameGoalsCounter = GV::SecretsUnlocked = GV::HappyInARow = 0;
  GV::GamePoints = 0;
  GV::Goal1_6 = GV::Goal9_12 = GV::Goal14_16 = GV::Goal17_19 = 0;
  GV::GoalS2_1_3 = GV::GoalS2_10_12 = GV::GoalS2_13_15 = GV::GoalS2_16_18 = 0;
  GV::GoalsS2_4_5 = GV::GoalsS2_6_7 = GV::GoalS2_12_13 = 0;
  GV::AlleUpgrades = GV::AlleStands = GV::Allezufrieden = GV::alleKundenzufriedenaneinemTag = false;
  GV::alleAchivements = GV::alleRezepte = GV::AllResearch = GV::AllAdvertisingOneDay = false;
  GV::SecretLvlPlayed = GV::SecretLvl2Unlocked = false;
  for (std::string* p : {&GV::LVL1Profil, &GV::LVL2Profil, &GV::LVL3Profil, &GV::LVL4Profil, &GV::LVL5Profil,
                         &GV::LVL6Profil, &GV::LVL7Profil}) {
    *p = "0T0T0T0";
  }
  GV::PerfekteRezepte = 0;
  GV::PerfekteRezeptbool = false;
  GV::Season = 0;
  // The next game starts unwon; a kept flag would let it never be won nor entered.
  GV::Spielgewonnen = false;
}

void closeGameHandler::resetGameStats() { GameFlow::CloseGame(); }

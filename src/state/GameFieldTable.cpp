#include "state/GameFields.h"

#include <array>
#include <string>

#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;

// Every field of Game_Variables in declaration order.
const GameField kFields[] = {
    {"Playtest", FieldType::Bool, &GV::Playtest, false},
    {"MenuSpeed", FieldType::Float, &GV::MenuSpeed, true},
    {"ColoredStrings", FieldType::Bool, &GV::ColoredStrings, false},
    {"moneyIncome", FieldType::FloatArray, &GV::moneyIncome, false},
    {"Spielstand", FieldType::String, &GV::Spielstand, false},
    {"SettingsStoreSave", FieldType::Int, &GV::SettingsStoreSave, false},
    {"Season", FieldType::Int, &GV::Season, true},
    {"UnlockedSeasons", FieldType::Int, &GV::UnlockedSeasons, false},
    {"Rezept_Zitrone", FieldType::Int, &GV::Rezept_Zitrone, true},
    {"Rezept_Zucker", FieldType::Int, &GV::Rezept_Zucker, true},
    {"Rezept_Eis", FieldType::Int, &GV::Rezept_Eis, true},
    {"Menge_Zitronen", FieldType::Int, &GV::Menge_Zitronen, true},
    {"Menge_Zucker", FieldType::Int, &GV::Menge_Zucker, true},
    {"Menge_Eis", FieldType::Int, &GV::Menge_Eis, true},
    {"Menge_Becher", FieldType::Int, &GV::Menge_Becher, true},
    {"Werbung", FieldType::Int, &GV::Werbung, true},
    {"Reputation", FieldType::Int, &GV::Reputation, true},
    {"AllWerbung", FieldType::Bool, &GV::AllWerbung, false},
    {"Wetter", FieldType::Int, &GV::Wetter, false},
    {"WetterArt", FieldType::Int, &GV::WetterArt, false},
    {"Limo_Quali", FieldType::Int, &GV::Limo_Quali, true},
    {"Freundlichkeit", FieldType::Int, &GV::Freundlichkeit, true},
    {"Serving_Speed", FieldType::Float, &GV::Serving_Speed, true},
    {"gesammtbediendauer", FieldType::Float, &GV::gesammtbediendauer, true},
    {"GeduldUpgrades", FieldType::Float, &GV::GeduldUpgrades, true},
    {"WelchesLVL", FieldType::Int, &GV::WelchesLVL, true},
    {"WelcherStand", FieldType::Int, &GV::WelcherStand, true},
    {"Spielzeit", FieldType::Float, &GV::Spielzeit, false},
    {"buyMenuGesammtMenge", FieldType::Float, &GV::buyMenuGesammtMenge, false},
    {"Gesammtpreis", FieldType::Float, &GV::Gesammtpreis, false},
    {"buyMenuGesammtKosten", FieldType::Float, &GV::buyMenuGesammtKosten, false},
    {"ZitronenKaufMenge", FieldType::Int, &GV::ZitronenKaufMenge, false},
    {"EiskaufMenge", FieldType::Int, &GV::EiskaufMenge, false},
    {"ZuckerKaufMenge", FieldType::Int, &GV::ZuckerKaufMenge, false},
    {"BecherkaufMenge", FieldType::Int, &GV::BecherkaufMenge, false},
    {"ZitronenMaxMenge", FieldType::Int, &GV::ZitronenMaxMenge, true},
    {"EisMaxMenge", FieldType::Int, &GV::EisMaxMenge, true},
    {"ZuckerMaxMenge", FieldType::Int, &GV::ZuckerMaxMenge, true},
    {"BecherMaxMenge", FieldType::Int, &GV::BecherMaxMenge, true},
    {"Geld", FieldType::Float, &GV::Geld, true},
    {"PreisproBecher", FieldType::Float, &GV::PreisproBecher, true},
    {"Npcs_aktuell_imLVL", FieldType::Int, &GV::Npcs_aktuell_imLVL, false},
    {"Limonade", FieldType::Int, &GV::Limonade, true},
    {"OutofBuisiness", FieldType::Bool, &GV::OutofBuisiness, false},
    {"Einnahmen", FieldType::Float, &GV::Einnahmen, false},
    {"ReputationsSaldo", FieldType::Float, &GV::ReputationsSaldo, false},
    {"PotentielleKunden", FieldType::Int, &GV::PotentielleKunden, false},
    {"bedienteKunden", FieldType::Int, &GV::bedienteKunden, false},
    {"nichtBedienteKunden", FieldType::Int, &GV::nichtBedienteKunden, false},
    {"Spieltag", FieldType::Int, &GV::Spieltag, true},
    {"Language", FieldType::String, &GV::Language, true},
    {"Spielmodi", FieldType::Int, &GV::Spielmodi, false},
    {"Spielgewonnen", FieldType::Bool, &GV::Spielgewonnen, false},
    {"WinningAnzeige", FieldType::Bool, &GV::WinningAnzeige, false},
    {"Flyerleft", FieldType::Int, &GV::Flyerleft, true},
    {"SocialMedialeft", FieldType::Int, &GV::SocialMedialeft, true},
    {"Newspaperleft", FieldType::Int, &GV::Newspaperleft, true},
    {"Radioleft", FieldType::Int, &GV::Radioleft, true},
    {"TVleft", FieldType::Int, &GV::TVleft, true},
    {"InADD", FieldType::Int, &GV::InADD, false},
    {"InAddCoolDown", FieldType::Int, &GV::InAddCoolDown, false},
    {"InADDBoni", FieldType::Double, &GV::InADDBoni, false},
    {"WerbungsWarnungsAnzeigeDeaktivieren", FieldType::Bool, &GV::WerbungsWarnungsAnzeigeDeaktivieren, true},
    {"BannerviewActive", FieldType::Bool, &GV::BannerviewActive, false},
    {"WerbungKonnteNichtAngezeigtWerden", FieldType::Bool, &GV::WerbungKonnteNichtAngezeigtWerden, false},
    {"CupsPerPitcher", FieldType::Int, &GV::CupsPerPitcher, true},
    {"Entsafter", FieldType::Bool, &GV::Entsafter, true},
    {"Sonnenschirm", FieldType::Bool, &GV::Sonnenschirm, true},
    {"Abfüllsystem", FieldType::Bool, &GV::Abfüllsystem, true},
    {"Kassensystem", FieldType::Bool, &GV::Kassensystem, true},
    {"Eismaschiene", FieldType::Bool, &GV::Eismaschiene, true},
    {"HighendEntsafter", FieldType::Bool, &GV::HighendEntsafter, true},
    {"HighendAbfüllsystem", FieldType::Bool, &GV::HighendAbfüllsystem, true},
    {"HighendEismaschiene", FieldType::Bool, &GV::HighendEismaschiene, true},
    {"BoomBox", FieldType::Bool, &GV::BoomBox, true},
    {"NeonSign", FieldType::Bool, &GV::NeonSign, true},
    {"ShowInMenu", FieldType::Bool, &GV::ShowInMenu, false},
    {"Forschung_MarktAnalyse", FieldType::Int, &GV::Forschung_MarktAnalyse, true},
    {"Forschung_Produktivität", FieldType::Int, &GV::Forschung_Produktivität, true},
    {"Forschung_Verhandlungsgeschick", FieldType::Int, &GV::Forschung_Verhandlungsgeschick, true},
    {"Forschung_Vermarktung", FieldType::Int, &GV::Forschung_Vermarktung, true},
    {"Forschung_Verkauf", FieldType::Int, &GV::Forschung_Verkauf, true},
    {"laufende_Forschung", FieldType::Bool, &GV::laufende_Forschung, true},
    {"RestForschungsTage", FieldType::Int, &GV::RestForschungsTage, true},
    {"WelcheForschung", FieldType::Int, &GV::WelcheForschung, true},
    {"RabattEinkauf", FieldType::Float, &GV::RabattEinkauf, false},
    {"KundenmehrPreis", FieldType::Float, &GV::KundenmehrPreis, false},
    {"CoolerStand", FieldType::Bool, &GV::CoolerStand, true},
    {"PavillonStand", FieldType::Bool, &GV::PavillonStand, true},
    {"ZitronenHaus", FieldType::Bool, &GV::ZitronenHaus, true},
    {"FoodTruck", FieldType::Bool, &GV::FoodTruck, true},
    {"LVL_Freigeschalten", FieldType::Int, &GV::LVL_Freigeschalten, true},
    {"Rep_Nachbarschaft", FieldType::Int, &GV::Rep_Nachbarschaft, true},
    {"Rep_Skatepark", FieldType::Int, &GV::Rep_Skatepark, true},
    {"Rep_Innenstadt", FieldType::Int, &GV::Rep_Innenstadt, true},
    {"Rep_Strand", FieldType::Int, &GV::Rep_Strand, true},
    {"Rep_Einkaufszentrum", FieldType::Int, &GV::Rep_Einkaufszentrum, true},
    {"Rep_HelloweenTown", FieldType::Int, &GV::Rep_HelloweenTown, true},
    {"Rep_Retro", FieldType::Int, &GV::Rep_Retro, true},
    {"Rep_School", FieldType::Int, &GV::Rep_School, true},
    {"Rep_Street", FieldType::Int, &GV::Rep_Street, true},
    {"Rep_Subway", FieldType::Int, &GV::Rep_Subway, true},
    {"Rep_Park", FieldType::Int, &GV::Rep_Park, true},
    {"Rep_Football", FieldType::Int, &GV::Rep_Football, true},
    {"Rep_Marina", FieldType::Int, &GV::Rep_Marina, true},
    {"Rep_Arcade", FieldType::Int, &GV::Rep_Arcade, true},
    {"FX_Sound", FieldType::Float, &GV::FX_Sound, false},
    {"Music_Sound", FieldType::Float, &GV::Music_Sound, false},
    {"SaveGameName", FieldType::String, &GV::SaveGameName, true},
    {"backtoMain", FieldType::Bool, &GV::backtoMain, false},
    {"Kunden_Bedient", FieldType::Int, &GV::Kunden_Bedient, true},
    {"Kunden_Warten", FieldType::Int, &GV::Kunden_Warten, true},
    {"Kunden_zuTeuer", FieldType::Int, &GV::Kunden_zuTeuer, true},
    {"Kunden_SchlangezuLang", FieldType::Int, &GV::Kunden_SchlangezuLang, false},
    {"GesammtzufriedenheitsCounter", FieldType::Int, &GV::GesammtzufriedenheitsCounter, true},
    {"KundenHappy", FieldType::Int, &GV::KundenHappy, true},
    {"Gesammteinnahmen", FieldType::Float, &GV::Gesammteinnahmen, true},
    {"AbgeschlosseneForschung", FieldType::Int, &GV::AbgeschlosseneForschung, true},
    {"gekaufteUpgrades", FieldType::Int, &GV::gekaufteUpgrades, true},
    {"gekaufteStands", FieldType::Int, &GV::gekaufteStands, true},
    {"geschmolzenesEis", FieldType::Int, &GV::geschmolzenesEis, true},
    {"geschalteneWerbung", FieldType::Int, &GV::geschalteneWerbung, true},
    {"Werbevideo", FieldType::Int, &GV::Werbevideo, true},
    {"GameGoalsCounter", FieldType::Int, &GV::GameGoalsCounter, true},
    {"SecretsUnlocked", FieldType::Int, &GV::SecretsUnlocked, true},
    {"HappyInARow", FieldType::Int, &GV::HappyInARow, true},
    {"BewertungZitrone", FieldType::Int, &GV::BewertungZitrone, false},
    {"BewertungEis", FieldType::Int, &GV::BewertungEis, false},
    {"BewertungZucker", FieldType::Int, &GV::BewertungZucker, false},
    {"Schlechtbewertung", FieldType::Int, &GV::Schlechtbewertung, false},
    {"zulanggewartet", FieldType::Int, &GV::zulanggewartet, false},
    {"nichtgeschmeckt", FieldType::Int, &GV::nichtgeschmeckt, false},
    {"zuTeuer", FieldType::Int, &GV::zuTeuer, false},
    {"outofBusinessgegangen", FieldType::Int, &GV::outofBusinessgegangen, false},
    {"Gutbewertung", FieldType::Int, &GV::Gutbewertung, false},
    {"allekundenHappy", FieldType::Int, &GV::allekundenHappy, false},
    {"Goal1_6", FieldType::Int, &GV::Goal1_6, true},
    {"Goal9_12", FieldType::Int, &GV::Goal9_12, true},
    {"Goal14_16", FieldType::Int, &GV::Goal14_16, true},
    {"Goal17_19", FieldType::Int, &GV::Goal17_19, true},
    {"GoalS2_1_3", FieldType::Int, &GV::GoalS2_1_3, true},
    {"GoalS2_10_12", FieldType::Int, &GV::GoalS2_10_12, true},
    {"GoalS2_13_15", FieldType::Int, &GV::GoalS2_13_15, true},
    {"GoalS2_16_18", FieldType::Int, &GV::GoalS2_16_18, true},
    {"GoalsS2_4_5", FieldType::Int, &GV::GoalsS2_4_5, true},
    {"GoalsS2_6_7", FieldType::Int, &GV::GoalsS2_6_7, true},
    {"GoalS2_12_13", FieldType::Int, &GV::GoalS2_12_13, true},
    {"AlleUpgrades", FieldType::Bool, &GV::AlleUpgrades, true},
    {"AlleStands", FieldType::Bool, &GV::AlleStands, true},
    {"Allezufrieden", FieldType::Bool, &GV::Allezufrieden, true},
    {"alleKundenzufriedenaneinemTag", FieldType::Bool, &GV::alleKundenzufriedenaneinemTag, false},
    {"alleAchivements", FieldType::Bool, &GV::alleAchivements, true},
    {"alleRezepte", FieldType::Bool, &GV::alleRezepte, true},
    {"AllResearch", FieldType::Bool, &GV::AllResearch, true},
    {"AllAdvertisingOneDay", FieldType::Bool, &GV::AllAdvertisingOneDay, true},
    {"SecretLvlPlayed", FieldType::Bool, &GV::SecretLvlPlayed, true},
    {"SecretLvl2Unlocked", FieldType::Bool, &GV::SecretLvl2Unlocked, true},
    {"GamePoints", FieldType::Int, &GV::GamePoints, true},
    {"LVL1Profil", FieldType::String, &GV::LVL1Profil, true},
    {"LVL2Profil", FieldType::String, &GV::LVL2Profil, true},
    {"LVL3Profil", FieldType::String, &GV::LVL3Profil, true},
    {"LVL4Profil", FieldType::String, &GV::LVL4Profil, true},
    {"LVL5Profil", FieldType::String, &GV::LVL5Profil, true},
    {"LVL6Profil", FieldType::String, &GV::LVL6Profil, true},
    {"LVL7Profil", FieldType::String, &GV::LVL7Profil, true},
    {"PerfekteRezepte", FieldType::Int, &GV::PerfekteRezepte, true},
    {"PerfekteRezeptbool", FieldType::Bool, &GV::PerfekteRezeptbool, false},
    {"BG_Anim", FieldType::Int, &GV::BG_Anim, false},
    {"FahrenheitUnit", FieldType::Bool, &GV::FahrenheitUnit, false},
    {"SkipdayAdCounter", FieldType::Int, &GV::SkipdayAdCounter, false},
};

}  // namespace

std::span<const GameField> GameFields() { return kFields; }

void Game_Variables::ResetToProcessStart() {
  Playtest = true;
  MenuSpeed = 1.0f;
  ColoredStrings = false;
  moneyIncome.fill(0.0f);
  Spielstand = "/SaveGame1.sav";
  SettingsStoreSave = 0;
  Season = 0;
  UnlockedSeasons = 0;
  Rezept_Zitrone = 3;
  Rezept_Zucker = 3;
  Rezept_Eis = 3;
  Menge_Zitronen = 0;
  Menge_Zucker = 0;
  Menge_Eis = 0;
  Menge_Becher = 0;
  Werbung = 0;
  Reputation = 0;
  AllWerbung = false;
  Wetter = 0;
  WetterArt = 0;
  Limo_Quali = 0;
  Freundlichkeit = 0;
  Serving_Speed = 10.0f;
  gesammtbediendauer = 1.0f;
  GeduldUpgrades = 0.0f;
  WelchesLVL = 3;
  WelcherStand = 1;
  Spielzeit = 90.0f;
  buyMenuGesammtMenge = 0.0f;
  Gesammtpreis = 0.0f;
  buyMenuGesammtKosten = 0.0f;
  ZitronenKaufMenge = 0;
  EiskaufMenge = 0;
  ZuckerKaufMenge = 0;
  BecherkaufMenge = 0;
  ZitronenMaxMenge = 30;
  EisMaxMenge = 90;
  ZuckerMaxMenge = 30;
  BecherMaxMenge = 50;
  Geld = 30.0f;
  PreisproBecher = 0.9f;
  Npcs_aktuell_imLVL = 0;
  Limonade = 0;
  OutofBuisiness = false;
  Einnahmen = 0.0f;
  ReputationsSaldo = 0.0f;
  PotentielleKunden = 0;
  bedienteKunden = 0;
  nichtBedienteKunden = 0;
  Spieltag = 0;
  Language = "nn";
  Spielmodi = 0;
  Spielgewonnen = false;
  WinningAnzeige = false;
  Flyerleft = 0;
  SocialMedialeft = 0;
  Newspaperleft = 0;
  Radioleft = 0;
  TVleft = 0;
  InADD = 0;
  InAddCoolDown = 0;
  InADDBoni = 0.0;
  WerbungsWarnungsAnzeigeDeaktivieren = false;
  BannerviewActive = false;
  WerbungKonnteNichtAngezeigtWerden = false;
  CupsPerPitcher = 5;
  Entsafter = false;
  Sonnenschirm = false;
  Abfüllsystem = false;
  Kassensystem = false;
  Eismaschiene = false;
  HighendEntsafter = false;
  HighendAbfüllsystem = false;
  HighendEismaschiene = false;
  BoomBox = false;
  NeonSign = true;
  ShowInMenu = false;
  Forschung_MarktAnalyse = 0;
  Forschung_Produktivität = 0;
  Forschung_Verhandlungsgeschick = 0;
  Forschung_Vermarktung = 0;
  Forschung_Verkauf = 0;
  laufende_Forschung = false;
  RestForschungsTage = 0;
  WelcheForschung = 0;
  RabattEinkauf = 0.0f;
  KundenmehrPreis = 0.0f;
  CoolerStand = false;
  PavillonStand = false;
  ZitronenHaus = false;
  FoodTruck = false;
  LVL_Freigeschalten = 1;
  Rep_Nachbarschaft = 0;
  Rep_Skatepark = 0;
  Rep_Innenstadt = 0;
  Rep_Strand = 0;
  Rep_Einkaufszentrum = 0;
  Rep_HelloweenTown = 0;
  Rep_Retro = 0;
  Rep_School = 0;
  Rep_Street = 0;
  Rep_Subway = 0;
  Rep_Park = 0;
  Rep_Football = 0;
  Rep_Marina = 0;
  Rep_Arcade = 0;
  FX_Sound = 1.0f;
  Music_Sound = 1.0f;
  SaveGameName = "Savegame";
  backtoMain = false;
  Kunden_Bedient = 0;
  Kunden_Warten = 0;
  Kunden_zuTeuer = 0;
  Kunden_SchlangezuLang = 0;
  GesammtzufriedenheitsCounter = 0;
  KundenHappy = 0;
  Gesammteinnahmen = 0.0f;
  AbgeschlosseneForschung = 0;
  gekaufteUpgrades = 0;
  gekaufteStands = 0;
  geschmolzenesEis = 0;
  geschalteneWerbung = 0;
  Werbevideo = 0;
  GameGoalsCounter = 0;
  SecretsUnlocked = 0;
  HappyInARow = 0;
  BewertungZitrone = 0;
  BewertungEis = 0;
  BewertungZucker = 0;
  Schlechtbewertung = 0;
  zulanggewartet = 0;
  nichtgeschmeckt = 0;
  zuTeuer = 0;
  outofBusinessgegangen = 0;
  Gutbewertung = 0;
  allekundenHappy = 0;
  Goal1_6 = 0;
  Goal9_12 = 0;
  Goal14_16 = 0;
  Goal17_19 = 0;
  GoalS2_1_3 = 0;
  GoalS2_10_12 = 0;
  GoalS2_13_15 = 0;
  GoalS2_16_18 = 0;
  GoalsS2_4_5 = 0;
  GoalsS2_6_7 = 0;
  GoalS2_12_13 = 0;
  AlleUpgrades = false;
  AlleStands = false;
  Allezufrieden = false;
  alleKundenzufriedenaneinemTag = false;
  alleAchivements = false;
  alleRezepte = false;
  AllResearch = false;
  AllAdvertisingOneDay = false;
  SecretLvlPlayed = false;
  SecretLvl2Unlocked = false;
  GamePoints = 0;
  LVL1Profil = "0T0T0T0";
  LVL2Profil = "0T0T0T0";
  LVL3Profil = "0T0T0T0";
  LVL4Profil = "0T0T0T0";
  LVL5Profil = "0T0T0T0";
  LVL6Profil = "0T0T0T0";
  LVL7Profil = "0T0T0T0";
  PerfekteRezepte = 0;
  PerfekteRezeptbool = false;
  BG_Anim = 1;
  FahrenheitUnit = true;
  SkipdayAdCounter = 0;
}

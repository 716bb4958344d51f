#pragma once

#include <array>
#include <string>

// The one global state record of the game. Every rule reads and writes these fields
// directly; there is exactly one copy per process. The declaration order is the order
// the rest of the game (field table, state dump) relies on.
struct Game_Variables {
  // Run, storage and season
  static inline bool Playtest = true;
  static inline float MenuSpeed = 1.0f;
  static inline bool ColoredStrings = false;
  static inline std::array<float, 100> moneyIncome = {};
  static inline std::string Spielstand = "/SaveGame1.sav";
  static inline int SettingsStoreSave = 0;
  static inline int Season = 0;
  static inline int UnlockedSeasons = 0;

  // Recipe, stock and the day's demand inputs
  static inline int Rezept_Zitrone = 3;
  static inline int Rezept_Zucker = 3;
  static inline int Rezept_Eis = 3;
  static inline int Menge_Zitronen = 0;
  static inline int Menge_Zucker = 0;
  static inline int Menge_Eis = 0;
  static inline int Menge_Becher = 0;
  static inline int Werbung = 0;
  static inline int Reputation = 0;
  static inline bool AllWerbung = false;
  static inline int Wetter = 0;
  static inline int WetterArt = 0;
  static inline int Limo_Quali = 0;
  static inline int Freundlichkeit = 0;
  static inline float Serving_Speed = 10.0f;
  static inline float gesammtbediendauer = 1.0f;
  static inline float GeduldUpgrades = 0.0f;
  static inline int WelchesLVL = 3;
  static inline int WelcherStand = 1;
  static inline float Spielzeit = 90.0f;

  // Purchase panel working values and storage capacity
  static inline float buyMenuGesammtMenge = 0.0f;
  static inline float Gesammtpreis = 0.0f;
  static inline float buyMenuGesammtKosten = 0.0f;
  static inline int ZitronenKaufMenge = 0;
  static inline int EiskaufMenge = 0;
  static inline int ZuckerKaufMenge = 0;
  static inline int BecherkaufMenge = 0;
  static inline int ZitronenMaxMenge = 30;
  static inline int EisMaxMenge = 90;
  static inline int ZuckerMaxMenge = 30;
  static inline int BecherMaxMenge = 50;

  // Money, price and the current day
  static inline float Geld = 30.0f;
  static inline float PreisproBecher = 0.9f;
  static inline int Npcs_aktuell_imLVL = 0;
  static inline int Limonade = 0;
  static inline bool OutofBuisiness = false;
  static inline float Einnahmen = 0.0f;
  static inline float ReputationsSaldo = 0.0f;
  static inline int PotentielleKunden = 0;
  static inline int bedienteKunden = 0;
  static inline int nichtBedienteKunden = 0;
  static inline int Spieltag = 0;
  static inline std::string Language = "nn";
  static inline int Spielmodi = 0;
  static inline bool Spielgewonnen = false;
  static inline bool WinningAnzeige = false;

  // Advertising, equipment and research
  static inline int Flyerleft = 0;
  static inline int SocialMedialeft = 0;
  static inline int Newspaperleft = 0;
  static inline int Radioleft = 0;
  static inline int TVleft = 0;
  static inline int InADD = 0;
  static inline int InAddCoolDown = 0;
  static inline double InADDBoni = 0.0;
  static inline bool WerbungsWarnungsAnzeigeDeaktivieren = false;
  static inline bool BannerviewActive = false;
  static inline bool WerbungKonnteNichtAngezeigtWerden = false;
  static inline int CupsPerPitcher = 5;
  static inline bool Entsafter = false;
  static inline bool Sonnenschirm = false;
  static inline bool Abfüllsystem = false;
  static inline bool Kassensystem = false;
  static inline bool Eismaschiene = false;
  static inline bool HighendEntsafter = false;
  static inline bool HighendAbfüllsystem = false;
  static inline bool HighendEismaschiene = false;
  static inline bool BoomBox = false;
  static inline bool NeonSign = true;
  static inline bool ShowInMenu = false;
  static inline int Forschung_MarktAnalyse = 0;
  static inline int Forschung_Produktivität = 0;
  static inline int Forschung_Verhandlungsgeschick = 0;
  static inline int Forschung_Vermarktung = 0;
  static inline int Forschung_Verkauf = 0;
  static inline bool laufende_Forschung = false;
  static inline int RestForschungsTage = 0;
  static inline int WelcheForschung = 0;
  static inline float RabattEinkauf = 0.0f;
  static inline float KundenmehrPreis = 0.0f;

  // Stands, locations and settings
  static inline bool CoolerStand = false;
  static inline bool PavillonStand = false;
  static inline bool ZitronenHaus = false;
  static inline bool FoodTruck = false;
  static inline int LVL_Freigeschalten = 1;
  static inline int Rep_Nachbarschaft = 0;
  static inline int Rep_Skatepark = 0;
  static inline int Rep_Innenstadt = 0;
  static inline int Rep_Strand = 0;
  static inline int Rep_Einkaufszentrum = 0;
  static inline int Rep_HelloweenTown = 0;
  static inline int Rep_Retro = 0;
  static inline int Rep_School = 0;
  static inline int Rep_Street = 0;
  static inline int Rep_Subway = 0;
  static inline int Rep_Park = 0;
  static inline int Rep_Football = 0;
  static inline int Rep_Marina = 0;
  static inline int Rep_Arcade = 0;
  static inline float FX_Sound = 1.0f;
  static inline float Music_Sound = 1.0f;
  static inline std::string SaveGameName = "Savegame";
  static inline bool backtoMain = false;

  // Statistics over the whole game
  static inline int Kunden_Bedient = 0;
  static inline int Kunden_Warten = 0;
  static inline int Kunden_zuTeuer = 0;
  static inline int Kunden_SchlangezuLang = 0;
  static inline int GesammtzufriedenheitsCounter = 0;
  static inline int KundenHappy = 0;
  static inline float Gesammteinnahmen = 0.0f;
  static inline int AbgeschlosseneForschung = 0;
  static inline int gekaufteUpgrades = 0;
  static inline int gekaufteStands = 0;
  static inline int geschmolzenesEis = 0;
  static inline int geschalteneWerbung = 0;
  static inline int Werbevideo = 0;
  static inline int GameGoalsCounter = 0;
  static inline int SecretsUnlocked = 0;
  static inline int HappyInARow = 0;

  // Ratings of the current day (cleared at every day close)
  static inline int BewertungZitrone = 0;
  static inline int BewertungEis = 0;
  static inline int BewertungZucker = 0;
  static inline int Schlechtbewertung = 0;
  static inline int zulanggewartet = 0;
  static inline int nichtgeschmeckt = 0;
  static inline int zuTeuer = 0;
  static inline int outofBusinessgegangen = 0;
  static inline int Gutbewertung = 0;
  static inline int allekundenHappy = 0;

  // Goals, points and taste profiles
  static inline int Goal1_6 = 0;
  static inline int Goal9_12 = 0;
  static inline int Goal14_16 = 0;
  static inline int Goal17_19 = 0;
  static inline int GoalS2_1_3 = 0;
  static inline int GoalS2_10_12 = 0;
  static inline int GoalS2_13_15 = 0;
  static inline int GoalS2_16_18 = 0;
  static inline int GoalsS2_4_5 = 0;
  static inline int GoalsS2_6_7 = 0;
  static inline int GoalS2_12_13 = 0;
  static inline bool AlleUpgrades = false;
  static inline bool AlleStands = false;
  static inline bool Allezufrieden = false;
  static inline bool alleKundenzufriedenaneinemTag = false;
  static inline bool alleAchivements = false;
  static inline bool alleRezepte = false;
  static inline bool AllResearch = false;
  static inline bool AllAdvertisingOneDay = false;
  static inline bool SecretLvlPlayed = false;
  static inline bool SecretLvl2Unlocked = false;
  static inline int GamePoints = 0;
  static inline std::string LVL1Profil = "0T0T0T0";
  static inline std::string LVL2Profil = "0T0T0T0";
  static inline std::string LVL3Profil = "0T0T0T0";
  static inline std::string LVL4Profil = "0T0T0T0";
  static inline std::string LVL5Profil = "0T0T0T0";
  static inline std::string LVL6Profil = "0T0T0T0";
  static inline std::string LVL7Profil = "0T0T0T0";
  static inline int PerfekteRezepte = 0;
  static inline bool PerfekteRezeptbool = false;
  static inline int BG_Anim = 1;
  static inline bool FahrenheitUnit = true;
  static inline int SkipdayAdCounter = 0;

  // Puts every field back to its value at process start (used between tests).
  static void ResetToProcessStart();
};

// Exists so that scenes which carry it load; it has no fields and no behaviour.
struct SpielVariablen {};

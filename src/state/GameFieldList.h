// The one list of the fields of Game_Variables: type, name, value at process start, whether
// the save file carries it, the rule its stored value must keep, and what closing a game
// leaves in it. Everything that names the fields is generated from these lines: the
// declarations (Game_Variables.h), the field table by name with its text, JSON and save-text
// forms, the process-start reset and the reset of a closed game (GameFieldTable.cpp), and the
// check of the save file's order (SaveLoadScript.cpp).
//
// Include it only with GAME_FIELD(type, name, init, saved, rule, close) defined; it has no
// include guard on purpose. Columns:
//   type   int, float, double, bool, std::string or FloatList (100 floats)
//   init   the value at process start (no commas: it is one macro argument)
//   saved  Saved or NotSaved; the order of the save file lives in SaveLoadScript.cpp
//   rule   what a stored value may hold: Any (no limit beyond the type), or a FieldRule of
//          GameFields.h such as Range(0, 6), for the readers of stored text to check
//   close  what closing a game leaves in it for the next game: Init (the value at process
//          start), To(value), or Keep (unchanged)
// A new field: add one line here in the place where it belongs; the rest follows.

// clang-format off
// Run, storage and season
// Developer test mode (a key cycles the street stand), not a test run.
GAME_FIELD(bool,        Playtest,                            true,             NotSaved, Any,                  Keep)
GAME_FIELD(float,       MenuSpeed,                           1.0f,             Saved,    Range(0, 100),        Keep)
GAME_FIELD(bool,        ColoredStrings,                      false,            NotSaved, Any,                  Keep)
// A reserve list; only developer checks of the float-list text use it.
GAME_FIELD(FloatList,   moneyIncome,                         {},               NotSaved, Any,                  Keep)
GAME_FIELD(std::string, Spielstand,                          "/SaveGame1.sav", NotSaved, Any,                  Init)
GAME_FIELD(int,         SettingsStoreSave,                   0,                NotSaved, Any,                  Keep)
GAME_FIELD(int,         Season,                              0,                Saved,    Range(0, 1),          Init)
GAME_FIELD(int,         UnlockedSeasons,                     0,                NotSaved, Range(0, 2),          Keep)

// Recipe, stock and the day's demand inputs
GAME_FIELD(int,         Rezept_Zitrone,                      3,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rezept_Zucker,                       3,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rezept_Eis,                          3,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Menge_Zitronen,                      0,                Saved,    Range(0, 1e6),        Init)
GAME_FIELD(int,         Menge_Zucker,                        0,                Saved,    Range(0, 1e6),        Init)
GAME_FIELD(int,         Menge_Eis,                           0,                Saved,    Range(0, 1e6),        Init)
GAME_FIELD(int,         Menge_Becher,                        0,                Saved,    Range(0, 1e6),        Init)
// The coming day's advertising strength, 0 to 20, not a campaign.
GAME_FIELD(int,         Werbung,                             0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         Reputation,                          0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(bool,        AllWerbung,                          false,            NotSaved, Any,                  Keep)
// The coming day's temperature offset (shown as Wetter + 20 degrees); the kind is WetterArt.
GAME_FIELD(int,         Wetter,                              0,                NotSaved, Range(-1000, 1000),   Init)
GAME_FIELD(int,         WetterArt,                           0,                NotSaved, Range(0, 1000),       Init)
GAME_FIELD(int,         Limo_Quali,                          0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         Freundlichkeit,                      0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(float,       Serving_Speed,                       10.0f,            Saved,    Range(-1e6, 1e6),     Init)
// A serving-time modifier that equipment lowers; no day rule reads it.
GAME_FIELD(float,       gesammtbediendauer,                  1.0f,             Saved,    Range(-1e6, 1e6),     Init)
GAME_FIELD(float,       GeduldUpgrades,                      0.0f,             Saved,    Range(-1e6, 1e6),     Init)
// The location index 3 to 9, not a level; in season 1 also its street scene.
GAME_FIELD(int,         WelchesLVL,                          3,                Saved,    Range(3, 9),          Init)
GAME_FIELD(int,         WelcherStand,                        1,                Saved,    Range(0, 100),        Init)
// The length of a playing day in game seconds (the day clock is the class Spielzeit).
GAME_FIELD(float,       Spielzeit,                           90.0f,            NotSaved, Range(0, 1e6),        Init)

// Purchase panel working values and storage capacity
GAME_FIELD(float,       buyMenuGesammtMenge,                 0.0f,             NotSaved, Range(-1e9, 1e9),     Keep)
// The purchase cart's price before the discount.
GAME_FIELD(float,       Gesammtpreis,                        0.0f,             NotSaved, Range(-1e9, 1e9),     Init)
GAME_FIELD(float,       buyMenuGesammtKosten,                0.0f,             NotSaved, Range(-1e9, 1e9),     Keep)
GAME_FIELD(int,         ZitronenKaufMenge,                   0,                NotSaved, Range(0, 1e6),        Init)
GAME_FIELD(int,         EiskaufMenge,                        0,                NotSaved, Range(0, 1e6),        Init)
GAME_FIELD(int,         ZuckerKaufMenge,                     0,                NotSaved, Range(0, 1e6),        Init)
GAME_FIELD(int,         BecherkaufMenge,                     0,                NotSaved, Range(0, 1e6),        Init)
GAME_FIELD(int,         ZitronenMaxMenge,                    30,               Saved,    Range(0, 1e6),        Init)
GAME_FIELD(int,         EisMaxMenge,                         90,               Saved,    Range(0, 1e6),        Init)
GAME_FIELD(int,         ZuckerMaxMenge,                      30,               Saved,    Range(0, 1e6),        Init)
GAME_FIELD(int,         BecherMaxMenge,                      50,               Saved,    Range(0, 1e6),        Init)

// Money, price and the current day
GAME_FIELD(float,       Geld,                                30.0f,            Saved,    Range(-1e9, 1e9),     Init)
GAME_FIELD(float,       PreisproBecher,                      0.9f,             Saved,    Range(0, 1000),       To(0.8f))
GAME_FIELD(int,         Npcs_aktuell_imLVL,                  0,                NotSaved, Range(0, 1e6),        Keep)
// Cups left in the pitcher.
GAME_FIELD(int,         Limonade,                            0,                Saved,    Range(0, 1e6),        Init)
GAME_FIELD(bool,        OutofBuisiness,                      false,            NotSaved, Any,                  Keep)
GAME_FIELD(float,       Einnahmen,                           0.0f,             NotSaved, Range(-1e9, 1e9),     Keep)
GAME_FIELD(float,       ReputationsSaldo,                    0.0f,             NotSaved, Range(-1e9, 1e9),     Keep)
GAME_FIELD(int,         PotentielleKunden,                   0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         bedienteKunden,                      0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         nichtBedienteKunden,                 0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         Spieltag,                            0,                Saved,    Range(0, 1e6),        Init)
GAME_FIELD(std::string, Language,                            "nn",             Saved,    Any,                  To("en"))
GAME_FIELD(int,         Spielmodi,                           0,                NotSaved, Range(0, 2),          Keep)
// A closed game clears it, so that the next game can be won and entered.
GAME_FIELD(bool,        Spielgewonnen,                       false,            NotSaved, Any,                  Init)
GAME_FIELD(bool,        WinningAnzeige,                      false,            NotSaved, Any,                  Keep)

// Advertising, equipment and research
GAME_FIELD(int,         Flyerleft,                           0,                Saved,    Range(0, 1e5),        Init)
GAME_FIELD(int,         SocialMedialeft,                     0,                Saved,    Range(0, 1e5),        Init)
GAME_FIELD(int,         Newspaperleft,                       0,                Saved,    Range(0, 1e5),        Init)
GAME_FIELD(int,         Radioleft,                           0,                Saved,    Range(0, 1e5),        Init)
GAME_FIELD(int,         TVleft,                              0,                Saved,    Range(0, 1e5),        Init)
// The rewarded-video campaign: 1 booked, 0 once the video ran, -1 after its bonus was paid.
GAME_FIELD(int,         InADD,                               0,                NotSaved, Range(-1e6, 1e6),     Init)
GAME_FIELD(int,         InAddCoolDown,                       0,                NotSaved, Range(-1e6, 1e6),     Keep)
GAME_FIELD(double,      InADDBoni,                           0.0,              NotSaved, Range(-1e9, 1e9),     Init)
GAME_FIELD(bool,        WerbungsWarnungsAnzeigeDeaktivieren, false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        BannerviewActive,                    false,            NotSaved, Any,                  Init)
GAME_FIELD(bool,        WerbungKonnteNichtAngezeigtWerden,   false,            NotSaved, Any,                  Init)
GAME_FIELD(int,         CupsPerPitcher,                      5,                Saved,    Range(1, 1000),       Init)
GAME_FIELD(bool,        Entsafter,                           false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        Sonnenschirm,                        false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        Abfüllsystem,                        false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        Kassensystem,                        false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        Eismaschiene,                        false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        HighendEntsafter,                    false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        HighendAbfüllsystem,                 false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        HighendEismaschiene,                 false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        BoomBox,                             false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        NeonSign,                            true,             Saved,    Any,                  To(false))
GAME_FIELD(bool,        ShowInMenu,                          false,            NotSaved, Any,                  Init)
GAME_FIELD(int,         Forschung_MarktAnalyse,              0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Forschung_Produktivität,             0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Forschung_Verhandlungsgeschick,      0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Forschung_Vermarktung,               0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Forschung_Verkauf,                   0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(bool,        laufende_Forschung,                  false,            Saved,    Any,                  Init)
GAME_FIELD(int,         RestForschungsTage,                  0,                Saved,    Range(0, 1e5),        Init)
GAME_FIELD(int,         WelcheForschung,                     0,                Saved,    Range(0, 1e5),        Init)
// An extra purchase discount that only a label shows; no rule sets it (the negotiation
// discount is Catalogue::Negotiation).
GAME_FIELD(float,       RabattEinkauf,                       0.0f,             NotSaved, Range(-1e6, 1e6),     Init)
GAME_FIELD(float,       KundenmehrPreis,                     0.0f,             NotSaved, Range(-1e6, 1e6),     Init)

// Stands, locations and settings
GAME_FIELD(bool,        CoolerStand,                         false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        PavillonStand,                       false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        ZitronenHaus,                        false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        FoodTruck,                           false,            Saved,    Any,                  Init)
GAME_FIELD(int,         LVL_Freigeschalten,                  1,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Nachbarschaft,                   0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Skatepark,                       0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Innenstadt,                      0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Strand,                          0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Einkaufszentrum,                 0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_HelloweenTown,                   0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Retro,                           0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_School,                          0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Street,                          0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Subway,                          0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Park,                            0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Football,                        0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Marina,                          0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(int,         Rep_Arcade,                          0,                Saved,    Range(0, 100),        Init)
GAME_FIELD(float,       FX_Sound,                            1.0f,             NotSaved, Range(-0.001, 1.001), Keep)
GAME_FIELD(float,       Music_Sound,                         1.0f,             NotSaved, Range(-0.001, 1.001), Keep)
GAME_FIELD(std::string, SaveGameName,                        "Savegame",       Saved,    Any,                  Init)
// When the next fade ends, go to the main menu.
GAME_FIELD(bool,        backtoMain,                          false,            NotSaved, Any,                  To(true))

// Statistics over the whole game
GAME_FIELD(int,         Kunden_Bedient,                      0,                Saved,    Range(0, 1e9),        Init)
// Customers who gave up waiting, all days.
GAME_FIELD(int,         Kunden_Warten,                       0,                Saved,    Range(0, 1e9),        Init)
// Shown as the customers who found the price too high; nothing raises it (the day count is
// zuTeuer).
GAME_FIELD(int,         Kunden_zuTeuer,                      0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         Kunden_SchlangezuLang,               0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         GesammtzufriedenheitsCounter,        0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         KundenHappy,                         0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(float,       Gesammteinnahmen,                    0.0f,             Saved,    Range(-1e10, 1e10),   Init)
GAME_FIELD(int,         AbgeschlosseneForschung,             0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         gekaufteUpgrades,                    0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         gekaufteStands,                      0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         geschmolzenesEis,                    0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         geschalteneWerbung,                  0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         Werbevideo,                          0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         GameGoalsCounter,                    0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         SecretsUnlocked,                     0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(int,         HappyInARow,                         0,                Saved,    Range(0, 1e9),        Init)

// Ratings of the current day (cleared at every day close)
GAME_FIELD(int,         BewertungZitrone,                    0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         BewertungEis,                        0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         BewertungZucker,                     0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         Schlechtbewertung,                   0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         zulanggewartet,                      0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         nichtgeschmeckt,                     0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         zuTeuer,                             0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         outofBusinessgegangen,               0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         Gutbewertung,                        0,                NotSaved, Range(0, 1e9),        Keep)
GAME_FIELD(int,         allekundenHappy,                     0,                NotSaved, Range(0, 1e9),        Keep)

// Goals, points and taste profiles
GAME_FIELD(int,         Goal1_6,                             0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         Goal9_12,                            0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         Goal14_16,                           0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         Goal17_19,                           0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         GoalS2_1_3,                          0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         GoalS2_10_12,                        0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         GoalS2_13_15,                        0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         GoalS2_16_18,                        0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         GoalsS2_4_5,                         0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         GoalsS2_6_7,                         0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(int,         GoalS2_12_13,                        0,                Saved,    Range(0, 1000),       Init)
GAME_FIELD(bool,        AlleUpgrades,                        false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        AlleStands,                          false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        Allezufrieden,                       false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        alleKundenzufriedenaneinemTag,       false,            NotSaved, Any,                  Init)
GAME_FIELD(bool,        alleAchivements,                     false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        alleRezepte,                         false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        AllResearch,                         false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        AllAdvertisingOneDay,                false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        SecretLvlPlayed,                     false,            Saved,    Any,                  Init)
GAME_FIELD(bool,        SecretLvl2Unlocked,                  false,            Saved,    Any,                  Init)
GAME_FIELD(int,         GamePoints,                          0,                Saved,    Range(0, 1e9),        Init)
// Taste profiles of location indexes 3 to 9 (LVL1 is index 3).
GAME_FIELD(std::string, LVL1Profil,                          "0T0T0T0",        Saved,    Any,                  Init)
GAME_FIELD(std::string, LVL2Profil,                          "0T0T0T0",        Saved,    Any,                  Init)
GAME_FIELD(std::string, LVL3Profil,                          "0T0T0T0",        Saved,    Any,                  Init)
GAME_FIELD(std::string, LVL4Profil,                          "0T0T0T0",        Saved,    Any,                  Init)
GAME_FIELD(std::string, LVL5Profil,                          "0T0T0T0",        Saved,    Any,                  Init)
GAME_FIELD(std::string, LVL6Profil,                          "0T0T0T0",        Saved,    Any,                  Init)
GAME_FIELD(std::string, LVL7Profil,                          "0T0T0T0",        Saved,    Any,                  Init)
GAME_FIELD(int,         PerfekteRezepte,                     0,                Saved,    Range(0, 1e9),        Init)
GAME_FIELD(bool,        PerfekteRezeptbool,                  false,            NotSaved, Any,                  Init)
// No rule reads it; the stored setting "BG_Anim" chooses the background.
GAME_FIELD(int,         BG_Anim,                             1,                NotSaved, Range(-1e6, 1e6),     Keep)
GAME_FIELD(bool,        FahrenheitUnit,                      true,             NotSaved, Any,                  Keep)
GAME_FIELD(int,         SkipdayAdCounter,                    0,                NotSaved, Range(0, 1e9),        Keep)
// clang-format on

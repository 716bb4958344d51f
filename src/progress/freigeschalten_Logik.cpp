#include "progress/freigeschalten_Logik.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "progress/HighscoreScript.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

namespace {

// Goal money goes into the cash and into the whole-game takings.
void Credit(float amount) {
  GV::Geld += amount;
  GV::Gesammteinnahmen += amount;
  GameEvents::MoneyChanged.Raise(amount);
}

}  // namespace

void freigeschalten_Logik::Start() { Tagesabschluss(); }

void freigeschalten_Logik::Tagesabschluss() {
  Benefits.assign(kBenefitSlots, 0);
  BenefitsHelper = 0;
  BenefitsShowHelper = 0;
  Fertiggeforscht();
  LevelFreigeschalten();
  if (GV::Season == 0) {
    ReachGoals();
  } else if (GV::Season == 1) {
    ReachGoalsS2();
  }
  SpielFazit();
  for (int code : Benefits) engine::Log().info("Benefits : {}", code);
  FreischaltAnzeige();
}

void freigeschalten_Logik::BenefitAnhaengen(int code) {
  if (BenefitsHelper >= static_cast<int>(Benefits.size())) {
    Benefits.resize(static_cast<size_t>(BenefitsHelper) + 1, 0);
  }
  Benefits[static_cast<size_t>(BenefitsHelper)] = code;
  ++BenefitsHelper;
}

// --- research results

void freigeschalten_Logik::Fertiggeforscht() {
  if (!GV::laufende_Forschung || GV::RestForschungsTage > 0) return;
  WaswurdeGeforscht();
  BannerViewAnzeige();
}

void freigeschalten_Logik::WaswurdeGeforscht() {
  struct Result {
    int* field;
    int level;
    int codes[2];
    int points;
  };
  static const Result kResults[18] = {
      {&GV::Forschung_Produktivität, 1, {1, 2}, 25},
      {&GV::Forschung_Produktivität, 2, {3, 4}, 50},
      {&GV::Forschung_Produktivität, 3, {5, 6}, 75},
      {&GV::Forschung_Produktivität, 4, {7, 0}, 100},
      {&GV::Forschung_Verhandlungsgeschick, 1, {8, 0}, 25},
      {&GV::Forschung_Verhandlungsgeschick, 2, {9, 0}, 50},
      {&GV::Forschung_Verhandlungsgeschick, 3, {10, 0}, 75},
      {&GV::Forschung_Verhandlungsgeschick, 4, {11, 0}, 100},
      {&GV::Forschung_Verhandlungsgeschick, 5, {12, 0}, 150},
      {&GV::Forschung_Verhandlungsgeschick, 6, {13, 0}, 200},
      {&GV::Forschung_Vermarktung, 1, {14, 0}, 25},
      {&GV::Forschung_Vermarktung, 2, {15, 0}, 50},
      {&GV::Forschung_Vermarktung, 3, {16, 0}, 75},
      {&GV::Forschung_Vermarktung, 4, {17, 0}, 100},
      {&GV::Forschung_Verkauf, 1, {18, 0}, 25},
      {&GV::Forschung_Verkauf, 2, {19, 0}, 50},
      {&GV::Forschung_Verkauf, 3, {20, 0}, 75},
      {&GV::Forschung_Verkauf, 4, {21, 0}, 100},
  };
  int id = GV::WelcheForschung;
  if (id < 1 || id > 18) return;
  const Result& r = kResults[id - 1];
  *r.field = r.level;
  for (int code : r.codes) {
    if (code) BenefitAnhaengen(code);
  }
  GV::GamePoints += r.points;
}

// --- location unlocks

void freigeschalten_Logik::LevelFreigeschalten() {
  struct Unlock {
    int* rep;
    int code;
  };
  static const Unlock kSeason1[] = {{&GV::Rep_Nachbarschaft, 22},
                                    {&GV::Rep_Skatepark, 23},
                                    {&GV::Rep_Innenstadt, 24},
                                    {&GV::Rep_Einkaufszentrum, 25}};
  static const Unlock kSeason2[] = {{&GV::Rep_School, 100},
                                    {&GV::Rep_Street, 101},
                                    {&GV::Rep_Subway, 102},
                                    {&GV::Rep_Park, 103},
                                    {&GV::Rep_Football, 104}};
  const Unlock* begin = nullptr;
  size_t count = 0;
  if (GV::Season == 0) {
    begin = kSeason1;
    count = std::size(kSeason1);
  } else if (GV::Season == 1) {
    begin = kSeason2;
    count = std::size(kSeason2);
  }
  // Location k + 2 opens when location k + 1 has reached 80; each check sees the one before.
  for (size_t k = 0; k < count; ++k) {
    const int location = static_cast<int>(k) + 1;
    if (*begin[k].rep >= 80 && GV::LVL_Freigeschalten <= location) {
      GV::LVL_Freigeschalten = location + 1;
      BenefitAnhaengen(begin[k].code);
      BannerViewAnzeige();
      GV::GamePoints += 20;
    }
  }
}

// --- goals

int freigeschalten_Logik::LvlRep(int LvlRep) {
  const int count = VolleGebiete();
  engine::Log().info("Gebiete mit voller Reputation : {}", count);
  return count + LvlRep;
}

int freigeschalten_Logik::VolleGebiete() {
  int count = 0;
  if (GV::Season == 0) {
    for (int rep :
         {GV::Rep_Nachbarschaft, GV::Rep_Skatepark, GV::Rep_Innenstadt, GV::Rep_Einkaufszentrum, GV::Rep_Strand}) {
      if (rep >= 100) ++count;
    }
  } else if (GV::Season == 1) {
    for (int rep : {GV::Rep_School, GV::Rep_Street, GV::Rep_Subway, GV::Rep_Park, GV::Rep_Football, GV::Rep_Marina}) {
      if (rep >= 100) ++count;
    }
  }
  return count;
}

int freigeschalten_Logik::NeedetRepSeason2() {
  int count = 0;
  for (int rep : {GV::Rep_School, GV::Rep_Street, GV::Rep_Subway, GV::Rep_Park, GV::Rep_Football, GV::Rep_Marina}) {
    if (rep > 90) ++count;
  }
  return count;
}

void freigeschalten_Logik::Award(int code, int points, bool countsAsGoal) {
  BenefitAnhaengen(code);
  GV::GamePoints += points;
  if (countsAsGoal) GV::GameGoalsCounter += 1;
}

void freigeschalten_Logik::AwardSteps(std::initializer_list<GoalStep> steps) {
  // Each step sees the counter as the step before it left it, so several thresholds of one
  // family can be passed in one day end.
  for (const GoalStep& s : steps) {
    if (*s.counter == s.at && s.reached) {
      *s.counter += 1;
      Award(s.code, s.points);
    }
  }
}

void freigeschalten_Logik::ReachGoals() {
  if (GV::Goal1_6 <= 5 && LvlRep(0) > GV::Goal1_6) {
    GV::Goal1_6 += 1;
    Award(27, 100);
    // Five locations at full reputation open the first secret location.
    if (GV::Goal1_6 == 5) BenefitAnhaengen(34);
  }

  AwardSteps({
      {&GV::Goal9_12, 0, GV::Gesammteinnahmen >= 1000.0f, 100, 28},
      {&GV::Goal9_12, 1, GV::Gesammteinnahmen >= 2500.0f, 150, 28},
      {&GV::Goal9_12, 2, GV::Gesammteinnahmen >= 5000.0f, 200, 28},
      {&GV::Goal9_12, 3, GV::Gesammteinnahmen >= 10000.0f, 500, 28},
      {&GV::Goal14_16, 0, GV::Kunden_Bedient >= 100, 50, 29},
      {&GV::Goal14_16, 1, GV::Kunden_Bedient >= 500, 75, 29},
      {&GV::Goal14_16, 2, GV::Kunden_Bedient >= 1000, 100, 29},
      {&GV::Goal17_19, 0, GV::KundenHappy >= 100, 150, 30},
      {&GV::Goal17_19, 1, GV::KundenHappy >= 500, 175, 30},
      {&GV::Goal17_19, 2, GV::KundenHappy >= 1000, 200, 30},
  });

  if (!GV::Allezufrieden && GV::alleKundenzufriedenaneinemTag) {
    GV::Allezufrieden = true;
    Award(31, 250);
  }
  if (!GV::AlleUpgrades && GV::Sonnenschirm && GV::Entsafter && GV::Abfüllsystem && GV::Kassensystem &&
      GV::Eismaschiene && GV::HighendEntsafter && GV::HighendAbfüllsystem && GV::HighendEismaschiene && GV::BoomBox) {
    GV::AlleUpgrades = true;
    Award(32, 250);
  }
  if (!GV::AlleStands && GV::CoolerStand && GV::PavillonStand && GV::ZitronenHaus) {
    GV::AlleStands = true;
    Award(33, 250);
  }
  PerfekteRezepteSchritt();
  if (!GV::alleAchivements && GV::Goal1_6 >= 5 && GV::Goal9_12 >= 4 && GV::Goal14_16 >= 3 && GV::Goal17_19 >= 3 &&
      GV::AlleUpgrades && GV::AlleStands && GV::PerfekteRezepte == 6) {
    GV::alleAchivements = true;
    BenefitAnhaengen(37);
    // All goals also open the second secret location.
    BenefitAnhaengen(38);
    GV::GamePoints += 1000;
    GV::GameGoalsCounter += 1;
  }
}

void freigeschalten_Logik::PerfekteRezepteSchritt() {
  if (!GV::PerfekteRezeptbool) return;
  bool counted = false;
  if (GV::PerfekteRezepte <= 5) {
    GV::PerfekteRezepte += 1;
    BenefitAnhaengen(35);
    GV::GamePoints += 50;
    counted = true;
  }
  // The goal of all six recipes is reached once; a further perfect recipe (there are seven
  // locations) is only acknowledged, so the goal, its points and money never come twice.
  if (GV::PerfekteRezepte == 6 && !GV::alleRezepte) {
    BenefitAnhaengen(36);
    GV::GamePoints += 250;
    GV::GameGoalsCounter += 1;
    if (GV::Season == 1) GV::alleRezepte = true;
  } else if (!counted) {
    BenefitAnhaengen(35);
  }
}

void freigeschalten_Logik::ReachGoalsS2() {
  const int count = LvlRep(0);
  if (GV::GoalS2_1_3 <= 2) {
    if (count >= 1 && GV::GoalS2_1_3 == 0) {
      GV::GoalS2_1_3 = 1;
      Award(111, 100);
    }
    if (count >= 3 && GV::GoalS2_1_3 == 1) {
      GV::GoalS2_1_3 = 2;
      Award(111, 100);
    }
    if (count >= 5 && GV::GoalS2_1_3 == 2) {
      GV::GoalS2_1_3 = 3;
      Award(111, 100);
    }
  }

  AwardSteps({
      {&GV::GoalS2_13_15, 0, GV::Gesammteinnahmen >= 1000.0f, 100, 110},
      {&GV::GoalS2_13_15, 1, GV::Gesammteinnahmen >= 5000.0f, 150, 110},
      {&GV::GoalS2_13_15, 2, GV::Gesammteinnahmen >= 10000.0f, 200, 110},
      {&GV::GoalS2_16_18, 0, GV::KundenHappy >= 100, 150, 112},
      {&GV::GoalS2_16_18, 1, GV::KundenHappy >= 500, 175, 112},
      {&GV::GoalS2_16_18, 2, GV::KundenHappy >= 1000, 200, 112},
  });

  PerfekteRezepteSchritt();

  AwardSteps({
      {&GV::GoalsS2_4_5, 0, GV::gekaufteUpgrades >= 1, 100, 113},
      {&GV::GoalsS2_4_5, 1, GV::gekaufteUpgrades >= 10, 250, 114},
      {&GV::GoalsS2_6_7, 0, GV::gekaufteStands >= 1, 100, 115},
      {&GV::GoalsS2_6_7, 1, GV::gekaufteStands >= 3, 350, 116},
      {&GV::GoalS2_10_12, 0, GV::HappyInARow >= 1, 50, 119},
      {&GV::GoalS2_10_12, 1, GV::HappyInARow >= 2, 250, 120},
  });

  if (!GV::AllResearch && GV::AbgeschlosseneForschung >= 18) {
    GV::AllResearch = true;
    Award(117, 500);
  }
  if (!GV::AllAdvertisingOneDay && GV::AllWerbung) {
    GV::AllAdvertisingOneDay = true;
    GV::AllWerbung = false;
    Award(118, 100);
  }
  if (!GV::SecretLvlPlayed && GV::WelchesLVL == 9) {
    GV::SecretLvlPlayed = true;
    Award(121, 100);
  }

  // The stored counter of goals 12 (all perfect recipes) and 13 (first income goal): it
  // counts those two goals, so the all-goals step below can be reached.
  const int goals12and13 = (GV::alleRezepte ? 1 : 0) + (GV::GoalS2_13_15 >= 1 ? 1 : 0);
  GV::GoalS2_12_13 = std::max(GV::GoalS2_12_13, goals12and13);

  if (!GV::alleAchivements && GV::GoalS2_1_3 == 3 && GV::GoalS2_13_15 == 3 && GV::GoalS2_16_18 == 3 &&
      GV::GoalsS2_4_5 == 2 && GV::GoalsS2_6_7 == 2 && GV::GoalS2_10_12 == 2 && GV::alleRezepte && GV::AllResearch &&
      GV::AllAdvertisingOneDay && GV::SecretLvlPlayed && GV::GoalS2_12_13 == 2) {
    GV::alleAchivements = true;
    Award(122, 500);
  }

  // The season-2 secret location is an unlock, not one of the twenty goals.
  if (!GV::SecretLvl2Unlocked && NeedetRepSeason2() == 6) {
    GV::SecretLvl2Unlocked = true;
    GV::LVL_Freigeschalten = 7;
    Award(123, 250, false);
  }
}

void freigeschalten_Logik::SpielFazit() {
  if (GV::Spielmodi == 0 && GV::Spieltag == 100) {
    Spielfazitanzeiger = true;
    GV::WinningAnzeige = true;
  }
}

// --- winning, season 2, save menu

void freigeschalten_Logik::Show(engine::GameObject* o) {
  if (o) o->SetActive(true);
}

void freigeschalten_Logik::OpenSaveMenu() {
  Show(SaveMenu);
  if (GV::BannerviewActive) GV::BannerviewActive = false;
}

void freigeschalten_Logik::BannerViewAnzeige() {
  if (GV::BannerviewActive) return;
  engine::Log().info("Banner wird angezeigt");
  GV::BannerviewActive = true;
}

void freigeschalten_Logik::Win(const char* key) {
  Show(Winning);
  HighscoreScript::Eintragen(highscore ? highscore->HighscoreText : nullptr);
  GV::Spielgewonnen = true;
  GV::WinningAnzeige = true;
  GameEvents::GameWon.Raise(key);
}

void freigeschalten_Logik::SpielgewonnenChecker() {
  if (GV::Spielgewonnen) {
    OpenSaveMenu();
    return;
  }
  if (GV::Spielmodi == 0) {
    if (GV::Rep_Nachbarschaft >= 100 && GV::Rep_Skatepark >= 100 && GV::Rep_Innenstadt >= 100 &&
        GV::Rep_Einkaufszentrum >= 100 && GV::Rep_Strand >= 100) {
      Win("Reputation");
    } else {
      OpenSaveMenu();
    }
  } else if (GV::Spielmodi == 1) {
    if (GV::Geld >= 10000.0f) {
      Win("Money");
    } else {
      OpenSaveMenu();
    }
  } else if (GV::Spielmodi == 2) {
    if (GV::ZitronenHaus) {
      Win("zitronenhaus");
    } else {
      OpenSaveMenu();
    }
  }
}

void freigeschalten_Logik::S2UnlockCheck() {
  if (GV::Season != 0 || GV::UnlockedSeasons != 0) {
    Show(SaveMenu);
    return;
  }
  Show(S2UnlockedScreen);
  GV::UnlockedSeasons = 1;
  engine::Engine::Get().settings().SetInt("UnlockedSeasons", 1);
}

// --- the report

int freigeschalten_Logik::AktuellerCode() const {
  if (BenefitsShowHelper < 0 || BenefitsShowHelper >= static_cast<int>(Benefits.size())) return 0;
  return Benefits[static_cast<size_t>(BenefitsShowHelper)];
}

void freigeschalten_Logik::FreischaltAnzeige() {
  engine::Log().info("FreischaltAnzeige : {}", BenefitsShowHelper);
  if (AktuellerCode() != 0) {
    Visualisieren();
    return;
  }
  if (Spielfazitanzeiger) {
    Show(SpielfazitBox);
    return;
  }
  OpenSaveMenu();
}

void freigeschalten_Logik::Weiterschalten() {
  // The first empty entry ends the report; the read position stays there.
  if (AktuellerCode() != 0) BenefitsShowHelper += 1;
  if (BenefitsMenu) BenefitsMenu->SetActive(false);
  FreischaltAnzeige();
}

void freigeschalten_Logik::Visualisieren() {
  const int C = AktuellerCode();
  engine::Log().info("Visualisieren : {}", C);
  // The effects first: money, unlocks and counters never depend on how the page looks.
  Auswirken(C);
  GameEvents::AnnouncementShown.Raise(C);
  Show(BenefitsMenu);
}

void freigeschalten_Logik::Auswirken(int C) {
  if (C >= 1 && C <= 21) {
    GV::laufende_Forschung = false;
    GV::AbgeschlosseneForschung += 1;
    if (C >= 18) GV::CupsPerPitcher = 6 + (C - 18);
  }
  switch (C) {
    case 34:
      GV::LVL_Freigeschalten = std::max(GV::LVL_Freigeschalten, 6);
      break;
    case 38:
      GV::LVL_Freigeschalten = std::max(GV::LVL_Freigeschalten, 7);
      break;
    case 35:
      GV::PerfekteRezeptbool = false;
      break;
    case 36:
      GV::PerfekteRezeptbool = false;
      GV::Geld += 500.0f;
      GV::Gesammteinnahmen += 100.0f;
      GV::alleRezepte = true;
      GameEvents::MoneyChanged.Raise(500.0f);
      break;
    case 27:
    case 111:
      Credit(static_cast<float>(50 * LvlRep(0)));
      break;
    case 28:
      Credit(static_cast<float>(50 * GV::Goal9_12));
      break;
    case 29:
      Credit(static_cast<float>(50 * GV::Goal14_16));
      break;
    case 30:
      Credit(static_cast<float>(50 * GV::Goal17_19));
      break;
    case 112:
      Credit(static_cast<float>(50 * GV::GoalS2_16_18));
      break;
    case 31:
    case 32:
    case 33:
    case 120:
    case 121:
      Credit(100.0f);
      break;
    case 113:
    case 115:
    case 118:
      Credit(50.0f);
      break;
    case 114:
    case 116:
    case 117:
      Credit(250.0f);
      break;
    case 119:
      Credit(25.0f);
      break;
    case 122:
      Credit(500.0f);
      break;
    default:
      break;
  }
}

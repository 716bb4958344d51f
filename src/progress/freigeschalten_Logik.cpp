/*
 * Runs the day-end pass: it finds out what the finished day has earned and then reports it page by
 * page. The checks raise counters and points at once and append one code per piece of news to
 * Benefits; the money and some unlocks follow later in Auswirken, when a page is shown or when
 * AuswirkenBisZumEnde applies the rest. BenefitsHelper is the write position, BenefitsShowHelper
 * the page being read, and appliedThrough_ the last entry whose effect has run. A code of 0 ends
 * the report, after which come the summary, the win check or the save menu.
 */
#include "progress/freigeschalten_Logik.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "progress/Benefit.h"
#include "progress/HighscoreScript.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

namespace {

// Goal money goes into the cash and into the whole-game takings.
void Credit(float amount) {
  GV::Geld += amount;
  GV::Gesammteinnahmen += amount;
  // Raised after both totals have changed, so a listener that reads them finds the new amounts.
  GameEvents::MoneyChanged.Raise(amount);
}

}  // namespace

std::vector<TextValue> freigeschalten_Logik::ReputationValues() {
  return {TextValue::Share(kUnlockReputation), TextValue::Share(kFullReputation),
          TextValue::Share(kSecretS2Reputation)};
}

void freigeschalten_Logik::Start() { Tagesabschluss(); }

void freigeschalten_Logik::Tagesabschluss() {
  // The list and its three positions are reset together. An old appliedThrough_ would make
  // Visualisieren skip the effects of the new day's first pages.
  Benefits.assign(kBenefitSlots, 0);
  BenefitsHelper = 0;
  BenefitsShowHelper = 0;
  appliedThrough_ = -1;
  // The order of these checks is the order of the pages. They all run before any effect does, so
  // goal money paid out by this report can reach an income goal only in the next pass.
  Fertiggeforscht();
  LevelFreigeschalten();
  if (GV::Season == 0) {
    ReachGoals();
  } else if (GV::Season == 1) {
    ReachGoalsS2();
  }
  // Has to come before FreischaltAnzeige, which reads the flag set here when the list holds no
  // news.
  SpielFazit();
  for (int code : Benefits) engine::Log().debug("Benefits : {}", code);
  FreischaltAnzeige();
}

void freigeschalten_Logik::BenefitAnhaengen(int code) {
  // The list starts with kBenefitSlots zeros and grows by one when they are used up, so no news is
  // dropped. A completely full list has no closing 0; AktuellerCode then ends the report by its
  // range check.
  if (BenefitsHelper >= static_cast<int>(Benefits.size())) {
    Benefits.resize(static_cast<size_t>(BenefitsHelper) + 1, 0);
  }
  Benefits[static_cast<size_t>(BenefitsHelper)] = code;
  ++BenefitsHelper;
}

// --- research results

void freigeschalten_Logik::Fertiggeforscht() {
  // laufende_Forschung stays true through this pass. Auswirken clears it once the effect of the
  // research page is applied.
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
      {&GV::Forschung_Produktivität, 1, {benefit::kEntsafter, benefit::kBoomBox}, 25},
      {&GV::Forschung_Produktivität, 2, {benefit::kKassensystem, benefit::kAbfüllsystem}, 50},
      {&GV::Forschung_Produktivität, 3, {benefit::kHighendEntsafter, benefit::kHighendAbfüllsystem}, 75},
      {&GV::Forschung_Produktivität, 4, {benefit::kHighendEismaschiene, benefit::kNone}, 100},
      {&GV::Forschung_Verhandlungsgeschick, 1, {benefit::kEinkaufspreis5, benefit::kNone}, 25},
      {&GV::Forschung_Verhandlungsgeschick, 2, {benefit::kKundenpreis5, benefit::kNone}, 50},
      {&GV::Forschung_Verhandlungsgeschick, 3, {benefit::kEinkaufspreis10, benefit::kNone}, 75},
      {&GV::Forschung_Verhandlungsgeschick, 4, {benefit::kKundenpreis10, benefit::kNone}, 100},
      {&GV::Forschung_Verhandlungsgeschick, 5, {benefit::kEinkaufspreis15, benefit::kNone}, 150},
      {&GV::Forschung_Verhandlungsgeschick, 6, {benefit::kKundenpreis15, benefit::kNone}, 200},
      {&GV::Forschung_Vermarktung, 1, {benefit::kSocialMedia, benefit::kNone}, 25},
      {&GV::Forschung_Vermarktung, 2, {benefit::kZeitung, benefit::kNone}, 50},
      {&GV::Forschung_Vermarktung, 3, {benefit::kRadio, benefit::kNone}, 75},
      {&GV::Forschung_Vermarktung, 4, {benefit::kTV, benefit::kNone}, 100},
      {&GV::Forschung_Verkauf, 1, {benefit::kCupsPerPitcher6, benefit::kNone}, 25},
      {&GV::Forschung_Verkauf, 2, {benefit::kCupsPerPitcher7, benefit::kNone}, 50},
      {&GV::Forschung_Verkauf, 3, {benefit::kCupsPerPitcher8, benefit::kNone}, 75},
      {&GV::Forschung_Verkauf, 4, {benefit::kCupsPerPitcher9, benefit::kNone}, 100},
  };
  int id = GV::WelcheForschung;
  if (id < 1 || id > 18) return;
  // Research numbers start at 1 and the rows at 0. Number 5 takes row 4:
  // Forschung_Verhandlungsgeschick becomes 1, the code kEinkaufspreis5 is appended and 25 points
  // are added. The order of the rows is therefore part of the meaning of WelcheForschung.
  const Result& r = kResults[id - 1];
  *r.field = r.level;
  for (int code : r.codes) {
    // A zero must not get into the list, because the report would stop there and hide the news
    // behind it.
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
  static const Unlock kSeason1[] = {{&GV::Rep_Nachbarschaft, benefit::kSkatepark},
                                    {&GV::Rep_Skatepark, benefit::kInnenstadt},
                                    {&GV::Rep_Innenstadt, benefit::kEinkaufszentrum},
                                    {&GV::Rep_Einkaufszentrum, benefit::kStrand}};
  static const Unlock kSeason2[] = {{&GV::Rep_School, benefit::kS2Street},
                                    {&GV::Rep_Street, benefit::kS2Subway},
                                    {&GV::Rep_Subway, benefit::kS2Park},
                                    {&GV::Rep_Park, benefit::kS2Football},
                                    {&GV::Rep_Football, benefit::kS2Marina}};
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
    // The second test makes each unlock happen once and keeps a higher level from being lowered.
    // With Rep_Skatepark at the threshold and the level at 2, k is 1, location is 2, and the level
    // becomes 3 with 20 points; the next pass finds 3 > 2 and does nothing.
    if (*begin[k].rep >= kUnlockReputation && GV::LVL_Freigeschalten <= location) {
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
  engine::Log().debug("Gebiete mit voller Reputation : {}", count);
  return count + LvlRep;
}

int freigeschalten_Logik::VolleGebiete() {
  // Counted afresh from the reputations of the current season, so the result can fall again when a
  // reputation drops. It is at most 5 in season 0 and 6 in season 1, and 0 for any other season.
  int count = 0;
  if (GV::Season == 0) {
    for (int rep :
         {GV::Rep_Nachbarschaft, GV::Rep_Skatepark, GV::Rep_Innenstadt, GV::Rep_Einkaufszentrum, GV::Rep_Strand}) {
      if (rep >= kFullReputation) ++count;
    }
  } else if (GV::Season == 1) {
    for (int rep : {GV::Rep_School, GV::Rep_Street, GV::Rep_Subway, GV::Rep_Park, GV::Rep_Football, GV::Rep_Marina}) {
      if (rep >= kFullReputation) ++count;
    }
  }
  return count;
}

int freigeschalten_Logik::NeedetRepSeason2() {
  int count = 0;
  for (int rep : {GV::Rep_School, GV::Rep_Street, GV::Rep_Subway, GV::Rep_Park, GV::Rep_Football, GV::Rep_Marina}) {
    // Strictly above the threshold, unlike the full-reputation count: a location exactly at
    // kSecretS2Reputation does not count yet.
    if (rep > kSecretS2Reputation) ++count;
  }
  return count;
}

void freigeschalten_Logik::Award(int code, int points, bool countsAsGoal) {
  // Points and the goal count are credited now, while the money for the code waits for Auswirken.
  // The caller must already have raised the counter or flag that guards the goal, or the next pass
  // awards it again.
  BenefitAnhaengen(code);
  GV::GamePoints += points;
  if (countsAsGoal) GV::GameGoalsCounter += 1;
}

void freigeschalten_Logik::AwardSteps(std::initializer_list<GoalStep> steps) {
  // Each step sees the counter as the step before it left it, so several thresholds of one
  // family can be passed in one day end.
  for (const GoalStep& s : steps) {
    // The counter is read through its pointer at each step, but reached was worked out when the
    // list was built. Steps of one family must therefore stand in rising order of at. With
    // Goal9_12 at 0 and takings past the first two thresholds, the first step makes it 1 and the
    // second 2, for 100 + 150 points.
    if (*s.counter == s.at && s.reached) {
      *s.counter += 1;
      Award(s.code, s.points);
    }
  }
}

void freigeschalten_Logik::ReachGoals() {
  // This is a single if, so the counter climbs by at most one per day end. With three full
  // locations and the counter at 1, this pass makes it 2 and the next one 3.
  if (GV::Goal1_6 <= 5 && LvlRep(0) > GV::Goal1_6) {
    GV::Goal1_6 += 1;
    Award(benefit::kVolleGebiete, 100);
    // Five locations at full reputation open the first secret location.
    if (GV::Goal1_6 == 5) BenefitAnhaengen(benefit::kHelloweenTown);
  }

  AwardSteps({
      {&GV::Goal9_12, 0, GV::Gesammteinnahmen >= kIncomeGoals[0], 100, benefit::kEinnahmen},
      {&GV::Goal9_12, 1, GV::Gesammteinnahmen >= kIncomeGoals[1], 150, benefit::kEinnahmen},
      {&GV::Goal9_12, 2, GV::Gesammteinnahmen >= kIncomeGoals[2], 200, benefit::kEinnahmen},
      {&GV::Goal9_12, 3, GV::Gesammteinnahmen >= kIncomeGoals[3], 500, benefit::kEinnahmen},
      {&GV::Goal14_16, 0, GV::Kunden_Bedient >= kCustomerGoals[0], 50, benefit::kKundenBedient},
      {&GV::Goal14_16, 1, GV::Kunden_Bedient >= kCustomerGoals[1], 75, benefit::kKundenBedient},
      {&GV::Goal14_16, 2, GV::Kunden_Bedient >= kCustomerGoals[2], 100, benefit::kKundenBedient},
      {&GV::Goal17_19, 0, GV::KundenHappy >= kCustomerGoals[0], 150, benefit::kKundenHappy},
      {&GV::Goal17_19, 1, GV::KundenHappy >= kCustomerGoals[1], 175, benefit::kKundenHappy},
      {&GV::Goal17_19, 2, GV::KundenHappy >= kCustomerGoals[2], 200, benefit::kKundenHappy},
  });

  if (!GV::Allezufrieden && GV::alleKundenzufriedenaneinemTag) {
    GV::Allezufrieden = true;
    Award(benefit::kAlleZufrieden, 250);
  }
  if (!GV::AlleUpgrades && GV::Sonnenschirm && GV::Entsafter && GV::Abfüllsystem && GV::Kassensystem &&
      GV::Eismaschiene && GV::HighendEntsafter && GV::HighendAbfüllsystem && GV::HighendEismaschiene && GV::BoomBox) {
    GV::AlleUpgrades = true;
    Award(benefit::kAlleUpgrades, 250);
  }
  if (!GV::AlleStands && GV::CoolerStand && GV::PavillonStand && GV::ZitronenHaus) {
    GV::AlleStands = true;
    Award(benefit::kAlleStands, 250);
  }
  PerfekteRezepteSchritt();
  // Checked last, so goals reached earlier in this pass count. The recipes are tested by their
  // number because in season 0 alleRezepte is set only when the effect of its page runs, which is
  // after this check.
  if (!GV::alleAchivements && GV::Goal1_6 >= 5 && GV::Goal9_12 >= 4 && GV::Goal14_16 >= 3 && GV::Goal17_19 >= 3 &&
      GV::AlleUpgrades && GV::AlleStands && GV::PerfekteRezepte == 6) {
    GV::alleAchivements = true;
    BenefitAnhaengen(benefit::kAlleZiele);
    // All goals also open the second secret location.
    BenefitAnhaengen(benefit::kRetro);
    GV::GamePoints += 1000;
    GV::GameGoalsCounter += 1;
  }
}

void freigeschalten_Logik::PerfekteRezepteSchritt() {
  // The flag marks a perfect recipe not yet reported. It is cleared in Auswirken by either recipe
  // code, so each path below has to append one of them; otherwise the same recipe would be counted
  // again at the next day end.
  if (!GV::PerfekteRezeptbool) return;
  bool counted = false;
  if (GV::PerfekteRezepte <= 5) {
    GV::PerfekteRezepte += 1;
    BenefitAnhaengen(benefit::kPerfektesRezept);
    GV::GamePoints += 50;
    counted = true;
  }
  // The goal of all six recipes is reached once; a further perfect recipe (there are seven
  // locations) is only acknowledged, so the goal, its points and money never come twice.
  if (GV::PerfekteRezepte == 6 && !GV::alleRezepte) {
    // The sixth recipe gives two pages and 300 points in all: 50 from the step above and 250 here.
    BenefitAnhaengen(benefit::kAllePerfektenRezepte);
    GV::GamePoints += 250;
    GV::GameGoalsCounter += 1;
    // Season 1 needs the flag at once, since ReachGoalsS2 reads it further down in the same pass.
    // In season 0 Auswirken sets it.
    if (GV::Season == 1) GV::alleRezepte = true;
  } else if (!counted) {
    BenefitAnhaengen(benefit::kPerfektesRezept);
  }
}

void freigeschalten_Logik::ReachGoalsS2() {
  // The count is taken once and the three checks follow on from each other. Five full locations
  // with the counter at 0 pass all of them in one day end, for 300 points, whereas season 0 takes
  // one step per pass.
  const int count = LvlRep(0);
  if (GV::GoalS2_1_3 <= 2) {
    if (count >= 1 && GV::GoalS2_1_3 == 0) {
      GV::GoalS2_1_3 = 1;
      Award(benefit::kS2VolleGebiete, 100);
    }
    if (count >= 3 && GV::GoalS2_1_3 == 1) {
      GV::GoalS2_1_3 = 2;
      Award(benefit::kS2VolleGebiete, 100);
    }
    if (count >= 5 && GV::GoalS2_1_3 == 2) {
      GV::GoalS2_1_3 = 3;
      Award(benefit::kS2VolleGebiete, 100);
    }
  }

  AwardSteps({
      {&GV::GoalS2_13_15, 0, GV::Gesammteinnahmen >= kIncomeGoalsS2[0], 100, benefit::kS2Einnahmen},
      {&GV::GoalS2_13_15, 1, GV::Gesammteinnahmen >= kIncomeGoalsS2[1], 150, benefit::kS2Einnahmen},
      {&GV::GoalS2_13_15, 2, GV::Gesammteinnahmen >= kIncomeGoalsS2[2], 200, benefit::kS2Einnahmen},
      {&GV::GoalS2_16_18, 0, GV::KundenHappy >= kCustomerGoals[0], 150, benefit::kS2KundenHappy},
      {&GV::GoalS2_16_18, 1, GV::KundenHappy >= kCustomerGoals[1], 175, benefit::kS2KundenHappy},
      {&GV::GoalS2_16_18, 2, GV::KundenHappy >= kCustomerGoals[2], 200, benefit::kS2KundenHappy},
  });

  // Has to run before goals12and13 is worked out and before the all-goals check, as both read
  // alleRezepte.
  PerfekteRezepteSchritt();

  AwardSteps({
      {&GV::GoalsS2_4_5, 0, GV::gekaufteUpgrades >= 1, 100, benefit::kS2ErstesUpgrade},
      {&GV::GoalsS2_4_5, 1, GV::gekaufteUpgrades >= 10, 250, benefit::kS2ZehnUpgrades},
      {&GV::GoalsS2_6_7, 0, GV::gekaufteStands >= 1, 100, benefit::kS2ErsterStand},
      {&GV::GoalsS2_6_7, 1, GV::gekaufteStands >= 3, 350, benefit::kS2DreiStands},
      {&GV::GoalS2_10_12, 0, GV::HappyInARow >= 1, 50, benefit::kS2HappyTag},
      {&GV::GoalS2_10_12, 1, GV::HappyInARow >= 2, 250, benefit::kS2HappyTage},
  });

  if (!GV::AllResearch && GV::AbgeschlosseneForschung >= 18) {
    GV::AllResearch = true;
    Award(benefit::kS2AlleForschung, 500);
  }
  if (!GV::AllAdvertisingOneDay && GV::AllWerbung) {
    GV::AllAdvertisingOneDay = true;
    // The day's mark is used up with the award; AllAdvertisingOneDay keeps the goal from then on.
    GV::AllWerbung = false;
    Award(benefit::kS2AlleWerbung, 100);
  }
  if (!GV::SecretLvlPlayed && GV::WelchesLVL == 9) {
    GV::SecretLvlPlayed = true;
    Award(benefit::kS2GeheimerOrtGespielt, 100);
  }

  // The stored counter of goals 12 (all perfect recipes) and 13 (first income goal): it
  // counts those two goals, so the all-goals step below can be reached.
  const int goals12and13 = (GV::alleRezepte ? 1 : 0) + (GV::GoalS2_13_15 >= 1 ? 1 : 0);
  // The maximum keeps the stored counter from ever falling. Perfect recipes alone give 1, and
  // together with the first income step 2, the value the all-goals check asks for.
  GV::GoalS2_12_13 = std::max(GV::GoalS2_12_13, goals12and13);

  if (!GV::alleAchivements && GV::GoalS2_1_3 == 3 && GV::GoalS2_13_15 == 3 && GV::GoalS2_16_18 == 3 &&
      GV::GoalsS2_4_5 == 2 && GV::GoalsS2_6_7 == 2 && GV::GoalS2_10_12 == 2 && GV::alleRezepte && GV::AllResearch &&
      GV::AllAdvertisingOneDay && GV::SecretLvlPlayed && GV::GoalS2_12_13 == 2) {
    GV::alleAchivements = true;
    Award(benefit::kS2AlleZiele, 500);
  }

  // The season-2 secret location is an unlock, not one of the twenty goals.
  if (!GV::SecretLvl2Unlocked && NeedetRepSeason2() == 6) {
    GV::SecretLvl2Unlocked = true;
    // Set directly here rather than in Auswirken, so the location is open even before its page is
    // read.
    GV::LVL_Freigeschalten = 7;
    Award(benefit::kS2Arcade, 250, false);
  }
}

void freigeschalten_Logik::SpielFazit() {
  // The test is for the exact day, so the summary belongs to the pass of day 100 alone.
  // FreischaltAnzeige shows it after the last news page and skips the win check in that call.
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
  // Several unlocks in one pass may ask for the banner; only the first request does anything until
  // OpenSaveMenu clears the flag.
  if (GV::BannerviewActive) return;
  engine::Log().info("Banner wird angezeigt");
  GV::BannerviewActive = true;
}

void freigeschalten_Logik::Win(TextKey key) {
  Show(Winning);
  // Enters the running game into the highscore list of its mode, with the points as they stand
  // now. It is entered even without a highscore component, since Eintragen accepts a null text.
  // Spielgewonnen then sends later calls of SpielgewonnenChecker straight to the save menu, so a
  // won game is not entered twice from there.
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
  // The mode numbers follow the order of kWinningTexts in Spielmodie::WinningText: reputation,
  // money, stand. The two have to be changed together, or the player is told another aim than the
  // one tested here.
  if (GV::Spielmodi == 0) {
    if (GV::Rep_Nachbarschaft >= 100 && GV::Rep_Skatepark >= 100 && GV::Rep_Innenstadt >= 100 &&
        GV::Rep_Einkaufszentrum >= 100 && GV::Rep_Strand >= 100) {
      Win("Reputation"_k);
    } else {
      OpenSaveMenu();
    }
  } else if (GV::Spielmodi == 1) {
    if (GV::Geld >= kWinningMoney) {
      Win("Money"_k);
    } else {
      OpenSaveMenu();
    }
  } else if (GV::Spielmodi == 2) {
    if (GV::ZitronenHaus) {
      Win("zitronenhaus"_k);
    } else {
      OpenSaveMenu();
    }
  }
}

void freigeschalten_Logik::S2UnlockCheck() {
  // Season 2 is announced once: in season 0, while no further season is open. Every other case
  // goes on to the save menu.
  if (GV::Season != 0 || GV::UnlockedSeasons != 0) {
    Show(SaveMenu);
    return;
  }
  Show(S2UnlockedScreen);
  GV::UnlockedSeasons = 1;
  // The unlock also goes into the engine's settings, apart from the variables of the running game.
  engine::Engine::Get().settings().SetInt("UnlockedSeasons", 1);
}

// --- the report

int freigeschalten_Logik::AktuellerCode() const {
  // Past either end of the list the answer is 0, the same as for an empty entry, so callers need
  // only one test for the end of the report.
  if (BenefitsShowHelper < 0 || BenefitsShowHelper >= static_cast<int>(Benefits.size())) return 0;
  return Benefits[static_cast<size_t>(BenefitsShowHelper)];
}

void freigeschalten_Logik::FreischaltAnzeige() {
  engine::Log().debug("FreischaltAnzeige : {}", BenefitsShowHelper);
  // One step of the report: a page while there is news, then the summary if it is due, then the
  // win check. Weiterschalten comes back here after each page, so this order holds however many
  // pages there are.
  if (AktuellerCode() != 0) {
    Visualisieren();
    return;
  }
  if (Spielfazitanzeiger) {
    Show(SpielfazitBox);
    return;
  }
  // A win is told right after the day's news, before the one save page (which the win
  // check opens when there is no win).
  SpielgewonnenChecker();
}

void freigeschalten_Logik::Weiterschalten() {
  // The first empty entry ends the report; the read position stays there.
  if (AktuellerCode() != 0) BenefitsShowHelper += 1;
  // The page is hidden first and comes back only if Visualisieren finds another code; otherwise it
  // stays closed under the summary, the win or the save menu.
  if (BenefitsMenu) BenefitsMenu->SetActive(false);
  FreischaltAnzeige();
}

void freigeschalten_Logik::Visualisieren() {
  const int C = AktuellerCode();
  engine::Log().debug("Visualisieren : {}", C);
  // The effects first: money, unlocks and counters never depend on how the page looks.
  if (BenefitsShowHelper > appliedThrough_) {
    Auswirken(C);
    appliedThrough_ = BenefitsShowHelper;
  }
  GameEvents::AnnouncementShown.Raise(C);
  Show(BenefitsMenu);
}

void freigeschalten_Logik::AuswirkenBisZumEnde() {
  // Applies the effects of the pages not yet read, for a save made before the report is finished.
  // It starts after the last applied entry and stops at the first 0. With five codes and
  // appliedThrough_ at 1, entries 2, 3 and 4 run and the mark ends at 4. The read position does
  // not move, and a second call finds nothing to do.
  for (int i = std::max(appliedThrough_ + 1, 0); i < static_cast<int>(Benefits.size()); ++i) {
    const int code = Benefits[static_cast<size_t>(i)];
    if (code == 0) break;
    Auswirken(code);
    appliedThrough_ = i;
  }
}

void freigeschalten_Logik::Auswirken(int C) {
  if (benefit::IsResearch(C)) {
    GV::laufende_Forschung = false;
    GV::AbgeschlosseneForschung += 1;
    // Relies on the cup codes being consecutive and the highest of the research codes: the code
    // two above kCupsPerPitcher6 gives 8 cups.
    if (C >= benefit::kCupsPerPitcher6) GV::CupsPerPitcher = 6 + (C - benefit::kCupsPerPitcher6);
  }
  switch (C) {
    case benefit::kHelloweenTown:
      // The maximum keeps a level that is already higher, so the two secret locations can be
      // announced in either order.
      GV::LVL_Freigeschalten = std::max(GV::LVL_Freigeschalten, 6);
      break;
    case benefit::kRetro:
      GV::LVL_Freigeschalten = std::max(GV::LVL_Freigeschalten, 7);
      break;
    case benefit::kPerfektesRezept:
      GV::PerfekteRezeptbool = false;
      break;
    case benefit::kAllePerfektenRezepte:
      GV::PerfekteRezeptbool = false;
      GV::Geld += 500.0f;
      GV::Gesammteinnahmen += 100.0f;
      GV::alleRezepte = true;
      GameEvents::MoneyChanged.Raise(500.0f);
      break;
    case benefit::kVolleGebiete:
    case benefit::kS2VolleGebiete:
      // Pays by the number of full locations at the moment the effect runs: three of them bring
      // 150.
      Credit(static_cast<float>(50 * LvlRep(0)));
      break;
    case benefit::kEinnahmen:
      // The counter was raised before the code was appended, so the first step already pays 50 and
      // not 0. The customer goals below work the same way.
      Credit(static_cast<float>(50 * GV::Goal9_12));
      break;
    case benefit::kKundenBedient:
      Credit(static_cast<float>(50 * GV::Goal14_16));
      break;
    case benefit::kKundenHappy:
      Credit(static_cast<float>(50 * GV::Goal17_19));
      break;
    case benefit::kS2KundenHappy:
      Credit(static_cast<float>(50 * GV::GoalS2_16_18));
      break;
    case benefit::kAlleZufrieden:
    case benefit::kAlleUpgrades:
    case benefit::kAlleStands:
    case benefit::kS2HappyTage:
    case benefit::kS2GeheimerOrtGespielt:
      Credit(100.0f);
      break;
    case benefit::kS2ErstesUpgrade:
    case benefit::kS2ErsterStand:
    case benefit::kS2AlleWerbung:
      Credit(50.0f);
      break;
    case benefit::kS2ZehnUpgrades:
    case benefit::kS2DreiStands:
    case benefit::kS2AlleForschung:
      Credit(250.0f);
      break;
    case benefit::kS2HappyTag:
      Credit(25.0f);
      break;
    case benefit::kS2AlleZiele:
      Credit(500.0f);
      break;
    // Codes without a case change nothing more here. Those of the ordinary locations, for
    // instance, already took effect in LevelFreigeschalten, and their page only tells the news.
    default:
      break;
  }
}

// The goal checklist against the goal rules: reaching a goal through the day end lights
// exactly its box.
#include <functional>
#include <set>

#include "ProgressFixture.h"
#include "progress/GoalChecklist.h"

namespace {

using GV = Game_Variables;

// Turns the checklist into goal numbers counted from 1, so index 0 becomes goal 1. A season
// without a checklist also gives an empty set, which looks the same as a season with nothing lit;
// use has_value() where that difference matters.
std::set<int> Lit(int season) {
  std::set<int> goals;
  auto reached = ReachedGoals(season);
  if (!reached) return goals;
  for (int i = 0; i < 20; ++i) {
    if ((*reached)[static_cast<size_t>(i)]) goals.insert(i + 1);
  }
  return goals;
}

}  // namespace

TEST_F(ProgressTest, ReachingAGoalLightsItsBox) {
  struct Case {
    const char* what;
    int season;
    std::function<void()> setup;
    std::set<int> goals;
  };
  const Case cases[] = {
      {"two areas, one a day",
       0,
       [] {
         // Both areas are at 100, yet one day end counts one area goal in season 1, so box 1
         // lights and box 2 stays dark.
         GV::Rep_Nachbarschaft = GV::Rep_Skatepark = 100;
         GV::LVL_Freigeschalten = 5;
       },
       {1}},
      {"income 2500", 0, [] { GV::Gesammteinnahmen = 2500.0f; }, {9, 10}},
      {"served 500", 0, [] { GV::Kunden_Bedient = 500; }, {14, 15}},
      {"delighted 1000", 0, [] { GV::KundenHappy = 1000; }, {17, 18, 19}},
      {"happy day", 0, [] { GV::alleKundenzufriedenaneinemTag = true; }, {13}},
      {"stands", 0, [] { GV::CoolerStand = GV::PavillonStand = GV::ZitronenHaus = true; }, {8}},
      {"sixth recipe",
       0,
       [] {
         GV::PerfekteRezepte = 5;
         GV::PerfekteRezeptbool = true;
       },
       {6}},
      {"season 2: one area",
       1,
       [] {
         GV::Rep_School = 100;
         GV::LVL_Freigeschalten = 6;
       },
       {1}},
      {"season 2: upgrades", 1, [] { GV::gekaufteUpgrades = 10; }, {4, 5}},
      {"season 2: stands", 1, [] { GV::gekaufteStands = 1; }, {6}},
      {"season 2: campaigns", 1, [] { GV::AllWerbung = true; }, {8}},
      {"season 2: research", 1, [] { GV::AbgeschlosseneForschung = 20; }, {9}},
      {"season 2: happy days", 1, [] { GV::HappyInARow = 2; }, {10, 11}},
      {"season 2: sixth recipe",
       1,
       [] {
         GV::PerfekteRezepte = 5;
         GV::PerfekteRezeptbool = true;
       },
       {12}},
      {"season 2: income", 1, [] { GV::Gesammteinnahmen = 5000.0f; }, {13, 14}},
      {"season 2: delighted", 1, [] { GV::KundenHappy = 100; }, {16}},
      {"season 2: the secret location",
       1,
       [] {
         GV::WelchesLVL = 9;
         GV::LVL_Freigeschalten = 7;
       },
       {20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Goals are kept in static fields, so the reset must come before the season and the setup;
    // otherwise boxes lit by the previous row would still be lit.
    ResetProcessState();
    GV::Season = c.season;
    c.setup();
    DayEnd();
    // The report is stepped to its end before reading the boxes because some flags are set by a
    // page: in season 1 alleRezepte turns true when its page is announced.
    StepThroughReport();
    EXPECT_EQ(Lit(c.season), c.goals);
  }
}

TEST_F(ProgressTest, AllGoalsLightEveryBox) {
  // The counters give 5 + 4 + 3 + 3 = 15 boxes and the five flags below give the other 5, which
  // makes the 20 expected.
  GV::Goal1_6 = 5;
  GV::Goal9_12 = 4;
  GV::Goal14_16 = GV::Goal17_19 = 3;
  GV::AlleUpgrades = GV::AlleStands = GV::Allezufrieden = GV::alleRezepte = GV::alleAchivements = true;
  EXPECT_EQ(Lit(0).size(), 20u);
  EXPECT_TRUE(Lit(1).count(12)) << "the recipes flag is shared";
  EXPECT_FALSE(ReachedGoals(2).has_value());
  EXPECT_FALSE(ReachedGoals(-1).has_value());
}

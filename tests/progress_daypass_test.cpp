// The day-end progression pass: research results, location unlocks, the goals of both
// seasons, the 100-day end, and the order and size of the benefit list.
#include <functional>

#include "ProgressFixture.h"

namespace {

using GV = Game_Variables;
using CodeList = std::vector<int>;

// One row per research id. The points are kept apart from the level because they are not a fixed
// multiple of it: level 4 pays 100, but level 6 pays 200.
struct ResearchCase {
  int id;
  // A pointer to the static level variable, so the loop reads the value after the day end and one
  // table can cover all the research branches.
  int* field;
  int level;
  CodeList codes;
  int points;
};

}  // namespace

TEST_F(ProgressTest, FinishedResearchSetsItsLevelAndQueuesItsPages) {
  const ResearchCase cases[] = {
      {1, &GV::Forschung_Produktivität, 1, {1, 2}, 25},
      {3, &GV::Forschung_Produktivität, 3, {5, 6}, 75},
      {4, &GV::Forschung_Produktivität, 4, {7}, 100},
      {6, &GV::Forschung_Verhandlungsgeschick, 2, {9}, 50},
      {10, &GV::Forschung_Verhandlungsgeschick, 6, {13}, 200},
      {13, &GV::Forschung_Vermarktung, 3, {16}, 75},
      {15, &GV::Forschung_Verkauf, 1, {18}, 25},
      {18, &GV::Forschung_Verkauf, 4, {21}, 100},
  };
  // The codes follow from the id: 1 and 3 queue a pair each, (1, 2) and (5, 6), while the ids from
  // 4 on in this table queue one code, the id plus 3, so 10 gives 13 and 18 gives 21.
  for (const ResearchCase& c : cases) {
    SCOPED_TRACE(c.id);
    ResetProcessState();
    GV::laufende_Forschung = true;
    // Zero days left makes the research due in this day end; with one day left nothing is queued,
    // as the next test shows.
    GV::RestForschungsTage = 0;
    GV::WelcheForschung = c.id;
    freigeschalten_Logik& logic = DayEnd();
    EXPECT_EQ(Codes(logic), c.codes);
    EXPECT_EQ(*c.field, c.level);
    EXPECT_EQ(GV::GamePoints, c.points);
    // Finished research pays points but does not count as a reached goal.
    EXPECT_EQ(GV::GameGoalsCounter, 0);
    EXPECT_TRUE(GV::BannerviewActive);
    // The first page is up at once; it ends the running state and counts the result.
    EXPECT_FALSE(GV::laufende_Forschung);
    // The count is 1 even for ids 1 and 3, which queue two pages, because at this point one page
    // has been shown. The counter moves with the pages, not with the research.
    EXPECT_EQ(GV::AbgeschlosseneForschung, 1);
  }
}

TEST_F(ProgressTest, ResearchThatIsNotDueOrUnknownQueuesNothing) {
  struct Case {
    bool running;
    int daysLeft;
    int id;
  };
  // The first two rows each break one condition, the due day and the running flag. The last two
  // are running and due, but their ids 0 and 19 lie on either side of the ids 1 to 18 used in the
  // table above.
  for (const Case& c : {Case{true, 1, 1}, Case{false, 0, 1}, Case{true, 0, 0}, Case{true, -3, 19}}) {
    ResetProcessState();
    GV::laufende_Forschung = c.running;
    GV::RestForschungsTage = c.daysLeft;
    GV::WelcheForschung = c.id;
    EXPECT_TRUE(Codes(DayEnd()).empty()) << c.running << " " << c.daysLeft << " " << c.id;
    EXPECT_EQ(GV::Forschung_Produktivität, 0);
    EXPECT_EQ(GV::GamePoints, 0);
  }
}

TEST_F(ProgressTest, LocationsUnlockByReputation) {
  struct Case {
    const char* what;
    int season;
    std::function<void()> setup;
    int unlockedBefore;
    int unlockedAfter;
    CodeList codes;
  };
  // A location opens at a reputation of 80 or more in the one before it, and an unlock lets the
  // next step be checked in the same pass: 85 in the first two areas moves the count from 1 to 3.
  // The values stay below 100, where area goals could add codes and points of their own.
  const Case cases[] = {
      {"exactly 80 at location 1", 0, [] { GV::Rep_Nachbarschaft = 80; }, 1, 2, {22}},
      {"79 is not enough", 0, [] { GV::Rep_Nachbarschaft = 79; }, 1, 1, {}},
      {"two in one pass", 0, [] { GV::Rep_Nachbarschaft = GV::Rep_Skatepark = 85; }, 1, 3, {22, 23}},
      {"all four steps",
       0,
       [] { GV::Rep_Nachbarschaft = GV::Rep_Skatepark = GV::Rep_Innenstadt = GV::Rep_Einkaufszentrum = 90; },
       1,
       5,
       {22, 23, 24, 25}},
      {"already at 5", 0, [] { GV::Rep_Nachbarschaft = GV::Rep_Einkaufszentrum = 99; }, 5, 5, {}},
      {"the beach opens nothing", 0, [] { GV::Rep_Strand = 99; }, 5, 5, {}},
      {"season 2, all five",
       1,
       [] { GV::Rep_School = GV::Rep_Street = GV::Rep_Subway = GV::Rep_Park = GV::Rep_Football = 80; },
       1,
       6,
       {100, 101, 102, 103, 104}},
      {"season 2 ignores season-1 fields", 1, [] { GV::Rep_Nachbarschaft = 99; }, 1, 1, {}},
      {"no such season", 2, [] { GV::Rep_Nachbarschaft = GV::Rep_School = 99; }, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProcessState();
    GV::Season = c.season;
    // The starting count decides which steps are still open. At 5 the season 1 steps are done, so
    // a reputation of 99 announces nothing again.
    GV::LVL_Freigeschalten = c.unlockedBefore;
    c.setup();
    EXPECT_EQ(Codes(DayEnd()), c.codes);
    EXPECT_EQ(GV::LVL_Freigeschalten, c.unlockedAfter);
    // Every code in this table is a location unlock worth 20 points, so four steps give 80 and the
    // five of season 2 give 100.
    EXPECT_EQ(GV::GamePoints, 20 * static_cast<int>(c.codes.size()));
    EXPECT_EQ(GV::BannerviewActive, !c.codes.empty());
  }
}

namespace {

// One day end with its expected outcome. Points and goals are separate columns because they do not
// move together: a perfect recipe pays 50 points and counts no goal, and a secret location can pay
// points the same way.
struct GoalCase {
  const char* what;
  std::function<void()> setup;
  CodeList codes;
  int points;
  int goals;
  // May be left empty. The loops test it before the call, since calling an empty std::function
  // throws.
  std::function<void()> check;
};

void SetAllSeason1Reps(int v) {
  GV::Rep_Nachbarschaft = GV::Rep_Skatepark = GV::Rep_Innenstadt = GV::Rep_Einkaufszentrum = GV::Rep_Strand = v;
}

// Sets the nine items the equipment goal asks for. NeonSign is not among them: the goal is reached
// without it, and owning it does not make up for a missing BoomBox.
void OwnAllEquipment() {
  GV::Sonnenschirm = GV::Entsafter = GV::Abfüllsystem = GV::Kassensystem = GV::Eismaschiene = true;
  GV::HighendEntsafter = GV::HighendAbfüllsystem = GV::HighendEismaschiene = GV::BoomBox = true;
}

}  // namespace

TEST_F(ProgressTest, SeasonOneGoals) {
  const GoalCase cases[] = {
      {"three areas at 100 count one a day",
       [] {
         // LVL_Freigeschalten is already 5 so that the high reputations do not also queue the
         // unlock codes 22 to 25.
         GV::Rep_Nachbarschaft = GV::Rep_Skatepark = GV::Rep_Innenstadt = 100;
         GV::LVL_Freigeschalten = 5;
       },
       {27},
       100,
       1,
       [] { EXPECT_EQ(GV::Goal1_6, 1); }},
      {"the fifth area opens the secret location",
       [] {
         // Four area goals are counted beforehand, so this day brings the fifth and code 34
         // follows in the same pass. The unlock adds nothing to the 100 points and the one goal of
         // code 27.
         SetAllSeason1Reps(100);
         GV::LVL_Freigeschalten = 5;
         GV::Goal1_6 = 4;
       },
       {27, 34},
       100,
       1,
       [] { EXPECT_EQ(GV::Goal1_6, 5); }},
      {"income of exactly 1000", [] { GV::Gesammteinnahmen = 1000.0f; }, {28}, 100, 1, {}},
      {"income of 999.99", [] { GV::Gesammteinnahmen = 999.99f; }, {}, 0, 0, {}},
      {"income past two thresholds",
       [] { GV::Gesammteinnahmen = 2600.0f; },
       {28, 28},
       250,
       2,
       [] { EXPECT_EQ(GV::Goal9_12, 2); }},
      {"all four income goals", [] { GV::Gesammteinnahmen = 10000.0f; }, {28, 28, 28, 28}, 950, 4, {}},
      {"100 served", [] { GV::Kunden_Bedient = 100; }, {29}, 50, 1, {}},
      {"1000 served after two goals",
       [] {
         // With two of the three goals already counted, only the last is due. Starting from zero,
         // the same total would queue code 29 three times.
         GV::Kunden_Bedient = 1000;
         GV::Goal14_16 = 2;
       },
       {29},
       100,
       1,
       {}},
      {"1000 delighted", [] { GV::KundenHappy = 1000; }, {30, 30, 30}, 525, 3, {}},
      {"a day with everyone happy",
       [] { GV::alleKundenzufriedenaneinemTag = true; },
       {31},
       250,
       1,
       [] { EXPECT_TRUE(GV::Allezufrieden); }},
      {"all equipment", [] { OwnAllEquipment(); }, {32}, 250, 1, [] { EXPECT_TRUE(GV::AlleUpgrades); }},
      {"all equipment but the music box",
       [] {
         OwnAllEquipment();
         GV::BoomBox = false;
         GV::NeonSign = true;
       },
       {},
       0,
       0,
       {}},
      {"the three stands, no food truck",
       [] { GV::CoolerStand = GV::PavillonStand = GV::ZitronenHaus = true; },
       {33},
       250,
       1,
       [] { EXPECT_TRUE(GV::AlleStands); }},
      {"a perfect recipe",
       [] { GV::PerfekteRezeptbool = true; },
       {35},
       50,
       0,
       [] { EXPECT_EQ(GV::PerfekteRezepte, 1); }},
      {"the sixth perfect recipe",
       [] {
         // The count goes from 5 to 6, so the recipe's own 50 points and the goal's 250 add up to
         // 300, while only the second is counted as a goal.
         GV::PerfekteRezeptbool = true;
         GV::PerfekteRezepte = 5;
       },
       {35, 36},
       300,
       1,
       [] { EXPECT_FALSE(GV::alleRezepte) << "set when announced"; }},
      {"all goals, without the happy day",
       [] {
         // The area goals are already counted, so full reputations queue neither 27 nor 34. The
         // recipe condition is met by the count of six alone: alleRezepte is still false, and with
         // PerfekteRezeptbool unset code 36 does not come up either. Allezufrieden stays false
         // because the final goal does not need it.
         SetAllSeason1Reps(100);
         GV::LVL_Freigeschalten = 5;
         GV::Goal1_6 = 5;
         GV::Goal9_12 = 4;
         GV::Goal14_16 = GV::Goal17_19 = 3;
         GV::AlleUpgrades = GV::AlleStands = true;
         GV::PerfekteRezepte = 6;
       },
       {37, 38},
       1000,
       1,
       [] { EXPECT_TRUE(GV::alleAchivements); }},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProcessState();
    c.setup();
    // Taken after the setup, so the comparison sees just what the day end added.
    const int goalsBefore = GV::GameGoalsCounter;
    EXPECT_EQ(Codes(DayEnd()), c.codes);
    EXPECT_EQ(GV::GamePoints, c.points);
    EXPECT_EQ(GV::GameGoalsCounter - goalsBefore, c.goals);
    if (c.check) c.check();
  }
}

TEST_F(ProgressTest, ReputationAreaGoalsComeOneADayUntilTheSecretLocation) {
  SetAllSeason1Reps(100);
  GV::LVL_Freigeschalten = 5;
  GV::Goal9_12 = 4;  // the pages pay money, which would reach income goals too
  std::vector<CodeList> days;
  // There is no reset between the days; the counter has to carry over. The fifth day adds the
  // unlock, and the sixth is empty although the reputations are still at 100.
  for (int day = 0; day < 6; ++day) days.push_back(Codes(DayEnd()));
  EXPECT_EQ(days, (std::vector<CodeList>{{27}, {27}, {27}, {27}, {27, 34}, {}}));
  EXPECT_EQ(GV::Goal1_6, 5);
  EXPECT_EQ(GV::GameGoalsCounter, 5);
}

TEST_F(ProgressTest, TheAllRecipesGoalIsAwardedOnce) {
  // A seventh perfect recipe (there are seven locations) is acknowledged but pays nothing.
  GV::PerfekteRezepte = 6;
  // This flag is what holds back code 36. The count is already at its top of 6, so the new recipe
  // neither raises it nor earns the usual 50 points.
  GV::alleRezepte = true;
  GV::PerfekteRezeptbool = true;
  // Points and goals start above zero so that both an extra award and an unwanted reset would
  // show.
  GV::GamePoints = 1000;
  GV::GameGoalsCounter = 20;
  EXPECT_EQ(Codes(DayEnd()), CodeList{35});
  EXPECT_EQ(GV::GamePoints, 1000);
  EXPECT_EQ(GV::GameGoalsCounter, 20);
  EXPECT_EQ(GV::PerfekteRezepte, 6);

  // Counted six but never announced (a closed report): the goal is still due once.
  ResetProcessState();
  GV::PerfekteRezepte = 6;
  GV::PerfekteRezeptbool = true;
  // With the count at six and alleRezepte false, the goal code comes without code 35, and the 250
  // points are the goal's share of the 300 paid for a sixth recipe.
  EXPECT_EQ(Codes(DayEnd()), CodeList{36});
  EXPECT_EQ(GV::GamePoints, 250);
}

TEST_F(ProgressTest, SeasonTwoGoals) {
  // The loop resets the state before it calls the setup, so the season has to be set inside the
  // setup. The returned lambda holds f by copy; a reference to the parameter would dangle as soon
  // as this call returns.
  auto season2 = [](std::function<void()> f) {
    return [f] {
      GV::Season = 1;
      f();
    };
  };
  const GoalCase cases[] = {
      {"five areas give all three area goals at once",
       season2([] {
         // Season 2 does not hold the area goals back to one a day: five full areas give all three
         // at once, 3 x 100 points. LVL_Freigeschalten at 6 keeps the unlock codes 100 to 104 out
         // of the list.
         GV::Rep_School = GV::Rep_Street = GV::Rep_Subway = GV::Rep_Park = GV::Rep_Football = 100;
         GV::LVL_Freigeschalten = 6;
       }),
       {111, 111, 111},
       300,
       3,
       [] { EXPECT_EQ(GV::GoalS2_1_3, 3); }},
      {"one area",
       season2([] {
         GV::Rep_Marina = 100;
         GV::LVL_Freigeschalten = 6;
       }),
       {111},
       100,
       1,
       {}},
      {"income goals", season2([] { GV::Gesammteinnahmen = 10000.0f; }), {110, 110, 110}, 450, 3, {}},
      {"income of 2500 reaches only the first", season2([] { GV::Gesammteinnahmen = 2500.0f; }), {110}, 100, 1, {}},
      {"delighted customers", season2([] { GV::KundenHappy = 500; }), {112, 112}, 325, 2, {}},
      {"sixth perfect recipe sets the flag at once",
       season2([] {
         // Unlike season 1, where the page sets alleRezepte, the pass itself sets it here. That
         // lets the final goal of season 2 come in the same day end.
         GV::PerfekteRezepte = 5;
         GV::PerfekteRezeptbool = true;
       }),
       {35, 36},
       300,
       1,
       [] { EXPECT_TRUE(GV::alleRezepte); }},
      {"upgrades", season2([] { GV::gekaufteUpgrades = 10; }), {113, 114}, 350, 2, {}},
      {"stands", season2([] { GV::gekaufteStands = 3; }), {115, 116}, 450, 2, {}},
      {"happy days in a row", season2([] { GV::HappyInARow = 2; }), {119, 120}, 300, 2, {}},
      {"all research",
       season2([] { GV::AbgeschlosseneForschung = 18; }),
       {117},
       500,
       1,
       [] { EXPECT_TRUE(GV::AllResearch); }},
      {"every campaign on one day",
       season2([] { GV::AllWerbung = true; }),
       {118},
       100,
       1,
       [] {
         EXPECT_TRUE(GV::AllAdvertisingOneDay);
         // The daily flag is used up once the lasting one is set, so the same day cannot count
         // again.
         EXPECT_FALSE(GV::AllWerbung);
       }},
      {"a day at the secret location",
       season2([] {
         GV::WelchesLVL = 9;
         GV::LVL_Freigeschalten = 7;
       }),
       {121},
       100,
       1,
       [] { EXPECT_TRUE(GV::SecretLvlPlayed); }},
      {"secret location at 91 everywhere",
       season2([] {
         // The reputation must be above 90 in all six areas, so 91 passes and the 90 in the next
         // row fails. It also stays below 100, so no area goal joins in. The unlock pays 250
         // points but counts no goal.
         GV::Rep_School = GV::Rep_Street = GV::Rep_Subway = GV::Rep_Park = GV::Rep_Football = GV::Rep_Marina = 91;
         GV::LVL_Freigeschalten = 6;
       }),
       {123},
       250,
       0,
       [] {
         EXPECT_TRUE(GV::SecretLvl2Unlocked);
         EXPECT_EQ(GV::LVL_Freigeschalten, 7);
       }},
      {"one location at exactly 90",
       season2([] {
         GV::Rep_School = GV::Rep_Street = GV::Rep_Subway = GV::Rep_Park = GV::Rep_Football = 91;
         GV::Rep_Marina = 90;
         GV::LVL_Freigeschalten = 6;
       }),
       {},
       0,
       0,
       [] { EXPECT_FALSE(GV::SecretLvl2Unlocked); }},
      {"all goals of season 2",
       season2([] {
         // Everything but the final goal is already reached. GoalS2_12_13 is deliberately left
         // unset: the pass raises it to 2 itself, from the recipes flag and the income counter.
         GV::GoalS2_1_3 = GV::GoalS2_13_15 = GV::GoalS2_16_18 = 3;
         GV::GoalsS2_4_5 = GV::GoalsS2_6_7 = GV::GoalS2_10_12 = 2;
         GV::alleRezepte = GV::AllResearch = GV::AllAdvertisingOneDay = GV::SecretLvlPlayed = true;
         GV::SecretLvl2Unlocked = true;
         GV::LVL_Freigeschalten = 7;
       }),
       {122},
       500,
       1,
       [] {
         EXPECT_TRUE(GV::alleAchivements);
         EXPECT_EQ(GV::GoalS2_12_13, 2);
       }},
      {"no goals for a third season",
       [] {
         // Seasons count from 0, so 2 is the third. Both amounts would reach goals in either of
         // the first two seasons.
         GV::Season = 2;
         GV::Gesammteinnahmen = 5000.0f;
         GV::KundenHappy = 500;
       },
       {},
       0,
       0,
       {}},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProcessState();
    c.setup();
    const int goalsBefore = GV::GameGoalsCounter;
    EXPECT_EQ(Codes(DayEnd()), c.codes);
    EXPECT_EQ(GV::GamePoints, c.points);
    EXPECT_EQ(GV::GameGoalsCounter - goalsBefore, c.goals);
    if (c.check) c.check();
  }
}

TEST_F(ProgressTest, SeasonTwoAllGoalsWaitsForTheRecipesAndTheFirstIncomeGoal) {
  GV::Season = 1;
  GV::GoalS2_1_3 = GV::GoalS2_16_18 = 3;
  GV::GoalsS2_4_5 = GV::GoalsS2_6_7 = GV::GoalS2_10_12 = 2;
  GV::AllResearch = GV::AllAdvertisingOneDay = GV::SecretLvlPlayed = GV::SecretLvl2Unlocked = true;
  GV::LVL_Freigeschalten = 7;
  // Of the two conditions still open, this one is met on the first day. GoalS2_12_13 therefore
  // stops at 1, and code 122 waits although everything else is done.
  GV::Gesammteinnahmen = 10000.0f;  // the income goals come today
  EXPECT_EQ(Codes(DayEnd()), (CodeList{110, 110, 110}));
  EXPECT_EQ(GV::GoalS2_12_13, 1);
  EXPECT_FALSE(GV::alleAchivements);

  // The second day builds on the first without a reset. The sixth recipe sets alleRezepte during
  // the pass, which brings GoalS2_12_13 to 2 and lets 122 follow 35 and 36 on the same day.
  GV::PerfekteRezepte = 5;
  GV::PerfekteRezeptbool = true;
  EXPECT_EQ(Codes(DayEnd()), (CodeList{35, 36, 122}));
  EXPECT_EQ(GV::GoalS2_12_13, 2);
  EXPECT_TRUE(GV::alleAchivements);
}

TEST_F(ProgressTest, AnnouncementsComeInTheOrderResearchUnlocksGoals) {
  GV::laufende_Forschung = true;
  // Id 2 gives the pair 3 and 4. RestForschungsTage is not set here, so the test relies on it
  // starting at a value that counts as due.
  GV::WelcheForschung = 2;
  GV::Rep_Nachbarschaft = 80;
  GV::Gesammteinnahmen = 1200.0f;
  GV::PerfekteRezeptbool = true;
  EXPECT_EQ(Codes(DayEnd()), (CodeList{3, 4, 22, 28, 35}));
}

TEST_F(ProgressTest, ADayEndWithMoreThanTenCodesKeepsThemAll) {
  GV::laufende_Forschung = true;
  GV::WelcheForschung = 1;
  GV::Rep_Nachbarschaft = GV::Rep_Skatepark = GV::Rep_Innenstadt = GV::Rep_Einkaufszentrum = 80;
  GV::Gesammteinnahmen = 10000.0f;
  GV::Kunden_Bedient = 1000;
  GV::KundenHappy = 1000;
  GV::alleKundenzufriedenaneinemTag = true;
  // The list has 17 codes: 2 for research, 4 locations, 4 income goals, 3 for customers served, 3
  // for delighted ones and 1 for the happy day. Goals of one kind stay next to each other.
  const CodeList expected = {1, 2, 22, 23, 24, 25, 28, 28, 28, 28, 29, 29, 29, 30, 30, 30, 31};
  freigeschalten_Logik& logic = DayEnd();
  EXPECT_EQ(Codes(logic), expected);

  // Every one of them gets its page, then the save menu opens.
  EXPECT_EQ(StepThroughReport(), static_cast<int>(expected.size()));
  EXPECT_TRUE(Shown("Canvas/SaveMenu"));
  EXPECT_FALSE(GV::laufende_Forschung);
}

TEST_F(ProgressTest, TheHundredDayEndIsOnlyForTheReputationMode) {
  struct Case {
    int mode, day;
    bool due;
  };
  // The day must be exactly 100, so 99 and 101 both fail, and modes 1 and 2 have no such end even
  // on day 100.
  for (const Case& c :
       {Case{0, 100, true}, Case{1, 100, false}, Case{2, 100, false}, Case{0, 101, false}, Case{0, 99, false}}) {
    ResetProcessState();
    GV::Spielmodi = c.mode;
    GV::Spieltag = c.day;
    DayEnd();
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.day));
    EXPECT_EQ(GV::WinningAnzeige, c.due);
    // The summary came up at once, entered the game and moved the mode on.
    EXPECT_FALSE(freigeschalten_Logik::Spielfazitanzeiger);
    // Moving from mode 0 to mode 1 keeps the finished game from meeting the same condition again
    // when it is played on.
    EXPECT_EQ(GV::Spielmodi, c.mode + (c.due ? 1 : 0));
    EXPECT_EQ(Shown("Report/SpielfazitBox"), c.due);
    // The summary and the save menu exclude each other at this point: with the summary up, saving
    // has to wait until the player leaves it.
    EXPECT_EQ(Shown("Canvas/SaveMenu"), !c.due);
  }
}

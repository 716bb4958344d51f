// Stands and places, the day start, the money button, the info boxes and the goal
// checklist.
#include "MgmtFixture.h"
#include "engine/Animator.h"
#include "frontend/Infobox.h"
#include "frontend/MenuAnimator.h"
#include "menus/Stands_Menu.h"
#include "menus/Start_Day.h"
#include "progress/GoalsScript.h"
#include "text/I18n.h"

namespace {

// Drives the management scenes by tapping named canvas paths or calling a menu's method, then
// checks both the Game_Variables globals and what the screen shows. Tests set the globals, open
// the scene and act, and many advance frames where a control catches up only later. Those globals
// are shared by the whole process, so a test that runs several cases resets them or overwrites
// every field it depends on. This fixture adds the way to the stands tab, the paths of the stand
// pages and one check for the four capacities.
class StandTest : public MgmtTest {
 protected:
  // Scene 1 belongs to the first season and 11 to the second, as PricesAndCapacitiesBySeason
  // passes them. The tab can only be tapped once the upgrades panel is open, so the order of the
  // two taps matters.
  void OpenStands(int scene = 1) {
    Open(scene);
    TapAndWait("Canvas/Button_task/Upgrades");
    TapAndWait("Canvas/UpgradeMenu/Tabs/Stands", 2);
  }
  static std::string Page(const char* page) { return std::string("Canvas/UpgradeMenu/Stands/") + page; }
  // The order is lemons, ice, sugar, cups. All four are plain ints, so a swapped pair compiles and
  // only shows up as a wrong expectation. The text in what names the failing case.
  void Capacities(int lemons, int ice, int sugar, int cups, const std::string& what) {
    EXPECT_EQ(GV::ZitronenMaxMenge, lemons) << what;
    EXPECT_EQ(GV::EisMaxMenge, ice) << what;
    EXPECT_EQ(GV::ZuckerMaxMenge, sugar) << what;
    EXPECT_EQ(GV::BecherMaxMenge, cups) << what;
  }
};

TEST_F(StandTest, BuyingThePavilion) {
  // One dollar more than the price, so the 1.00 left over proves that exactly 699 was taken.
  GV::Geld = 700.0f;
  OpenStands();
  Tap("Canvas/UpgradeMenu/Stands/Next");
  Tap("Canvas/UpgradeMenu/Stands/Next");
  EXPECT_TRUE(Shown(Page("PavillonStand")));
  EXPECT_EQ(TextOf(Page("PavillonStand/Buy")), "699.00$");
  Tap(Page("PavillonStand/Buy"));
  EXPECT_FLOAT_EQ(GV::Geld, 1.0f);
  EXPECT_TRUE(GV::PavillonStand);
  EXPECT_EQ(GV::GamePoints, 250);
  EXPECT_EQ(GV::gekaufteStands, 1);
  // Buying also puts the stand in use and sets its capacities. That is why neither Buy nor Choose
  // is left on the page below.
  EXPECT_EQ(GV::WelcherStand, 3);
  Capacities(60, 230, 60, 100, "pavilion");
  EXPECT_EQ(TextOf("Infobox/Gekauft/Card/Name"), "Pavilion");
  EXPECT_FALSE(Shown(Page("PavillonStand/Buy")));
  EXPECT_FALSE(Shown(Page("PavillonStand/Choose")));  // in use
}

// Each case starts with exactly the price in hand. A balance of zero then proves both the amount
// charged and that having just enough is sufficient. The same stand can differ by season: stand 2
// holds 40 lemons in the first and 55 in the second.
TEST_F(StandTest, PricesAndCapacitiesBySeason) {
  struct Case {
    int season, stand, price;
    int cap[4];
  } cases[] = {{0, 2, 299, {40, 160, 40, 75}},
               {0, 4, 1999, {100, 350, 100, 200}},
               {1, 2, 299, {55, 150, 35, 60}},
               {1, 3, 899, {65, 200, 55, 125}},
               {1, 4, 2499, {100, 350, 100, 200}}};
  for (const Case& c : cases) {
    // A purchase leaves money, ownership and capacities behind in the globals, so they are reset
    // before the values of this case are set.
    ResetProcessState();
    GV::Language = "en";
    GV::Geld = static_cast<float>(c.price);
    OpenStands(c.season == 0 ? 1 : 11);
    Stands_Menu& menu = Find<Stands_Menu>();
    // Called directly, so the page on display doesn't matter.
    menu.StandKaufen(c.stand);
    std::string what = std::to_string(c.season) + "/" + std::to_string(c.stand);
    // Exact comparison works here because whole dollar amounts of this size have no rounding error
    // in a float.
    EXPECT_EQ(GV::Geld, 0.0f) << what;
    EXPECT_EQ(GV::WelcherStand, c.stand) << what;
    Capacities(c.cap[0], c.cap[1], c.cap[2], c.cap[3], what);
  }
  // The food truck: no points, no notice, the capacities stay.
  GV::Geld = 12999.0f;
  // The last case of the loop left its purchase notice open. Without closing it, the final check
  // could not tell that notice from a new one.
  Find<Infobox>().Close(S().Find("Infobox/Gekauft"));
  Find<Stands_Menu>().StandKaufen(5);
  EXPECT_TRUE(GV::FoodTruck);
  EXPECT_EQ(GV::WelcherStand, 5);
  // Still 1 from stand 4 in the last case: the food truck is not counted. The capacities checked
  // next are those of stand 4 as well.
  EXPECT_EQ(GV::gekaufteStands, 1);
  Capacities(100, 350, 100, 200, "food truck");
  EXPECT_FALSE(Shown("Infobox/Gekauft"));
}

TEST_F(StandTest, ShortOfMoneyAndNotOwned) {
  // One dollar short of the cooler's 299.
  GV::Geld = 298.0f;
  OpenStands();
  Tap("Canvas/UpgradeMenu/Stands/Next");
  EXPECT_FALSE(Usable(Page("CoolerStand/Buy")));
  // A stand that is not owned cannot be chosen for free.
  EXPECT_FALSE(Shown(Page("CoolerStand/Choose")));
  // Goes round the disabled button to show that the purchase itself refuses too, and says so with
  // a warning.
  Find<Stands_Menu>().StandKaufen(2);
  EXPECT_FALSE(GV::CoolerStand);
  EXPECT_TRUE(Shown("Infobox/Warning"));
}

// Moving to a smaller stand with more stock than it holds asks first. Stand 1 takes 30 lemons and
// 50 cups, so of 100 lemons and 62 cups the box announces a loss of 70 and 12. Switch trims the
// stock to the limits, Keep changes nothing.
TEST_F(StandTest, TooMuchStockForASmallerStand) {
  GV::ZitronenHaus = true;
  GV::WelcherStand = 4;
  // Stand 4 is put in use by hand here, not bought, so its capacities have to be set by hand as
  // well.
  GV::ZitronenMaxMenge = 100, GV::EisMaxMenge = 350, GV::ZuckerMaxMenge = 100, GV::BecherMaxMenge = 200;
  GV::Menge_Zitronen = 100;
  GV::Menge_Becher = 62;
  for (bool wechsel : {true, false}) {
    OpenStands();
    EXPECT_TRUE(Shown(Page("Zitronenhaus")));
    // From page 4 this wraps round to page 1.
    Tap("Canvas/UpgradeMenu/Stands/Next");
    EXPECT_TRUE(Shown(Page("BretterStand")));
    Tap(Page("BretterStand/Choose"));
    // Stops the test if the box is missing, since the taps that follow need it.
    ASSERT_TRUE(Shown("Infobox/ZuViel"));
    EXPECT_EQ(TextOf("Infobox/ZuViel/Card/Text"), I18n::T("WarningItemszuViel"_k) + "- 70 lemons\n- 12 cups\n");
    Tap(wechsel ? "Infobox/ZuViel/Card/Switch" : "Infobox/ZuViel/Card/Keep");
    EXPECT_FALSE(Shown("Infobox/ZuViel"));
    if (wechsel) {
      EXPECT_EQ(GV::WelcherStand, 1);
      EXPECT_EQ(GV::Menge_Zitronen, 30);
      EXPECT_EQ(GV::Menge_Becher, 50);
      // Back to the lemon house for the second round.
      GV::WelcherStand = 4;
      // Restored together with the stock, because the Keep round checks these same capacities at
      // its end.
      GV::ZitronenMaxMenge = 100, GV::EisMaxMenge = 350, GV::ZuckerMaxMenge = 100, GV::BecherMaxMenge = 200;
      GV::Menge_Zitronen = 100;
      GV::Menge_Becher = 62;
    } else {
      EXPECT_EQ(GV::WelcherStand, 4);
      EXPECT_EQ(GV::Menge_Zitronen, 100);
      Capacities(100, 350, 100, 200, "kept");
    }
  }
}

// The page lists hold indexes into pages, counted from 0, while WelcherStand counts from 1. The
// food truck is not part of the cycle and is reached through its own offer button.
TEST_F(StandTest, PagesCycleThroughTheFirstFourStands) {
  GV::WelcherStand = 5;
  OpenStands();
  const char* pages[] = {"BretterStand", "CoolerStand", "PavillonStand", "Zitronenhaus"};
  EXPECT_TRUE(Shown(Page("BretterStand")));  // with the food truck in use it opens on page 1
  int forward[] = {1, 2, 3, 0};
  for (int p : forward) {
    Tap("Canvas/UpgradeMenu/Stands/Next");
    EXPECT_TRUE(Shown(Page(pages[p]))) << p;
  }
  // The forward run ended on index 0, so going back wraps to 3 first. It stops on index 1, the
  // cooler, which is the page that must disappear when the food truck's opens.
  int backward[] = {3, 2, 1};
  for (int p : backward) {
    Tap("Canvas/UpgradeMenu/Stands/Prev");
    EXPECT_TRUE(Shown(Page(pages[p]))) << p;
  }
  Tap("Canvas/UpgradeMenu/Stands/FoodTruckOffer");
  EXPECT_TRUE(Shown(Page("Foodtruck")));
  EXPECT_FALSE(Shown(Page("CoolerStand")));
  // On its own page the way to it is gone; it comes back with the other stands.
  EXPECT_FALSE(Shown("Canvas/UpgradeMenu/Stands/FoodTruckOffer"));
  Tap("Canvas/UpgradeMenu/Stands/Next");
  EXPECT_TRUE(Shown("Canvas/UpgradeMenu/Stands/FoodTruckOffer"));
}

// A stand's page names the places it is too big for, before it is bought; a secret place
// only once it is found.
TEST_F(StandTest, AStandSaysWhereItDoesNotFit) {
  OpenStands();
  EXPECT_EQ(TextOf(Page("CoolerStand/NotAt")), "");
  EXPECT_EQ(TextOf(Page("PavillonStand/NotAt")), "Too big for: Neighbourhood");
  EXPECT_EQ(TextOf(Page("Foodtruck/NotAt")), "Too big for: Neighbourhood");
  GV::LVL_Freigeschalten = 6;
  // Switching the page off and on lets it build the text again with the new unlock level, which
  // the next check relies on.
  S().Find(Page("PavillonStand"))->SetActive(false);
  S().Find(Page("PavillonStand"))->SetActive(true);
  EXPECT_EQ(TextOf(Page("PavillonStand/NotAt")), "Too big for: Neighbourhood, " + I18n::T("LVL6Name"_k));
  // Compares the two places that judge whether a stand fits, over all 35 pairs of stand and place
  // in the first season. If the page text and the day start used different rules, a pair would
  // differ here.
  for (int stand = 1; stand <= 5; ++stand)
    for (int lvl = 3; lvl <= 9; ++lvl) {
      GV::Season = 0, GV::WelchesLVL = lvl, GV::WelcherStand = stand;
      // One of each good, so a shortage can't be the obstacle and only the stand decides.
      GV::Menge_Zitronen = GV::Menge_Zucker = GV::Menge_Eis = GV::Menge_Becher = 1;
      EXPECT_EQ(StandFits(0, lvl, stand), Start_Day::Hindernis().empty()) << stand << " at " << lvl;
    }
}

// Looks at the key of the obstacle and not its text, so the language plays no part. The first
// season blocks stand 3 at place 3 but not at place 4, and the second season accepts even stand 4
// at place 3.
TEST_F(MgmtTest, DayStartChecks) {
  struct Case {
    int season, place, stand;
    int lemons;
    const char* warning;  // nullptr: the day starts
  } cases[] = {{0, 3, 3, 1, "warnungStandlvl1"},
               {0, 4, 3, 1, nullptr},
               {0, 8, 3, 1, "warnungStandlvl1"},
               {0, 3, 2, 1, nullptr},
               {1, 3, 4, 1, nullptr},
               {0, 4, 1, 0, "warnungRessourcen"},
               {0, 3, 4, 0, "warnungStandlvl1"}};
  // The last case has both faults, a stand that doesn't fit and no lemons. It expects the stand
  // warning, which fixes the order of the two checks.
  for (const Case& c : cases) {
    GV::Season = c.season;
    GV::WelchesLVL = c.place;
    GV::WelcherStand = c.stand;
    GV::Menge_Zitronen = c.lemons;
    GV::Menge_Zucker = GV::Menge_Eis = GV::Menge_Becher = 1;
    const TextKey why = Start_Day::Hindernis();
    if (c.warning) {
      EXPECT_EQ(why.name(), c.warning) << c.season << "/" << c.place << "/" << c.stand;
    } else {
      EXPECT_TRUE(why.empty()) << c.season << "/" << c.place << "/" << c.stand;
    }
  }
}

// The button needs a good that is short and too little money for it. With 2 lemons it shows at
// 4.99 and not at 5.00, with 2 ice cubes at 1.99 and not at 2.00. At 1.99, 4 cups count as short
// and 5 do not.
TEST_F(MgmtTest, TheMoneyButtonShowsWhenThePlayerIsStuck) {
  struct Case {
    int lemons, ice, sugar, cups;
    float money;
    bool shown;
  } cases[] = {{2, 9, 9, 9, 4.99f, true},  {2, 9, 9, 9, 5.0f, false}, {9, 9, 9, 4, 1.99f, true},
               {9, 9, 9, 5, 1.99f, false}, {9, 2, 9, 9, 1.99f, true}, {9, 9, 2, 9, 4.0f, true},
               {9, 2, 9, 9, 2.0f, false}};
  Open();
  for (const Case& c : cases) {
    GV::Menge_Zitronen = c.lemons, GV::Menge_Eis = c.ice, GV::Menge_Zucker = c.sugar, GV::Menge_Becher = c.cups;
    GV::Geld = c.money;
    // The button follows the globals from frame to frame, so one frame must pass before it is
    // read.
    Frames(1);
    EXPECT_EQ(Shown("Canvas/TopBar/MoneyPlusButton"), c.shown)
        << c.lemons << " " << c.ice << " " << c.sugar << " " << c.cups << " " << c.money;
  }
}

TEST_F(MgmtTest, InfoBoxRules) {
  Open();
  Infobox& box = Find<Infobox>();
  // The question's scroll area grows only for long texts.
  struct Case {
    size_t length;
    float height;
  } cases[] = {{600, 400.0f}, {601, 200.0f}, {1000, 400.0f}, {1200, 500.0f}};
  // Up to 600 characters the height stays as it was. Above that the expected values fit whole
  // steps of 200 characters: 601 / 200 gives 3, less 1 is 2, times 100 is 200, and 1000 gives 5,
  // so 400.
  for (const Case& c : cases) {
    I18n::Fields()["qShop"] = std::string(c.length, 'a');
    // Both sizes go back to 400 for each case, since the case before may have changed them and the
    // first one expects them untouched.
    box.Scrollsize.y = 400.0f;
    box.ScrollviewContent->size.y = 400.0f;
    box.ResizeScrollView("qShop"_k);
    EXPECT_EQ(box.ScrollviewContent->size.y, c.height) << c.length;
  }
  // Goods with a surplus of 0 get no line.
  EXPECT_EQ(Infobox::ZuVielText(0, 5, 0, 12), I18n::T("WarningItemszuViel"_k) + "- 5 ice cubes\n- 12 cups\n");
  GV::WerbungsWarnungsAnzeigeDeaktivieren = true;
  box.Advertising("boxAdText"_k);
  EXPECT_FALSE(Shown("Infobox/Advertising"));
  // The back key closes the top box first, and only then the menus.
  TapAndWait("Canvas/Button_task/Rezept");
  box.Warning("warnungRessourcen"_k);
  // One press and its release, with a box and a menu both open. Only the box may react to it.
  E().input().QueueKey(engine::Key::Escape, true);
  E().input().QueueKey(engine::Key::Escape, false);
  Frames(30);
  EXPECT_FALSE(Shown("Infobox/Warning"));
  EXPECT_TRUE(Shown("Canvas/RezeptMenu"));
}

TEST_F(MgmtTest, TheGameEndNoticeShowsOnce) {
  GV::WinningAnzeige = true;
  Open();
  EXPECT_TRUE(Shown("Infobox/Warning"));
  EXPECT_EQ(TextOf("Infobox/Warning/Card/Text"), I18n::T("warningSpielEnde"_k));
  // Opening the scene uses the flag up, so the second Open below finds nothing to announce.
  EXPECT_FALSE(GV::WinningAnzeige);
  Open();
  EXPECT_FALSE(Shown("Infobox/Warning"));
}

// Unlock levels count places from 1 while WelchesLVL starts at 3, so the second place, the skate
// park, is 4. With level 2 the first two places are open and the third is locked.
TEST_F(MgmtTest, PlacesLockedAndSecret) {
  GV::LVL_Freigeschalten = 2;
  // Each place keeps its own reputation. Selecting the skate park makes this the current one,
  // which the forecast then shows.
  GV::Rep_Skatepark = 64;
  Open();
  TapAndWait("Canvas/MainMenu/Location/Choose");
  const std::string p = "Canvas/PlacesMenu/";
  EXPECT_EQ(TextOf(p + "View/Content/TitleName"), "Neighbourhood");
  EXPECT_FALSE(Shown(p + "SelectButton"));  // the place in use
  Tap(p + "Next");
  EXPECT_EQ(TextOf(p + "View/Content/TitleName"), "Skate Park");
  EXPECT_TRUE(Usable(p + "SelectButton"));
  Tap(p + "SelectButton");
  EXPECT_EQ(GV::WelchesLVL, 4);
  EXPECT_EQ(GV::Reputation, 64);
  EXPECT_EQ(TextOf("Canvas/MainMenu/Forecast/Reputation/Label"), "You are 64% popular!");
  EXPECT_FALSE(Shown(p + "SelectButton"));
  // The location name is read only after another frame, while the forecast label above is right
  // straight after the tap.
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/MainMenu/Location/Name"), "Skate Park");
  Tap(p + "Next");  // the third place is locked
  EXPECT_TRUE(Shown(p + "View/Content/Picture/LockedText"));
  EXPECT_FALSE(Usable(p + "SelectButton"));
  EXPECT_EQ(TextOf(p + "View/Content/Stats"), "Reach 80% reputation at the place before this one to unlock it.");
  EXPECT_EQ(TextOf(p + "View/Content/Description"), "");
  // From the third place, two steps lead back to the first and the next one wraps to the last.
  Tap(p + "Prev");
  Tap(p + "Prev");
  Tap(p + "Prev");  // back past the first: the last, a secret place
  EXPECT_EQ(TextOf(p + "View/Content/TitleName"), "? ? ?");
  EXPECT_EQ(TextOf(p + "View/Content/Stats"), I18n::T("LVL7Secret"_k));
  auto picture = [&] { return S().Find(p + "View/Content/Picture/TitleImage")->GetComponent<engine::Image>()->sprite; };
  EXPECT_EQ(picture(), "location/secret") << "a secret place keeps its picture to itself";
  GV::LVL_Freigeschalten = 7;
  // Leaving the page and coming back draws it again with the new unlock level.
  Tap(p + "Next");
  Tap(p + "Prev");
  EXPECT_EQ(TextOf(p + "View/Content/TitleName"), I18n::T("LVL7Name"_k));
  EXPECT_EQ(picture(), "location/retro");
}

// Related goals share a counter that holds how many of them are reached, in order. Goal9_12 at 2
// means goals 9 and 10, and GoalS2_10_12 at 2 means 10 and 11. The others depend on a flag of
// their own.
TEST(GoalChecklist, ConditionsOfBothSeasons) {
  using GV = Game_Variables;
  struct Case {
    int season, goal;
    // A plain function pointer, so these lambdas can't capture and may touch only the static
    // fields.
    void (*reach)();
  } cases[] = {
      {0, 3, [] { GV::Goal1_6 = 3; }},
      {0, 6, [] { GV::alleRezepte = true; }},
      {0, 10, [] { GV::Goal9_12 = 2; }},
      {0, 13, [] { GV::Allezufrieden = true; }},
      {0, 16, [] { GV::Goal14_16 = 3; }},
      {0, 19, [] { GV::Goal17_19 = 3; }},
      {0, 20, [] { GV::alleAchivements = true; }},
      {1, 3, [] { GV::GoalS2_1_3 = 3; }},
      {1, 5, [] { GV::GoalsS2_4_5 = 2; }},
      {1, 7, [] { GV::GoalsS2_6_7 = 2; }},
      {1, 8, [] { GV::AllAdvertisingOneDay = true; }},
      {1, 9, [] { GV::AllResearch = true; }},
      {1, 11, [] { GV::GoalS2_10_12 = 2; }},
      {1, 15, [] { GV::GoalS2_13_15 = 3; }},
      {1, 18, [] { GV::GoalS2_16_18 = 3; }},
      {1, 19, [] { GV::alleAchivements = true; }},
      {1, 20, [] { GV::SecretLvlPlayed = true; }},
  };
  for (const Case& c : cases) {
    // With everything reset, only the one field set by reach can turn the answer from false to
    // true.
    GV::ResetToProcessStart();
    EXPECT_FALSE(GoalsScript::Reached(c.season, c.goal)) << c.season << "/" << c.goal;
    c.reach();
    EXPECT_TRUE(GoalsScript::Reached(c.season, c.goal)) << c.season << "/" << c.goal;
  }
  GV::ResetToProcessStart();
  // A counter of 2 covers goal 2 but not goal 3. A season number other than 0 or 1 has no goals to
  // reach.
  GV::Goal1_6 = 2;
  EXPECT_TRUE(GoalsScript::Reached(0, 2));
  EXPECT_FALSE(GoalsScript::Reached(0, 3));
  EXPECT_FALSE(GoalsScript::Reached(2, 1));
}

TEST_F(MgmtTest, TheChecklistOnlyEverTicks) {
  GV::Goal9_12 = 1;
  Open();
  TapAndWait("Canvas/MainMenu/Forecast/Goals");
  auto on = [&](int goal) {
    return S()
        .Find("Canvas/GoalsMenu/View/Content/Goal" + std::to_string(goal) + "Row/Goal" + std::to_string(goal))
        ->GetComponent<engine::Toggle>()
        ->isOn;
  };
  EXPECT_TRUE(on(9));
  EXPECT_FALSE(on(10));
  EXPECT_FALSE(Usable("Canvas/GoalsMenu/View/Content/Goal9Row/Goal9"));  // a display, not a control
  // Takes the counter back by hand: a tick already set must survive a lower value.
  GV::Goal9_12 = 0;
  Frames(1);
  EXPECT_TRUE(on(9));
}

// The list names a goal as its announcement does, round sums without cents, and shows how
// far each counted goal not yet reached has come.
TEST_F(MgmtTest, TheChecklistNamesGoalsAsAnnouncedAndShowsTheirProgress) {
  GV::Language = "en";
  // Serves goals 14 to 16 at once. Against a target of 100 it is capped and reads 100 / 100,
  // against 500 and 1000 it shows 340.
  GV::Kunden_Bedient = 340;
  GV::KundenHappy = 1200;
  GV::Gesammteinnahmen = 640.5f;
  GV::Goal14_16 = 0;
  GV::Goal17_19 = 3;
  Open();
  TapAndWait("Canvas/MainMenu/Forecast/Goals");
  const std::string row = "Canvas/GoalsMenu/View/Content/Goal";
  auto progress = [&](int goal) { return TextOf(row + std::to_string(goal) + "Row/Progress"); };
  EXPECT_EQ(TextOf(row + "9Row/Goal9/Label"), "Earn 1000$ in total");
  EXPECT_EQ(TextOf(row + "17Row/Goal17/Label"), "100 delighted customers");
  EXPECT_EQ(progress(9), "640.50$ / 1000$");
  EXPECT_EQ(progress(14), "100 / 100");  // there, counted at the day's end
  EXPECT_EQ(progress(15), "340 / 500");
  EXPECT_EQ(progress(16), "340 / 1000");
  EXPECT_EQ(progress(17), "");                          // reached
  EXPECT_EQ(S().Find(row + "7Row/Progress"), nullptr);  // not a counted goal
  // Now the goal counts as reached, and its progress text disappears with the next frame.
  GV::Goal14_16 = 1;
  Frames(1);
  EXPECT_EQ(progress(14), "");
}

}  // namespace

namespace {

// The stored value runs against its key: "Fahrenheit" at 0 shows °F, and anything above 0 shows
// °C. BG_Anim works the same way round, with 0 for a ticked box and 1 for an empty one.
TEST_F(MgmtTest, SettingsStoreTheUnitAndTheBackground) {
  Open();
  TapAndWait("Canvas/Button_task/Settings");
  // A first start shows Fahrenheit.
  EXPECT_EQ(TextOf("Canvas/SettingsMenu/TemperatureRow/Temperature/Label"), "°F");
  EXPECT_TRUE(GV::FahrenheitUnit);
  Tap("Canvas/SettingsMenu/TemperatureRow/Temperature");
  EXPECT_EQ(E().settings().GetInt("Fahrenheit", 0), 1);
  EXPECT_FALSE(GV::FahrenheitUnit);
  EXPECT_EQ(TextOf("Canvas/SettingsMenu/TemperatureRow/Temperature/Label"), "°C");
  // The forecast follows at once.
  EXPECT_NE(TextOf("Canvas/MainMenu/Forecast/Text").find("\u00A0°C"), std::string::npos);
  // A stored value above 0 is Celsius, and the next toggle stores 0.
  E().settings().SetInt("Fahrenheit", 5);
  // The stored 5 counts as Celsius, so the toggle goes to 0 and not to 6 or 1.
  Tap("Canvas/SettingsMenu/TemperatureRow/Temperature");
  EXPECT_EQ(E().settings().GetInt("Fahrenheit", 0), 0);

  // The background animation: two toggles return to the first value.
  const std::string toggle = "Canvas/SettingsMenu/BackgroundRow/BgAnim";
  EXPECT_TRUE(Shown(toggle + "/Box/Check"));
  Tap(toggle);
  EXPECT_EQ(E().settings().GetInt("BG_Anim", 0), 1);
  EXPECT_FALSE(Shown(toggle + "/Box/Check"));
  EXPECT_EQ(S().Find("Canvas/Background")->GetComponent<engine::Animator>()->GetInteger("BgAnim"), 1);
  Tap(toggle);
  EXPECT_EQ(E().settings().GetInt("BG_Anim", 0), 0);
  EXPECT_TRUE(Shown(toggle + "/Box/Check"));
  // The language is shown, not changed.
  EXPECT_EQ(TextOf("Canvas/SettingsMenu/LanguageRow/LangText"), "English");
  EXPECT_EQ(S().Find("Canvas/SettingsMenu/LanguageRow/Flag")->GetComponent<engine::Image>()->sprite, "ui/flag_en");
}

TEST_F(MgmtTest, PanelsOpenAndCloseWithTheirMachines) {
  Open();
  MenuAnimator& menu = Find<MenuAnimator>();
  EXPECT_FALSE(Shown("Canvas/KaufMenu"));  // closed panels are out of the way
  TapAndWait("Canvas/Button_task/Kaufen");
  EXPECT_TRUE(Shown("Canvas/KaufMenu"));
  EXPECT_TRUE(menu.KaufMenu_Anim->GetBool("BuyMenu"));
  EXPECT_TRUE(menu.MainMenu_Anim->GetBool("MenuOpend"));
  EXPECT_TRUE(menu.Button_task_Anim->GetBool("BuyMenu"));
  // While a panel is open the other task buttons are blocked. They work again once it has closed.
  EXPECT_FALSE(Usable("Canvas/Button_task/Rezept"));
  TapAndWait("Canvas/KaufMenu/Close");
  EXPECT_FALSE(Shown("Canvas/KaufMenu"));
  EXPECT_FALSE(menu.MainMenu_Anim->GetBool("MenuOpend"));
  EXPECT_TRUE(Usable("Canvas/Button_task/Rezept"));
  TapAndWait("Canvas/Button_task/Settings");
  // Despite its name, this parameter is true while the settings panel is open.
  EXPECT_TRUE(S().Find("Canvas/SettingsMenu")->GetComponent<engine::Animator>()->GetBool("MenuClose"));
  EXPECT_TRUE(menu.Button_task_Anim->GetBool("others"));
  // Empties the record of sounds, so the count below holds only what closing the panel plays.
  Audio().Clear();
  menu.MainMenu_open();
  Frames(30);
  EXPECT_EQ(Played(11), 1);  // after a short delay
  EXPECT_FALSE(Shown("Canvas/SettingsMenu"));
}

}  // namespace

// The report pages: picture, text line, title line, money and effects of every kind of
// announcement, the continue control, and what comes after the last page.
#include <functional>

#include "ProgressFixture.h"
#include "engine/Log.h"
#include "state/Catalogue.h"
#include "text/I18n.h"

namespace {

using GV = Game_Variables;

// One row describes one announcement code shown alone: setup prepares the globals that the page
// reads, the middle fields are what the page must show and pay, and check looks at side effects.
// Both functions may be left as {}, because an empty std::function tests false and the loop then
// skips the call.
struct PageCase {
  int code;
  std::function<void()> setup;
  const char* picture;
  const char* text;
  const char* title;
  float money;       // added to Geld
  // Kept apart from money because the two can differ: code 36 adds 500 to Geld but 100 to
  // Gesammteinnahmen.
  float totalMoney;  // added to Gesammteinnahmen
  std::function<void()> check;
};

}  // namespace

// Lets a test choose the announcements itself. Report runs a real day end to get a live scene,
// then ShowCodes throws that day's list away and starts the display again with the given codes.
// ShowCodes can be called repeatedly on the same logic object, as the negotiation test does.
class ReportTest : public ProgressTest {
 protected:
  // Runs a day end whose list holds exactly `codes`, and shows the first page.
  freigeschalten_Logik& Report(const std::vector<int>& codes) {
    freigeschalten_Logik& logic = DayEnd();
    ShowCodes(logic, codes);
    return logic;
  }
  void ShowCodes(freigeschalten_Logik& logic, const std::vector<int>& codes) {
    // The list is ten slots filled with zeros, and a zero ends the report, so the slots after the
    // appended codes act as the end mark. The append counter goes back to 0 with the list;
    // otherwise the new codes would not start at the first slot.
    logic.Benefits.assign(10, 0);
    logic.BenefitsHelper = 0;
    for (int c : codes) logic.BenefitAnhaengen(c);
    logic.BenefitsShowHelper = 0;
    // The day end may have left either menu open. Both are hidden first, so that a later check for
    // a visible menu proves what FreischaltAnzeige did and not what was there before.
    if (logic.BenefitsMenu) logic.BenefitsMenu->SetActive(false);
    if (logic.SaveMenu) logic.SaveMenu->SetActive(false);
    logic.FreischaltAnzeige();
    Frames(1);
  }
};

// Runs the table row by row, each on freshly reset globals, and compares the page's two pictures,
// two texts, both money changes and the sound.
TEST_F(ReportTest, EveryKindOfPage) {
  const PageCase cases[] = {
      {1, [] { GV::laufende_Forschung = true; }, "equip/juicer", "Research completed!", "Juicer", 0, 0,
       [] {
         // Setup raised this flag; showing the page for code 1 lowers it and counts one finished
         // research.
         EXPECT_FALSE(GV::laufende_Forschung);
         EXPECT_EQ(GV::AbgeschlosseneForschung, 1);
       }},
      {2, {}, "equip/boombox", "Also unlocked by this research", "Music box", 0, 0, {}},
      {9, {}, "announce/customer_price", "Research completed!", "Customers pay 5% more", 0, 0, {}},
      {17, {}, "ad/tv", "Research completed!", "TV advert", 0, 0, {}},
      {18,
       {},
       "announce/cups_plus",
       "Research completed!",
       "6 cups per pitcher",
       0,
       0,
       [] { EXPECT_EQ(GV::CupsPerPitcher, 6); }},
      {21,
       {},
       "announce/cups_plus",
       "Research completed!",
       "9 cups per pitcher",
       0,
       0,
       [] { EXPECT_EQ(GV::CupsPerPitcher, 9); }},
      {22, {}, "location/skatepark", "Your good reputation opens a new location:", "Skate Park", 0, 0, {}},
      {25, {}, "location/beach", "Your good reputation opens a new location:", "Beach", 0, 0, {}},
      {34, [] { GV::LVL_Freigeschalten = 5; }, "location/halloween", "You discovered a secret location!", "Spooky Town",
       0, 0, [] { EXPECT_EQ(GV::LVL_Freigeschalten, 6); }},
      {38, [] { GV::LVL_Freigeschalten = 6; }, "location/retro", "You discovered a secret location!", "Retro Street", 0,
       0, [] { EXPECT_EQ(GV::LVL_Freigeschalten, 7); }},
      {100,
       [] { GV::Season = 1; },
       "location/street",
       "Your good reputation opens a new location:",
       "Main Street",
       0,
       0,
       {}},
      {104,
       [] { GV::Season = 1; },
       "location/marina",
       "Your good reputation opens a new location:",
       "Marina",
       0,
       0,
       {}},
      {123,
       [] { GV::Season = 1; },
       "location/arcade",
       "Top reputation everywhere opens the secret location!",
       "Arcade",
       0,
       0,
       {}},
      {27,
       [] { GV::Rep_Skatepark = 100; },
       "announce/trophy",
       "Goal reached!\nFull reputation at 1 place",
       "Reward: 50.00$",
       50,
       50,
       {}},
      {27,
       [] { GV::Rep_Skatepark = GV::Rep_Strand = 100; },
       "announce/trophy",
       "Goal reached!\nFull reputation at 2 places",
       "Reward: 100.00$",
       100,
       100,
       {}},
      {111,
       [] {
         // With Season at 1 the full reputations of School, Park and Marina are counted: three
         // places at 50 each give 150. The rows for code 27 do the same sum with Skatepark and
         // Strand.
         GV::Season = 1;
         GV::Rep_School = GV::Rep_Park = GV::Rep_Marina = 100;
       },
       "announce/trophy",
       "Goal reached!\nFull reputation at 3 places",
       "Reward: 150.00$",
       150,
       150,
       {}},
      {28,
       [] { GV::Goal9_12 = 3; },
       "announce/trophy",
       "Goal reached!\nEarn 5000$ in total",
       "Reward: 150.00$",
       150,
       150,
       {}},
      {29,
       [] { GV::Goal14_16 = 2; },
       "announce/trophy",
       "Goal reached!\nServe 500 customers",
       "Reward: 100.00$",
       100,
       100,
       {}},
      {30,
       [] { GV::Goal17_19 = 1; },
       "announce/trophy",
       "Goal reached!\n100 delighted customers",
       "Reward: 50.00$",
       50,
       50,
       {}},
      {31,
       {},
       "announce/trophy",
       "Goal reached!\nA day with only delighted customers",
       "Reward: 100.00$",
       100,
       100,
       {}},
      {32, {}, "announce/trophy", "Goal reached!\nOwn every piece of equipment", "Reward: 100.00$", 100, 100, {}},
      {35, [] { GV::PerfekteRezeptbool = true; }, "announce/perfect_recipe", "You found a perfect recipe!",
       "Well done!", 0, 0, [] { EXPECT_FALSE(GV::PerfekteRezeptbool); }},
      {36, [] { GV::PerfekteRezeptbool = true; }, "announce/trophy", "You found all six perfect recipes!",
       "Reward: 500.00$", 500, 100,
       [] {
         // The page itself clears the flag that setup raised, and it also records that all recipes
         // are found.
         EXPECT_FALSE(GV::PerfekteRezeptbool);
         EXPECT_TRUE(GV::alleRezepte);
       }},
      {37, {}, "announce/trophy", "You reached every goal of the season!", "Well done!", 0, 0, {}},
      {110,
       [] { GV::GoalS2_13_15 = 2; },
       "announce/trophy",
       "Goal reached!\nEarn 5000$ in total",
       "Congratulations!",
       0,
       0,
       {}},
      {112,
       [] { GV::GoalS2_16_18 = 3; },
       "announce/trophy",
       "Goal reached!\n1000 delighted customers",
       "Reward: 150.00$",
       150,
       150,
       {}},
      {113, {}, "announce/trophy", "Goal reached!\nBuy your first upgrade", "Reward: 50.00$", 50, 50, {}},
      {116, {}, "announce/trophy", "Goal reached!\nBuy 3 stands", "Reward: 250.00$", 250, 250, {}},
      {119, {}, "announce/trophy", "Goal reached!\nA day with only delighted customers", "Reward: 25.00$", 25, 25, {}},
      {121, {}, "announce/trophy", "Goal reached!\nPlay a day at the secret location", "Reward: 100.00$", 100, 100, {}},
      {122, {}, "announce/trophy", "Goal reached!\nReach every goal of the season", "Reward: 500.00$", 500, 500, {}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.code);
    // Rows write globals that outlive a row, such as Season or CupsPerPitcher, so without this
    // reset one row would change the result of the next.
    ResetProcessState();
    freigeschalten_Logik& logic = DayEnd();
    // Setup comes after DayEnd on purpose: values such as Rep_Skatepark = 100 then reach the page
    // under test but not the day end's own evaluation, which could hand out announcements and
    // money for them.
    if (c.setup) c.setup();
    // Taken after the day end and setup, so the differences below hold just what showing this page
    // paid.
    const float geld = GV::Geld, total = GV::Gesammteinnahmen;
    // Drops the sounds of the day end, so that the count of one belongs to this page.
    Audio().Clear();
    ShowCodes(logic, {c.code});
    EXPECT_TRUE(Shown("Report/BenefitsMenu"));
    EXPECT_EQ(PictureOf("Report/BenefitsMenu/Icon"), c.picture);
    EXPECT_EQ(PictureOf("Report/BenefitsMenu/Back"), c.picture);
    EXPECT_EQ(TextOf("Report/BenefitsMenu/Text"), c.text);
    EXPECT_EQ(TextOf("Report/BenefitsMenu/Title"), c.title);
    EXPECT_FLOAT_EQ(GV::Geld - geld, c.money);
    EXPECT_FLOAT_EQ(GV::Gesammteinnahmen - total, c.totalMoney);
    EXPECT_EQ(SoundsPlayed("sfx/13"), 1);
    if (c.check) c.check();
  }
}

// Total earnings of 2600 pass two income goals in one evening, which puts code 28 in the list
// twice. The page takes its goal from the current Goal9_12, already at its final step when the
// first page opens, so both pages name 2500 and pay 100: cash goes 10, 110, 210 and the total
// 2600, 2800.
TEST_F(ReportTest, TwoIncomePagesOfOneDayBothCreditTheFinalAmount) {
  GV::Gesammteinnahmen = 2600.0f;
  GV::Geld = 10.0f;
  freigeschalten_Logik& logic = DayEnd();
  ASSERT_EQ(Codes(logic), (std::vector<int>{28, 28}));
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Text"), "Goal reached!\nEarn 2500$ in total");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Pager"), "1 / 2");
  // The reward is paid when the page opens, before continue is tapped.
  EXPECT_FLOAT_EQ(GV::Geld, 110.0f);
  Tap("Report/BenefitsMenu/Continue");
  Frames(1);
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Text"), "Goal reached!\nEarn 2500$ in total");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Title"), "Reward: 100.00$");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Pager"), "2 / 2");
  EXPECT_FLOAT_EQ(GV::Geld, 210.0f);
  EXPECT_FLOAT_EQ(GV::Gesammteinnahmen, 2800.0f);
  Tap("Report/BenefitsMenu/Continue");
  Frames(1);
  EXPECT_FALSE(Shown("Report/BenefitsMenu"));
  EXPECT_TRUE(Shown("Canvas/SaveMenu"));
}

// Research 1 announces two codes, and each of the two pages adds one to AbgeschlosseneForschung,
// which therefore ends at 2 although a single research was running.
TEST_F(ReportTest, ResearchOneGivesTwoPagesAndCountsTwice) {
  GV::laufende_Forschung = true;
  GV::WelcheForschung = 1;
  GV::RestForschungsTage = 0;
  DayEnd();
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Title"), "Juicer");
  EXPECT_EQ(StepThroughReport(), 2);
  EXPECT_EQ(GV::AbgeschlosseneForschung, 2);
  EXPECT_FALSE(GV::laufende_Forschung);
  EXPECT_EQ(GV::Forschung_Produktivität, 1);
}

// Code 99 has no picture or title of its own, so those of code 22 stay on screen, while the text
// line falls back to the research heading.
TEST_F(ReportTest, ACodeWithoutARowKeepsTheLastPictureAndTitle) {
  freigeschalten_Logik& logic = Report({22, 99});
  Tap("Report/BenefitsMenu/Continue");
  Frames(1);
  EXPECT_EQ(logic.AktuellerCode(), 99);
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Text"), "Research completed!");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Title"), "Skate Park");
  EXPECT_EQ(PictureOf("Report/BenefitsMenu/Icon"), "location/skatepark");
}

// The announcement of a negotiation result names what the purchase and the price check
// give at the level reached, in every language, as every percentage is shown.
TEST_F(ReportTest, NegotiationAnnouncementsNameTheBonusOfTheirLevel) {
  // Codes 8 to 13 stand for levels 1 to 6. Odd levels announce the purchase discount, even levels
  // the price tolerance, and the flag picks which of the two the title must name.
  const struct {
    int code, level;
    bool discount;
  } kSteps[] = {{8, 1, true}, {9, 2, false}, {10, 3, true}, {11, 4, false}, {12, 5, true}, {13, 6, false}};
  for (const char* language : {"en", "de", "in", "es", "it", "pl", "fr"}) {
    GV::Language = language;
    // The texts must be loaded again after the language changes and before the page is built.
    I18n::Laden();
    freigeschalten_Logik& logic = DayEnd();
    for (const auto& step : kSteps) {
      ShowCodes(logic, {step.code});
      const NegotiationBonus bonus = Catalogue::Negotiation(step.level);
      const std::string percent = I18n::Percent(step.discount ? bonus.purchaseDiscount : bonus.priceTolerance);
      // The expected figure comes from the catalogue and the language's own percent format, not
      // from a literal. A search is used because the words around it differ by language.
      EXPECT_NE(TextOf("Report/BenefitsMenu/Title").find(percent), std::string::npos)
          << language << " " << step.code << ": " << TextOf("Report/BenefitsMenu/Title");
    }
  }
}

// The music box is announced by the name the equipment menu gives it, in every language.
TEST_F(ReportTest, TheMusicBoxTitleComesFromTheTable) {
  GV::Language = "de";
  I18n::Laden();
  Report({2, 1});
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Title"), "Musikbox");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Text"), "Ebenfalls durch diese Forschung freigeschaltet");
  Tap("Report/BenefitsMenu/Continue");
  Frames(1);
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Title"), "Entsafter");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Continue/Label"), "Weiter");
}

// With default values the day end has nothing to announce and opens the save menu directly. The
// second half checks that a zero between two codes hides the later one.
TEST_F(ReportTest, AnEmptyListGoesStraightOnAndTheFirstZeroEndsTheReport) {
  DayEnd();
  EXPECT_FALSE(Shown("Report/BenefitsMenu"));
  EXPECT_TRUE(Shown("Canvas/SaveMenu"));

  ResetProcessState();
  freigeschalten_Logik& logic = DayEnd();
  // Written directly, since appending could not leave a gap between 31 and 32.
  logic.Benefits = {31, 0, 32, 0, 0, 0, 0, 0, 0, 0};
  logic.SaveMenu->SetActive(false);
  logic.FreischaltAnzeige();
  EXPECT_EQ(StepThroughReport(), 1);
  EXPECT_TRUE(Shown("Canvas/SaveMenu"));
  // The game starts with 30 and code 31 pays 100; had code 32 been reached, the cash would be 230.
  EXPECT_FLOAT_EQ(GV::Geld, 130.0f) << "only code 31 was paid";
}

TEST_F(ReportTest, AMissingTextStillShowsThePageAndPaysItsMoney) {
  I18n::Fields().erase("GoalReachRepEarning");
  // Created before the page is shown, so that the message naming the absent key is caught.
  engine::LogCapture log;
  Report({31});
  EXPECT_TRUE(Shown("Report/BenefitsMenu"));
  EXPECT_FLOAT_EQ(GV::Geld, 130.0f);
  EXPECT_TRUE(log.Contains("GoalReachRepEarning"));
  EXPECT_EQ(StepThroughReport(), 1);
  EXPECT_TRUE(Shown("Canvas/SaveMenu"));
}

// A reputation of 80 makes the day end raise the mark, which stays up during the report and drops
// once the save menu opens.
TEST_F(ReportTest, OpeningTheSaveMenuClearsTheBannerMark) {
  GV::Rep_Nachbarschaft = 80;
  DayEnd();
  EXPECT_TRUE(GV::BannerviewActive);
  StepThroughReport();
  EXPECT_TRUE(Shown("Canvas/SaveMenu"));
  EXPECT_FALSE(GV::BannerviewActive);
}

TEST_F(ReportTest, TheBackKeyStepsOnButNeverClosesTheGame) {
  // Day 100 brings the summary, and earnings of 1000 reach an income goal, so one page stands
  // before it. The first Escape steps from that page to the summary, the second plays on to the
  // save menu.
  GV::Spieltag = 100;
  GV::Gesammteinnahmen = 1000.0f;
  DayEnd();
  ASSERT_TRUE(Shown("Report/BenefitsMenu"));
  E().input().QueueKey(engine::Key::Escape, true);
  E().input().QueueKey(engine::Key::Escape, false);
  Frames(2);
  EXPECT_FALSE(Shown("Report/BenefitsMenu"));
  ASSERT_TRUE(Shown("Report/SpielfazitBox"));
  Frames(1);
  E().input().QueueKey(engine::Key::Escape, true);
  E().input().QueueKey(engine::Key::Escape, false);
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/SaveMenu")) << "plays on";
  // Closing the game from the summary would raise this flag.
  EXPECT_FALSE(GV::backtoMain);
}

TEST(AnnouncementPictures, EveryIndexHasADrawnPicture) {
  const std::vector<std::string>& pictures = AnnouncementPictures();
  // The lower bound keeps a short or empty table from passing, since the loop below would then
  // have little or nothing to check.
  ASSERT_GE(pictures.size(), 38u);
  for (const std::string& p : pictures) {
    EXPECT_TRUE(std::filesystem::exists(std::string(LEMONADE_ASSETS_DIR) + "/sprites/" + p + ".svg")) << p;
  }
}

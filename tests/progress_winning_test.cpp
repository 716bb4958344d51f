// Winning in the three modes, the season-2 unlock, the game summary, closing a game and
// the way out of the day-end scene.
#include <functional>

#include "ProgressFixture.h"
#include "engine/Animator.h"
#include "persist/SaveLoadScript.h"
#include "progress/HighscoreScript.h"
#include "progress/summaryScript.h"
#include "scenery/LemonRain.h"
#include "text/I18n.h"

namespace {
using GV = Game_Variables;
}

// Drives the real day-end scene from its report to a win, the summary or the way out. Tests set
// the globals first, since the day end judges them, and then read the pages and the globals it
// leaves behind.
class WinningTest : public ProgressTest {
 protected:
  // The day-end scene with its report done: a win is told at once; otherwise the save
  // menu is up, and its continue is tapped.
  void ContinueFromSaveMenu() {
    DayEnd();
    StepThroughReport();
    // A win page stands in front of the save menu, so there is no continue to tap yet.
    if (Shown("Report/Winning")) return;
    // A failed ASSERT leaves just this helper, not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(Shown("Canvas/SaveMenu"));
    Tap("Canvas/SaveMenu/Continue");
    Frames(1);
  }
};

TEST_F(WinningTest, EachModeIsWonByItsOwnCondition) {
  struct Case {
    const char* what;
    int mode;
    std::function<void()> setup;
    bool wins;
    const char* title;
  };
  // Every mode has a winning row and one that just misses or lacks its condition. The cent counts:
  // 9999.99 stays below 10000 as a float, because neighbouring floats there lie about 0.001 apart.
  // The last row shows that cash does not win the lemon house mode.
  const Case cases[] = {
      {"five season-1 locations at 100", 0,
       [] {
         GV::Rep_Nachbarschaft = GV::Rep_Skatepark = GV::Rep_Innenstadt = GV::Rep_Einkaufszentrum = GV::Rep_Strand =
             100;
         // Goal counter and unlocked locations are set to fit five full reputations; the next row
         // uses 4 and 5 for its four.
         GV::Goal1_6 = 5;
         GV::LVL_Freigeschalten = 6;
       },
       true, "Reputation victory!"},
      {"one of them at 99", 0,
       [] {
         GV::Rep_Nachbarschaft = GV::Rep_Skatepark = GV::Rep_Innenstadt = GV::Rep_Einkaufszentrum = 100;
         GV::Rep_Strand = 99;
         GV::Goal1_6 = 4;
         GV::LVL_Freigeschalten = 5;
       },
       false, ""},
      {"exactly 10000 in cash", 1, [] { GV::Geld = 10000.0f; }, true, "Money victory!"},
      {"a cent short", 1, [] { GV::Geld = 9999.99f; }, false, ""},
      {"the lemon house", 2, [] { GV::ZitronenHaus = true; }, true, "Lemon house victory!"},
      {"no lemon house", 2, [] { GV::Geld = 50000.0f; }, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProcessState();
    GV::Spielmodi = c.mode;
    // Enough points for first place in the list of each mode.
    GV::GamePoints = 25000;
    GV::SaveGameName = "Winner";
    c.setup();
    ContinueFromSaveMenu();
    EXPECT_EQ(Shown("Report/Winning"), c.wins);
    EXPECT_EQ(GV::Spielgewonnen, c.wins);
    EXPECT_EQ(GV::WinningAnzeige, c.wins);
    if (c.wins) {
      EXPECT_FALSE(Shown("Canvas/SaveMenu")) << "the win comes before the save page";
      EXPECT_EQ(TextOf("Report/Winning/Title"), c.title);
      // Places count from 0, so this is the first of five; 5 means no place at all.
      EXPECT_EQ(HighscoreScript::HighscorePlazierung, 0);
      EXPECT_NE(TextOf("Report/Winning/HighscoreLine").find("You made the top 5"), std::string::npos);
      auto* rain = S().Find("Report/Winning/LemonRain")->GetComponent<LemonRain>();
      EXPECT_TRUE(rain->IsAlive());
      // There is one list text per mode, indexed by the mode number, and an entry begins with the
      // name followed by the points.
      EXPECT_NE(HighscoreScript::Listen[static_cast<size_t>(c.mode)].find("Winner%Wert%25000"), std::string::npos);
    } else {
      // Without a win, tapping continue in the save menu leads straight to leaving the scene.
      auto* fade = S().Find("Transition/ScreenOUT")->GetComponent<engine::Animator>();
      EXPECT_EQ(fade->CurrentState(), "FadeOut") << "the closing fade runs";
    }
  }
}

// A win without a place in the list says so once.
TEST_F(WinningTest, AWinWithoutAPlaceSaysSoOnce) {
  GV::Spielmodi = 1;
  GV::Geld = 10000.0f;
  GV::GamePoints = 0;
  ContinueFromSaveMenu();
  ASSERT_TRUE(Shown("Report/Winning"));
  EXPECT_EQ(HighscoreScript::HighscorePlazierung, 5);
  EXPECT_EQ(TextOf("Report/Winning/HighscoreLine"), "Not enough points for the top 5 this time.");
  EXPECT_EQ(TextOf("Report/Winning/PlaceLine"), "");
}

TEST_F(WinningTest, AWonGameOnlyOpensTheSaveMenuAgain) {
  GV::Spielmodi = 1;
  GV::Geld = 12000.0f;
  GV::GamePoints = 500;
  ContinueFromSaveMenu();
  ASSERT_TRUE(GV::Spielgewonnen);
  // The win has already been entered here, so any later difference would be a second entry.
  const std::string lists = HighscoreScript::FileText(HighscoreScript::Listen);
  Tap("Report/Winning/Continue");
  Frames(1);
  // Season 2 opens with the first win.
  EXPECT_TRUE(Shown("Report/S2UnlockedScreen"));
  Tap("Report/S2UnlockedScreen/Continue");
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/SaveMenu"));
  // Lowered by hand, so that the check below shows that continuing does not raise it a second time
  // for a game already won.
  GV::WinningAnzeige = false;
  Tap("Canvas/SaveMenu/Continue");
  Frames(1);
  EXPECT_FALSE(Shown("Report/Winning"));
  EXPECT_FALSE(GV::WinningAnzeige);
  EXPECT_EQ(HighscoreScript::FileText(HighscoreScript::Listen), lists) << "no second entry";
}

TEST_F(WinningTest, SeasonTwoOpensOnceAndTheSettingSurvivesARestart) {
  GV::Spielmodi = 2;
  GV::ZitronenHaus = true;
  ContinueFromSaveMenu();
  Tap("Report/Winning/Continue");
  Frames(1);
  EXPECT_TRUE(Shown("Report/S2UnlockedScreen"));
  EXPECT_EQ(GV::UnlockedSeasons, 1);
  EXPECT_EQ(E().settings().GetInt("UnlockedSeasons", 0), 1);
  // A new engine has to find the value in the stored settings, which shows that it was written out
  // and not just held in memory.
  StartEngine();
  EXPECT_EQ(E().settings().GetInt("UnlockedSeasons", 0), 1);

  // Already open, or a season-2 game: straight to the save menu.
  for (int season : {0, 1}) {
    ResetProcessState();
    StartEngine();
    // The new engine knows no test scenes until they are registered again.
    RegisterTestScenes();
    GV::Season = season;
    // Pass 0 is a first-season game with season 2 already open; pass 1 is a season-2 game whose
    // counter is still 0. Neither may show the unlock screen.
    GV::UnlockedSeasons = season == 0 ? 1 : 0;
    freigeschalten_Logik& logic = DayEnd();
    // The day end has opened this menu already. Hiding it makes its return proof of what
    // S2UnlockCheck did.
    logic.SaveMenu->SetActive(false);
    logic.S2UnlockCheck();
    EXPECT_FALSE(Shown("Report/S2UnlockedScreen")) << season;
    EXPECT_TRUE(Shown("Canvas/SaveMenu")) << season;
  }
}

TEST_F(WinningTest, TheSaveMenuSavesAndReturnsToManagement) {
  GV::Spielstand = "/SaveGame2.sav";
  GV::Spieltag = 7;
  ContinueFromSaveMenu();
  // Saving and the scene change take place behind the closing fade, so the test runs on until the
  // new scene is there, up to a limit of 200.
  ASSERT_TRUE(RunUntil([&] { return S().buildIndex() == 1; }, 200));
  std::optional<std::string> saved = E().data().ReadText("/SaveGame2.sav");
  ASSERT_TRUE(saved.has_value());
  // The day stands between two separators, which keeps 7 from matching inside a longer number.
  EXPECT_NE(saved->find("%SAVE%7%SAVE%"), std::string::npos);
}

TEST_F(WinningTest, TheHundredDayEndShowsTheSummaryAndEntersTheGame) {
  GV::Spielmodi = 0;
  GV::Spieltag = 100;
  GV::GamePoints = 18000;
  GV::SaveGameName = "Centurion";
  GV::Geld = 432.5f;
  GV::Gesammteinnahmen = 1234.5f;
  GV::Kunden_Bedient = 100;
  // A counter of 150 over 100 customers gives 1.5 out of 3 each, shown as 50%.
  GV::GesammtzufriedenheitsCounter = 150;
  GV::KundenHappy = 40;
  // The first location is not counted as new, so 4 unlocked gives 3 in the list below.
  GV::LVL_Freigeschalten = 4;
  GV::GameGoalsCounter = 7;
  GV::Goal9_12 = 1;  // the income goal of 1000 is already reached
  // With both goal counters already advanced, no reward page comes before the summary, and the
  // cash is still 432.5 when the list entry is written.
  GV::Goal14_16 = 1;
  DayEnd();
  ASSERT_TRUE(Shown("Report/SpielfazitBox"));
  Frames(1);
  EXPECT_EQ(TextOf("Report/SpielfazitBox/Heading"), "100 days at a glance");
  EXPECT_EQ(TextOf("Report/SpielfazitBox/Stats"),
            "- Money earned: 1234.50$\n"
            "- Customers served: 100\n"
            "- Delighted customers: 40\n"
            "- New places unlocked: 3\n"
            "- Research finished: 0\n"
            "- Upgrades bought: 0\n"
            "- Stands bought: 0\n"
            "- Average satisfaction: 50%\n"
            "- Ice melted: 0\n"
            "- Adverts booked: 0\n"
            "- Advert videos watched: 0\n"
            "- Goals reached: 7\n"
            "- Secrets found: 0\n");
  EXPECT_EQ(TextOf("Report/SpielfazitBox/Points"), "Points: 18000");
  EXPECT_EQ(TextOf("Report/SpielfazitBox/Highscore"),
            "You took place 2 of the highscore list after 100 days – well done!");
  // Counted from 0, so 1 is the place 2 of the text: 18000 points fall behind the entry with
  // 19871. The entry holds name, points and cash in that order.
  EXPECT_EQ(HighscoreScript::HighscorePlazierung, 1);
  EXPECT_NE(
      HighscoreScript::Listen[0].find("Sveno%Wert%19871%Wert%19582%Score%Centurion%Wert%18000%Wert%432.5%Score%Lenz"),
      std::string::npos);
  // The summary moves the mode on from 0, while the entry above still went into the list of mode
  // 0, the one that was played.
  EXPECT_EQ(GV::Spielmodi, 1);
  EXPECT_FALSE(freigeschalten_Logik::Spielfazitanzeiger);

  // Playing on leads to the save menu; the summary is not built again.
  Tap("Report/SpielfazitBox/PlayOn");
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/SaveMenu"));
  EXPECT_EQ(GV::Spielmodi, 1);
}

TEST_F(WinningTest, AverageSatisfaction) {
  struct Case {
    int z, k;
    float value;
    const char* shown;
  };
  // The average is z / k as a share of 3, in percent: 150 / 100 gives 50, 300 / 100 gives 100, and
  // 1 / 3 gives 11.11, shown as 11. No customers or a negative counter gives 0.
  for (const Case& c : {Case{0, 0, 0.0f, "0"}, Case{150, 0, 0.0f, "0"}, Case{-5, 10, 0.0f, "0"},
                        Case{150, 100, 50.0f, "50"}, Case{300, 100, 100.0f, "100"}, Case{1, 3, 11.111112f, "11"}}) {
    float v = summaryScript::Kundenzufriedenheitsdurchschnitt(c.z, c.k);
    EXPECT_FLOAT_EQ(v, c.value) << c.z << "/" << c.k;
    // StatsLines takes no arguments and reads these two globals.
    GV::GesammtzufriedenheitsCounter = c.z;
    GV::Kunden_Bedient = c.k;
    I18n::Fields();
    std::string stats = summaryScript::StatsLines();
    // Including the percent sign and the start of the next line pins the whole figure, so extra
    // decimals would fail.
    EXPECT_NE(stats.find(std::string("Average satisfaction: ") + c.shown + "%\n- Ice"), std::string::npos) << stats;
  }
}

// The game that ended is saved as it ended (its last day is not lost), then reset.
TEST_F(WinningTest, ClosingAnEndedGameSavesItAndResets) {
  // A finished game in slot 3; slot 1 holds another game that must not be overwritten.
  ASSERT_TRUE(E().data().WriteText("/SaveGame1.sav", "another game"));
  // The reset puts the path back to slot 1, so the game has to be saved before it; in the other
  // order the last day would land in slot 1 and overwrite the game there.
  GV::Spielstand = "/SaveGame3.sav";
  GV::Spielmodi = 0;
  GV::Spieltag = 100;
  GV::Spielgewonnen = true;
  GV::UnlockedSeasons = 1;
  GV::Language = "de";
  GV::Geld = 999.0f;
  GV::PreisproBecher = 1.5f;
  GV::NeonSign = true;
  GV::Goal1_6 = 3;
  GV::GoalS2_12_13 = 2;
  GV::Rep_Arcade = 55;
  GV::LVL3Profil = "1T4T5T6";
  GV::Season = 1;
  GV::Kunden_SchlangezuLang = 4;
  GV::MenuSpeed = 1.0f;
  DayEnd();
  ASSERT_TRUE(Shown("Report/SpielfazitBox"));
  Frames(1);
  // The values are checked without running a frame, so saving and resetting must both happen
  // within the tap itself.
  Tap("Report/SpielfazitBox/CloseGame");
  EXPECT_EQ(GV::Spielstand, "/SaveGame1.sav");
  EXPECT_EQ(GV::Geld, 30.0f);
  EXPECT_FLOAT_EQ(GV::PreisproBecher, 0.8f);
  EXPECT_FALSE(GV::NeonSign);
  EXPECT_EQ(GV::Language, "en");
  EXPECT_EQ(GV::Goal1_6, 0);
  EXPECT_EQ(GV::GoalS2_12_13, 0);
  EXPECT_EQ(GV::Rep_Arcade, 0);
  EXPECT_EQ(GV::LVL3Profil, "0T0T0T0");
  EXPECT_EQ(GV::Season, 0);
  EXPECT_EQ(GV::Spieltag, 0);
  EXPECT_TRUE(GV::backtoMain);
  EXPECT_FALSE(GV::Spielgewonnen) << "the next game can be won";
  EXPECT_FALSE(GV::WinningAnzeige) << "the next game opens without the end notice";
  // Kept.
  EXPECT_EQ(GV::Spielmodi, 1);
  EXPECT_EQ(GV::UnlockedSeasons, 1);
  EXPECT_EQ(GV::Kunden_SchlangezuLang, 4);

  // Back in the main menu; the other slot is untouched.
  ASSERT_TRUE(RunUntil([&] { return S().buildIndex() == 0; }, 200));
  // Raised by closing the game and lowered again by the time the main menu is reached.
  EXPECT_FALSE(GV::backtoMain);
  EXPECT_EQ(E().data().ReadText("/SaveGame1.sav").value_or(""), "another game");
  // The ended game's own slot holds its last day, its mode (moved on by the summary) and
  // its win.
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame3.sav"));
  EXPECT_EQ(GV::Spieltag, 100);
  EXPECT_EQ(GV::Geld, 999.0f);
  EXPECT_EQ(GV::Season, 1);
  EXPECT_EQ(GV::Spielmodi, 1);
  EXPECT_TRUE(GV::Spielgewonnen);
}

TEST_F(WinningTest, AGameAfterAClosedWonGameCanBeWonAgain) {
  GV::Spielmodi = 1;
  GV::Geld = 10000.0f;
  GV::GamePoints = 300;
  ContinueFromSaveMenu();
  ASSERT_TRUE(GV::Spielgewonnen);
  // The reset is called directly, without going through a page. It has to clear Spielgewonnen, or
  // the second win would be passed over as already told.
  S().FindObjectOfType<closeGameHandler>(true)->resetGameStats();
  ASSERT_TRUE(RunUntil([&] { return S().buildIndex() == 0; }, 200));
  // The mode is not set again, because the reset keeps it at 1, where 10500 in cash wins. The 400
  // points beat the first game's 300, so the second win takes first place.
  GV::Geld = 10500.0f;
  GV::GamePoints = 400;
  ContinueFromSaveMenu();
  EXPECT_TRUE(Shown("Report/Winning"));
  EXPECT_EQ(HighscoreScript::HighscorePlazierung, 0);
}

TEST_F(WinningTest, ClosingAGameFromTheSummaryGoesToTheMainMenu) {
  // Day 100 is enough to bring up the summary, even with nothing earned and no page to step
  // through.
  GV::Spieltag = 100;
  DayEnd();
  Frames(1);
  Tap("Report/SpielfazitBox/CloseGame");
  ASSERT_TRUE(RunUntil([&] { return S().buildIndex() == 0; }, 200));
  EXPECT_FALSE(GV::backtoMain);
}

// Whole days played through the script runner on the real scenes: the management scene,
// a street day, the day-end report and its save menu. Each case sets up a game just short
// of a milestone and plays on until it is reached.
#include <sstream>

#include "DiskFull.h"
#include "Fixture.h"
#include "app/ScriptRunner.h"
#include "engine/UI.h"
#include "persist/SlotSummary.h"
#include "progress/HighscoreScript.h"
#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;

// From the management scene through a skipped street day into the day-end report.
const char* kPlayDay =
    "scene 1\n"
    "set Menge_Zitronen 30\n"
    "set Menge_Zucker 30\n"
    "set Menge_Eis 90\n"
    "set Menge_Becher 50\n"
    "tap Canvas/Button_task/StartDay\n"
    "run 2\n"
    "tap Canvas/Buttons/SkipDay\n"
    "run 2\n"
    "tap Canvas/Infobox/Continue\n"
    "run 2\n";

class GamesTest : public GameTest {
 protected:
  // Runs script lines; the test fails on the first line that fails.
  void Script(const std::string& lines) {
    std::ostringstream out, err;
    ScriptRunner runner(E(), nullptr, out, err);
    std::istringstream in(lines);
    ASSERT_EQ(runner.Run(in), 0) << err.str() << "\n" << out.str() << Ui("");
    out_ += out.str();
  }
  std::string Ui(const std::string& prefix) {
    std::ostringstream out, err;
    ScriptRunner runner(E(), nullptr, out, err);
    std::string error;
    runner.Execute("ui " + prefix, error);
    return out.str();
  }
  bool Shown(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "";
  }
  // The title lines of the report pages, tapping on until the report is over.
  std::vector<std::string> Pages() {
    std::vector<std::string> titles;
    for (int i = 0; i < 40 && Shown("Report/BenefitsMenu"); ++i) {
      titles.push_back(TextOf("Report/BenefitsMenu/Title"));
      Script("tap Report/BenefitsMenu/Continue\nframes 2\n");
    }
    return titles;
  }
  // The save menu's control and the fade back to management.
  void SaveAndGoOn() {
    ASSERT_TRUE(Shown("Canvas/SaveMenu"));
    Script("tap Canvas/SaveMenu/Save\nrun 2\n");
  }
  std::string out_;
};

using Titles = std::vector<std::string>;

}  // namespace

TEST_F(GamesTest, ReputationEightyOpensTheSkatePark) {
  Script("seed 7\nset Rep_Nachbarschaft 79\n");
  Script(kPlayDay);
  ASSERT_EQ(S().buildIndex(), 2);
  EXPECT_GE(GV::Rep_Nachbarschaft, 80);
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Text"), "Your good reputation opens a new location:");
  EXPECT_EQ(Pages().front(), "Skate Park");
  EXPECT_EQ(GV::LVL_Freigeschalten, 2);
  SaveAndGoOn();
  EXPECT_EQ(S().buildIndex(), 1);
  EXPECT_NE(E().data().ReadText("/SaveGame1.sav").value_or("").find("%SAVE%2%SAVE%"), std::string::npos);
}

TEST_F(GamesTest, FiveAreasAtFullReputationOpenTheFirstSecretLocation) {
  Script(
      "seed 3\nset Rep_Nachbarschaft 100\nset Rep_Skatepark 100\nset Rep_Innenstadt 100\n"
      "set Rep_Einkaufszentrum 100\nset Rep_Strand 100\nset LVL_Freigeschalten 5\nset Goal9_12 4\n"
      // A money game, so that full reputation is not already a win; the happy day is had.
      "set Spielmodi 1\nset Allezufrieden True\n");
  std::vector<Titles> days;
  for (int day = 0; day < 5; ++day) {
    Script(kPlayDay);
    ASSERT_EQ(S().buildIndex(), 2);
    days.push_back(Pages());
    SaveAndGoOn();
  }
  for (int day = 0; day < 4; ++day) EXPECT_EQ(days[static_cast<size_t>(day)], Titles{"Reward: 250.00$"}) << day;
  EXPECT_EQ(days[4], (Titles{"Reward: 250.00$", "Spooky Town"}));
  EXPECT_EQ(GV::Goal1_6, 5);
  EXPECT_EQ(GV::LVL_Freigeschalten, 6);
}

TEST_F(GamesTest, IncomePastTwoGoalsInOneDayPaysTheFinalAmountTwice) {
  // Past 1000 already, but the income goals not yet counted: the day's takings cross 2500.
  Script("seed 7\nset Gesammteinnahmen 2490\nset Allezufrieden True\n");
  Script(kPlayDay);
  ASSERT_EQ(S().buildIndex(), 2);
  const float takings = GV::Einnahmen;
  ASSERT_GE(2490.0f + takings, 2500.0f);
  EXPECT_EQ(Pages(), (Titles{"Reward: 100.00$", "Reward: 100.00$"}));
  EXPECT_EQ(GV::Goal9_12, 2);
  EXPECT_FLOAT_EQ(GV::Gesammteinnahmen, 2490.0f + takings + 200.0f);
}

TEST_F(GamesTest, ResearchOfTheFirstStepEndsWithTwoPages) {
  Script(
      "seed 7\nset laufende_Forschung True\nset WelcheForschung 1\nset RestForschungsTage 1\n"
      "set Allezufrieden True\n");
  Script(kPlayDay);
  // One research, two things: the second page does not read as a second research.
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Title"), "Juicer");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Text"), "Research completed!");
  Script("tap Report/BenefitsMenu/Continue\nframes 2\n");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Title"), "Music box");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Text"), "Also unlocked by this research");
  Pages();
  EXPECT_EQ(GV::Forschung_Produktivität, 1);
  EXPECT_EQ(GV::AbgeschlosseneForschung, 2);
  EXPECT_FALSE(GV::laufende_Forschung);
}

TEST_F(GamesTest, APerfectRecipeIsAnnounced) {
  // Every ideal value of the neighbourhood is known; the next day finds the recipe perfect.
  Script("seed 7\nset LVL1Profil 0T4T4T4\nset Allezufrieden True\n");
  Script(kPlayDay);
  EXPECT_EQ(GV::LVL1Profil, "1T4T4T4");
  EXPECT_EQ(TextOf("Report/BenefitsMenu/Text"), "You found a perfect recipe!");
  EXPECT_EQ(Pages(), Titles{"Well done!"});
  EXPECT_EQ(GV::PerfekteRezepte, 1);
  EXPECT_FALSE(GV::PerfekteRezeptbool);
}

TEST_F(GamesTest, TheHundredthDayEndsWithTheSummaryAndAHighscore) {
  Script("seed 7\nset Spieltag 99\nset GamePoints 18500\nset SaveGameName Marathon\n");
  Script(kPlayDay);
  ASSERT_EQ(GV::Spieltag, 100);
  Pages();
  ASSERT_TRUE(Shown("Report/SpielfazitBox"));
  EXPECT_EQ(TextOf("Report/SpielfazitBox/Heading"), "100 days at a glance");
  EXPECT_NE(TextOf("Report/SpielfazitBox/Highscore").find("You took place 2"), std::string::npos);
  std::string file = E().data().ReadText(HighscoreScript::FileName).value_or("");
  EXPECT_NE(file.find("Sveno%Wert%19871%Wert%19582%Score%Marathon%Wert%"), std::string::npos) << file;
  EXPECT_EQ(GV::Spielmodi, 1);
  Script("tap Report/SpielfazitBox/PlayOn\nframes 2\n");
  SaveAndGoOn();
  EXPECT_EQ(S().buildIndex(), 1);
}

// Closing the game the summary ended keeps its last day: the slot holds day 100 and loads
// on to day 101 without the summary again. A save that fails then is told, and the game
// stays until the player closes it once more.
TEST_F(GamesTest, ClosingTheEndedGameKeepsItsLastDay) {
  Script("seed 7\nset Spieltag 99\nset SaveGameName Marathon\n");
  Script(kPlayDay);
  Pages();
  ASSERT_TRUE(Shown("Report/SpielfazitBox"));
  {
    DiskFull full;
    Script("tap Report/SpielfazitBox/CloseGame\nframes 30\n");
  }
  EXPECT_EQ(S().buildIndex(), 2);
  EXPECT_EQ(TextOf("Infobox/Warning/Card/Text"), "Your game could not be saved. Please try again.");
  Script("tap Infobox/Warning/Card/OK\ntap Report/SpielfazitBox/CloseGame\nrun 2\n");
  ASSERT_EQ(S().buildIndex(), 0);
  EXPECT_NE(SummariseSlot(1).summary.find("Day: 100"), std::string::npos) << SummariseSlot(1).summary;
  Script("load 1\nframes 2\n");
  EXPECT_EQ(S().buildIndex(), 1);
  EXPECT_EQ(GV::Spieltag, 101);
  EXPECT_EQ(GV::SaveGameName, "Marathon");
}

TEST_F(GamesTest, EachModeIsWonAndTheFirstWinOpensSeasonTwo) {
  struct Case {
    int mode;
    const char* setup;
    const char* title;
  };
  const Case cases[] = {
      {0,
       "set Rep_Nachbarschaft 100\nset Rep_Skatepark 100\nset Rep_Innenstadt 100\nset Rep_Einkaufszentrum 100\n"
       "set Rep_Strand 100\nset LVL_Freigeschalten 6\nset Goal1_6 5\nset Goal9_12 4\n",
       "Reputation victory!"},
      {1, "set Geld 10500\n", "Money victory!"},
      {2, "set ZitronenHaus True\nset CoolerStand True\nset PavillonStand True\nset AlleStands True\n",
       "Lemon house victory!"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    GV::Spielgewonnen = false;
    Script("seed 7\nset Spielmodi " + std::to_string(c.mode) + "\nset GamePoints 30000\nset SaveGameName Winner" +
           std::to_string(c.mode) + "\nset Allezufrieden True\n" + c.setup);
    Script(kPlayDay);
    Pages();
    // The win is told right after the day's news; the one save page comes after it.
    EXPECT_FALSE(Shown("Canvas/SaveMenu"));
    ASSERT_TRUE(Shown("Report/Winning"));
    EXPECT_EQ(TextOf("Report/Winning/Title"), c.title);
    EXPECT_NE(TextOf("Report/Winning/HighscoreLine").find("You made the top 5"), std::string::npos);
    EXPECT_TRUE(GV::Spielgewonnen);
    Script("tap Report/Winning/Continue\nframes 2\n");
    EXPECT_EQ(Shown("Report/S2UnlockedScreen"), first);
    if (first) Script("tap Report/S2UnlockedScreen/Continue\nframes 2\n");
    first = false;
    SaveAndGoOn();
    EXPECT_EQ(S().buildIndex(), 1);
    // The management scene tells the end of the game as good news.
    EXPECT_TRUE(Shown("Infobox/Warning"));
    EXPECT_EQ(TextOf("Infobox/Warning/Card/Strip/Title"), "Congratulations!");
  }
  // The season stays open after a restart of the game.
  StartEngine();
  EXPECT_EQ(E().settings().GetInt("UnlockedSeasons", 0), 1);
  std::string file = E().data().ReadText(HighscoreScript::FileName).value_or("");
  for (int mode = 0; mode < 3; ++mode) {
    EXPECT_TRUE(SplitAt(file, "%Liste%")[static_cast<size_t>(mode)].starts_with("Winner" + std::to_string(mode)))
        << mode;
  }
}

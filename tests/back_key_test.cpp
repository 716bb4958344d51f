// The back key, screen by screen, as a script presses it: it closes the topmost box or
// panel, steps back one panel, pauses a day, and asks before it leaves a game or quits.
#include <sstream>

#include "Fixture.h"
#include "app/ScriptRunner.h"

namespace {

// One row of the table: a script that reaches a screen, a script that looks at it after the key,
// and the texts its output must and must not contain.
struct BackCase {
  // Becomes the last part of the test's name, so it must be unique and made of ASCII letters and
  // digits only.
  const char* name;
  // May press the key itself; the press under test is then the second one, as in
  // QuitQuestionStays, where the first press opens the question and the second closes it.
  const char* setup;  // the screen before the key
  const char* check;  // commands run after the key and 30 frames
  // Plain substrings, found anywhere in the output. The space that ends "scene=1 " keeps it from
  // matching a longer number such as 10. An empty list demands nothing.
  std::vector<const char*> shown;
  // Also substrings, so "Canvas/KaufMenu" rules out each path beneath that panel too. Several rows
  // look up the very path they list here, which works only because the ui command does not echo a
  // path it finds nothing for.
  std::vector<const char*> gone;
};

// A main menu that is past its first-start language question.
constexpr const char* kMenu = "setting firstStart 1\nscene 0\nframes 5\n";
// Opens three sheets on top of each other: season, slot, name entry. The key should take away just
// the last, so NameEntryCloses expects Slot1 of the sheet below to be back.
constexpr const char* kNameMenu =
    "setting firstStart 1\nscene 0\nframes 5\ntap Canvas/MainMenu/NewGame\nframes 30\n"
    "tap Canvas/SeasonMenu/Choose\nframes 30\ntap Canvas/NewGameMenu/Slot1\nframes 30\n";
constexpr const char* kManagement = "scene 1\nframes 5\n";
// The stock is set before scene 3 loads, so the day starts with it. PauseResumes and
// ReportContinues spell out the same lines with more steps behind them; a change here has to be
// made there as well.
constexpr const char* kStreet =
    "set Menge_Zitronen 30\nset Menge_Zucker 30\nset Menge_Eis 30\nset Menge_Becher 50\n"
    "scene 3\nframes 5\n";

class BackKeyTest : public GameTest, public ::testing::WithParamInterface<BackCase> {
 protected:
  // Plays a script on the fixture's engine and returns what this one script printed. The runner is
  // new for each call but the engine is not, so a second call carries on from the screen the first
  // one left.
  std::string Run(const std::string& script) {
    std::ostringstream out, err;
    // The streams are declared before the runner that writes to them, so they outlive it.
    ScriptRunner runner(E(), nullptr, out, err);
    std::istringstream in(script);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(runner.Run(in), 0) << err.str();
    return out.str();
  }
};

TEST_P(BackKeyTest, DoesWhatTheScreenMeans) {
  const BackCase& c = GetParam();
  // The setup's output is dropped on purpose. Taps print their path, so the "tapped
  // Canvas/KaufMenu/..." line from PanelsCloseAndTheCartEmpties would otherwise trip that row's
  // own "gone" entry.
  Run(c.setup);
  // Key, wait and check form one script, so the output searched below was printed entirely after
  // the key press.
  std::string after = Run(std::string("key escape\nframes 30\n") + c.check);
  for (const char* s : c.shown) EXPECT_NE(after.find(s), std::string::npos) << "missing: " << s << "\n" << after;
  for (const char* s : c.gone) EXPECT_EQ(after.find(s), std::string::npos) << "still there: " << s << "\n" << after;
}

// Most rows open something and expect one press to undo only the topmost layer. In
// LeaveQuestionStays the first press opens the question and the second closes it; the check then
// prints the scene at once and again 60 frames later. One "scene=1 " would satisfy the "shown"
// list, so it is "scene=0" in the "gone" list that proves the game was not left in the meantime.
// The function at the end turns each row's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTest,
    ::testing::Values(BackCase{"MainMenuAsksToQuit", kMenu, "ui Canvas/QuitBox/Title\n", {"Quit the game?"}, {}},
                      BackCase{"QuitQuestionStays",
                               "setting firstStart 1\nscene 0\nframes 5\nkey escape\nframes 20\n",
                               "ui Canvas/QuitBox\nui Canvas/MainMenu/NewGame\n",
                               {"Canvas/MainMenu/NewGame\tbutton\t1"},
                               {"Canvas/QuitBox"}},
                      BackCase{"MainMenuSheetCloses",
                               "setting firstStart 1\nscene 0\nframes 5\ntap Canvas/MainMenu/Load\nframes 30\n",
                               "ui Canvas/LoadMenu\nui Canvas/QuitBox\n",
                               {},
                               {"Canvas/LoadMenu", "Canvas/QuitBox"}},
                      BackCase{"NewestSheetClosesFirst",
                               "setting firstStart 1\nscene 0\nframes 5\ntap Canvas/MainMenu/NewGame\nframes 30\n"
                               "tap Canvas/SeasonMenu/Choose\nframes 30\n",
                               "ui Canvas/SeasonMenu/Choose\nui Canvas/NewGameMenu/Slot1\n",
                               {"Canvas/SeasonMenu/Choose"},
                               {"Canvas/NewGameMenu"}},
                      BackCase{"QuestionBoxClosesBeforeItsSheet",
                               "setting firstStart 1\nscene 0\nframes 5\ntap Canvas/MainMenu/Settings\nframes 30\n"
                               "tap Canvas/SettingsMenu/Scroll/Rows/DangerRow/ResetSeasons\nframes 20\n",
                               "ui Canvas/ConfirmBox\nui Canvas/SettingsMenu/Strip\n",
                               {"Canvas/SettingsMenu/Strip"},
                               {"Canvas/ConfirmBox"}},
                      BackCase{"OpenChoiceListClosesFirst",
                               "setting firstStart 1\nscene 0\nframes 5\ntap Canvas/MainMenu/NewGame\nframes 30\n"
                               "tap Canvas/SeasonMenu/Choose\nframes 30\ntap Canvas/NewGameMenu/Slot1\nframes 30\n"
                               "tap Canvas/NameMenu/Mode\nframes 2\n",
                               "ui Canvas/NameMenu/Mode\nui Canvas/NameMenu/Start\n",
                               {"Canvas/NameMenu/Start"},
                               {"Canvas/NameMenu/Mode/List"}},
                      BackCase{"NameEntryCloses",
                               kNameMenu,
                               "ui Canvas/NameMenu\nui Canvas/NewGameMenu/Slot1\n",
                               {"Canvas/NewGameMenu/Slot1"},
                               {"Canvas/NameMenu"}},
                      BackCase{"ManagementAsksToLeave",
                               kManagement,
                               "ui Infobox/LeaveGame/Card/Strip/Title\nscene?\n",
                               {"Back to the main menu?", "scene=1 "},
                               {}},
                      BackCase{"LeaveQuestionStays",
                               "scene 1\nframes 5\nkey escape\nframes 20\n",
                               "ui Infobox/LeaveGame\nscene?\nframes 60\nscene?\n",
                               {"scene=1 "},
                               {"Infobox/LeaveGame", "scene=0"}},
                      BackCase{"PanelsCloseAndTheCartEmpties",
                               "scene 1\nframes 5\ntap Canvas/Button_task/Kaufen\nframes 30\n"
                               "tap Canvas/KaufMenu/Zitronen_Menu/Zitronen1/more\n",
                               "ui Canvas/KaufMenu/Strip\nget ZitronenKaufMenge\nui Infobox/LeaveGame\n",
                               {"ZitronenKaufMenge=0"},
                               {"Canvas/KaufMenu", "Infobox/LeaveGame"}},
                      BackCase{"ReputationGoesBackToTheStatistics",
                               "scene 1\nframes 5\ntap Canvas/Button_task/Stats\nframes 30\n"
                               "tap Canvas/StatsMenu/Reputation\nframes 30\n",
                               "ui Canvas/StatsMenu/Strip\nui Canvas/ReputationMenu/Strip\n",
                               {"Canvas/StatsMenu/Strip"},
                               {"Canvas/ReputationMenu"}},
                      BackCase{"LanguageFromTheSettingsGoesBackToThem",
                               "setting firstStart 1\nscene 0\nframes 5\ntap Canvas/MainMenu/Settings\nframes 30\n"
                               "tap Canvas/SettingsMenu/Scroll/Rows/LanguageRow/Change\nframes 30\n",
                               "ui Canvas/SettingsMenu/Strip\nui Canvas/LanguageMenu/Strip\n",
                               {"Canvas/SettingsMenu/Strip"},
                               {"Canvas/LanguageMenu"}},
                      BackCase{"ReputationFromTheForecastCloses",
                               "scene 1\nframes 5\ntap Canvas/MainMenu/Forecast/Reputation\nframes 30\n",
                               "ui Canvas/ReputationMenu/Strip\nui Infobox/LeaveGame\n",
                               {},
                               {"Canvas/ReputationMenu", "Infobox/LeaveGame"}},
                      BackCase{
                          "InfoBoxClosesBeforeThePanel",
                          "scene 1\nframes 5\ntap Canvas/Button_task/Kaufen\nframes 30\ntap Canvas/KaufMenu/Question\n"
                          "frames 2\n",
                          "ui Infobox/Question\nui Canvas/KaufMenu/Strip\n",
                          {"Canvas/KaufMenu/Strip"},
                          {"Infobox/Question"}},
                      BackCase{"DayPauses", kStreet, "ui Canvas/Blur/Resume\n", {"Canvas/Blur/Resume"}, {}},
                      BackCase{"PauseResumes",
                               "set Menge_Zitronen 30\nset Menge_Zucker 30\nset Menge_Eis 30\nset Menge_Becher 50\n"
                               "scene 3\nframes 5\nkey escape\nframes 5\n",
                               "ui Canvas/Blur\nui Canvas/Buttons/Pause\n",
                               {"Canvas/Buttons/Pause"},
                               {"Canvas/Blur"}},
                      BackCase{"ReportContinues",
                               "set Menge_Zitronen 30\nset Menge_Zucker 30\nset Menge_Eis 30\nset Menge_Becher 50\n"
                               "scene 3\nframes 5\ntap Canvas/Buttons/SkipDay\nframes 60\n",
                               "frames 60\nscene?\n",
                               {"scene=2 DayEnd"},
                               {}},
                      BackCase{"GoodNewsPageContinues",
                               "set Rep_Nachbarschaft 80\nscene 2\nframes 5\n",
                               "ui Report/BenefitsMenu/Continue\nui Canvas/SaveMenu/Save\n",
                               {"Canvas/SaveMenu/Save"},
                               {"Report/BenefitsMenu"}},
                      BackCase{"SavePageSaves",
                               "set SaveGameName Joe\nscene 2\nframes 5\n",
                               "frames 60\nscene?\n",
                               {"scene=1 Management"},
                               {}}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

// The quit question's answer ends the program (the script ends with it).
TEST_F(GameTest, TheQuitAnswerEndsTheProgram) {
  std::ostringstream out, err;
  ScriptRunner runner(E(), nullptr, out, err);
  // The closing "scene?" is bait: it would print a line if the script went on after the quit.
  std::istringstream in(
      "setting firstStart 1\nscene 0\nframes 5\nkey escape\nframes 20\ntap Canvas/QuitBox/Quit\nscene?\n");
  EXPECT_EQ(runner.Run(in), 0) << err.str();
  EXPECT_TRUE(E().QuitRequested());
  // The expected tail of the output. A line printed by "scene?" would follow it and make the
  // comparison fail.
  const std::string end = "tapped Canvas/QuitBox/Quit\nquit\n";
  // Must stop the test: the sizes are unsigned, so with output shorter than these 32 characters,
  // say 10, the subtraction below would wrap round and substr would throw.
  ASSERT_GE(out.str().size(), end.size());
  EXPECT_EQ(out.str().substr(out.str().size() - end.size()), end) << "nothing runs after the quit";
}

// A language chosen from the settings starts the menu again in it, with the settings open.
TEST_F(GameTest, ALanguageChosenFromTheSettingsReturnsToThem) {
  std::ostringstream out, err;
  ScriptRunner runner(E(), nullptr, out, err);
  // Picking "de" restarts the menu, so the last 30 frames give it time to come back before the
  // strip is looked up.
  std::istringstream in(
      "setting firstStart 1\nscene 0\nframes 5\ntap Canvas/MainMenu/Settings\nframes 30\n"
      "tap Canvas/SettingsMenu/Scroll/Rows/LanguageRow/Change\nframes 30\ntap Canvas/LanguageMenu/de\nframes 30\n"
      "ui Canvas/SettingsMenu/Strip\n");
  EXPECT_EQ(runner.Run(in), 0) << err.str();
  // The ui command also lists what lies below the path it is given, here the strip's title, with
  // tabs between the fields. This one line shows both that the settings are open and that their
  // text is German.
  EXPECT_NE(out.str().find("Canvas/SettingsMenu/Strip/Title\ttext\t-\tEinstellungen"), std::string::npos) << out.str();
}

// Leaving from the question closes the game into the main menu.
TEST_F(GameTest, TheLeaveAnswerGoesToTheMainMenu) {
  std::ostringstream out, err;
  ScriptRunner runner(E(), nullptr, out, err);
  // The 90 frames leave time for the scene change. LeaveQuestionStays waits equally long after its
  // second press, 30 + 60 frames, and must still be in scene 1.
  std::istringstream in(
      "scene 1\nframes 5\nkey escape\nframes 20\ntap Infobox/LeaveGame/Card/Leave\nframes 90\n"
      "scene?\n");
  EXPECT_EQ(runner.Run(in), 0) << err.str();
  // Number and name are matched together, as "scene?" prints them.
  EXPECT_NE(out.str().find("scene=0 MainMenu"), std::string::npos) << out.str();
}

}  // namespace

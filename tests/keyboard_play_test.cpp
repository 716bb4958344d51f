// A whole day with the keyboard alone, from the first start of the main menu and back to
// it (tests/data/keyboard_day.script): every step a player takes is a key or a typed name.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Fixture.h"
#include "app/ScriptRunner.h"
#include "state/Game_Variables.h"

namespace {

TEST_F(GameTest, AKeyboardAlonePlaysADayFromTheMainMenuAndBack) {
  std::ifstream script(std::string(LEMONADE_TEST_DATA) + "/keyboard_day.script");
  ASSERT_TRUE(script) << "keyboard_day.script";
  std::ostringstream out, err;
  ScriptRunner runner(E(), nullptr, out, err);
  ASSERT_EQ(runner.Run(script), 0) << err.str() << out.str();
  const std::string o = out.str();

  // The steps in the order a player meets them.
  const char* steps[] = {"focus=Canvas/LanguageMenu/en",
                         "focus=Canvas/MainMenu/NewGame",
                         "focus=Canvas/NameMenu/Name",
                         "scene=10 Tutorial",
                         "focus=Canvas/Tutorial/Decline",
                         "focus=Canvas/Tutorial/Next",
                         "scene=1 Management",
                         "focus=Canvas/KaufMenu/Overview/Kaufen",
                         "Menge_Zitronen=10",
                         "Menge_Becher=25",
                         "focus=Canvas/Button_task/StartDay",
                         "scene=3 LVL1",
                         "focus=Canvas/Blur/Resume",
                         "focus=Canvas/Infobox/Continue",
                         "scene=2 DayEnd",
                         "focus=Canvas/SaveMenu/Save",
                         "Spieltag=2",
                         "focus=Infobox/LeaveGame/Card/Leave"};
  size_t at = 0;
  for (const char* step : steps) {
    size_t found = o.find(step, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << step << "\n" << o;
    at = found;
  }
  const std::string end = "scene=0 MainMenu\n";
  ASSERT_GE(o.size(), end.size());
  EXPECT_EQ(o.substr(o.size() - end.size()), end);

  // The day was saved into the slot chosen, under the typed name.
  std::ifstream slot(Dir() / "SaveGame1.sav");
  ASSERT_TRUE(slot);
  std::string saved((std::istreambuf_iterator<char>(slot)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("Lemon Joe"), std::string::npos);
  EXPECT_EQ(E().settings().GetString("lang", ""), "en") << "the language chosen with the keys";
}

}  // namespace

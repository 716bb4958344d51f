// Every screen of the game in every language, laid out with the window's fonts: each shown
// text fits its box at a readable size, no word is cut, and the fonts have every letter
// (the rule is TextFit's). The tour also holds the language switch: after choosing a
// language in the menu, every screen shows what a game started in that language shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "TextFit.h"
#include "app/ScriptRunner.h"
#include "frontend/Infobox.h"
#include "frontend/Widgets.h"
#include "progress/Benefit.h"
#include "progress/freigeschalten_Logik.h"
#include "state/Game_Variables.h"
#include "text/DummerText.h"
#include "text/I18n.h"

namespace {

using GV = Game_Variables;

const char* const kLanguages[] = {"en", "de", "in", "es", "it", "pl", "fr"};

// What every visible text of a screen shows, by object path.
using Screen = std::map<std::string, std::string>;

Screen ShownTexts(const engine::Scene& scene) {
  std::vector<engine::ui::Item> items;
  engine::ui::Collect(scene, items);
  Screen shown;
  for (const engine::ui::Item& item : items) {
    auto* t = item.object->GetComponent<engine::Text>();
    if (t && t->enabled() && !t->text.empty() && item.alpha > 0.0f) shown[item.object->Path()] = t->text;
  }
  return shown;
}

// The first start: the language menu, and the language %L chosen in it.
const char* const kFirstStart = R"(
scene 0
frames 30
check language menu
tap Canvas/LanguageMenu/%L
frames 60
)";

// A first start in language %P, and then the language %L chosen in the settings, which
// open again in it and are closed.
const char* const kSwitch = R"(
scene 0
frames 30
tap Canvas/LanguageMenu/%P
frames 60
tap Canvas/MainMenu/Settings
frames 40
tap Canvas/SettingsMenu/Scroll/Rows/LanguageRow/Change
frames 40
tap Canvas/LanguageMenu/%L
frames 60
tap Canvas/SettingsMenu/Close
frames 40
)";

// A walk through the screens as a script, from the main menu: "check NAME" looks at the
// screen, "pages PATH N FRAMES NAME" taps PATH N times and looks FRAMES frames after each
// tap (a tutorial page has typed itself out by then), "sayings" shows
// each saying of the menu, "announcements" each page of the day end.
const char* const kTour = R"(
check main menu
key escape
frames 30
check quit question
key escape
frames 30
sayings
tap Canvas/MainMenu/Highscores
frames 40
check highscores
tap Canvas/HighscoreMenu/List1
frames 10
check highscores money
tap Canvas/HighscoreMenu/List2
frames 10
check highscores lemon house
key escape
frames 30
tap Canvas/MainMenu/Settings
frames 40
check main menu settings
key escape
frames 30
tap Canvas/MainMenu/Load
frames 40
check load
key escape
frames 30
tap Canvas/MainMenu/NewGame
frames 40
check seasons
tap Canvas/SeasonMenu/PageRight
frames 40
check season 2
tap Canvas/SeasonMenu/PageLeft
frames 40
tap Canvas/SeasonMenu/Choose
frames 40
check slots
tap Canvas/NewGameMenu/Slot1
frames 40
check name
tap Canvas/NameMenu/Mode
frames 20
check win modes
scene 10
frames 600
check tutorial question
tap Canvas/Tutorial/Watch
frames 600
check tutorial
pages Canvas/Tutorial/Next 46 600 tutorial
set Menge_Zitronen 100
set Menge_Zucker 100
set Menge_Eis 350
set Menge_Becher 200
set Geld 12345.5
scene 1
frames 60
check management
tap Canvas/MainMenu/Forecast/Goals
frames 40
check goals
tap Canvas/GoalsMenu/Question
frames 40
check goals help
key escape
frames 30
key escape
frames 30
tap Canvas/MainMenu/Forecast/Reputation
frames 40
check reputation
key escape
frames 30
tap Canvas/MainMenu/Location/Choose
frames 40
check places
tap Canvas/PlacesMenu/Question
frames 40
check places help
key escape
frames 30
pages Canvas/PlacesMenu/Next 8 30 places
key escape
frames 30
tap Canvas/Button_task/Kaufen
frames 40
check shop lemons
tap Canvas/KaufMenu/Zitronen_Menu/Zitronen1/more
frames 10
check shop basket
tap Canvas/KaufMenu/Tabs/Zucker
frames 10
check shop sugar
tap Canvas/KaufMenu/Tabs/Eis
frames 10
check shop ice
tap Canvas/KaufMenu/Tabs/Becher
frames 10
check shop cups
tap Canvas/KaufMenu/Question
frames 40
check shop help
key escape
frames 30
tap Canvas/KaufMenu/Overview/Kaufen
frames 30
check purchase
key escape
frames 30
key escape
frames 30
tap Canvas/Button_task/Rezept
frames 40
check recipe
tap Canvas/RezeptMenu/Question
frames 40
check recipe help
key escape
frames 30
key escape
frames 30
tap Canvas/Button_task/Upgrades
frames 40
check gear
pages Canvas/UpgradeMenu/Equipment/Next 9 30 gear
tap Canvas/UpgradeMenu/Tabs/Research
frames 20
check research
tap Canvas/UpgradeMenu/Tabs/Stands
frames 20
check stands
pages Canvas/UpgradeMenu/Stands/Next 4 30 stands
tap Canvas/UpgradeMenu/Stands/FoodTruckOffer
frames 20
check food truck
key escape
frames 30
tap Canvas/Button_task/Marketing
frames 40
check adverts
tap Canvas/MarketingMenu/Question
frames 40
check adverts help
key escape
frames 30
key escape
frames 30
tap Canvas/Button_task/Stats
frames 40
check statistics
tap Canvas/StatsMenu/Reputation
frames 40
check reputation at every place
key escape
frames 30
key escape
frames 30
tap Canvas/Button_task/Settings
frames 40
check management settings
key escape
frames 30
tap Canvas/Button_task/Help
frames 40
check help
key escape
frames 30
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
frames 2
boxes
key escape
frames 30
check leave question
key escape
frames 30
set InADD 1
tap Canvas/Button_task/StartDay
frames 200
check street
frames 120
check advert
frames 900
check advert watched
tap AdCard/Collect
frames 30
key escape
frames 30
check street paused
key escape
frames 30
tap Canvas/Buttons/SkipDay
frames 300
check day report
tap Canvas/Infobox/Continue
frames 150
check day end
set Spieltag 100
scene 2
frames 150
check game summary
tap Report/SpielfazitBox/PlayOn
frames 60
check save page
set Spieltag 20
set Spielmodi 1
set Geld 20000
scene 2
frames 150
check game over notice
tap Infobox/Warning/Card/OK
frames 90
check win
announcements
set Spielmodi 0
set Geld 30
scene 11
frames 60
check season 2 management
tap Infobox/Warning/Card/OK
frames 30
tap Canvas/Button_task/Upgrades
frames 40
tap Canvas/UpgradeMenu/Tabs/Research
frames 20
check season 2 research
key escape
frames 30
tap Canvas/Button_task/StartDay
frames 40
check no stock
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 4
frames 240
check street scene 4
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 5
frames 240
check street scene 5
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 6
frames 240
check street scene 6
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 7
frames 240
check street scene 7
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 8
frames 240
check street scene 8
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 9
frames 240
check street scene 9
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 12
frames 240
check street scene 12
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 13
frames 240
check street scene 13
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 14
frames 240
check street scene 14
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 15
frames 240
check street scene 15
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 16
frames 240
check street scene 16
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 17
frames 240
check street scene 17
set Menge_Zitronen 30
set Menge_Zucker 30
set Menge_Eis 90
set Menge_Becher 30
scene 18
frames 240
check street scene 18
)";

class TextFitTour : public GameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Runs the tour after `start`; each look records the screen's texts and what does not fit.
  void Tour(const std::string& language, const std::string& start, const std::string& previous = "") {
    std::string script = start + kTour;
    for (size_t at; (at = script.find("%L")) != std::string::npos;) script.replace(at, 2, language);
    for (size_t at; (at = script.find("%P")) != std::string::npos;) script.replace(at, 2, previous);
    std::ostringstream out, err;
    ScriptRunner runner(E(), nullptr, out, err);
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string command;
      words >> command;
      if (command == "check") {
        std::string name;
        std::getline(words >> std::ws, name);
        Look(language, name);
      } else if (command == "pages") {
        std::string path, name;
        int n = 0, frames = 0;
        words >> path >> n >> frames;
        std::getline(words >> std::ws, name);
        for (int i = 1; i <= n; ++i) {
          Run(runner, "tap " + path);
          Run(runner, "frames " + std::to_string(frames));
          Look(language, name + " " + std::to_string(i));
        }
      } else if (command == "sayings") {
        // Every saying of the main menu's ribbon in turn.
        auto* joke = S().FindObjectOfType<DummerText>(true);
        ASSERT_NE(joke, nullptr);
        for (int n = 1; n <= DummerText::kCount; ++n) {
          joke->Zufallspruch = n;
          joke->sprache.clear();
          Run(runner, "frames 2");
          Look(language, "saying " + std::to_string(n));
        }
      } else if (command == "boxes") {
        // The management scene's boxes: each warning, each purchase notice, the too-much-stock
        // notice and the advert offers.
        Infobox* box = Infobox::Find();
        ASSERT_NE(box, nullptr);
        auto look = [&](const std::string& name, const std::function<void()>& show, const std::string& answer = "") {
          show();
          Run(runner, "frames 30");
          Look(language, name);
          if (answer.empty()) {
            box->CloseTop();
          } else {
            Run(runner, "tap " + answer);
          }
          Run(runner, "frames 30");
        };
        for (TextKey key : {"warnungNichtgenugGeld"_k, "noVideoAvailable"_k, "warnungSpeichernFehlgeschlagen"_k,
                            "warnungStandlvl1"_k, "warnungRessourcen"_k, "warningSpielEnde"_k})
          look("warning " + key.str(), [&] { box->Warning(key); });
        for (size_t i = 0; i < box->Keyindex.size(); ++i)
          look("bought " + box->Keyindex[i].str(), [&] { box->Infoboxgekauft(static_cast<int>(i)); });
        look(
            "too much stock", [&] { box->InfoboxItemsZuViel(12, 123, 7, 45); }, "Infobox/ZuViel/Card/Keep");
        look("money advert", [&] { box->AdvertisingMain("boxMoneyAdText"_k, {TextValue::Amount(15.0f)}); });
        look("video advert", [&] { box->Advertising("boxAdText"_k, {TextValue::Share(35.0f)}); });
      } else if (command == "announcements") {
        // Every page the day end can announce, one after the other.
        auto* report = S().FindObjectOfType<freigeschalten_Logik>(true);
        ASSERT_NE(report, nullptr);
        if (report->SaveMenu) report->SaveMenu->SetActive(false);
        report->Benefits.clear();
        for (int code = benefit::kEntsafter; code <= benefit::kRetro; ++code) report->Benefits.push_back(code);
        for (int code = benefit::kS2Street; code <= benefit::kS2Arcade; ++code)
          if (code <= benefit::kS2Marina || code >= benefit::kS2Einnahmen) report->Benefits.push_back(code);
        const size_t pages = report->Benefits.size();
        report->Benefits.push_back(benefit::kNone);
        report->BenefitsShowHelper = 0;
        report->FreischaltAnzeige();
        for (size_t i = 0; i < pages; ++i) {
          Run(runner, "frames 30");
          Look(language, "announcement " + std::to_string(report->Benefits[i]));
          report->Weiterschalten();
        }
      } else {
        Run(runner, line);
      }
      if (HasFatalFailure()) return;
    }
  }

  void Run(ScriptRunner& runner, const std::string& line) {
    std::string error;
    ASSERT_TRUE(runner.Execute(line, error)) << line << ": " << error;
  }

  void Look(const std::string& language, const std::string& name) {
    screens_[name] = ShownTexts(S());
    // TEXTFIT_DUMP=PREFIX writes every screen's texts to PREFIX-<language>.txt, to read them.
    if (const char* dump = std::getenv("TEXTFIT_DUMP")) {
      std::ofstream o(std::string(dump) + "-" + language + ".txt", std::ios::app);
      o << "== " << name << "\n";
      for (const auto& [path, text] : screens_[name]) o << path << "\t" << text << "\n";
    }
    // A text seen on several screens (the menu behind its panels) counts once.
    for (const std::string& p : fit_.Check(S()))
      if (reported_.insert(p).second) ADD_FAILURE() << language << ", " << name << ": " << p;
  }

  TextFit fit_;
  std::map<std::string, Screen> screens_;
  std::set<std::string> reported_;
};

TEST_P(TextFitTour, EveryScreenReadsRight) {
  ASSERT_TRUE(fit_.HasFonts()) << "install fonts-dejavu-core and fonts-comfortaa";
  GV::Language = GetParam();
  Tour(GetParam(), kFirstStart);
}

// The language menu as a player uses it, from each language to the next (French back to
// English): afterwards every screen of every scene shows what it shows in a game begun in
// that language, so no text stays in the language before.
TEST_P(TextFitTour, ChoosingALanguageInTheMenuChangesEveryText) {
  const std::string language = GetParam();
  const auto* at = std::find(std::begin(kLanguages), std::end(kLanguages), language);
  const std::string previous = *(at == std::begin(kLanguages) ? std::end(kLanguages) - 1 : at - 1);
  GV::Language = language;
  Tour(language, kFirstStart);
  ASSERT_FALSE(HasFailure());
  const std::map<std::string, Screen> begun = screens_;
  // The menu's saying is drawn at random: any of the language's sayings will do.
  const std::string kSaying = "Canvas/MainMenu/Saying/Text";
  std::set<std::string> sayings;
  for (const auto& [name, texts] : begun)
    if (name.rfind("saying ", 0) == 0 && texts.count(kSaying)) sayings.insert(texts.at(kSaying));

  // Again from a fresh data folder, first started in the language before.
  std::filesystem::remove_all(Dir());
  std::filesystem::create_directories(Dir());
  ResetProcessState();
  StartEngine();
  screens_.clear();
  GV::Language = previous;
  Tour(language, kSwitch, previous);
  for (const auto& [name, texts] : begun) {
    if (name == "language menu") continue;  // the switch does not pass the first start
    auto switched = screens_.find(name);
    ASSERT_NE(switched, screens_.end()) << name;
    for (const auto& [path, text] : texts) {
      auto it = switched->second.find(path);
      if (path == kSaying && it != switched->second.end() && sayings.count(it->second)) continue;
      EXPECT_TRUE(it != switched->second.end() && it->second == text)
          << previous << " -> " << language << ", " << name << ": " << path << " shows \""
          << (it == switched->second.end() ? "nothing" : it->second) << "\" where a game begun in " << language
          << " shows \"" << text << "\"";
    }
    for (const auto& [path, text] : switched->second)
      EXPECT_TRUE(texts.count(path)) << previous << " -> " << language << ", " << name << ": " << path << " shows \""
                                     << text << "\", which a game begun in " << language << " does not";
  }
}

// The rule on a small screen of its own: each way a text can fail, and texts that pass.
class TextFitRule : public GameTest {};

TEST_F(TextFitRule, FindsEachWayATextFailsItsBox) {
  TextFit fit;
  ASSERT_TRUE(fit.HasFonts());
  Load(0);
  engine::GameObject& root = S().CreateObject("Probe");
  root.AddComponent<engine::Canvas>(90);
  root.size = {engine::kViewWidth, engine::kViewHeight};
  using widgets::Label;
  Label(root, "Fits", 20, 20, 300, 30, "Plenty of room", 18);
  widgets::MakeButton(root, "Fine", 20, 60, 200, 50, "Buy", widgets::Style::Primary, 18);
  widgets::MakeButton(root, "TwoLines", 20, 120, 120, 60, "Start the day", widgets::Style::Primary, 18);
  Label(root, "Shrunk", 20, 200, 60, 30, "Impostazioni", 18).wrap = false;
  Label(root, "Cut", 20, 240, 60, 60, "Kosongkan", 18);
  Label(root, "Spills", 20, 310, 100, 20, "one\ntwo\nthree", 18).shrinkToFit = false;
  Label(root, "Edge", 430, 340, 50, 30, "99", 18, engine::FontKind::Body, engine::HAlign::Right);
  Label(root, "Glyph", 20, 380, 300, 30, "ok \U0010FFFD", 18);
  engine::Button& icon = widgets::MakeButton(root, "Icon", 20, 420, 160, 50, "Research", widgets::Style::Primary, 18);
  widgets::Icon(icon.gameObject(), "Icon", 6, 5, 40, 40, "icon/research");
  Frames(1);
  std::map<std::string, std::string> why;
  for (const std::string& line : fit.Check(S()))
    if (line.rfind("Probe/", 0) == 0) why[line.substr(6, line.find(':') - 6)] = line;
  auto says = [&](const std::string& name, const std::string& part) {
    return why.count(name) && why[name].find(part) != std::string::npos;
  };
  EXPECT_FALSE(why.count("Fits"));
  EXPECT_FALSE(why.count("Fine/Label"));
  EXPECT_TRUE(says("TwoLines/Label", "label on 2 lines")) << why["TwoLines/Label"];
  EXPECT_TRUE(says("Shrunk", "shrunk from 18")) << why["Shrunk"];
  EXPECT_TRUE(says("Cut", "cuts the word")) << why["Cut"];
  EXPECT_TRUE(says("Spills", "taller than its box")) << why["Spills"];
  EXPECT_TRUE(says("Edge", "screen's edge")) << why["Edge"];
  EXPECT_TRUE(says("Glyph", "lacks glyphs U+10FFFD")) << why["Glyph"];
  EXPECT_TRUE(says("Icon/Label", "touches the icon")) << why["Icon/Label"];
}

// Any text may be shown in any of the three fonts (a name in a title, a price on a button):
// each of them has every letter of every table.
TEST(TextFonts, HaveEveryLetterOfEveryTable) {
  TextFit fit;
  ASSERT_TRUE(fit.HasFonts()) << "install fonts-dejavu-core and fonts-comfortaa";
  const std::pair<engine::FontKind, const char*> kFonts[] = {
      {engine::FontKind::Body, "body"}, {engine::FontKind::Bold, "bold"}, {engine::FontKind::Display, "display"}};
  for (const char* code : kLanguages) {
    std::ifstream in(std::string(LEMONADE_ASSETS_DIR) + "/I18n/" + code + ".txt", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> table;
    std::string error;
    ASSERT_TRUE(I18n::Parse(all, table, &error, false)) << code << ": " << error;
    for (const auto& [key, text] : table)
      for (const auto& [kind, name] : kFonts) {
        const std::string missing = fit.MissingGlyphs(kind, text);
        EXPECT_TRUE(missing.empty()) << code << " " << key << ": the " << name << " font lacks " << missing;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TextFitTour, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

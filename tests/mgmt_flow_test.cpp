// The scene flow around the management scene: the day start's fade into the street, and
// the day-end scene's save menu whose fade saves and returns; every control of the
// management scene answers a tap; the text tables stay whole.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "DiskFull.h"
#include "MgmtFixture.h"
#include "frontend/Widgets.h"
#include "persist/SaveLoadScript.h"
#include "progress/GameFlow.h"
#include "state/GameFields.h"
#include "text/I18n.h"

namespace {

class FlowTest : public MgmtTest {
 protected:
  void SetUp() override {
    MgmtTest::SetUp();
    // A street to arrive in, while the real streets are not part of this build.
    for (int street : {4, 13}) {
      if (!E().HasScene(street))
        E().RegisterScene(street, "Street", [](engine::Scene& s) { s.CreateObject("Street"); });
    }
  }
  bool RunUntilScene(int index, int frames = 400) {
    return RunUntil([&] { return E().ActiveScene() && E().ActiveScene()->buildIndex() == index; }, frames);
  }
};

TEST_F(FlowTest, StartingTheDayFadesIntoTheStreet) {
  GV::WelchesLVL = 4;
  GV::Menge_Zitronen = GV::Menge_Zucker = GV::Menge_Eis = GV::Menge_Becher = 5;
  GV::Geld = 20.0f;
  GV::Flyerleft = 1;
  GV::Einnahmen = 3.0f, GV::ReputationsSaldo = 2.0f, GV::PotentielleKunden = 9, GV::bedienteKunden = 4;
  Open();
  Tap("Canvas/Button_task/StartDay");
  EXPECT_EQ(GV::Werbung, 2);  // the day's strength is known at once
  ASSERT_TRUE(RunUntilScene(4));
  EXPECT_FLOAT_EQ(GV::Geld, 15.0f);  // the skate park's rent
  EXPECT_EQ(GV::Einnahmen, 0.0f);
  EXPECT_EQ(GV::ReputationsSaldo, 0.0f);
  EXPECT_EQ(GV::PotentielleKunden, 0);
  EXPECT_EQ(GV::bedienteKunden, 0);
}

// The street's clock starts before the first tap reaches it, so a skip pressed at once
// is not undone by the clock's start.
TEST_F(FlowTest, ASkipTappedInTheStreetsFirstFrameEndsTheDay) {
  GV::Menge_Zitronen = GV::Menge_Zucker = GV::Menge_Becher = 30;
  GV::Menge_Eis = 90;
  Open();
  Tap("Canvas/Button_task/StartDay");
  ASSERT_TRUE(RunUntilScene(3));
  Tap("Canvas/Buttons/SkipDay");
  Frames(10);
  EXPECT_TRUE(Shown("Canvas/Infobox"));
  EXPECT_GT(GV::PotentielleKunden, 0);
}

// The start button carries the chosen place's rent, orange when the money does not cover it;
// the day still starts then (the money goes below zero), and a free place shows no tag.
TEST_F(FlowTest, TheStartButtonTellsTheRentAndWarnsWhenTheMoneyIsShort) {
  struct Case {
    int place;
    float money;
    const char* text;
    bool warned;
  };
  const Case kCases[] = {{5, 100.0f, "Rent 15.00$", false}, {5, 3.0f, "Rent 15.00$", true}, {3, 0.0f, "", false}};
  GV::Menge_Zitronen = GV::Menge_Zucker = GV::Menge_Eis = GV::Menge_Becher = 5;
  Open();
  auto* back = S().Find("Canvas/Button_task/Rent")->GetComponent<engine::Image>();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    GV::WelchesLVL = c.place;
    GV::Geld = c.money;
    Frames(1);
    EXPECT_EQ(TextOf("Canvas/Button_task/Rent/Value"), c.text);
    EXPECT_EQ(back->color.a > 0.0f, c.place != 3);
    EXPECT_EQ(back->color.WithAlpha(1.0f) == widgets::palette::kOrange, c.warned);
  }
  GV::WelchesLVL = 5;
  GV::Geld = 3.0f;
  Frames(1);
  Tap("Canvas/Button_task/StartDay");
  EXPECT_FALSE(Shown("Infobox/Warning"));
  EXPECT_TRUE(RunUntil([] { return GV::Geld < 0.0f; }, 400));
}

// A greyed buy button answers a real tap with the reason (the money); a script's tap on it
// stays an error, as for any control that may not be used.
TEST_F(FlowTest, AGreyedBuyButtonSaysTheMoneyIsShort) {
  GV::Geld = 1.0f;
  Open();
  TapAndWait("Canvas/Button_task/Upgrades");
  const std::string buy = "Canvas/UpgradeMenu/Equipment/Screen/BuyButton";
  ASSERT_TRUE(Shown(buy));
  ASSERT_FALSE(Usable(buy));
  std::string why;
  EXPECT_FALSE(E().Tap(*S().Find(buy), &why));
  EXPECT_FALSE(Shown("Infobox/Warning"));
  const engine::Rect r = engine::ui::ScreenRect(*S().Find(buy));
  E().input().QueuePointer({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, true);
  E().input().QueuePointer({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, false);
  Frames(2);
  EXPECT_TRUE(Shown("Infobox/Warning"));
  EXPECT_EQ(TextOf("Infobox/Warning/Card/Text"), "You do not have enough money for that.");
  EXPECT_FLOAT_EQ(GV::Geld, 1.0f);
}

TEST_F(FlowTest, ADayThatMayNotStartStays) {
  Open();
  Tap("Canvas/Button_task/StartDay");
  EXPECT_TRUE(Shown("Infobox/Warning"));
  Frames(120);
  EXPECT_EQ(S().buildIndex(), 1);
}

TEST_F(FlowTest, TheSecondSeasonStartsItsOwnStreets) {
  GV::Season = 1;
  GV::WelchesLVL = 4;
  GV::Menge_Zitronen = GV::Menge_Zucker = GV::Menge_Eis = GV::Menge_Becher = 1;
  GV::Geld = 5.0f;
  Open(11);
  Tap("Canvas/Button_task/StartDay");
  ASSERT_TRUE(RunUntilScene(13));
  EXPECT_FLOAT_EQ(GV::Geld, 0.0f);
}

TEST_F(FlowTest, TheDayEndSavesAndReturnsToManagement) {
  GV::Spieltag = 3;
  GV::Geld = 42.5f;
  GV::Spielstand = "/SaveGame2.sav";
  Load(2);
  Frames(2);
  ASSERT_TRUE(Shown("Canvas/SaveMenu"));  // no announcements today
  EXPECT_NE(TextOf("Canvas/SaveMenu/Summary").find("Day 3"), std::string::npos);
  Tap("Canvas/SaveMenu/Save");
  ASSERT_TRUE(RunUntilScene(1));
  Frames(1);
  EXPECT_EQ(GV::Spieltag, 4);
  std::ifstream in(Dir() / "SaveGame2.sav");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("%SAVE%42.5%SAVE%"), std::string::npos);
  // The next day of the second season returns to its own scene.
  GV::Season = 1;
  Load(2);
  Frames(2);
  Tap("Canvas/SaveMenu/Save");
  ASSERT_TRUE(RunUntilScene(11));
}

TEST_F(FlowTest, AFailedSaveIsToldAndThePlayerMayGoOn) {
  // A full disk, with the save in a file and in the stored settings.
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode ? "stored settings" : "file");
    GV::SettingsStoreSave = mode;
    Load(2);
    Frames(2);
    EXPECT_FALSE(Shown("Canvas/SaveMenu/ContinueWithoutSaving"));
    {
      DiskFull full;
      Tap("Canvas/SaveMenu/Save");
    }
    EXPECT_TRUE(Shown("Infobox/Warning"));
    EXPECT_EQ(TextOf("Infobox/Warning/Card/Text"), I18n::T("warnungSpeichernFehlgeschlagen"_k));
    Frames(60);
    EXPECT_EQ(S().buildIndex(), 2);  // nothing moves on by itself
    Tap("Infobox/Warning/Card/OK");
    Tap("Canvas/SaveMenu/ContinueWithoutSaving");
    ASSERT_TRUE(RunUntilScene(1));
  }
}

// A whole day as a player plays it: shop, recipe and price, an advert and research, the
// street day, the report, the day end and its save, and the next morning; the slot then
// loads in a fresh process with every saved field as it was.
TEST_F(MgmtTest, AWholeDayAndItsSaveInAFreshProcess) {
  E().Seed(7);
  Open();
  GV::Geld = 200.0f;
  TapAndWait("Canvas/Button_task/Kaufen");
  const std::pair<const char*, const char*> packs[] = {{"Zitrone", "Zitronen_Menu/Zitronen1"},
                                                       {"Zucker", "Zucker_Menu/Zucker1"},
                                                       {"Eis", "Eiswuerfel_Menu/Eis1"},
                                                       {"Becher", "Becher_Menu/Becher1"}};
  for (const auto& [tab, row] : packs) {
    TapAndWait(std::string("Canvas/KaufMenu/Tabs/") + tab, 1);
    Tap(std::string("Canvas/KaufMenu/") + row + "/more");
  }
  TapAndWait("Canvas/KaufMenu/Overview/Kaufen");
  EXPECT_EQ(GV::Menge_Zitronen, 10);
  TapAndWait("Canvas/Button_task/Rezept");
  Tap("Canvas/RezeptMenu/Recipe/Zucker/more");
  Tap("Canvas/RezeptMenu/Price/more");
  TapAndWait("Canvas/RezeptMenu/Close");
  TapAndWait("Canvas/Button_task/Marketing");
  Tap("Canvas/MarketingMenu/Flyer/Book");
  TapAndWait("Canvas/MarketingMenu/Close");
  TapAndWait("Canvas/Button_task/Upgrades");
  TapAndWait("Canvas/UpgradeMenu/Tabs/Research", 2);
  Tap("Canvas/UpgradeMenu/Research/Options/Card/BuyButton");
  TapAndWait("Canvas/UpgradeMenu/Close");
  ASSERT_TRUE(GV::laufende_Forschung);

  Tap("Canvas/Button_task/StartDay");
  auto in = [&](int index) { return E().ActiveScene()->buildIndex() == index; };
  ASSERT_TRUE(RunUntil([&] { return in(3); }, 600));
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/Infobox/Continue") && Usable("Canvas/Infobox/Continue"); }, 20000));
  EXPECT_GT(GV::bedienteKunden, 0);
  Tap("Canvas/Infobox/Continue");
  ASSERT_TRUE(RunUntil([&] { return in(2); }, 600));
  Frames(2);
  for (int page = 0; page < 20 && Shown("Report/BenefitsMenu"); ++page) TapAndWait("Report/BenefitsMenu/Continue", 2);
  ASSERT_TRUE(Shown("Canvas/SaveMenu"));
  Tap("Canvas/SaveMenu/Save");
  ASSERT_TRUE(RunUntil([&] { return in(1); }, 600));
  Frames(2);
  EXPECT_EQ(GV::Spieltag, 2);
  EXPECT_EQ(GV::RestForschungsTage, 1);

  // What was saved is the state of the day's end (the new morning only counts the day).
  std::map<std::string, std::string> saved;
  for (const GameField& f : GameFields())
    if (f.saved) saved[f.name] = FieldText(f);
  saved["Spieltag"] = "1";
  ResetProcessState();
  StartEngine();
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  for (const GameField& f : GameFields()) {
    if (!f.saved) continue;
    EXPECT_EQ(FieldText(f), saved[f.name]) << f.name;
  }
}

// The tutorial's gift is in the slot as soon as it is handed over: a game closed (or lost)
// in the street of its first day still has it.
TEST_F(FlowTest, TheTutorialsGiftIsSavedAtOnce) {
  GV::Spielstand = "/SaveGame3.sav";
  ASSERT_TRUE(SaveLoadScript::SaveGame());  // the game as it was begun
  Load(10);
  Frames(2);
  TapAndWait("Canvas/Tutorial/Watch", 2);
  for (int page = 0; page < 60 && Shown("Canvas/Tutorial/Next"); ++page) TapAndWait("Canvas/Tutorial/Next", 2);
  ASSERT_TRUE(RunUntilScene(1));
  Frames(2);
  TapAndWait("Canvas/Button_task/StartDay", 1);
  ASSERT_TRUE(RunUntilScene(3));
  // The game ends in the street without a save of its own.
  ResetProcessState();
  StartEngine();
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame3.sav"));
  EXPECT_EQ(GV::Geld, StartingGift::kGeld);
  EXPECT_EQ(GV::Menge_Zitronen, StartingGift::kZitronen);
  EXPECT_EQ(GV::Menge_Zucker, StartingGift::kZucker);
  EXPECT_EQ(GV::Menge_Eis, StartingGift::kEis);
  EXPECT_EQ(GV::Menge_Becher, StartingGift::kBecher);
  EXPECT_EQ(GV::Spieltag, 0);
}

// Every control on every panel of both seasons answers a tap without a failure in the log
// (a missing text, a missing picture reference or a broken handler). Each control is
// tapped in a freshly opened panel.
TEST_F(FlowTest, EveryControlAnswersATap) {
  const char* openers[] = {"",
                           "Canvas/Button_task/Kaufen",
                           "Canvas/Button_task/Rezept",
                           "Canvas/Button_task/Upgrades",
                           "Canvas/Button_task/Upgrades|Canvas/UpgradeMenu/Tabs/Research",
                           "Canvas/Button_task/Upgrades|Canvas/UpgradeMenu/Tabs/Stands",
                           "Canvas/Button_task/Marketing",
                           "Canvas/Button_task/Settings",
                           "Canvas/Button_task/Stats",
                           "Canvas/Button_task/Help",
                           "Canvas/MainMenu/Forecast/Goals",
                           "Canvas/MainMenu/Location/Choose"};
  auto open = [&](int scene, const std::string& opener) {
    ResetProcessState();
    GV::Language = "en";
    GV::Geld = 5000.0f;
    GV::Forschung_Vermarktung = 4;
    GV::Forschung_Produktivität = 4;
    GV::Menge_Zitronen = 0;
    Open(scene);
    std::stringstream steps(opener);
    for (std::string step; std::getline(steps, step, '|');)
      if (!step.empty()) TapAndWait(step);
  };
  for (int scene : {1, 11}) {
    std::set<std::string> tapped;
    for (const char* opener : openers) {
      open(scene, opener);
      std::vector<std::string> controls;
      for (const std::string& line : engine::ui::Describe(S())) {
        std::stringstream fields(line);
        std::string path, kind, usable;
        std::getline(fields, path, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, usable, '\t');
        if (usable == "1" && path != "Canvas/Button_task/StartDay" && !tapped.count(path)) controls.push_back(path);
      }
      for (const std::string& path : controls) {
        engine::LogCapture log;
        open(scene, opener);
        Tap(path);
        Frames(3);
        tapped.insert(path);
        for (const std::string& line : log.Lines()) {
          EXPECT_EQ(line.find("stopped"), std::string::npos) << scene << " " << path << ": " << line;
          EXPECT_EQ(line.find("not found"), std::string::npos) << scene << " " << path << ": " << line;
        }
      }
    }
    EXPECT_GT(tapped.size(), 50u) << scene;  // the walk found the panels
  }
}

// Both tables hold the same keys, each once, so no language misses a text.
TEST(TextTables, SameKeysOnceInEveryLanguage) {
  auto keys = [](const std::string& code) {
    std::ifstream in(std::string(LEMONADE_ASSETS_DIR) + "/I18n/" + code + ".txt");
    std::stringstream ss;
    ss << in.rdbuf();
    std::map<std::string, std::string> table;
    std::string error;
    EXPECT_TRUE(I18n::Parse(ss.str(), table, &error, false)) << code << ": " << error;
    std::set<std::string> out;
    for (const auto& [k, v] : table) out.insert(k);
    return out;
  };
  std::set<std::string> en = keys("en"), de = keys("de");
  for (const std::string& k : en) EXPECT_TRUE(de.count(k)) << "de lacks " << k;
  for (const std::string& k : de) EXPECT_TRUE(en.count(k)) << "en lacks " << k;
}

}  // namespace

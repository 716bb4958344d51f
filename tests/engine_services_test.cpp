// The engine's services: random ranges, stored settings across a restart, atomic file
// writes in the data folder, and taps on UI controls.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "DiskFull.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/TextEscape.h"
#include "engine/UI.h"
#include "engine/backend/headless/HeadlessPlatform.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshDir(const std::string& name) {
  // The process id keeps parallel test processes (and other checkouts' runs) apart.
  fs::path p = fs::path(::testing::TempDir()) / ("lemonade-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Random, IntegerRangesExcludeTheUpperBoundAndFloatRangesIncludeBoth) {
  engine::Random rng(7);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) seen.insert(rng.Range(0, 10));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(rng.Range(5, 5), 5);  // an empty range gives its lower bound
  EXPECT_EQ(rng.Range(9, 3), 9);
  for (int i = 0; i < 5000; ++i) {
    float f = rng.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
}

TEST(Random, TheSameSeedGivesTheSameDrawsAndReseedingRestarts) {
  engine::Random a(42), b(42), c(43);
  std::vector<int> da, db, dc;
  for (int i = 0; i < 50; ++i) {
    da.push_back(a.Range(0, 1000));
    db.push_back(b.Range(0, 1000));
    dc.push_back(c.Range(0, 1000));
  }
  EXPECT_EQ(da, db);
  EXPECT_NE(da, dc);
  a.Seed(42);
  EXPECT_EQ(a.Range(0, 1000), da[0]);
  // Known first draws pin the generator: a change here changes every seeded game.
  engine::Random pinned(1);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(pinned.Range(0, 100));
  EXPECT_EQ(first, (std::vector<int>{78, 8, 75, 64, 68}));
}

TEST(Settings, ValuesSurviveARestartAndKeepTheirType) {
  fs::path dir = FreshDir("settings");
  {
    engine::SettingsStore s((dir / "settings.txt").string());
    EXPECT_EQ(s.GetString("lang", "en"), "en");
    s.SetString("lang", "de");
    s.SetInt("Fahrenheit", 1);
    s.SetFloat("SFX", 0.7f);
    s.SetString("/SaveGame1.sav", "a%SAVE%b\twith\ttabs\nand a line break\\");
  }
  engine::SettingsStore again((dir / "settings.txt").string());
  EXPECT_EQ(again.GetString("lang"), "de");
  EXPECT_EQ(again.GetInt("Fahrenheit"), 1);
  EXPECT_FLOAT_EQ(again.GetFloat("SFX", 1.0f), 0.7f);
  EXPECT_EQ(again.GetString("/SaveGame1.sav"), "a%SAVE%b\twith\ttabs\nand a line break\\");
  // Reading a key as another type gives the default.
  EXPECT_EQ(again.GetInt("lang", 5), 5);
  EXPECT_EQ(again.GetString("Fahrenheit", "x"), "x");
}

// Each target's escapes are a stored or printed format: the settings file, the state JSON
// and the ui listing must stay byte for byte.
TEST(TextEscape, EachTargetKeepsItsOwnEscapes) {
  const std::string text = std::string("a\\b\"c\nd\te\rf") + '\x01' + "g";
  struct Case {
    engine::EscapeFor target;
    const char* escaped;
  } cases[] = {{engine::EscapeFor::StoredLine, "a\\\\b\"c\\nd\\te\\rf\x01g"},
               {engine::EscapeFor::Json, "a\\\\b\\\"c\\nd\\te\\rf\\u0001g"},
               {engine::EscapeFor::ShownLine, "a\\b\"c\\nd\\tef\x01g"}};
  for (const Case& c : cases) EXPECT_EQ(engine::EscapeText(text, c.target), c.escaped);
  std::string back;
  EXPECT_TRUE(engine::UnescapeStored(engine::EscapeText(text, engine::EscapeFor::StoredLine), back));
  EXPECT_EQ(back, text);
  for (const char* bad : {"ends in \\", "unknown \\q"}) EXPECT_FALSE(engine::UnescapeStored(bad, back)) << bad;
}

TEST(Settings, AMissingEmptyOrDamagedFileReadsAsDefaultsAndTheNextWriteIsValid) {
  struct Case {
    const char* name;
    const char* content;  // nullptr: no file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"empty", ""}, Case{"garbage", "\x01\x02 not a settings file\n"},
                        Case{"half", "# lemonade stored settings v1\ni\tFahrenheit\tnot-a-number\ns\tlang\tde\n"}}) {
    SCOPED_TRACE(c.name);
    fs::path dir = FreshDir(std::string("damaged-") + c.name);
    fs::path file = dir / "settings.txt";
    if (c.content) std::ofstream(file, std::ios::binary) << c.content;
    engine::LogCapture log;
    engine::SettingsStore s(file.string());
    EXPECT_EQ(s.GetInt("Fahrenheit", 0), 0);
    if (c.content && *c.content) {
      EXPECT_TRUE(log.Contains("stored settings")) << "a warning is logged";
    }
    s.SetInt("BG_Anim", 1);
    std::map<std::string, engine::SettingsStore::Value> parsed;
    EXPECT_TRUE(engine::SettingsStore::Parse(ReadFile(file), parsed)) << "the rewritten file is clean";
    EXPECT_EQ(std::get<int>(parsed["BG_Anim"]), 1);
  }
}

TEST(DataFolder, WritesReplaceTheWholeFileAndAFailedWriteKeepsTheOldOne) {
  fs::path dir = FreshDir("data");
  engine::DataFolder data(dir.string());
  ASSERT_TRUE(data.WriteText("/SaveGame1.sav", "first version"));
  ASSERT_TRUE(data.WriteText("/SaveGame1.sav", "second"));
  EXPECT_EQ(data.ReadText("/SaveGame1.sav").value(), "second");
  EXPECT_FALSE(fs::exists(dir / "SaveGame1.sav.tmp"));

  // The disk is full: the write fails, the old save stays whole and no temporary is left.
  engine::LogCapture log;
  {
    DiskFull full;
    EXPECT_FALSE(data.WriteText("/SaveGame1.sav", "third"));
  }
  EXPECT_EQ(data.ReadText("/SaveGame1.sav").value(), "second");
  EXPECT_TRUE(log.Contains("SaveGame1.sav"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(DataFolder, NamesThatWouldLeaveTheFolderAreRefused) {
  fs::path dir = FreshDir("names");
  engine::DataFolder data(dir.string());
  for (const char* bad : {"../escape", "/../escape", "a/b", "", "/", ".hidden", "x\\y", "semi;colon"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(engine::DataFolder::IsSafeName(bad));
    EXPECT_FALSE(data.WriteText(bad, "x"));
  }
  EXPECT_TRUE(engine::DataFolder::IsSafeName("/Highscore.sav"));
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineConfig config;
    config.dataDir = FreshDir("ui").string();
    engine_ = std::make_unique<engine::Engine>(config, &platform_);
  }
  engine::Button& ButtonAt(engine::GameObject& parent, const char* name, engine::Rect r, int* clicks) {
    engine::GameObject& o = parent.CreateChild(name);
    o.pivot = {0, 0};
    o.localPosition = {r.x, r.y};
    o.size = {r.w, r.h};
    o.AddComponent<engine::Image>();
    auto& b = o.AddComponent<engine::Button>();
    b.AddListener([clicks] { ++*clicks; });
    return b;
  }
  void TapAt(engine::Vec2 p) {
    engine_->input().QueuePointer(p, true);
    engine_->input().QueuePointer(p, false);
    engine_->Frame(1.0f / 60.0f);
  }
  engine::HeadlessPlatform platform_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(UiTest, ATapReachesTheTopmostInteractableControlOnly) {
  int below = 0, above = 0;
  engine::Button* top = nullptr;
  engine::GameObject* panel = nullptr;
  engine_->RegisterScene(50, "ui", [&](engine::Scene& s) {
    engine::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.pivot = {0, 0};
    canvas.size = {480, 800};
    ButtonAt(canvas, "Below", {100, 100, 200, 100}, &below);
    panel = &canvas.CreateChild("Panel");
    top = &ButtonAt(*panel, "Above", {150, 120, 100, 60}, &above);
  });
  engine_->LoadSceneNow(50);
  TapAt({200, 150});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  TapAt({110, 110});
  EXPECT_EQ(below, 1);

  // A control that is switched off swallows the tap without acting.
  top->interactable = false;
  TapAt({200, 150});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
  std::string why;
  EXPECT_FALSE(engine_->Tap(top->gameObject(), &why));
  EXPECT_EQ(why, "is not interactable");

  // A hidden panel lets the tap through to what lies below.
  panel->SetActive(false);
  TapAt({200, 150});
  EXPECT_EQ(below, 2);
  EXPECT_FALSE(engine_->Tap(top->gameObject(), &why));
  EXPECT_EQ(why, "is not active");
}

TEST_F(UiTest, ACanvasGroupLocksItsSubtree) {
  int clicks = 0;
  engine::CanvasGroup* group = nullptr;
  engine::Button* b = nullptr;
  engine_->RegisterScene(50, "ui", [&](engine::Scene& s) {
    engine::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    group = &canvas.AddComponent<engine::CanvasGroup>();
    b = &ButtonAt(canvas, "B", {0, 0, 100, 100}, &clicks);
  });
  engine_->LoadSceneNow(50);
  group->interactable = false;
  EXPECT_FALSE(engine_->Tap(b->gameObject()));
  TapAt({50, 50});
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  EXPECT_TRUE(engine_->Tap(b->gameObject()));
  EXPECT_EQ(clicks, 1);
}

// Dragging the finger up moves the content up and shows what lies below; the content
// never leaves a gap above or below the view.
TEST_F(UiTest, AScrollViewShowsTheContentBelowWhenDraggedUp) {
  engine::ScrollView* view = nullptr;
  engine::GameObject* content = nullptr;
  int clicks = 0;
  engine_->RegisterScene(50, "ui", [&](engine::Scene& s) {
    engine::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.pivot = {0, 0};
    engine::GameObject& v = canvas.CreateChild("View");
    v.pivot = {0, 0};
    v.localPosition = {0, 100};
    v.size = {480, 200};
    v.AddComponent<engine::Image>();
    view = &v.AddComponent<engine::ScrollView>();
    content = &v.CreateChild("Content");
    content->pivot = {0, 0};
    content->size = {480, 500};
    view->content = content;
    ButtonAt(*content, "Last", {0, 450, 480, 50}, &clicks);
  });
  engine_->LoadSceneNow(50);
  EXPECT_EQ(view->VerticalNormalized(), 1.0f);
  view->ScrollBy({0, -120});
  EXPECT_EQ(content->localPosition.y, -120.0f);
  view->ScrollBy({0, -1000});
  EXPECT_EQ(content->localPosition.y, -300.0f);
  EXPECT_EQ(view->VerticalNormalized(), 0.0f);
  // At the bottom the last row sits at the bottom of the view, where a tap reaches it.
  TapAt({240, 275});
  EXPECT_EQ(clicks, 1);
  view->ScrollBy({0, 1000});
  EXPECT_EQ(content->localPosition.y, 0.0f);
  view->SetVerticalNormalized(0.5f);
  EXPECT_EQ(content->localPosition.y, -150.0f);
  EXPECT_FLOAT_EQ(view->VerticalNormalized(), 0.5f);
}

}  // namespace

namespace {

// A finger that goes down on a control which then disappears (its panel is removed, or the
// scene changes) must lift without reaching it.
TEST_F(UiTest, ReleasingAfterThePressedControlIsGoneDoesNothing) {
  int clicks = 0;
  engine::Button* b = nullptr;
  engine_->RegisterScene(50, "ui", [&](engine::Scene& s) {
    engine::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    b = &ButtonAt(canvas, "B", {0, 0, 100, 100}, &clicks);
  });
  engine_->LoadSceneNow(50);
  engine_->input().QueuePointer({50, 50}, true);
  engine_->Frame(1.0f / 60.0f);
  engine_->ActiveScene()->Destroy(b->gameObject());
  engine_->Frame(1.0f / 60.0f);
  engine_->input().QueuePointer({50, 50}, false);
  engine_->Frame(1.0f / 60.0f);
  EXPECT_EQ(clicks, 0);

  engine_->LoadSceneNow(50);
  engine_->input().QueuePointer({50, 50}, true);
  engine_->Frame(1.0f / 60.0f);
  engine_->LoadSceneNow(50);  // a new scene, perhaps at the old one's address
  engine_->input().QueuePointer({50, 50}, false);
  engine_->Frame(1.0f / 60.0f);
  EXPECT_EQ(clicks, 0);
}

}  // namespace

namespace {

// Sets a day's state up when it starts; a tap on its control changes it.
class Counter : public engine::Component {
 public:
  void Start() override { value = 0; }
  int value = -1;
};

// Input must reach a scene whose components have started: a press in the first frame of a
// scene, or a scripted tap before it, is not undone by the components' Start.
TEST_F(UiTest, ATapInTheFirstFrameOfASceneReachesStartedComponents) {
  Counter* counter = nullptr;
  int clicks = 0;
  engine_->RegisterScene(50, "ui", [&](engine::Scene& s) {
    engine::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    counter = &canvas.AddComponent<Counter>();
    ButtonAt(canvas, "B", {0, 0, 100, 100}, &clicks).AddListener([&counter] { counter->value += 10; });
  });
  struct Case {
    const char* how;
    bool pointer;
  };
  for (const Case& c : {Case{"pointer in the first frame", true}, Case{"tap before the first frame", false}}) {
    SCOPED_TRACE(c.how);
    engine_->LoadSceneNow(50);
    if (c.pointer) {
      TapAt({50, 50});
    } else {
      EXPECT_TRUE(engine_->Tap(*engine_->ActiveScene()->Find("Canvas/B")));
      engine_->Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(counter->value, 10);
  }
}

}  // namespace

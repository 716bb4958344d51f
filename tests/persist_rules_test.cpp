// One rule per stored value, kept by the writers and checked by the readers; saves that
// an editor touched; damaged slots kept aside instead of overwritten; a game that loads
// only where it can be played; and the save when the window closes between days.
#include <sys/stat.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "Fixture.h"
#include "SaveTextHelpers.h"
#include "app/ScriptRunner.h"
#include "day/Spielzeit.h"
#include "engine/Log.h"
#include "persist/SaveLoadScript.h"
#include "persist/SlotSummary.h"
#include "progress/GameFlow.h"
#include "state/GameFields.h"
#include "state/Game_Variables.h"

namespace {

namespace fs = std::filesystem;
using GV = Game_Variables;

class RulesTest : public GameTest {
 protected:
  fs::path Slot(int n) { return Dir() / ("SaveGame" + std::to_string(n) + ".sav"); }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  // A sound save of a game on day 12 with 57.5 in cash.
  std::string SoundText() {
    GV::Spieltag = 12;
    GV::Geld = 57.5f;
    std::string text = SaveLoadScript::SaveText();
    ResetProcessState();
    return text;
  }
};

// Whatever numbers the state holds, the writer stores only what the reader takes back.
TEST_F(RulesTest, TheWriterNeverWritesWhatTheReaderRefuses) {
  const double extremes[] = {INT_MAX, INT_MIN, 1.5e9, -1.5e9, 3e38, -3e38, NAN, INFINITY, -INFINITY, 0.0};
  for (const GameField& f : GameFields()) {
    if (!f.saved || (f.type != FieldType::Int && f.type != FieldType::Float)) continue;
    for (double v : extremes) {
      SCOPED_TRACE(std::string(f.name) + " = " + std::to_string(v));
      ResetProcessState();
      if (f.type == FieldType::Int) {
        *static_cast<int*>(f.ptr) =
            std::isfinite(v) ? static_cast<int>(std::clamp(v, double(INT_MIN), double(INT_MAX))) : 0;
      } else {
        *static_cast<float*>(f.ptr) =
            static_cast<float>(std::isfinite(v) ? std::clamp(v, -double(FLT_MAX), double(FLT_MAX)) : v);
      }
      std::string text = SaveLoadScript::SaveText();
      std::string why;
      ASSERT_TRUE(SaveLoadScript::CheckSaveText(text, &why)) << why;
    }
  }
  // Money of 1.5e9 (written as 1.5E+09 before) keeps to the money rule.
  ResetProcessState();
  GV::Geld = 1.5e9f;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  GV::Geld = 0.0f;
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  EXPECT_EQ(GV::Geld, 1e9f);
}

// Values that would let the day's arithmetic overflow are refused, whether they come from
// a save or from the script runner's set; ordinary values pass both.
TEST_F(RulesTest, ValuesBeyondTheirRangeAreRefusedOnLoadAndBySet) {
  const std::string sound = SoundText();
  const std::map<std::string, std::string> before = SavedFields();
  struct Case {
    const char* field;
    size_t piece;
    const char* value;
  };
  const Case refused[] = {
      {"Rezept_Zitrone", 0, "300000000"},
      {"Menge_Becher", 6, "-5"},
      {"Reputation", 8, "101"},
      {"Geld", 14, "1.5E+10"},
      {"Limonade", 16, "200000000"},
      {"Spieltag", 17, "2147483647"},
      {"WelchesLVL", 32, "12"},
      {"GamePoints", 73, "2147483647"},
      {"Season", 98, "2"},
      {"MenuSpeed", 118, "-1"},
  };
  std::ostringstream out, err;
  ScriptRunner runner(E(), nullptr, out, err);
  for (const Case& c : refused) {
    SCOPED_TRACE(c.field);
    std::vector<std::string> p = Pieces(sound);
    p[c.piece] = c.value;
    Write(Slot(2), Join(p, p.size()));
    EXPECT_FALSE(SaveLoadScript::LoadGame("/SaveGame2.sav"));
    EXPECT_EQ(SavedFields(), before);
    std::string error;
    EXPECT_FALSE(runner.Execute(std::string("set ") + c.field + " " + c.value, error));
    EXPECT_NE(error.find("outside"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_TRUE(runner.Execute("set Spieltag 999", error)) << error;
  EXPECT_TRUE(runner.Execute("set Geld -250.5", error)) << error;
  EXPECT_TRUE(runner.Execute("set GamePoints 20000", error)) << error;
}

// A save an editor touched: a byte-order mark in front, a line end (LF or CRLF) behind.
TEST_F(RulesTest, LineEndsAndAByteOrderMarkAreAccepted) {
  const std::string sound = SoundText();
  for (const std::string& text :
       {sound + "\n", sound + "\r\n", "\xEF\xBB\xBF" + sound, "\xEF\xBB\xBF" + sound + "\r\n"}) {
    ResetProcessState();
    Write(Slot(1), text);
    EXPECT_EQ(SummariseSlot(1).status, SlotStatus::Stored);
    ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
    EXPECT_EQ(GV::Spieltag, 12);
    EXPECT_EQ(GV::Geld, 57.5f);
    EXPECT_TRUE(fs::exists(Slot(1)));
  }
}

// A slot the loader refuses is moved aside before anything can overwrite it, keeps
// showing as damaged, and a new game in the slot then writes a fresh file beside it.
TEST_F(RulesTest, ARefusedSlotIsKeptAsideAndStillShownDamaged) {
  Write(Slot(1), "not a save");
  SlotSummary first = SummariseSlot(1);
  EXPECT_EQ(first.status, SlotStatus::Damaged);
  EXPECT_EQ(first.keptAs, "SaveGame1.sav.damaged");
  EXPECT_EQ(Read(Dir() / "SaveGame1.sav.damaged"), "not a save");
  EXPECT_FALSE(fs::exists(Slot(1)));
  EXPECT_EQ(SummariseSlot(1).status, SlotStatus::Damaged) << "told for the rest of the run";
  ResetProcessState();
  StartEngine();
  EXPECT_EQ(SummariseSlot(1).status, SlotStatus::Damaged) << "and at the next start";

  // A new game in the slot: the slot holds it, the damaged text stays kept.
  SaveLoadScript menu;
  SaveLoadScript::setSaveGamenr("/SaveGame1.sav");
  ASSERT_TRUE(menu.NeuesSpiel());
  EXPECT_EQ(SummariseSlot(1).status, SlotStatus::Stored);
  EXPECT_EQ(Read(Dir() / "SaveGame1.sav.damaged"), "not a save");

  // Damaged again and again: the last three are kept.
  for (const char* text : {"second", "third", "fourth"}) {
    Write(Slot(1), text);
    EXPECT_FALSE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  }
  EXPECT_EQ(Read(Dir() / "SaveGame1.sav.damaged"), "fourth");
  EXPECT_EQ(Read(Dir() / "SaveGame1.sav.damaged-2"), "third");
  EXPECT_EQ(Read(Dir() / "SaveGame1.sav.damaged-3"), "second");

  // Something that is no file at all is a damaged slot, not an empty one.
  ASSERT_EQ(::mkfifo(Slot(2).c_str(), 0644), 0);
  EXPECT_EQ(SummariseSlot(2).status, SlotStatus::Damaged);
  EXPECT_FALSE(fs::exists(Slot(2)));

  // In the stored settings the text moves to a key of its own.
  GV::SettingsStoreSave = 1;
  E().settings().SetString("/SaveGame3.sav", "half a save");
  EXPECT_EQ(SummariseSlot(3).status, SlotStatus::Damaged);
  EXPECT_EQ(E().settings().GetString("/SaveGame3.sav"), "");
  EXPECT_EQ(E().settings().GetString("/SaveGame3.sav.damaged"), "half a save");
  EXPECT_EQ(SummariseSlot(3).status, SlotStatus::Damaged);
}

// A game loads only where it can be played on: a season without its scenes in this build
// loads nothing and opens nothing.
TEST(SeasonScenes, AGameWhoseSeasonHasNoSceneLoadsNothing) {
  ResetProcessState();
  fs::path dir = fs::temp_directory_path() / ("lemonade-seasons-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  engine::HeadlessPlatform platform;
  engine::EngineConfig config;
  config.dataDir = dir.string();
  engine::Engine e(config, &platform);
  e.RegisterScene(1, "Management", [](engine::Scene& s) { s.CreateObject("Stub"); });
  GV::Season = 1;
  GV::Spieltag = 30;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  ResetProcessState();
  engine::LogCapture log;
  EXPECT_FALSE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  EXPECT_EQ(GV::Spieltag, 0);
  EXPECT_EQ(e.PendingScene(), -1);
  EXPECT_TRUE(log.Contains("has no scene"));
  // The slot itself is sound and stays where it is.
  EXPECT_TRUE(fs::exists(dir / "SaveGame1.sav"));
  GV::Season = 0;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  EXPECT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  EXPECT_EQ(e.PendingScene(), 1);
  fs::remove_all(dir);
}

// Closing the window between days keeps what was bought since the day end; a window
// closed in a street saves nothing (the day is not over).
TEST_F(RulesTest, ClosingTheWindowInTheManagementSceneSavesThePurchases) {
  GV::Spielstand = "/SaveGame2.sav";
  GV::Geld = 120.0f;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  Load(1);
  GV::Sonnenschirm = true;  // bought: a parasol for 99
  GV::Geld = 21.0f;
  ASSERT_TRUE(GameFlow::SaveOnQuit());
  const std::string saved = Read(Slot(2));
  ResetProcessState();
  StartEngine();
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame2.sav"));
  EXPECT_TRUE(GV::Sonnenschirm);
  EXPECT_EQ(GV::Geld, 21.0f);

  Load(3);
  GV::Geld = 5.0f;
  ASSERT_TRUE(GameFlow::SaveOnQuit());
  EXPECT_EQ(Read(Slot(2)), saved);
}

// Closing the window once the day's report is up, or on the day-end pages, keeps the day as
// "Save and go on" keeps it: the news not yet read take effect (here an income goal's money)
// and the slot holds what the save page would have written.
TEST_F(RulesTest, ClosingTheWindowAfterTheDaysReportKeepsTheDay) {
  // ReportAndBack: a browser page saves as it hides, twice, and is then brought back and
  // played on to the save page: nothing of the day counts twice.
  enum class CloseOn { Report, FirstPage, SavePage, Nothing, ReportAndBack };
  auto play = [&](CloseOn where) {
    ResetProcessState();
    StartEngine(3);
    GV::Language = "en";
    GV::Spieltag = 6;
    GV::Gesammteinnahmen = 999.0f;  // the day's takings pass the first income goal
    GV::Menge_Zitronen = GV::Menge_Zucker = GV::Menge_Eis = GV::Menge_Becher = 60;
    ASSERT_TRUE(SaveLoadScript::SaveGame());
    Load(3);
    Spielzeit* day = S().FindObjectOfType<Spielzeit>(true);
    ASSERT_NE(day, nullptr);
    ASSERT_TRUE(RunUntil([&] { return day->infoboxActivate; }));
    Frames(30);
    if (where == CloseOn::Report) {
      ASSERT_TRUE(GameFlow::SaveOnQuit());
      return;
    }
    if (where == CloseOn::ReportAndBack) {
      ASSERT_TRUE(GameFlow::SaveOnQuit());
      ASSERT_TRUE(GameFlow::SaveOnQuit());
      Frames(5);
    }
    Tap("Canvas/Infobox/Continue");
    ASSERT_TRUE(RunUntil([&] { return S().buildIndex() == 2; }, 2000));
    Frames(30);
    if (where == CloseOn::FirstPage) {
      ASSERT_TRUE(GameFlow::SaveOnQuit());
      return;
    }
    for (int page = 0; page < 20; ++page) {
      engine::GameObject* next = S().Find("Report/BenefitsMenu/Continue");
      if (!next || !next->activeInHierarchy()) break;
      Tap("Report/BenefitsMenu/Continue");
      Frames(30);
    }
    if (where == CloseOn::SavePage) {
      ASSERT_TRUE(GameFlow::SaveOnQuit());
      return;
    }
    Tap("Canvas/SaveMenu/Save");
    ASSERT_TRUE(RunUntil([&] { return S().buildIndex() == 1; }, 2000));
  };
  play(CloseOn::Nothing);
  const std::string saved = Read(Slot(1));
  ASSERT_NE(saved.find("%SAVE%"), std::string::npos);
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  EXPECT_GE(GV::Gesammteinnahmen, 1000.0f) << "the day's takings are in the save";
  const float money = GV::Geld;

  for (CloseOn where : {CloseOn::Report, CloseOn::FirstPage, CloseOn::SavePage, CloseOn::ReportAndBack}) {
    SCOPED_TRACE("closed on " + std::to_string(static_cast<int>(where)));
    play(where);
    EXPECT_EQ(Read(Slot(1)), saved);
    ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
    EXPECT_EQ(GV::Geld, money);
    EXPECT_EQ(GV::Spieltag, 6);
  }
}

// The management scene counts the coming day as it starts; a window closed before that day
// is played leaves the slot as the day end wrote it, so that every restart opens the same
// day and none is skipped.
// The forecast drawn for that day is kept beside the save, so a restart (whose generator
// would draw another) shows the same weather.
TEST_F(RulesTest, ClosingTheWindowBetweenDaysSkipsNoDay) {
  GV::Language = "en";
  GV::Spieltag = 4;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  const std::string dayEnd = Read(Slot(1));
  int kind = -1, offset = 0;
  for (int restart = 0; restart < 4; ++restart) {
    SCOPED_TRACE("restart " + std::to_string(restart));
    ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
    Frames(2);
    ASSERT_EQ(S().buildIndex(), 1);
    EXPECT_EQ(GV::Spieltag, 5);
    if (restart == 0) {
      kind = GV::WetterArt, offset = GV::Wetter;
    } else {
      EXPECT_EQ(GV::WetterArt, kind);
      EXPECT_EQ(GV::Wetter, offset);
    }
    ASSERT_TRUE(GameFlow::SaveOnQuit());
    EXPECT_EQ(GV::Spieltag, 5);  // the game in play keeps its day
    EXPECT_EQ(Read(Slot(1)), dayEnd);
    ResetProcessState();
    StartEngine(static_cast<uint64_t>(restart) + 7);
  }
  // The day end's save keeps no forecast: the next day draws its own.
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  Frames(2);
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  std::set<std::pair<int, int>> drawn;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    ResetProcessState();
    StartEngine(seed);
    ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
    Frames(2);
    drawn.insert({GV::WetterArt, GV::Wetter});
  }
  EXPECT_GT(drawn.size(), 1u);
}

}  // namespace

// The script runner: commands, errors that name their line and change nothing, and golden
// runs of the real program compared with stored expectations.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Fixture.h"
#include "app/ScriptRunner.h"
#include "state/GameFields.h"
#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;

// Each Run builds a new runner on the fixture's engine, so game fields and stored settings carry
// over from one Run to the next within a test, while the two streams hold only the latest run.
class ScriptTest : public GameTest {
 protected:
  // Returns the runner's status: 0 when the script went through, 1 when a line stopped it.
  int Run(const std::string& script) {
    out_.str("");
    err_.str("");
    ScriptRunner runner(E(), nullptr, out_, err_);
    runner.SetConsole([](const std::string& w) -> std::optional<std::string> {
      if (w == "Money") return "130 + 100 Geld";
      return std::nullopt;
    });
    std::istringstream in(script);
    return runner.Run(in);
  }
  std::ostringstream out_, err_;
};

TEST_F(ScriptTest, FieldCommandsPrintTheirResults) {
  // The comment and the blank line print nothing. A set echoes the value as stored, so "false"
  // comes back as "False", and text values keep their inner spaces.
  EXPECT_EQ(Run("# a comment\n\nget Geld\nset Geld 12.5\nset SaveGameName My Stand\nget SaveGameName\n"
                "set NeonSign false\nget NeonSign\ncheat Money\n"),
            0);
  EXPECT_EQ(out_.str(),
            "Geld=30\nGeld=12.5\nSaveGameName=My Stand\nSaveGameName=My Stand\nNeonSign=False\n"
            "NeonSign=False\ncheat Money: 130 + 100 Geld\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(ScriptTest, StoredSettingsKeepTheTypeTheGameReadsThemWith) {
  // Storing lang as a string first is what makes the later 7 stay the text "7" instead of becoming
  // a number.
  E().settings().SetString("lang", "en");
  E().settings().SetFloat("Music", 1.0f);
  EXPECT_EQ(Run("setting lang 7\nsetting Music 0.5\nsetting AdsFail 1\nsetting AdUnitRewarded unit-7\n"
                "setting Nothing\n"),
            0)
      << err_.str();
  EXPECT_EQ(out_.str(), "lang=7\nMusic=0.5\nAdsFail=1\nAdUnitRewarded=unit-7\nNothing=\n");
  EXPECT_EQ(E().settings().GetString("lang"), "7");
  EXPECT_EQ(E().settings().GetFloat("Music"), 0.5f);
  EXPECT_EQ(E().settings().GetInt("AdsFail"), 1);
  EXPECT_EQ(Run("setting AdsFail yes\n"), 1);
  EXPECT_EQ(err_.str(), "line 1: setting: AdsFail holds a whole number, not 'yes'\n");
  EXPECT_EQ(E().settings().GetInt("AdsFail"), 1);

  // A key of the game not yet stored takes the type the game reads, whatever the value
  // looks like; so does one an older run stored with the wrong type. Other keys go by look.
  std::remove(E().settings().FilePath().c_str());
  // The file has to be gone before the reload, or keys stored above could come back and their
  // types would decide instead of the game's.
  E().settings().Reload();
  // A whole number under a key the game reads as a float; the 0.5 below must still be accepted.
  E().settings().SetInt("SFX", 0);
  EXPECT_EQ(Run("setting Music 0\nsetting SFX 0.5\nsetting Fahrenheit 1\nsetting lang 3\n"
                "setting Mine 2\nsetting Yours 2.5\nsetting Theirs x\nsetting Music 0.5\nsetting Music 0\n"),
            0)
      << err_.str();
  using Value = engine::SettingsStore::Value;
  // The expected type matters as much as the number: the script's last write was a plain 0, yet
  // Music must hold 0.0f.
  EXPECT_EQ(E().settings().Find("Music"), Value(0.0f));
  EXPECT_EQ(E().settings().Find("SFX"), Value(0.5f));
  EXPECT_EQ(E().settings().Find("Fahrenheit"), Value(1));
  EXPECT_EQ(E().settings().Find("lang"), Value(std::string("3")));
  EXPECT_EQ(E().settings().Find("Mine"), Value(2));
  EXPECT_EQ(E().settings().Find("Yours"), Value(2.5f));
  EXPECT_EQ(E().settings().Find("Theirs"), Value(std::string("x")));
  EXPECT_EQ(Run("setting Fahrenheit 0.5\n"), 1);
  EXPECT_EQ(err_.str(), "line 1: setting: Fahrenheit holds a whole number, not '0.5'\n");
  // The game hears the volume it was given: silent music, not the full volume of a missing key.
  EXPECT_EQ(Run("setting firstStart 1\nscene 0\nframes 2\nget Music_Sound\n"), 0) << err_.str();
  EXPECT_NE(out_.str().find("Music_Sound=0\n"), std::string::npos) << out_.str();
}

TEST_F(ScriptTest, AFaultyLineStopsTheRunNamesTheLineAndChangesNothing) {
  struct Case {
    const char* script;
    const char* error;
  };
  for (const Case& c :
       {Case{"set Geld 1\nset Geld lots\nset Geld 2\n", "line 2: 'lots' is not a float (field Geld)"},
        Case{"get Geld\nset Nothing 1\n", "line 2: unknown field 'Nothing'"},
        Case{"frames x\n", "line 1: usage: frames N"}, Case{"dance\n", "line 1: unknown command 'dance'"},
        Case{"scene 77\n", "line 1: scene 77 does not exist"},
        Case{"set Menge_Becher 2.5\n", "line 1: '2.5' is not an int (field Menge_Becher)"},
        Case{"cheat money\n", "line 1: cheat: unknown command 'money'"},
        Case{"until Geld >> 3\n", "line 1: unknown comparison '>>' (use == != < <= > >=)"},
        Case{"until Spieltag > 3 10\n", "line 1: until Spieltag > 3: not reached within 10 frames (Spieltag=0)"},
        Case{"key f12\n",
             "line 1: unknown key 'f12' (escape, back, return, enter, backspace, space, up, down, left, right, tab, "
             "shift+tab, backtab, f11, z, y, x, c, backquote)"}}) {
    // Lines before the faulty one do take effect (the first case sets Geld to 1), so the money is
    // put back for each script.
    GV::Geld = 30.0f;
    EXPECT_EQ(Run(c.script), 1) << c.script;
    // Comparing the whole stream also shows that nothing after the faulty line reported an error.
    EXPECT_EQ(err_.str(), std::string(c.error) + "\n");
  }
  EXPECT_EQ(GV::Geld, 30.0f);
}

TEST_F(ScriptTest, UntilAdvancesFrameByFrameUntilTheConditionHolds) {
  E().RegisterScene(60, "counter", [](engine::Scene& s) {
    struct Count : engine::Component {
      void Update() override { GV::Spieltag += 1; }
    };
    s.CreateObject("c").AddComponent<Count>();
  });
  // Spieltag starts at 0 and gains 1 per Update, so 10 is reached with 9 frames reported: one
  // Update falls outside until's own count.
  EXPECT_EQ(Run("scene 60\nuntil Spieltag >= 10\nget Spieltag\nscene?\n"), 0) << err_.str();
  EXPECT_EQ(out_.str(), "scene=60 counter\nuntil Spieltag >= 10 frames=9\nSpieltag=10\nscene=60 counter\n");
}

// Runs the program on every script in tests/golden and compares what it prints (standard
// output, then standard error, then the exit status) with the stored expectation. Set
// LEMONADE_UPDATE_GOLDEN=1 to rewrite the expectations.
TEST_F(ScriptTest, GoldenRunsPrintExactlyTheirExpectations) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(LEMONADE_TEST_DATA).parent_path() / "golden";
  int checked = 0;
  // Directory order is unspecified, so no script may depend on another having run.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".script") continue;
    SCOPED_TRACE(entry.path().filename().string());
    // A data folder per script, named after it, keeps saves and settings of one run out of the
    // next.
    fs::path data = Dir() / entry.path().stem();
    fs::create_directories(data);
    // popen captures standard output alone, so standard error goes to a file, which the cd places
    // in the fixture's folder. The binary and script paths must therefore be absolute.
    std::string cmd = std::string("cd '") + Dir().string() + "' && SDL_AUDIODRIVER=dummy '" + LEMONADE_BINARY +
                      "' --data-dir '" + data.string() + "' script '" + entry.path().string() + "' 2>stderr.txt";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) output.append(buf, n);
    // Waits for the program to end; only then is stderr.txt complete. The pipe was read to its end
    // first, so the program cannot block on a full one.
    int status = pclose(pipe);
    std::ifstream errIn(Dir() / "stderr.txt");
    std::string err((std::istreambuf_iterator<char>(errIn)), std::istreambuf_iterator<char>());
    std::string actual = output + "--- stderr\n" + err + "--- exit " + std::to_string(WEXITSTATUS(status)) + "\n";
    fs::path expectedPath = entry.path();
    expectedPath.replace_extension(".expected");
    // The temporary stream closes at the end of this statement, so the read below sees the whole
    // new file and the comparison passes.
    if (std::getenv("LEMONADE_UPDATE_GOLDEN")) std::ofstream(expectedPath, std::ios::binary) << actual;
    std::ifstream in(expectedPath, std::ios::binary);
    // A missing expectation reads as empty text and fails, since the actual text has at least its
    // two marker lines.
    std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(actual, expected);
    ++checked;
  }
  // Without this, a folder with no scripts would pass having compared nothing.
  EXPECT_GT(checked, 0) << "no golden scripts found in " << folder;
}

}  // namespace

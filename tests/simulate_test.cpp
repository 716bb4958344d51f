// Whole games played headless by the built-in players: the same seed gives the same
// summaries with any number of jobs, each strategy plays through the real scenes, and the
// sensible player gets on as a player would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/ProcessState.h"
#include "app/Simulate.h"
#include "state/Game_Variables.h"

namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

Outcome Simulate(const std::string& args) {
  // Tests run in parallel processes (and other checkouts may run them too): a file of
  // this process's own.
  std::string errFile = ::testing::TempDir() + "/simulate-stderr-" + std::to_string(getpid()) + ".txt";
  std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + LEMONADE_BINARY +
                    "' --assets '" LEMONADE_ASSETS_DIR "' simulate --no-progress " + args + " 2>'" + errFile + "'";
  Outcome r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
  int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* f = std::fopen(errFile.c_str(), "r")) {
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.err.append(buf, n);
    std::fclose(f);
  }
  std::remove(errFile.c_str());
  return r;
}

// The number after `"key":` in a summary line (-1 when absent).
double Number(const std::string& json, const std::string& key) {
  size_t at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return -1;
  return std::stod(json.substr(at + key.size() + 3));
}

std::string Line(const std::string& out, int index) {
  size_t from = 0;
  for (int i = 0; i < index && from != std::string::npos; ++i) {
    from = out.find('\n', from);
    if (from != std::string::npos) ++from;
  }
  if (from == std::string::npos) return "";
  return out.substr(from, out.find('\n', from) - from);
}

TEST(Simulate, TheSameSeedGivesTheSameSummariesWithAnyNumberOfJobs) {
  for (const char* args :
       {"--games 3 --days 4 --seed 11 --strategy sensible", "--games 3 --days 2 --seed 11 --strategy random"}) {
    SCOPED_TRACE(args);
    Outcome one = Simulate(std::string(args) + " --jobs 1");
    Outcome again = Simulate(std::string(args) + " --jobs 1");
    Outcome three = Simulate(std::string(args) + " --jobs 3");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, again.out);
    EXPECT_EQ(one.out, three.out);
    EXPECT_EQ(Number(Line(one.out, 1), "seed"), 12);
    EXPECT_NE(Line(one.out, 3).find("\"totals\""), std::string::npos) << one.out;
    // Different seeds play different games.
    EXPECT_NE(Line(one.out, 0).substr(20), Line(one.out, 1).substr(20));
  }
}

TEST(Simulate, BadOptionsAreRefusedWithAReason) {
  struct Case {
    const char* args;
    const char* says;
  };
  for (const Case& c : {Case{"--strategy lucky", "unknown strategy 'lucky' (sensible, random, idle)"},
                        Case{"--games 0", "--games must be at least 1"}, Case{"--mode 3", "--mode must be 0, 1 or 2"},
                        Case{"--season 2", "--season must be 0 or 1"}, Case{"--jobs 0", "--jobs must be at least 1"}}) {
    SCOPED_TRACE(c.args);
    Outcome r = Simulate(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

class SimulatedGame : public ::testing::Test {
 protected:
  std::string Play(SimulateOptions o) {
    o.assetRoot = LEMONADE_ASSETS_DIR;
    o.progress = false;
    std::string json = PlayGame(o, 0, [this](int day) { days_.push_back(day); });
    ResetProcessState();
    return json;
  }
  std::vector<int> days_;
};

// Starting from nothing, the sensible player restocks, finds the neighbourhood's ideal
// recipe, raises its reputation to the unlock of the skate park and moves on there.
TEST_F(SimulatedGame, TheSensiblePlayerLearnsTheRecipeAndOpensTheNextLocation) {
  SimulateOptions o;
  o.days = 16;
  o.seed = 5;
  std::string s = Play(o);
  EXPECT_EQ(Number(s, "day"), 16) << s;
  EXPECT_EQ(s.find("\"stopped\""), std::string::npos) << s;
  EXPECT_EQ(Number(s, "missed_taps"), 0) << s;
  EXPECT_GE(Number(s, "Rep_Nachbarschaft"), 80) << s;
  EXPECT_GE(Number(s, "locations"), 2) << s;
  EXPECT_GE(Number(s, "perfect_recipes"), 1) << s;
  EXPECT_GT(Number(s, "money"), 30) << s;
  EXPECT_GE(Number(s, "goals"), 1) << s;
  EXPECT_EQ(days_.front(), 0);
  EXPECT_EQ(days_.back(), 16);
}

TEST_F(SimulatedGame, TheIdlePlayerOnlyKeepsTheStandOpen) {
  SimulateOptions o;
  o.days = 3;
  o.strategy = "idle";
  std::string s = Play(o);
  EXPECT_EQ(Number(s, "day"), 3) << s;
  EXPECT_EQ(Number(s, "research\":{\"productivity"), 0) << s;
  EXPECT_EQ(Number(s, "equipment"), 0) << s;
  EXPECT_EQ(Game_Variables::Rezept_Zitrone, 3);
}

// Skipped days settle by the quick estimate; a random player presses what it finds and
// stops, when it must, with a reason instead of hanging.
TEST_F(SimulatedGame, SkippedDaysAndRandomPressesPlayThrough) {
  SimulateOptions skip;
  skip.days = 5;
  skip.skip = true;
  std::string s = Play(skip);
  EXPECT_EQ(Number(s, "day"), 5) << s;
  EXPECT_GT(Number(s, "served"), 0) << s;
  // A skipped day is settled in a few seconds of play instead of a whole day.
  EXPECT_LT(Number(s, "frames"), 5 * 1500) << s;

  SimulateOptions random;
  random.days = 2;
  random.strategy = "random";
  s = Play(random);
  EXPECT_GT(Number(s, "taps"), 10) << s;
  EXPECT_TRUE(Number(s, "day") == 2 || s.find("\"stopped\"") != std::string::npos) << s;
}

}  // namespace

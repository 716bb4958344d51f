#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace engine {
class Engine;
}

// What `lemonade simulate` plays.
struct SimulateOptions {
  int games = 1;
  int days = 100;
  uint64_t seed = 1;  // game i uses seed + i
  std::string strategy = "sensible";
  int mode = 0;    // Spielmodi: 0 reputation, 1 money, 2 lemon house
  int season = 0;  // 0 or 1
  int jobs = 1;    // games played at once, each in a process of its own
  bool skip = false;
  std::string dataDir;  // empty: a temporary folder per game, removed afterwards
  std::string assetRoot;
  bool progress = true;  // a progress bar on standard error when it is a terminal
  bool trace = false;    // one line per day on standard error
  // For benchmarks: a change to the new game before its first frame, and a location
  // (index 3 to 9) the sensible player keeps to while it is open (0: its own choice).
  std::function<void()> setup;
  int location = 0;
  // Called after every frame with the running game (the soak checks its invariants here).
  std::function<void(engine::Engine&)> everyFrame;
};

// Plays the games and prints one JSON summary per game, in game order, then a totals
// line. The output depends only on the options (never on --jobs or timing). Returns the
// exit status: 0, 1 when a game failed, 2 for bad options.
int RunSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& err);

// One game in this process, from the process-start state; `day` hears of each day done.
// Returns its summary line (JSON, no line break).
std::string PlayGame(const SimulateOptions& options, int game, const std::function<void(int day)>& day = {});

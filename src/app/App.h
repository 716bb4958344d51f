#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// What the command line chose.
struct AppOptions {
  std::string dataDir;    // empty: the XDG default
  std::string assetRoot;  // empty: found next to the program
  uint64_t seed = 1;
  bool seedGiven = false;

  // Measurement (the window): the moment the program started, on the monotonic clock in
  // seconds; quit once the first frame is shown and say when; run this many frames with
  // vsync and the frame cap off and say how long their parts took; script lines that set
  // the game up before the window plays; the frame-time panel from the start.
  double startedAt = 0.0;
  bool exitAfterFirstFrame = false;
  int benchFrames = 0;
  std::string setupFile;
  bool overlay = false;
};

// The moment the program was launched: LEMONADE_LAUNCHED_NS (the monotonic clock in
// nanoseconds, set by whoever starts it, so that loading the program counts) or now.
double LaunchTime();

// The exit status when another copy of the game holds the data folder.
inline constexpr int kFolderInUse = 3;
// The exit status when the data folder cannot be made or used (a file of that name, a path
// that cannot be made, no right to write there).
inline constexpr int kFolderUnusable = 4;

// Opens the window and plays until the player closes it.
int RunWindowed(const AppOptions& options);
// Runs a script ("-" = standard input) headless.
int RunScript(const AppOptions& options, const std::string& file, std::ostream& out, std::ostream& err);
// What --version prints: the program's version and the save format it writes.
std::string VersionText();

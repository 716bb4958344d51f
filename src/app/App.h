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
};

// The exit status when another copy of the game holds the data folder.
inline constexpr int kFolderInUse = 3;

// Opens the window and plays until the player closes it.
int RunWindowed(const AppOptions& options);
// Runs a script ("-" = standard input) headless.
int RunScript(const AppOptions& options, const std::string& file, std::ostream& out, std::ostream& err);
// What --version prints: the program's version and the save format it writes.
std::string VersionText();

#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/ProcessState.h"
#include "state/Game_Variables.h"

namespace bench {

// A data folder of its own for a benchmark, removed at the end.
class TempDataDir {
 public:
  explicit TempDataDir(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("lemonade-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// The busiest day there is: the beach (60 people) with the strongest advertising (+10 people),
// stock for all of them and a recipe they like.
inline void PrepareBusyBeachDay() {
  using GV = Game_Variables;
  ResetProcessState();
  GV::Language = "en";
  GV::Werbung = 20;
  GV::Reputation = 50;
  GV::Menge_Zitronen = 100;
  GV::Menge_Zucker = 100;
  GV::Menge_Eis = 350;
  GV::Menge_Becher = 200;
  GV::Rezept_Zitrone = 4;
  GV::Rezept_Zucker = 4;
  GV::Rezept_Eis = 6;
  GV::PreisproBecher = 1.5f;
  GV::Serving_Speed = 4.0f;
  GV::WelchesLVL = 7;
}

// A game in which the beach is open and affordable from the first day.
inline void OpenTheBeach() {
  using GV = Game_Variables;
  GV::LVL_Freigeschalten = 5;
  GV::Geld = 400.0f;
}

}  // namespace bench

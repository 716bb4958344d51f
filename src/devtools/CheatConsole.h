#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Object.h"

namespace engine {
class Text;
class Slider;
}  // namespace engine

// The developer console: a fixed set of command words that change the global state.
class CheatConsole : public engine::Component {
 public:
  engine::GameObject* CheatConsoleUI = nullptr;
  engine::Text* CommandText = nullptr;
  engine::Slider* GamespeedSlider = nullptr;

  // The command words, in the order the console's buttons show them.
  static constexpr std::array<const char*, 17> kCommands = {
      "Money",         "Rep",           "Research",      "earn1", "earn2",    "earn3",
      "satis100",      "satis500",      "satis1000",     "day99", "allLVL",   "changeSpeed",
      "UnlockSeason1", "UnlockSeason2", "UnlockSeason3", "ad",    "DebugText"};
  static constexpr const char* kIdleReply = "<color=red>command....</color>";

  void Start() override;
  void OnDestroy() override;
  void ToggleConsole(bool toggler);
  void CheatCommand(const std::string& command);
  bool IsOpen() const;

  // Runs a command word (compared exactly); returns the reply, or nothing for an unknown
  // word. `speed` is the value of the game-speed slider.
  static std::optional<std::string> Run(const std::string& command, float speed);
  // Runs a command as the console of the active scene would: with its slider's value and
  // its reply text; without a console, with the game speed as it is.
  static std::optional<std::string> Execute(const std::string& command);
  // The reply to a word that is not a command.
  static std::string UnknownReply(const std::string& command);
  // The reply shown last (the console's text).
  static inline std::string lastReply = kIdleReply;
};

// Opens and closes the console by means a player does not hit by chance: the key left of
// 1 (backquote), or five taps within two seconds into the top-left corner of the screen.
// Neither works while a text field takes the keyboard.
class ConsoleOpener : public engine::Component {
 public:
  CheatConsole* console = nullptr;
  static constexpr float kCorner = 48.0f;    // pixels from the top left
  static constexpr int kTaps = 5;            // taps that open it
  static constexpr float kTapWindow = 2.0f;  // seconds for all of them

  void Update() override;

 private:
  int taps_ = 0;
  float since_ = 0.0f;
};

// Stages a street for a trailer: while "y" is held the parasol shows, while "x" is held
// the music box, and while "c" is held the second stand replaces the first.
class TrailerMakingScript : public engine::Component {
 public:
  engine::GameObject* Zitronenschirm = nullptr;
  engine::GameObject* Radio = nullptr;
  engine::GameObject* Stand1 = nullptr;
  engine::GameObject* Stand2 = nullptr;
  void Update() override;
};

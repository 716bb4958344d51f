#pragma once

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

  void Start() override;
  void ToggleConsole(bool toggler);
  void CheatCommand(const std::string& command);

  // Runs a command word (compared exactly); returns the reply, or nothing for an unknown
  // word. `speed` is the value of the game-speed slider.
  static std::optional<std::string> Run(const std::string& command, float speed);
  // The reply shown last (the console's text).
  static inline std::string lastReply = "<color=red>command....</color>";
};

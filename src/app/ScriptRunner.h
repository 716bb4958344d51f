#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
class Engine;
class OffscreenRenderer;
}  // namespace engine

// Runs the game headless from a script: one command per line, results on `out`, errors on
// `err` with the line number; the run stops at the first error.
class ScriptRunner {
 public:
  // The developer console: returns its reply, or nothing for a word it does not know.
  using Console = std::function<std::optional<std::string>(const std::string& word)>;

  ScriptRunner(engine::Engine& engine, engine::OffscreenRenderer* renderer, std::ostream& out, std::ostream& err);

  void SetConsole(Console console) { console_ = std::move(console); }

  // Returns the exit status: 0 when every line ran, 1 after an error.
  int Run(std::istream& in);

  // Runs one line; false (with `error` set) when it failed. Blank and comment lines pass.
  bool Execute(const std::string& line, std::string& error);

  static constexpr float kFrameTime = 1.0f / 60.0f;

 private:
  void Advance(long frames);

  engine::Engine& engine_;
  engine::OffscreenRenderer* renderer_;
  std::ostream& out_;
  std::ostream& err_;
  Console console_;
};

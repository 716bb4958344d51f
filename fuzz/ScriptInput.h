#pragma once

// Runs a fuzz input as script lines on a headless game, with scenes loaded as a player's
// script would load them, so that ui, tap, type and key meet real controls. Commands that
// advance time are cut to a few frames and screenshots are left out, to keep each input
// short; everything else runs as it stands.
#include <sstream>
#include <string>
#include <string_view>

#include "app/ProcessState.h"
#include "app/ScriptRunner.h"
#include "devtools/CheatConsole.h"
#include "engine/Engine.h"

struct ScriptInputStats {
  int lines = 0;         // lines run
  int withScene = 0;     // of them, run while a scene was loaded
  int scenes = 0;        // scene lines that loaded a scene
  int controlLines = 0;  // ui, tap, type and key lines run with a scene loaded
};

inline std::string BoundedScriptLine(const std::string& line) {
  std::string_view rest = line;
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
  if (word == "screenshot") return {};
  if (word == "frames") return "frames 20";
  if (word == "run") return "run 0.3";
  if (word == "until") {
    // Field, comparison and value as given, at most 20 frames.
    std::istringstream in{std::string(rest)};
    std::string until, field, op, value;
    in >> until >> field >> op >> value;
    return "until " + field + " " + op + " " + value + " 20";
  }
  return line;
}

inline ScriptInputStats RunScriptInput(engine::Engine& engine, std::string_view text, int maxLines = 64) {
  ResetProcessState();
  std::ostringstream out, err;
  ScriptRunner runner(engine, nullptr, out, err);
  runner.SetConsole([](const std::string& word) { return CheatConsole::Run(word, 1.0f); });
  ScriptInputStats stats;
  std::istringstream in{std::string(text)};
  std::string line, error;
  while (stats.lines < maxLines && std::getline(in, line)) {
    line = BoundedScriptLine(line);
    bool hadScene = engine.ActiveScene() != nullptr;
    std::string_view word = std::string_view(line).substr(0, line.find(' '));
    runner.Execute(line, error);
    ++stats.lines;
    if (hadScene) ++stats.withScene;
    if (word == "scene" && engine.ActiveScene()) ++stats.scenes;
    if (hadScene && (word == "ui" || word == "tap" || word == "type" || word == "key")) ++stats.controlLines;
  }
  return stats;
}

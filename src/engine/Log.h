#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log. Every diagnostic line of the engine and the game goes here.
spdlog::logger& Log();

struct LogOptions {
  spdlog::level::level_enum consoleLevel = spdlog::level::warn;
  std::string filePath;  // empty: no log file
  // Routine lines (a scene loads, adverts load again) are debug lines and stay out of the
  // file; LEMONADE_LOG_LEVEL=debug (or trace, info, warning, error) in the environment
  // sets the file's level.
  spdlog::level::level_enum fileLevel = FileLevelFromEnvironment();

  static spdlog::level::level_enum FileLevelFromEnvironment();
};

// Replaces the log's sinks. Safe to call more than once. Each line reaches the file as it
// is logged (so the log survives a crash or a kill), without the texts' colour markup, and
// a line repeated at once is written once with a count.
void ConfigureLog(const LogOptions& options);

// A text without its rich-text markup ("<color=red>", "</color>", "<b>" and the like).
std::string StripMarkup(std::string_view text);

// Keeps the most recent lines in memory; tests read them to check diagnostics.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(const std::string& needle) const;
  size_t Count(const std::string& needle) const;
  void Clear();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine

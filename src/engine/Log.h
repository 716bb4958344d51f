#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The engine's log. Every diagnostic line of the engine and the game goes here.
spdlog::logger& Log();

struct LogOptions {
  spdlog::level::level_enum consoleLevel = spdlog::level::warn;
  std::string filePath;  // empty: no log file
  spdlog::level::level_enum fileLevel = spdlog::level::debug;
};

// Replaces the log's sinks. Safe to call more than once.
void ConfigureLog(const LogOptions& options);

// Keeps the most recent lines in memory; tests read them to check diagnostics.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(const std::string& needle) const;
  void Clear();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine

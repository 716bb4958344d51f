#include "engine/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <deque>
#include <mutex>

namespace engine {

namespace {

std::shared_ptr<spdlog::logger>& Instance() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    sink->set_level(spdlog::level::warn);
    auto l = std::make_shared<spdlog::logger>("lemonade", sink);
    l->set_level(spdlog::level::warn);
    l->set_pattern("[%l] %v");
    return l;
  }();
  return logger;
}

}  // namespace

spdlog::logger& Log() { return *Instance(); }

void ConfigureLog(const LogOptions& options) {
  auto& logger = Instance();
  auto& sinks = logger->sinks();
  // Keep capture sinks that tests attached; replace console and file sinks.
  std::vector<spdlog::sink_ptr> kept;
  for (auto& s : sinks) {
    if (!std::dynamic_pointer_cast<spdlog::sinks::stderr_sink_mt>(s) &&
        !std::dynamic_pointer_cast<spdlog::sinks::basic_file_sink_mt>(s)) {
      kept.push_back(s);
    }
  }
  sinks = kept;
  auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  console->set_level(options.consoleLevel);
  console->set_pattern("[%l] %v");
  sinks.push_back(console);
  // Lines below every sink's level are not even formatted.
  auto level = options.consoleLevel;
  if (!options.filePath.empty()) {
    level = std::min(level, options.fileLevel);
    try {
      auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(options.filePath, true);
      file->set_level(options.fileLevel);
      file->set_pattern("[%l] %v");
      sinks.push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
      logger->warn("log file {} could not be opened: {}", options.filePath, e.what());
    }
  }
  if (kept.empty()) logger->set_level(level);
}

struct LogCapture::Impl : spdlog::sinks::base_sink<std::mutex> {
  std::deque<std::string> lines;
  spdlog::level::level_enum previousLevel = spdlog::level::warn;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    lines.emplace_back(msg.payload.data(), msg.payload.size());
    if (lines.size() > 20000) lines.pop_front();
  }
  void flush_() override {}

 public:
  std::vector<std::string> Snapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    return {lines.begin(), lines.end()};
  }
  void Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines.clear();
  }
};

LogCapture::LogCapture() : impl_(std::make_shared<Impl>()) {
  impl_->previousLevel = Instance()->level();
  Instance()->sinks().push_back(impl_);
  Instance()->set_level(spdlog::level::trace);
}

LogCapture::~LogCapture() {
  auto& sinks = Instance()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), impl_), sinks.end());
  Instance()->set_level(impl_->previousLevel);
}

std::vector<std::string> LogCapture::Lines() const { return impl_->Snapshot(); }

bool LogCapture::Contains(const std::string& needle) const {
  for (const auto& l : impl_->Snapshot()) {
    if (l.find(needle) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() { impl_->Reset(); }

}  // namespace engine

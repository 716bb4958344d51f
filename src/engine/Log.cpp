#include "engine/Log.h"

#include <fcntl.h>
#include <spdlog/sinks/base_sink.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>

namespace engine {

namespace {

// Writes each line straight to a file descriptor: nothing waits in a buffer, so what was
// logged is on disk even when the process is killed a moment later. A line equal to the
// one before is only counted; the count is written with the next other line, or within a
// second by the flush.
class LineSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  LineSink(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~LineSink() override {
    std::lock_guard<std::mutex> lock(mutex_);
    WriteRepeats();
    if (owned_ && fd_ >= 0) ::close(fd_);
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::string text = StripMarkup(std::string_view(msg.payload.data(), msg.payload.size()));
    if (msg.level == lastLevel_ && text == last_) {
      ++repeats_;
      return;
    }
    WriteRepeats();
    last_ = text;
    lastLevel_ = msg.level;
    Write(Tagged(msg.level, text));
  }
  void flush_() override { WriteRepeats(); }

 private:
  void WriteRepeats() {
    if (repeats_ == 0) return;
    Write(Tagged(lastLevel_,
                 "(the line above came " + std::to_string(repeats_) + " more time" + (repeats_ == 1 ? "" : "s") + ")"));
    repeats_ = 0;
  }
  // "[level] text" and a line break, appended piece by piece: g++ 12 at -O2 and above warns
  // (-Wrestrict, wrongly) about a chain of + that begins with a literal.
  static std::string Tagged(spdlog::level::level_enum level, const std::string& text) {
    const spdlog::string_view_t name = spdlog::level::to_string_view(level);
    std::string line;
    line.reserve(name.size() + text.size() + 4);
    line.append("[").append(name.data(), name.size()).append("] ").append(text).append("\n");
    return line;
  }
  void Write(const std::string& s) {
    const char* p = s.data();
    size_t left = s.size();
    while (left > 0 && fd_ >= 0) {
      ssize_t n = ::write(fd_, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;  // a full disk costs the line, never the game
      p += n;
      left -= static_cast<size_t>(n);
    }
  }

  int fd_;
  bool owned_;
  std::string last_;
  spdlog::level::level_enum lastLevel_ = spdlog::level::off;
  unsigned long repeats_ = 0;
};

std::shared_ptr<spdlog::logger>& Instance() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<LineSink>(STDERR_FILENO, false);
    sink->set_level(spdlog::level::warn);
    auto l = std::make_shared<spdlog::logger>("lemonade", sink);
    l->set_level(spdlog::level::warn);
    return l;
  }();
  return logger;
}

}  // namespace

spdlog::logger& Log() { return *Instance(); }

spdlog::level::level_enum LogOptions::FileLevelFromEnvironment() {
  const char* env = std::getenv("LEMONADE_LOG_LEVEL");
  if (!env || !*env) return spdlog::level::info;
  spdlog::level::level_enum level = spdlog::level::from_str(env);
  // spdlog reads every unknown name as "off"; only "off" itself means that.
  return level == spdlog::level::off && std::string_view(env) != "off" ? spdlog::level::info : level;
}

std::string StripMarkup(std::string_view text) {
  static constexpr std::string_view kTags[] = {"color", "b", "i", "size"};
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
        std::string_view name = tag.substr(0, tag.find('='));
        bool markup = std::find(std::begin(kTags), std::end(kTags), name) != std::end(kTags);
        if (markup && (name.size() == tag.size() || tag[name.size()] == '=')) {
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

void ConfigureLog(const LogOptions& options) {
  auto& logger = Instance();
  auto& sinks = logger->sinks();
  // Keep capture sinks that tests attached; replace console and file sinks.
  std::vector<spdlog::sink_ptr> kept;
  for (auto& s : sinks) {
    if (!std::dynamic_pointer_cast<LineSink>(s)) kept.push_back(s);
  }
  sinks = kept;
  auto console = std::make_shared<LineSink>(STDERR_FILENO, false);
  console->set_level(options.consoleLevel);
  sinks.push_back(console);
  // Lines below every sink's level are not even formatted.
  auto level = options.consoleLevel;
  if (!options.filePath.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(options.filePath).parent_path(), ec);
    int fd = ::open(options.filePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
      level = std::min(level, options.fileLevel);
      auto file = std::make_shared<LineSink>(fd, true);
      file->set_level(options.fileLevel);
      sinks.push_back(file);
      // The count of a repeated line is written within a second.
      static bool registered = false;
      if (!registered) {
        registered = true;
        spdlog::register_logger(logger);
        spdlog::flush_every(std::chrono::seconds(1));
      }
    } else {
      logger->warn("log file {} could not be opened: {}", options.filePath, std::strerror(errno));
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

size_t LogCapture::Count(const std::string& needle) const {
  size_t n = 0;
  for (const auto& l : impl_->Snapshot()) n += l.find(needle) != std::string::npos;
  return n;
}

void LogCapture::Clear() { impl_->Reset(); }

}  // namespace engine

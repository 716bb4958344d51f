#include "engine/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

DataFolder::DataFolder(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

bool DataFolder::IsSafeName(std::string_view name) {
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (char c : name) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string DataFolder::PathOf(std::string_view name) const {
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  return root_ + "/" + std::string(name);
}

bool DataFolder::Exists(std::string_view name) const {
  if (!IsSafeName(name)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) const {
  if (!IsSafeName(name)) {
    Log().error("refused to read '{}': not a plain file name in the data folder", name);
    return std::nullopt;
  }
  std::ifstream in(PathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    Log().error("reading {} failed", PathOf(name));
    return std::nullopt;
  }
  return ss.str();
}

bool DataFolder::Ensure() const {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  if (ec) {
    Log().error("data folder {} could not be created: {}", root_, ec.message());
    return false;
  }
  return true;
}

bool DataFolder::WriteText(std::string_view name, std::string_view text) const {
  if (!IsSafeName(name)) {
    Log().error("refused to write '{}': not a plain file name in the data folder", name);
    return false;
  }
  if (!Ensure()) return false;
  return WriteFileAtomic(PathOf(name), text);
}

bool WriteFileAtomic(const std::string& path, std::string_view text) {
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log().error("cannot write {}: {}", tmp, std::strerror(errno));
    return false;
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Log().error("writing {} failed: {}", tmp, std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Log().error("flushing {} failed: {}", tmp, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    Log().error("replacing {} failed: {}", path, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

std::string DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/lemonade";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lemonade";
  return "./lemonade-data";
}

}  // namespace engine

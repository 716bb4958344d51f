/*
 * Keeps small files in one folder so that a crash or power cut during a write leaves a whole file
 * behind. DataFolder checks each name, turns it into a path and hands the work to ReadFileCapped
 * and WriteFileAtomic, which take plain paths and do no name check. Writes go through a temporary
 * file beside the target, and RemoveStaleTemporaries clears those whose writer died.
 * DataFolderLock is separate: nothing in DataFolder takes or tests it, so the caller acquires it
 * and keeps the object for as long as it uses the folder.
 */
#include "engine/DataFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/Log.h"

namespace engine {

namespace {

// Temporary files are ".<name>.tmp-<pid>-<n>": hidden, never a safe name (so no reader
// takes one for a stored file), and unique for every write of every process.
constexpr std::string_view kTempMark = ".tmp-";

// The temporary stays in the target's own folder, because a rename cannot cross file systems. In
// process 42 the first write of "/d/a.sav" gets "/d/.a.sav.tmp-42-0", and the counter makes the
// next one end in "-1".
std::string TempPathFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return dir + "." + base + std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  // A bare name lives in the working directory, and "/a" must give "/" rather than an empty
  // string.
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
  ::close(fd);
  return ok;
}

bool ProcessAlive(long pid) {
  // Zero and negative numbers make kill address process groups, so a number that could not be
  // parsed counts as a dead process.
  if (pid <= 0) return false;
  // Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but
  // belongs to another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

DataFolder::DataFolder(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

bool DataFolder::IsSafeName(std::string_view name) {
  // Only one slash is dropped. "//a" still has one left, which the character test below refuses.
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (char c : name) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// Does no check of its own: the methods here that touch a file call IsSafeName first.
// "/SaveGame1.sav" and "SaveGame1.sav" give the same path.
std::string DataFolder::PathOf(std::string_view name) const {
  if (!name.empty() && name.front() == '/') name.remove_prefix(1);
  return root_ + "/" + std::string(name);
}

bool DataFolder::Exists(std::string_view name) const {
  if (!IsSafeName(name)) return false;
  struct stat st {};
  return ::stat(PathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DataFolder::Occupied(std::string_view name) const {
  if (!IsSafeName(name)) return false;
  struct stat st {};
  // lstat looks at the link itself, so a link whose target is gone is occupied here while Exists
  // says false.
  return ::lstat(PathOf(name).c_str(), &st) == 0;
}

std::optional<std::string> ReadFileCapped(const std::string& path, size_t maxSize, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Non-blocking, so that a pipe in place of a file cannot hold the game up.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  // ReadText compares this exact wording to keep missing files out of the log, so the two texts
  // must change together.
  if (fd < 0) return fail(errno == ENOENT ? "it does not exist" : std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("it is not a regular file");
  }
  if (static_cast<unsigned long long>(st.st_size) > maxSize) {
    ::close(fd);
    return fail("it is larger than " + std::to_string(maxSize) + " bytes");
  }
  std::string text;
  text.resize(static_cast<size_t>(st.st_size));
  size_t have = 0;
  // Read one byte past the size found, in case the file grew meanwhile.
  while (true) {
    // A full buffer does not prove the end of the file. For 1000 bytes the first read fills the
    // buffer, it grows to 5096, the next read returns 0 and the text is cut back to 1000.
    if (have == text.size()) {
      if (text.size() > maxSize) {
        ::close(fd);
        return fail("it is larger than " + std::to_string(maxSize) + " bytes");
      }
      text.resize(text.size() + 4096);
    }
    ssize_t n = ::read(fd, text.data() + have, text.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The message is taken before close, which may change errno.
      std::string err = std::strerror(errno);
      ::close(fd);
      return fail(err);
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  ::close(fd);
  // The last growth can reach beyond the limit without being filled, so the bytes really read are
  // checked too. With a limit of 5000, a file that grew from 4000 to 6000 bytes is refused here.
  if (have > maxSize) return fail("it is larger than " + std::to_string(maxSize) + " bytes");
  text.resize(have);
  return text;
}

std::optional<std::string> DataFolder::ReadText(std::string_view name, std::string* why) const {
  if (!IsSafeName(name)) {
    Log().error("refused to read '{}': not a plain file name in the data folder", name);
    if (why) *why = "it is not a plain file name";
    return std::nullopt;
  }
  std::string reason;
  std::optional<std::string> text = ReadFileCapped(PathOf(name), kMaxStoredFileSize, &reason);
  if (!text) {
    // A missing file is an ordinary answer; anything else is worth a line.
    if (reason != "it does not exist") Log().error("{} was not read: {}", PathOf(name), reason);
    if (why) *why = reason;
  }
  return text;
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

bool DataFolder::Rename(std::string_view from, std::string_view to) const {
  if (!IsSafeName(from) || !IsSafeName(to)) return false;
  if (::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) {
    Log().error("renaming {} to {} failed: {}", PathOf(from), PathOf(to), std::strerror(errno));
    return false;
  }
  // The rename has already taken effect, so a failed flush does not turn the result into false.
  SyncFolder(root_);
  return true;
}

bool DataFolder::Remove(std::string_view name) const {
  if (!IsSafeName(name)) return false;
  return ::unlink(PathOf(name).c_str()) == 0;
}

int DataFolder::RemoveStaleTemporaries() const {
  DIR* dir = ::opendir(root_.c_str());
  if (!dir) return 0;
  int removed = 0;
  time_t now = std::time(nullptr);
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    bool stale = false;
    // The last mark counts, since a stored name may itself contain ".tmp-". The test below also
    // wants at least one character between the leading dot and the mark.
    size_t mark = name.rfind(kTempMark);
    if (name.size() > 1 && name.front() == '.' && mark != std::string::npos && mark > 1) {
      // Ours: stale once its writer has gone (or long after, should the number be reused).
      long pid = std::strtol(name.c_str() + mark + kTempMark.size(), nullptr, 10);
      struct stat st {};
      bool old = ::lstat((root_ + "/" + name).c_str(), &st) == 0 && now - st.st_mtime > 3600;
      // Files with this process's own number are left alone, as another thread may be writing one
      // now.
      stale = pid != ::getpid() && (!ProcessAlive(pid) || old);
    } else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0 &&
               IsSafeName(name.substr(0, name.size() - 4))) {
      // The single temporary name that earlier versions used.
      struct stat st {};
      // This name carries no process number, so only age can tell: a file changed within the last
      // minute may still be in use.
      stale = ::lstat((root_ + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > 60;
    }
    if (stale && ::unlink((root_ + "/" + name).c_str()) == 0) {
      Log().info("removed {}, left behind by an interrupted write", name);
      ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

bool WriteFileAtomic(const std::string& path, std::string_view text) {
  std::string tmp = TempPathFor(path);
  // O_EXCL makes the open fail if the name exists, even as a link, so nothing already there is
  // overwritten.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log().error("cannot write {}: {}", tmp, std::strerror(errno));
    return false;
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    // write may take only part of the text, so the loop goes on from where it stopped.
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
  // The data must be on disk before the rename. Otherwise a power cut could leave the final name
  // on an empty or partial file.
  if (::fsync(fd) != 0) {
    Log().error("flushing {} failed: {}", tmp, std::strerror(errno));
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    Log().error("flushing {} failed: {}", tmp, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // If the path is a link, the link itself is replaced and its old target stays as it was.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    Log().error("replacing {} failed: {}", path, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // The new name lives in the folder: flush it too, or a power cut may bring back the old.
  if (!SyncFolder(FolderOf(path))) Log().warn("the folder of {} could not be flushed: {}", path, std::strerror(errno));
  // A folder that could not be flushed only earns a warning, because the new file is already in
  // place.
  return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  // An editor that saves twice may have put in two.
  while (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.remove_prefix(3);
  return text;
}

// Removes every trailing line end, not just one: "a\r\n\n" becomes "a". The result is a view into
// the caller's text and must not outlive it.
std::string_view StoredTextBody(std::string_view text) {
  text = WithoutByteOrderMark(text);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string DefaultDataFolder() {
  // A relative XDG_DATA_HOME is passed over in favour of HOME. With neither usable, the folder is
  // relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/lemonade";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lemonade";
  return "./lemonade-data";
}

// ---------------------------------------------------------------- lock

DataFolderLock::~DataFolderLock() {
  // Closing the descriptor is what releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  // Without this test a self-move would close the descriptor and lose the lock.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, Mode mode, std::string* why,
                                                      Refusal* refusal) {
  auto fail = [&](Refusal kind, std::string reason) -> std::optional<DataFolderLock> {
    if (why) *why = std::move(reason);
    if (refusal) *refusal = kind;
    return std::nullopt;
  };
  auto unusable = [&](const std::string& reason) {
    return fail(Refusal::Unusable, "cannot use " + folder + " as the data folder: " + reason);
  };
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  std::error_code ec;
  // This test decides, not the result of creating the folder. The creation error is kept only for
  // the message.
  if (!std::filesystem::is_directory(folder, ec)) {
    if (std::filesystem::exists(folder, ec)) return unusable(std::strerror(ENOTDIR));
    return unusable(made ? made.message() : std::string("it could not be made"));
  }
  std::string path = folder + "/" + kFileName;
  // The file is not truncated on opening, since the holder's process number must still be readable
  // if the lock is refused. O_NOFOLLOW keeps the later truncation from reaching a file behind a
  // link.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return unusable(std::string("its lock file cannot be opened: ") + std::strerror(errno));
  DataFolderLock lock;
  // From here the object owns the descriptor, so the refusal below closes it on return.
  lock.fd_ = fd;
  if (::flock(fd, (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      // A file system without locks: go on unprotected rather than refuse to play.
      Log().warn("the data folder {} cannot be locked ({}); another copy of the game could share it", folder,
                 std::strerror(errno));
      return lock;
    }
    // One byte stays zero, so strtol finds an end. "4242\n" gives " (process 4242)", and an empty
    // file names no process.
    char buf[32] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    long pid = n > 0 ? std::strtol(buf, nullptr, 10) : 0;
    std::string who = pid > 0 ? " (process " + std::to_string(pid) + ")" : "";
    return fail(Refusal::InUse, "the data folder " + folder + " is in use by another copy of the game" + who);
  }
  // Tells a second copy which game holds the folder (script runs leave it empty).
  std::string pid = mode == Mode::Exclusive ? std::to_string(::getpid()) + "\n" : std::string();
  // Truncating also clears the number of an earlier holder, so a shared run does not leave a
  // finished game named. A failure is only logged, as the lock does not depend on the file's
  // content.
  if (::ftruncate(fd, 0) != 0 || (!pid.empty() && ::pwrite(fd, pid.data(), pid.size(), 0) < 0)) {
    Log().debug("the lock file {} could not be written", path);
  }
  return lock;
}

}  // namespace engine

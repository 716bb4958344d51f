#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The largest file the game reads from its data folder. A save text is about 1 KB and the
// stored settings hold at most three of them; anything near this size is not ours.
inline constexpr size_t kMaxStoredFileSize = 4u << 20;

// The folder that holds every persisted file (settings, saves, highscores).
// Files are named by a plain file name, optionally with one leading "/" (the game's slot
// keys look like "/SaveGame1.sav"); anything that could leave the folder is refused.
class DataFolder {
 public:
  DataFolder() = default;
  explicit DataFolder(std::string root);

  const std::string& Root() const { return root_; }

  // True for a name this folder accepts: one path component of letters, digits, '_', '-'
  // and '.', not starting with '.', optionally preceded by a single '/'.
  static bool IsSafeName(std::string_view name);

  std::string PathOf(std::string_view name) const;
  // True when the name is a regular file (a link to one counts).
  bool Exists(std::string_view name) const;
  // True when anything at all has the name (a file, a link, a folder, a pipe).
  bool Occupied(std::string_view name) const;
  // The whole file. Nothing when it is missing, not a regular file, larger than
  // kMaxStoredFileSize or unreadable; `why` (may be null) then says which.
  std::optional<std::string> ReadText(std::string_view name, std::string* why = nullptr) const;

  // Replaces the file as a whole: the text goes to a temporary file of its own that is
  // flushed and then renamed over the old one, so a failed write leaves the previous
  // version intact and a reader sees the old or the new file, never a part.
  bool WriteText(std::string_view name, std::string_view text) const;
  // Renames a file of the folder (both names must be safe); false when it failed.
  bool Rename(std::string_view from, std::string_view to) const;
  bool Remove(std::string_view name) const;

  // Creates the folder (and its parents) if needed.
  bool Ensure() const;

  // Removes temporary files that a write left behind when its process died. Returns how
  // many went.
  int RemoveStaleTemporaries() const;

 private:
  std::string root_;
};

// Writes a file atomically: a temporary file with a name no other process or write uses,
// flush, rename, then the folder itself is flushed so the rename survives a power cut.
bool WriteFileAtomic(const std::string& path, std::string_view text);

// Reads a regular file of at most `maxSize` bytes. Never blocks on a pipe or device and
// never follows an endless one.
std::optional<std::string> ReadFileCapped(const std::string& path, size_t maxSize, std::string* why = nullptr);

// A stored text as its reader takes it: without the UTF-8 byte-order mark an editor may put
// in front, and without the line ends (LF or CRLF) it may add at the end.
std::string_view StoredTextBody(std::string_view text);
// Only without the byte-order mark (for texts of lines).
std::string_view WithoutByteOrderMark(std::string_view text);

// The default data folder: $XDG_DATA_HOME/lemonade, else ~/.local/share/lemonade.
std::string DefaultDataFolder();

// A lock on a data folder, held as long as the object lives: one game per folder
// (exclusive), while any number of script runs may share one (shared); the two exclude
// each other. The lock is the kernel's, so it goes away with the process however it ends.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "lemonade.lock";
  enum class Mode { Exclusive, Shared };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Why no lock was taken: another copy holds it, or the folder cannot be made or used
  // (a file of that name, a path that cannot be made, no right to write there).
  enum class Refusal { InUse, Unusable };

  // Takes the lock without waiting. Nothing when another process holds it or the folder
  // cannot be used; `why` says which (with the other game's process number when known).
  static std::optional<DataFolderLock> Acquire(const std::string& folder, Mode mode, std::string* why,
                                               Refusal* refusal = nullptr);

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine

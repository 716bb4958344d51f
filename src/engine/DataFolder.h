#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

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
  bool Exists(std::string_view name) const;
  std::optional<std::string> ReadText(std::string_view name) const;

  // Replaces the file as a whole: the text goes to a temporary file that is flushed and
  // then renamed over the old one, so a failed write leaves the previous version intact.
  bool WriteText(std::string_view name, std::string_view text) const;

  // Creates the folder (and its parents) if needed.
  bool Ensure() const;

 private:
  std::string root_;
};

// Writes a file atomically (temporary file, flush, rename). Used by DataFolder and the
// settings store.
bool WriteFileAtomic(const std::string& path, std::string_view text);

// The default data folder: $XDG_DATA_HOME/lemonade, else ~/.local/share/lemonade.
std::string DefaultDataFolder();

}  // namespace engine

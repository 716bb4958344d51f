#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The stored settings: a key-value store of strings, ints and floats with a default on
// every read. Each key holds one value of one type; reading it as another type yields the
// default. Every write is saved to the file at once (atomic replace), so it survives a
// crash or restart; a write tells whether it reached the disk. A missing or damaged file
// reads as empty, with a warning in the log. A float is always finite: the store neither
// takes nor reads back NaN or infinity.
class SettingsStore {
 public:
  SettingsStore() = default;
  explicit SettingsStore(std::string filePath);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;

  // Each returns false when the file could not be written (the value is then still read
  // back in this process) or, for a float, when the value is not finite (nothing changes).
  bool SetInt(const std::string& key, int value);
  bool SetFloat(const std::string& key, float value);
  bool SetString(const std::string& key, const std::string& value);

  // Re-reads the file (used to check that values survive a restart).
  void Reload();
  const std::string& FilePath() const { return path_; }

  // The file format, exposed for tests and fuzzing.
  using Value = std::variant<int, float, std::string>;
  // The stored value of a key, of whatever type it has.
  std::optional<Value> Find(const std::string& key) const;
  static std::string Serialize(const std::map<std::string, Value>& values);
  // Returns false when some line was damaged; the good lines are kept.
  static bool Parse(std::string_view text, std::map<std::string, Value>& out);

 private:
  bool Save() const;

  std::string path_;
  std::map<std::string, Value> values_;
};

}  // namespace engine

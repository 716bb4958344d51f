/*
 * Keeps typed settings in a map and mirrors them to a text file, one line per key: a type letter,
 * the escaped key and the escaped value, parted by tabs. Reload fills the map through Parse, which
 * skips bad lines and goes on. Each accepted Set changes the map first and then has Save write the
 * whole file anew through Serialize. What Serialize writes, Parse must be able to read, so a
 * change to the format has to touch both.
 */
#include "engine/Settings.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/TextEscape.h"

namespace engine {

namespace {

constexpr std::string_view kHeader = "# lemonade stored settings v1";

// std::from_chars for a float, which not every standard library has (the browser build's
// lacks it): a plain decimal number or "inf"/"nan" as %g writes them, nothing else before
// or after it.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& out) {
  // strtof needs a terminating zero, which the given range does not promise, hence the copy.
  std::string text(first, last);
  // No sign in front (as from_chars); the exponent's "+" that %g writes is fine.
  bool plain = !text.empty() && text.front() != '+' && text.find_first_of(" \t\n\r\f\v xXpP") == std::string::npos;
  char* end = nullptr;
  // strtof sets errno on a range error but does not clear it on success, so an old value would
  // look like a failure.
  errno = 0;
  float v = plain ? std::strtof(text.c_str(), &end) : 0.0f;
  if (!plain || end == text.c_str()) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {first + (end - text.c_str()), std::errc::result_out_of_range};
  out = v;
  // The returned pointer shows how far the number reached: for "1.5abc" it stops after "1.5", and
  // Parse refuses the line because that is not the end.
  return {first + (end - text.c_str()), std::errc()};
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) { Reload(); }

void SettingsStore::Reload() {
  // Emptied before anything can fail, so each early return leaves the defaults in force and not
  // the values of an earlier read.
  values_.clear();
  if (path_.empty()) return;
  std::string why;
  std::optional<std::string> read = ReadFileCapped(path_, kMaxStoredFileSize, &why);
  if (!read) {
    // Matches the reason text of ReadFileCapped word for word; if that wording changes, a missing
    // file is logged as a warning.
    if (why == "it does not exist") {
      Log().info("no stored settings at {}; using defaults", path_);
    } else {
      Log().warn("stored settings {} were not read ({}); using defaults", path_, why);
    }
    return;
  }
  const std::string& text = *read;
  if (text.empty()) {
    Log().warn("stored settings file {} is empty; using defaults", path_);
    return;
  }
  if (!Parse(text, values_)) {
    Log().warn("stored settings file {} is damaged; unreadable entries use their defaults", path_);
  }
}

bool SettingsStore::Parse(std::string_view text, std::map<std::string, Value>& out) {
  text = WithoutByteOrderMark(text);
  bool clean = true;
  bool first = true;
  size_t pos = 0;
  // With `<=`, an empty text still passes through once and fails the header check, so it counts as
  // damaged.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      first = false;
      // A wrong header marks the text as damaged, but a first line that is no comment is still
      // read as an entry, so its value is not lost.
      if (line != kHeader) clean = false;
      if (line.starts_with('#')) continue;
    }
    if (line.empty() || line.starts_with('#')) {
      if (end == text.size()) break;
      continue;
    }
    // In "i\tcoins\t12" the tabs sit at 1 and 7, giving the key "coins" and the value "12". The
    // type is exactly one letter, so the first tab must be at 1. Later tabs belong to the value.
    size_t t1 = line.find('\t');
    size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    std::string key, value;
    if (t1 != 1 || t2 == std::string_view::npos || !UnescapeStored(line.substr(t1 + 1, t2 - t1 - 1), key) ||
        !UnescapeStored(line.substr(t2 + 1), value) || key.empty()) {
      clean = false;
      continue;
    }
    char type = line[0];
    if (type == 's') {
      // A key that appears twice takes its last readable line, even if the type differs.
      out[key] = value;
    } else if (type == 'i') {
      int v = 0;
      auto r = std::from_chars(value.data(), value.data() + value.size(), v);
      // The whole value must be used up: "12x" stops at the "x" and is refused, as is a number too
      // big for an int.
      if (r.ec != std::errc() || r.ptr != value.data() + value.size()) {
        clean = false;
        continue;
      }
      out[key] = v;
    } else if (type == 'f') {
      float v = 0;
      auto r = FloatFromChars(value.data(), value.data() + value.size(), v);
      if (r.ec != std::errc() || r.ptr != value.data() + value.size() || !std::isfinite(v)) {
        clean = false;
        continue;
      }
      out[key] = v;
    } else {
      clean = false;
    }
    if (end == text.size()) break;
  }
  return clean;
}

std::string SettingsStore::Serialize(const std::map<std::string, Value>& values) {
  std::string out(kHeader);
  out += '\n';
  // The map is sorted by key, so equal contents give equal files.
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      out += "i\t" + EscapeText(key, EscapeFor::StoredLine) + "\t" + std::to_string(*i) + "\n";
    } else if (const float* f = std::get_if<float>(&value)) {
      char buf[64];
      // Nine significant digits are enough to read any finite float back exactly: 0.1f is written
      // as 0.100000001.
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
      out += "f\t" + EscapeText(key, EscapeFor::StoredLine) + "\t" + buf + "\n";
    } else {
      out += "s\t" + EscapeText(key, EscapeFor::StoredLine) + "\t" +
             EscapeText(std::get<std::string>(value), EscapeFor::StoredLine) + "\n";
    }
  }
  return out;
}

bool SettingsStore::Save() const {
  // Without a path the store lives in memory only, and that counts as success.
  if (path_.empty()) return true;
  if (WriteFileAtomic(path_, Serialize(values_))) return true;
  Log().error("stored settings could not be saved to {}", path_);
  return false;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  return defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

// Looks at the key alone: true also when a getter for another type would return its default.
bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::optional<SettingsStore::Value> SettingsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool SettingsStore::SetInt(const std::string& key, int value) {
  values_[key] = value;
  return Save();
}

bool SettingsStore::SetFloat(const std::string& key, float value) {
  // Checked before the map is touched. Parse refuses such a value, so it would be gone after the
  // next Reload.
  if (!std::isfinite(value)) {
    Log().error("stored setting {} refused: {} is not a finite number", key, value);
    return false;
  }
  values_[key] = value;
  return Save();
}

bool SettingsStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  return Save();
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where an escaped text goes; each target has its own escapes, kept byte for byte.
enum class EscapeFor {
  // A line of a stored file: "\\", "\n", "\r", "\t"; UnescapeStored reads it back.
  StoredLine,
  // The inside of a JSON string: those and "\"", the other control characters as \u00XX.
  Json,
  // One line of a listing for people: "\n" and "\t" shown as such, carriage returns dropped,
  // backslashes left as they are (not meant to be read back).
  ShownLine,
};

std::string EscapeText(std::string_view text, EscapeFor target);

// Undoes EscapeFor::StoredLine. False on a backslash that starts no known escape.
bool UnescapeStored(std::string_view text, std::string& out);

}  // namespace engine

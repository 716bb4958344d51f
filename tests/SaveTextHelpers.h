#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/GameFields.h"

// A save text cut into its pieces at "%SAVE%", and pieces joined again (the first
// `count` of them), for tests that build or inspect save texts.
inline std::vector<std::string> Pieces(const std::string& text) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (true) {
    size_t end = text.find("%SAVE%", pos);
    out.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    if (end == std::string::npos) return out;
    pos = end + 6;
  }
}

inline std::string Join(const std::vector<std::string>& pieces, size_t count) {
  std::string text;
  for (size_t i = 0; i < count && i < pieces.size(); ++i) text += (i ? "%SAVE%" : "") + pieces[i];
  return text;
}

// Every field the save file carries, by name, in its text form.
inline std::map<std::string, std::string> SavedFields() {
  std::map<std::string, std::string> out;
  for (const GameField& f : GameFields())
    if (f.saved) out[f.name] = FieldText(f);
  return out;
}

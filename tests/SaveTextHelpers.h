#pragma once

#include <string>
#include <vector>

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

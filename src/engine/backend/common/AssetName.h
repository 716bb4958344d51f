#pragma once

#include <string_view>

namespace engine::backend {

// A relative name below an asset folder ("people/arm", "sfx/7"): no absolute paths, no
// "..", no empty parts, so that a name cannot reach outside the folder.
inline bool SafeAssetName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine::backend

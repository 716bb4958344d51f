#pragma once

#include <string>

#include "engine/UI.h"

namespace engine::sdl {

// Font files of the three text kinds, found once per process. `fallback` draws the
// characters that the main font lacks (empty when there is none besides the main one).
struct FontFile {
  std::string path;
  std::string fallback;
};

const FontFile& SystemFont(FontKind kind);

}  // namespace engine::sdl

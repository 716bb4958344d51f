/*
 * Finds a main and a fallback font file for each text kind by trying preferred fonts in order,
 * first in fixed folders and then through the fc-match command. SystemFont() runs this lookup on
 * its first call and serves the stored result from then on. A kind without a font keeps an empty
 * path and is logged as an error.
 */
#include "engine/backend/sdl/Fonts.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

struct Candidate {
  const char* file;     // below the Debian font folders
  const char* pattern;  // for fc-match when the file is elsewhere
};

// The error_code overload makes a failed lookup count as false instead of throwing.
bool Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Asks fontconfig for a family; only an exact family match counts, since fc-match always
// answers with something.
std::string FcMatch(const std::string& pattern, const std::string& family) {
  std::string cmd = "fc-match -f '%{family[0]}|%{file}' '" + pattern + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  std::string out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  size_t bar = out.find('|');
  // For `Comfortaa:bold` the output reads like `Comfortaa|/path/file.ttf`; another family before
  // the bar is a substitute and is refused.
  if (bar == std::string::npos || out.substr(0, bar) != family) return {};
  std::string file = out.substr(bar + 1);
  return Exists(file) ? file : std::string();
}

// All candidates are tried in the folders before fc-match starts a process, so a second choice
// found there wins over a first choice that only fontconfig knows.
std::string Resolve(const std::vector<Candidate>& candidates) {
  static const char* kRoots[] = {"/usr/share/fonts/truetype/", "/usr/share/fonts/opentype/", "/usr/local/share/fonts/"};
  for (const Candidate& c : candidates) {
    for (const char* root : kRoots) {
      std::string path = std::string(root) + c.file;
      if (Exists(path)) return path;
    }
  }
  for (const Candidate& c : candidates) {
    std::string pattern = c.pattern;
    // `Comfortaa:bold` gives `Comfortaa`; without a colon the whole pattern is the family.
    std::string family = pattern.substr(0, pattern.find(':'));
    if (std::string file = FcMatch(pattern, family); !file.empty()) return file;
  }
  return {};
}

std::array<FontFile, 3> Lookup() {
  const std::vector<Candidate> display = {{"comfortaa/Comfortaa-Bold.ttf", "Comfortaa:bold"},
                                          {"quicksand/Quicksand-Bold.ttf", "Quicksand:bold"},
                                          {"dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans:bold"}};
  const std::vector<Candidate> body = {{"dejavu/DejaVuSans.ttf", "DejaVu Sans"},
                                       {"noto/NotoSans-Regular.ttf", "Noto Sans"}};
  const std::vector<Candidate> bold = {{"dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans:bold"},
                                       {"noto/NotoSans-Bold.ttf", "Noto Sans:bold"}};
  std::array<FontFile, 3> fonts;
  fonts[static_cast<size_t>(FontKind::Display)].path = Resolve(display);
  fonts[static_cast<size_t>(FontKind::Body)].path = Resolve(body);
  fonts[static_cast<size_t>(FontKind::Bold)].path = Resolve(bold);
  // DejaVu covers the most characters; it stands in where a main font has no glyph.
  std::string wideBold = Resolve({bold.front()}), wide = Resolve({body.front()});
  fonts[static_cast<size_t>(FontKind::Display)].fallback = wideBold;
  fonts[static_cast<size_t>(FontKind::Body)].fallback = wide;
  fonts[static_cast<size_t>(FontKind::Bold)].fallback = wideBold;
  // Indexed like `fonts`, so the order must match FontKind's values.
  const char* names[] = {"body", "bold", "display"};
  for (size_t i = 0; i < fonts.size(); ++i) {
    // When Display itself ends up as DejaVu Sans Bold, a fallback to the same file would lack the
    // same glyphs.
    if (fonts[i].fallback == fonts[i].path) fonts[i].fallback.clear();
    if (fonts[i].path.empty()) {
      Log().error("No {} font found (install fonts-dejavu-core and fonts-comfortaa); its texts stay blank", names[i]);
    } else {
      Log().debug("Font {}: {}", names[i], fonts[i].path);
    }
  }
  return fonts;
}

}  // namespace

const FontFile& SystemFont(FontKind kind) {
  // Initialised once even if several threads call; fonts installed later are not noticed until a
  // restart.
  static const std::array<FontFile, 3> fonts = Lookup();
  return fonts[static_cast<size_t>(kind)];
}

}  // namespace engine::sdl

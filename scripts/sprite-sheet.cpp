// Contact sheet of our SVG pictures, rasterised by the same SDL2_image rasteriser the game uses.
// Usage: sprite-sheet OUT.png [-s SCALE] [-c CELL] [-b light|check|dark] PATH...
//   PATH is an .svg file or a folder (searched recursively). Each picture is drawn at its
//   viewBox size times SCALE; with -c CELL, pictures larger than the cell are fitted into it.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One picture to draw: its file path, the whole SVG source, and its viewBox size before scaling.
struct Pic {
  std::string path;
  std::string text;
  double w = 0, h = 0;
};

// Reads the width and height of the viewBox; the rasteriser sizes from it too.
bool ViewBoxSize(const std::string& text, double& w, double& h) {
  // Needs a double-quoted attribute with numbers parted by spaces: "0 0 64 32" gives 64 by 32.
  // With commas the reading stops after the first number and the picture is refused.
  auto at = text.find("viewBox=\"");
  if (at == std::string::npos) return false;
  std::istringstream in(text.substr(at + 9));
  double x = 0, y = 0;
  in >> x >> y >> w >> h;
  return in && w > 0 && h > 0;
}

// Adds the pictures of one argument to the list. A file named directly is taken whatever its
// extension; one that cannot be read yields empty text, so it is reported as having no viewBox and
// skipped.
void Collect(const fs::path& p, std::vector<Pic>& out) {
  std::vector<fs::path> files;
  if (fs::is_directory(p)) {
    for (auto& e : fs::recursive_directory_iterator(p))
      if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    // Directory iteration has no set order; sorting keeps the sheet's layout the same from run to
    // run.
    std::sort(files.begin(), files.end());
  } else {
    files.push_back(p);
  }
  for (auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    Pic pic;
    pic.path = f.string();
    pic.text = ss.str();
    if (!ViewBoxSize(pic.text, pic.w, pic.h)) {
      std::fprintf(stderr, "no viewBox: %s\n", pic.path.c_str());
      continue;
    }
    out.push_back(std::move(pic));
  }
}

// Fills the sheet with 8 px tiles whose colour follows the parity of column plus row, so the tile
// at x 8, y 0 takes the second colour. An unknown kind gives the light checkerboard, and tiles
// over the edge are clipped by SDL.
void Backdrop(SDL_Surface* s, const std::string& kind) {
  Uint32 a = SDL_MapRGB(s->format, 0xF4, 0xF1, 0xEA), b = SDL_MapRGB(s->format, 0xE2, 0xDE, 0xD4);
  if (kind == "dark") a = SDL_MapRGB(s->format, 0x40, 0x44, 0x4C), b = SDL_MapRGB(s->format, 0x36, 0x39, 0x40);
  if (kind == "light") b = a;
  const int tile = 8;
  for (int y = 0; y < s->h; y += tile)
    for (int x = 0; x < s->w; x += tile) {
      SDL_Rect r{x, y, tile, tile};
      SDL_FillRect(s, &r, ((x / tile + y / tile) % 2) ? b : a);
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.png [-s SCALE] [-c CELL] [-b light|check|dark] PATH...\n", argv[0]);
    return 2;
  }
  std::string out = argv[1];
  double scale = 1.0;
  int cell = 0;
  std::string back = "check";
  std::vector<Pic> pics;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-s" && i + 1 < argc) {
      scale = std::atof(argv[++i]);
    } else if (a == "-c" && i + 1 < argc) {
      cell = std::atoi(argv[++i]);
    } else if (a == "-b" && i + 1 < argc) {
      back = argv[++i];
    } else {
      // Only loads the sources; drawing waits until all arguments are read, so options count for
      // every picture wherever they stand.
      Collect(a, pics);
    }
  }
  if (pics.empty()) {
    std::fprintf(stderr, "no pictures found\n");
    return 1;
  }
  if (SDL_Init(0) != 0) return 1;

  // Rasterise every picture at its drawn size.
  std::vector<SDL_Surface*> surfs;
  for (auto& p : pics) {
    int w = std::max(1, static_cast<int>(p.w * scale + 0.5)), h = std::max(1, static_cast<int>(p.h * scale + 0.5));
    if (cell > 0 && (w > cell || h > cell)) {
      // The smaller ratio keeps the proportions: 256 x 128 in a cell of 64 gives a factor of 0.25
      // and so 64 x 32.
      double f = std::min(static_cast<double>(cell) / w, static_cast<double>(cell) / h);
      w = std::max(1, static_cast<int>(w * f));
      h = std::max(1, static_cast<int>(h * f));
    }
    // The stream reads straight from the picture's text without copying it, and the loader leaves
    // closing it to the caller.
    SDL_RWops* rw = SDL_RWFromConstMem(p.text.data(), static_cast<int>(p.text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) std::fprintf(stderr, "failed: %s: %s\n", p.path.c_str(), IMG_GetError());
    if (p.text.size() > 20000) std::fprintf(stderr, "large (%zu bytes): %s\n", p.text.size(), p.path.c_str());
    // A failed picture is stored as null, which keeps this list in step with the pictures by
    // index.
    surfs.push_back(s);
  }

  // Shelf packing into rows about 1200 px wide.
  const int pad = 8, maxRow = 1200;
  std::vector<SDL_Rect> at(surfs.size());
  int x = pad, y = pad, rowH = 0, width = 0;
  for (size_t i = 0; i < surfs.size(); ++i) {
    // Uses the size the rasteriser really produced; a failed picture gets a 16 px square.
    int w = surfs[i] ? surfs[i]->w : 16, h = surfs[i] ? surfs[i]->h : 16;
    // The first test keeps a picture wider than a row from leaving an empty row above it. Two
    // pictures 600 wide: the first moves x from 8 to 616, and 616 + 600 + 8 is over 1200, so the
    // second starts a new row.
    if (x > pad && x + w + pad > maxRow) {
      x = pad;
      y += rowH + pad;
      rowH = 0;
    }
    at[i] = SDL_Rect{x, y, w, h};
    x += w + pad;
    rowH = std::max(rowH, h);
    // Here x already includes the right-hand padding, so the sheet ends 8 px past its widest row.
    width = std::max(width, x);
  }
  int height = y + rowH + pad;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  Backdrop(sheet, back);
  for (size_t i = 0; i < surfs.size(); ++i) {
    if (surfs[i]) {
      // Blending lets the backdrop show through transparent parts, which is why the backdrop is
      // painted first.
      SDL_SetSurfaceBlendMode(surfs[i], SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(surfs[i], nullptr, sheet, &at[i]);
      SDL_FreeSurface(surfs[i]);
    } else {
      Uint32 red = SDL_MapRGB(sheet->format, 0xE5, 0x48, 0x4D);
      SDL_FillRect(sheet, &at[i], red);
    }
    // Prints each picture's place and size, so that it can be found on the sheet by its path.
    std::printf("%4d,%4d %4dx%-4d %s\n", at[i].x, at[i].y, at[i].w, at[i].h, pics[i].path.c_str());
  }
  int rc = IMG_SavePNG(sheet, out.c_str());
  SDL_FreeSurface(sheet);
  SDL_Quit();
  // The exit code reflects the saving alone; pictures that failed show as red squares and on
  // stderr.
  return rc == 0 ? 0 : 1;
}

// Renders an SVG picture to square PNGs with the game's own rasteriser (SDL2_image):
//   render-icon IN.svg OUT_PATTERN SIZE...   (OUT_PATTERN holds one %d for the size)
// Used by the install rules to make the hicolor icons from the one drawn icon.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s IN.svg OUT_PATTERN SIZE...\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || text.str().empty()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string svg = text.str();
  if (SDL_Init(0) != 0) return 1;
  int rc = 0;
  for (int i = 3; i < argc && rc == 0; ++i) {
    int size = std::atoi(argv[i]);
    if (size < 1 || size > 4096) {
      std::fprintf(stderr, "bad size %s\n", argv[i]);
      rc = 2;
      break;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!s || s->w != size || s->h != size) {
      std::fprintf(stderr, "cannot render %s at %d px: %s\n", argv[1], size, IMG_GetError());
      rc = 1;
    } else {
      char out[4096];
      std::snprintf(out, sizeof out, argv[2], size);
      if (IMG_SavePNG(s, out) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", out, IMG_GetError());
        rc = 1;
      }
    }
    if (s) SDL_FreeSurface(s);
  }
  SDL_Quit();
  return rc;
}

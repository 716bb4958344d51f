// Pictures kept on disk between runs: an entry comes back as it went in, a different
// picture or size is another entry, and a damaged or foreign file reads as missing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/PixelCache.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

SDL_Surface* Pattern(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = static_cast<Uint32>(x * 7919 + y * 104729) | 0x80000000u;
  }
  return s;
}

bool Same(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<size_t>(a->w) * 4) != 0)
      return false;
  }
  return true;
}

TEST(PixelCache, EntriesComeBackWholeOrNotAtAll) {
  fs::path dir = fs::path(::testing::TempDir()) / "pixel-cache";
  fs::remove_all(dir);
  PixelCache cache(dir.string());
  SDL_Surface* picture = Pattern(37, 21);
  EXPECT_EQ(cache.Load("<svg a/>", 37, 21), nullptr);
  cache.Store("<svg a/>", picture, 5);
  uint32_t flags = 0;
  SDL_Surface* back = cache.Load("<svg a/>", 37, 21, &flags);
  EXPECT_TRUE(Same(picture, back));
  EXPECT_EQ(flags, 5u);
  SDL_FreeSurface(back);
  EXPECT_EQ(cache.Load("<svg b/>", 37, 21), nullptr);
  EXPECT_EQ(cache.Load("<svg a/>", 38, 21), nullptr);

  // A file cut short, or another program's, is no entry.
  ASSERT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::path file = fs::directory_iterator(dir)->path();
  std::string whole = std::string(37 * 21 * 4 + 24, 'x');
  fs::resize_file(file, fs::file_size(file) - 9);
  EXPECT_EQ(cache.Load("<svg a/>", 37, 21), nullptr);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << whole;
  EXPECT_EQ(cache.Load("<svg a/>", 37, 21), nullptr);

  // An entry named without its size, and a small file of the cache's own.
  cache.Store("line of text", picture, 0, true);
  back = cache.LoadAnySize("line of text");
  EXPECT_TRUE(Same(picture, back));
  SDL_FreeSurface(back);
  EXPECT_EQ(cache.LoadAnySize("another line"), nullptr);
  cache.WriteFile("widths", "12 3 abc\n");
  EXPECT_EQ(cache.ReadFile("widths"), "12 3 abc\n");
  EXPECT_EQ(cache.ReadFile("nothing"), "");

  // Without a folder nothing is kept.
  PixelCache off;
  off.Store("<svg a/>", picture);
  EXPECT_EQ(off.Load("<svg a/>", 37, 21), nullptr);
  SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace engine::sdl

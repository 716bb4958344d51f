#pragma once

#include <vector>

#include "engine/backend/sdl/Canvas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// Small pictures packed into a few big textures. Consecutive copies from one texture
// reach the GPU as one draw call, which keeps a frame of a few hundred buttons, labels
// and icons cheap. Space is never freed one by one: when the pages are full the owner
// clears the whole atlas and everything in it is made again.
class Atlas {
 public:
  // A page costs its whole memory from its first picture on (4 MiB at 1024): the first
  // screens and the busiest street fit in one.
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 16;
  static constexpr int kMaxItem = 256;  // larger pictures get textures of their own

  explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}

  struct Slot {
    SDL_Texture* tex = nullptr;
    int x = 0, y = 0;
  };
  // Copies the surface into a page. False when it is too big or there is no room left.
  bool Add(SDL_Surface* surface, Slot& out);
  void Clear();
  int pages() const { return static_cast<int>(pages_.size()); }

 private:
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    TexturePtr tex;
    std::vector<Shelf> shelves;
    int bottom = 0;
  };
  bool Place(Page& page, int w, int h, int& x, int& y);

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
};

}  // namespace engine::sdl

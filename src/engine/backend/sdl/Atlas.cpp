#include "engine/backend/sdl/Atlas.h"

#include <SDL.h>

namespace engine::sdl {

namespace {
// A border around each picture, so that smoothing at its edges samples nothing of its
// neighbours. It repeats the picture's edge pixels, as a texture of its own would.
constexpr int kGutter = 2;

void Extrude(SDL_Surface* s, int w, int h) {
  auto px = [&](int x, int y) -> Uint32& { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; };
  for (int y = kGutter; y < kGutter + h; ++y) {
    for (int i = 0; i < kGutter; ++i) {
      px(i, y) = px(kGutter, y);
      px(kGutter + w + i, y) = px(kGutter + w - 1, y);
    }
  }
  for (int i = 0; i < kGutter; ++i) {
    for (int x = 0; x < w + 2 * kGutter; ++x) {
      px(x, i) = px(x, kGutter);
      px(x, kGutter + h + i) = px(x, kGutter + h - 1);
    }
  }
}
}  // namespace

bool Atlas::Place(Page& page, int w, int h, int& x, int& y) {
  // The lowest shelf that is tall enough without wasting much of its height.
  for (Shelf& s : page.shelves) {
    if (h <= s.height && h * 4 >= s.height * 3 && s.used + w <= kPageSize) {
      x = s.used;
      y = s.y;
      s.used += w;
      return true;
    }
  }
  if (page.bottom + h > kPageSize) return false;
  page.shelves.push_back({page.bottom, h, w});
  x = 0;
  y = page.bottom;
  page.bottom += h;
  return true;
}

bool Atlas::Add(SDL_Surface* surface, Slot& out) {
  if (!surface || surface->w > kMaxItem || surface->h > kMaxItem) return false;
  int w = surface->w + 2 * kGutter, h = surface->h + 2 * kGutter;
  int x = 0, y = 0;
  Page* page = nullptr;
  for (Page& p : pages_) {
    if (Place(p, w, h, x, y)) {
      page = &p;
      break;
    }
  }
  if (!page) {
    if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
    Page p;
    p.tex.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (!p.tex) return false;
    SDL_SetTextureBlendMode(p.tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.tex.get(), SDL_ScaleModeLinear);
    pages_.push_back(std::move(p));
    page = &pages_.back();
    if (!Place(*page, w, h, x, y)) return false;
  }
  // The picture with its clear border, uploaded in one piece.
  SDL_Surface* framed = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!framed) return false;
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_Rect at{kGutter, kGutter, surface->w, surface->h};
  SDL_BlitSurface(surface, nullptr, framed, &at);
  Extrude(framed, surface->w, surface->h);
  SDL_Rect area{x, y, w, h};
  bool ok = SDL_UpdateTexture(page->tex.get(), &area, framed->pixels, framed->pitch) == 0;
  SDL_FreeSurface(framed);
  if (!ok) return false;
  out.tex = page->tex.get();
  out.x = x + kGutter;
  out.y = y + kGutter;
  return true;
}

void Atlas::Clear() {
  // The textures stay; their old pixels are simply overwritten later.
  for (Page& p : pages_) {
    p.shelves.clear();
    p.bottom = 0;
  }
}

}  // namespace engine::sdl

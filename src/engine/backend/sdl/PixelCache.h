#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine::sdl {

// Rasterised pictures kept on disk between runs, so that the next start shows its first
// screen without rasterising it again. An entry is named by what it was made from (the
// picture's document as rasterised, or a shape's description) and its size; a changed
// picture is another entry. Entries are written whole or not at all; a damaged or foreign
// one reads as missing. Without a folder the cache does nothing.
class PixelCache {
 public:
  PixelCache() = default;
  explicit PixelCache(std::string folder);

  bool enabled() const { return !folder_.empty(); }
  // The kept pixels of `what` at w x h as a new surface, with the flags stored beside them;
  // nullptr when there is no such entry.
  SDL_Surface* Load(std::string_view what, int w, int h, uint32_t* flags = nullptr) const;
  // The same for an entry kept without its size in its name (its size comes from what it
  // was made from, such as a line of text).
  SDL_Surface* LoadAnySize(std::string_view what, uint32_t* flags = nullptr) const;
  // Keeps a 32-bit surface, named with its size or (anySize) without; failures are
  // ignored (the cache is only a shortcut).
  void Store(std::string_view what, SDL_Surface* surface, uint32_t flags = 0, bool anySize = false);

  // A small file of the cache's own (such as measured text widths), whole or nothing.
  std::string ReadFile(const std::string& name) const;
  void WriteFile(const std::string& name, const std::string& data);

  // At most this many entries are kept; writing more drops the oldest.
  static constexpr int kMaxEntries = 400;

 private:
  std::string PathOf(std::string_view what, int w, int h) const;
  bool Ready();
  // Reads an entry; w and h of 0 take the size the entry has.
  SDL_Surface* Read(const std::string& path, int w, int h, uint32_t* flags) const;
  void Trim();

  std::string folder_;
  bool ready_ = false;
  int written_ = 0;
};

}  // namespace engine::sdl

/*
 * Keeps 32-bit surfaces on disk as a fixed header followed by tightly packed rows, each file named
 * by a hash of its description and size. Load and LoadAnySize build that name and hand it to Read,
 * which checks the header and the exact file length before it makes a surface. Store and WriteFile
 * first go through Ready, which creates the folder when it is first needed. If that fails it
 * empties folder_, and since an empty folder_ means disabled, reading stops as well. Store also
 * counts its entries and has Trim delete the oldest now and then.
 */
#include "engine/backend/sdl/PixelCache.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine::sdl {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'L', 'M', 'P', 'X'};
// This goes into both the header and the hashed name, so after a raise old entries are no longer
// found and leave only through Trim.
constexpr uint32_t kVersion = 1;

// Written and read as raw memory, 24 bytes in the machine's own byte order, so a change to the
// fields or their order needs a new kVersion.
struct Header {
  char magic[4];
  uint32_t version;
  uint32_t width;
  uint32_t height;
  uint32_t format;
  uint32_t flags;
};

// Xors in each byte, then multiplies, wrapping at 64 bits. Passing an earlier result as h
// continues that hash, which is how PathOf chains two strings. Bytes are taken as unsigned so that
// the result does not depend on the sign of char.
uint64_t Fnv(std::string_view s, uint64_t h = 1469598103934665603ULL) {
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return h;
}

// One read may return less than asked, so this loops until n bytes are in. Reaching the end of the
// file earlier is a failure; an interruption by a signal is retried.
bool ReadAll(int fd, void* to, size_t n) {
  auto* p = static_cast<char*>(to);
  while (n > 0) {
    ssize_t r = ::read(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

bool WriteAll(int fd, const void* from, size_t n) {
  const auto* p = static_cast<const char*>(from);
  while (n > 0) {
    ssize_t r = ::write(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

}  // namespace

PixelCache::PixelCache(std::string folder) : folder_(std::move(folder)) {}

std::string PixelCache::PathOf(std::string_view what, int w, int h) const {
  char name[64];
  // A 64 x 32 picture starts from the hash of "64x32/v1". Any-size entries start from "0x0/v1",
  // which Load cannot ask for because it refuses sizes below 1.
  uint64_t key = Fnv(what, Fnv(std::to_string(w) + "x" + std::to_string(h) + "/v" + std::to_string(kVersion)));
  std::snprintf(name, sizeof name, "/%016llx.px", static_cast<unsigned long long>(key));
  return folder_ + name;
}

SDL_Surface* PixelCache::Load(std::string_view what, int w, int h, uint32_t* flags) const {
  if (!enabled() || w <= 0 || h <= 0) return nullptr;
  return Read(PathOf(what, w, h), w, h, flags);
}

SDL_Surface* PixelCache::LoadAnySize(std::string_view what, uint32_t* flags) const {
  if (!enabled()) return nullptr;
  return Read(PathOf(what, 0, 0), 0, 0, flags);
}

SDL_Surface* PixelCache::Read(const std::string& path, int w, int h, uint32_t* flags) const {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  SDL_Surface* surface = nullptr;
  Header head{};
  struct stat st {};
  // The tests stop at the first failure, so header fields are judged only after a whole header was
  // read. The limit of 16384 a side keeps the pixel data at 1 GiB or less.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, &head, sizeof head) &&
            std::memcmp(head.magic, kMagic, 4) == 0 && head.version == kVersion &&
            SDL_BYTESPERPIXEL(head.format) == 4 && head.width > 0 && head.height > 0 && head.width <= 16384 &&
            head.height <= 16384 && (w == 0 || head.width == static_cast<uint32_t>(w)) &&
            (h == 0 || head.height == static_cast<uint32_t>(h));
  if (ok) {
    w = static_cast<int>(head.width);
    h = static_cast<int>(head.height);
  }
  size_t row = static_cast<size_t>(w) * 4;
  // A 100 x 50 entry must have exactly 24 + 400 * 50 = 20024 bytes; a cut or overlong file is
  // refused before a surface is allocated.
  ok = ok && static_cast<size_t>(st.st_size) == sizeof head + row * static_cast<size_t>(h);
  if (ok) surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, head.format);
  if (surface) {
    SDL_LockSurface(surface);
    auto* pixels = static_cast<char*>(surface->pixels);
    // SDL may pad rows. Without padding one read takes the whole picture; otherwise each row is
    // read to its own start.
    if (static_cast<size_t>(surface->pitch) == row) {
      ok = ReadAll(fd, pixels, row * static_cast<size_t>(h));
    } else {
      for (int y = 0; ok && y < h; ++y) ok = ReadAll(fd, pixels + static_cast<ptrdiff_t>(y) * surface->pitch, row);
    }
    SDL_UnlockSurface(surface);
    if (!ok) {
      SDL_FreeSurface(surface);
      surface = nullptr;
    }
  }
  ::close(fd);
  // On a miss the caller's flags keep their old value.
  if (surface && flags) *flags = head.flags;
  return surface;
}

bool PixelCache::Ready() {
  if (!ready_ && enabled()) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    ready_ = !ec;
    if (!ready_) folder_.clear();  // a folder that cannot be made is not tried again
  }
  return ready_;
}

std::string PixelCache::ReadFile(const std::string& name) const {
  std::string data;
  if (!enabled()) return data;
  int fd = ::open((folder_ + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return data;
  struct stat st {};
  // A file of 8 MiB or more gives the same empty string as a missing one.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (8 << 20)) {
    data.resize(static_cast<size_t>(st.st_size));
    if (!ReadAll(fd, data.data(), data.size())) data.clear();
  }
  ::close(fd);
  return data;
}

void PixelCache::WriteFile(const std::string& name, const std::string& data) {
  if (!Ready()) return;
  // The process id keeps two running programs from writing to the same temporary file.
  std::string path = folder_ + "/" + name, tmp = path + ".tmp" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  bool ok = WriteAll(fd, data.data(), data.size());
  // close stands first so that it runs even after a failed write; it can also report a write error
  // of its own.
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) ::unlink(tmp.c_str());
}

void PixelCache::Store(std::string_view what, SDL_Surface* surface, uint32_t flags, bool anySize) {
  // Ready comes last, so an unsuitable surface does not cause the folder to be created.
  if (!enabled() || !surface || surface->format->BytesPerPixel != 4 || !Ready()) return;
  std::string path = anySize ? PathOf(what, 0, 0) : PathOf(what, surface->w, surface->h);
  std::string tmp = path + ".tmp" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  Header head{};
  std::memcpy(head.magic, kMagic, 4);
  head.version = kVersion;
  head.width = static_cast<uint32_t>(surface->w);
  head.height = static_cast<uint32_t>(surface->h);
  head.format = surface->format->format;
  head.flags = flags;
  bool ok = WriteAll(fd, &head, sizeof head);
  SDL_LockSurface(surface);
  size_t row = static_cast<size_t>(surface->w) * 4;
  for (int y = 0; ok && y < surface->h; ++y)
    ok = WriteAll(fd, static_cast<const char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, row);
  SDL_UnlockSurface(surface);
  ok = ::close(fd) == 0 && ok;
  // Written whole under another name first, so that a reader never sees half an entry.
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return;
  }
  // Trimming walks the whole folder, so it waits for every 50th stored entry, and the folder can
  // exceed kMaxEntries in between. The count starts at 0 for each PixelCache.
  if (++written_ % 50 == 0) Trim();
}

void PixelCache::Trim() {
  std::error_code ec;
  std::vector<std::pair<fs::file_time_type, fs::path>> entries;
  for (const auto& e : fs::directory_iterator(folder_, ec)) {
    if (e.path().extension() == ".px") entries.emplace_back(e.last_write_time(ec), e.path());
  }
  if (static_cast<int>(entries.size()) <= kMaxEntries) return;
  // Sorts by write time, then by path. Loading does not renew the write time, so a much used entry
  // ages like the others.
  std::sort(entries.begin(), entries.end());
  // With 430 entries i runs from 0 to 29, leaving the newest 400.
  for (size_t i = 0; i + kMaxEntries < entries.size(); ++i) fs::remove(entries[i].second, ec);
}

}  // namespace engine::sdl

#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render.h"
#include "engine/backend/common/LruCache.h"
#include "engine/backend/common/RichText.h"
#include "engine/backend/common/TextBlock.h"
#include "engine/backend/sdl/PixelCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Texture;
struct _TTF_Font;

namespace engine::sdl {

// Text layout and caches shared with the other backends.
using backend::LruCache;

struct TextureDeleter {
  void operator()(SDL_Texture* t) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct FontDeleter {
  void operator()(_TTF_Font* f) const;
};
using FontPtr = std::unique_ptr<_TTF_Font, FontDeleter>;

// Executes draw lists on an SDL renderer; shared by the window and the off-screen
// renderer. Pictures, shapes and text lines are rasterised once per output size and kept
// in bounded caches, so a steady frame only copies textures. Text is always drawn upright.
class Atlas;

class Canvas {
 public:
  // Packing small pictures into shared textures pays off where a GPU draws the frame;
  // Auto packs on every renderer but the software one.
  enum class Packing { Auto, On, Off };
  Canvas(SDL_Renderer* renderer, std::string assetRoot, Packing packing = Packing::Auto);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Draws the list in view coordinates (480 x 800). `scale` is the number of output pixels
  // per view pixel, so that textures are made at the size they appear.
  void Draw(const DrawList& list, float scale);
  // Composes the list's still pictures once into a kept picture of the whole view and
  // copies that each frame while they stay as they are (the window does; off-screen
  // frames for screenshots draw every command, as they always did).
  void SetComposeStill(bool on) { composeStill_ = on; }
  // Keeps the pictures and shapes rasterised for the first screens in this folder, and
  // takes them from there on the next start instead of rasterising them.
  void SetDiskCache(std::string folder);
  // Drops every texture (after the renderer lost them).
  void ClearCaches();
  // A picture at w x h as a surface of the caller's (such as the window's icon), from the
  // disk cache when it is there; nullptr when it cannot be drawn.
  SDL_Surface* PictureSurface(const std::string& name, int w, int h);

  // How often something had to be rasterised; a warm frame adds nothing.
  struct Stats {
    int svgRasterised = 0;
    int textRendered = 0;
    int fontsOpened = 0;
    int stillComposed = 0;  // times the still background was made
  };
  const Stats& stats() const { return stats_; }

 private:
  // A picture made once: a texture of its own, or a place in the atlas.
  struct Texture {
    TexturePtr own;
    SDL_Texture* tex = nullptr;
    int x = 0, y = 0, w = 0, h = 0;  // the picture inside `tex`
    int texW = 0, texH = 0;
    unsigned long long id = 0;  // unique for the canvas's lifetime
  };
  // Coverage (0..255) of a shape's layers at one size; an absent layer is empty.
  struct ShapeMask {
    bool ok = false;
    int w = 0, h = 0;
    std::vector<unsigned char> body, band, outline;
  };
  struct PictureSource {
    bool ok = false;
    std::string svg;
    float width = 0.0f, height = 0.0f;
  };
  struct Layer {
    SDL_Texture* tex;
    unsigned long long id;
    int texW, texH;
    int sx, sy, sw, sh;  // the layer inside the texture
  };

  void DrawCommands(const DrawList& list, size_t from, size_t to);
  // The still background from the kept picture (made now if need be); false when the list
  // should be drawn command by command.
  bool DrawStill(const DrawList& list);
  void DrawPicture(const DrawCommand& c);
  void DrawShape(const DrawCommand& c);
  // Fills a shape that is a plain rectangle of one colour; false for any other shape.
  bool DrawPlainRect(const DrawCommand& c, int w, int h);
  void DrawText(const DrawCommand& c);
  void Blit(const Layer& layer, Rect dst, Color color, const DrawCommand& c, Vec2 pivot);
  bool BlitTurned(const Layer& layer, const SDL_Rect& src, Rect d, Color color, const DrawCommand& c, Vec2 pivot);
  void BlitRadial(const Layer& layer, Rect dst, Color color, const DrawCommand& c, Vec2 pivot);
  bool Visible(const DrawCommand& c) const;

  const PictureSource& Source(const std::string& name);
  const Texture* PictureTexture(const std::string& name, int w, int h);
  // A shape's corner radius, outline and band in output pixels, to a quarter pixel.
  struct ShapeSizes {
    float radius, outline, band;
  };
  ShapeSizes SizesOf(const DrawCommand& c) const;
  // The mask's size-and-shape key, and whether it has an outline layer.
  std::string MaskKey(const DrawCommand& c, int w, int h, bool& outlined) const;
  const ShapeMask* Mask(const DrawCommand& c, int w, int h, const std::string& key);
  // From the disk cache, or rasterised (and kept there while the first screens show).
  SDL_Surface* Rasterised(const std::string& doc, int w, int h);
  const Texture* ShapeTexture(const DrawCommand& c, int w, int h, float& alpha);
  _TTF_Font* Font(FontKind kind, int slot, int px, int outline);
  const Texture* RunTexture(FontKind kind, int slot, int px, int outline, const std::string& text);
  const backend::TextBlock* Block(const DrawCommand& c, int px, int availW, int availH);
  // A number measured of a font (kept with the widths), measured now if it is not known.
  int Measured(const std::string& key, const std::function<int()>& measure);
  // Takes the surface; small ones go into the atlas when `packable`.
  Texture MakeTexture(SDL_Surface* surface, bool packable);
  void WarnOnce(const std::string& what, const std::string& message);

  SDL_Renderer* renderer_;
  std::string assetRoot_;
  float scale_ = 1.0f;
  bool software_ = false;
  unsigned long long nextId_ = 0;
  bool clipping_ = false;
  Rect clip_;
  std::unique_ptr<Atlas> atlas_;
  long frame_ = 0;
  long atlasClearedAt_ = -10;
  int atlasClearsInARow_ = 0;
  Stats stats_;
  bool composeStill_ = false;
  PixelCache disk_;
  // Frames after the start in which new pictures go to the disk cache: the first screens.
  static constexpr long kStartupFrames = 120;
  bool composing_ = false;  // drawing into the still background
  struct Still {
    TexturePtr tex;
    int w = 0, h = 0;
    uint64_t key = 0;      // of the pictures in `tex`
    uint64_t seenKey = 0;  // of the last frame's still pictures
    bool made = false;
  } still_;
  std::set<std::string> warned_;
  LruCache<PictureSource> sources_;
  LruCache<Texture> pictures_;
  LruCache<ShapeMask> masks_;
  LruCache<Texture> shapes_;
  bool ttfTried_ = false, ttf_ = false;  // the font engine, started with the first font
  LruCache<FontPtr> fonts_;
  LruCache<Texture> turned_;  // software renderer only
  // By layer: the angle (tenths of a degree) it was last drawn at, since which frame.
  std::unordered_map<unsigned long long, std::pair<long, long>> lastAngle_;
  LruCache<Texture> runs_;
  LruCache<backend::TextBlock> blocks_;
  LruCache<int> widths_;  // of measured pieces of text
  bool widthsDirty_ = false;
  static constexpr const char* kWidthsFile = "text-widths";
  void SaveWidths();
  static std::string FontsLine();
};

}  // namespace engine::sdl

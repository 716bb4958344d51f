/*
 * Draws lists of pictures, shapes and texts through an SDL renderer and keeps what it rasterises
 * as textures for later frames. Draw puts down the background, or a kept composition of the list's
 * leading still commands, and DrawCommands then sets each command's clip and hands it to the
 * picture, shape or text path. Those paths look in caches keyed by output size, fill misses from
 * disk or by rasterising, and go through MakeTexture, which packs small results into shared atlas
 * pages. Pictures and textured shapes end in Blit for fill, mirroring and rotation; text runs are
 * copied directly.
 */
#include "engine/backend/sdl/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "engine/Log.h"
#include "engine/backend/common/AssetName.h"
#include "engine/backend/common/DrawBounds.h"
#include "engine/backend/common/TextBlock.h"
#include "engine/backend/sdl/Atlas.h"
#include "engine/backend/sdl/Fonts.h"
#include "engine/backend/sdl/SvgText.h"

namespace engine::sdl {

void TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void FontDeleter::operator()(_TTF_Font* f) const { TTF_CloseFont(f); }

namespace {

constexpr int kMaxTextureSide = 4096;
constexpr size_t kMegaPixel = 1024 * 1024;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

int Px(float v) { return static_cast<int>(std::lround(v)); }

// The stream reads straight from `doc` without copying it, and IMG_LoadSizedSVG_RW leaves it open,
// so it is closed here. The caller owns the surface, which is null when the stream or the
// rasteriser fails.
SDL_Surface* RasteriseSvg(const std::string& doc, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

}  // namespace

// The second number of each cache is in the unit its Insert calls pass as cost: width times height
// for pictures_, shapes_, turned_ and runs_, mask bytes for masks_, and 1 per entry for fonts_,
// blocks_ and widths_. Change the two together.
Canvas::Canvas(SDL_Renderer* renderer, std::string assetRoot, Packing packing)
    : renderer_(renderer),
      assetRoot_(std::move(assetRoot)),
      sources_(1024, 64 * kMegaPixel),  // bytes of SVG text
      pictures_(2048, 24 * kMegaPixel),
      masks_(1024, 32 * kMegaPixel),
      shapes_(1024, 16 * kMegaPixel),
      fonts_(64, 64),
      turned_(256, 16 * kMegaPixel),
      runs_(4096, 16 * kMegaPixel),
      blocks_(2048, 2048),
      widths_(16384, 16384) {
  SDL_RendererInfo info;
  // A renderer that cannot be queried counts as an accelerated one: Auto then packs into an atlas,
  // and BlitTurned keeps no turned pictures.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (packing == Packing::On || (packing == Packing::Auto && !software_)) atlas_ = std::make_unique<Atlas>(renderer_);
  // Finds the fonts now, so that a missing one is reported at start-up.
  for (FontKind kind : {FontKind::Body, FontKind::Bold, FontKind::Display}) SystemFont(kind);
}

// A program that ends within the start-up frames may not reach the save in Draw, so new widths are
// written here. After those frames nothing more is written, even if widths were measured since.
Canvas::~Canvas() {
  if (widthsDirty_ && disk_.enabled() && frame_ <= kStartupFrames) SaveWidths();
  if (ttf_) {
    // Every font goes before the font engine does.
    blocks_.Clear();
    // Cleared by hand because members are destroyed only after this body has run, and
    // TTF_CloseFont must not come after TTF_Quit.
    fonts_.Clear();
    TTF_Quit();
  }
}

// For when the renderer has lost its textures: drops whatever holds one, while SVG sources, masks,
// fonts, text layouts and widths stay, as they do not depend on the renderer's textures. The
// caches go before the atlas because packed entries point into its pages. Packing that has been
// given up stays off.
void Canvas::ClearCaches() {
  still_ = Still{};
  pictures_.Clear();
  shapes_.Clear();
  turned_.Clear();
  runs_.Clear();
  if (atlas_) atlas_ = std::make_unique<Atlas>(renderer_);  // its textures are gone too
}

// `what` identifies the problem and `message` only words it: a second report under the same key is
// dropped even if its text differs. Drawing repeats frame after frame, so without this one missing
// picture would fill the log.
void Canvas::WarnOnce(const std::string& what, const std::string& message) {
  if (warned_.insert(what).second) Log().warn("{}", message);
}

// Takes over the surface: it is freed on the packed and on the separate path, so callers must not
// use it afterwards. A null surface or a failed creation gives a Texture without `tex`, which
// callers cache so that the failure is not repeated each frame. `own` is set only for a texture
// outside the atlas. Each result gets a new id, by which BlitTurned tells a remade picture from
// its predecessor.
Canvas::Texture Canvas::MakeTexture(SDL_Surface* surface, bool packable) {
  Texture t;
  if (!surface) return t;
  t.id = ++nextId_;
  t.w = surface->w;
  t.h = surface->h;
  if (packable && atlas_ && t.w <= Atlas::kMaxItem && t.h <= Atlas::kMaxItem) {
    Atlas::Slot slot;
    bool packed = atlas_->Add(surface, slot);
    // The atlas is cleared at most once per frame. A picture that finds no room after that gets a
    // texture of its own below.
    if (!packed && atlasClearedAt_ != frame_) {
      // Full: start the atlas over. What was in it is made again when next drawn. If that
      // happens frame after frame, the pictures of one frame do not fit and packing stops.
      atlasClearsInARow_ = atlasClearedAt_ == frame_ - 1 ? atlasClearsInARow_ + 1 : 0;
      atlasClearedAt_ = frame_;
      // Entries that lie in the atlas must leave the caches before its pages are reused, or their
      // old coordinates would show whatever is packed there next. Pictures with their own texture
      // stay, and turned_ needs no sweep because its entries own theirs.
      auto packedIn = [](const Texture& x) { return x.tex && !x.own; };
      pictures_.EraseIf(packedIn);
      shapes_.EraseIf(packedIn);
      runs_.EraseIf(packedIn);
      atlas_->Clear();
      // The first clear of a series counts as 0: clears in frames 10, 11, 12 and 13 give 0, 1, 2
      // and 3, so packing ends with the fourth. The sweep above has already removed the entries
      // that pointed into the pages.
      if (atlasClearsInARow_ >= 3) {
        Log().info("Pictures of a frame overflow the atlas; drawing them one by one");
        atlas_.reset();
      } else {
        packed = atlas_->Add(surface, slot);
      }
    }
    if (packed) {
      SDL_FreeSurface(surface);
      t.tex = slot.tex;
      t.x = slot.x;
      t.y = slot.y;
      t.texW = t.texH = Atlas::kPageSize;
      return t;
    }
  }
  t.own.reset(SDL_CreateTextureFromSurface(renderer_, surface));
  SDL_FreeSurface(surface);
  if (!t.own) {
    WarnOnce(std::string("texture:") + SDL_GetError(), std::string("Cannot create a texture: ") + SDL_GetError());
    return Texture{};
  }
  SDL_SetTextureBlendMode(t.own.get(), SDL_BLENDMODE_BLEND);
  // Upright copies map pixel to pixel anyway; turned ones are smoothed. (Set once: a change
  // between draws would reach the driver ahead of the queued draws.)
  SDL_SetTextureScaleMode(t.own.get(), SDL_ScaleModeLinear);
  t.tex = t.own.get();
  t.texW = t.w;
  t.texH = t.h;
  return t;
}

// Draws one frame. Positions go to SDL in view pixels while textures are made in output pixels, so
// the renderer must already map one to the other by the same `scale`; only DrawStill sets that
// mapping, for its own target. A scale of zero or less counts as 1. frame_ also serves as the
// clock for the start-up saves, the atlas clears and BlitTurned.
void Canvas::Draw(const DrawList& list, float scale) {
  ++frame_;
  // What the first screens measured is kept for the next start once they are over.
  if ((frame_ == kStartupFrames || frame_ == 2) && widthsDirty_ && disk_.enabled()) SaveWidths();
  scale_ = scale > 0.0f ? scale : 1.0f;
  SDL_RenderSetClipRect(renderer_, nullptr);
  size_t first = 0;
  // When DrawStill returns false it has put nothing on the screen, so the list is drawn from its
  // first command over a plain background.
  if (composeStill_ && list.stillCount >= 2 && DrawStill(list)) {
    first = list.stillCount;
  } else {
    // A screen is opaque, whatever alpha the background carries.
    const Color& bg = list.background;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_FRect view{0.0f, 0.0f, kViewWidth, kViewHeight};
    SDL_RenderFillRectF(renderer_, &view);
  }
  DrawCommands(list, first, list.commands.size());
}

// Keeps the first stillCount commands as one texture of output size. The commands themselves are
// not compared, so stillKey has to change whenever one of them does. A new key is composed only
// when it comes a second time in a row: with keys A, B, B the first B is drawn directly and the
// second composed. A change of size alone composes at once, since the key was seen before.
bool Canvas::DrawStill(const DrawList& list) {
  int w = std::max(1, Px(kViewWidth * scale_)), h = std::max(1, Px(kViewHeight * scale_));
  bool kept = still_.made && still_.key == list.stillKey && still_.w == w && still_.h == h;
  if (!kept) {
    // Pictures that change frame after frame are drawn directly; once they hold still
    // for a frame they are composed.
    bool settled = list.stillKey == still_.seenKey;
    still_.seenKey = list.stillKey;
    if (!settled) return false;
    if (!still_.tex || still_.w != w || still_.h != h) {
      // In the renderer's own format the copy to the screen is a plain one.
      SDL_RendererInfo info;
      Uint32 format = SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0
                          ? info.texture_formats[0]
                          : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
      still_.tex.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
      still_.w = w;
      still_.h = h;
      if (!still_.tex) {
        WarnOnce("still", std::string("Cannot keep the still background: ") + SDL_GetError());
        // Composing is turned off after a failure, so that later frames draw directly instead of
        // trying again.
        composeStill_ = false;
        return false;
      }
    }
    // Remembered so that drawing returns to wherever it was going, be it the screen or a target
    // set by the caller.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, still_.tex.get()) != 0) {
      WarnOnce("still-target", std::string("Cannot draw into the still background: ") + SDL_GetError());
      composeStill_ = false;
      return false;
    }
    // The target has the output's pixels; the commands are in view pixels.
    SDL_RenderSetScale(renderer_, scale_, scale_);
    const Color& bg = list.background;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    // Keeps BlitTurned from making turned pictures meanwhile: it ends by selecting the default
    // target, and the remaining still commands would then miss the composition.
    composing_ = true;
    DrawCommands(list, 0, list.stillCount);
    composing_ = false;
    SDL_SetRenderTarget(renderer_, before);
    still_.key = list.stillKey;
    still_.made = true;
    ++stats_.stillComposed;
  }
  // Copied without blending: the composition was cleared with alpha 255 and covers the whole view,
  // which is also why Draw skips its background fill.
  SDL_SetTextureBlendMode(still_.tex.get(), SDL_BLENDMODE_NONE);
  SDL_FRect view{0.0f, 0.0f, kViewWidth, kViewHeight};
  SDL_RenderCopyF(renderer_, still_.tex.get(), nullptr, &view);
  return true;
}

// Draws the commands in list order, so later ones cover earlier ones. clipping_ and clip_ mirror
// the clip set in the renderer, because BlitTurned has to put it back after drawing into another
// target. The renderer must come in without a clip and is left without one.
void Canvas::DrawCommands(const DrawList& list, size_t from, size_t to) {
  clipping_ = false;
  for (size_t i = from; i < to; ++i) {
    const DrawCommand& c = list.commands[i];
    if (c.clipped) {
      Rect clip = Rect::Intersect(c.clip, {0.0f, 0.0f, kViewWidth, kViewHeight});
      // Nothing can show through an empty clip. The renderer may keep the clip of an earlier
      // command here, with clipping_ still true, so the next command that is drawn replaces or
      // removes it.
      if (clip.w <= 0.0f || clip.h <= 0.0f) continue;
      // Grown outwards to whole view pixels, so nothing inside the asked area is cut off: 10.4 to
      // 20.2 becomes 10 to 21.
      int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
      int x1 = static_cast<int>(std::ceil(clip.x + clip.w)), y1 = static_cast<int>(std::ceil(clip.y + clip.h));
      SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderSetClipRect(renderer_, &r);
      clipping_ = true;
      clip_ = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
               static_cast<float>(y1 - y0)};
    } else if (clipping_) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipping_ = false;
    }
    if (!Visible(c)) continue;
    switch (c.kind) {
      case DrawKind::Picture:
        DrawPicture(c);
        break;
      case DrawKind::Shape:
        DrawShape(c);
        break;
      case DrawKind::Text:
        DrawText(c);
        break;
    }
  }
  if (clipping_) SDL_RenderSetClipRect(renderer_, nullptr);
  clipping_ = false;
}

bool Canvas::Visible(const DrawCommand& c) const { return backend::MayShow(c); }

// ---------------------------------------------------------------------------------------
// Pictures

const Canvas::PictureSource& Canvas::Source(const std::string& name) {
  // Names that are refused or have no file are cached too, with `ok` false and cost 1, so the file
  // system is not asked again while the entry lasts.
  if (PictureSource* s = sources_.Find(name)) return *s;
  PictureSource src;
  // The name becomes part of a path, so it is checked before a file is opened.
  if (!backend::SafeAssetName(name)) {
    WarnOnce("picture:" + name, "Picture name not allowed: \"" + name + "\"");
    return sources_.Insert(name, std::move(src), 1);
  }
  std::string path = assetRoot_ + "/sprites/" + name + ".svg";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    WarnOnce("picture:" + name, "Missing picture \"" + name + "\" (" + path + ")");
    return sources_.Insert(name, std::move(src), 1);
  }
  std::stringstream buf;
  buf << in.rdbuf();
  src.svg = buf.str();
  // A document whose size cannot be read is still drawn: with width and height 0, DrawPicture
  // ignores preserveAspect and uses the whole rectangle.
  SvgSize size = ReadSvgSize(src.svg);
  src.ok = true;
  src.width = size.ok ? size.width : 0.0f;
  src.height = size.ok ? size.height : 0.0f;
  // Read before the call: the order in which arguments are evaluated is not fixed, and the move
  // might have emptied the text first.
  size_t cost = src.svg.size();
  return sources_.Insert(name, std::move(src), cost);
}

// Holds one texture per name and output size, so a picture shown at two sizes is rasterised for
// each. Null means there is nothing to draw. A failed rasterisation is stored without `tex`, and
// later frames return null from the first lookup.
const Canvas::Texture* Canvas::PictureTexture(const std::string& name, int w, int h) {
  std::string key = name + '\n' + std::to_string(w) + 'x' + std::to_string(h);
  if (Texture* t = pictures_.Find(key)) return t->tex ? t : nullptr;
  const PictureSource& src = Source(name);
  if (!src.ok) return nullptr;
  std::string doc;
  SDL_Surface* surface = Rasterised(ResizeSvg(src.svg, w, h, doc) ? doc : src.svg, w, h);
  if (!surface) WarnOnce("svg:" + name, "Cannot draw picture \"" + name + "\": " + SDL_GetError());
  Texture t = MakeTexture(surface, true);
  Texture& stored = pictures_.Insert(key, std::move(t), static_cast<size_t>(w) * static_cast<size_t>(h));
  return stored.tex ? &stored : nullptr;
}

// Hands out pixels instead of a texture: the caller owns the surface and must free it. Passes by
// the texture caches but still uses the disk cache through Rasterised.
SDL_Surface* Canvas::PictureSurface(const std::string& name, int w, int h) {
  const PictureSource& src = Source(name);
  if (!src.ok || w <= 0 || h <= 0) return nullptr;
  std::string doc;
  return Rasterised(ResizeSvg(src.svg, w, h, doc) ? doc : src.svg, w, h);
}

// Switches to the cache in `folder` and loads the widths kept there. They are inserted without
// setting widthsDirty_, so a start that measures nothing new has nothing to save.
void Canvas::SetDiskCache(std::string folder) {
  disk_ = PixelCache(std::move(folder));
  // The widths measured by the last starts: lines of "width key-length key", after a line
  // naming the fonts they were measured with (other fonts, other widths).
  std::string kept = disk_.ReadFile(kWidthsFile);
  const std::string fonts = FontsLine();
  // The first line must match exactly, newline included. A missing, shorter or differing file
  // leaves `kept` empty, and the loop below does not run.
  if (kept.compare(0, fonts.size(), fonts) != 0) kept.clear();
  size_t at = fonts.size();
  while (at < kept.size()) {
    int width = 0;
    size_t length = 0;
    int used = 0;
    // Keys contain newlines, so the stored length ends a key, not the line. For "37 12 " followed
    // by "0 0 24", a newline and "Hello", the scan gives width 37 and length 12, and the next 12
    // bytes are the key. `used` stays 0 if the scan stops before its end. A damaged entry ends the
    // reading, and the ones before it remain.
    if (std::sscanf(kept.c_str() + at, "%d %zu %n", &width, &length, &used) != 2 || used <= 0) break;
    at += static_cast<size_t>(used);
    if (at + length > kept.size()) break;
    widths_.Insert(kept.substr(at, length), width, 1);
    // One more than the key, for the newline that SaveWidths writes after it.
    at += length + 1;
  }
}

// Built from the paths of the three fonts and their fallbacks, so choosing another font file for
// one of them makes the whole widths file stale.
std::string Canvas::FontsLine() {
  std::string line = "fonts";
  for (FontKind kind : {FontKind::Body, FontKind::Bold, FontKind::Display}) {
    line += ' ' + SystemFont(kind).path + '|' + SystemFont(kind).fallback;
  }
  return line + '\n';
}

// Rewrites the whole file from widths_, including the entries loaded at start. The format must
// stay in step with the reader in SetDiskCache: width, key length and key, divided by single
// spaces.
void Canvas::SaveWidths() {
  std::string out = FontsLine();
  widths_.ForEach([&out](const std::string& key, int width) {
    out += std::to_string(width) + ' ' + std::to_string(key.size()) + ' ' + key + '\n';
  });
  disk_.WriteFile(kWidthsFile, out);
  widthsDirty_ = false;
}

// The SVG text itself is the disk key, together with the size, so an edited picture does not get
// its old pixels. Only the start-up frames write to disk; what is rasterised later stays in
// memory. The caller owns the surface.
SDL_Surface* Canvas::Rasterised(const std::string& doc, int w, int h) {
  if (SDL_Surface* kept = disk_.Load(doc, w, h)) return kept;
  SDL_Surface* surface = RasteriseSvg(doc, w, h);
  ++stats_.svgRasterised;
  if (surface && frame_ <= kStartupFrames) disk_.Store(doc, surface);
  return surface;
}

void Canvas::DrawPicture(const DrawCommand& c) {
  const PictureSource& src = Source(c.picture);
  if (!src.ok) return;
  Rect r = c.rect;
  Vec2 pivot = c.pivot;
  // Fits the picture inside the rectangle and centres it: 100 x 50 in 200 x 200 gives k = 2, a
  // size of 200 x 100 and a shift of 50 down. The pivot counts from the top left corner, so the
  // same shift is taken off it and the turning point stays where it was.
  if (c.preserveAspect && src.width > 0.0f && src.height > 0.0f) {
    float k = std::min(r.w / src.width, r.h / src.height);
    Rect fit{0.0f, 0.0f, src.width * k, src.height * k};
    fit.x = r.x + (r.w - fit.w) * 0.5f;
    fit.y = r.y + (r.h - fit.h) * 0.5f;
    pivot = pivot - Vec2{fit.x - r.x, fit.y - r.y};
    r = fit;
  }
  int w = std::clamp(Px(r.w * scale_), 1, kMaxTextureSide), h = std::clamp(Px(r.h * scale_), 1, kMaxTextureSide);
  const Texture* t = PictureTexture(c.picture, w, h);
  if (!t) return;
  Blit({t->tex, t->id, t->texW, t->texH, t->x, t->y, t->w, t->h}, r, c.color, c, pivot);
}

// ---------------------------------------------------------------------------------------
// Drawing one layer with fill, mirror and rotation

void Canvas::Blit(const Layer& layer, Rect dst, Color color, const DrawCommand& c, Vec2 pivot) {
  if (color.a <= 0.0f) return;
  // The radial cut builds its own geometry from the unrounded rectangle. At a fill of 1 or more a
  // radial picture is a plain copy and continues below.
  if (c.fill == FillMethod::Radial && c.fillAmount < 1.0f) {
    BlitRadial(layer, dst, color, c, pivot);
    return;
  }
  // Whole output pixels keep the copy sharp; the layer's own size decides the extent.
  float s = scale_;
  // At scale 1.5, x = 10.3 is output pixel 15.45, rounded to 15, so 10.0 in view pixels; a layer
  // 30 pixels wide covers 20.
  Rect d{std::round(dst.x * s) / s, std::round(dst.y * s) / s, static_cast<float>(layer.sw) / s,
         static_cast<float>(layer.sh) / s};
  // The corner moved by the rounding, and the pivot is relative to it; the correction keeps the
  // turning point in place.
  pivot = pivot - Vec2{d.x - dst.x, d.y - dst.y};
  SDL_Rect src{layer.sx, layer.sy, layer.sw, layer.sh};
  float amount = std::clamp(c.fillAmount, 0.0f, 1.0f);
  // Source and destination are cut by the same number of output pixels, so the rest is not
  // stretched. A layer 200 wide at scale 2 and amount 0.25 keeps 50 pixels, 25 in the view; with
  // origin 1 the piece moves right by 75 and the pivot back by 75.
  if (c.fill == FillMethod::Horizontal && amount < 1.0f) {
    int keep = Px(static_cast<float>(layer.sw) * amount);
    if (keep <= 0) return;
    bool keepRight = c.fillOrigin == 1;
    float w = static_cast<float>(keep) / s;
    float x = keepRight ? d.x + d.w - w : d.x;
    // A mirrored picture shows its source right half on the left.
    if (keepRight != c.flipX) src.x += layer.sw - keep;
    src.w = keep;
    pivot.x -= x - d.x;
    d.x = x;
    d.w = w;
  } else if (c.fill == FillMethod::Vertical && amount < 1.0f) {
    // Origin 1 keeps the top and other values the bottom. There is no vertical mirroring, so the
    // source is cut on the same side as the destination.
    int keep = Px(static_cast<float>(layer.sh) * amount);
    if (keep <= 0) return;
    bool keepTop = c.fillOrigin == 1;
    float h = static_cast<float>(keep) / s;
    float y = keepTop ? d.y : d.y + d.h - h;
    if (!keepTop) src.y += layer.sh - keep;
    src.h = keep;
    pivot.y -= y - d.y;
    d.y = y;
    d.h = h;
  }
  // Textures are shared between draws, atlas pages even between pictures, so the tint is set for
  // each copy. It still holds when BlitTurned returns false, because that happens before it
  // changes the texture.
  SDL_SetTextureColorMod(layer.tex, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(layer.tex, Byte(color.a));
  SDL_FRect fd{d.x, d.y, d.w, d.h};
  if (c.rotation != 0.0f && BlitTurned(layer, src, d, color, c, pivot)) return;
  if (c.rotation == 0.0f && !c.flipX) {
    SDL_RenderCopyF(renderer_, layer.tex, &src, &fd);
  } else {
    SDL_FPoint center{pivot.x, pivot.y};
    SDL_RenderCopyExF(renderer_, layer.tex, &src, &fd, c.rotation, &center,
                      c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

// The software renderer turns a picture pixel by pixel on every copy, which is slow for
// big ones (the street strips); it gets the turned picture once and keeps it. Angles are
// kept to a tenth of a degree, which no one can see.
bool Canvas::BlitTurned(const Layer& layer, const SDL_Rect& src, Rect d, Color color, const DrawCommand& c,
                        Vec2 pivot) {
  // Returning false means nothing was drawn and Blit turns the picture itself. The kept picture
  // has one pixel per source pixel and is placed by view pixels, which agree only at scale 1.
  // Pieces below 16384 source pixels are not kept.
  constexpr int kMinArea = 128 * 128;
  // Drawn once into the still background, a picture is not worth keeping turned.
  if (!software_ || composing_ || scale_ != 1.0f || src.w * src.h < kMinArea) return false;
  // The rounded angle is used for the key, the picture and its placement alike, so the three
  // agree: 12.34 degrees becomes 123 tenths and is drawn as 12.3.
  long tenths = std::lround(static_cast<double>(c.rotation) * 10.0);
  float angle = static_cast<float>(tenths) / 10.0f;
  // The layer's id identifies the picture, since its texture may be an atlas page holding many.
  // Colour is not in the key because it is applied on copying.
  std::string key = std::to_string(layer.id) + ' ' + std::to_string(src.x) + ' ' + std::to_string(src.y) + ' ' +
                    std::to_string(src.w) + ' ' + std::to_string(src.h) + ' ' + std::to_string(tenths) +
                    (c.flipX ? " f" : "");
  Texture* t = turned_.Find(key);
  if (!t) {
    // Only a picture that keeps its angle from frame to frame is worth turning once; one
    // that keeps turning (a sun's glare) is drawn turned each time.
    auto [seen, fresh] = lastAngle_.try_emplace(layer.id, tenths, frame_);
    // The same angle must have been recorded in an earlier frame; a second copy within one frame
    // does not count. Angles 10 and 10 in two frames keep the picture in the second, while 10, 11,
    // 12 just renew the record.
    bool repeated = !fresh && seen->second.first == tenths && seen->second.second < frame_;
    if (fresh || seen->second.first != tenths) seen->second = {tenths, frame_};
    if (!repeated) return false;
    constexpr float kPi = std::numbers::pi_v<float>;
    float rad = angle * kPi / 180.0f;
    float cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
    // The box around the turned piece, with a clear pixel on each side: 200 x 100 at 30 degrees
    // needs 223.2 x 186.6, rounded up and widened to 226 x 189.
    int bw = static_cast<int>(std::ceil(static_cast<float>(src.w) * cs + static_cast<float>(src.h) * sn)) + 2;
    int bh = static_cast<int>(std::ceil(static_cast<float>(src.w) * sn + static_cast<float>(src.h) * cs)) + 2;
    Texture made;
    made.own.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh));
    if (!made.own) return false;
    made.tex = made.own.get();
    made.w = made.texW = bw;
    made.h = made.texH = bh;
    made.id = ++nextId_;
    SDL_SetTextureBlendMode(made.tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, made.tex);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Copied, not blended, so the turned picture keeps its own alpha.
    SDL_SetTextureBlendMode(layer.tex, SDL_BLENDMODE_NONE);
    // Made without a tint, so that one turned picture serves any colour and fade; the tint is set
    // on the copy at the end.
    SDL_SetTextureColorMod(layer.tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(layer.tex, 255);
    SDL_FRect inner{static_cast<float>(bw - src.w) * 0.5f, static_cast<float>(bh - src.h) * 0.5f,
                    static_cast<float>(src.w), static_cast<float>(src.h)};
    SDL_RenderCopyExF(renderer_, layer.tex, &src, &inner, angle, nullptr,
                      c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    // The texture may be an atlas page, and the other pictures on it rely on blending.
    SDL_SetTextureBlendMode(layer.tex, SDL_BLENDMODE_BLEND);
    // The composing_ test at the top keeps this from running while DrawStill has its own target
    // selected. The clip in force is then set again from clip_, which DrawCommands keeps in whole
    // view pixels.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (clipping_) {
      SDL_Rect r{static_cast<int>(clip_.x), static_cast<int>(clip_.y), static_cast<int>(clip_.w),
                 static_cast<int>(clip_.h)};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    t = &turned_.Insert(key, std::move(made), static_cast<size_t>(bw) * static_cast<size_t>(bh));
  }
  // Turning around the pivot is turning around the centre and moving the centre.
  constexpr float kPi = std::numbers::pi_v<float>;
  // With y pointing down a positive angle turns clockwise, as SDL's does: a centre 10 to the right
  // of the pivot ends 10 below it after 90 degrees.
  float rad = angle * kPi / 180.0f;
  Vec2 p{d.x + pivot.x, d.y + pivot.y};
  Vec2 q = Vec2{d.x + d.w * 0.5f, d.y + d.h * 0.5f} - p;
  Vec2 centre{p.x + q.x * std::cos(rad) - q.y * std::sin(rad), p.y + q.x * std::sin(rad) + q.y * std::cos(rad)};
  SDL_SetTextureColorMod(t->tex, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(t->tex, Byte(color.a));
  SDL_FRect out{std::round(centre.x - static_cast<float>(t->w) * 0.5f),
                std::round(centre.y - static_cast<float>(t->h) * 0.5f), static_cast<float>(t->w),
                static_cast<float>(t->h)};
  SDL_RenderCopyF(renderer_, t->tex, nullptr, &out);
  return true;
}

// A pie-shaped cut: a triangle fan from the centre over the part of the turn that is
// filled, clockwise from the origin (0 bottom, 1 right, 2 top, 3 left).
void Canvas::BlitRadial(const Layer& layer, Rect dst, Color color, const DrawCommand& c, Vec2 pivot) {
  float amount = std::clamp(c.fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  constexpr float kPi = std::numbers::pi_v<float>;
  float starts[] = {kPi, kPi * 0.5f, 0.0f, kPi * 1.5f};
  float start = starts[std::clamp(c.fillOrigin, 0, 3)];
  float end = start + amount * 2.0f * kPi;
  float hw = dst.w * 0.5f, hh = dst.h * 0.5f;
  Vec2 centre{dst.x + hw, dst.y + hh};

  // Angles are clockwise from straight up; the corners must be fan points too.
  std::vector<float> angles{start};
  // The angle from straight up to the top right corner, 45 degrees for a square. A square filled
  // to a quarter from the top has the fan points top middle, top right corner and right middle,
  // which makes two triangles; without the corner the cut would run straight from the first to the
  // last.
  float k = std::atan2(hw, hh);
  std::vector<float> corners;
  // Corners at or before the start are moved on by a full turn so that they sort behind it: with a
  // start of 270 degrees, the corner at 45 counts as 405.
  for (float a : {k, kPi - k, kPi + k, 2.0f * kPi - k}) {
    while (a <= start) a += 2.0f * kPi;
    if (a < end) corners.push_back(a);
  }
  std::sort(corners.begin(), corners.end());
  angles.insert(angles.end(), corners.begin(), corners.end());
  angles.push_back(end);

  float rad = c.rotation * kPi / 180.0f;
  float cr = std::cos(rad), sr = std::sin(rad);
  Vec2 turn{dst.x + pivot.x, dst.y + pivot.y};
  SDL_Color col{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  // The texture position comes from the point before rotation and the screen position from the
  // point after it. Mirroring changes only u, so the cut keeps its side while the picture within
  // it flips. Coordinates are fractions of the whole texture, which may be an atlas page, hence
  // the offset by sx and sy.
  auto vertex = [&](Vec2 p) {
    float u = (p.x - dst.x) / dst.w, v = (p.y - dst.y) / dst.h;
    if (c.flipX) u = 1.0f - u;
    Vec2 q = p - turn;
    Vec2 out{turn.x + q.x * cr - q.y * sr, turn.y + q.x * sr + q.y * cr};
    SDL_Vertex vert;
    vert.position = {out.x, out.y};
    vert.color = col;
    vert.tex_coord = {
        (static_cast<float>(layer.sx) + u * static_cast<float>(layer.sw)) / static_cast<float>(layer.texW),
        (static_cast<float>(layer.sy) + v * static_cast<float>(layer.sh)) / static_cast<float>(layer.texH)};
    return vert;
  };
  std::vector<SDL_Vertex> verts{vertex(centre)};
  for (float a : angles) {
    // Follows the ray from the centre to the nearer side of the rectangle. With hw 50, hh 20 and
    // 90 degrees only the right side counts, at distance 50; the huge value rules out sides the
    // ray runs parallel to.
    float sx = std::sin(a), sy = -std::cos(a);
    float t = std::min(std::fabs(sx) > 1e-6f ? hw / std::fabs(sx) : 1e30f,
                       std::fabs(sy) > 1e-6f ? hh / std::fabs(sy) : 1e30f);
    verts.push_back(vertex({centre.x + sx * t, centre.y + sy * t}));
  }
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  // The tint is already in the vertex colours, so what an earlier copy left on the texture is
  // reset.
  SDL_SetTextureColorMod(layer.tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(layer.tex, 255);
  SDL_RenderGeometry(renderer_, layer.tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

// ---------------------------------------------------------------------------------------
// Shapes

Canvas::ShapeSizes Canvas::SizesOf(const DrawCommand& c) const {
  float s = scale_;
  // Quarter pixels keep nearly equal sizes on one mask: at scale 1, radii 8.05 and 8.1 both become
  // 8. A circle's radius counts as 0, so circles that differ only in that field share a mask.
  auto quarter = [](float v) { return std::round(v * 4.0f) / 4.0f; };
  return {c.shape == Shape::Circle ? 0.0f : quarter(c.radius * s), quarter(c.outlineWidth * s),
          quarter(c.bottomBand * s)};
}

// Names the geometry without colours, so shapes of different colours share a mask. `outlined` is
// judged after limiting the outline to half the shorter side, and tells ShapeTexture whether the
// outline colour matters at all.
std::string Canvas::MaskKey(const DrawCommand& c, int w, int h, bool& outlined) const {
  auto [radius, outline, band] = SizesOf(c);
  outlined = ShapeHasOutline(std::clamp(outline, 0.0f, static_cast<float>(std::min(w, h)) * 0.5f));
  return std::to_string(static_cast<int>(c.shape)) + ' ' + std::to_string(w) + ' ' + std::to_string(h) + ' ' +
         std::to_string(radius) + ' ' + std::to_string(outline) + ' ' + std::to_string(band);
}

// Rasterises the shape's parts side by side in one document and keeps the coverage of each as w x
// h bytes. `key` must be what MaskKey gave for the same command and size. A failure is stored with
// `ok` false, so it is not tried again while the entry lasts.
const Canvas::ShapeMask* Canvas::Mask(const DrawCommand& c, int w, int h, const std::string& key) {
  if (ShapeMask* m = masks_.Find(key)) return m->ok ? m : nullptr;
  auto [radius, outline, band] = SizesOf(c);
  ShapeMaskSvg doc = MakeShapeMaskSvg(c.shape, w, h, radius, outline, band);
  ShapeMask mask;
  SDL_Surface* raw = RasteriseSvg(doc.svg, doc.width, doc.height);
  SDL_Surface* surface = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (raw) SDL_FreeSurface(raw);
  ++stats_.svgRasterised;
  if (!surface) {
    WarnOnce("shape", std::string("Cannot draw a shape: ") + SDL_GetError());
  } else {
    mask.ok = true;
    mask.w = w;
    mask.h = h;
    // Takes the alpha channel of the part starting at column x0. A negative x0 means the shape has
    // no such part, and the empty vector tells ShapeTexture to skip it. Pixels beyond the surface
    // stay 0 from the resize.
    auto take = [&](int x0, std::vector<unsigned char>& out) {
      if (x0 < 0) return;
      out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
      SDL_LockSurface(surface);
      for (int y = 0; y < h && y < surface->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w && x0 + x < surface->w; ++x) {
          out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
              static_cast<unsigned char>(row[x0 + x] >> 24);
        }
      }
      SDL_UnlockSurface(surface);
    };
    take(doc.bodyX, mask.body);
    take(doc.bandX, mask.band);
    take(doc.outlineX, mask.outline);
    SDL_FreeSurface(surface);
  }
  size_t cost = mask.body.size() + mask.band.size() + mask.outline.size() + 1;
  ShapeMask& stored = masks_.Insert(key, std::move(mask), cost);
  return stored.ok ? &stored : nullptr;
}

// The shape in its colours, flattened into one picture: one copy per frame, and the
// outline over the fill as one layer even when the whole shape is translucent. The
// picture is made for the ratio of fill to outline alpha, so a fade reuses it.
const Canvas::Texture* Canvas::ShapeTexture(const DrawCommand& c, int w, int h, float& alpha) {
  bool outlined = false;
  std::string maskKey = MaskKey(c, w, h, outlined);
  float fillA = std::clamp(c.color.a, 0.0f, 1.0f);
  float lineA = outlined ? std::clamp(c.outlineColor.a, 0.0f, 1.0f) : 0.0f;
  // The larger alpha is handed back for the copy, and the picture holds the rest as ratios. Fill
  // 0.4 with outline 0.8 gives alpha 0.8 and ratios 0.5 and 1; faded to 0.2 and 0.4 the ratios are
  // the same, so the same picture is found.
  alpha = std::max(fillA, lineA);
  if (alpha <= 0.0f) return nullptr;
  struct Paint {
    const std::vector<unsigned char>* coverage;
    float r, g, b, a;
  };
  const Color& f = c.color;
  const Color& o = c.outlineColor;
  // The band is the fill colour at three quarters: darker, same hue.
  Paint paints[] = {{nullptr, f.r, f.g, f.b, fillA / alpha},
                    {nullptr, f.r * 0.75f, f.g * 0.75f, f.b * 0.75f, fillA / alpha},
                    {nullptr, o.r, o.g, o.b, lineA / alpha}};
  // Colours enter as bytes, so values that round to the same byte share a picture. Coverage is not
  // needed for the key and is filled in only after both caches have missed.
  std::string key = maskKey;
  for (const Paint& p : paints) {
    for (float v : {p.r, p.g, p.b, p.a}) key += ' ' + std::to_string(Byte(v));
  }
  if (Texture* t = shapes_.Find(key)) return t->tex ? t : nullptr;
  const std::string kept = "shape " + key;
  if (SDL_Surface* surface = disk_.Load(kept, w, h)) {
    Texture t = MakeTexture(surface, true);
    Texture& stored = shapes_.Insert(key, std::move(t), static_cast<size_t>(w) * static_cast<size_t>(h));
    return stored.tex ? &stored : nullptr;
  }
  const ShapeMask* m = Mask(c, w, h, maskKey);
  if (!m) return nullptr;
  paints[0].coverage = &m->body;
  paints[1].coverage = &m->band;
  paints[2].coverage = &m->outline;

  Texture t;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface) {
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
      Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < w; ++x) {
        size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
        for (const Paint& p : paints) {
          if (p.coverage->empty()) continue;
          // Lays body, band and outline over each other in that order, with colours not
          // premultiplied. Where an outline pixel covers half of an opaque body, la is 0.5, na is
          // 1 and keep is 0.5, so the colour ends midway between the two.
          float la = static_cast<float>((*p.coverage)[i]) / 255.0f * p.a;
          if (la <= 0.0f) continue;
          float na = la + a * (1.0f - la);
          float keep = a * (1.0f - la);
          r = (p.r * la + r * keep) / na;
          g = (p.g * la + g * keep) / na;
          b = (p.b * la + b * keep) / na;
          a = na;
        }
        // Colour where the shape is clear too, so that smooth scaling has no dark fringe.
        if (a <= 0.0f) {
          r = f.r;
          g = f.g;
          b = f.b;
        }
        row[x] = (Uint32{Byte(a)} << 24) | (Uint32{Byte(r)} << 16) | (Uint32{Byte(g)} << 8) | Uint32{Byte(b)};
      }
    }
    SDL_UnlockSurface(surface);
    if (frame_ <= kStartupFrames) disk_.Store(kept, surface);
    t = MakeTexture(surface, true);
  }
  Texture& stored = shapes_.Insert(key, std::move(t), static_cast<size_t>(w) * static_cast<size_t>(h));
  return stored.tex ? &stored : nullptr;
}

// A rectangle of one colour (a fade, a backdrop, a dimmed screen) needs no picture:
// filled directly it costs no texture memory, however much of the screen it covers.
bool Canvas::DrawPlainRect(const DrawCommand& c, int w, int h) {
  // True means the command is dealt with, even if its colour is fully clear and nothing is drawn;
  // false sends it on to ShapeTexture. Rotated or partly filled rectangles need Blit and are
  // refused.
  if (c.shape != Shape::RoundRect || c.rotation != 0.0f || (c.fill != FillMethod::None && c.fillAmount < 1.0f)) {
    return false;
  }
  auto [radius, outline, band] = SizesOf(c);
  // Limited the same way as in MaskKey, so both agree on whether there is an outline. Through the
  // rounding in SizesOf, a radius under an eighth of an output pixel counts as none.
  float fitted = std::clamp(outline, 0.0f, static_cast<float>(std::min(w, h)) * 0.5f);
  if (radius > 0.0f || band > 0.0f || (ShapeHasOutline(fitted) && c.outlineColor.a > 0.0f)) return false;
  float a = std::clamp(c.color.a, 0.0f, 1.0f);
  if (a <= 0.0f) return true;
  // Placed on whole output pixels, as a shape's picture would be.
  float s = scale_;
  SDL_FRect d{std::round(c.rect.x * s) / s, std::round(c.rect.y * s) / s, static_cast<float>(w) / s,
              static_cast<float>(h) / s};
  SDL_SetRenderDrawBlendMode(renderer_, a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(a));
  SDL_RenderFillRectF(renderer_, &d);
  return true;
}

void Canvas::DrawShape(const DrawCommand& c) {
  if (c.shape == Shape::None) return;
  int w = std::clamp(Px(c.rect.w * scale_), 1, kMaxTextureSide),
      h = std::clamp(Px(c.rect.h * scale_), 1, kMaxTextureSide);
  if (DrawPlainRect(c, w, h)) return;
  float alpha = 1.0f;
  const Texture* t = ShapeTexture(c, w, h, alpha);
  if (!t) return;
  // The picture already holds its colours, so the tint is white and carries only the common alpha
  // from ShapeTexture.
  Blit({t->tex, t->id, t->texW, t->texH, t->x, t->y, t->w, t->h}, c.rect, Color{1.0f, 1.0f, 1.0f, alpha}, c, c.pivot);
}

// ---------------------------------------------------------------------------------------
// Text

_TTF_Font* Canvas::Font(FontKind kind, int slot, int px, int outline) {
  // The outline is part of the key because TTF_SetFontOutline changes the font object itself. A
  // font that cannot be opened is stored as null, so it is neither opened nor reported again while
  // the entry lasts. Slot 0 is the main file, other slots the fallback.
  std::string key = std::to_string(static_cast<int>(kind)) + ' ' + std::to_string(slot) + ' ' + std::to_string(px) +
                    ' ' + std::to_string(outline);
  if (FontPtr* f = fonts_.Find(key)) return f->get();
  // The font engine starts with the first font, which a start whose texts are all in the
  // picture cache never opens.
  if (!ttfTried_) {
    ttfTried_ = true;
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log().error("Cannot start the font renderer: {}", TTF_GetError());
  }
  if (!ttf_) return nullptr;
  const FontFile& file = SystemFont(kind);
  const std::string& path = slot == 0 ? file.path : file.fallback;
  FontPtr font;
  if (!path.empty()) {
    font.reset(TTF_OpenFont(path.c_str(), px));
    ++stats_.fontsOpened;
    if (!font) {
      WarnOnce("font:" + path, "Cannot open font " + path + ": " + TTF_GetError());
    } else {
      TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
      if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    }
  }
  return fonts_.Insert(key, std::move(font), 1).get();
}

// Makes one run in white, tinted on copying, so a new colour needs no new texture. The disk key
// adds the font's path, since another start may find a different file for the same kind.
const Canvas::Texture* Canvas::RunTexture(FontKind kind, int slot, int px, int outline, const std::string& text) {
  std::string key = std::to_string(static_cast<int>(kind)) + ' ' + std::to_string(slot) + ' ' + std::to_string(px) +
                    ' ' + std::to_string(outline) + '\n' + text;
  if (Texture* t = runs_.Find(key)) return t->tex ? t : nullptr;
  Texture t;
  const FontFile& file = SystemFont(kind);
  std::string kept = "text " + (slot == 0 ? file.path : file.fallback) + ' ' + key;
  // The size of a run is known only once it is rendered, so the disk is asked by key alone. A hit
  // also avoids opening the font.
  if (SDL_Surface* surface = disk_.LoadAnySize(kept)) {
    t = MakeTexture(surface, true);
  } else if (_TTF_Font* font = Font(kind, slot, px, outline)) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    ++stats_.textRendered;
    if (surface && frame_ <= kStartupFrames) disk_.Store(kept, surface, 0, true);
    if (surface) t = MakeTexture(surface, true);
  }
  // At least 1, so that a run that could not be rendered still has a cost; its empty entry
  // prevents another attempt.
  size_t cost = static_cast<size_t>(std::max(1, t.w * t.h));
  Texture& stored = runs_.Insert(key, std::move(t), cost);
  return stored.tex ? &stored : nullptr;
}

// Widths, letter coverage and line metrics share this table and are told apart by how their keys
// begin. Only a value actually measured marks the table for saving. A measurement that fails gives
// 0 and is kept like the others.
int Canvas::Measured(const std::string& key, const std::function<int()>& measure) {
  if (int* known = widths_.Find(key)) return *known;
  int value = measure();
  widths_.Insert(key, value, 1);
  widthsDirty_ = true;
  return value;
}

// Returns the kept layout or makes it. Null means there is no font; that is not cached here, but
// Font remembers the failed opening.
const backend::TextBlock* Canvas::Block(const DrawCommand& c, int px, int availW, int availH) {
  std::string key = backend::TextBlockKey(c, px, availW, availH);
  if (backend::TextBlock* b = blocks_.Find(key)) return b;
  backend::TextBlock block;
  bool hasFallback = !SystemFont(c.font).fallback.empty();
  const std::string kind = std::to_string(static_cast<int>(c.font));
  auto font = [&](int size, backend::FontAtSize& f) {
    // What layout asks of a font (widths, which letters it has, its line metrics) is kept
    // with the pictures, so that a start whose texts are all known opens no font at all.
    const std::string sized = kind + ' ' + std::to_string(size);
    auto main = [this, font = c.font, size] { return Font(font, 0, size, 0); };
    // A "metrics" entry says that this font and size were measured before, so the font need not be
    // opened to prove that it exists. Values still missing open it on demand through `main`.
    if (widths_.Find("metrics " + sized) == nullptr && !main()) return false;
    // Layout calls this after the enclosing lambda has returned, so size and kind are captured by
    // value.
    f.measure = [this, font = c.font, kind, size](std::string_view text, int slot) {
      // Layout measures the same pieces again and again while it tries line breaks.
      std::string key = kind + ' ' + std::to_string(slot) + ' ' + std::to_string(size) + '\n';
      key += text;
      return Measured(key, [&] {
        _TTF_Font* used = Font(font, slot == 0 ? 0 : 1, size, 0);
        int w = 0, h = 0;
        // TTF_SizeUTF8 needs a terminated string, which a string_view does not promise, hence the
        // copy.
        if (!used || TTF_SizeUTF8(used, std::string(text).c_str(), &w, &h) != 0) w = 0;
        return w;
      });
    };
    // The size is not in the key, as a font has the same letters at each size. Without a fallback
    // there is nothing to switch to, so all letters count as covered.
    f.covered = [this, main, kind, hasFallback](char32_t ch) {
      if (!hasFallback) return true;
      return Measured("covers " + kind + ' ' + std::to_string(static_cast<uint32_t>(ch)), [&] {
               _TTF_Font* m = main();
               return m && TTF_GlyphIsProvided32(m, ch) != 0 ? 1 : 0;
             }) != 0;
    };
    auto metric = [&](const char* name, int (*get)(const _TTF_Font*)) {
      return Measured(std::string(name) + ' ' + sized, [&] {
        _TTF_Font* m = main();
        return m ? get(m) : 0;
      });
    };
    f.lineSkip = metric("line-skip", TTF_FontLineSkip);
    f.lineHeight = metric("line-height", TTF_FontHeight);
    f.ascent = metric("ascent", TTF_FontAscent);
    // Written after the three metrics, so the marker is not there before they are.
    Measured("metrics " + sized, [] { return 1; });
    return true;
  };
  if (!backend::LayOutText(c, px, availW, availH, font, block)) return nullptr;
  return &blocks_.Insert(key, std::move(block), 1);
}

void Canvas::DrawText(const DrawCommand& c) {
  if (c.text.empty() || c.fontSize <= 0.0f) return;
  float s = scale_;
  int px = std::clamp(Px(c.fontSize * s), 1, 512);
  const backend::TextBlock* block = Block(c, px, Px(c.rect.w * s), Px(c.rect.h * s));
  if (!block) return;
  // PlaceText gets the size asked for, to shrink the outline as the text was shrunk, while the
  // runs are rendered at the size the block ended up with.
  backend::PlaceText(c, *block, s, px, [&](const backend::PlacedRun& r) {
    // An outlined run is a bigger picture, reaching `outline` beyond the letters.
    const Texture* t = RunTexture(c.font, r.run->font, block->px, r.outline, r.run->text);
    if (!t) return;
    SDL_SetTextureColorMod(t->tex, Byte(r.color.r), Byte(r.color.g), Byte(r.color.b));
    SDL_SetTextureAlphaMod(t->tex, Byte(r.color.a));
    SDL_Rect from{t->x, t->y, t->w, t->h};
    // The run's position is that of its letters without outline, so a bigger picture starts
    // earlier: x 100 with outline 2 at scale 2 gives 49.
    SDL_FRect d{static_cast<float>(r.x - r.outline) / s, static_cast<float>(r.y - r.outline) / s,
                static_cast<float>(t->w) / s, static_cast<float>(t->h) / s};
    SDL_RenderCopyF(renderer_, t->tex, &from, &d);
  });
}

}  // namespace engine::sdl

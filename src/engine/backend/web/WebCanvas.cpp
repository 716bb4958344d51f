/*
 * Translates a draw list into a flat array of floats that the page's script executes in one call.
 * Draw walks the commands in order, first updating the clip and then appending the operation for a
 * picture, shape or text. Strings cannot travel in the array, so they are registered with the
 * script once and referred to by id. Text goes through a cached layout in output pixels, while the
 * other operations stay in view pixels. The arguments must keep the order that the script reads.
 */
#include "engine/backend/web/WebCanvas.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/common/DrawBounds.h"
#include "engine/backend/common/TextBlock.h"

// The browser half lives in canvas.js (LemonadeWeb.canvas).
EM_JS(float, lemonade_js_canvas_scale, (), { return LemonadeWeb.canvas.scale(); });
// A pointer is a byte address, and shifting it by two gives the index into the heap seen as 4-byte
// floats.
EM_JS(void, lemonade_js_canvas_draw, (const float* ops, int count, int still),
      { LemonadeWeb.canvas.draw(ops >> 2, count, still); });
EM_JS(void, lemonade_js_canvas_string, (int id, const char* text),
      { LemonadeWeb.canvas.setString(id, UTF8ToString(text)); });
EM_JS(void, lemonade_js_canvas_forget_strings, (), { LemonadeWeb.canvas.forgetStrings(); });
// The byte count is needed because the measured words are slices of a longer text with no
// terminator of their own.
EM_JS(int, lemonade_js_canvas_measure, (int font, int px, const char* text, int bytes),
      { return LemonadeWeb.canvas.measure(font, px, UTF8ToString(text, bytes)); });
// Writes two ints to `out`: the height above the baseline, then the depth below it.
EM_JS(void, lemonade_js_canvas_font_box, (int font, int px, int* out), {
  const box = LemonadeWeb.canvas.fontBox(font, px);
  HEAP32[out >> 2] = box[0];
  HEAP32[(out >> 2) + 1] = box[1];
});

namespace engine::web {

namespace {

constexpr size_t kMaxStrings = 8192;

int Px(float v) { return static_cast<int>(std::lround(v)); }

float Flag(bool b) { return b ? 1.0f : 0.0f; }

}  // namespace

Canvas::Canvas() : blocks_(2048, 2048) {}

void Canvas::PushColor(std::vector<float>& ops, const Color& c) { ops.insert(ops.end(), {c.r, c.g, c.b, c.a}); }

// Ids run from 0 in order of first use and hold only until the table is cleared. The script learns
// of a string before the operations that mention it are drawn.
int Canvas::Intern(const std::string& s) {
  if (auto it = ids_.find(s); it != ids_.end()) return it->second;
  int id = static_cast<int>(ids_.size());
  ids_.emplace(s, id);
  lemonade_js_canvas_string(id, s.c_str());
  return id;
}

void Canvas::Draw(const DrawList& list) {
  // The lower bound keeps a zero scale from collapsing the text layout.
  scale_ = std::max(0.01f, lemonade_js_canvas_scale());
  // Texts change every frame (a clock, counters); the table starts over now and then.
  if (ids_.size() > kMaxStrings) {
    // Both sides must forget together, and before any operation is written: ids already in the
    // array would otherwise point at missing or different strings.
    ids_.clear();
    lemonade_js_canvas_forget_strings();
  }
  ops_.clear();
  clipping_ = false;
  const Color& bg = list.background;
  Push({static_cast<float>(Op::Background), bg.r, bg.g, bg.b});
  // Where the operations of the still pictures end: the canvas keeps them composed, and
  // draws the rest from there with no clip of theirs.
  size_t still = 0;
  for (size_t i = 0; i < list.commands.size(); ++i) {
    // With a still count of 3, `still` becomes the offset of the fourth command's first operation.
    // Resetting the clip flag makes a clipped command there emit its clip again, even if it equals
    // the last one.
    if (i == list.stillCount && i > 0) {
      still = ops_.size();
      clipping_ = false;
    }
    const DrawCommand& c = list.commands[i];
    Clip(c);
    if (!backend::MayShow(c)) continue;
    switch (c.kind) {
      case DrawKind::Picture:
        Picture(c);
        break;
      case DrawKind::Shape:
        ShapeOp(c);
        break;
      case DrawKind::Text:
        TextOp(c);
        break;
    }
  }
  // When every command is still, the loop never reaches that index, so the whole array is marked
  // here.
  if (list.stillCount > 0 && list.stillCount >= list.commands.size()) still = ops_.size();
  lemonade_js_canvas_draw(ops_.data(), static_cast<int>(ops_.size()), static_cast<int>(still));
}

void Canvas::Clip(const DrawCommand& c) {
  if (!c.clipped) {
    if (clipping_) Push({static_cast<float>(Op::Unclip)});
    clipping_ = false;
    return;
  }
  Rect r = Rect::Intersect(c.clip, {0.0f, 0.0f, kViewWidth, kViewHeight});
  // An unchanged clip emits nothing, so a run of commands in one clip costs a single operation.
  if (clipping_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
  clipping_ = true;
  clip_ = r;
  // A negative size becomes zero, an empty clip.
  Push({static_cast<float>(Op::Clip), r.x, r.y, std::max(0.0f, r.w), std::max(0.0f, r.h)});
}

void Canvas::Picture(const DrawCommand& c) {
  Push({static_cast<float>(Op::Picture), static_cast<float>(Intern(c.picture)), c.rect.x, c.rect.y, c.rect.w, c.rect.h,
        c.rotation, c.pivot.x, c.pivot.y, Flag(c.flipX)});
  PushColor(ops_, c.color);
  Push({static_cast<float>(c.fill), c.fillAmount, static_cast<float>(c.fillOrigin), Flag(c.preserveAspect)});
}

void Canvas::ShapeOp(const DrawCommand& c) {
  if (c.shape == engine::Shape::None) return;
  Push({static_cast<float>(Op::Shape), static_cast<float>(c.shape), c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.rotation,
        c.pivot.x, c.pivot.y, Flag(c.flipX)});
  PushColor(ops_, c.color);
  PushColor(ops_, c.outlineColor);
  Push({c.radius, c.outlineWidth, c.bottomBand, static_cast<float>(c.fill), c.fillAmount,
        static_cast<float>(c.fillOrigin)});
}

// Lines are broken and shrunk as on the desktop, in output pixels, so text keeps its
// place at every device pixel ratio.
const backend::TextBlock* Canvas::Block(const DrawCommand& c, int px, int availW, int availH) {
  // Wrapping depends on the pixel size and the available space, so they belong to the key along
  // with the command.
  std::string key = backend::TextBlockKey(c, px, availW, availH);
  if (backend::TextBlock* b = blocks_.Find(key)) return b;
  int font = static_cast<int>(c.font);
  auto fontAt = [font](int size, backend::FontAtSize& f) {
    // Captured by value, because the function stays in `f` after this lambda's parameters are
    // gone.
    f.measure = [font, size](std::string_view text, int) {
      return lemonade_js_canvas_measure(font, size, text.data(), static_cast<int>(text.size()));
    };
    // The browser falls back to other fonts by itself.
    f.covered = [](char32_t) { return true; };
    int box[2] = {0, 0};
    lemonade_js_canvas_font_box(font, size, box);
    f.lineSkip = f.lineHeight = box[0] + box[1];
    f.ascent = box[0];
    return true;
  };
  backend::TextBlock block;
  backend::LayOutText(c, px, availW, availH, fontAt, block);
  return &blocks_.Insert(key, std::move(block), 1);
}

void Canvas::TextOp(const DrawCommand& c) {
  if (c.text.empty() || c.fontSize <= 0.0f) return;
  float s = scale_;
  // Font size 20 at scale 1.5 is laid out at 30 pixels; the limits keep extreme scales within 1 to
  // 512.
  int px = std::clamp(Px(c.fontSize * s), 1, 512);
  const backend::TextBlock* block = Block(c, px, Px(c.rect.w * s), Px(c.rect.h * s));
  backend::PlaceText(c, *block, s, px, [&](const backend::PlacedRun& r) {
    // Uses the block's own size, which may be smaller than `px` after shrinking. The script draws
    // from the baseline, so the ascent is added to the run's top.
    Push({static_cast<float>(Op::Text), static_cast<float>(Intern(r.run->text)), static_cast<float>(c.font),
          static_cast<float>(block->px), static_cast<float>(r.x), static_cast<float>(r.y + block->ascent)});
    PushColor(ops_, r.color);
    Push({static_cast<float>(r.outline)});
  });
}

}  // namespace engine::web

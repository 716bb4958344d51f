/*
 * Flattens a scene into draw commands in painting order, later ones on top. World objects are
 * gathered by a walk down the tree, sorted and listed first; canvas items follow in the order
 * ui::Collect gives them, and the focus ring comes last. The still pictures at the front are
 * counted and hashed once the world is sorted, since their number depends on the final order.
 */
#include "engine/Render.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Navigation.h"
#include "engine/Particles.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace engine {

Vec2 WorldToView(const Scene& scene, Vec2 w) {
  const Camera& c = scene.camera;
  // The y axis turns over here. In a 480 x 800 view centred on (0, 0) at 100 pixels per unit, (1,
  // 2) lands at (340, 200).
  return {kViewWidth * 0.5f + (w.x - c.center.x) * c.pixelsPerUnit,
          kViewHeight * 0.5f - (w.y - c.center.y) * c.pixelsPerUnit};
}

namespace {

// The sort keys of a world command, strongest first; seq is its place in the walk and settles
// ties, so parents come before their children.
struct WorldEntry {
  int order;
  float depth;
  int inner;
  size_t seq;
  DrawCommand cmd;
};

void CollectWorld(const Scene& scene, const GameObject& o, const SortingGroup* group, float groupDepth,
                  std::vector<WorldEntry>& out) {
  // Leaves out the whole subtree, not just this object. Canvases are in view pixels and are
  // gathered by ui::Collect instead.
  if (!o.activeSelf() || o.destroyed() || o.isCanvas) return;
  if (auto* g = o.GetComponent<SortingGroup>(); g && g->enabled()) {
    group = g;
    // Depth is minus y, so an object lower on the screen sorts later and covers those behind it.
    // The nearest enabled group replaces an outer one for everything below it.
    groupDepth = g->sortByDepth ? -o.Position().y : 0.0f;
  }
  float ppu = scene.camera.pixelsPerUnit;
  if (auto* sr = o.GetComponent<SpriteRenderer>(); sr && sr->enabled() && !sr->sprite.empty()) {
    Vec2 s = o.LossyScale();
    Vec2 p = WorldToView(scene, o.Position());
    float w = o.size.x * std::fabs(s.x) * ppu, h = o.size.y * std::fabs(s.y) * ppu;
    float px = (s.x < 0.0f ? 1.0f - o.pivot.x : o.pivot.x) * w;
    // The pivot counts from the bottom but the rectangle from the top: pivot y 0 with a height of
    // 40 gives 40, so the picture stands on its position. A negative scale mirrors the pivot
    // first.
    float py = (1.0f - (s.y < 0.0f ? 1.0f - o.pivot.y : o.pivot.y)) * h;
    DrawCommand cmd;
    cmd.kind = DrawKind::Picture;
    cmd.picture = sr->sprite;
    cmd.rect = {p.x - px, p.y - py, w, h};
    cmd.pivot = {px, py};
    // World angles run counter-clockwise and commands clockwise, hence the minus; mirroring one
    // axis reverses the turn again, mirroring both does not.
    cmd.rotation = (s.x < 0.0f) != (s.y < 0.0f) ? o.rotation : -o.rotation;
    cmd.flipX = sr->flipX != (s.x < 0.0f);
    cmd.color = sr->color;
    cmd.still = sr->still;
    // Inside a group the members share its order and depth, so no outside picture with another
    // order or depth comes between them; their own sorting order only ranks them within the group.
    int order = group ? group->sortingOrder : sr->sortingOrder;
    float depth = group ? groupDepth : (sr->sortByDepth ? -o.Position().y : 0.0f);
    int inner = group ? sr->sortingOrder : 0;
    out.push_back({order, depth, inner, out.size(), std::move(cmd)});
  }
  if (auto* ps = o.GetComponent<ParticleSystem>(); ps && ps->enabled()) {
    for (const auto& particle : ps->particles()) {
      float sz = ps->size * ppu;
      Vec2 p = WorldToView(scene, particle.pos);
      DrawCommand cmd;
      cmd.rect = {p.x - sz * 0.5f, p.y - sz * 0.5f, sz, sz};
      cmd.pivot = {sz * 0.5f, sz * 0.5f};
      cmd.rotation = particle.angle;
      // Times 1.5 and clamped, this keeps a particle at full strength for the first third of its
      // life; at half its life it is at 0.75. A life of zero must not divide.
      float fade = particle.life > 0.0f ? 1.0f - particle.age / particle.life : 0.0f;
      cmd.color = ps->color.WithAlpha(ps->color.a * std::clamp(fade * 1.5f, 0.0f, 1.0f));
      if (ps->sprite.empty()) {
        cmd.kind = DrawKind::Shape;
        cmd.shape = Shape::Circle;
      } else {
        cmd.kind = DrawKind::Picture;
        cmd.picture = ps->sprite;
      }
      // Particles sort by their own order at depth 0, even below a sorting group.
      out.push_back({ps->sortingOrder, 0.0f, 0, out.size(), std::move(cmd)});
    }
  }
  for (const auto& child : o.children()) CollectWorld(scene, *child, group, groupDepth, out);
}

// FNV-1a over what decides how a still picture looks.
struct Hasher {
  uint64_t h = 1469598103934665603ULL;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
  }
  // Hashes the bits of the value, so even the smallest change gives new input to the hash.
  void Float(float v) { Bytes(&v, sizeof v); }
  void Rect(const engine::Rect& r) {
    Float(r.x);
    Float(r.y);
    Float(r.w);
    Float(r.h);
  }
  void Color(const engine::Color& c) {
    Float(c.r);
    Float(c.g);
    Float(c.b);
    Float(c.a);
  }
};

// Covers what CollectWorld sets on a picture. A further field set there must be hashed here too,
// or a backend may go on showing its kept picture after that field changes.
uint64_t StillKey(const DrawList& list) {
  Hasher h;
  h.Color(list.background);
  for (size_t i = 0; i < list.stillCount; ++i) {
    const DrawCommand& c = list.commands[i];
    h.Bytes(c.picture.data(), c.picture.size());
    h.Rect(c.rect);
    h.Float(c.rotation);
    h.Float(c.pivot.x);
    h.Float(c.pivot.y);
    h.Color(c.color);
    unsigned char flags = static_cast<unsigned char>((c.flipX ? 1 : 0) | (c.clipped ? 2 : 0));
    h.Bytes(&flags, 1);
    if (c.clipped) h.Rect(c.clip);
  }
  return h.h;
}

Rect Scaled(const Rect& r, float s, Vec2 c) {
  if (s == 1.0f) return r;
  // Scales about c: with s 0.9 and c.x 150, a left edge at 100 moves to 105 and a width of 100
  // becomes 90.
  return {c.x + (r.x - c.x) * s, c.y + (r.y - c.y) * s, r.w * s, r.h * s};
}

}  // namespace

DrawList BuildDrawList(const Scene& scene) {
  DrawList list;
  list.background = scene.camera.background;

  std::vector<WorldEntry> world;
  for (const auto& root : scene.roots()) CollectWorld(scene, *root, nullptr, 0.0f, world);
  std::stable_sort(world.begin(), world.end(), [](const WorldEntry& a, const WorldEntry& b) {
    return std::tie(a.order, a.depth, a.inner, a.seq) < std::tie(b.order, b.depth, b.inner, b.seq);
  });
  list.commands.reserve(world.size() + 64);
  for (auto& e : world) list.commands.push_back(std::move(e.cmd));
  while (list.stillCount < list.commands.size() && list.commands[list.stillCount].still) ++list.stillCount;
  // Only the unbroken run at the front counts: a still picture above a moving one cannot be merged
  // into the background. Without any, the key stays 0.
  if (list.stillCount > 0) list.stillKey = StillKey(list);

  std::vector<ui::Item> items;
  ui::Collect(scene, items);
  for (const ui::Item& item : items) {
    const GameObject& o = *item.object;
    if (item.alpha <= 0.0f) continue;
    Rect r = Scaled(item.rect, item.pressScale, item.pressCenter);
    const Selectable* sel = o.GetComponent<Selectable>();
    // Dimmed when the control itself is off or when its item is marked as not interactable.
    bool dimmed = sel && !(sel->IsInteractable() && item.interactable);
    if (auto* img = o.GetComponent<Image>(); img && img->enabled()) {
      DrawCommand cmd;
      cmd.rect = r;
      cmd.color = img->color;
      if (dimmed) cmd.color = Color{0.62f, 0.62f, 0.62f, img->color.a * 0.5f};
      cmd.color.a *= item.alpha;
      cmd.clipped = item.clipped;
      cmd.clip = item.clip;
      // A shape wins over a sprite; an image with neither draws nothing.
      if (img->shape != Shape::None) {
        cmd.kind = DrawKind::Shape;
        cmd.shape = img->shape;
        cmd.radius = img->cornerRadius;
        cmd.outlineWidth = img->outlineWidth;
        cmd.outlineColor = img->outlineColor;
        cmd.outlineColor.a *= item.alpha * (dimmed ? 0.5f : 1.0f);
        cmd.bottomBand = img->bottomBand;
        cmd.fill = img->fillMethod;
        cmd.fillAmount = img->fillAmount;
        cmd.fillOrigin = img->fillOrigin;
        list.commands.push_back(std::move(cmd));
      } else if (!img->sprite.empty()) {
        cmd.kind = DrawKind::Picture;
        cmd.picture = img->sprite;
        cmd.fill = img->fillMethod;
        cmd.fillAmount = img->fillAmount;
        cmd.fillOrigin = img->fillOrigin;
        cmd.preserveAspect = img->preserveAspect;
        cmd.flipX = o.LossyScale().x < 0.0f;
        // Canvas pivots already count from the top, so unlike in the world y is not turned over.
        cmd.pivot = {r.w * o.pivot.x, r.h * o.pivot.y};
        cmd.rotation = -o.rotation;
        list.commands.push_back(std::move(cmd));
      }
    }
    // Added after the image, so a label lies on top of its own object's background.
    if (auto* t = o.GetComponent<Text>(); t && t->enabled() && !t->text.empty()) {
      DrawCommand cmd;
      cmd.kind = DrawKind::Text;
      cmd.rect = r;
      cmd.text = t->text;
      // The letters must shrink with the pressed rectangle: size 20 at press scale 0.9 and object
      // scale 2 gives 36.
      cmd.fontSize = t->fontSize * item.pressScale * std::fabs(o.LossyScale().y);
      cmd.font = t->font;
      cmd.align = t->align;
      cmd.valign = t->valign;
      cmd.wrap = t->wrap;
      cmd.shrinkToFit = t->shrinkToFit;
      cmd.richText = t->richText;
      cmd.color = t->color;
      cmd.color.a *= item.alpha * (dimmed ? 0.6f : 1.0f);
      cmd.textOutline = t->outlineWidth;
      cmd.textOutlineColor = t->outlineColor;
      cmd.textOutlineColor.a *= item.alpha;
      cmd.clipped = item.clipped;
      cmd.clip = item.clip;
      if (t->clipToRect) {
        // Intersecting keeps the text inside the outer clip as well as its own rectangle.
        cmd.clip = item.clipped ? Rect::Intersect(item.clip, r) : r;
        cmd.clipped = true;
      }
      list.commands.push_back(std::move(cmd));
    }
  }
  ui::AppendFocusRing(items, list.commands);
  return list;
}

}  // namespace engine

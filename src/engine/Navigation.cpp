#include "engine/Navigation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Render.h"
#include "engine/Scene.h"

namespace engine {

// ---------------------------------------------------------------- the back key

bool BackLayer::IsOpen() const {
  if (!IsActiveAndEnabled()) return false;
  return isOpen ? isOpen() : true;
}

BackLayer& OnBack(GameObject& layer, std::function<void()> onBack, std::function<bool()> isOpen, int priority) {
  auto& l = layer.AddComponent<BackLayer>();
  l.onBack = std::move(onBack);
  l.isOpen = std::move(isOpen);
  l.priority = priority;
  return l;
}

BackLayer& BackPresses(GameObject& layer, Button& safeControl) {
  Button* b = &safeControl;
  return OnBack(layer, [b] {
    if (b->gameObject().activeInHierarchy() && b->enabled() && b->IsInteractable()) b->Click();
  });
}

namespace ui {

namespace {

Vec2 Centre(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

bool IsInside(const GameObject* o, const GameObject& ancestor) {
  for (; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

}  // namespace

BackLayer* TopBackLayer(const Scene& scene) {
  std::vector<BackLayer*> open;
  for (BackLayer* l : scene.FindObjectsOfType<BackLayer>()) {
    if (l->IsOpen()) open.push_back(l);
  }
  if (open.empty()) return nullptr;
  std::vector<Item> items;
  Collect(scene, items);
  std::unordered_map<const GameObject*, int> drawn;
  for (size_t i = 0; i < items.size(); ++i) drawn[items[i].object] = static_cast<int>(i);
  BackLayer* best = nullptr;
  int bestDrawn = -1;
  for (BackLayer* l : open) {
    auto it = drawn.find(&l->gameObject());
    int at = it == drawn.end() ? -1 : it->second;
    // Later in the list wins a tie: it was made later, over the others.
    if (!best || l->priority > best->priority || (l->priority == best->priority && at >= bestDrawn)) {
      best = l;
      bestDrawn = at;
    }
  }
  return best;
}

bool ProcessBackKey(Scene& scene, Input& input) {
  if (!input.GetKeyUp(Key::Escape)) return false;
  BackLayer* top = TopBackLayer(scene);
  if (!top) return false;
  input.Consume(Key::Escape);
  Guard("back key", [top] {
    if (top->onBack) top->onBack();
  });
  return true;
}

// ---------------------------------------------------------------- keyboard focus

namespace {

struct FocusState {
  Component* focused = nullptr;
  // Chosen by the game, not by the player: a control that comes back gets the focus.
  bool byDefault = false;
  bool visible = false;
  // Seconds without a focus: a screen coming back gets a moment to show its controls
  // before the focus falls to a default.
  float lostFor = 0.0f;
  // Controls that had the focus (or were pressed) before a box or panel covered them,
  // newest last: the focus returns to them when what covered them goes.
  std::vector<Component*> covered;
  float clock = 0.0f;
};
FocusState gFocus;

struct Target {
  Component* component;
  Rect rect;
  ScrollView* list;   // the list it scrolls in, if any
  Rect block;         // where it sits in reading order: its list's view, or itself
  bool scrolledAway;  // in a list, out of its view until the focus comes
};

// Reading order in rows from the top (centres within a few pixels share a row), each row
// from the left. A list is one block at its view, wherever it has scrolled, with its
// controls in their own reading order.
void SortReading(std::vector<Target>& targets) {
  constexpr float kRow = 12.0f;
  auto rows = [](std::vector<Target>::iterator from, std::vector<Target>::iterator to, auto rectOf) {
    std::stable_sort(from, to,
                     [&](const Target& a, const Target& b) { return Centre(rectOf(a)).y < Centre(rectOf(b)).y; });
    while (from != to) {
      float rowY = Centre(rectOf(*from)).y;
      auto end = from + 1;
      while (end != to && Centre(rectOf(*end)).y - rowY <= kRow) ++end;
      std::stable_sort(from, end,
                       [&](const Target& a, const Target& b) { return Centre(rectOf(a)).x < Centre(rectOf(b)).x; });
      from = end;
    }
  };
  rows(targets.begin(), targets.end(), [](const Target& t) { return t.block; });
  // Inside each list (its controls now lie together), the controls' own order.
  for (auto from = targets.begin(); from != targets.end();) {
    auto end = from + 1;
    while (end != targets.end() && from->list && end->list == from->list) ++end;
    if (from->list) rows(from, end, [](const Target& t) { return t.rect; });
    from = end;
  }
}

bool Scrolls(const ScrollView& v) { return v.CanScrollVertically() || v.CanScrollHorizontally(); }

std::vector<Target> Targets(const std::vector<Item>& items) {
  const Rect screen{0.0f, 0.0f, kViewWidth, kViewHeight};
  std::vector<Target> out;
  for (const Item& item : items) {
    auto* s = item.object->GetComponent<Selectable>();
    if (!s || !s->enabled() || !item.interactable || !item.blocksRaycasts || !s->IsInteractable()) continue;
    if (item.rect.w <= 0.0f || item.rect.h <= 0.0f) continue;
    Vec2 c = Centre(item.rect);
    ScrollView* view = item.clipped ? UpFrom<ScrollView>(item.object->parent()) : nullptr;
    const bool away = view && !item.clip.Contains(c);
    if (away) {
      // Scrolled out of its list: it can be reached while the list itself can.
      Rect shown = Rect::Intersect(item.clip, screen);
      if (shown.w <= 0.0f || shown.h <= 0.0f) continue;
      const Item* top = TopItem(items, Centre(shown));
      if (!top || !IsInside(top->object, view->gameObject())) continue;
    } else {
      if (!screen.Contains(c)) continue;
      const Item* top = TopItem(items, c);
      if (!top || UpFrom<Selectable>(top->object) != s) continue;
    }
    ScrollView* list = item.clipped ? view : nullptr;
    out.push_back({s, item.rect, list, list ? ScreenRect(list->gameObject()) : item.rect, away});
  }
  const size_t controls = out.size();
  for (const Item& item : items) {
    auto* v = item.object->GetComponent<ScrollView>();
    if (!v || !v->enabled() || !item.interactable || !item.blocksRaycasts || !Scrolls(*v)) continue;
    Rect shown = Rect::Intersect(item.rect, item.clipped ? Rect::Intersect(item.clip, screen) : screen);
    if (shown.w <= 0.0f || shown.h <= 0.0f) continue;
    const Item* top = TopItem(items, Centre(shown));
    if (!top || !IsInside(top->object, *item.object)) continue;
    bool holdsControl = false;
    for (size_t i = 0; i < controls && !holdsControl; ++i)
      holdsControl = IsInside(&out[i].component->gameObject(), *item.object);
    if (!holdsControl) out.push_back({v, shown, nullptr, shown, false});
  }
  SortReading(out);
  return out;
}

const Target* FindTarget(const std::vector<Target>& targets, const Component* c) {
  for (const Target& t : targets) {
    if (t.component == c) return &t;
  }
  return nullptr;
}

int PriorityOf(const Component* c) {
  auto* s = dynamic_cast<const Selectable*>(c);
  return s ? s->focusPriority : 0;
}

// The highest priority, what shows before what lies scrolled away, then reading order.
const Target* DefaultTarget(const std::vector<Target>& targets) {
  const Target* best = nullptr;
  auto rank = [](const Target& t) { return std::pair{PriorityOf(t.component), !t.scrolledAway}; };
  for (const Target& t : targets) {
    if (!best || rank(t) > rank(*best)) best = &t;
  }
  return best;
}

void Remember(Component* c) {
  if (!c) return;
  std::erase(gFocus.covered, c);
  gFocus.covered.push_back(c);
  constexpr size_t kDepth = 16;
  if (gFocus.covered.size() > kDepth) gFocus.covered.erase(gFocus.covered.begin());
}

void Focus(Component* c, bool byDefault) {
  gFocus.focused = c;
  gFocus.byDefault = byDefault;
}

// Keeps the focus on something that can take it: a text field taking the keyboard, a
// control that was covered and shows again, or (soon, or at once when `now`) the
// screen's default control.
void Maintain(const std::vector<Target>& targets, bool now) {
  for (const Target& t : targets) {
    if (auto* f = dynamic_cast<InputField*>(t.component); f && f->focused) {
      if (gFocus.focused != f) Focus(f, false);
      break;
    }
  }
  if (gFocus.focused && !FindTarget(targets, gFocus.focused)) {
    if (gFocus.focused->gameObject().activeInHierarchy()) Remember(gFocus.focused);
    Focus(nullptr, false);
  }
  // The newest remembered control that shows again; those above it belonged to boxes and
  // panels that have gone.
  for (size_t i = gFocus.covered.size(); i-- > 0;) {
    Component* c = gFocus.covered[i];
    if (!c->gameObject().activeInHierarchy()) {
      gFocus.covered.erase(gFocus.covered.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!FindTarget(targets, c)) continue;
    if (c == gFocus.focused) break;
    if (!gFocus.focused || gFocus.byDefault) {
      Focus(c, false);
      gFocus.covered.resize(i);
    }
    break;
  }
  // A default follows the screen while it comes up (a panel sliding in shows its
  // controls one after another), until the player moves.
  constexpr float kSettle = 0.3f;
  if (gFocus.focused && !gFocus.byDefault) return;
  if (!gFocus.visible || (!gFocus.focused && !now && gFocus.lostFor < kSettle)) return;
  if (const Target* t = DefaultTarget(targets)) Focus(t->component, true);
}

// Scrolls the list around a control so that all of it shows.
void Reveal(Component* target) {
  GameObject& o = target->gameObject();
  ScrollView* view = UpFrom<ScrollView>(o.parent());
  if (!view || !view->content) return;
  Rect vr = ScreenRect(view->gameObject());
  Rect r = ScreenRect(o);
  auto shift = [](float from, float size, float viewFrom, float viewSize) {
    float margin = std::clamp((viewSize - size) * 0.5f, 0.0f, 8.0f);
    if (size > viewSize - 2.0f * margin || from < viewFrom + margin) return viewFrom + margin - from;
    if (from + size > viewFrom + viewSize - margin) return viewFrom + viewSize - margin - (from + size);
    return 0.0f;
  };
  Vec2 d{view->horizontal ? shift(r.x, r.w, vr.x, vr.w) : 0.0f, view->vertical ? shift(r.y, r.h, vr.y, vr.h) : 0.0f};
  if (d.x == 0.0f && d.y == 0.0f) return;
  Vec2 before = view->content->localPosition;
  view->ScrollBy(d);
  // A carousel settles on the page it now shows, as after a drag.
  if (!(view->content->localPosition == before) && view->onRelease) Guard("scroll", view->onRelease);
}

enum class Dir { Up, Down, Left, Right };

// The nearest target in a direction: the closest by a weighted distance among those that
// lie more ahead than aside (the end of a row does not jump to a far corner), unless one
// lies in line with the focus (overlapping it across the direction): that one wins
// sideways always, and up or down when it begins before the other ends.
const Target* Neighbour(const std::vector<Target>& targets, const Target& current, Dir dir) {
  const Rect& from = current.rect;
  const bool vertical = dir == Dir::Up || dir == Dir::Down;
  const float sign = (dir == Dir::Down || dir == Dir::Right) ? 1.0f : -1.0f;
  Vec2 fc = Centre(from);
  // Whether a rectangle lies in the direction: it reaches further that way, and starts
  // beyond the focus's start.
  auto ahead = [&](const Rect& t) {
    const float f0 = vertical ? from.y : from.x, f1 = f0 + (vertical ? from.h : from.w);
    const float t0 = vertical ? t.y : t.x, t1 = t0 + (vertical ? t.h : t.w);
    return sign > 0 ? (f0 < t0 || f1 <= t0) && f1 < t1 : (f1 > t1 || f0 >= t1) && f0 > t0;
  };
  const Target* inLine = nullptr;
  float inLineGap = 0.0f, inLineSide = 0.0f;
  const Target* nearest = nullptr;
  float nearestScore = 0.0f, nearestFar = 0.0f;
  bool nearestBeyond = false;  // wholly past the focus's facing edge
  for (const Target& t : targets) {
    // Into a list from outside, only what shows of it.
    if (t.scrolledAway && t.list != current.list) continue;
    if (&t == &current || !ahead(t.rect)) continue;
    Vec2 tc = Centre(t.rect);
    float along = vertical ? (tc.y - fc.y) * sign : (tc.x - fc.x) * sign;
    // The gap between the facing edges (0 when they overlap).
    float gap = vertical ? (sign > 0 ? t.rect.y - (from.y + from.h) : from.y - (t.rect.y + t.rect.h))
                         : (sign > 0 ? t.rect.x - (from.x + from.w) : from.x - (t.rect.x + t.rect.w));
    gap = std::max(0.0f, gap);
    float side = vertical ? std::fabs(tc.x - fc.x) : std::fabs(tc.y - fc.y);
    bool overlaps = vertical ? (t.rect.x < from.x + from.w && from.x < t.rect.x + t.rect.w)
                             : (t.rect.y < from.y + from.h && from.y < t.rect.y + t.rect.h);
    if (overlaps && (!inLine || gap < inLineGap || (gap == inLineGap && side < inLineSide))) {
      inLine = &t;
      inLineGap = gap;
      inLineSide = side;
    }
    float score = 13.0f * gap * gap + side * side + along;
    if (along > 0.0f && 3.0f * along >= side && (!nearest || score < nearestScore)) {
      nearest = &t;
      nearestScore = score;
      nearestBeyond = vertical ? (sign > 0 ? t.rect.y >= from.y + from.h : t.rect.y + t.rect.h <= from.y)
                               : (sign > 0 ? t.rect.x >= from.x + from.w : t.rect.x + t.rect.w <= from.x);
      // How far ahead its far edge lies.
      nearestFar = vertical ? (sign > 0 ? t.rect.y + t.rect.h - (from.y + from.h) : from.y - t.rect.y)
                            : (sign > 0 ? t.rect.x + t.rect.w - (from.x + from.w) : from.x - t.rect.x);
    }
  }
  if (!inLine || !nearest || nearest == inLine) return inLine ? inLine : nearest;
  if (!nearestBeyond || !vertical) return inLine;
  return inLineGap < nearestFar ? inLine : nearest;
}

// A focused list scrolls by a step; false at its end (the focus moves on instead).
bool ScrollList(ScrollView& view, Dir dir) {
  constexpr float kStep = 60.0f;
  if (!view.content) return false;
  Vec2 d;
  if ((dir == Dir::Up || dir == Dir::Down) && view.CanScrollVertically())
    d.y = dir == Dir::Down ? -kStep : kStep;
  else if ((dir == Dir::Left || dir == Dir::Right) && view.CanScrollHorizontally())
    d.x = dir == Dir::Right ? -kStep : kStep;
  else
    return false;
  Vec2 before = view.content->localPosition;
  view.ScrollBy(d);
  return !(view.content->localPosition == before);
}

bool StepSlider(Slider& slider, Dir dir) {
  if (dir != Dir::Left && dir != Dir::Right) return false;
  float step = slider.wholeNumbers ? 1.0f : (slider.maxValue - slider.minValue) / 10.0f;
  slider.SetValue(slider.value + (dir == Dir::Right ? step : -step));
  return true;
}

void Press(Component* c) {
  if (auto* b = dynamic_cast<Button*>(c)) {
    b->Click();
    return;
  }
  if (auto* s = dynamic_cast<Selectable*>(c)) {
    s->pressTime = 0.12f;
    Rect r = ScreenRect(s->gameObject());
    s->OnTap(Centre(r));
  }
}

void EndTyping() {
  if (auto* f = dynamic_cast<InputField*>(gFocus.focused); f && f->focused) f->SetText(f->text, true);
}

}  // namespace

Component* FocusedComponent() { return gFocus.focused; }
bool FocusVisible() { return gFocus.visible; }

std::vector<Component*> FocusTargets(const Scene& scene) {
  std::vector<Item> items;
  Collect(scene, items);
  std::vector<Component*> out;
  for (const Target& t : Targets(items)) out.push_back(t.component);
  return out;
}

bool SetFocus(const Scene& scene, Component* target) {
  std::vector<Item> items;
  Collect(scene, items);
  std::vector<Target> targets = Targets(items);
  if (!target || !FindTarget(targets, target)) return false;
  Focus(target, false);
  gFocus.visible = true;
  Reveal(target);
  return true;
}

void ResetFocus() {
  gFocus.focused = nullptr;
  gFocus.byDefault = false;
  gFocus.covered.clear();
}

void ForgetFocus(const Component* c) {
  if (gFocus.focused == c) Focus(nullptr, false);
  std::erase(gFocus.covered, c);
}

void ProcessNavigation(Scene& scene, Input& input) {
  if (Engine* e = Engine::TryGet()) gFocus.clock += e->UnscaledDeltaTime();
  if (input.PointerUsed()) gFocus.visible = false;
  struct Move {
    Key key;
    Dir dir;
  };
  static constexpr Move kMoves[] = {
      {Key::Up, Dir::Up}, {Key::Down, Dir::Down}, {Key::Left, Dir::Left}, {Key::Right, Dir::Right}};
  std::optional<Dir> move;
  for (const Move& m : kMoves) {
    if (input.GetKeyPressed(m.key)) move = m.dir;
  }
  const bool next = input.GetKeyPressed(Key::Tab), previous = input.GetKeyPressed(Key::BackTab);
  const bool press = input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Space);
  const bool any = move || next || previous || press;
  if (!any && !gFocus.visible) {
    // Nothing to draw: only let go of what went away.
    if (gFocus.focused && !gFocus.focused->gameObject().activeInHierarchy()) Focus(nullptr, false);
    return;
  }
  if (gFocus.focused) {
    gFocus.lostFor = 0.0f;
  } else if (Engine* e = Engine::TryGet()) {
    gFocus.lostFor += e->UnscaledDeltaTime();
  }
  std::vector<Item> items;
  Collect(scene, items);
  std::vector<Target> targets = Targets(items);
  Maintain(targets, false);
  if (!any) return;
  for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Tab, Key::BackTab, Key::Return, Key::Space})
    input.Consume(k);
  if (!gFocus.visible || !gFocus.focused) {
    // The first key shows where the focus is (a screen still coming up gets its default
    // at once); the next one acts, so a key never presses what the player has not seen.
    gFocus.visible = true;
    Maintain(targets, true);
    if (gFocus.focused) Reveal(gFocus.focused);
    return;
  }
  const Target* current = FindTarget(targets, gFocus.focused);
  if (!current) return;
  if (press) {
    Component* pressed = current->component;
    Remember(pressed);
    EndTyping();
    Guard("key press", [pressed] { Press(pressed); });
    // An opened choice list takes the focus on its chosen line.
    if (auto* dd = dynamic_cast<Dropdown*>(pressed); dd && dd->IsOpen()) {
      items.clear();
      Collect(scene, items);
      targets = Targets(items);
      for (const Target& t : targets) {
        if (PriorityOf(t.component) > 0 && IsInside(&t.component->gameObject(), dd->gameObject())) {
          Focus(t.component, false);
          break;
        }
      }
    }
    return;
  }
  const Target* to = nullptr;
  if (next || previous) {
    auto at = static_cast<long>(current - targets.data());
    long n = static_cast<long>(targets.size());
    to = &targets[static_cast<size_t>(((at + (next ? 1 : -1)) % n + n) % n)];
  } else if (move) {
    if (auto* slider = dynamic_cast<Slider*>(current->component); slider && StepSlider(*slider, *move)) return;
    if (auto* view = dynamic_cast<ScrollView*>(current->component); view && ScrollList(*view, *move)) return;
    to = Neighbour(targets, *current, *move);
  }
  if (!to || to->component == current->component) return;
  EndTyping();
  Focus(to->component, false);
  Reveal(to->component);
}

void AppendFocusRing(const std::vector<Item>& items, std::vector<DrawCommand>& out) {
  if (!gFocus.visible || !gFocus.focused) return;
  const GameObject* o = &gFocus.focused->gameObject();
  const Item* item = nullptr;
  for (const Item& i : items) {
    if (i.object == o) {
      item = &i;
      break;
    }
  }
  if (!item || item->alpha <= 0.0f) return;
  // Covered since the focus last moved (a box came up this frame): no ring over the box.
  if (Vec2 c = Centre(item->rect); !item->clipped || item->clip.Contains(c)) {
    const Item* top = TopItem(items, c);
    if (!top || !IsInside(top->object, *o)) return;
  }
  Rect r = item->rect;
  if (item->pressScale != 1.0f) {
    Vec2 c = item->pressCenter;
    float s = item->pressScale;
    r = {c.x + (r.x - c.x) * s, c.y + (r.y - c.y) * s, r.w * s, r.h * s};
  }
  float radius = 14.0f;
  if (auto* img = o->GetComponent<Image>(); img && img->shape == Shape::Circle)
    radius = std::min(r.w, r.h) * 0.5f;
  else if (img && img->shape == Shape::RoundRect)
    radius = img->cornerRadius;
  // An ink ring around a lemon one, so it shows on paper, sky and wood alike; the lemon
  // breathes a little.
  const float glow = 0.7f + 0.3f * (0.5f + 0.5f * std::sin(gFocus.clock * 5.0f));
  const struct {
    float grow, width;
    Color color;
  } kRings[] = {{8.0f, 3.0f, Color::Hex("#3B2F2F")}, {5.0f, 4.0f, Color::Hex("#FFD93B").WithAlpha(glow)}};
  for (const auto& ring : kRings) {
    DrawCommand cmd;
    cmd.kind = DrawKind::Shape;
    cmd.shape = Shape::RoundRect;
    cmd.rect = {r.x - ring.grow, r.y - ring.grow, r.w + 2.0f * ring.grow, r.h + 2.0f * ring.grow};
    cmd.radius = radius + ring.grow;
    cmd.color = Color::Clear();
    cmd.outlineWidth = ring.width;
    cmd.outlineColor = ring.color;
    cmd.outlineColor.a *= item->alpha;
    if (item->clipped) {
      cmd.clipped = true;
      cmd.clip = {item->clip.x - 10.0f, item->clip.y - 10.0f, item->clip.w + 20.0f, item->clip.h + 20.0f};
    }
    out.push_back(std::move(cmd));
  }
}

}  // namespace ui

}  // namespace engine

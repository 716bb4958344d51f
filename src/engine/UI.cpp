/*
 * Gives the controls their behaviour and connects them to pointer, keyboard and wheel. Collect
 * flattens the active canvases into a list from back to front, with clip, alpha and group state
 * inherited on the way; hit testing, wheel handling and Describe all work on that list.
 * ProcessPointer remembers in gPointer what a press began on, across calls, and decides at the
 * release whether it was a tap. Controls and scroll views clear themselves from that shared state
 * in OnDestroy, so its raw pointers do not outlive them.
 */
#include "engine/UI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "engine/TextEscape.h"

namespace engine {

void Canvas::OnAttached() { gameObject().isCanvas = true; }

// ---------------------------------------------------------------- controls

bool Selectable::IsInteractable() const {
  // The control's own flag comes first, then each CanvasGroup from its object up to the root; a
  // single group that is off disables everything below it.
  if (!interactable) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  }
  return true;
}

void Selectable::LateUpdate() {
  // Unscaled time lets the press effect run out even while game time is slowed or stopped.
  if (pressTime > 0.0f) pressTime = std::max(0.0f, pressTime - Time::unscaledDeltaTime());
}

void Button::OnTap(Vec2) { Click(); }

void Button::Click() {
  // While this is above zero, Walk reports the control and its children at 0.95 of their size.
  pressTime = 0.12f;
  auto listeners = onClick;  // a listener may add listeners or remove this button
  for (auto& f : listeners) {
    if (f) Guard("button", f);
  }
}

void Toggle::Awake() {
  // Brings the graphic in line with the initial `isOn` without calling onValueChanged.
  if (graphic) graphic->SetActive(isOn);
}

void Toggle::OnTap(Vec2) { SetIsOn(!isOn); }

void Toggle::SetIsOn(bool value, bool notify) {
  // The graphic is set in any case, but the listener hears only of a real change, so setting the
  // same value again from inside it does not loop.
  bool changed = value != isOn;
  isOn = value;
  if (graphic) graphic->SetActive(isOn);
  if (changed && notify && onValueChanged) onValueChanged(isOn);
}

float Slider::NormalizedValue() const {
  // An empty or reversed range yields 0 and avoids a division by zero.
  return maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0.0f;
}

void Slider::SetValue(float v, bool notify) {
  // std::clamp needs its lower bound first, so the bounds are sorted in case minValue is above
  // maxValue.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value;
  value = v;
  if (changed && notify && onValueChanged) onValueChanged(value);
}

void Slider::OnTap(Vec2 viewPos) { OnDrag(viewPos); }

void Slider::OnDrag(Vec2 viewPos) {
  Rect r = ui::ScreenRect(gameObject());
  // On a slider at x 100 and 200 wide, a finger at 150 gives t = 0.25; with a range of 0 to 10
  // that is 2.5, or 3 with wholeNumbers. A slider without width gives 0.
  float t = r.w > 0.0f ? std::clamp((viewPos.x - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  float t = NormalizedValue();
  if (fill) {
    if (auto* img = fill->GetComponent<Image>()) img->fillAmount = t;
  }
  // The handle is a child of the slider, moved along its width.
  if (handle) handle->localPosition.x = (t - gameObject().pivot.x) * gameObject().size.x;
}

bool Dropdown::IsOpen() const { return list_ && !list_->destroyed(); }

void Dropdown::Close() {
  // Destroy only marks the list, so a button inside it can close it from its own listener; the
  // memory goes in a later removal pass.
  if (IsOpen()) scene().Destroy(*list_);
  list_ = nullptr;
}

void Dropdown::SetValue(int v, bool notify) {
  // Without options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options.empty()) return;
  v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  bool changed = v != value;
  value = v;
  if (changed && notify && onValueChanged) onValueChanged(value);
}

void Dropdown::OnTap(Vec2) {
  if (IsOpen()) {
    Close();
    return;
  }
  // The list opens below the control, one button per option ("List/Item 0", ...).
  GameObject& list = gameObject().CreateChild("List");
  list_ = &list;
  float itemH = std::max(44.0f, gameObject().size.y);
  list.size = {gameObject().size.x, itemH * static_cast<float>(options.size())};
  list.pivot = {gameObject().pivot.x, 0.0f};
  // The control's bottom edge, measured from its pivot: height 50 and pivot 0.5 give 25. The
  // list's own pivot is at its top, so it begins there.
  list.localPosition = {0.0f, gameObject().size.y * (1.0f - gameObject().pivot.y)};
  // The back key closes the open list first.
  OnBack(list, [this] { Close(); });
  auto& bg = list.AddComponent<Image>();
  bg.shape = Shape::RoundRect;
  bg.cornerRadius = 10.0f;
  bg.color = Color::Hex("#FFF8E7");
  bg.outlineWidth = 3.0f;
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject& item = list.CreateChild("Item " + std::to_string(i));
    item.size = {list.size.x - 8.0f, itemH - 4.0f};
    item.pivot = {0.5f, 0.0f};
    // Centres the item whatever the list's pivot. With itemH 50, item 0 covers 2 to 48 and item 1
    // starts at 52, which leaves a gap of 4.
    item.localPosition = {list.size.x * (0.5f - list.pivot.x), 2.0f + itemH * static_cast<float>(i)};
    auto& img = item.AddComponent<Image>();
    img.shape = Shape::RoundRect;
    img.cornerRadius = 8.0f;
    img.color = static_cast<int>(i) == value ? Color::Hex("#FFD93B") : Color::Hex("#FFF8E7");
    auto& button = item.AddComponent<Button>();
    int index = static_cast<int>(i);
    button.focusPriority = index == value ? 1 : 0;
    // `index` is captured by value, since the loop has ended by the time the button is tapped.
    button.AddListener([this, index] {
      SetValue(index);
      Close();
    });
    GameObject& label = item.CreateChild("Label");
    label.size = item.size;
    label.pivot = {0.5f, 0.0f};
    label.AddComponent<Text>(options[i], 18.0f);
  }
}

void Dropdown::LateUpdate() {
  Selectable::LateUpdate();
  // Copied every frame, so direct changes to `options` or `value` show up without a call. A value
  // outside the options leaves the caption as it was.
  if (caption && value >= 0 && value < static_cast<int>(options.size())) {
    if (auto* t = caption->GetComponent<Text>()) t->text = options[static_cast<size_t>(value)];
  }
}

void InputField::OnTap(Vec2) {
  focused = true;
  if (auto* p = Engine::Get().platform()) p->SetTextInput(true);
}

void InputField::SetText(const std::string& value, bool endEdit) {
  std::string v = value;
  if (characterLimit > 0) {
    // Cut at a character boundary, never inside a UTF-8 sequence.
    size_t count = 0, i = 0;
    while (i < v.size() && count < characterLimit) {
      unsigned char c = static_cast<unsigned char>(v[i]);
      // The lead byte tells the length of the sequence. With a limit of 2, "aéb" advances by 1 and
      // then 2 bytes and is cut to "aé". A sequence broken off at the end can push `i` past the
      // text, hence the std::min below.
      i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      ++count;
    }
    v = v.substr(0, std::min(i, v.size()));
  }
  bool changed = v != text;
  text = v;
  if (changed && onValueChanged) onValueChanged(text);
  if (endEdit) {
    // Cleared before the callback, so onEndEdit already finds the field without focus.
    focused = false;
    if (onEndEdit) onEndEdit(text);
  }
}

void InputField::Update() {
  if (textObject) {
    if (auto* t = textObject->GetComponent<Text>()) t->text = text.empty() && !focused ? placeholder : text;
  }
}

// The content hangs from the view's top: its offset runs from 0 (top) up to the overhang
// upwards (bottom), so dragging the finger up reveals what lies below.
float ScrollView::VerticalNormalized() const {
  if (!content) return 1.0f;
  float range = content->size.y - gameObject().size.y;
  // Content that fits has nothing to scroll and counts as being at the top. For a view 400 high
  // with content of 1000 the range is 600, and an offset of -150 gives 0.75.
  if (range <= 0.0f) return 1.0f;
  return std::clamp(1.0f + content->localPosition.y / range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalized(float v) {
  if (!content) return;
  float range = std::max(0.0f, content->size.y - gameObject().size.y);
  content->localPosition.y = -(1.0f - std::clamp(v, 0.0f, 1.0f)) * range;
}

float ScrollView::HorizontalNormalized() const {
  if (!content) return 0.0f;
  float range = content->size.x - gameObject().size.x;
  if (range <= 0.0f) return 0.0f;
  // Sideways, 0 is the left end and 1 the right, so the offset is negated here instead of being
  // added to 1 as for the vertical value.
  return std::clamp(-content->localPosition.x / range, 0.0f, 1.0f);
}

void ScrollView::SetHorizontalNormalized(float v) {
  if (!content) return;
  float range = std::max(0.0f, content->size.x - gameObject().size.x);
  content->localPosition.x = -std::clamp(v, 0.0f, 1.0f) * range;
}

bool ScrollView::CanScrollVertically() const {
  // An overhang of up to half a unit does not count as scrollable.
  return vertical && content && content->size.y > gameObject().size.y + 0.5f;
}

bool ScrollView::CanScrollHorizontally() const {
  return horizontal && content && content->size.x > gameObject().size.x + 0.5f;
}

void ScrollView::ScrollBy(Vec2 d) {
  if (!content) return;
  if (vertical) {
    float range = std::max(0.0f, content->size.y - gameObject().size.y);
    // The offset stays between -range and 0: with a range of 600, moving by -50 from -580 stops at
    // -600. Content that fits has a range of 0 and is held at 0.
    content->localPosition.y = std::clamp(content->localPosition.y + d.y, -range, 0.0f);
  }
  if (horizontal) {
    float range = std::max(0.0f, content->size.x - gameObject().size.x);
    content->localPosition.x = std::clamp(content->localPosition.x + d.x, -range, 0.0f);
  }
}

// ---------------------------------------------------------------- layout and hit testing

namespace ui {

Rect ScreenRect(const GameObject& o) {
  Vec2 p = o.Position();
  Vec2 s = o.LossyScale();
  // Mirrored objects have a negative scale; the absolute value keeps the rectangle's size positive
  // for Contains and Intersect.
  float w = o.size.x * std::fabs(s.x), h = o.size.y * std::fabs(s.y);
  return {p.x - o.pivot.x * w, p.y - o.pivot.y * h, w, h};
}

namespace {

// What a parent hands down to its children. Walk takes it by value, so a change made for one
// branch does not reach its siblings.
struct Inherited {
  Rect clip{0, 0, kViewWidth, kViewHeight};
  bool clipped = false;
  float alpha = 1.0f;
  bool interactable = true;
  bool blocks = true;
  float pressScale = 1.0f;
  Vec2 pressCenter;
};

void Walk(GameObject& o, Inherited in, std::vector<Item>& out) {
  if (!o.activeSelf() || o.destroyed()) return;
  if (auto* g = o.GetComponent<CanvasGroup>()) {
    in.alpha *= g->alpha;
    in.interactable = in.interactable && g->interactable;
    in.blocks = in.blocks && g->blocksRaycasts;
  }
  Rect r = ScreenRect(o);
  // Only the outermost pressed control of a branch sets the scale. Its children inherit scale and
  // centre, so a label shrinks together with its button, around the same point.
  if (auto* sel = o.GetComponent<Selectable>(); sel && sel->pressTime > 0.0f && in.pressScale == 1.0f) {
    in.pressScale = 0.95f;
    in.pressCenter = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  }
  // Added before the children, so parents lie behind them, and before the clip is narrowed, so a
  // scroll view cuts its contents but not itself.
  out.push_back({&o, r, in.clip, in.clipped, in.alpha, in.interactable, in.blocks, in.pressScale, in.pressCenter});
  if (o.GetComponent<ScrollView>()) {
    in.clip = in.clipped ? Rect::Intersect(in.clip, r) : r;
    in.clipped = true;
  }
  for (const auto& child : o.children()) Walk(*child, in, out);
}

}  // namespace

void Collect(const Scene& scene, std::vector<Item>& out) {
  std::vector<std::pair<int, GameObject*>> canvases;
  for (const auto& root : scene.roots()) {
    if (!root->destroyed() && root->activeSelf())
      if (auto* c = root->GetComponent<Canvas>()) canvases.emplace_back(c->sortOrder, root.get());
  }
  // A stable sort keeps canvases of equal sortOrder in scene order, with the later one on top.
  std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [order, root] : canvases) Walk(*root, Inherited{}, out);
}

namespace {

bool IsRaycastTarget(const GameObject& o) {
  if (auto* img = o.GetComponent<Image>(); img && img->enabled() && img->raycastTarget) return true;
  if (auto* t = o.GetComponent<Text>(); t && t->enabled() && t->raycastTarget) return true;
  // Controls and scroll views catch the pointer even without a picture, so a drag can start in the
  // empty space between list rows.
  if (o.GetComponent<Selectable>()) return true;
  return o.GetComponent<ScrollView>() != nullptr;
}

}  // namespace

// Searches from the end, which is the front. The result points into `items` and is valid only as
// long as that vector is left alone.
const Item* TopItem(const std::vector<Item>& items, Vec2 p) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // Items in a group that does not block raycasts are passed over, so what lies behind them can
    // be hit.
    if (!it->blocksRaycasts || !IsRaycastTarget(*it->object)) continue;
    if (it->clipped && !it->clip.Contains(p)) continue;
    if (it->rect.Contains(p)) return &*it;
  }
  return nullptr;
}

namespace {

struct PointerState {
  const Scene* scene = nullptr;
  Selectable* pressed = nullptr;
  Selectable* refused = nullptr;  // greyed, with something to say when tapped
  ScrollView* scroll = nullptr;
  Vec2 start, last;
  bool dragging = false;
};
PointerState gPointer;

// A control removed while the pointer is down on it must not be reached at the release.
void Forget(const Component* c) {
  if (gPointer.pressed == c) gPointer.pressed = nullptr;
  if (gPointer.refused == c) gPointer.refused = nullptr;
  if (gPointer.scroll == c) gPointer.scroll = nullptr;
}

}  // namespace

void ResetPointer() { gPointer = PointerState{}; }

Selectable* HitTest(const Scene& scene, Vec2 p) {
  std::vector<Item> items;
  Collect(scene, items);
  const Item* top = TopItem(items, p);
  if (!top) return nullptr;
  // The top item is often a label or picture inside a control, so the search climbs to the control
  // around it. If that one is disabled the result is null; nothing behind it is tried.
  Selectable* s = UpFrom<Selectable>(top->object);
  if (!s || !s->IsInteractable()) return nullptr;
  return s;
}

std::vector<Selectable*> Reachable(const Scene& scene) {
  std::vector<Item> items;
  Collect(scene, items);
  std::vector<Selectable*> out;
  for (const Item& item : items) {
    auto* s = item.object->GetComponent<Selectable>();
    if (!s || !s->enabled() || !item.interactable || !s->IsInteractable()) continue;
    Vec2 c{item.rect.x + item.rect.w * 0.5f, item.rect.y + item.rect.h * 0.5f};
    // A control counts only if a tap on its centre would reach it, which leaves out those covered
    // by a dialog or scrolled out of view.
    const Item* top = TopItem(items, c);
    if (top && UpFrom<Selectable>(top->object) == s) out.push_back(s);
  }
  return out;
}

void ProcessPointer(Scene& scene, const std::vector<Input::PointerEvent>& events) {
  // A press begun in another scene must not be released in this one.
  if (gPointer.scene != &scene) {
    gPointer = PointerState{};
    gPointer.scene = &scene;
  }
  for (const auto& e : events) {
    switch (e.kind) {
      case Input::PointerEvent::Kind::Down: {
        std::vector<Item> items;
        Collect(scene, items);
        const Item* top = TopItem(items, e.pos);
        gPointer.pressed = nullptr;
        gPointer.refused = nullptr;
        gPointer.scroll = nullptr;
        if (top) {
          Selectable* s = UpFrom<Selectable>(top->object);
          if (s && s->IsInteractable()) gPointer.pressed = s;
          // Only a control that is off by its own flag may answer a refused tap; inside a disabled
          // group it stays silent.
          if (s && !s->interactable && s->onRefusedTap && top->interactable) gPointer.refused = s;
          // Kept alongside `pressed`: a press on a button in a list can still become a tap or a
          // scroll, and the movement decides.
          gPointer.scroll = UpFrom<ScrollView>(top->object);
          // Focus leaves a text field when the player taps elsewhere.
          for (auto* field : scene.FindObjectsOfType<InputField>()) {
            if (field != s && field->focused) field->SetText(field->text, true);
          }
        }
        gPointer.start = gPointer.last = e.pos;
        gPointer.dragging = false;
        // A control that takes drags gets the press position at once, not only with the first
        // move.
        if (gPointer.pressed && gPointer.pressed->WantsDrag()) gPointer.pressed->OnDrag(e.pos);
        break;
      }
      case Input::PointerEvent::Kind::Move: {
        if (!gPointer.pressed && !gPointer.scroll) break;
        // Such a control keeps the movement to itself; the scroll view around it stays still.
        if (gPointer.pressed && gPointer.pressed->WantsDrag() && !gPointer.pressed->destroyed()) {
          Guard("drag", [&] { gPointer.pressed->OnDrag(e.pos); });
        } else if (gPointer.scroll && !gPointer.scroll->destroyed()) {
          // Measured from the start, so slow movement adds up. Pressed at y 100, a move to 105
          // does nothing; the next to 110 is 10 away, so it starts the drag and scrolls by the
          // last 5. The flag then holds until the release, even if the finger returns.
          if (Vec2::Distance(e.pos, gPointer.start) > 8.0f) gPointer.dragging = true;
          if (gPointer.dragging && gPointer.scroll->draggable) gPointer.scroll->ScrollBy(e.pos - gPointer.last);
        }
        gPointer.last = e.pos;
        break;
      }
      case Input::PointerEvent::Kind::Up: {
        Selectable* refused = gPointer.refused;
        gPointer.refused = nullptr;
        // The control may have been enabled since the press, in which case the refusal no longer
        // applies.
        if (refused && !refused->destroyed() && !gPointer.dragging && !refused->interactable) {
          std::vector<Item> items;
          Collect(scene, items);
          const Item* top = TopItem(items, e.pos);
          if (top && UpFrom<Selectable>(top->object) == refused && refused->onRefusedTap)
            Guard("refused tap", [&] { refused->onRefusedTap(); });
        }
        Selectable* pressed = gPointer.pressed;
        ScrollView* scroll = gPointer.scroll;
        bool dragged = gPointer.dragging;
        // The shared state is cleared before the handlers run, so they find no press left over;
        // the copies above carry on.
        gPointer.pressed = nullptr;
        gPointer.scroll = nullptr;
        gPointer.dragging = false;
        if (pressed && !pressed->destroyed() && !dragged && !pressed->WantsDrag()) {
          // A tap counts when it is released over the control it started on.
          if (HitTest(scene, e.pos) == pressed) Guard("tap", [&] { pressed->OnTap(e.pos); });
        }
        // Runs on every release of a press that began in the view, whether or not it scrolled.
        if (scroll && !scroll->destroyed() && scroll->onRelease) Guard("scroll", scroll->onRelease);
        break;
      }
    }
  }
}

void ProcessTyping(Scene& scene, Input& input) {
  if (input.TypedText().empty() && input.Backspaces() == 0 && !input.GetKeyDown(Key::Return) &&
      !input.GetKeyPressed(Key::Space))
    return;
  for (auto* field : scene.FindObjectsOfType<InputField>()) {
    if (!field->focused) continue;
    // The Return ends this entry and the Space is a letter of it: neither presses a control.
    bool ends = input.GetKeyDown(Key::Return);
    // Consumed only after `ends` was read, since the field itself still needs to know about the
    // Return.
    input.Consume(Key::Return);
    input.Consume(Key::Space);
    std::string t = field->text;
    for (int i = 0; i < input.Backspaces() && !t.empty(); ++i) {
      // Remove one UTF-8 character.
      size_t n = t.size() - 1;
      while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
      // Steps back over continuation bytes (10xxxxxx) to the lead byte, so both bytes of an "é" go
      // together. Backspaces apply before the new text: "ab" with one backspace and a typed "c"
      // becomes "ac".
      t.erase(n);
    }
    t += input.TypedText();
    field->SetText(t, ends);
    // Comes after SetText, so onSubmit receives the text already cut to the limit, and onEndEdit
    // has run before it.
    if (ends && field->onSubmit) field->onSubmit(field->text);
  }
}

void ProcessWheel(Scene& scene, const Input& input) {
  Vec2 notches = input.Wheel();
  if (notches.x == 0.0f && notches.y == 0.0f) return;
  // One notch moves a list by about two rows of a menu.
  constexpr float kNotch = 60.0f;
  std::vector<Item> items;
  Collect(scene, items);
  const Item* top = TopItem(items, input.PointerPosition());
  for (GameObject* o = top ? top->object : nullptr; o; o = o->parent()) {
    auto* view = o->GetComponent<ScrollView>();
    if (!view || !view->enabled()) continue;
    // A vertical turn also moves a view that only scrolls sideways.
    float along = view->vertical ? notches.y : (notches.x != 0.0f ? notches.x : notches.y);
    // A view with its own handler does not scroll here: true from the handler ends the search,
    // false passes the wheel to the next view outward.
    if (view->onWheel) {
      if (along != 0.0f && view->onWheel(along)) return;
      continue;
    }
    Vec2 before = view->content ? view->content->localPosition : Vec2{};
    // A notch of 1 moves the content by -60 and so reveals what lies below. At the bottom the
    // clamp leaves the position unchanged, and the loop goes on to the parent.
    if (view->vertical && view->CanScrollVertically()) view->ScrollBy({0.0f, -notches.y * kNotch});
    if (view->horizontal && view->CanScrollHorizontally())
      view->ScrollBy({-(view->vertical ? notches.x : along) * kNotch, 0.0f});
    // A view at its end passes the wheel on to the one around it.
    if (view->content && !(view->content->localPosition == before)) return;
  }
}

namespace {

std::string LabelOf(const GameObject& o) {
  if (auto* t = o.GetComponentInChildren<Text>()) return t->text;
  return "";
}

}  // namespace

std::vector<std::string> Describe(const Scene& scene) {
  std::vector<Item> items;
  Collect(scene, items);
  std::vector<std::string> lines;
  for (const Item& item : items) {
    const GameObject& o = *item.object;
    std::string kind, inter = "-", shown;
    // The first match names the item, so a button that also carries an Image is listed once, as a
    // button. Objects with none of these components are left out.
    if (auto* s = o.GetComponent<Selectable>()) {
      kind = s->Kind();
      inter = s->IsInteractable() && item.interactable ? '1' : '0';  // a char: g++ 12 -O2 -Wrestrict
      if (auto* tg = dynamic_cast<Toggle*>(s)) {
        shown = std::string(tg->isOn ? "[x] " : "[ ] ") + LabelOf(o);
      } else if (auto* sl = dynamic_cast<Slider*>(s)) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "value=%g", static_cast<double>(sl->value));
        shown = buf;
      } else if (auto* in = dynamic_cast<InputField*>(s)) {
        shown = in->text;
      } else if (auto* dd = dynamic_cast<Dropdown*>(s)) {
        shown = dd->value >= 0 && dd->value < static_cast<int>(dd->options.size())
                    ? dd->options[static_cast<size_t>(dd->value)]
                    : "";
      } else {
        shown = LabelOf(o);
      }
    } else if (o.GetComponent<ScrollView>()) {
      kind = "scroll";
    } else if (auto* t = o.GetComponent<Text>()) {
      kind = "text";
      shown = t->text;
    } else if (auto* img = o.GetComponent<Image>()) {
      kind = "image";
      char buf[32] = "";
      // The amount is given only for filled pictures, for example "[shape fill=0.25]" when no
      // sprite is set.
      if (img->fillMethod != FillMethod::None)
        std::snprintf(buf, sizeof buf, " fill=%.3g", static_cast<double>(img->fillAmount));
      shown = "[" + (img->sprite.empty() ? std::string("shape") : img->sprite) + buf + "]";
    } else {
      continue;
    }
    // Four fields parted by tabs; escaping the shown text keeps its own tabs and line breaks from
    // splitting the line.
    lines.push_back(o.Path() + "\t" + kind + "\t" + inter + "\t" + EscapeText(shown, EscapeFor::ShownLine));
  }
  return lines;
}

}  // namespace ui

// The press and the focus are held as raw pointers outside the scene, so both must let go of the
// control before its memory is freed.
void Selectable::OnDestroy() {
  ui::Forget(this);
  ui::ForgetFocus(this);
}
void ScrollView::OnDestroy() {
  ui::Forget(this);
  ui::ForgetFocus(this);
}

}  // namespace engine

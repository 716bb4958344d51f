#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {

constexpr float kViewWidth = 480.0f;
constexpr float kViewHeight = 800.0f;

// Marks a root of screen-space objects. Everything below is laid out in view pixels,
// drawn after the world, in the canvases' sort order.
class Canvas : public Component {
 public:
  explicit Canvas(int order = 0) : sortOrder(order) {}
  int sortOrder = 0;
  void OnAttached() override;
};

// Fades and locks a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class FontKind { Body, Bold, Display };

// A text element. Rich-text colour marks ("<color=red>", "<color=#RRGGBB>") are drawn as
// colours. The text wraps inside the object's rectangle and shrinks to fit when asked.
class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string value, float size = 18.0f) : text(std::move(value)), fontSize(size) {}

  std::string text;
  float fontSize = 18.0f;
  Color color = Color::Hex("#3B2F2F");
  FontKind font = FontKind::Body;
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  bool shrinkToFit = true;
  // Colour markup ("<color=red>") is read as such; off for what players typed, which is
  // shown as it stands.
  bool richText = true;
  // Nothing of the text is drawn outside its rectangle (a name in a field, however wide).
  bool clipToRect = false;
  Color outlineColor = Color::Hex("#3B2F2F");
  float outlineWidth = 0.0f;
  bool raycastTarget = false;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class Shape { None, RoundRect, Circle };

// A picture in the UI, optionally cut by a fill amount, or a drawn rounded shape.
class Image : public Component {
 public:
  Image() = default;
  explicit Image(std::string picture) : sprite(std::move(picture)) {}

  std::string sprite;
  Color color = Color::White();
  float fillAmount = 1.0f;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
  bool preserveAspect = false;
  bool raycastTarget = true;

  // A shape drawn instead of a picture (panels, buttons, bars).
  Shape shape = Shape::None;
  float cornerRadius = 14.0f;
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Hex("#3B2F2F");
  // A darker band along the bottom edge, so a button looks pressable (pixels).
  float bottomBand = 0.0f;
};

// Base of the controls: a tap target that may be switched off.
class Selectable : public Component {
 public:
  bool interactable = true;
  // Interactable itself and not locked by a CanvasGroup above it.
  bool IsInteractable() const;
  virtual const char* Kind() const = 0;
  // A tap at a view position (the script runner passes the centre).
  virtual void OnTap(Vec2 viewPos) = 0;
  virtual void OnDrag(Vec2 /*viewPos*/) {}
  virtual bool WantsDrag() const { return false; }

  // Seconds left of the press animation (drawn at 95 % size).
  float pressTime = 0.0f;
  // Where the keyboard focus lands when a screen or panel comes up: the control with the
  // highest value, the first in reading order among equals (1: the answer to give, -1: a
  // close control, which the focus only reaches on purpose).
  int focusPriority = 0;
  // A pointer tap on the control while it is greyed out (its own `interactable` off): the
  // place to say why it cannot be used. Script taps on it stay errors.
  std::function<void()> onRefusedTap;
  void LateUpdate() override;
  void OnDestroy() override;
};

class Button : public Selectable {
 public:
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
  const char* Kind() const override { return "button"; }
  void OnTap(Vec2 viewPos) override;
  void Click();
};

class Toggle : public Selectable {
 public:
  bool isOn = false;
  GameObject* graphic = nullptr;  // shown while on
  std::function<void(bool)> onValueChanged;
  const char* Kind() const override { return "toggle"; }
  void OnTap(Vec2 viewPos) override;
  void SetIsOn(bool value, bool notify = true);
  void Awake() override;
};

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  GameObject* fill = nullptr;    // an Image whose fill amount follows the value
  GameObject* handle = nullptr;  // a child moved along the slider
  std::function<void(float)> onValueChanged;

  const char* Kind() const override { return "slider"; }
  void OnTap(Vec2 viewPos) override;
  void OnDrag(Vec2 viewPos) override;
  bool WantsDrag() const override { return true; }
  void SetValue(float v, bool notify = true);
  float NormalizedValue() const;
  void LateUpdate() override;
};

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  int value = 0;
  GameObject* caption = nullptr;  // a Text showing the chosen option
  std::function<void(int)> onValueChanged;

  const char* Kind() const override { return "dropdown"; }
  void OnTap(Vec2 viewPos) override;
  void SetValue(int v, bool notify = true);
  bool IsOpen() const;
  void Close();
  void LateUpdate() override;

 private:
  GameObject* list_ = nullptr;
};

class InputField : public Selectable {
 public:
  std::string text;
  size_t characterLimit = 24;
  GameObject* textObject = nullptr;  // a Text showing the entry
  std::string placeholder;
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;
  // The Return that ended the entry: the field's form is sent (after onEndEdit).
  std::function<void(const std::string&)> onSubmit;

  const char* Kind() const override { return "input"; }
  void OnTap(Vec2 viewPos) override;
  void SetText(const std::string& value, bool endEdit = true);
  void Update() override;
  bool focused = false;
};

// A clipped viewport whose `content` child scrolls (by dragging, or by setting the
// normalised positions: vertical 1 = top, horizontal 0 = left).
class ScrollView : public Component {
 public:
  GameObject* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  bool draggable = true;            // false: the pointer does not move the content (while it snaps)
  std::function<void()> onRelease;  // pointer released after touching the view
  // A view that moves by pages (a carousel) takes the wheel itself: told the notches,
  // true when it moved.
  std::function<bool(float notches)> onWheel;
  // The content can move along an axis (it is larger than the view).
  bool CanScrollVertically() const;
  bool CanScrollHorizontally() const;

  float VerticalNormalized() const;
  void SetVerticalNormalized(float v);
  float HorizontalNormalized() const;
  void SetHorizontalNormalized(float v);
  void ScrollBy(Vec2 deltaPixels);
  void StopMovement() {}
  void OnDestroy() override;
};

namespace ui {

// The rectangle of an object in view pixels (objects below a canvas).
Rect ScreenRect(const GameObject& o);

// One visible element of the UI in draw order, with everything inherited from above.
struct Item {
  GameObject* object;
  Rect rect;
  Rect clip;
  bool clipped;
  float alpha;
  bool interactable;  // no CanvasGroup above locks it
  bool blocksRaycasts;
  float pressScale;  // from a pressed control above
  Vec2 pressCenter;
};
void Collect(const Scene& scene, std::vector<Item>& out);

// The topmost element under a view position that takes taps, or nullptr.
const Item* TopItem(const std::vector<Item>& items, Vec2 viewPos);
// The nearest enabled component of a kind on the object or above it.
template <class T>
T* UpFrom(GameObject* o) {
  for (; o; o = o->parent()) {
    if (auto* t = o->GetComponent<T>(); t && t->enabled()) return t;
  }
  return nullptr;
}

// The control that a tap at a view position reaches, or nullptr.
Selectable* HitTest(const Scene& scene, Vec2 viewPos);

// Every control a finger could press now: shown, usable, and on top at its centre.
std::vector<Selectable*> Reachable(const Scene& scene);

// Feeds this frame's pointer events to the controls.
void ProcessPointer(Scene& scene, const std::vector<Input::PointerEvent>& events);
// Forgets a press in progress (the scene is being replaced).
void ResetPointer();
// Text typed this frame goes to the focused text field; the Return that ends the entry
// and the Space typed into it press nothing else.
void ProcessTyping(Scene& scene, Input& input);
// The wheel scrolls the innermost view under the pointer that can move that way.
void ProcessWheel(Scene& scene, const Input& input);

// Lines for the script runner's `ui` command.
std::vector<std::string> Describe(const Scene& scene);

}  // namespace ui

}  // namespace engine

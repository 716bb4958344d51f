#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Escape is the back key (a phone's back button, a gamepad's B). The arrows, Tab and
// BackTab (Shift+Tab) move the keyboard focus; Return and Space press the focused control.
// Backquote: the key left of 1 (the developer console's key).
enum class Key {
  Escape,
  Return,
  Backspace,
  Space,
  Z,
  Y,
  X,
  C,
  Backquote,
  Up,
  Down,
  Left,
  Right,
  Tab,
  BackTab,
  F11,
  Count
};

// Parses "escape", "z", "return", "up", "tab", ... (as the script runner's `key` names them).
bool ParseKey(std::string_view name, Key& out);
// Every name ParseKey knows, for messages ("escape, back, return, ...").
std::string KeyNames();

// Keys and the primary pointer, as seen by the game during one frame. Events arrive from
// the backend (or the script runner) between frames and take effect at the next frame; a
// press and release that arrive together count as both "down" and "up" in that frame.
class Input {
 public:
  bool GetKey(Key k) const { return keys_[Index(k)].held || keys_[Index(k)].down; }
  bool GetKeyDown(Key k) const { return keys_[Index(k)].down; }
  bool GetKeyUp(Key k) const { return keys_[Index(k)].up; }
  // Pressed this frame, or repeated while held (a held arrow moves the focus on).
  bool GetKeyPressed(Key k) const { return keys_[Index(k)].down || keys_[Index(k)].repeat; }
  // Hides this frame's press and release of a key from everything that asks later in the
  // frame (the key did its work: it pressed a control, closed a panel).
  void Consume(Key k) {
    State& s = keys_[Index(k)];
    s.down = s.up = s.repeat = false;
  }

  bool GetPointer() const { return pointer_.held || pointer_.down; }
  bool GetPointerDown() const { return pointer_.down; }
  bool GetPointerUp() const { return pointer_.up; }
  Vec2 PointerPosition() const { return pointerPos_; }

  // While a key is captured, the game does not see it: GetKey and friends report it as
  // untouched, and each release calls `onRelease` instead, in the frame step (a
  // full-screen screen on top of the game owns the back key while it shows).
  void CaptureKey(Key k, std::function<void()> onRelease) {
    captured_[Index(k)] = std::move(onRelease);
    keys_[Index(k)] = {};
  }
  void ReleaseKey(Key k) { captured_[Index(k)] = nullptr; }
  bool IsCaptured(Key k) const { return static_cast<bool>(captured_[Index(k)]); }
  // The capture calls due this frame (the engine runs them).
  std::vector<std::function<void()>> TakeCapturedReleases() {
    std::vector<std::function<void()>> due;
    due.swap(capturedReleases_);
    return due;
  }

  // Backend side.
  void QueueKey(Key k, bool down) { queue_.push_back({Event::Kind::Key, k, down, {}, {}}); }
  void QueuePointer(Vec2 viewPos, bool down) {
    queue_.push_back({Event::Kind::Pointer, Key::Count, down, viewPos, {}});
  }
  void QueuePointerMove(Vec2 viewPos) { queue_.push_back({Event::Kind::Move, Key::Count, false, viewPos, {}}); }
  // A turn of the mouse wheel or a touchpad's two-finger scroll over the pointer, in
  // notches (fractions for a touchpad): y > 0 scrolls towards the end of a list (down),
  // x > 0 towards its right.
  void QueueWheel(Vec2 notches) { queue_.push_back({Event::Kind::Wheel, Key::Count, false, notches, {}}); }
  void QueueText(std::string_view utf8);

  struct PointerEvent {
    enum class Kind { Down, Up, Move } kind;
    Vec2 pos;
  };
  // Applies the queued events; returns the pointer events of this frame for the UI.
  const std::vector<PointerEvent>& BeginFrame();
  // Text typed this frame (for a focused text field).
  const std::string& TypedText() const { return typed_; }
  int Backspaces() const { return backspaces_; }
  // The wheel turned this frame (notches, see QueueWheel).
  Vec2 Wheel() const { return wheel_; }
  // True when the pointer went down this frame (a tap ends keyboard focus mode).
  bool PointerUsed() const { return pointer_.down; }

 private:
  struct State {
    bool held = false, down = false, up = false, repeat = false;
  };
  struct Event {
    enum class Kind { Key, Pointer, Move, Text, Wheel } kind;
    Key key;
    bool down;
    Vec2 pos;
    std::string text;
  };
  static size_t Index(Key k) { return static_cast<size_t>(k); }

  std::array<State, static_cast<size_t>(Key::Count)> keys_{};
  std::array<std::function<void()>, static_cast<size_t>(Key::Count)> captured_{};
  std::vector<std::function<void()>> capturedReleases_;
  State pointer_;
  Vec2 pointerPos_;
  std::vector<Event> queue_;
  std::vector<PointerEvent> pointerEvents_;
  std::string typed_;
  int backspaces_ = 0;
  Vec2 wheel_;
};

}  // namespace engine

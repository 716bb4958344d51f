#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Backquote: the key left of 1 (the developer console's key).
enum class Key { Escape, Return, Backspace, Space, Z, Y, X, C, Backquote, Count };

// Parses "escape", "z", "return", ... (as the script runner's `key` names them).
bool ParseKey(std::string_view name, Key& out);

// Keys and the primary pointer, as seen by the game during one frame. Events arrive from
// the backend (or the script runner) between frames and take effect at the next frame; a
// press and release that arrive together count as both "down" and "up" in that frame.
class Input {
 public:
  bool GetKey(Key k) const { return keys_[Index(k)].held || keys_[Index(k)].down; }
  bool GetKeyDown(Key k) const { return keys_[Index(k)].down; }
  bool GetKeyUp(Key k) const { return keys_[Index(k)].up; }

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

 private:
  struct State {
    bool held = false, down = false, up = false;
  };
  struct Event {
    enum class Kind { Key, Pointer, Move, Text } kind;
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
};

}  // namespace engine

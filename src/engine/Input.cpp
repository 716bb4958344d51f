/*
 * Turns queued input events into the state the game reads for one frame, and maps key names to
 * keys. Calls such as QueueText only append to the queue; BeginFrame clears the last frame's
 * results, then applies the events in arrival order and empties the queue. What is held, and where
 * the pointer is, carries over between frames.
 */
#include "engine/Input.h"

#include <string>

namespace engine {

bool ParseKey(std::string_view name, Key& out) {
  struct Entry {
    std::string_view name;
    Key key;
  };
  // Names match exactly, including case, and several may share a key. A name added here must also
  // go into KeyNames, which is written by hand.
  static constexpr Entry kKeys[] = {{"escape", Key::Escape},
                                    {"back", Key::Escape},
                                    {"return", Key::Return},
                                    {"enter", Key::Return},
                                    {"backspace", Key::Backspace},
                                    {"space", Key::Space},
                                    {"z", Key::Z},
                                    {"y", Key::Y},
                                    {"x", Key::X},
                                    {"c", Key::C},
                                    {"up", Key::Up},
                                    {"down", Key::Down},
                                    {"left", Key::Left},
                                    {"right", Key::Right},
                                    {"tab", Key::Tab},
                                    {"shift+tab", Key::BackTab},
                                    {"backtab", Key::BackTab},
                                    {"f11", Key::F11},
                                    {"backquote", Key::Backquote}};
  for (const auto& e : kKeys) {
    if (e.name == name) {
      out = e.key;
      return true;
    }
  }
  // An unknown name leaves out untouched.
  return false;
}

std::string KeyNames() {
  return "escape, back, return, enter, backspace, space, up, down, left, right, tab, shift+tab, backtab, f11, z, y, "
         "x, c, backquote";
}

void Input::QueueText(std::string_view utf8) {
  // Key::Count only fills the slot; it lies past the end of keys_, so it must never be used as an
  // index.
  Event e{Event::Kind::Text, Key::Count, false, {}, std::string(utf8)};
  queue_.push_back(std::move(e));
}

const std::vector<Input::PointerEvent>& Input::BeginFrame() {
  for (auto& k : keys_) k.down = k.up = k.repeat = false;
  pointer_.down = pointer_.up = false;
  pointerEvents_.clear();
  typed_.clear();
  backspaces_ = 0;
  wheel_ = {};
  for (const Event& e : queue_) {
    switch (e.kind) {
      case Event::Kind::Key: {
        // The callback is copied, so a release already due survives a later ReleaseKey.
        if (const auto& capture = captured_[Index(e.key)]) {
          // The state stays untouched, so the game sees neither this press nor its release.
          if (!e.down) capturedReleases_.push_back(capture);
          break;
        }
        State& s = keys_[Index(e.key)];
        if (e.down && !s.held) s.down = true;
        // The window repeats a held key's press.
        if (e.down && s.held) s.repeat = true;
        // A release counts only after a press seen here: if the press was captured, no up follows.
        if (!e.down && (s.held || s.down)) s.up = true;
        s.held = e.down;
        // Repeats count too: a press and two repeats in one frame delete three times.
        if (e.down && e.key == Key::Backspace) ++backspaces_;
        break;
      }
      case Event::Kind::Pointer:
        pointerPos_ = e.pos;
        if (e.down) {
          pointer_.down = true;
          pointerEvents_.push_back({PointerEvent::Kind::Down, e.pos});
        } else {
          pointer_.up = true;
          pointerEvents_.push_back({PointerEvent::Kind::Up, e.pos});
        }
        pointer_.held = e.down;
        break;
      case Event::Kind::Move:
        pointerPos_ = e.pos;
        pointerEvents_.push_back({PointerEvent::Kind::Move, e.pos});
        break;
      case Event::Kind::Text:
        typed_ += e.text;
        break;
      case Event::Kind::Wheel:
        // Here pos holds notches, summed over the frame: 0.25 and 0.5 give 0.75.
        wheel_ += e.pos;
        break;
    }
  }
  queue_.clear();
  // The reference shows this frame's events only until the next BeginFrame clears the list.
  return pointerEvents_;
}

}  // namespace engine

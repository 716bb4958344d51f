#include "engine/backend/web/WebPlatform.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/backend/web/WebAudio.h"
#include "engine/backend/web/WebCanvas.h"

EM_JS(void, lemonade_js_attach, (), { LemonadeWeb.input.attach(); });
EM_JS(void, lemonade_js_text_input, (int on), { LemonadeWeb.input.setTextInput(on != 0); });
EM_JS(void, lemonade_js_vibrate, (), {
  if (navigator.vibrate) navigator.vibrate(40);
});

namespace engine {

namespace {

// What the page reported since the last frame (input.js calls the functions below).
struct PendingEvent {
  enum class Kind { Down, Up, Move, Key, Text } kind;
  Vec2 pos;
  Key key = Key::Count;
  bool down = false;
  std::string text;
};

std::vector<PendingEvent>& Pending() {
  static std::vector<PendingEvent> events;
  return events;
}

// Keys by the browser's KeyboardEvent.key; letters as the script runner names them.
bool MapKey(std::string_view name, Key& out) {
  if (name == "Escape" || name == "GoBack" || name == "BrowserBack") return ParseKey("escape", out);
  if (name == "Enter") return ParseKey("return", out);
  if (name == "Backspace") return ParseKey("backspace", out);
  if (name == " ") return ParseKey("space", out);
  if (name == "`") return ParseKey("backquote", out);
  if (name.size() != 1 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return ParseKey(std::string_view(&letter, 1), out);
}

}  // namespace

}  // namespace engine

extern "C" {

// A pointer event in view pixels: kind 0 down, 1 up, 2 move.
EMSCRIPTEN_KEEPALIVE void lemonade_web_pointer(int kind, float x, float y) {
  using K = engine::PendingEvent::Kind;
  K k = kind == 0 ? K::Down : kind == 1 ? K::Up : K::Move;
  engine::Pending().push_back({k, {x, y}, engine::Key::Count, false, {}});
}

// A key by its KeyboardEvent.key; returns 1 when the game uses it (the page then keeps
// the browser from acting on it).
EMSCRIPTEN_KEEPALIVE int lemonade_web_key(const char* name, int down) {
  engine::Key key;
  if (!name || !engine::MapKey(name, key)) return 0;
  engine::Pending().push_back({engine::PendingEvent::Kind::Key, {}, key, down != 0, {}});
  return 1;
}

// Text typed into the page's text field (UTF-8).
EMSCRIPTEN_KEEPALIVE void lemonade_web_text(const char* utf8) {
  if (!utf8 || !*utf8) return;
  engine::Pending().push_back({engine::PendingEvent::Kind::Text, {}, engine::Key::Count, false, utf8});
}

}  // extern "C"

namespace engine {

struct WebPlatform::Impl {
  web::Canvas canvas;
  web::Audio audio;
  explicit Impl(const std::string& audioBase) : audio(audioBase) {}
};

WebPlatform::WebPlatform(std::string audioBase) : impl_(std::make_unique<Impl>(audioBase)) {
  lemonade_js_attach();
  Log().info("Browser canvas attached");
}

WebPlatform::~WebPlatform() = default;

bool WebPlatform::PollEvents(Input& input) {
  for (PendingEvent& e : Pending()) {
    switch (e.kind) {
      case PendingEvent::Kind::Down:
        input.QueuePointer(e.pos, true);
        break;
      case PendingEvent::Kind::Up:
        input.QueuePointer(e.pos, false);
        break;
      case PendingEvent::Kind::Move:
        input.QueuePointerMove(e.pos);
        break;
      case PendingEvent::Kind::Key:
        input.QueueKey(e.key, e.down);
        break;
      case PendingEvent::Kind::Text:
        input.QueueText(e.text);
        break;
    }
  }
  Pending().clear();
  // A page is never closed by the game; the browser ends it.
  return true;
}

void WebPlatform::Present(const DrawList& list) { impl_->canvas.Draw(list); }

AudioBackend& WebPlatform::Audio() { return impl_->audio; }

void WebPlatform::Vibrate() { lemonade_js_vibrate(); }

void WebPlatform::SetTextInput(bool on) { lemonade_js_text_input(on ? 1 : 0); }

}  // namespace engine

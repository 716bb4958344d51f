// The game in the browser: the engine on the web backend, one frame per display refresh.
// The page (src/web/page/) loads this program; settings, saves and highscores live in the
// browser's storage (see the backend's storage.js).
//
// The page's test hook (window.lemonade, see page.js) calls the two functions at the end:
// read-only questions in the script runner's words, and where a control is on screen, so
// that tests can tap it with a real touch.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/FrameTimes.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/UI.h"
#include "engine/backend/web/WebPlatform.h"
#include "progress/GameFlow.h"

namespace {

// Where the page's packaged files and the stored data are (see cmake/Web.cmake and
// page.js).
constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

struct Game {
  engine::WebPlatform platform;
  engine::Engine engine;
  std::ostringstream out, err;
  ScriptRunner runner;
  double lastTime = -1.0;
  // How long the last frames took (for benchmarks).
  engine::FrameTimes times;

  explicit Game(const engine::EngineConfig& config)
      : platform("audio/"), engine(config, &platform), runner(engine, nullptr, out, err) {}
};

Game* game = nullptr;

EM_BOOL Frame(double now, void*) {
  double begin = emscripten_get_now();
  engine::FrameSample sample;
  // Real time between refreshes, as in the window; a page that was in the background
  // goes on where it stopped.
  double dt = game->lastTime < 0.0 ? 1.0 / 60.0 : (now - game->lastTime) / 1000.0;
  game->lastTime = now;
  dt = std::clamp(dt, 0.0, 0.1);
  game->platform.PollEvents(game->engine.input());
  game->engine.Frame(static_cast<float>(dt));
  double stepped = emscripten_get_now();
  // Drawing: the draw list, its operations and the canvas's calls, which the browser
  // carries out as they come.
  game->platform.Present(game->engine.BuildDrawList());
  double drawn = emscripten_get_now();
  sample.update = (stepped - begin) / 1000.0;
  sample.draw = (drawn - stepped) / 1000.0;
  sample.frame = (drawn - begin) / 1000.0;
  game->times.Add(sample);
  game->times.KeepLast(600);
  return EM_TRUE;
}

std::string& Answer() {
  static std::string answer;
  return answer;
}

}  // namespace

int main() {
  // The log goes to the browser's console (warnings and errors, as on the desktop).
  engine::ConfigureLog(engine::LogOptions{});
  engine::EngineConfig config;
  config.assetRoot = kAssets;
  config.dataDir = kData;
  config.appVersion = LEMONADE_VERSION;
  // Each visit draws new weather and customers, as a started game does on the desktop.
  std::random_device seed;
  config.seed = (static_cast<uint64_t>(seed()) << 32) ^ seed();
  game = new Game(config);
  if (!StartGame(game->engine)) {
    engine::Log().error("no scene to start with");
    return 1;
  }
  emscripten_request_animation_frame_loop(Frame, nullptr);
  return 0;
}

extern "C" {

// Answers a read-only script command ("state", "ui [PREFIX]", "get FIELD", "scene?");
// an error reads "error: ...".
EMSCRIPTEN_KEEPALIVE const char* lemonade_query(const char* line) {
  std::string& answer = Answer();
  answer.clear();
  if (!game || !line) return "error: the game has not started";
  std::string text(line);
  std::string command = text.substr(0, text.find(' '));
  if (command != "state" && command != "ui" && command != "get" && command != "scene?") {
    answer = "error: only state, ui, get and scene? may be asked";
    return answer.c_str();
  }
  game->out.str({});
  std::string error;
  answer = game->runner.Execute(text, error) ? game->out.str() : "error: " + error;
  return answer.c_str();
}

// The visible rectangle of the object at `path` in view pixels ("x y w h"), or "" when it
// is not shown, or when it is a control that a tap at its centre would not reach (covered,
// locked or not interactable).
EMSCRIPTEN_KEEPALIVE const char* lemonade_control_rect(const char* path) {
  std::string& answer = Answer();
  answer.clear();
  engine::Scene* scene = game ? game->engine.ActiveScene() : nullptr;
  engine::GameObject* object = scene && path ? scene->Find(path) : nullptr;
  if (!object || !object->activeInHierarchy()) return answer.c_str();
  std::vector<engine::ui::Item> items;
  engine::ui::Collect(*scene, items);
  for (const engine::ui::Item& item : items) {
    if (item.object != object || item.alpha <= 0.0f) continue;
    engine::Rect r = item.clipped ? engine::Rect::Intersect(item.rect, item.clip) : item.rect;
    if (r.w <= 0.0f || r.h <= 0.0f) break;
    if (auto* control = object->GetComponent<engine::Selectable>()) {
      if (engine::ui::HitTest(*scene, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}) != control) break;
    }
    answer = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
    break;
  }
  return answer.c_str();
}

// Runs any script command, changes included (developer use: benchmarks set up a busy
// street with it). Answers like lemonade_query.
EMSCRIPTEN_KEEPALIVE const char* lemonade_script(const char* line) {
  std::string& answer = Answer();
  if (!game || !line) return "error: the game has not started";
  game->out.str({});
  std::string error;
  answer = game->runner.Execute(line, error) ? game->out.str() : "error: " + error;
  return answer.c_str();
}

// The times of the last frames (up to 600), as "frames=N update_median_ms=..." (see
// engine::FrameTimes); `restart` != 0 forgets them afterwards, so that a measurement
// starts now.
EMSCRIPTEN_KEEPALIVE const char* lemonade_frame_times(int restart) {
  std::string& answer = Answer();
  answer.clear();
  if (!game) return answer.c_str();
  answer = game->times.Summary();
  if (restart) game->times.Clear();
  return answer.c_str();
}

// The page is going away (closed, reloaded, navigated from): the game is saved as the
// desktop window saves it when it closes. 0 when that save failed.
EMSCRIPTEN_KEEPALIVE int lemonade_page_hidden() { return !game || GameFlow::SaveOnQuit() ? 1 : 0; }

}  // extern "C"

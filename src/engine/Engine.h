#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Settings.h"

namespace engine {

struct DrawList;
class TriggerZone;

// Runs a piece of game code; an exception ends that piece only, with a line in the log,
// and the game goes on (as a failed lookup or parse must never stop the game).
void ReportStopped(const char* what, const char* why);
template <class F>
inline void Guard(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportStopped(what, e.what());
  }
}

struct EngineConfig {
  std::string dataDir;    // empty: DefaultDataFolder()
  std::string assetRoot;  // empty: "assets"
  uint64_t seed = 1;      // game generator; the scenery generator derives its own seed
  std::string settingsFileName = "settings.txt";
  std::string appVersion;  // shown by the game (the main menu's version line)
};

// The platform layer the game runs on: scenes by build index, the frame loop with its
// lifecycle order, time and the game speed factor, timed routines, trigger contacts, UI
// taps, and the services (random generators, stored settings, data folder, resources,
// sound). One engine exists at a time; components reach it through Engine::Get().
class Engine {
 public:
  explicit Engine(EngineConfig config = {}, Platform* platform = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get() {
    if (!current_) NoEngine();
    return *current_;
  }
  static Engine* TryGet() { return current_; }

  // --- scenes
  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  bool HasScene(int buildIndex) const;
  std::string SceneName(int buildIndex) const;
  // Loads a scene at the end of the current frame.
  void LoadScene(int buildIndex);
  // Replaces the active scene now (outside a frame). False when no such scene exists.
  bool LoadSceneNow(int buildIndex);
  // Removes the active scene (outside a frame), leaving none, as at start.
  void UnloadScene();
  Scene* ActiveScene() const { return scene_.get(); }
  int PendingScene() const { return pendingScene_; }
  // Counts scene loads, so that a reload of the same scene can be told apart.
  uint64_t SceneLoads() const { return sceneLoads_; }

  // --- frames
  // Runs one frame: Start, input and taps, Update, trigger contacts, routines, LateUpdate,
  // removals, and a pending scene change.
  void Frame(float realDeltaSeconds);
  uint64_t FrameCount() const { return frameCount_; }

  // Hands a call over to the main thread: it runs in the next frame step, after the
  // components have started and before they update, in the order of posting. Safe to call
  // from any thread (a platform service calling back from its own thread uses it).
  void Post(std::function<void()> call);

  // --- time
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  double SceneTime() const { return sceneTime_; }

  // --- services
  Input& input() { return input_; }
  Random& random() { return random_; }
  Random& sceneryRandom() { return sceneryRandom_; }
  void Seed(uint64_t seed);
  SettingsStore& settings() { return settings_; }
  const DataFolder& data() const { return data_; }
  const Resources& resources() const { return resources_; }
  AudioBackend& audio();
  Platform* platform() const { return platform_; }
  // The player asked to end the program: the main loop stops after this frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  bool CanQuit() const { return !platform_ || platform_->CanQuit(); }

  // --- the window (of a desktop platform)
  // Full screen: F11 or the options; stored as "Fullscreen". The window's place and size
  // are stored ("WindowX", "WindowY", "WindowWidth", "WindowHeight", "WindowMaximized")
  // once they have stayed put for a moment, and brought back by RestoreWindow at a start.
  void RestoreWindow();
  bool Fullscreen() const { return settings_.GetInt("Fullscreen", 0) > 0; }
  void SetFullscreen(bool on);
  // The player is here (see Platform::Active): frames pass no time while not.
  bool PlayerPresent() const { return present_; }
  const std::string& AppVersion() const { return config_.appVersion; }

  // --- routines (used through Component::StartRoutine)
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);

  // --- UI
  // Presses a control as a tap would. Fails (with a reason) when the object has no
  // control, is inactive or not interactable.
  bool Tap(GameObject& object, std::string* why = nullptr);

  // --- drawing
  DrawList BuildDrawList() const;

 private:
  struct SceneEntry {
    std::string name;
    SceneBuilder build;
  };
  struct RoutineSlot {
    RoutineId id;
    Component* owner;
    Routine fn;
    float wait;
    uint64_t lastRunFrame;
    bool alive;
  };

  [[noreturn]] static void NoEngine();
  static inline Engine* current_ = nullptr;

  void SwitchScene(int buildIndex);
  void StartWaiting();
  void StepTriggers();
  void StepRoutines();
  void RunPosted();
  void RunRoutine(RoutineSlot& slot);

  EngineConfig config_;
  Platform* platform_;
  std::unique_ptr<AudioBackend> nullAudio_;
  Input input_;
  Random random_;
  Random sceneryRandom_;
  DataFolder data_;
  SettingsStore settings_;
  Resources resources_;

  std::map<int, SceneEntry> scenes_;
  std::unique_ptr<Scene> scene_;
  int pendingScene_ = -1;
  uint64_t sceneLoads_ = 0;

  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double sceneTime_ = 0.0;
  uint64_t frameCount_ = 0;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool present_ = true;
  std::optional<WindowPlacement> storedPlacement_;
  float placementSettle_ = 0.0f;

  void KeepWindow(float realDeltaSeconds, bool flush);

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;

  std::vector<RoutineSlot> routines_;
  RoutineId nextRoutine_ = 1;
  std::vector<TriggerZone*> triggerBodies_, triggerFixed_;
  std::vector<Rect> triggerRects_;
  std::vector<uint32_t> triggerByLeft_;
  uint64_t triggerLoad_ = ~0ULL;
  uint64_t triggerZonesSeen_ = 0;
  bool triggerStill_ = false;
  float triggerWidest_ = 0.0f;
};

// Short forms for components.
namespace Time {
inline float deltaTime() { return Engine::Get().DeltaTime(); }
inline float unscaledDeltaTime() { return Engine::Get().UnscaledDeltaTime(); }
inline float timeScale() { return Engine::Get().TimeScale(); }
inline void setTimeScale(float s) { Engine::Get().SetTimeScale(s); }
}  // namespace Time

}  // namespace engine

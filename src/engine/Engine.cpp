#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/UI.h"

namespace engine {

void ReportStopped(const char* what, const char* why) { Log().error("{} stopped: {}", what, why); }

Engine::Engine(EngineConfig config, Platform* platform)
    : config_(std::move(config)),
      platform_(platform),
      nullAudio_(std::make_unique<RecordingAudio>()),
      data_(config_.dataDir.empty() ? DefaultDataFolder() : config_.dataDir),
      resources_(config_.assetRoot.empty() ? std::string("assets") : config_.assetRoot) {
  if (current_) throw std::logic_error("only one engine may exist at a time");
  current_ = this;
  Seed(config_.seed);
  data_.Ensure();
  data_.RemoveStaleTemporaries();
  settings_ = SettingsStore(data_.PathOf(config_.settingsFileName));
}

Engine::~Engine() {
  Guard("window place", [this] { KeepWindow(0.0f, true); });
  routines_.clear();
  scene_.reset();
  current_ = nullptr;
}

void Engine::NoEngine() { throw std::logic_error("no engine is running"); }

void Engine::Seed(uint64_t seed) {
  random_.Seed(seed);
  // Scenery draws from its own stream, so decorations never change what a day yields.
  sceneryRandom_.Seed(seed ^ 0x9E3779B97F4A7C15ULL);
}

AudioBackend& Engine::audio() { return platform_ ? platform_->Audio() : *nullAudio_; }

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
  scenes_[buildIndex] = SceneEntry{std::move(name), std::move(build)};
}

bool Engine::HasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }

std::string Engine::SceneName(int buildIndex) const {
  auto it = scenes_.find(buildIndex);
  return it == scenes_.end() ? std::string() : it->second.name;
}

void Engine::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log().error("scene {} does not exist", buildIndex);
    return;
  }
  pendingScene_ = buildIndex;
}

bool Engine::LoadSceneNow(int buildIndex) {
  if (!HasScene(buildIndex)) return false;
  if (inFrame_) {
    pendingScene_ = buildIndex;
    return true;
  }
  pendingScene_ = -1;
  SwitchScene(buildIndex);
  return true;
}

void Engine::UnloadScene() {
  pendingScene_ = -1;
  routines_.clear();
  ui::ResetPointer();
  if (scene_) {
    scene_->DestroyAll();
    scene_.reset();
  }
}

void Engine::SwitchScene(int buildIndex) {
  routines_.clear();
  ui::ResetPointer();
  ui::ResetFocus();
  if (scene_) {
    scene_->DestroyAll();
    scene_.reset();
  }
  const SceneEntry& entry = scenes_.at(buildIndex);
  scene_ = std::make_unique<Scene>(*this, buildIndex, entry.name);
  ++sceneLoads_;
  sceneTime_ = 0.0;
  Log().debug("scene {} ({}) loads", buildIndex, entry.name);
  scene_->BeginBuild();
  Guard("scene build", [&] { entry.build(*scene_); });
  scene_->EndBuild();
}

// ---------------------------------------------------------------- frame

void Engine::Frame(float realDeltaSeconds) {
  // While the player is away the game's time stands still and its sound holds.
  const bool present = !platform_ || platform_->Active();
  if (present != present_) {
    present_ = present;
    audio().SetPaused(!present);
    Log().info(present ? "The player is back: the game goes on" : "The window is away: the game holds");
  }
  KeepWindow(realDeltaSeconds, false);
  if (!present) realDeltaSeconds = 0.0f;
  inFrame_ = true;
  ++frameCount_;
  unscaledDeltaTime_ = realDeltaSeconds;
  deltaTime_ = realDeltaSeconds * timeScale_;
  sceneTime_ += deltaTime_;
  const auto& pointer = input_.BeginFrame();
  if (input_.GetKeyDown(Key::F11)) {
    input_.Consume(Key::F11);
    SetFullscreen(!Fullscreen());
  }

  if (scene_) {
    Scene& scene = *scene_;
    // Components start before the frame's input, so that a tap in the first frame of a
    // scene reaches components that are set up (and is not undone by their Start).
    StartWaiting();
    ui::ProcessPointer(scene, pointer);
    ui::ProcessWheel(scene, input_);
    ui::ProcessTyping(scene, input_);
    for (auto& release : input_.TakeCapturedReleases()) Guard("captured key", release);
    ui::ProcessNavigation(scene, input_);
    ui::ProcessBackKey(scene, input_);
    RunPosted();

    // Components made during the frame only join the lists' ends, so counting the
    // entries at the start of each pass leaves them for the next frame. Entries are read
    // by index: a hook may make components and so move the lists.
    size_t updating = scene.updaters_.size();
    size_t lateUpdating = scene.lateUpdaters_.size();
    for (size_t i = 0; i < updating; ++i) {
      Component* c = scene.updaters_[i];
      if (c->started_ && !c->noUpdate_ && c->IsActiveAndEnabled()) {
        Guard("Update", [c] { c->Update(); });
        if (c->noUpdate_) scene.needsCompact_ = true;
      }
    }
    StepTriggers();
    StepRoutines();
    for (size_t i = 0; i < lateUpdating; ++i) {
      Component* c = scene.lateUpdaters_[i];
      if (c->started_ && !c->noLateUpdate_ && c->IsActiveAndEnabled()) {
        Guard("LateUpdate", [c] { c->LateUpdate(); });
        if (c->noLateUpdate_) scene.needsCompact_ = true;
      }
    }
    scene.RemoveDestroyed();
  }
  inFrame_ = false;

  if (pendingScene_ >= 0) {
    int next = pendingScene_;
    pendingScene_ = -1;
    SwitchScene(next);
  }
}

void Engine::Post(std::function<void()> call) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(call));
}

void Engine::RunPosted() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(postedMutex_);
    calls.swap(posted_);
  }
  // Calls posted while these run wait for the next frame.
  for (auto& call : calls) Guard("posted call", call);
}

void Engine::StartWaiting() {
  if (!scene_) return;
  Scene& scene = *scene_;
  if (scene.startCheckedAt_ == scene.startChanges_) return;
  // What changes during the pass (a Start that makes or shows things) is looked at in the
  // next one, as are the components it makes.
  uint64_t changes = scene.startChanges_;
  size_t starting = scene.unstarted_.size();
  for (size_t i = 0; i < starting; ++i) {
    Component* c = scene.unstarted_[i];
    if (!c->destroyed_ && c->awake_ && !c->started_ && c->IsActiveAndEnabled()) {
      c->started_ = true;
      scene.startedSome_ = true;
      scene.Started(c);
      Guard("Start", [c] { c->Start(); });
    }
  }
  scene.startCheckedAt_ = changes;
}

void Engine::StepTriggers() {
  Scene& scene = *scene_;
  if (scene.triggerZones_.empty()) return;
  // Contacts may remove or move zones; work on a copy, skip what is gone, and measure the
  // fixed zones again after every contact.
  std::vector<TriggerZone*>& bodies = triggerBodies_;
  std::vector<TriggerZone*>& fixed = triggerFixed_;
  // The copies are made again only when zones came or went (the scene's list may change
  // while contacts run; the copies do not).
  bool same = triggerLoad_ == sceneLoads_ && triggerZonesSeen_ == scene.triggerZonesChanged_;
  if (!same) {
    triggerLoad_ = sceneLoads_;
    triggerZonesSeen_ = scene.triggerZonesChanged_;
    bodies.clear();
    fixed.clear();
    for (TriggerZone* z : scene.triggerZones_) (z->body ? bodies : fixed).push_back(z);
  }
  if (bodies.empty() || fixed.empty()) return;
  std::vector<Rect>& rects = triggerRects_;
  std::vector<uint32_t>& byLeft = triggerByLeft_;
  rects.resize(fixed.size());
  auto alive = [](const TriggerZone* z) { return z->registered_ && !z->destroyed_; };
  // The zones' rectangles and their order by left edge. Stationary zones keep theirs, so
  // while the same zones are there and all are stationary, last frame's order holds.
  float& widest = triggerWidest_;
  bool& still = triggerStill_;
  if (!same) still = false;
  auto measure = [&] {
    if (still) return;
    widest = 0.0f;
    byLeft.clear();
    for (size_t k = 0; k < fixed.size(); ++k) {
      if (!alive(fixed[k])) continue;
      rects[k] = fixed[k]->Measured();
      widest = std::max(widest, rects[k].w);
      byLeft.push_back(static_cast<uint32_t>(k));
    }
    for (size_t i = 1; i < byLeft.size(); ++i) {
      uint32_t v = byLeft[i];
      size_t j = i;
      for (; j > 0 && rects[byLeft[j - 1]].x > rects[v].x; --j) byLeft[j] = byLeft[j - 1];
      byLeft[j] = v;
    }
    still = std::all_of(fixed.begin(), fixed.end(), [](const TriggerZone* z) { return z->stationary && z->measured_; });
  };
  auto notify = [](GameObject& target, GameObject& other) {
    for (size_t i = 0; i < target.components().size(); ++i) {
      Component* c = target.components()[i].get();
      if (c->started_ && c->IsActiveAndEnabled()) Guard("OnTriggerEnter", [c, &other] { c->OnTriggerEnter(other); });
      if (target.destroyed()) return;
    }
  };
  measure();
  constexpr size_t kMaxNear = 32;
  uint32_t near[kMaxNear];
  for (TriggerZone* body : bodies) {
    if (!alive(body)) continue;
    Rect br = body->WorldRect();
    // The zones that reach the body's columns, and those it touches, in the zones' own
    // order: no other zone can begin or end a contact.
    size_t n = 0;
    bool all = false;
    auto add = [&](uint32_t k) {
      if (n == kMaxNear) {
        all = true;
        return;
      }
      size_t i = n++;
      for (; i > 0 && near[i - 1] > k; --i) near[i] = near[i - 1];
      if (i > 0 && near[i - 1] == k) {
        for (size_t m = i; m + 1 < n; ++m) near[m] = near[m + 1];
        --n;
        return;
      }
      near[i] = k;
    };
    auto from = std::lower_bound(byLeft.begin(), byLeft.end(), br.x - widest,
                                 [&](uint32_t k, float x) { return rects[k].x < x; });
    for (auto it = from; it != byLeft.end() && rects[*it].x <= br.x + br.w; ++it) add(*it);
    for (TriggerZone* t : body->touching_) {
      for (size_t k = 0; k < fixed.size(); ++k) {
        if (fixed[k] == t) {
          add(static_cast<uint32_t>(k));
          break;
        }
      }
    }
    size_t next = 0;
    for (size_t j = 0; j < fixed.size(); ++j) {
      // Before the first contact only the near zones can change anything; after one, the
      // zones may have moved, so the rest is checked one by one.
      if (!all) {
        while (next < n && near[next] < j) ++next;
        if (next == n) break;
        j = near[next];
      }
      TriggerZone* zone = fixed[j];
      if (!alive(zone) || &zone->gameObject() == &body->gameObject()) continue;
      bool overlapping = br.Overlaps(rects[j]);
      auto it = std::find(body->touching_.begin(), body->touching_.end(), zone);
      bool was = it != body->touching_.end();
      if (overlapping && !was) {
        body->touching_.push_back(zone);
        notify(body->gameObject(), zone->gameObject());
        if (alive(zone) && !body->gameObject().destroyed()) notify(zone->gameObject(), body->gameObject());
        measure();
        if (!alive(body)) break;
        br = body->WorldRect();
        all = true;
      } else if (!overlapping && was) {
        body->touching_.erase(it);
      }
    }
  }
}

// ---------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
  RoutineId id = nextRoutine_++;
  if (owner.destroyed_ || !owner.gameObject().activeInHierarchy()) return id;
  routines_.push_back(RoutineSlot{id, &owner, std::move(routine), 0.0f, frameCount_, true});
  // The first step runs at once, as far as its first wait. The slot may move while it
  // runs (a routine can start routines), so find it again afterwards.
  RunRoutine(routines_.back());
  return id;
}

void Engine::RunRoutine(RoutineSlot& slot) {
  RoutineId id = slot.id;
  Routine fn = std::move(slot.fn);  // the step may start routines and move the slots
  Wait w = Wait::Done();
  Guard("routine", [&] { w = fn(); });
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineSlot& s) { return s.id == id; });
  if (it == routines_.end() || !it->alive) return;
  it->fn = std::move(fn);
  it->lastRunFrame = frameCount_;
  if (w.kind == Wait::Kind::Done) {
    it->alive = false;
  } else {
    it->wait = w.kind == Wait::Kind::Seconds ? w.seconds : 0.0f;
  }
}

void Engine::StopRoutine(RoutineId id) {
  for (auto& s : routines_) {
    if (s.id == id) s.alive = false;
  }
}

void Engine::StopRoutines(const Component& owner) {
  for (auto& s : routines_) {
    if (s.owner == &owner) s.alive = false;
  }
}

void Engine::StepRoutines() {
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    RoutineSlot& slot = routines_[i];
    if (!slot.alive) continue;
    if (slot.owner->destroyed_ || !slot.owner->gameObject().activeInHierarchy()) {
      slot.alive = false;
      continue;
    }
    if (slot.lastRunFrame == frameCount_) continue;
    if (slot.wait > 0.0f) {
      slot.wait -= deltaTime_;
      // A wait that frames of 1/60 s add up to exactly must not miss by float rounding.
      if (slot.wait > 1e-5f) continue;
    }
    RunRoutine(routines_[i]);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineSlot& s) { return !s.alive; }),
                  routines_.end());
}

// ---------------------------------------------------------------- the window

namespace {

std::optional<WindowPlacement> StoredPlacement(const SettingsStore& s) {
  if (!s.HasKey("WindowWidth") || !s.HasKey("WindowHeight")) return std::nullopt;
  WindowPlacement p{s.GetInt("WindowX", 0),
                    s.GetInt("WindowY", 0),
                    s.GetInt("WindowWidth", 0),
                    s.GetInt("WindowHeight", 0),
                    s.GetInt("WindowMaximized", 0) > 0,
                    false};
  // A damaged or hand-made value gives a window of its own size, not a sliver.
  if (p.width < 120 || p.height < 200 || p.width > 32768 || p.height > 32768) return std::nullopt;
  return p;
}

}  // namespace

void Engine::RestoreWindow() {
  if (!platform_) return;
  storedPlacement_ = StoredPlacement(settings_);
  platform_->Place(storedPlacement_, Fullscreen());
}

void Engine::SetFullscreen(bool on) {
  Log().info("Full screen {}", on ? "on" : "off");
  settings_.SetInt("Fullscreen", on ? 1 : 0);
  if (platform_) platform_->SetFullscreen(on);
}

void Engine::KeepWindow(float realDeltaSeconds, bool flush) {
  if (!platform_) return;
  std::optional<WindowPlacement> now = platform_->Placement();
  if (!now) return;
  // The window manager may change it too (its own full-screen key).
  if (now->fullscreen != Fullscreen()) settings_.SetInt("Fullscreen", now->fullscreen ? 1 : 0);
  WindowPlacement place = *now;
  place.fullscreen = false;
  if (storedPlacement_ && *storedPlacement_ == place) {
    placementSettle_ = 0.0f;
    return;
  }
  // A window being dragged moves every frame: it is stored once it has stayed put.
  placementSettle_ += realDeltaSeconds;
  if (!flush && placementSettle_ < 0.5f) return;
  placementSettle_ = 0.0f;
  storedPlacement_ = place;
  settings_.SetInt("WindowX", place.x);
  settings_.SetInt("WindowY", place.y);
  settings_.SetInt("WindowWidth", place.width);
  settings_.SetInt("WindowHeight", place.height);
  settings_.SetInt("WindowMaximized", place.maximized ? 1 : 0);
}

// ---------------------------------------------------------------- UI and drawing

bool Engine::Tap(GameObject& object, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  Selectable* control = object.GetComponent<Selectable>();
  if (!control) return fail("has no control");
  if (!object.activeInHierarchy()) return fail("is not active");
  if (!control->enabled()) return fail("is disabled");
  if (!control->IsInteractable()) return fail("is not interactable");
  // A tap between frames, right after a scene change, must find the scene started, as a
  // tap in a frame does.
  if (!inFrame_) StartWaiting();
  if (object.destroyed() || !object.activeInHierarchy() || !control->IsInteractable())
    return fail("was hidden when its scene started");
  Rect r = ui::ScreenRect(object);
  Guard("tap", [&] { control->OnTap({r.x + r.w * 0.5f, r.y + r.h * 0.5f}); });
  return true;
}

DrawList Engine::BuildDrawList() const {
  if (!scene_) return {};
  return engine::BuildDrawList(*scene_);
}

}  // namespace engine

#include "app/Player.h"

#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

std::unique_ptr<Player> MakeSensiblePlayer(int location);
std::unique_ptr<Player> MakeIdlePlayer();
std::unique_ptr<Player> MakeRandomPlayer(uint64_t seed);

const std::vector<std::string>& StrategyNames() {
  static const std::vector<std::string> kNames = {"sensible", "random", "idle"};
  return kNames;
}

std::unique_ptr<Player> MakePlayer(const std::string& strategy, uint64_t seed, int location) {
  if (strategy == "sensible") return MakeSensiblePlayer(location);
  if (strategy == "random") return MakeRandomPlayer(seed);
  if (strategy == "idle") return MakeIdlePlayer();
  return nullptr;
}

SceneKind KindOf(const engine::Scene& scene) {
  if (scene.Find("Canvas/Button_task/StartDay")) return SceneKind::Management;
  if (scene.Find("Canvas/Buttons/SkipDay")) return SceneKind::Street;
  if (scene.Find("Report")) return SceneKind::DayEnd;
  if (scene.Find("Canvas/Tutorial/Decline")) return SceneKind::Tutorial;
  return SceneKind::Other;
}

void QueuePlayer::Act(engine::Engine& engine) {
  engine_ = &engine;
  scene_ = engine.ActiveScene();
  if (!scene_) return;
  if (engine.SceneLoads() != sceneLoad_) {
    sceneLoad_ = engine.SceneLoads();
    queue_.clear();
    kind_ = KindOf(*scene_);
    idleFrames_ = 0;
    if (kind_ == SceneKind::Management) Then([this] { Morning(); });
  }
  // Steps run until one has pressed a control (or waits); the next press comes a frame
  // later, after the scene has answered the last one.
  while (!queue_.empty()) {
    Step& step = queue_.front();
    if (step.kind == Step::Kind::Then) {
      std::function<void()> fn = std::move(step.fn);
      queue_.pop_front();
      // What the step queues goes before the rest.
      std::deque<Step> rest;
      rest.swap(queue_);
      fn();
      for (Step& s : rest) queue_.push_back(std::move(s));
      continue;
    }
    // An info box that opened (a purchase notice, a warning) is read and closed first.
    if (step.kind == Step::Kind::Tap || step.kind == Step::Kind::TapUntil) {
      std::string box = OpenBoxControl();
      if (!box.empty() && box != step.path && Press(box)) return;
    }
    if (RunStep(step)) queue_.pop_front();
    return;
  }
  // Nothing is queued: close what opened, go on from a finished day or a report page. A
  // person looks a few times a second, not every frame.
  if (++watched_ % kLookEveryFrames != 0) return;
  if (CloseInfoBoxes() || GoOn(kind_)) return;
  // The day start was pressed; if no fade follows, the day cannot begin.
  idleFrames_ += kLookEveryFrames;
  if (kind_ == SceneKind::Management && idleFrames_ > 600)
    stuck_ = "the day " + std::to_string(Game_Variables::Spieltag) + " could not start";
}

// True when the step is over; false when it goes on in the next frame.
bool QueuePlayer::RunStep(Step& step) {
  switch (step.kind) {
    case Step::Kind::Wait:
      return ++step.waited >= step.count;
    case Step::Kind::Tap:
      if (Press(step.path)) return true;
      if (++step.waited < kPatienceFrames) return false;
      ++missed_;
      return true;
    case Step::Kind::TapUntil:
      if (step.done()) return true;
      if (step.count <= 0) {
        ++missed_;
        return true;
      }
      if (Press(step.path)) {
        --step.count;
        step.waited = 0;
        return false;
      }
      if (++step.waited < kPatienceFrames) return false;
      ++missed_;
      return true;
    case Step::Kind::Then:
      return true;
  }
  return true;
}

bool QueuePlayer::Press(const std::string& path) {
  engine::GameObject* o = Find(path);
  if (!o || !engine_->Tap(*o)) return false;
  ++taps_;
  return true;
}

void QueuePlayer::Tap(std::string path) { queue_.push_back(Step{Step::Kind::Tap, std::move(path), {}, {}, 0, 0}); }

void QueuePlayer::TapUntil(std::string path, std::function<bool()> done, int most) {
  queue_.push_back(Step{Step::Kind::TapUntil, std::move(path), std::move(done), {}, most, 0});
}

void QueuePlayer::Then(std::function<void()> fn) {
  queue_.push_back(Step{Step::Kind::Then, {}, {}, std::move(fn), 0, 0});
}

void QueuePlayer::Wait(int frames) { queue_.push_back(Step{Step::Kind::Wait, {}, {}, {}, frames, 0}); }

engine::GameObject* QueuePlayer::Find(const std::string& path) const { return scene_ ? scene_->Find(path) : nullptr; }

bool QueuePlayer::Shown(const std::string& path) const {
  engine::GameObject* o = Find(path);
  return o && o->activeInHierarchy();
}

bool QueuePlayer::Usable(const std::string& path) const {
  engine::GameObject* o = Find(path);
  if (!o || !o->activeInHierarchy()) return false;
  auto* s = o->GetComponent<engine::Selectable>();
  return s && s->enabled() && s->IsInteractable();
}

bool QueuePlayer::GoOn(SceneKind kind) {
  const char* const kStreet[] = {"Canvas/Infobox/Continue"};
  // The report pages, the game summary, the win notices and the save.
  const char* const kDayEnd[] = {"Report/BenefitsMenu/Continue", "Report/SpielfazitBox/PlayOn",
                                 "Report/Winning/Continue", "Report/S2UnlockedScreen/Continue", "Canvas/SaveMenu/Save"};
  // A control that was just pressed is not pressed again while the scene answers (a save
  // starts a fade, during which its control still shows).
  if (engine_->FrameCount() < pressedAt_ + 30) return false;
  auto first = [this](const auto& paths) {
    for (const char* path : paths) {
      if (Usable(path)) {
        Tap(path);
        pressedAt_ = engine_->FrameCount();
        return true;
      }
    }
    return false;
  };
  if (kind == SceneKind::Street) return first(kStreet);
  if (kind == SceneKind::DayEnd) return first(kDayEnd);
  // A player who knows the game says no to the tutorial and goes on from its last screen.
  const char* const kTutorial[] = {"Canvas/Tutorial/Decline", "Canvas/Tutorial/Next"};
  if (kind == SceneKind::Tutorial) return first(kTutorial);
  return false;
}

std::string QueuePlayer::OpenBoxControl() const {
  // The boxes of the management and day-end scenes, with the control that dismisses each.
  static const char* const kBoxes[][2] = {
      {"Infobox/Warning", "Infobox/Warning/Card/OK"},
      {"Infobox/Question", "Infobox/Question/Card/OK"},
      {"Infobox/Advertising", "Infobox/Advertising/Card/OK"},
      {"Infobox/AdvertisingMainMenu", "Infobox/AdvertisingMainMenu/Card/NoThanks"},
      {"Infobox/Gekauft", "Infobox/Gekauft/Card/OK"},
      {"Infobox/ZuViel", "Infobox/ZuViel/Card/Keep"},
      {"Infobox/Geschmack", "Infobox/Geschmack/Card/OK"},
  };
  engine::GameObject* root = Find("Infobox");
  if (!root || !root->activeInHierarchy()) return {};
  for (const auto& box : kBoxes) {
    if (Shown(box[0])) return box[1];
  }
  return {};
}

bool QueuePlayer::CloseInfoBoxes() {
  std::string control = OpenBoxControl();
  if (control.empty()) return false;
  Tap(control);
  return true;
}

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

// The kinds of scene a player can tell apart by what they show.
enum class SceneKind {
  Management,  // the task buttons and the day start
  Street,      // a day in the street
  DayEnd,      // the day's report pages and the save menu
  Tutorial,    // where a new first-season game begins
  Other,       // anything else (nothing to press)
};
SceneKind KindOf(const engine::Scene& scene);

// A built-in player for headless games. After every frame it looks at the scene and may
// press controls: through their object paths, as the script runner's `tap` does, or as
// pointer presses, so that it plays by the same rules and controls as the window.
class Player {
 public:
  virtual ~Player() = default;
  // Called after every frame.
  virtual void Act(engine::Engine& engine) = 0;
  // Why the game cannot go on (empty while it can).
  const std::string& stuck() const { return stuck_; }
  long taps() const { return taps_; }
  long missedTaps() const { return missed_; }

 protected:
  std::string stuck_;
  long taps_ = 0;
  long missed_ = 0;
};

// The strategies by name ("sensible", "random", "idle"); nullptr for an unknown name.
// `seed` feeds the player's own choices (the random player's), never the game's generator;
// a `location` index (3 to 9) keeps the sensible player there while it is open.
std::unique_ptr<Player> MakePlayer(const std::string& strategy, uint64_t seed, int location = 0);
const std::vector<std::string>& StrategyNames();

// A player that works through a queue of steps, one control press per frame: a press
// waits (a while) for its control to become usable, as a person waits for a panel to open.
// The choices of a day are made in the morning, in the management scene; the rest of the
// day (the street, the report pages, the save) only needs going on.
class QueuePlayer : public Player {
 public:
  void Act(engine::Engine& engine) override;

 protected:
  // Plans the morning; the last step should press the day start.
  virtual void Morning() = 0;

  void Tap(std::string path);
  // Presses `path` until `done` holds, at most `most` times.
  void TapUntil(std::string path, std::function<bool()> done, int most);
  // Runs `fn` when its turn comes (it may queue further steps, which go first).
  void Then(std::function<void()> fn);
  void Wait(int frames);
  void ClearQueue() { queue_.clear(); }
  bool Busy() const { return !queue_.empty(); }

  // Whether a control could be pressed now: shown, enabled and not locked.
  bool Usable(const std::string& path) const;
  bool Shown(const std::string& path) const;
  engine::GameObject* Find(const std::string& path) const;
  engine::Scene& scene() const { return *scene_; }
  engine::Engine& engine() const { return *engine_; }

  // Presses the OK (or "no thanks") control of an open info box; true when one was open.
  bool CloseInfoBoxes();
  // The control that dismisses the info box open now, or "".
  std::string OpenBoxControl() const;
  // Goes on from a finished street day, a report page, the summary or the save menu, and
  // declines the tutorial of a new game; true when it pressed something.
  bool GoOn(SceneKind kind);

  // How long a press waits for its control before it is given up.
  static constexpr int kPatienceFrames = 120;
  // How often a waiting player looks at the screen.
  static constexpr int kLookEveryFrames = 6;

 private:
  struct Step {
    enum class Kind { Tap, TapUntil, Then, Wait } kind;
    std::string path;
    std::function<bool()> done;
    std::function<void()> fn;
    int count = 0;
    int waited = 0;
  };
  bool RunStep(Step& step);
  bool Press(const std::string& path);

  std::deque<Step> queue_;
  engine::Engine* engine_ = nullptr;
  engine::Scene* scene_ = nullptr;
  uint64_t sceneLoad_ = 0;
  SceneKind kind_ = SceneKind::Other;
  uint64_t pressedAt_ = 0;
  int idleFrames_ = 0;
  unsigned watched_ = 0;
};

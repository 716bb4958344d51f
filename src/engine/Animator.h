#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

// An animation state machine: named parameters (bool, int, float, trigger), a few states
// that pose the object over time, transitions between them, events at points of a state's
// time and hooks that run when a state is left. Without states it is a parameter set.
class Animator : public Component {
 public:
  struct Event {
    float at = 0.0f;  // share of the state's length, 0 to 1
    std::function<void()> fire;
  };
  struct State {
    std::string name;
    float length = 0.0f;  // seconds of one pass; 0 = the state holds still
    bool loop = false;
    // Applies the look at a share 0..1 of the state's time.
    std::function<void(GameObject&, float t)> pose;
    std::vector<Event> events;
  };
  struct Transition {
    std::string from;  // empty: from any other state
    std::string to;
    std::string trigger;                        // taken only while set; consumed
    std::function<bool(const Animator&)> when;  // further condition, may be empty
    bool atEnd = false;                         // only once `from` has played through
  };

  Animator& AddState(State state);
  Animator& AddTransition(Transition transition);
  // Runs when the state is left (the engine's state-exit hook).
  void OnStateExit(const std::string& state, std::function<void()> hook);
  void OnStateEvent(const std::string& state, float at, std::function<void()> fire);

  void Play(const std::string& state);
  const std::string& CurrentState() const;
  float NormalizedTime() const;

  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(std::string_view name) const;
  // Where a bool parameter is kept (it stays there), or nullptr while it was never set: a
  // component that reads one every frame looks it up once.
  const bool* FindBool(std::string_view name) const { return bools_.Find(name); }
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(std::string_view name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(std::string_view name) const;
  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_[name] = false; }
  bool IsTriggerSet(std::string_view name) const;

  // The animation runs on real time instead of game time (fades during a pause).
  bool unscaledTime = false;
  float speed = 1.0f;

  void Start() override;
  void Update() override;
  // Advances the machine by dt seconds; Update calls it with the frame time.
  void Step(float dt);

 private:
  void Enter(int index);
  int Find(const std::string& name) const;
  bool TryTransition();
  // The transitions with their states as indexes and their trigger's flag, made again
  // when states or transitions were added.
  struct Resolved {
    int from;  // -1: from any other state
    int to;    // -1: no such state
    bool* trigger;
  };
  void Resolve();
  std::vector<Resolved> resolved_;
  size_t resolvedStates_ = 0;

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, std::vector<std::function<void()>>> exitHooks_;
  // A machine has a handful of parameters, set every frame: a short list beats a tree. A
  // deque keeps each value where it is while others are added.
  template <class V>
  struct Params {
    std::deque<std::pair<std::string, V>> items;
    const V* Find(std::string_view name) const {
      for (const auto& [k, v] : items) {
        if (k == name) return &v;
      }
      return nullptr;
    }
    V& operator[](const std::string& name) {
      for (auto& [k, v] : items) {
        if (k == name) return v;
      }
      return items.emplace_back(name, V{}).second;
    }
  };
  Params<bool> bools_;
  Params<int> ints_;
  Params<float> floats_;
  Params<bool> triggers_;
  int current_ = -1;
  float time_ = 0.0f;
};

}  // namespace engine

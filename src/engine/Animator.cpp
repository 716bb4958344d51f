/*
 * Steps a state machine that poses a game object. Update scales the frame time and hands it to
 * Step, which takes due transitions, advances the state's time, applies the pose, fires the events
 * passed and then looks for transitions again. Play and TryTransition both change state through
 * Enter, where exit hooks run and the time restarts. Transitions are stored by name and resolved
 * to indexes when first needed.
 */
#include "engine/Animator.h"

#include "engine/Engine.h"

namespace engine {

namespace {
// CurrentState returns a reference, so the empty name has to outlive the call.
const std::string kNone;
}

Animator& Animator::AddState(State state) {
  states_.push_back(std::move(state));
  // Undoes the StopUpdates of a machine that had no states yet. The first state becomes current
  // without Enter; Start applies its pose.
  ResumeUpdates();
  if (current_ < 0) current_ = 0;
  return *this;
}

Animator& Animator::AddTransition(Transition transition) {
  transitions_.push_back(std::move(transition));
  return *this;
}

void Animator::OnStateExit(const std::string& state, std::function<void()> hook) {
  exitHooks_[state].push_back(std::move(hook));
}

// The state must have been added before, otherwise the event is dropped. Exit hooks are stored by
// name and may come earlier.
void Animator::OnStateEvent(const std::string& state, float at, std::function<void()> fire) {
  int i = Find(state);
  if (i >= 0) states_[static_cast<size_t>(i)].events.push_back({at, std::move(fire)});
}

int Animator::Find(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& Animator::CurrentState() const {
  return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : kNone;
}

// Exceeds 1 once a state without loop has run out: 3 seconds into a length of 2 gives 1.5. A
// length of 0 counts as finished at once, so atEnd transitions can leave it immediately.
float Animator::NormalizedTime() const {
  if (current_ < 0) return 0.0f;
  const State& s = states_[static_cast<size_t>(current_)];
  return s.length > 0.0f ? time_ / s.length : 1.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const bool* v = bools_.Find(name);
  return v && *v;
}

int Animator::GetInteger(std::string_view name) const {
  const int* v = ints_.Find(name);
  return v ? *v : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const float* v = floats_.Find(name);
  return v ? *v : 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const bool* v = triggers_.Find(name);
  return v && *v;
}

void Animator::Play(const std::string& state) {
  int i = Find(state);
  if (i >= 0) Enter(i);
}

void Animator::Enter(int index) {
  // Entering the current state again restarts its time and pose but runs no exit hooks. The hooks
  // run before current_ changes, so CurrentState still names the state being left.
  if (current_ >= 0 && current_ != index) {
    auto it = exitHooks_.find(states_[static_cast<size_t>(current_)].name);
    if (it != exitHooks_.end()) {
      auto hooks = it->second;  // a hook may change the machine
      for (auto& hook : hooks) hook();
    }
  }
  current_ = index;
  time_ = 0.0f;
  const State& s = states_[static_cast<size_t>(index)];
  if (s.pose) s.pose(gameObject(), 0.0f);
}

void Animator::Start() {
  if (current_ >= 0) {
    const State& s = states_[static_cast<size_t>(current_)];
    if (s.pose) s.pose(gameObject(), NormalizedTime() > 1.0f ? 1.0f : NormalizedTime());
  }
}

void Animator::Resolve() {
  resolved_.clear();
  for (const Transition& t : transitions_) {
    int from = t.from.empty() ? -1 : Find(t.from);
    // A transition from a state that does not exist is never taken.
    if (!t.from.empty() && from < 0) from = -2;
    // The pointer stays valid because Params keeps its values in a deque that only grows at the
    // end; an unknown trigger gets an entry that is not set.
    resolved_.push_back({from, Find(t.to), t.trigger.empty() ? nullptr : &triggers_[t.trigger]});
  }
  resolvedStates_ = states_.size();
}

bool Animator::TryTransition() {
  if (current_ < 0) return false;
  // States and transitions are only ever added, so comparing the counts is enough to notice a
  // change.
  if (resolved_.size() != transitions_.size() || resolvedStates_ != states_.size()) Resolve();
  for (size_t i = 0; i < transitions_.size(); ++i) {
    const Transition& t = transitions_[i];
    const Resolved& r = resolved_[i];
    // A transition from any state is skipped when its target is already current, or it would
    // restart that state over and over. Among several possible transitions the one added first
    // wins.
    if (r.from == -1 ? r.to == current_ : r.from != current_) continue;
    if (t.atEnd && NormalizedTime() < 1.0f) continue;
    if (r.trigger && !*r.trigger) continue;
    if (t.when && !t.when(*this)) continue;
    if (r.to < 0) continue;
    // Consumed only when the transition is really taken, and before Enter, so a trigger set by an
    // exit hook remains set.
    if (r.trigger) *r.trigger = false;
    Enter(r.to);
    return true;
  }
  return false;
}

void Animator::Update() {
  // Without states it only holds parameters: nothing to step until a state is added.
  if (states_.empty()) {
    StopUpdates();
    return;
  }
  Step((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

void Animator::Step(float dt) {
  // Lets several transitions chain within one step; the limit of 8 ends a ring of states whose
  // conditions all hold.
  for (int guard = 0; guard < 8 && TryTransition(); ++guard) {
  }
  if (current_ < 0) return;
  State& s = states_[static_cast<size_t>(current_)];
  int index = current_;
  float before = NormalizedTime();
  time_ += dt;
  // Removes all whole passes at once: length 2 and time 5 leave 1.
  if (s.loop && s.length > 0.0f && time_ >= s.length)
    time_ -= s.length * static_cast<float>(static_cast<int>(time_ / s.length));
  float after = NormalizedTime();
  if (s.pose) s.pose(gameObject(), after > 1.0f ? 1.0f : after);
  for (const Event& e : s.events) {
    // An event fires when its point lies after the old share and up to the new one. After a wrap
    // from 0.9 to 0.1, events at 0.95 and 0.05 both fire. Once an event has changed the state, the
    // rest of the old state's events are skipped. Events must not add states or events to this
    // state, since the loop holds references into those lists.
    bool crossed = s.loop && after < before ? (e.at > before || e.at <= after) : (e.at > before && e.at <= after);
    if (crossed && current_ == index) e.fire();
  }
  for (int guard = 0; guard < 8 && TryTransition(); ++guard) {
  }
}

}  // namespace engine

#pragma once

#include <utility>
#include <vector>

#include "engine/Object.h"
#include "state/Signal.h"

// The game events a scene object listens to: its connections go when the object goes, so
// no listener outlives what it shows.
class EventLinks : public engine::Component {
 public:
  std::vector<Connection> links;
  void OnDestroy() override { links.clear(); }
};

// Connects `listener` to a game event for as long as `owner` lives.
template <class... Args, class F>
void Hook(engine::GameObject& owner, Signal<Args...>& event, F&& listener) {
  EventLinks* links = owner.GetComponent<EventLinks>();
  if (!links) links = &owner.AddComponent<EventLinks>();
  links->links.push_back(event.Connect(std::forward<F>(listener)));
}

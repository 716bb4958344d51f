#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Object.h"

// Motion for the menu panels: a machine whose bool parameter slides the panel up into
// view (true) or back down (false). A panel that has slid out is inactive, so its
// controls are neither drawn nor tappable. A `dim` layer (a sibling drawn before the
// panel) fades in and out with it and blocks taps to what lies below while it shows.
engine::Animator& AddSlideMotion(engine::GameObject& panel, const std::string& param,
                                 engine::GameObject* dim = nullptr);
// Activates the panel and sets the bool, so the machine can run.
void SetSlideOpen(engine::Animator* anim, const std::string& param, bool open);

// Fades a group to a low alpha and locks it while the bool is set (the main screen
// behind an open menu).
engine::Animator& AddDimMotion(engine::GameObject& target, const std::string& param);

// Moves an object out of view downwards while any of the bools is set (the task bar).
engine::Animator& AddDropMotion(engine::GameObject& target, const std::string& paramA, const std::string& paramB);

// Pops an object in (a short rise and fade) each time it becomes active.
class PopIn : public engine::Component {
 public:
  float duration = 0.22f;
  float rise = 14.0f;  // pixels it rises into place
  void OnEnable() override;
  void Update() override;

 private:
  float t_ = 1.0f;
  float homeY_ = 0.0f;
  bool haveHome_ = false;
  void Apply();
};

// Shows a dim layer (a sibling drawn before its object) exactly while its object is
// active: the layer behind a question box.
class DimWhileShown : public engine::Component {
 public:
  engine::GameObject* dim = nullptr;
  void OnEnable() override;
  void OnDisable() override;
};

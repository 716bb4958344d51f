#pragma once

#include "engine/Object.h"
#include "progress/GameFlow.h"

namespace engine {
class Animator;
class Scene;
}  // namespace engine

// The fade overlay of a scene: the new scene fades in from black, and leaving runs a fade
// to black whose end calls back the flow step the scene was built with. It only animates:
// what comes next is the game flow's decision.
class TransitionScript : public engine::Component, public SceneFade {
 public:
  engine::Animator* ScreenIN = nullptr;   // bool "FadeIN": fade from black
  engine::Animator* ScreenOUT = nullptr;  // trigger "LoadLVL": fade to black

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void FadeLvlOut();
  void FadeOut() override { FadeLvlOut(); }

  // Seconds of the fades.
  static constexpr float kFadeIn = 0.45f;
  static constexpr float kFadeOut = 0.5f;
};

// The exit hook of the fade-out in the management and street scenes: GameFlow::AfterFadeOut.
struct loadLVL {
  static void OnStateExit() { GameFlow::AfterFadeOut(); }
};

// The exit hook of the day-end scene's closing fade: GameFlow::FinishDayEnd.
struct transition_to_Save_to_Menu {
  static void OnStateExit() { GameFlow::FinishDayEnd(); }
};

// Builds the fade overlay (a top canvas "Transition" with "ScreenIN" and "ScreenOUT") and
// returns its TransitionScript. `onFadedOut`, the flow step, runs when the fade-out has
// ended.
TransitionScript& BuildTransition(engine::Scene& scene, void (*onFadedOut)() = &GameFlow::AfterFadeOut);

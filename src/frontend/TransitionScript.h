#pragma once

#include "engine/Object.h"

namespace engine {
class Animator;
class Scene;
}  // namespace engine

// The fade overlay of a scene: the new scene fades in from black, and leaving runs a fade
// to black whose end decides the next scene (see loadLVL).
class TransitionScript : public engine::Component {
 public:
  engine::Animator* ScreenIN = nullptr;   // bool "FadeIN": fade from black
  engine::Animator* ScreenOUT = nullptr;  // trigger "LoadLVL": fade to black

  void Awake() override;
  void Update() override;
  void FadeLvlOut();

  // Seconds of the fades.
  static constexpr float kFadeIn = 0.45f;
  static constexpr float kFadeOut = 0.5f;
};

// What the end of a fade-out does: back to the main menu after a game was closed, start
// the day from the management scene, or close the day in a street scene.
struct loadLVL {
  static void OnStateExit();
};

// What the end of the day-end scene's closing fade does: save, back to management.
struct transition_to_Save_to_Menu {
  static void OnStateExit();
};

// After a game was closed: the main menu, or the management scene while there is none.
void BackToMainMenu();

// Builds the fade overlay (a top canvas "Transition" with "ScreenIN" and "ScreenOUT") and
// returns its TransitionScript. `onFadedOut` runs when the fade-out has ended; without it
// the scene uses loadLVL.
TransitionScript& BuildTransition(engine::Scene& scene, void (*onFadedOut)() = &loadLVL::OnStateExit);

#pragma once

#include <functional>

#include "engine/Object.h"

namespace engine {
class Text;
class GameObject;
}  // namespace engine

// The save menu of the day-end scene: its control saves the game and fades out; the end
// of the fade saves again and returns to the management scene. When the save fails the
// player is told, and may try again or go on without a save.
class SaveMenu : public engine::Component {
 public:
  engine::Text* Summary = nullptr;
  engine::Text* SlotText = nullptr;
  engine::GameObject* ContinueWithoutSaving = nullptr;
  // What comes after a good save (the win check, then the way out); without it the scene
  // is left at once (GameFlow::Leave).
  std::function<void()> Continue;

  void OnEnable() override;
  void Speichern();
  void OhneSpeichern();

 private:
  void Weiter();
};

#pragma once

#include "engine/Object.h"

namespace engine {
class Text;
}

// The in-day speed control: normal (factor 2, ">") or fast (factor 4, ">>>"), and the
// pause with its overlay (the street's back key pauses, and resumes from the overlay).
class Game_Speed : public engine::Component {
 public:
  float GameSpeed = 2.0f;
  bool setGameSpeed = false;
  engine::GameObject* blur = nullptr;
  engine::GameObject* Settingsmenu = nullptr;
  engine::Text* GamespeedText = nullptr;

  void Start() override;
  void Update() override;
  void ChangeSpeed();
  void Pause(int Pause);

  bool Paused() const { return paused_; }

 private:
  bool paused_ = false;
};

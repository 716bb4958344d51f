/*
 * Keeps the chosen time factor, 2 or 4, and applies it to the engine's time scale. ChangeSpeed
 * only records the choice and raises a flag, which Update consumes. Pausing sets the scale to zero
 * without touching the choice, so resuming can restore it.
 */
#include "frontend/Game_Speed.h"

#include "engine/Engine.h"
#include "engine/UI.h"

void Game_Speed::Start() {
  GameSpeed = 2.0f;
  engine::Time::setTimeScale(2.0f);
}

void Game_Speed::Update() {
  if (setGameSpeed) {
    // A speed change while paused waits for the resume, which applies it.
    if (!paused_) engine::Time::setTimeScale(GameSpeed);
    setGameSpeed = false;
  }
}

void Game_Speed::ChangeSpeed() {
  if (GameSpeed == 2.0f) {
    GameSpeed = 4.0f;
    if (GamespeedText) GamespeedText->text = ">>>";
  } else {
    GameSpeed = 2.0f;
    if (GamespeedText) GamespeedText->text = '>';
  }
  setGameSpeed = true;
}

void Game_Speed::Pause(int p) {
  if (p != 0) {
    paused_ = true;
    if (blur) blur->SetActive(true);
    engine::Time::setTimeScale(0.0f);
  } else {
    paused_ = false;
    if (blur) blur->SetActive(false);
    engine::Time::setTimeScale(GameSpeed);
  }
}

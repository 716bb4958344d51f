#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"

// One drifting cloud: picks one of its first three pictures and drifts up to the left.
class WolkeMovement : public engine::Component {
 public:
  std::vector<std::string> WolkenSprite;

  void Start() override;
  void Update() override;
};

// Keeps the sky alive: sends a new cloud across every few seconds and removes the ones
// that have drifted out of the view. `interval` is the mean gap in game seconds.
class WolkenSpawner : public engine::Component {
 public:
  engine::Prefab Wolke;
  float interval = 12.0f;
  float minY = 2.6f;
  float maxY = 3.6f;
  int prewarm = 2;  // clouds already in the sky when the day starts

  void Start() override;
  void Update() override;

 private:
  void Send(float x);
  float next_ = 0.0f;
  std::vector<engine::GameObject*> clouds_;
};

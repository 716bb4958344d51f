#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {
class SpriteRenderer;
}

// One drifting cloud: picks one of its first three pictures and drifts up to the left.
class WolkeMovement : public engine::Component {
 public:
  std::vector<std::string> WolkenSprite;

  void Start() override;
  void Update() override;
};

// Keeps the sky alive: every few seconds a cloud forms (fades in) somewhere in the upper
// part of the view and drifts off; clouds that have left the view are removed.
// `interval` is the mean gap in game seconds.
class WolkenSpawner : public engine::Component {
 public:
  engine::Prefab Wolke;
  float interval = 12.0f;
  float minX = -2.5f, maxX = 3.5f;
  float minY = 1.9f, maxY = 2.9f;
  float fadeIn = 3.0f;
  int prewarm = 2;  // clouds already in the sky when the day starts

  void Start() override;
  void Update() override;

 private:
  struct Cloud {
    engine::GameObject* object;
    engine::SpriteRenderer* renderer;
    float age;
    float alpha;
  };
  void Send(bool formed);
  float next_ = 0.0f;
  std::vector<Cloud> clouds_;
};

#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

// The ambient parts of the day's weather. They run on real time, so rain keeps falling
// and the sun keeps glowing while the game is paused or sped up.

// A screen overlay that tints the street while its weather is shown.
class Farbschleier : public engine::Component {
 public:
  engine::GameObject* tint = nullptr;

  void OnEnable() override;
  void OnDisable() override;
};

// Falling rain drops over the whole view; a drop that leaves at the bottom comes back in
// at the top.
class Regen : public engine::Component {
 public:
  int count = 70;
  int order = 90;
  engine::Vec2 wind{-1.4f, -9.5f};  // units per second

  void Start() override;
  void Update() override;

 private:
  struct Drop {
    engine::GameObject* object;
    float speed;
  };
  std::vector<Drop> drops_;
};

// Bands of warm air that waver over the street on a hot day.
class Hitzeflimmern : public engine::Component {
 public:
  std::vector<engine::SpriteRenderer*> bands;

  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Vec2> home_;
  float time_ = 0.0f;
};

// The sun's slow glow (and, when it has one, its glare pulsing on a hot day).
class Sonnenschein : public engine::Component {
 public:
  engine::GameObject* glare = nullptr;

  void Start() override;
  void Update() override;

 private:
  engine::Vec2 scale_{1.0f, 1.0f};
  float time_ = 0.0f;
};

// Leaves tumbling across the street on the wind on a mild day.
class Blaetterwind : public engine::Component {
 public:
  int count = 7;
  int order = 85;

  void Start() override;
  void Update() override;

 private:
  struct Leaf {
    engine::GameObject* object;
    engine::Vec2 velocity;
    float spin;
    float phase;
  };
  std::vector<Leaf> leaves_;
  float time_ = 0.0f;
};

#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

// A shower of lemons over the whole screen (the win celebration). It lives on a full-screen
// object below a canvas and keeps a pool of lemon pictures that fall, sway and spin; purely
// for show, so it draws from the scenery generator.
class LemonRain : public engine::Component {
 public:
  std::string sprite = "icon/lemon";
  int drops = 42;
  float minSpeed = 260.0f;  // view pixels per second
  float maxSpeed = 460.0f;
  float size = 44.0f;

  void Awake() override;
  void Update() override;
  void Play();
  // Lemons are still falling.
  bool IsAlive() const;

 private:
  struct Drop {
    engine::GameObject* object;
    float x, y, speed, sway, phase, spin;
  };
  std::vector<Drop> drops_;
  float time_ = 0.0f;
};

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class WalkCycle;

// The main menu's background: the stored variant ("BG_Anim") picks which street shows.
class MoveBackGround : public engine::Component {
 public:
  engine::Animator* anim = nullptr;               // int "BgAnim"
  std::array<engine::GameObject*, 2> variants{};  // shown for BgAnim 0 and 1
  std::array<engine::GameObject*, 2> overlays{};  // the same, drawn over the shared street
  void Start() override;
  void Update() override;

 private:
  int shown_ = -1;
};

// People walking along the menu's sidewalk; some stop at the stand for a lemonade, and
// the stand's lemon waves at them.
class MenuWalkers : public engine::Component {
 public:
  struct Walker {
    engine::GameObject* rig = nullptr;
    engine::Animator* anim = nullptr;
    WalkCycle* cycle = nullptr;
    std::vector<engine::Image*> parts;
    engine::GameObject* bubble = nullptr;
    float x = 0.0f, y = 0.0f, speed = 0.0f, wait = 0.0f, pause = 0.0f;
    int dir = 1;
    bool buys = false, served = false;
  };
  std::vector<Walker> walkers;
  float standX = 330.0f;  // where a buyer stops
  float laneY = 712.0f;   // feet on the sidewalk
  engine::Image* mascot = nullptr;
  std::string mascotIdle = "ui/mascot", mascotWave = "ui/mascot_wave";
  engine::GameObject* coin = nullptr;  // pops from the counter when someone buys
  int busy = 4;                        // how many walk at once

  void Start() override;
  void Update() override;

 private:
  void Send(Walker& w, bool first);
  float coinTime_ = 1.0f;
  float waveTime_ = 0.0f;
};

// Moves pictures across the view and wraps them around (clouds, birds).
class MenuDrift : public engine::Component {
 public:
  float speed = 10.0f;  // pixels per second
  float from = -220.0f, to = 700.0f;
  // Two pictures taken in turn (a bird's wing beat); empty for a still picture.
  std::string frameA, frameB;
  float frameTime = 0.18f;
  float bob = 0.0f;  // pixels up and down
  void Start() override;
  void Update() override;

 private:
  float clock_ = 0.0f, homeY_ = 0.0f;
};

// Makes a picture glow and fade (stars, fireflies, lamps).
class MenuTwinkle : public engine::Component {
 public:
  float period = 2.0f;
  float low = 0.25f, high = 1.0f;
  float phase = 0.0f;   // 0..1
  float wander = 0.0f;  // pixels a firefly drifts around its home
  void Start() override;
  void Update() override;

 private:
  float clock_ = 0.0f;
  engine::Vec2 home_;
};

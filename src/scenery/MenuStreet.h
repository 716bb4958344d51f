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

// The menu's sidewalk: the people walking along it, the stand's lemon that waves while
// someone buys, and the coin that pops from the counter. The people come from the two
// spawn points of a MenuSpawner; a few are already under way when the menu opens.
class MenuWalker;
class NPC_Spawner;
class MenuWalkers : public engine::Component {
 public:
  float standX = 330.0f;  // where a buyer stops
  float laneY = 712.0f;   // feet on the sidewalk
  engine::Image* mascot = nullptr;
  std::string mascotIdle = "ui/mascot", mascotWave = "ui/mascot_wave";
  engine::GameObject* coin = nullptr;       // pops from the counter when someone buys
  std::array<NPC_Spawner*, 2> entrances{};  // left end (walking right), right end
  int initial = 3;                          // people on the street when the menu opens
  int made = 0;                             // walkers made so far (they are numbered)

  void Start() override;
  void Update() override;

  // Walkers report in and out, and say when they pay.
  void Add(MenuWalker* w);
  void Remove(MenuWalker* w);
  void Paid();
  const std::vector<MenuWalker*>& walkers() const { return walkers_; }

 private:
  std::vector<MenuWalker*> walkers_;
  float coinTime_ = 1.0f;
  float waveTime_ = 0.0f;
};

// One person on the menu's sidewalk: takes a random look, walks its way, may stop at the
// stand for a lemonade (a happy face, a coin) and is removed past the far end.
class MenuWalker : public engine::Component {
 public:
  MenuWalkers* street = nullptr;
  engine::Animator* anim = nullptr;  // bool "Walking"
  WalkCycle* cycle = nullptr;
  std::vector<engine::Image*> parts;  // in the order of kWalkerRig
  engine::GameObject* bubble = nullptr;
  int dir = 1;          // 1 walks right, -1 left
  float x = 0.0f;       // where it is along the sidewalk
  bool placed = false;  // x is set (the first people of the menu); otherwise it enters at its end
  int look = -1;        // its look (NPC_SPRITES/lookN), drawn when it starts

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool Pausing() const { return pause_ > 0.0f; }

 private:
  float y_ = 0.0f, speed_ = 0.0f, pause_ = 0.0f;
  bool buys_ = false, served_ = false;
};

// Sends people along the menu's sidewalk: every `spawntime` seconds one of the two spawn
// points (chosen at random) is asked for a walker.
class MenuSpawner : public engine::Component {
 public:
  float timeleft = 0.0f;
  float spawntime = 10.0f;
  std::array<NPC_Spawner*, 2> Spawner{};
  void Update() override;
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

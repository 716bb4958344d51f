#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {
class SpriteRenderer;
}

// One car on the road. It drives up the road (to the upper left) or, when `runter`, down
// it, and is removed when it reaches "Delete_Trigger_Car".
class CarScript : public engine::Component {
 public:
  bool runter = false;
  std::string runterSprite;  // the picture that shows the car's front when driving down
  engine::SpriteRenderer* SR = nullptr;
  float geschwindigkeit = 1.6f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::GameObject& other) override;
};

// One end of the road: creates a car from a random template when asked to.
class carSpawner : public engine::Component {
 public:
  bool runter = false;
  bool spawnen = false;
  std::vector<engine::Prefab> cars;
  float spawnerVector_x = 0.0f;
  float spawnerVector_y = 0.0f;
  float spawnerVector_z = 0.0f;
  int zufall = 0;

  void Start() override;
  void Update() override;
};

// The day's car schedule: a few cars spread over the day, released through the two ends
// of the road as the day clock passes their times.
class LVL1_EFX : public engine::Component {
 public:
  std::vector<float> spawnerzeiten;
  int Autoanzahl = 0;
  int ArrayAbfrage = 0;
  float Autoabstand = 0.0f;
  std::vector<carSpawner*> Spawner;

  void Start() override;
  void Update() override;
};

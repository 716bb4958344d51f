#pragma once

#include "engine/Object.h"

// The stand in the street: shows the stand type in use and the parasol and music box
// when they are owned. In play tests the Z key cycles through the first four stands.
class Stand_Script : public engine::Component {
 public:
  engine::GameObject* BretterStand = nullptr;
  engine::GameObject* CoolerStand = nullptr;
  engine::GameObject* PavillonStand = nullptr;
  engine::GameObject* ZitronenHaus = nullptr;
  engine::GameObject* FoodTruck = nullptr;
  engine::GameObject* Schirm = nullptr;
  engine::GameObject* BoomBox = nullptr;

  void Start() override;
  void Update() override;
  void SetStand();
};

#pragma once

#include "engine/Object.h"

namespace engine {
class Image;
}

// The pitcher gauge of the street scene: how full the pitcher is, and the progress of
// mixing a new one.
class Lemonade_anzeige : public engine::Component {
 public:
  static inline bool Limomachen = false;

  engine::Image* thisImage = nullptr;
  engine::Image* lemonadeImage = nullptr;
  engine::Image* LimonadenFillSlider = nullptr;
  float Limofüllstand = 0.0f;

  void Start() override;
  void Update() override;
  void Visualisieren();
};

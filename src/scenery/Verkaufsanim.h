#pragma once

#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

// The sale particles at the stand; the street plays them on every sale (GameEvents::CupSold).
class Verkaufsanim : public engine::Component {
 public:
  engine::ParticleSystem* Particle = nullptr;
  bool play = false;

  void Start() override;
  void Update() override;
  void StartVerkaufAnim() { play = true; }
};

#pragma once

#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

// The sale particles at the stand.
class Verkaufsanim : public engine::Component {
 public:
  engine::ParticleSystem* Particle = nullptr;
  bool play = false;

  void Start() override;
  void Update() override;
  void StartVerkaufAnim() { play = true; }

  // Plays the particles of the scene's sale effect, if it has one.
  static void PlayInScene();
};

#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A burst of small pictures that fly out from the object, fall and fade (purely for show:
// it draws from the scenery generator).
class ParticleSystem : public Component {
 public:
  std::string sprite;  // empty: round dots in `color`
  Color color = Color::Hex("#FFD93B");
  int burst = 10;
  float lifetime = 0.8f;
  float speed = 2.5f;     // units per second
  float gravity = -6.0f;  // units per second squared
  float size = 0.25f;     // units
  int sortingOrder = 50;

  void Play();
  bool IsAlive() const { return !particles_.empty(); }
  void LateUpdate() override;

  struct Particle {
    Vec2 pos, vel;
    float age, life, spin, angle;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  std::vector<Particle> particles_;
};

}  // namespace engine

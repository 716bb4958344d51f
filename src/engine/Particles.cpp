/*
 * Play adds a burst of particles to one list and LateUpdate moves and ages them there in world
 * positions, so those in flight do not follow their object when it moves.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

void ParticleSystem::Play() {
  Random& rng = Engine::Get().sceneryRandom();
  Vec2 origin = gameObject().Position();
  for (int i = 0; i < burst; ++i) {
    // Radians, about 20 to 160 degrees: with y up and a positive speed, each particle starts
    // upwards.
    float angle = rng.Range(0.35f, 2.8f);
    float v = speed * rng.Range(0.6f, 1.2f);
    particles_.push_back({origin,
                          {std::cos(angle) * v, std::sin(angle) * v},
                          0.0f,
                          lifetime * rng.Range(0.7f, 1.1f),
                          rng.Range(-360.0f, 360.0f),
                          rng.Range(0.0f, 360.0f)});
  }
}

void ParticleSystem::LateUpdate() {
  float dt = Time::deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.vel.y += gravity * dt;
    p.pos += p.vel * dt;
    p.angle += p.spin * dt;
  }
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
      particles_.end());
}

}  // namespace engine

/*
 * Turns a play request into one Play call on the next update; requests made before then merge.
 */
#include "scenery/Verkaufsanim.h"

#include "engine/Engine.h"
#include "engine/Particles.h"

void Verkaufsanim::Start() {
  if (!Particle) Particle = gameObject().GetComponent<engine::ParticleSystem>();
}

void Verkaufsanim::Update() {
  if (play) {
    if (Particle) Particle->Play();
    play = false;
  }
}

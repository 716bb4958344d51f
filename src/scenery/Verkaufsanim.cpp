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

void Verkaufsanim::PlayInScene() {
  if (auto* s = engine::Engine::Get().ActiveScene()) {
    if (auto* v = s->FindObjectOfType<Verkaufsanim>()) {
      if (v->Particle) v->Particle->Play();
    }
  }
}

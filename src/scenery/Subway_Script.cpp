/*
 * Counts game time up to a random wait, then fires one of two triggers and clears both timers; a
 * timer of exactly zero means the next wait must be drawn.
 */
#include "scenery/Subway_Script.h"

#include "engine/Animator.h"
#include "engine/Engine.h"

void Subway_Script::Start() {
  if (!anim) anim = gameObject().GetComponent<engine::Animator>();
}

void Subway_Script::Update() {
  engine::Random& looks = engine::Engine::Get().sceneryRandom();
  if (timer == 0.0f) {
    timer = static_cast<float>(looks.Range(30, 60));
    return;
  }
  curTimer += engine::Time::deltaTime();
  if (timer < curTimer) {
    timer = 0.0f;
    curTimer = 0.0f;
    bool first = looks.Range(0, 2) == 1;
    if (anim) anim->SetTrigger(first ? "anim1" : "anim2");
  }
}

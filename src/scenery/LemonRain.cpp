/*
 * Lets a fixed pool of lemon pictures fall across the view. Awake creates them hidden, Play
 * scatters and shows them, and Update moves each one until it leaves the bottom edge and is hidden
 * again. The objects are reused, so Play can be called repeatedly, but it needs Awake to have
 * filled the pool.
 */
#include "scenery/LemonRain.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/UI.h"

void LemonRain::Awake() {
  if (!drops_.empty()) return;
  for (int i = 0; i < drops; ++i) {
    engine::GameObject& o = gameObject().CreateChild("Lemon" + std::to_string(i));
    o.pivot = {0.5f, 0.5f};
    o.size = {size, size};
    auto& img = o.AddComponent<engine::Image>(sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
    o.SetActive(false);
    drops_.push_back({&o, 0, 0, 0, 0, 0, 0});
  }
}

void LemonRain::Play() {
  engine::Random& rng = engine::Engine::Get().sceneryRandom();
  // Drops still falling are also sent back above the top edge.
  for (Drop& d : drops_) {
    d.x = rng.Range(10.0f, engine::kViewWidth - 10.0f);
    // Staggered above the top edge, so they arrive over a few seconds.
    d.y = -size - rng.Range(0.0f, 900.0f);
    d.speed = rng.Range(minSpeed, maxSpeed);
    d.sway = rng.Range(8.0f, 26.0f);
    d.phase = rng.Range(0.0f, 6.28f);
    d.spin = rng.Range(-220.0f, 220.0f);
    d.object->localPosition = {d.x, d.y};
    d.object->localScale = {rng.Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f, 1.0f};
    d.object->SetActive(true);
  }
}

bool LemonRain::IsAlive() const {
  for (const Drop& d : drops_) {
    if (d.object->activeSelf()) return true;
  }
  return false;
}

void LemonRain::Update() {
  // Real time, so the rain also falls while the game speed is changed.
  float dt = engine::Time::unscaledDeltaTime();
  time_ += dt;
  for (Drop& d : drops_) {
    if (!d.object->activeSelf()) continue;
    d.y += d.speed * dt;
    // The sway is added to the fixed d.x on output only, so a drop swings around its column and
    // does not drift.
    d.object->localPosition = {d.x + std::sin(time_ * 2.2f + d.phase) * d.sway, d.y};
    d.object->rotation += d.spin * dt;
    if (d.y > engine::kViewHeight + size) d.object->SetActive(false);
  }
}

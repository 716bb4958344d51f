/*
 * Spawns clouds at random gaps and fades them in, while each cloud moves itself. The spawner keeps
 * a list of its clouds to drive the fade and to destroy those that have drifted out.
 */
#include "scenery/WolkeMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace {
engine::Random& Looks() { return engine::Engine::Get().sceneryRandom(); }
}  // namespace

void WolkeMovement::Start() {
  auto* sr = gameObject().GetComponent<engine::SpriteRenderer>();
  int n = std::min(3, static_cast<int>(WolkenSprite.size()));
  if (sr && n > 0) sr->sprite = WolkenSprite[static_cast<size_t>(Looks().Range(0, n))];
}

void WolkeMovement::Update() {
  float f = engine::Time::deltaTime();
  gameObject().localPosition += engine::Vec2{f * -0.4f, f * 0.2f};
}

void WolkenSpawner::Start() {
  for (int i = 0; i < prewarm; ++i) Send(true);
  // An interval of 12 gives gaps of 6 to 18 seconds.
  next_ = Looks().Range(interval * 0.5f, interval * 1.5f);
}

void WolkenSpawner::Send(bool formed) {
  if (!Wolke) return;
  engine::GameObject& c = scene().Instantiate(Wolke, {Looks().Range(minX, maxX), Looks().Range(minY, maxY)});
  auto* sr = c.GetComponent<engine::SpriteRenderer>();
  float alpha = sr ? sr->color.a : 1.0f;
  // A formed cloud starts at full age, so Update skips its fade and it keeps its own alpha.
  float age = formed ? fadeIn : 0.0f;
  if (sr && !formed) sr->color.a = 0.0f;
  clouds_.push_back({&c, sr, age, alpha});
}

void WolkenSpawner::Update() {
  float dt = engine::Time::deltaTime();
  next_ -= dt;
  if (next_ <= 0.0f) {
    Send(false);
    next_ = Looks().Range(interval * 0.5f, interval * 1.5f);
  }
  for (auto it = clouds_.begin(); it != clouds_.end();) {
    engine::GameObject* c = it->object;
    // The fade ends at the cloud's original alpha, not at 1: with 0.8 and fadeIn 3, an age of 1.5
    // gives 0.4.
    if (it->age < fadeIn) {
      it->age += dt;
      if (auto* sr = c->GetComponent<engine::SpriteRenderer>())
        sr->color.a = it->alpha * std::fmin(1.0f, it->age / fadeIn);
    }
    // A cloud is gone once it has left the view over the top or the left edge.
    engine::Vec2 p = c->Position();
    if (p.x < -4.5f || p.y > 6.0f) {
      scene().Destroy(*c);
      // Dropped from the list together with the object, so no later update touches a destroyed
      // cloud.
      it = clouds_.erase(it);
    } else {
      ++it;
    }
  }
}

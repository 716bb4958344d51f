#include "scenery/WolkeMovement.h"

#include <algorithm>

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
  for (int i = 0; i < prewarm; ++i) Send(Looks().Range(-2.5f, 2.5f));
  next_ = Looks().Range(interval * 0.5f, interval * 1.5f);
}

void WolkenSpawner::Send(float x) {
  if (!Wolke) return;
  float y = Looks().Range(minY, maxY);
  clouds_.push_back(&scene().Instantiate(Wolke, {x, y}));
}

void WolkenSpawner::Update() {
  next_ -= engine::Time::deltaTime();
  if (next_ <= 0.0f) {
    Send(4.2f);
    next_ = Looks().Range(interval * 0.5f, interval * 1.5f);
  }
  // A cloud is gone once it has left the view over the top or the left edge.
  for (auto it = clouds_.begin(); it != clouds_.end();) {
    engine::GameObject* c = *it;
    engine::Vec2 p = c->Position();
    if (p.x < -4.5f || p.y > 6.0f) {
      scene().Destroy(*c);
      it = clouds_.erase(it);
    } else {
      ++it;
    }
  }
}

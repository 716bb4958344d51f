/*
 * Moves the weather pictures on real time. Regen and Blaetterwind create their sprites in Start
 * and recycle them at the view's edges, so none are created or destroyed later. Hitzeflimmern and
 * Sonnenschein remember a rest position or scale in Start and compute each frame from it, which
 * keeps the motion from building up. Farbschleier just switches its tint along with itself.
 */
#include "scenery/Wettereffekte.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace {

engine::Random& Looks() { return engine::Engine::Get().sceneryRandom(); }

// The view in world units, with a margin so that things enter and leave unseen.
constexpr float kLeft = -3.4f, kRight = 3.4f, kBottom = -5.4f, kTop = 5.4f;

engine::GameObject& Sprite(engine::GameObject& parent, const char* name, const char* picture, engine::Vec2 size,
                           int order) {
  engine::GameObject& o = parent.CreateChild(name);
  o.size = size;
  o.AddComponent<engine::SpriteRenderer>(picture, order);
  return o;
}

}  // namespace

void Regen::Start() {
  // The drops lean with the wind.
  float lean = std::atan2(-wind.x, -wind.y) * 57.2957795f;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& d = Sprite(gameObject(), "Drop", "weather/raindrop", {0.15f, 0.3f}, order);
    // The extra 1.5 units on the right make up for the leftward wind, which would otherwise leave
    // the lower right bare.
    d.localPosition = {Looks().Range(kLeft, kRight + 1.5f), Looks().Range(kBottom, kTop)};
    // The default wind of (-1.4, -9.5) gives a lean of about 8.4 degrees, so the rotation is -8.4.
    d.rotation = -lean;
    float size = Looks().Range(0.7f, 1.1f);
    d.localScale = {size, size};
    drops_.push_back({&d, Looks().Range(0.8f, 1.2f)});
  }
}

void Farbschleier::OnEnable() {
  if (tint) tint->SetActive(true);
}

void Farbschleier::OnDisable() {
  if (tint) tint->SetActive(false);
}

void Regen::Update() {
  float dt = engine::Time::unscaledDeltaTime();
  for (Drop& d : drops_) {
    engine::Vec2& p = d.object->localPosition;
    p += wind * (dt * d.speed);
    if (p.y < kBottom) {
      // The random extra height keeps drops that left together from returning in one row.
      p.y = kTop + Looks().Range(0.0f, 0.6f);
      p.x = Looks().Range(kLeft, kRight + 1.5f);
    }
  }
}

void Hitzeflimmern::Start() {
  // A null band still gets an entry, so home_ and bands share indices; bands must not grow after
  // this.
  for (engine::SpriteRenderer* b : bands) home_.push_back(b ? b->gameObject().localPosition : engine::Vec2{});
}

void Hitzeflimmern::Update() {
  time_ += engine::Time::unscaledDeltaTime();
  for (size_t i = 0; i < bands.size(); ++i) {
    if (!bands[i]) continue;
    // The offset of 1.7 per band keeps them from wavering in unison.
    float t = time_ * 0.9f + static_cast<float>(i) * 1.7f;
    engine::GameObject& o = bands[i]->gameObject();
    o.localPosition = home_[i] + engine::Vec2{std::sin(t) * 0.25f, std::sin(t * 1.3f) * 0.05f};
    o.localScale.y = 1.0f + 0.15f * std::sin(t * 2.1f);
    bands[i]->color.a = 0.55f + 0.35f * std::sin(t * 0.7f);
  }
}

void Sonnenschein::Start() { scale_ = gameObject().localScale; }

void Sonnenschein::Update() {
  time_ += engine::Time::unscaledDeltaTime();
  float k = 1.0f + 0.03f * std::sin(time_ * 1.6f);
  gameObject().localScale = scale_ * k;
  if (glare) {
    // Six degrees per second, a full turn each minute.
    glare->rotation = time_ * 6.0f;
    if (auto* sr = glare->GetComponent<engine::SpriteRenderer>()) sr->color.a = 0.6f + 0.3f * std::sin(time_ * 1.1f);
  }
}

void Blaetterwind::Start() {
  for (int i = 0; i < count; ++i) {
    engine::GameObject& l = Sprite(gameObject(), "Leaf", "weather/leaf", {0.3f, 0.3f}, order);
    l.localPosition = {Looks().Range(kLeft, kRight), Looks().Range(-4.0f, 3.0f)};
    leaves_.push_back({&l,
                       {Looks().Range(-1.3f, -0.7f), Looks().Range(-0.25f, 0.05f)},
                       Looks().Range(60.0f, 160.0f),
                       Looks().Range(0.0f, 6.0f)});
  }
}

void Blaetterwind::Update() {
  float dt = engine::Time::unscaledDeltaTime();
  time_ += dt;
  for (Leaf& l : leaves_) {
    engine::Vec2& p = l.object->localPosition;
    p += l.velocity * dt;
    // Adds a sway of about 0.2 units either side of the leaf's straight path.
    p.y += std::sin(time_ * 2.0f + l.phase) * 0.4f * dt;
    l.object->rotation += l.spin * dt;
    // The horizontal velocity is always negative, so only the left edge needs a check.
    if (p.x < kLeft - 0.3f) {
      p.x = kRight + 0.3f;
      p.y = Looks().Range(-4.0f, 3.0f);
    }
  }
}

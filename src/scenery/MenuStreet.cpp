#include "scenery/MenuStreet.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/UI.h"
#include "scenery/WalkCycle.h"

namespace {

constexpr float kTwoPi = 6.28318531f;

float Dt() { return engine::Time::unscaledDeltaTime(); }
engine::Random& Rng() { return engine::Engine::Get().sceneryRandom(); }

}  // namespace

// ---------------------------------------------------------------- variant

void MoveBackGround::Start() {
  if (anim) anim->SetInteger("BgAnim", engine::Engine::Get().settings().GetInt("BG_Anim", 0));
  Update();
}

void MoveBackGround::Update() {
  int v = anim && anim->GetInteger("BgAnim") >= 1 ? 1 : 0;
  if (v == shown_) return;
  shown_ = v;
  for (size_t i = 0; i < variants.size(); ++i) {
    if (variants[i]) variants[i]->SetActive(static_cast<int>(i) == v);
    if (overlays[i]) overlays[i]->SetActive(static_cast<int>(i) == v);
  }
}

// ---------------------------------------------------------------- walkers

void MenuWalkers::Start() {
  for (size_t i = 0; i < walkers.size(); ++i) Send(walkers[i], true);
  if (coin) coin->SetActive(false);
}

void MenuWalkers::Send(Walker& w, bool first) {
  engine::Random& r = Rng();
  int look = r.Range(0, 8);
  for (size_t i = 0; i < w.parts.size() && i < std::size(kWalkerRig); ++i) {
    w.parts[i]->sprite = "NPC_SPRITES/look" + std::to_string(look) + "/" + kWalkerRig[i].name;
  }
  bool child = look == 1 || look == 3 || look == 7;
  float s = child ? 0.86f : 1.0f;
  w.dir = r.Range(0, 2) == 0 ? 1 : -1;
  w.speed = r.Range(46.0f, 72.0f);
  w.buys = r.Range(0, 100) < 55;
  w.served = false;
  w.pause = 0.0f;
  w.x = w.dir > 0 ? -50.0f : engine::kViewWidth + 50.0f;
  // At the start the street is already busy: people are spread along it.
  w.wait = first ? 0.0f : r.Range(0.4f, 3.5f);
  if (first) w.x = r.Range(-30.0f, engine::kViewWidth + 30.0f);
  if (first && std::fabs(w.x - standX) < 80.0f) w.served = true;
  w.y = laneY + r.Range(-4.0f, 4.0f);
  if (w.rig) {
    w.rig->localScale = {s * static_cast<float>(w.dir), s};
    w.rig->localPosition = {w.x, w.y};
    w.rig->SetActive(w.wait <= 0.0f);
  }
  if (w.bubble) w.bubble->SetActive(false);
  if (w.anim) w.anim->SetBool("Walking", true);
}

void MenuWalkers::Update() {
  const float dt = Dt();
  bool waving = false;
  for (Walker& w : walkers) {
    if (!w.rig) continue;
    if (w.wait > 0.0f) {
      w.wait -= dt;
      if (w.wait <= 0.0f) w.rig->SetActive(true);
      continue;
    }
    if (w.pause > 0.0f) {
      w.pause -= dt;
      waving = true;
      // Half way through the stop the lemonade is served: a happy face and a coin.
      if (w.pause < 1.4f && w.bubble && !w.bubble->activeSelf()) {
        w.bubble->SetActive(true);
        if (coin) {
          coin->SetActive(true);
          coinTime_ = 0.0f;
        }
      }
      if (w.pause <= 0.0f) {
        w.served = true;
        if (w.anim) w.anim->SetBool("Walking", true);
      }
      continue;
    }
    if (w.bubble && w.bubble->activeSelf() && std::fabs(w.x - standX) > 90.0f) w.bubble->SetActive(false);
    float before = w.x;
    w.x += static_cast<float>(w.dir) * w.speed * dt;
    if (w.buys && !w.served && (before - standX) * (w.x - standX) <= 0.0f) {
      w.x = standX;
      w.pause = 2.8f;
      if (w.anim) w.anim->SetBool("Walking", false);
    }
    float step = w.cycle ? std::fabs(std::sin(w.cycle->Phase())) * w.cycle->Amount() : 0.0f;
    w.rig->localPosition = {w.x, w.y - step * 2.5f};
    if (w.x < -70.0f || w.x > engine::kViewWidth + 70.0f) Send(w, false);
  }
  if (mascot) {
    waveTime_ = waving ? waveTime_ + dt : 0.0f;
    // The lemon waves in beats while someone is at the counter.
    bool up = waving && std::fmod(waveTime_, 0.8f) < 0.5f;
    mascot->sprite = up ? mascotWave : mascotIdle;
  }
  if (coin && coin->activeSelf()) {
    coinTime_ += dt;
    float k = coinTime_ / 0.9f;
    coin->localPosition.y = -40.0f * k;
    if (auto* img = coin->GetComponent<engine::Image>()) img->color.a = std::fmax(0.0f, 1.0f - k * k);
    if (k >= 1.0f) coin->SetActive(false);
  }
}

// ---------------------------------------------------------------- drift and twinkle

void MenuDrift::Start() {
  homeY_ = gameObject().localPosition.y;
  clock_ = Rng().Range(0.0f, 5.0f);
}

void MenuDrift::Update() {
  const float dt = Dt();
  clock_ += dt;
  engine::GameObject& o = gameObject();
  o.localPosition.x += speed * dt;
  if (speed > 0.0f && o.localPosition.x > to) o.localPosition.x = from;
  if (speed < 0.0f && o.localPosition.x < from) o.localPosition.x = to;
  if (bob != 0.0f) o.localPosition.y = homeY_ + std::sin(clock_ * 2.6f) * bob;
  if (!frameA.empty()) {
    if (auto* img = o.GetComponent<engine::Image>())
      img->sprite = std::fmod(clock_, frameTime * 2.0f) < frameTime ? frameA : frameB;
  }
}

void MenuTwinkle::Start() { home_ = gameObject().localPosition; }

void MenuTwinkle::Update() {
  clock_ += Dt();
  float wave = 0.5f + 0.5f * std::sin(kTwoPi * (clock_ / std::fmax(0.1f, period) + phase));
  if (auto* img = gameObject().GetComponent<engine::Image>()) img->color.a = low + (high - low) * wave;
  if (wander > 0.0f) {
    gameObject().localPosition = {home_.x + std::sin(clock_ * 0.7f + phase * 6.0f) * wander,
                                  home_.y + std::cos(clock_ * 0.9f + phase * 5.0f) * wander * 0.6f};
  }
}

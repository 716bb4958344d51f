/*
 * Brings the menu street to life through walkers that register with MenuWalkers in Start and leave
 * it in OnDestroy, so one list serves both the choice of an unworn look and the mascot's wave. A
 * walker that reaches standX may pause there, and half way through it calls Paid, which restarts
 * the coin's rise. MenuSpawner only raises a flag on an entrance, while MenuWalkers::Start calls
 * the entrances directly and spreads the first people itself. The variant, drift and twinkle
 * components work independently of the walkers.
 */
#include "scenery/MenuStreet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "day/Spawner_verteilung.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "scenery/RandomLook.h"
#include "scenery/WalkCycle.h"

namespace {

constexpr float kTwoPi = 6.28318531f;

// Real time, so walkers, coin, drift and twinkle ignore the game's time scale; MenuSpawner counts
// scaled time instead.
float Dt() { return engine::Time::unscaledDeltaTime(); }
engine::Random& Rng() { return engine::Engine::Get().sceneryRandom(); }

}  // namespace

// ---------------------------------------------------------------- variant

void MoveBackGround::Start() {
  if (anim) anim->SetInteger("BgAnim", engine::Engine::Get().settings().GetInt("BG_Anim", 0));
  Update();
}

void MoveBackGround::Update() {
  // A value of 1 or more shows variant 1; anything else, a missing animator included, shows
  // variant 0. As shown_ starts at -1, the first call always sets the objects.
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
  if (coin) coin->SetActive(false);
  // At the start the street is already busy: people are spread along it.
  engine::Random& r = Rng();
  for (int i = 0; i < initial; ++i) {
    NPC_Spawner* from = entrances[static_cast<size_t>(r.Range(0, 2))];
    if (!from) continue;
    engine::GameObject* o = from->NPCSpawnen(1);
    MenuWalker* w = o ? o->GetComponent<MenuWalker>() : nullptr;
    if (!w) continue;
    // Apart from each other, and not at the counter.
    float lane = (engine::kViewWidth + 60.0f) / static_cast<float>(initial);
    // Each person gets a lane of their own and stays within its middle 70 percent, so neighbours
    // start at least 0.3 lanes apart before the counter adjustment below.
    w->x = -30.0f + lane * (static_cast<float>(i) + r.Range(0.15f, 0.85f));
    if (std::fabs(w->x - standX) < 70.0f) w->x = standX + (w->x < standX ? -80.0f : 80.0f);
    // Must be set before the walker's Start reads it, or Start would move the walker back to its
    // entrance.
    w->placed = true;
  }
}

void MenuWalkers::Add(MenuWalker* w) { walkers_.push_back(w); }

void MenuWalkers::Remove(MenuWalker* w) {
  walkers_.erase(std::remove(walkers_.begin(), walkers_.end(), w), walkers_.end());
}

void MenuWalkers::Paid() {
  if (!coin) return;
  coin->SetActive(true);
  coinTime_ = 0.0f;
}

void MenuWalkers::Update() {
  const float dt = Dt();
  bool waving = false;
  for (const MenuWalker* w : walkers_) waving = waving || w->Pausing();
  if (mascot) {
    // Resetting to zero while nobody pauses makes the next wave begin with the arm up: 0.5 s up,
    // then 0.3 s down.
    waveTime_ = waving ? waveTime_ + dt : 0.0f;
    // The lemon waves in beats while someone is at the counter.
    bool up = waving && std::fmod(waveTime_, 0.8f) < 0.5f;
    mascot->sprite = up ? mascotWave : mascotIdle;
  }
  if (coin && coin->activeSelf()) {
    coinTime_ += dt;
    // k runs from 0 to 1 in 0.9 s. At 0.45 s it is 0.5, so the coin has risen 20 pixels and its
    // alpha is 0.75.
    float k = coinTime_ / 0.9f;
    coin->localPosition.y = -40.0f * k;
    if (auto* img = coin->GetComponent<engine::Image>()) img->color.a = std::fmax(0.0f, 1.0f - k * k);
    if (k >= 1.0f) coin->SetActive(false);
  }
}

void MenuWalker::Start() {
  engine::Random& r = Rng();
  // A look that nobody on the street wears now, so two alike never walk side by side.
  std::vector<int> free;
  // This walker joins the street's list only further down, so its own look is not counted here.
  // When all looks are worn, any of them may be drawn again.
  for (int l = 0; l < RandomLook::kLooks; ++l) {
    bool worn = false;
    if (street)
      for (const MenuWalker* w : street->walkers()) worn = worn || w->look == l;
    if (!worn) free.push_back(l);
  }
  look = free.empty() ? r.Range(0, RandomLook::kLooks)
                      : free[static_cast<size_t>(r.Range(0, static_cast<int>(free.size())))];
  for (size_t i = 0; i < parts.size() && i < std::size(kWalkerRig); ++i) {
    parts[i]->sprite = "NPC_SPRITES/look" + std::to_string(look) + "/" + kWalkerRig[i].name;
  }
  bool child = look == 1 || look == 3 || look == 7;
  float s = child ? 0.86f : 1.0f;
  speed_ = r.Range(46.0f, 72.0f);
  buys_ = r.Range(0, 100) < 55;
  if (!street) return;
  street->Add(this);
  if (!placed) x = dir > 0 ? -50.0f : engine::kViewWidth + 50.0f;
  // Someone who starts past the stand has been there already.
  served_ = (x - street->standX) * static_cast<float>(dir) > 0.0f;
  y_ = street->laneY + r.Range(-4.0f, 4.0f);
  // A negative x scale mirrors the figure for people walking left.
  gameObject().localScale = {s * static_cast<float>(dir), s};
  gameObject().localPosition = {x, y_};
  if (bubble) bubble->SetActive(false);
  if (anim) anim->SetBool("Walking", true);
}

void MenuWalker::OnDestroy() {
  if (street) street->Remove(this);
}

void MenuWalker::Update() {
  if (!street) return;
  const float dt = Dt();
  if (pause_ > 0.0f) {
    pause_ -= dt;
    // Half way through the stop the lemonade is served: a happy face and a coin.
    if (pause_ < 1.4f && bubble && !bubble->activeSelf()) {
      bubble->SetActive(true);
      street->Paid();
    }
    if (pause_ <= 0.0f) {
      pause_ = 0.0f;
      served_ = true;
      if (anim) anim->SetBool("Walking", true);
    }
    return;
  }
  // The happy face stays up while the buyer walks on and goes out 90 pixels from the stand.
  if (bubble && bubble->activeSelf() && std::fabs(x - street->standX) > 90.0f) bubble->SetActive(false);
  float before = x;
  x += static_cast<float>(dir) * speed_ * dt;
  // The product is zero or negative when this step reached or crossed the stand, however long the
  // frame was: from 328 to 331 with the stand at 330 gives -2 * 1. After the stop x equals standX
  // exactly, so served_ is what keeps the walker from stopping again.
  if (buys_ && !served_ && (before - street->standX) * (x - street->standX) <= 0.0f) {
    x = street->standX;
    pause_ = 2.8f;
    if (anim) anim->SetBool("Walking", false);
  }
  float step = cycle ? std::fabs(std::sin(cycle->Phase())) * cycle->Amount() : 0.0f;
  gameObject().localPosition = {x, y_ - step * 2.5f};
  // The margin lies beyond the entry points at 50 pixels outside the view, so newcomers are not
  // removed as they enter.
  if (x < -70.0f || x > engine::kViewWidth + 70.0f) scene().Destroy(gameObject());
}

void MenuSpawner::Update() {
  // timeleft counts up to spawntime, not down. If the drawn entrance is null, the turn passes
  // without a walker and the count restarts anyway.
  if (timeleft >= spawntime) {
    if (NPC_Spawner* s = Spawner[static_cast<size_t>(engine::Engine::Get().sceneryRandom().Range(0, 2))])
      s->Spawnen = true;
    timeleft = 0.0f;
  } else {
    timeleft += engine::Time::deltaTime();
  }
}

// ---------------------------------------------------------------- drift and twinkle

void MenuDrift::Start() {
  homeY_ = gameObject().localPosition.y;
  // A random start keeps several drifting pictures from bobbing and flapping in step.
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
  // With frameTime 0.18 the clock wraps every 0.36 s: frameA for the first half, frameB for the
  // second.
  if (!frameA.empty()) {
    if (auto* img = o.GetComponent<engine::Image>())
      img->sprite = std::fmod(clock_, frameTime * 2.0f) < frameTime ? frameA : frameB;
  }
}

void MenuTwinkle::Start() { home_ = gameObject().localPosition; }

void MenuTwinkle::Update() {
  clock_ += Dt();
  // phase is a share of the period: 0.25 starts at the brightest point. The lower bound of 0.1
  // keeps a zero period from dividing by zero.
  float wave = 0.5f + 0.5f * std::sin(kTwoPi * (clock_ / std::fmax(0.1f, period) + phase));
  if (auto* img = gameObject().GetComponent<engine::Image>()) img->color.a = low + (high - low) * wave;
  if (wander > 0.0f) {
    gameObject().localPosition = {home_.x + std::sin(clock_ * 0.7f + phase * 6.0f) * wander,
                                  home_.y + std::cos(clock_ * 0.9f + phase * 5.0f) * wander * 0.6f};
  }
}

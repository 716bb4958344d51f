#include "scenery/moneyflash.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UI.h"

namespace {

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void moneyflash::Awake() {
  anim_ = gameObject().GetComponent<engine::Animator>();
  if (!anim_) anim_ = &gameObject().AddComponent<engine::Animator>();
  auto* text = gameObject().GetComponent<engine::Text>();
  engine::Color base = text ? text->color : engine::Color::White();
  engine::Vec2 scale = gameObject().localScale;
  auto flash = [base, scale](engine::Color tint) {
    return [base, scale, tint](engine::GameObject& o, float t) {
      float k = std::clamp(1.0f - t, 0.0f, 1.0f);
      if (auto* tx = o.GetComponent<engine::Text>()) tx->color = Mix(base, tint, k);
      o.localScale = scale * (1.0f + 0.15f * k);
    };
  };
  anim_->AddState({"Idle",
                   0.0f,
                   false,
                   [base, scale](engine::GameObject& o, float) {
                     if (auto* tx = o.GetComponent<engine::Text>()) tx->color = base;
                     o.localScale = scale;
                   },
                   {}});
  anim_->AddState({"Red", 0.6f, false, flash(engine::Color::Hex("#E5484D")), {}});
  anim_->AddState({"Green", 0.6f, false, flash(engine::Color::Hex("#2E7D32")), {}});
  anim_->AddTransition({"", "Red", "red", nullptr, false});
  anim_->AddTransition({"", "Green", "green", nullptr, false});
  anim_->AddTransition({"Red", "Idle", "", nullptr, true});
  anim_->AddTransition({"Green", "Idle", "", nullptr, true});
  anim_->unscaledTime = true;
}

void moneyflash::flash_red() {
  if (anim_) anim_->SetTrigger("red");
}

void moneyflash::flash_green() {
  if (anim_) anim_->SetTrigger("green");
}

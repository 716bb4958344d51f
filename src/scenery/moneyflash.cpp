/*
 * Builds a small animator in Awake with a resting state and two flash states, which flash_red and
 * flash_green start through triggers. The states write the text's colour and the object's scale.
 */
#include "scenery/moneyflash.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

namespace {

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void moneyflash::Awake() {
  anim_ = gameObject().GetComponent<engine::Animator>();
  if (!anim_) anim_ = &gameObject().AddComponent<engine::Animator>();
  auto* text = gameObject().GetComponent<engine::Text>();
  const engine::Color ink = text ? text->color : engine::Color::White();
  const engine::Color red = engine::Color::Hex("#E5484D");
  // Money below zero stays red between flashes, so a debt never goes unseen.
  auto rest = [ink, red] { return Game_Variables::Geld < 0.0f ? red : ink; };
  // Colour and scale are captured once here, so changes made to them elsewhere later are
  // overwritten by the states.
  engine::Vec2 scale = gameObject().localScale;
  auto flash = [rest, scale](engine::Color tint) {
    return [rest, scale, tint](engine::GameObject& o, float t) {
      // k falls from 1 to 0 as t rises from 0 to 1: the flash starts in full tint at 1.15 times
      // the size, and at t 0.5 is half mixed at 1.075. It fades towards rest(), which reads the
      // money anew on each call.
      float k = std::clamp(1.0f - t, 0.0f, 1.0f);
      if (auto* tx = o.GetComponent<engine::Text>()) tx->color = Mix(rest(), tint, k);
      o.localScale = scale * (1.0f + 0.15f * k);
    };
  };
  anim_->AddState({"Idle",
                   0.0f,
                   false,
                   [rest, scale](engine::GameObject& o, float) {
                     if (auto* tx = o.GetComponent<engine::Text>()) tx->color = rest();
                     o.localScale = scale;
                   },
                   {}});
  anim_->AddState({"Red", 0.6f, false, flash(red), {}});
  anim_->AddState({"Green", 0.6f, false, flash(engine::Color::Hex("#2E7D32")), {}});
  anim_->AddTransition({"", "Red", "red", nullptr, false});
  anim_->AddTransition({"", "Green", "green", nullptr, false});
  anim_->AddTransition({"Red", "Idle", "", nullptr, true});
  anim_->AddTransition({"Green", "Idle", "", nullptr, true});
  // Flashes keep their length when game time is paused or sped up.
  anim_->unscaledTime = true;
}

void moneyflash::flash_red() {
  // Before Awake there is no animator, and the request is dropped.
  if (anim_) anim_->SetTrigger("red");
}

void moneyflash::flash_green() {
  if (anim_) anim_->SetTrigger("green");
}

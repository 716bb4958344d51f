#pragma once

#include <cmath>

#include "engine/Animator.h"
#include "engine/Object.h"

// On the money display: fires its animation trigger "red" (money spent) or "green"
// (money earned); the animation tints the text and pops it a little. The scene flashes it
// when the money changes in play (GameEvents::MoneyChanged).
class moneyflash : public engine::Component {
 public:
  void Awake() override;

  void flash_red();
  void flash_green();
  // Red for money out (a price of 0 paid counts as out), green for money in.
  void Flash(float delta) { std::signbit(delta) ? flash_red() : flash_green(); }

 private:
  engine::Animator* anim_ = nullptr;
};

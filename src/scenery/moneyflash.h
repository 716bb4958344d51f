#pragma once

#include "engine/Animator.h"
#include "engine/Object.h"

// On the money display: fires its animation trigger "red" (money spent) or "green"
// (money earned); the animation tints the text and pops it a little.
class moneyflash : public engine::Component {
 public:
  void Awake() override;

  void flash_red();
  void flash_green();

  // The scene's money display, if it has one.
  static void FlashRed();
  static void FlashGreen();

 private:
  engine::Animator* anim_ = nullptr;
};

#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

// Gives every customer one of several looks: after the customer's first frame of updates,
// every picture of the customer whose name matches a picture of the chosen sheet
// ("NPC_SPRITES/<name>") is replaced by the sheet's picture. Our rigs animate by turning
// their parts and never swap pictures, so the look stays without being put on again;
// `Apply()` puts it on again after anything that did swap them.
class RandomLook : public engine::Component {
 public:
  // The looks the game has: the sheets "NPC_SPRITES/look0" to "look7".
  static constexpr int kLooks = 8;

  std::vector<std::string> spritesheetname;
  int aussehenZufall = 0;
  bool TestSprite = false;
  int TestInt = 1;

  void Start() override;
  void LateUpdate() override;
  void Apply();

 private:
  struct Swap {
    engine::SpriteRenderer* renderer;
    std::string picture;
  };
  void Prepare();
  bool prepared_ = false;
  std::vector<Swap> swaps_;
};

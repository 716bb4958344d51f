#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

// The street scene's queue registry: customer IDs from 101 and the five queue slots (slot
// 0 is the counter). Despite its name it is no test: the name is the game's own, kept for
// the component that also carries the slots' debug display.
class testScript : public engine::Component {
 public:
  static inline int ID = 100;
  static inline std::array<int, 5> Warteschlange{};
  // Where the customer of each slot stands (world units).
  static inline std::array<engine::Vec2, 5> trigger{};

  engine::Text* Debugtext = nullptr;

  void Awake() override;
  void Update() override;

  static int GiveId() { return ++ID; }
  static void ResetRegistry();
  void DebugText();
};

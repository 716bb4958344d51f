#pragma once

#include <vector>

#include "engine/Object.h"

// An optional decoration: unless `Immerspawnen`, it stays in the scene with a chance of
// `Spawnchance` in 10.
class RandomSpanwer : public engine::Component {
 public:
  int Spawnchance = 5;
  bool Immerspawnen = false;

  void Start() override;
};

// Beach decoration: one of two sets is laid out, none on a rainy day.
class Strandset : public engine::Component {
 public:
  std::vector<engine::GameObject*> sets;

  void Start() override;
};

// On a stand: its first child (the neon sign) shows exactly when the sign is owned.
class CheckSign : public engine::Component {
 public:
  void Start() override;
};

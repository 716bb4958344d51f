#pragma once

#include <array>

#include "engine/Object.h"

namespace engine {
class Text;
}

// The day's customer outcomes (indexes 0-3 served with taste score 0-3, 4 gave up
// waiting, 5 refused the price, 6 turned away by an empty stand, 7 turned away by a full
// queue), and their display on the day report.
class SkipDayCostumer : public engine::Component {
 public:
  static inline std::array<int, 8> CostumerEmotionCounter{};

  std::array<engine::Text*, 8> Costumer{};

  void Start() override;
  // Writes the counters into the texts (the report calls it when it shows).
  void Refresh();
};

#pragma once

#include <array>

#include "engine/Object.h"

namespace engine {
class Text;
}

// The day's customer outcomes and their display on the day report.
class SkipDayCostumer : public engine::Component {
 public:
  // The outcome counters by index; the served ones count by taste score.
  enum Outcome : size_t {
    kServed0 = 0,     // served, taste score 0 (1 to 3 follow at 1 to 3)
    kServed3 = 3,     // served, taste score 3: delighted
    kGaveUp = 4,      // waited too long
    kRefused = 5,     // refused the price
    kStandEmpty = 6,  // turned away by an empty stand
    kQueueFull = 7,   // turned away by a full queue
  };
  static inline std::array<int, 8> CostumerEmotionCounter{};

  std::array<engine::Text*, 8> Costumer{};

  void Start() override;
  // Writes the counters into the texts (the report calls it when it shows).
  void Refresh();
};

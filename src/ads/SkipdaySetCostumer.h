#pragma once

#include <array>
#include <vector>

#include "engine/Object.h"

// The day report's row of customer cards, one per planned buyer of the day: the cards of
// buyers beyond the day's count are hidden. Each card shows how its buyer's day ended, in
// the order of the outcome counters (served happiest first, then those who walked away).
class SkipdaySetCostumer : public engine::Component {
 public:
  std::vector<engine::GameObject*> Cards;
  // Cards per row, and the card size and gap in pixels, for laying out the shown ones.
  int perRow = 35;
  float cardWidth = 10.0f;
  float cardHeight = 14.0f;
  float gap = 1.0f;
  // A picture of a day (the tutorial): these buyers and outcomes instead of the day's.
  int previewBuyers = -1;
  std::array<int, 8> previewCounts{};

  void Start() override { KillCards(); }
  void KillCards();
  // Names the card of a customer (nothing reads the name; the emotion is not used).
  void SetCards(int Costumerid, int Emotion);
};

#pragma once

// Skip day: the rest of the day is settled at once by a quick estimate instead of being
// played. Of the buyers still to come, a random share reaches the counter and goes through
// the selling rules; the others count as having waited too long.
struct SkipDaySettlement {
  // Settles the buyers that have not been settled yet (the street is already empty).
  static void Settle();
  // The share in percent (0 to 100) of the remaining buyers who reach the counter: 80 to
  // 130 by a draw, narrowed by each of six pieces of equipment and widened by the location.
  static int Zufallbedienen();
  // Mixes a new pitcher when the old one is empty; without lemons or sugar for it the stand
  // is out of business.
  static void RefillPitcher();
};

#pragma once

// The clock of the street day being played: seconds of game time since the day opened.
// The day cycle (Spielzeit) advances it; displays and scenery follow it from here, so that
// they need nothing of the rules.
struct DayClock {
  static inline float Zeitzaehler = 0.0f;
};

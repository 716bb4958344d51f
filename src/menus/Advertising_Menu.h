#pragma once

#include "engine/Object.h"

// One campaign panel of the advertising menu, and the class-wide advertising rules: the
// day's strength from the running campaigns and the countdown at each day close.
class Advertising_Menu : public engine::Component {
 public:
  // The day close's countdown of the campaigns.
  static void WerbungNewDay();
  // The day's advertising strength, computed when a day is started.
  static void WerbungAufrechnen();
};

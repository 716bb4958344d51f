#pragma once

#include "engine/Object.h"
#include "text/TextKeys.h"

// The day start of the management scene: counts the day when the scene starts, checks
// that a day may begin and starts the fade-out, whose end opens the day
// (GameFlow::OpenDay).
// Whether a stand (1 to 5) may open at a location of a season: the big stands do not fit
// the neighbourhood and the Halloween town of the first season.
bool StandFits(int season, int welchesLVL, int stand);

class Start_Day : public engine::Component {
 public:
  void Start() override;
  // The day-start control.
  void kannstarten();

  // Why a day may not start now: the warning key, or no key when it may.
  static TextKey Hindernis();
};

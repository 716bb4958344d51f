#pragma once

#include "engine/Object.h"

class Ads_Manager;
class Spielzeit;

// The adverts of a street scene, with an advert manager of its own: the booked in-app
// video as soon as one is ready while the day is open (until closing time), and an
// interstitial on every third use of the skip-day control.
class SkipDayAD : public engine::Component {
 public:
  Ads_Manager* adManager = nullptr;
  // The day cycle, whose report ends the wait for the in-app video (found when unset).
  Spielzeit* day = nullptr;

  void Awake() override;
  void Start() override;
  // The in-app advert check, after the other components' frame step.
  void LateUpdate() override;
  // Bound to the skip-day control, after the skip itself.
  void ShowVideoAd();

 private:
  bool dayOver_ = false;
};

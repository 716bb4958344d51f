#include "ads/SkipDayAD.h"

#include "ads/Ads_Manager.h"
#include "day/Spielzeit.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "state/DayClock.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

void SkipDayAD::Awake() { adManager = &gameObject().AddComponent<Ads_Manager>(); }

void SkipDayAD::Start() {
  if (!day) day = scene().FindObjectOfType<Spielzeit>(true);
}

void SkipDayAD::LateUpdate() {
  if (dayOver_) return;
  if (DayClock::Zeitzaehler >= GV::Spielzeit || (day && day->infoboxActivate)) {
    // Closing time (or a skipped day's report): a video now would come too late for the
    // day's bonus. A booking still pending stays for the next day, and the report, which
    // opens later, tells the player.
    dayOver_ = true;
    if (GV::InADD > 0) {
      engine::Log().warn("the booked video advert could not be shown today; it stays booked");
      GV::WerbungKonnteNichtAngezeigtWerden = true;
    }
    return;
  }
  if (GV::InADD <= 0) return;
  if (adManager && adManager->RewardedReady()) {
    adManager->ShowmyRewardedAD();
    GV::InADD = 0;
  }
}

void SkipDayAD::ShowVideoAd() {
  if (GV::InADD != 0) {
    engine::Log().info("<color=green>Keine Werbung abgespielt da schon vorher werbung geschaut</color>");
    return;
  }
  if (GV::SkipdayAdCounter > 1) {
    if (adManager) adManager->ShowMyInterstitialAD();
    GV::SkipdayAdCounter = 0;
  } else {
    GV::SkipdayAdCounter += 1;
  }
  engine::Log().info("<color=red>AD Abgespielt</color>");
}

/*
 * Serves adverts without a network: a load answers at once, and showing opens an AdCard in the
 * active scene. The card's closing callback is turned into the reward and closed events.
 */
#include "ads/CardAdvertService.h"

#include "ads/AdCard.h"
#include "engine/Engine.h"

void CardAdvertService::Initialize(std::function<void()> done) {
  if (done) done();
}

// Calls done before returning. The settings are read on each load, so a changed AdsFail works from
// the next one.
void CardAdvertService::Load(ads::AdFormat format, const std::string& unitId, const ads::AdRequest& /*request*/,
                             ads::LoadDone done) {
  if (!done) return;
  if (ads::AdSettings::Read().allFail) {
    done(nullptr, ads::AdError{"no fill (adverts are switched off by the setting AdsFail)"});
  } else if (unitId.empty()) {
    done(nullptr, ads::AdError{"no unit identifier is set"});
  } else {
    done(std::make_shared<CardAdvert>(format, unitId), std::nullopt);
  }
}

bool CardAdvert::CanShowAd() const {
  return !shown_ && !destroyed_ && engine::Engine::TryGet() && engine::Engine::Get().ActiveScene();
}

std::string CardAdvert::ResponseInfo() const { return "card advert of unit " + unitId_; }

void CardAdvert::Show(std::function<void(const ads::AdReward&)> onReward) {
  if (!CanShowAd()) {
    if (events.failedToOpen)
      events.failedToOpen(ads::AdError{shown_ ? "the advert was shown already" : "the advert cannot be shown"});
    return;
  }
  shown_ = true;
  // The card holds only a weak reference, so it doesn't keep a dropped advert alive; a dropped or
  // destroyed advert reports nothing.
  std::weak_ptr<CardAdvert> self = weak_from_this();
  bool rewarded = format_ != ads::AdFormat::Interstitial;
  AdCard::Open(*engine::Engine::Get().ActiveScene(), rewarded, [self, rewarded, onReward](bool completed) {
    auto ad = self.lock();
    if (!ad || ad->destroyed_) return;
    // The reward must precede closed, whose handler in Ads_Manager clears the flag that getReward
    // reads.
    if (completed && rewarded && onReward) onReward(ads::AdReward{"card", 1.0});
    if (ad->events.closed) ad->events.closed();
  });
  if (events.opened) events.opened();
  if (events.impression) events.impression();
  // Our own card earns nothing; "XXX" is the code for no currency.
  if (events.paid) events.paid(ads::AdValue{0, "XXX"});
}

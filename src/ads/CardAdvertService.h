#pragma once

#include <memory>
#include <string>

#include "ads/AdvertService.h"

// The advert service of our own platforms: it loads at once, and shows an advert as a
// full-screen card of the game's own inside the running scene (the AdCard), with a
// countdown and a close control. Closed after the countdown, a rewarded advert pays its
// reward; closed early it pays nothing. With the setting "AdsFail" = 1, or without a unit
// identifier, every load fails.
class CardAdvertService : public ads::AdvertService {
 public:
  void Initialize(std::function<void()> done) override;
  void Load(ads::AdFormat format, const std::string& unitId, const ads::AdRequest& request,
            ads::LoadDone done) override;
};

// One advert of the card service.
class CardAdvert : public ads::Advert, public std::enable_shared_from_this<CardAdvert> {
 public:
  CardAdvert(ads::AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

  ads::AdFormat Format() const override { return format_; }
  bool CanShowAd() const override;
  void Show(std::function<void(const ads::AdReward&)> onReward) override;
  void Destroy() override { destroyed_ = true; }
  std::string ResponseInfo() const override;

 private:
  ads::AdFormat format_;
  std::string unitId_;
  bool shown_ = false;
  bool destroyed_ = false;
};

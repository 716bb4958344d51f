#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ads/AdvertService.h"
#include "engine/Engine.h"
#include "engine/Object.h"

// Wraps the advert service for one scene: initialises it, loads one rewarded and one
// interstitial advert when it starts, shows them on request and turns a completed
// rewarded advert into the game's reward (the day bonus, or $15 for the money button).
// Every callback of the service is handed over to the main thread and runs in a frame
// step; callbacks that arrive after the manager is gone are dropped.
class Ads_Manager : public engine::Component {
 public:
  static constexpr double kDayBonusPercent = 35.0;
  static constexpr float kMoneyReward = 15.0f;

  // The unit identifiers, read from the advert settings when the manager wakes.
  std::string adUnitId;                     // rewarded (and rewarded interstitial)
  std::string skipDayADID;                  // interstitial
  std::string BanneradUnitId;               // banner: no banner is ever requested
  std::shared_ptr<ads::Advert> bannerView;  // never set

  std::shared_ptr<ads::Advert> _rewardedAd;
  std::shared_ptr<ads::Advert> _interstitialAd;
  std::shared_ptr<ads::Advert> _rewardedInterstitialAd;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadRewardedAd();
  void LoadInterstitialAd();
  void LoadRewardedInterstitialAd();

  // The show operations tell whether an advert is now showing.
  bool ShowmyRewardedAD() { return ShowRewardedAd(); }
  bool ShowRewardedAd();
  bool ShowMyInterstitialAD();
  bool ShowRewardedInterstitialAd();
  // A rewarded advert is held and can be shown.
  bool RewardedReady() const;

  // The reward of a completed rewarded advert.
  void getReward();

  // Kept for the callers that ask for them; they have nothing to do.
  void LoadRewardBasedAd() {}
  void RequestBanner() {}
  void KillBanner() {}
  void CreateBanner() {}
  void ADD_Laden() {}

  // The manager of the active scene (the first one), or nullptr.
  static Ads_Manager* Find();

 private:
  std::shared_ptr<ads::Advert>& Slot(ads::AdFormat format);
  void Load(ads::AdFormat format);
  void AttachRewardedHandlers(ads::Advert& ad);
  void RewardedFailedToOpen();

  // Wraps a callback so that it runs on the main thread, and only while this manager lives.
  template <class... Args, class F>
  std::function<void(Args...)> OnMainThread(F f) {
    std::weak_ptr<char> alive = alive_;
    return [alive, f = std::move(f)](Args... args) {
      engine::Engine* engine = engine::Engine::TryGet();
      if (!engine) return;
      engine->Post([alive, f, ... args = std::move(args)]() {
        if (!alive.expired()) f(args...);
      });
    };
  }

  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

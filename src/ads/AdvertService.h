#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

// The advertising service the game talks to: adverts loaded by unit identifier, a
// readiness test, showing with a reward callback and event callbacks, destroying. A
// service may call back from any thread; the advert manager hands every call over to the
// main thread before it touches the game.
namespace ads {

enum class AdFormat { Rewarded, Interstitial, RewardedInterstitial };

struct AdError {
  std::string message;
};

// What the service says the player earned (only logged: the game's rewards are fixed).
struct AdReward {
  std::string type;
  double amount = 0.0;
};

// What an impression earned, in millionths of the currency.
struct AdValue {
  int64_t micros = 0;
  std::string currency;
};

struct AdRequest {
  std::set<std::string> keywords;
};

// The callbacks of a loaded advert's full-screen life.
struct AdEvents {
  std::function<void(const AdValue&)> paid;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const AdError&)> failedToOpen;
};

// One loaded advert. It can be shown once.
class Advert {
 public:
  virtual ~Advert() = default;
  virtual AdFormat Format() const = 0;
  virtual bool CanShowAd() const = 0;
  // Shows the advert full screen. `onReward` is called when a rewarded advert has been
  // watched to the end (never for an interstitial); the events tell the rest.
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
  // Frees the advert; it cannot be shown afterwards.
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  AdEvents events;
};

using LoadDone = std::function<void(std::shared_ptr<Advert>, std::optional<AdError>)>;

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  // Loads one advert; `done` gets the advert, or none and an error.
  virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) = 0;
};

// The service in use: the stand-in of our platforms unless another was installed.
AdvertService& Service();
// Installs a service (tests, another platform); nullptr goes back to the stand-in.
void InstallService(std::unique_ptr<AdvertService> service);

// The advert settings: stored settings of these keys win over the advert configuration
// shipped with the game ("config/adverts" among the text resources), which wins over
// nothing (an empty unit identifier loads no advert).
struct AdSettings {
  static constexpr const char* kRewardedUnit = "AdUnitRewarded";
  static constexpr const char* kInterstitialUnit = "AdUnitInterstitial";
  static constexpr const char* kBannerUnit = "AdUnitBanner";
  // 1: every advert fails to load (to try the game without adverts).
  static constexpr const char* kAllFail = "AdsFail";

  std::string rewardedUnit;
  std::string interstitialUnit;
  std::string bannerUnit;
  bool allFail = false;

  // Read now, from the running engine's settings and resources.
  static AdSettings Read();
};

}  // namespace ads

/*
 * Holds the one advert service of the program and reads the advert settings. Service creates the
 * card service on first use unless InstallService has put another in place.
 */
#include "ads/AdvertService.h"

#include <map>

#include "ads/CardAdvertService.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "text/I18n.h"

namespace ads {

namespace {

// A function-local static is built on first call, so it doesn't depend on the start-up order of
// other globals.
std::unique_ptr<AdvertService>& Installed() {
  static std::unique_ptr<AdvertService> service;
  return service;
}

}  // namespace

AdvertService& Service() {
  auto& service = Installed();
  if (!service) service = std::make_unique<CardAdvertService>();
  return *service;
}

// Replacing destroys the service before it, so references from earlier Service calls must not be
// kept.
void InstallService(std::unique_ptr<AdvertService> service) { Installed() = std::move(service); }

AdSettings AdSettings::Read() {
  engine::Engine& e = engine::Engine::Get();
  std::map<std::string, std::string> shipped;
  if (std::optional<std::string> text = e.resources().Text("config/adverts")) {
    std::string error;
    if (!I18n::Parse(*text, shipped, &error, false)) engine::Log().warn("advert configuration: {}", error);
  } else {
    engine::Log().warn("no advert configuration (config/adverts); adverts need their unit identifiers as settings");
  }
  const engine::SettingsStore& stored = e.settings();
  auto value = [&](const char* key) {
    auto it = shipped.find(key);
    return stored.GetString(key, it == shipped.end() ? std::string() : it->second);
  };
  AdSettings s;
  s.rewardedUnit = value(kRewardedUnit);
  s.interstitialUnit = value(kInterstitialUnit);
  s.bannerUnit = value(kBannerUnit);
  auto fail = shipped.find(kAllFail);
  // The shipped value counts only as exactly "1"; a stored setting counts when non-zero.
  s.allFail = stored.GetInt(kAllFail, fail != shipped.end() && fail->second == "1" ? 1 : 0) != 0;
  return s;
}

}  // namespace ads

/*
 * Keeps one advert per format for a scene and turns watched adverts into game rewards. Load
 * empties the format's slot and asks the service for a new advert; the answer fills the slot, and
 * rewarded adverts also get their event handlers. The show methods test the slot and pass on a
 * reward callback, which ends in getReward. Infobox::MainMenuWerbung decides whether that pays
 * money or the day bonus, so it has to be set before the show and is cleared on each way out.
 * Service callbacks go through OnMainThread, whose token ends with the manager.
 */
#include "ads/Ads_Manager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "frontend/Infobox.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;
using ads::AdFormat;

namespace {

// The failed and loaded texts are prefixes; the error message or the response info is appended
// when logging.
struct FormatTexts {
  const char* loading;
  const char* failed;
  const char* loaded;
};

// The texts are static, so the returned reference stays valid for callbacks that run much later.
const FormatTexts& TextsOf(AdFormat format) {
  static const FormatTexts kRewarded{"Loading the rewarded ad.", "Rewarded ad failed to load an ad with error : ",
                                     "Rewarded ad loaded with response : "};
  static const FormatTexts kInterstitial{
      "Loading the interstitial ad.",
      "interstitial ad failed to load an ad with error : ", "Interstitial ad loaded with response : "};
  static const FormatTexts kRewardedInterstitial{"Loading the rewarded interstitial ad.",
                                                 "rewarded interstitial ad failed to load an ad with error : ",
                                                 "Rewarded interstitial ad loaded with response : "};
  switch (format) {
    case AdFormat::Interstitial:
      return kInterstitial;
    case AdFormat::RewardedInterstitial:
      return kRewardedInterstitial;
    default:
      return kRewarded;
  }
}

}  // namespace

Ads_Manager* Ads_Manager::Find() {
  engine::Scene* scene = engine::Engine::Get().ActiveScene();
  return scene ? scene->FindObjectOfType<Ads_Manager>(true) : nullptr;
}

void Ads_Manager::Awake() {
  // Read in Awake because Start already loads with these identifiers. Later changes to the
  // settings don't reach this manager.
  ads::AdSettings settings = ads::AdSettings::Read();
  adUnitId = settings.rewardedUnit;
  skipDayADID = settings.interstitialUnit;
  BanneradUnitId = settings.bannerUnit;
}

void Ads_Manager::Start() {
  ads::Service().Initialize(
      OnMainThread<>([] { engine::Log().debug("<color=green>advert service initialised</color>"); }));
  // The loads go out without waiting for the initialisation callback, which only logs. The
  // rewarded interstitial is not loaded here; its own load method has to be called first.
  LoadRewardedAd();
  LoadInterstitialAd();
}

void Ads_Manager::OnDestroy() {
  // Dropped first, so that callbacks already posted, or caused by the Destroy calls below, find
  // the token expired and do nothing.
  alive_.reset();
  for (auto* slot : {&_rewardedAd, &_interstitialAd, &_rewardedInterstitialAd}) {
    if (*slot) (*slot)->Destroy();
    slot->reset();
  }
}

// Returns a reference so that Load can empty and refill the member itself.
std::shared_ptr<ads::Advert>& Ads_Manager::Slot(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return _interstitialAd;
    case AdFormat::RewardedInterstitial:
      return _rewardedInterstitialAd;
    default:
      return _rewardedAd;
  }
}

void Ads_Manager::LoadRewardedAd() { Load(AdFormat::Rewarded); }
void Ads_Manager::LoadInterstitialAd() { Load(AdFormat::Interstitial); }
void Ads_Manager::LoadRewardedInterstitialAd() { Load(AdFormat::RewardedInterstitial); }

void Ads_Manager::Load(AdFormat format) {
  std::shared_ptr<ads::Advert>& held = Slot(format);
  // The old advert goes before the new one is requested, so the slot is empty until the answer
  // arrives, and it stays empty if the load fails.
  if (held) {
    held->Destroy();
    held.reset();
  }
  const FormatTexts& texts = TextsOf(format);
  // Every scene loads its adverts again: routine, so below the file's level.
  engine::Log().debug("{}", texts.loading);
  ads::AdRequest request;
  if (format == AdFormat::RewardedInterstitial) request.keywords.insert("lemonade");
  // Rewarded interstitials share the rewarded unit.
  const std::string& unit = format == AdFormat::Interstitial ? skipDayADID : adUnitId;
  // Captures the bare this pointer, which holds only because OnMainThread checks the token before
  // each call. The slot is looked up again when the answer comes.
  auto done = [this, format](std::shared_ptr<ads::Advert> ad, std::optional<ads::AdError> error) {
    const FormatTexts& t = TextsOf(format);
    // An advert that comes together with an error counts as failed and is not kept.
    if (!ad || error) {
      engine::Log().error("{}{}", t.failed, error ? error->message : std::string("no advert came"));
      return;
    }
    engine::Log().debug("{}{}", t.loaded, ad->ResponseInfo());
    Slot(format) = ad;
    if (format == AdFormat::Rewarded) AttachRewardedHandlers(*ad);
  };
  ads::Service().Load(format, unit, request,
                      OnMainThread<std::shared_ptr<ads::Advert>, std::optional<ads::AdError>>(std::move(done)));
}

void Ads_Manager::AttachRewardedHandlers(ads::Advert& ad) {
  // Keeps only the pointer to the line, so it must be given string literals.
  auto log = [](const char* line) { return [line] { engine::Log().info("{}", line); }; };
  // The wrapper copies the value into the posted call, so the handler doesn't depend on the
  // service's reference, which may be gone by then.
  ad.events.paid = OnMainThread<const ads::AdValue&>(
      [](const ads::AdValue& v) { engine::Log().info("Rewarded ad paid {} {}.", v.micros, v.currency); });
  ad.events.impression = OnMainThread<>(log("Rewarded ad recorded an impression."));
  ad.events.clicked = OnMainThread<>(log("Rewarded ad was clicked."));
  ad.events.opened = OnMainThread<>(log("Rewarded ad full screen content opened."));
  ad.events.closed = OnMainThread<>([] {
    engine::Log().info("Rewarded ad full screen content closed.");
    // A money advert closed before its end pays nothing; the flag must not turn the next
    // in-app advert's day bonus into cash.
    Infobox::MainMenuWerbung = false;
  });
  ad.events.failedToOpen = OnMainThread<const ads::AdError&>([this](const ads::AdError& e) {
    engine::Log().error("Rewarded ad failed to open full screen content with error : {}", e.message);
    RewardedFailedToOpen();
  });
}

// The flag tells who asked. For the money button the player gets a warning at once; otherwise the
// booking is restored.
void Ads_Manager::RewardedFailedToOpen() {
  if (Infobox::MainMenuWerbung) {
    Infobox::MainMenuWerbung = false;
    Infobox::ShowWarning("noVideoAvailable"_k);
    return;
  }
  // The booked in-app advert was not seen: it stays booked, and the day report says so.
  GV::InADD = std::max(GV::InADD, 1);
  GV::WerbungKonnteNichtAngezeigtWerden = true;
}

bool Ads_Manager::RewardedReady() const { return _rewardedAd && _rewardedAd->CanShowAd(); }

bool Ads_Manager::ShowRewardedAd() {
  // Cleared before the readiness test, so it is 0 after a false return as well. A failure event is
  // posted and runs after this method, so its restored booking isn't overwritten here.
  GV::InADD = 0;
  if (!RewardedReady()) return false;
  _rewardedAd->Show(OnMainThread<const ads::AdReward&>([this](const ads::AdReward& reward) {
    engine::Log().info("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
    getReward();
  }));
  return true;
}

bool Ads_Manager::ShowRewardedInterstitialAd() {
  if (!_rewardedInterstitialAd || !_rewardedInterstitialAd->CanShowAd()) return false;
  _rewardedInterstitialAd->Show(OnMainThread<const ads::AdReward&>([this](const ads::AdReward& reward) {
    engine::Log().info("Rewarded interstitial ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
    getReward();
  }));
  return true;
}

bool Ads_Manager::ShowMyInterstitialAD() {
  if (_interstitialAd && _interstitialAd->CanShowAd()) {
    engine::Log().info("Showing interstitial ad.");
    // An interstitial pays nothing, so no reward callback is passed.
    _interstitialAd->Show(nullptr);
    return true;
  }
  engine::Log().error("Interstitial ad is not ready yet.");
  return false;
}

void Ads_Manager::getReward() {
  if (!Infobox::MainMenuWerbung) {
    // Assigned, not added: two watched adverts still give 35, not 70.
    GV::InADDBoni = kDayBonusPercent;
    engine::Log().info("<color=yellow> Get Boni </color>");
    return;
  }
  GV::Geld += kMoneyReward;
  // Raised after the sum is changed, so listeners that read the balance see the new one: from 100
  // it is already 115.
  GameEvents::MoneyChanged.Raise(kMoneyReward);
  // Without this the next day-bonus advert would pay money again.
  Infobox::MainMenuWerbung = false;
  // The paid advert is used up; a new one comes only with the next load.
  if (_rewardedAd) {
    _rewardedAd->Destroy();
    _rewardedAd.reset();
  }
}

// Adverts: the in-app video and its day bonus, the money button's $15, the interstitial on
// every third skip, the advert card of our own service, adverts that fail, and the hand-over
// of service callbacks to the main thread.
#include <memory>
#include <thread>

#include "StreetFixture.h"
#include "ads/AdCard.h"
#include "ads/Ads_Manager.h"
#include "ads/AdvertService.h"
#include "devtools/CheatConsole.h"
#include "frontend/Infobox.h"
#include "text/I18n.h"

namespace {

using GV = Game_Variables;

class AdvertTest : public StreetTest {
 protected:
  bool CardOpen() { return S().Find("AdCard") != nullptr && AdCard::Current() != nullptr; }
  bool Shown(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    return o && o->activeInHierarchy();
  }
  // Lets the card's countdown run out (on the frame time) and closes it.
  void WatchToTheEnd() {
    ASSERT_TRUE(CardOpen());
    Frames(static_cast<int>(AdCard::Current()->duration * 60.0f) + 2);
    ASSERT_TRUE(Shown("AdCard/Collect"));
    Tap("AdCard/Close");
    Frames(1);
  }
  void Skip() {
    Tap("Canvas/Buttons/SkipDay");
    Frames(1);
  }
  void FailAllAdverts() { E().settings().SetInt(ads::AdSettings::kAllFail, 1); }
  // A broke player (no ice, $1) in the management scene asks the money button for a video.
  void AskForTheMoneyVideo() {
    GV::Geld = 1.0f;
    GV::Menge_Eis = 0;
    Load(1);
    Frames(2);
    ASSERT_TRUE(Shown("Canvas/TopBar/MoneyPlusButton"));
    Tap("Canvas/TopBar/MoneyPlusButton");
    Tap("Infobox/AdvertisingMainMenu/Card/Watch");
  }
};

TEST_F(AdvertTest, EveryThirdSkipShowsOneInterstitial) {
  const int after[] = {1, 2, 0};
  for (int press = 0; press < 3; ++press) {
    Load(3);
    Frames(2);
    Skip();
    EXPECT_EQ(GV::SkipdayAdCounter, after[press]) << press;
    EXPECT_EQ(CardOpen(), press == 2) << press;
  }
  // An interstitial: no reward to wait for, and closing it pays nothing.
  EXPECT_EQ(TextAt("AdCard/Card/Strip/Title"), I18n::T("adCardAdvert"_k));
  EXPECT_FALSE(Shown("AdCard/Card/Hint"));
  float money = GV::Geld;
  WatchToTheEnd();
  EXPECT_FALSE(CardOpen());
  EXPECT_EQ(GV::Geld, money);
  EXPECT_EQ(GV::InADDBoni, 0.0);
  // The report opens as usual.
  EXPECT_TRUE(PlayToReport());
}

TEST_F(AdvertTest, APendingInAppAdvertBlocksTheInterstitial) {
  FailAllAdverts();  // so the booking stays pending all day
  GV::InADD = 1;
  GV::SkipdayAdCounter = 2;
  Load(3);
  Frames(2);
  Skip();
  EXPECT_EQ(GV::SkipdayAdCounter, 2);
  EXPECT_FALSE(CardOpen());
}

TEST_F(AdvertTest, TheInAppVideoPaysTheDayBonusOnceAndIsCleared) {
  GV::InADD = 1;
  GV::Geld = 10.0f;
  Load(3);
  // The video comes in the first frame, as soon as it is ready.
  ASSERT_TRUE(CardOpen());
  EXPECT_EQ(GV::InADD, 0);
  EXPECT_EQ(TextAt("AdCard/Card/Countdown/Seconds"), "5");
  WatchToTheEnd();
  EXPECT_EQ(GV::InADDBoni, Ads_Manager::kDayBonusPercent);
  EXPECT_EQ(GV::Geld, 10.0f);

  ASSERT_TRUE(PlayToReport());
  ASSERT_GT(GV::Einnahmen, 0.0f);
  float bonus = GV::Einnahmen / 100.0f * 35.0f;
  EXPECT_NEAR(GV::Geld, 10.0f + GV::Einnahmen + bonus, 1e-3);
  EXPECT_NE(TextAt("Canvas/Infobox/Report").find("through advertising you get an extra"), std::string::npos);
  EXPECT_FALSE(Shown("Canvas/Infobox/AdError"));

  Tap("Canvas/Infobox/Continue");
  ASSERT_TRUE(RunUntil([&] { return S().buildIndex() == 2; }, 600));
  EXPECT_EQ(GV::InADDBoni, 0.0);
  EXPECT_EQ(GV::InADD, 0);

  // The next day brings no video and no bonus.
  GV::Einnahmen = 0.0f;
  GV::PotentielleKunden = GV::bedienteKunden = 0;
  Load(3);
  Frames(2);
  EXPECT_FALSE(CardOpen());
  Skip();
  ASSERT_TRUE(PlayToReport());
  EXPECT_EQ(TextAt("Canvas/Infobox/Report").find("through advertising"), std::string::npos);
}

TEST_F(AdvertTest, ClosingTheCardEarlyPaysNothing) {
  // The in-app video in the street...
  GV::InADD = 1;
  Load(3);
  ASSERT_TRUE(CardOpen());
  Frames(120);
  EXPECT_EQ(TextAt("AdCard/Card/Countdown/Seconds"), "3");
  Tap("AdCard/Close");
  Frames(2);
  EXPECT_FALSE(CardOpen());
  EXPECT_EQ(GV::InADDBoni, 0.0);
  EXPECT_EQ(GV::InADD, 0);

  // ... and the money video, closed with the back key, which must not pause the day.
  AskForTheMoneyVideo();
  ASSERT_TRUE(CardOpen());
  EXPECT_TRUE(Infobox::MainMenuWerbung);
  Frames(60);
  E().input().QueueKey(engine::Key::Escape, true);
  E().input().QueueKey(engine::Key::Escape, false);
  Frames(2);
  EXPECT_FALSE(CardOpen());
  EXPECT_EQ(GV::Geld, 1.0f);
  // The request is over: a later in-app video pays its bonus, not cash.
  EXPECT_FALSE(Infobox::MainMenuWerbung);
  // The back key went to the card only: the menus did not hear it.
  EXPECT_FALSE(Shown("Infobox/Warning"));
}

TEST_F(AdvertTest, TheMoneyVideoAddsExactlyFifteenAndLeavesTheBonus) {
  GV::InADDBoni = 7.0;
  AskForTheMoneyVideo();
  WatchToTheEnd();
  EXPECT_EQ(GV::Geld, 16.0f);
  EXPECT_EQ(GV::InADDBoni, 7.0);
  EXPECT_FALSE(Infobox::MainMenuWerbung);
  // The money button goes once the player can restock.
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/TopBar/MoneyPlusButton"));

  // One video per visit: a second request in the same scene shows nothing and pays nothing.
  S().FindObjectOfType<Infobox>(true)->AdvertisingMain("boxMoneyAdText"_k);
  Tap("Infobox/AdvertisingMainMenu/Card/Watch");
  Frames(400);
  EXPECT_FALSE(CardOpen());
  EXPECT_EQ(GV::Geld, 16.0f);
  EXPECT_TRUE(Shown("Infobox/Warning"));
}

TEST_F(AdvertTest, ABrokePlayerWatchesTheCardBuysIceAndStartsADay) {
  AskForTheMoneyVideo();
  WatchToTheEnd();
  Frames(30);
  Tap("Canvas/Button_task/Kaufen");
  Frames(30);
  Tap("Canvas/KaufMenu/Tabs/Eis");
  Tap("Canvas/KaufMenu/Eiswuerfel_Menu/Eis1/more");
  Tap("Canvas/KaufMenu/Overview/Kaufen");
  Frames(30);
  EXPECT_GT(GV::Menge_Eis, 0);
  EXPECT_LT(GV::Geld, 16.0f);
  E().input().QueueKey(engine::Key::Escape, true);
  E().input().QueueKey(engine::Key::Escape, false);
  Frames(30);
  Tap("Canvas/Button_task/StartDay");
  EXPECT_TRUE(RunUntil([&] { return S().buildIndex() == 3; }, 600));
}

TEST_F(AdvertTest, WithAdvertsFailingTheBookingSurvivesAndTheReportSaysSo) {
  FailAllAdverts();
  GV::InADD = 1;
  Load(3);
  ASSERT_TRUE(PlayToReport([&] { ASSERT_EQ(GV::InADD, 1); }));
  EXPECT_FALSE(CardOpen());
  EXPECT_TRUE(GV::WerbungKonnteNichtAngezeigtWerden);
  Frames(2);
  ASSERT_TRUE(Shown("Canvas/Infobox/AdError"));
  EXPECT_EQ(CheatConsole::Run("ad", 1.0f), "AD_SHOW");
  Tap("Canvas/Infobox/AdError/Card/OK");
  EXPECT_FALSE(Shown("Canvas/Infobox/AdError"));
  Tap("Canvas/Infobox/Continue");
  ASSERT_TRUE(RunUntil([&] { return S().buildIndex() == 2; }, 600));
  EXPECT_EQ(GV::InADD, 1);
  EXPECT_FALSE(GV::WerbungKonnteNichtAngezeigtWerden);

  // The money button says there is no video, and pays nothing.
  AskForTheMoneyVideo();
  EXPECT_FALSE(CardOpen());
  EXPECT_TRUE(Shown("Infobox/Warning"));
  EXPECT_EQ(GV::Geld, 1.0f);
  EXPECT_FALSE(Infobox::MainMenuWerbung);
}

TEST_F(AdvertTest, RealTapsReachTheCardAndNothingBeneathIt) {
  Load(3);
  Frames(60);  // past the scene's fade-in, which takes taps of its own
  GV::SkipdayAdCounter = 2;
  Skip();
  ASSERT_TRUE(CardOpen());
  auto press = [&](engine::Vec2 at) {
    E().input().QueuePointer(at, true);
    E().input().QueuePointer(at, false);
    Frames(1);
  };
  // The pause button of the day lies under the card's dim layer.
  engine::Rect pause = engine::ui::ScreenRect(*S().Find("Canvas/Buttons/Pause"));
  press({pause.x + pause.w * 0.5f, pause.y + pause.h * 0.5f});
  EXPECT_FALSE(Shown("Canvas/Blur"));
  EXPECT_TRUE(CardOpen());
  engine::Rect close = engine::ui::ScreenRect(*S().Find("AdCard/Close"));
  press({close.x + close.w * 0.5f, close.y + close.h * 0.5f});
  EXPECT_FALSE(CardOpen());
}

TEST_F(AdvertTest, TheDeveloperCommandShowsTheInterstitial) {
  Load(1);
  Frames(2);
  EXPECT_EQ(CheatConsole::Run("ad", 1.0f), "AD_SHOW");
  ASSERT_TRUE(CardOpen());
  EXPECT_EQ(AdCard::Current()->rewarded, false);
}

TEST_F(AdvertTest, TheReportShowsOneCardPerBuyer) {
  Load(3);
  Frames(2);
  Skip();
  ASSERT_TRUE(PlayToReport());
  Frames(2);
  int shown = 0;
  for (int i = 1; i <= 70; ++i) shown += Shown("Canvas/Infobox/Crowd/Card" + std::to_string(i));
  EXPECT_EQ(shown, GV::PotentielleKunden);
}

// A service of another platform that answers from its own thread.
class ThreadedService : public ads::AdvertService {
 public:
  struct Held : ads::Advert {
    ads::AdFormat Format() const override { return ads::AdFormat::Rewarded; }
    bool CanShowAd() const override { return true; }
    void Show(std::function<void(const ads::AdReward&)> reward) override {
      std::thread([reward] { reward(ads::AdReward{"coins", 3.0}); }).join();
    }
    void Destroy() override {}
    std::string ResponseInfo() const override { return "threaded"; }
  };
  void Initialize(std::function<void()> done) override { std::thread(done).join(); }
  void Load(ads::AdFormat, const std::string&, const ads::AdRequest&, ads::LoadDone done) override {
    std::thread([done] { done(std::make_shared<Held>(), std::nullopt); }).join();
  }
};

TEST_F(AdvertTest, ServiceCallbacksRunOnTheMainThreadInTheFrameStep) {
  ads::InstallService(std::make_unique<ThreadedService>());
  Load(1);
  Ads_Manager* manager = Ads_Manager::Find();
  ASSERT_NE(manager, nullptr);
  Frames(1);
  ASSERT_TRUE(manager->RewardedReady());
  // The reward arrives from another thread and waits for the next frame step.
  Infobox::MainMenuWerbung = true;
  float money = GV::Geld;
  ASSERT_TRUE(manager->ShowmyRewardedAD());
  EXPECT_EQ(GV::Geld, money);
  Frames(1);
  EXPECT_EQ(GV::Geld, money + 15.0f);

  // A callback for a manager whose scene is gone is dropped.
  Load(1);
  manager = Ads_Manager::Find();
  Frames(1);
  Infobox::MainMenuWerbung = false;
  ASSERT_TRUE(manager->ShowmyRewardedAD());
  Load(2);
  Frames(2);
  EXPECT_EQ(GV::InADDBoni, 0.0);
}

}  // namespace

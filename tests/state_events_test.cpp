// Game events: the signal the rules raise and the scene-bound connections of the scene
// builders, and the events a street day raises.
#include <string>
#include <vector>

#include "StreetFixture.h"
#include "scenes/EventLinks.h"
#include "state/GameEvents.h"
#include "state/Signal.h"

namespace {

TEST(Signal, ListenersHearRaisesInOrderUntilTheirConnectionGoes) {
  Signal<int> signal;
  std::vector<std::string> heard;
  Connection a = signal.Connect([&](int v) { heard.push_back("a" + std::to_string(v)); });
  {
    Connection b = signal.Connect([&](int v) { heard.push_back("b" + std::to_string(v)); });
    signal.Raise(1);
    Connection moved = std::move(b);  // a moved connection keeps listening
    signal.Raise(2);
  }
  signal.Raise(3);
  a.Reset();
  signal.Raise(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "b2", "a3"}));
  EXPECT_FALSE(signal.HasListeners());
}

TEST(Signal, ListenersMayConnectAndDisconnectWhileARaiseRuns) {
  Signal<> signal;
  std::vector<std::string> heard;
  Connection first, second, late;
  first = signal.Connect([&] {
    heard.push_back("first");
    first.Reset();   // itself, while it runs
    second.Reset();  // one still to come in this raise
    late = signal.Connect([&] { heard.push_back("late"); });
  });
  second = signal.Connect([&] { heard.push_back("second"); });
  Connection third = signal.Connect([&] { heard.push_back("third"); });
  signal.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
  heard.clear();
  signal.Raise();  // a listener connected during a raise hears the next one
  EXPECT_EQ(heard, (std::vector<std::string>{"third", "late"}));
}

class EventSceneTest : public StreetTest {};

TEST_F(EventSceneTest, ASceneListensOnlyWhileItIsLoaded) {
  int heard = 0;
  E().RegisterScene(60, "hooked", [&heard](engine::Scene& s) {
    Hook(s.CreateObject("Listener"), GameEvents::CupSold, [&heard] { ++heard; });
  });
  Load(60);
  GameEvents::CupSold.Raise();
  EXPECT_EQ(heard, 1);
  Load(3);
  int before = heard;
  GameEvents::CupSold.Raise();  // the street's own listener plays its particles
  EXPECT_EQ(heard, before);
}

TEST_F(EventSceneTest, AStreetDayRaisesAnOutcomeForEveryBuyer) {
  int served = 0, refused = 0, gaveUp = 0, turnedAway = 0, sold = 0, opened = 0;
  float money = 0.0f;
  std::vector<Connection> links;
  links.push_back(GameEvents::DayOpened.Connect([&] { ++opened; }));
  links.push_back(GameEvents::CustomerServed.Connect([&](engine::GameObject&, int) { ++served; }));
  links.push_back(GameEvents::CustomerRefused.Connect([&](engine::GameObject&) { ++refused; }));
  links.push_back(GameEvents::CustomerGaveUp.Connect([&](engine::GameObject&) { ++gaveUp; }));
  links.push_back(GameEvents::CustomerTurnedAway.Connect([&](engine::GameObject&, TurnAway) { ++turnedAway; }));
  links.push_back(GameEvents::CupSold.Connect([&] { ++sold; }));
  links.push_back(GameEvents::MoneyChanged.Connect([&](float delta) { money += delta; }));
  Stock(100, 100, 350, 12);  // the cups run out: some are turned away
  GV::Geld = 10.0f;
  Load(5);
  ASSERT_TRUE(PlayToReport());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(served, Served());
  EXPECT_EQ(sold, GV::bedienteKunden);
  EXPECT_EQ(refused, Counter(SkipDayCostumer::kRefused));
  EXPECT_EQ(gaveUp, Counter(SkipDayCostumer::kGaveUp));
  EXPECT_EQ(turnedAway, Counter(SkipDayCostumer::kStandEmpty) + Counter(SkipDayCostumer::kQueueFull));
  EXPECT_GT(turnedAway + gaveUp, 0);
  EXPECT_NEAR(money, GV::Geld - 10.0f, 1e-3f);
}

}  // namespace

// The street scenes themselves: the fourteen locations, the displays, the stand, the
// scenery, and days played from damaged state.
#include <cmath>

#include "StreetFixture.h"
#include "app/ProcessState.h"
#include "day/Lemonade_anzeige.h"
#include "day/VerkaufsScript.h"
#include "day/testScript.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "scenery/CarScript.h"
#include "scenery/RandomLook.h"
#include "scenery/RandomSpanwer.h"
#include "scenery/Subway_Script.h"
#include "scenery/WalkCycle.h"
#include "scenes/Street.h"
#include "scenes/StreetLayout.h"
#include "text/I18n.h"

namespace {

class StreetSceneTest : public StreetTest {};

const int kStreets[] = {3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18};

TEST_F(StreetSceneTest, FourteenStreetsShareOneLayoutAndNameTheirLocation) {
  for (int index : kStreets) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(E().HasScene(index));
    Load(index);
    // The zones that steer the walk, and the slot positions the queue moves to.
    for (const char* zone : {"Trigger/Korridor_Trigger_2", "Trigger/Gehweg_Trigger_13", "Trigger/6",
                             "Trigger/NotfallTrigger", "Trigger/Delete_Trigger", "Cars/Delete_Trigger_Car"})
      EXPECT_NE(S().Find(zone), nullptr) << zone;
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* slot = S().Find("Trigger/" + std::to_string(i));
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->tag, "Trigger_Schlange");
      EXPECT_EQ(slot->Position(), testScript::trigger[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(Planner().Spawner.size(), 4u);
    // The banner greets with the location's name and taste hint from the text table.
    Frames(1);
    const StreetLocation* loc = StreetLocationOf(index);
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(TextAt("Canvas/Location/Name"), I18n::T(loc->nameKey));
    EXPECT_EQ(TextAt("Canvas/Location/Hint"), I18n::T(loc->hintKey));
  }
  EXPECT_EQ(E().SceneName(8), "LVL6");
  EXPECT_EQ(E().SceneName(9), "LVL7");
  EXPECT_EQ(StreetLocationOf(10), nullptr);
}

TEST_F(StreetSceneTest, TheMusicAndTheWeatherEffectFollowTheDay) {
  struct Case {
    int scene, weatherKind;
    const char* effect;
    int trackLo, trackHi;  // inclusive
  };
  const Case cases[] = {{3, 0, "Wetter/Sonnenschein", 3, 15},  {4, 1, "Wetter/Wolken", 3, 15},
                        {5, 2, "Wetter/Mild", 3, 15},          {6, 3, "Wetter/Regen", 16, 16},
                        {12, 4, "Wetter/Regen", 16, 16},       {13, 5, "Wetter/Hitze", 3, 15},
                        {8, 0, "Wetter/Sonnenschein", 25, 27}, {9, 4, "Wetter/Regen", 28, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.effect) + " " + std::to_string(c.scene));
    GV::WetterArt = c.weatherKind;
    Audio().Clear();
    Load(c.scene);
    int shown = 0;
    for (const char* e : {"Wetter/Hitze", "Wetter/Wolken", "Wetter/Mild", "Wetter/Regen", "Wetter/Sonnenschein"}) {
      bool on = S().Find(e)->activeSelf();
      shown += on;
      EXPECT_EQ(on, std::string(e) == c.effect) << e;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(S().Find("RegenTint")->activeSelf(), c.weatherKind == 3 || c.weatherKind == 4);
    int track = -1;
    for (const auto& p : Audio().played())
      if (p.loop && p.clip.rfind("music/", 0) == 0) track = std::stoi(p.clip.substr(6));
    EXPECT_GE(track, c.trackLo);
    EXPECT_LE(track, c.trackHi);
  }
}

TEST_F(StreetSceneTest, TheBarAndThePitcherShowTheFields) {
  GV::Geld = -5.0f;
  GV::Wetter = 7;
  GV::FahrenheitUnit = false;
  GV::Reputation = 42;
  GV::CupsPerPitcher = 6;
  GV::Limonade = 6;
  Load(3);
  Frames(1);
  EXPECT_EQ(TextAt("Canvas/TopBar/MoneyChip/Money"), "-5.00$");
  EXPECT_EQ(TextAt("Canvas/TopBar/Weather/Value"), "27\u00A0°C");
  // The unit of the settings, as in the management scene's forecast (27 °C = 80.6 °F).
  GV::FahrenheitUnit = true;
  Frames(1);
  EXPECT_EQ(TextAt("Canvas/TopBar/Weather/Value"), "80\u00A0°F");
  EXPECT_EQ(TextAt("Canvas/TopBar/Reputation/Value"), "42");
  EXPECT_EQ(TextAt("Canvas/TopBar/Lemons/Value"), "100");
  EXPECT_EQ(TextAt("Canvas/TopBar/Ice/Value"), "350");
  auto fill = [&](const char* path) { return S().Find(path)->GetComponent<engine::Image>()->fillAmount; };
  EXPECT_FLOAT_EQ(fill("Canvas/Pitcher/Fill"), 0.96f);  // 100 / 6 = 16 per cup
  EXPECT_EQ(TextAt("Canvas/Pitcher/Cups"), "6 / 6");
  GV::Geld = 0.0f;
  GV::Menge_Zitronen = 7;
  Frames(1);
  EXPECT_EQ(TextAt("Canvas/TopBar/MoneyChip/Money"), "0.00$");
  EXPECT_EQ(TextAt("Canvas/TopBar/Lemons/Value"), "7");
  // While a pitcher is mixed, the bar below it shows how far.
  GV::Limonade = 0;
  GV::Serving_Speed = 10.0f;
  Frames(30);  // one second of game time
  EXPECT_TRUE(VerkaufsScript::Limomachen);
  EXPECT_NEAR(fill("Canvas/Pitcher/Mixing/Fill"), 0.1f, 0.01f);
  EXPECT_EQ(TextAt("Canvas/Pitcher/Cups"), "Mixing...");
}

TEST_F(StreetSceneTest, TheStandShowsItsTypeAndItsExtras) {
  struct Case {
    int stand;
    bool parasol, boombox, neon;
    const char* shown;
  };
  const Case cases[] = {{1, false, false, false, "BretterStand"}, {2, true, false, true, "CoolerStand"},
                        {3, false, true, false, "PavillonStand"}, {4, true, true, true, "ZitronenHaus"},
                        {5, false, false, true, "FoodTruck"},     {9, false, false, false, "BretterStand"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stand);
    GV::WelcherStand = c.stand;
    GV::Sonnenschirm = c.parasol;
    GV::BoomBox = c.boombox;
    GV::NeonSign = c.neon;
    Load(4);
    Frames(1);
    for (const char* s : {"BretterStand", "CoolerStand", "PavillonStand", "ZitronenHaus", "FoodTruck"})
      EXPECT_EQ(S().Find(std::string("Stand/") + s)->activeSelf(), std::string(s) == c.shown) << s;
    EXPECT_EQ(S().Find(std::string("Stand/") + c.shown + "/NeonSign")->activeSelf(), c.neon);
    EXPECT_EQ(S().Find("Stand/Schirm")->activeSelf(), c.parasol);
    EXPECT_EQ(S().Find("Stand/BoomBox")->activeSelf(), c.boombox);
  }
  // The developer console clears the test mode when the street starts; switched on again,
  // Z steps through the first four stands.
  GV::WelcherStand = 4;
  GV::Playtest = true;
  Load(4);
  Frames(1);
  EXPECT_FALSE(GV::Playtest);
  GV::Playtest = true;
  E().input().QueueKey(engine::Key::Z, true);
  E().input().QueueKey(engine::Key::Z, false);
  Frames(1);
  EXPECT_EQ(GV::WelcherStand, 1);
  EXPECT_TRUE(S().Find("Stand/BretterStand")->activeSelf());
  EXPECT_FALSE(S().Find("Stand/ZitronenHaus")->activeSelf());
}

TEST_F(StreetSceneTest, CarsComeOnScheduleButNeverTheLastOne) {
  Load(3);
  auto& schedule = *S().FindObjectOfType<LVL1_EFX>();
  schedule.Autoanzahl = 4;
  schedule.spawnerzeiten = {0.0f, 22.5f, 45.0f, 67.5f};
  schedule.ArrayAbfrage = 0;
  std::vector<float> released;
  while (Spielzeit::Zeitzaehler < GV::Spielzeit) {
    int before = schedule.ArrayAbfrage;
    float clock = Spielzeit::Zeitzaehler;
    Frames(1);
    if (schedule.ArrayAbfrage != before) released.push_back(clock);
  }
  ASSERT_EQ(released.size(), 3u);
  EXPECT_LT(released[1], 22.5f + 0.1f);
  EXPECT_GT(released[1] + 0.04f, 22.5f);
  EXPECT_LT(released[2], 45.0f + 0.1f);
  // Each car drives its lane and is gone at the far end of the road.
  Frames(400);
  EXPECT_TRUE(S().FindObjectsOfType<CarScript>().empty());
}

TEST_F(StreetSceneTest, TheSubwayPassesAfterItsIntervalAndDrawsANewOne) {
  Load(14);
  auto& subway = *S().FindObjectOfType<Subway_Script>();
  auto& train = *subway.anim;
  subway.timer = 30.0f;
  subway.curTimer = 0.0f;
  Frames(895);  // 29.8 seconds of game time
  EXPECT_EQ(train.CurrentState(), "Idle");
  Frames(10);
  EXPECT_NE(train.CurrentState(), "Idle");
  EXPECT_LT(subway.curTimer, 1.0f);
  EXPECT_GE(subway.timer, 30.0f);
  EXPECT_LE(subway.timer, 59.0f);
}

TEST_F(StreetSceneTest, LooksAndDecorations) {
  Load(3);
  // A customer with a chosen look wears the sheet's pictures; a part the sheet lacks keeps
  // its picture.
  engine::GameObject& c = *Planner().Spawner[0]->NPCSpawnen(1);
  auto& look = *c.GetComponent<RandomLook>();
  look.TestSprite = true;
  look.TestInt = 5;
  auto& extra = c.Find("Body/Upper")->CreateChild("hat").AddComponent<engine::SpriteRenderer>("deco/balloons");
  Frames(2);
  EXPECT_EQ(c.Find("Body/Upper/head")->GetComponent<engine::SpriteRenderer>()->sprite, "NPC_SPRITES/look5/head");
  EXPECT_EQ(c.Find("Body/Legs/leg_front")->GetComponent<engine::SpriteRenderer>()->sprite,
            "NPC_SPRITES/look5/leg_front");
  EXPECT_EQ(extra.sprite, "deco/balloons");

  // Beach sets: one of the two on a dry day, none in the rain.
  for (int weather : {0, 5, 3, 4}) {
    SCOPED_TRACE(weather);
    GV::WetterArt = weather;
    Load(7);
    Frames(1);
    int sets = S().Find("Deko/Set0")->activeSelf() + S().Find("Deko/Set1")->activeSelf();
    EXPECT_EQ(sets, weather == 3 || weather == 4 ? 0 : 1);
  }
  // A decoration with the full chance always stays.
  for (uint64_t seed = 1; seed < 6; ++seed) {
    StartEngine(seed);
    Load(3);
    Frames(1);
    EXPECT_TRUE(S().Find("Deko/mailbox")->activeSelf());
  }
}

TEST_F(StreetSceneTest, WalkersSwingTheirLimbsFaceTheirWayAndStandStillInTheQueue) {
  GV::Limonade = 0;
  GV::Serving_Speed = 1.0e6f;  // the buyer waits at the counter
  Load(3);
  Planner().kannabfragen = false;
  engine::GameObject& buyer = *Planner().Spawner[1]->NPCSpawnen(1);  // comes from the right
  auto& m = *buyer.GetComponent<ManMovement>();
  engine::GameObject& leg = *buyer.Find("Body/Legs/leg_front");
  engine::GameObject& arm = *buyer.Find("Body/Upper/arm_front");
  float widest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    widest = std::max(widest, std::fabs(leg.rotation));
    EXPECT_EQ(arm.rotation, -leg.rotation);  // the arm swings against the leg
  }
  EXPECT_GT(widest, 20.0f);
  EXPECT_LT(buyer.Find("Body")->localScale.x, 0.0f);  // walking left: mirrored
  while (m.NpcState != 3) Frames(1);
  Frames(60);
  EXPECT_EQ(leg.rotation, 0.0f);
  EXPECT_GT(buyer.Find("Body")->localScale.x, 0.0f);  // down the corridor to the right
  EXPECT_TRUE(buyer.Find("Waitbar")->activeSelf());
  EXPECT_GT(buyer.Find("Waitbar/Geduldbar")->localScale.y, 0.0f);
}

// Damaged or out-of-range state must not crash a day; the day plays on to its report.
TEST_F(StreetSceneTest, DaysPlayOnFromDamagedState) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* logged;
  };
  const Case cases[] = {
      {"negative stock", [] { Stock(-5, -1, -30, -2); }, "negative stock"},
      {"location index out of range", [] { GV::WelchesLVL = 12; }, "is no location"},
      {"season 2", [] { GV::Season = 2; }, "is no location"},
      {"no cups per pitcher", [] { GV::CupsPerPitcher = 0; }, "CupsPerPitcher 0"},
      {"taste profile of letters", [] { GV::LVL1Profil = "aTbTcTd"; }, "not readable"},
      {"taste profile of three parts", [] { GV::LVL1Profil = "1T2T3"; }, "not readable"},
      {"no stand", [] { GV::WelcherStand = 0; }, "wooden stand is shown"},
      {"a day of no length", [] { GV::Spielzeit = 0.0f; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProcessState();
    GV::Language = "en";
    Stock(100, 100, 350, 200);
    c.damage();
    engine::LogCapture log;
    StartEngine(3);
    Load(3);
    EXPECT_TRUE(PlayToReport());
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
    EXPECT_NE(TextAt("Canvas/Infobox/Report"), "");
  }
}

// The walk's cheap sine stays with std::sin over a whole cycle, through every fold.
TEST(WalkCycleTest, ThePhaseSineFollowsTheSine) {
  float worst = 0.0f;
  for (int i = 0; i < 6283; ++i) {
    float x = static_cast<float>(i) * 0.001f;
    worst = std::max(worst, std::fabs(WalkCycle::PhaseSine(x) - std::sin(x)));
  }
  EXPECT_LT(worst, 2e-4f);
  for (float x : {-1.0f, 6.2832f, 40.0f}) EXPECT_FLOAT_EQ(WalkCycle::PhaseSine(x), std::sin(x)) << x;
}

}  // namespace

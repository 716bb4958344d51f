// The management scene's start: the day count, the weather draw and its forecast, the
// reputation of the chosen place, the goal line, and the statistics displays.
#include <set>

#include "MgmtFixture.h"
#include "day/GameStats.h"
#include "day/Wetter.h"
#include "text/I18n.h"

namespace {

// Opens the management scene with chosen values in the shared GV variables and reads back what its
// labels and pictures show. Values the opening works from are set before Open; those a display
// reads later are set after it, followed by a direct display call, a frame or a tap. The
// satisfaction and face rules are also checked as plain functions, without a scene.
TEST_F(MgmtTest, StartingTheSceneCountsTheDayAndTakesItsSeason) {
  GV::Spieltag = 4;
  GV::Season = 0;
  // Place 5 means a different field in each season, so the two unequal reputations below tell
  // which season the lookup used.
  GV::WelchesLVL = 5;
  GV::Rep_Subway = 42;  // season 2, index 5
  GV::Rep_Innenstadt = 7;
  Open(11);
  EXPECT_EQ(GV::Spieltag, 5);
  EXPECT_EQ(GV::Season, 1);
  // The reputation is read with the season that was current before the scene set its own.
  EXPECT_EQ(GV::Reputation, 7);
  EXPECT_EQ(TextOf("Canvas/MainMenu/Forecast/Day"), "Day 5");
  EXPECT_EQ(TextOf("Canvas/MainMenu/Forecast/Reputation/Label"), "You are 7% popular!");
}

TEST_F(MgmtTest, WeatherKindsStayInTheirRanges) {
  struct Range {
    int lo, hi;
  };
  // Offsets from 20 degrees, indexed by WetterArt: kind 3 spans 10 to 17 °C, kind 5 spans 25 to
  // 30. Kinds 0 and 2 share a range, as do 1 and 4, so the offset alone does not identify the
  // kind.
  const Range ranges[6] = {{-5, 4}, {-3, 3}, {-5, 4}, {-10, -3}, {-3, 3}, {5, 10}};
  std::set<int> kinds;
  Open();
  Wetter& w = Find<Wetter>();
  for (int i = 0; i < 600; ++i) {
    w.WetterRandom();
    // These two must stop the test on failure, because the value indexes the six ranges next.
    ASSERT_GE(GV::WetterArt, 0);
    ASSERT_LE(GV::WetterArt, 5);
    const Range& r = ranges[GV::WetterArt];
    ASSERT_GE(GV::Wetter, r.lo) << GV::WetterArt;
    ASSERT_LE(GV::Wetter, r.hi) << GV::WetterArt;
    ASSERT_EQ(w.temperatur, GV::Wetter + 20);
    kinds.insert(GV::WetterArt);
  }
  // Only 0 to 5 can get into the set, so six entries mean that every kind was drawn.
  EXPECT_EQ(kinds.size(), 6u);
}

TEST_F(MgmtTest, ForecastTextInEveryLanguageAndUnit) {
  Open();
  Wetter& w = Find<Wetter>();
  struct Unit {
    bool fahrenheit;
    int celsius;
    const char* shown;
  } units[] = {{true, 15, "59\u00A0°F"}, {true, 24, "75\u00A0°F"},  {true, 10, "50\u00A0°F"},
               {true, 30, "86\u00A0°F"}, {false, 24, "24\u00A0°C"}, {false, -3, "-3\u00A0°C"}};
  // Fahrenheit is shown in whole degrees: 24 °C is 75.2 and reads 75. The number and its unit are
  // joined by a no-break space.
  for (const Unit& c : units) {
    GV::FahrenheitUnit = c.fahrenheit;
    EXPECT_EQ(Wetter::tempUnit(c.celsius), c.shown);
  }
  GV::FahrenheitUnit = false;
  GV::WetterArt = 5;
  GV::Reputation = 0;
  // Set by hand instead of drawn, so the forecast text is the same on every run.
  w.temperatur = 28;
  struct Case {
    const char* language;
    const char* forecast;
    const char* day;
    const char* reputation;
  } cases[] = {
      {"en", "Today is a hot day\nwith temperatures up to\n28\u00A0°C", "Day ", "You are 0% popular!"},
      {"de", "Heute wird ein heißer Tag\nmit Temperaturen bis zu\n28\u00A0°C", "Tag ", "Du bist zu 0% beliebt!"},
      {"pl", "Dziś będzie upalny dzień\nz temperaturą do\n28\u00A0°C", "Dzień ", "Popularność: 0%!"},
      {"fr", "Aujourd'hui, journée chaude\navec des températures jusqu'à\n28\u00A0°C", "Jour ",
       "Tu es populaire à 0%\u00A0!"},
  };
  for (const Case& c : cases) {
    // Setting the language comes first, then loading its table, then rewriting the three displays;
    // a display written earlier would still hold the previous language's text.
    GV::Language = c.language;
    I18n::Laden();
    w.ShowText();
    w.Tagesanzeige();
    w.ReputationsAnzeige();
    EXPECT_EQ(TextOf("Canvas/MainMenu/Forecast/Text"), c.forecast) << c.language;
    EXPECT_EQ(TextOf("Canvas/MainMenu/Forecast/Day"), c.day + std::to_string(GV::Spieltag)) << c.language;
    EXPECT_EQ(TextOf("Canvas/MainMenu/Forecast/Reputation/Label"), c.reputation) << c.language;
  }
}

TEST_F(MgmtTest, GoalLineFollowsTheCounter) {
  Open();
  // Changed after the scene is open, so the label has to pick it up in a running frame.
  GV::GameGoalsCounter = 7;
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/MainMenu/Forecast/Goals/Label"), "Goals 7\u00A0/\u00A020");
}

TEST(GameStatsText, SatisfactionAndPanel) {
  struct Case {
    int score, served;
    float percent;
  } cases[] = {{0, 0, 0.0f}, {25, 0, 0.0f}, {0, 10, 0.0f}, {25, 10, 83.333336f}, {30, 10, 100.0f}};
  // A served customer counts for up to 3 points: 25 of 10 * 3 gives 83.33 percent. With nobody
  // served the result is 0, even with a score of 25, so nothing is divided by zero.
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(GameStats::Kundenzufriedenheitsdurchschnitt(c.score, c.served), c.percent)
        << c.score << "/" << c.served;
  struct Face {
    float rep;
    int face;
  } faces[] = {{0, 0}, {19, 0}, {20, 1}, {39, 1}, {40, 2}, {60, 3}, {79, 3}, {80, 4}, {100, 4}};
  // Each face covers 20 points, which is why both sides of a border are tried: 19 gives 0 and 20
  // gives 1. A full 100 would begin a sixth band but stays on face 4.
  for (const Face& f : faces) EXPECT_EQ(ReputationStats::FaceIndex(f.rep), f.face) << f.rep;
}

TEST_F(MgmtTest, StatisticsAndReputationPanels) {
  GV::Kunden_Bedient = 10;
  GV::GesammtzufriedenheitsCounter = 25;
  GV::Gesammteinnahmen = 5.5f;
  GV::GamePoints = 120;
  // Only three of the five places get a reputation; the other two provide the padlock rows checked
  // below.
  GV::Rep_Nachbarschaft = 20;
  GV::Rep_Skatepark = 79;
  GV::Rep_Strand = 100;
  Open();
  TapAndWait("Canvas/Button_task/Stats");
  const std::string stats = TextOf("Canvas/StatsMenu/Card/Statistikanzeige");
  EXPECT_NE(stats.find("Customers served: 10\n"), std::string::npos) << stats;
  EXPECT_NE(stats.find("Total takings: 5.50$\n"), std::string::npos) << stats;
  EXPECT_NE(stats.find("Customer satisfaction: 83%\n"), std::string::npos) << stats;
  EXPECT_NE(stats.find("\n\nPoints: 120"), std::string::npos) << stats;

  TapAndWait("Canvas/StatsMenu/Reputation");
  EXPECT_EQ(TextOf("Canvas/ReputationMenu/Row0/Text"), "20% reputation");
  EXPECT_EQ(TextOf("Canvas/ReputationMenu/Row4/Text"), "100% reputation");
  auto face = [&](int row) {
    return S().Find("Canvas/ReputationMenu/Row" + std::to_string(row) + "/Face")->GetComponent<engine::Image>()->sprite;
  };
  // The picture's number is not the face index: a reputation of 79 has index 3 but shows
  // emotion_2, and 100 has index 4 but shows emotion_3.
  EXPECT_EQ(face(0), "bubble/emotion_1");
  EXPECT_EQ(face(1), "bubble/emotion_2");
  EXPECT_EQ(face(4), "bubble/emotion_3");
  // Places not open yet and never played show a padlock, not a crying face.
  EXPECT_EQ(face(2), "icon/lock");
  EXPECT_EQ(face(3), "icon/lock");
  EXPECT_FALSE(Shown("Canvas/ReputationMenu/Row5"));  // five places in season 1
  // Closing it returns to the statistics.
  TapAndWait("Canvas/ReputationMenu/Close");
  EXPECT_TRUE(Shown("Canvas/StatsMenu"));
  EXPECT_FALSE(Shown("Canvas/ReputationMenu"));
}

}  // namespace

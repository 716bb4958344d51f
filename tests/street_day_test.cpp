// Whole street days at every kind of location, played frame by frame: the books balance.
#include "StreetFixture.h"
#include "app/ProcessState.h"

namespace {

struct DayCase {
  int scene;
  uint64_t seed;
  float price;
  int weatherKind, weather;
  int lemons, ice, cups;
  int werbung, reputation;
  float skipAfter;  // real seconds into the day; < 0: played to the end
};

// Plenty of everything, or one supply that runs out during the day; cheap and dear
// prices; every weather; played and skipped days.
const DayCase kDays[] = {
    {3, 1, 0.9f, 0, 0, 100, 350, 200, 0, 0, -1},     {4, 2, 1.2f, 5, 8, 100, 350, 200, 0, 20, -1},
    {5, 3, 1.6f, 3, -6, 100, 350, 200, 4, 0, -1},    {6, 4, 1.0f, 1, 0, 6, 350, 200, 0, 0, -1},
    {7, 5, 1.5f, 2, 2, 100, 30, 200, 20, 40, -1},    {8, 6, 2.1f, 0, 0, 100, 350, 200, 0, 0, 20},
    {9, 7, 0.5f, 4, 0, 100, 350, 8, 6, 10, -1},      {12, 8, 1.1f, 0, 0, 100, 350, 200, 0, 0, 0},
    {14, 9, 1.9f, 5, 10, 100, 350, 200, 10, 80, -1}, {18, 10, 3.0f, 2, -2, 9, 350, 200, 0, 0, 30},
};

TEST_F(StreetTest, EveryPlannedBuyerHasExactlyOneOutcomeAndTheTakingsMatchTheCups) {
  for (const DayCase& c : kDays) {
    SCOPED_TRACE("scene " + std::to_string(c.scene) + " seed " + std::to_string(c.seed));
    ResetProcessState();
    GV::Language = "en";
    Stock(c.lemons, 100, c.ice, c.cups);
    Recipe(3, 4, c.scene == 7 ? 6 : 2);
    GV::PreisproBecher = c.price;
    GV::WetterArt = c.weatherKind;
    GV::Wetter = c.weather;
    GV::Werbung = c.werbung;
    GV::Reputation = c.reputation;
    GV::Serving_Speed = 4.0f;
    StartEngine(c.seed);
    Load(c.scene);

    bool stockNegative = false;
    auto watch = [&] {
      if (GV::Menge_Zitronen < 0 || GV::Menge_Zucker < 0 || GV::Menge_Eis < 0 || GV::Menge_Becher < 0 ||
          GV::Limonade < 0)
        stockNegative = true;
    };
    if (c.skipAfter >= 0) {
      Frames(static_cast<int>(c.skipAfter * 60));
      Tap("Canvas/Buttons/SkipDay");
    }
    ASSERT_TRUE(PlayToReport(watch));
    EXPECT_FALSE(stockNegative);
    EXPECT_GT(GV::PotentielleKunden, 0);
    EXPECT_EQ(Outcomes(), GV::PotentielleKunden)
        << "served " << Served() << ", gave up " << Counter(4) << ", refused " << Counter(5) << ", empty stand "
        << Counter(6) << ", queue full " << Counter(7);
    EXPECT_EQ(Served(), GV::bedienteKunden);
    float takings = 0.0f;
    for (int i = 0; i < GV::bedienteKunden; ++i) takings += c.price;
    EXPECT_EQ(GV::Einnahmen, takings);
    EXPECT_EQ(GV::Npcs_aktuell_imLVL, 0);
    // Nobody got stuck: every day closed without the safety net.
    EXPECT_LT(Day().ClosingTime(), Spielzeit::kReportForcedAfter);
  }
}

}  // namespace

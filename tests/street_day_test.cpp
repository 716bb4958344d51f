// Whole street days at every kind of location, played frame by frame: the books balance.
#include "StreetFixture.h"
#include "app/ProcessState.h"
#include "frontend/Widgets.h"
#include "state/lvl_Parameter.h"
#include "text/I18n.h"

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
  int refused = 0;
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
    // The statistics' whole-game count of refusals follows the report's crossed price tag.
    EXPECT_EQ(GV::Kunden_zuTeuer, Counter(5));
    refused += Counter(5);
    float takings = 0.0f;
    for (int i = 0; i < GV::bedienteKunden; ++i) takings += c.price;
    EXPECT_EQ(GV::Einnahmen, takings);
    EXPECT_EQ(GV::Npcs_aktuell_imLVL, 0);
    // Nobody got stuck: every day closed without the safety net.
    EXPECT_LT(Day().ClosingTime(), Spielzeit::kReportForcedAfter);
  }
  EXPECT_GT(refused, 0) << "the dear prices sent someone away";
}

// The report's money row adds the day up: what came in (with the advert bonus), the rent of
// the morning, the supplies used at the smallest packs' prices, and what is left; money out
// and a loss in red. The street's money display stays red while the money is below zero.
TEST_F(StreetTest, TheReportAddsUpTheDaysMoneyAndADebtStaysRed) {
  struct Case {
    int scene, welchesLVL;
    float money;
    int bonus, cups;
    bool skip;
  };
  // At the city centre from 3 dollars; free at the neighbourhood with an advert bonus; at the
  // beach with two cups only, so that the day ends in debt.
  const Case kCases[] = {{5, 5, 3.0f, 0, 200, false}, {3, 3, 40.0f, 35, 200, true}, {7, 7, 10.0f, 0, 2, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    ResetProcessState();
    GV::Language = "en";
    Stock(100, 100, 350, c.cups);
    Recipe(3, 4, 2);
    GV::WelchesLVL = c.welchesLVL;
    GV::InADDBoni = c.bonus;
    const float rent = static_cast<float>(lvl_Parameter::Rent(0, c.welchesLVL));
    GV::Geld = c.money;
    lvl_Parameter::Standkosten();  // as the start of the day charges it
    StartEngine();
    Load(c.scene);
    Frames(2);
    EXPECT_EQ(TextAt("Canvas/Location/Rent/Value"), "Rent " + I18n::Money(-rent));
    EXPECT_EQ(S().Find("Canvas/Location/Rent")->activeSelf(), rent > 0.0f);
    if (c.skip) Tap("Canvas/Buttons/SkipDay");
    ASSERT_TRUE(PlayToReport());
    Frames(2);
    // 50 cents a lemon, a third of a dollar per sugar, 2 dollars per 30 ice, 8 cents a cup
    const float used = static_cast<float>(100 - GV::Menge_Zitronen) * 0.5f +
                       static_cast<float>(100 - GV::Menge_Zucker) * (5.0f / 15.0f) +
                       static_cast<float>(350 - GV::Menge_Eis) * (2.0f / 30.0f) +
                       static_cast<float>(c.cups - GV::Menge_Becher) * 0.08f;
    EXPECT_GT(used, 0.0f);
    const float takings = GV::Einnahmen + GV::Einnahmen / 100.0f * static_cast<float>(c.bonus);
    EXPECT_EQ(TextAt("Canvas/Infobox/Money/Takings/Value"), I18n::Money(takings));
    EXPECT_EQ(TextAt("Canvas/Infobox/Money/Rent/Value"), I18n::Money(-rent));
    EXPECT_EQ(TextAt("Canvas/Infobox/Money/Supplies/Value"), I18n::Money(-used));
    const float profit = takings - rent - used;
    EXPECT_EQ(TextAt("Canvas/Infobox/Money/Profit/Value"), I18n::Money(profit));
    auto* profitText = S().Find("Canvas/Infobox/Money/Profit/Value")->GetComponent<engine::Text>();
    EXPECT_EQ(profitText->color, profit < 0.0f ? widgets::palette::kRed : widgets::palette::kLeafShade);
    // Money below zero reads red on the bar once its flash is over.
    Frames(60);
    auto* money = S().Find("Canvas/TopBar/MoneyChip/Money")->GetComponent<engine::Text>();
    EXPECT_EQ(money->color == widgets::palette::kRed, GV::Geld < 0.0f) << GV::Geld;
    if (c.cups == 2) {
      EXPECT_LT(GV::Geld, 0.0f);
    }
  }
}

// A stand closed for want of a supply says which one over the pitcher, so "5 / 5" in the
// pitcher is not read as "all is well".
TEST_F(StreetTest, AClosedStandSaysWhichSupplyRanOut) {
  struct Case {
    int ice, cups;
    const char* text;
  } cases[] = {{1, 200, "Out of ice!"}, {300, 1, "Out of cups!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ResetProcessState();
    GV::Language = "en";
    Stock(100, 100, c.ice, c.cups);
    Recipe(3, 4, 2);
    StartEngine();
    Load(3);
    auto* group = S().Find("Canvas/OutOfStock")->GetComponent<engine::CanvasGroup>();
    Frames(2);
    EXPECT_EQ(group->alpha, 0.0f);
    ASSERT_TRUE(RunUntil([] { return GV::OutofBuisiness; }, 20000));
    Frames(1);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(TextAt("Canvas/OutOfStock/Text"), c.text);
  }
}

}  // namespace

// A player's tap on the skip asks first and holds the day meanwhile; "Keep playing" and the
// back key go on with the day, "Skip" settles it. The skip control itself, as scripts press
// it, skips at once.
TEST_F(StreetTest, APlayersSkipAsksFirst) {
  Load(3);
  Frames(60);  // past the fade-in, which takes taps of its own
  auto press = [&](const std::string& path) {
    engine::Rect r = engine::ui::ScreenRect(*S().Find(path));
    engine::Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    E().input().QueuePointer(at, true);
    E().input().QueuePointer(at, false);
    Frames(1);
  };
  auto asking = [&] { return S().Find("Canvas/SkipQuestion")->activeInHierarchy(); };
  const float speed = engine::Time::timeScale();
  press("Canvas/Buttons/SkipDay");  // where the skip is drawn
  ASSERT_TRUE(asking());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(ReportShown());
  press("Canvas/SkipQuestion/No");
  EXPECT_FALSE(asking());
  EXPECT_EQ(engine::Time::timeScale(), speed);
  press("Canvas/Buttons/SkipDay");
  E().input().QueueKey(engine::Key::Escape, true);
  E().input().QueueKey(engine::Key::Escape, false);
  Frames(1);
  EXPECT_FALSE(asking());
  EXPECT_FALSE(ReportShown());
  press("Canvas/Buttons/SkipDay");
  press("Canvas/SkipQuestion/Yes");
  EXPECT_FALSE(asking());
  EXPECT_TRUE(PlayToReport({}, 120));
}

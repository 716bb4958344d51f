// The purchase panel: packs within the storage capacity, the discounted total, paying,
// the resets, the tabs and capacity bars; recipe and price.
#include "MgmtFixture.h"
#include "frontend/UiKit.h"
#include "menus/BuyMenu_Logik.h"
#include "menus/Rezept_Menu.h"
#include "state/NumberText.h"
#include "text/I18n.h"

namespace {

class PurchaseTest : public MgmtTest {
 protected:
  void SetUp() override {
    MgmtTest::SetUp();
    Open();
    TapAndWait("Canvas/Button_task/Kaufen");
  }
  static std::string Row(const std::string& page, const std::string& pack) {
    return "Canvas/KaufMenu/" + page + "/" + pack;
  }
  // Shows the supply's tab first, as a player must.
  void Page(const std::string& page) {
    const char* tab = page == "Zucker_Menu"       ? "Zucker"
                      : page == "Eiswuerfel_Menu" ? "Eis"
                      : page == "Becher_Menu"     ? "Becher"
                                                  : "Zitrone";
    if (!Shown("Canvas/KaufMenu/" + page)) Tap(std::string("Canvas/KaufMenu/Tabs/") + tab);
  }
  void More(const std::string& pack, const std::string& page = "Zitronen_Menu") {
    Page(page);
    Tap(Row(page, pack) + "/more");
  }
  void Less(const std::string& pack, const std::string& page = "Zitronen_Menu") {
    Page(page);
    Tap(Row(page, pack) + "/less");
  }
};

TEST_F(PurchaseTest, PacksFitTheCapacity) {
  struct Case {
    int stock;
    int packs;  // 10-lemon packs asked for
    int inCart;
  } cases[] = {{25, 1, 0}, {20, 1, 10}, {0, 3, 30}, {0, 4, 30}, {35, 1, 0}};
  for (const Case& c : cases) {
    Tap("Canvas/KaufMenu/Overview/Itemreset");
    GV::Menge_Zitronen = c.stock;
    int refusals = Played(7);
    for (int i = 0; i < c.packs; ++i) More("Zitronen1");
    EXPECT_EQ(GV::ZitronenKaufMenge, c.inCart) << c.stock << " + " << c.packs;
    EXPECT_EQ(Played(7) - refusals, c.packs - c.inCart / 10) << c.stock << " + " << c.packs;
    EXPECT_FLOAT_EQ(GV::Gesammtpreis, 5.0f * static_cast<float>(c.inCart / 10));
  }
}

// A pack that does not fit says so on a note (the sound alone told nothing); the note
// takes no tap and is gone after a moment.
TEST_F(PurchaseTest, APackThatDoesNotFitSaysHowMuchTheStandHolds) {
  auto* note = S().FindObjectOfType<uikit::Toast>(true);
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->Showing());
  More("Zitronen3");  // 50 lemons into a stand of 30
  EXPECT_TRUE(note->Showing());
  EXPECT_EQ(note->text->text, "Your stand holds 30 at most. A bigger stand holds more.");
  EXPECT_EQ(GV::ZitronenKaufMenge, 0);
  More("Zitronen1");  // what fits goes in as before, through the note
  EXPECT_EQ(GV::ZitronenKaufMenge, 10);
  Frames(static_cast<int>(uikit::Toast::kShown * 60.0f) + 2);
  EXPECT_FALSE(note->Showing());
}

TEST_F(PurchaseTest, TotalWithTheNegotiationDiscount) {
  struct Case {
    int level;
    const char* total;
  } cases[] = {{0, "15.00$"}, {1, "13.50$"}, {2, "13.50$"}, {3, "12.75$"}, {4, "12.75$"}, {5, "11.25$"}, {6, "11.25$"}};
  for (const Case& c : cases) {
    GV::Forschung_Verhandlungsgeschick = c.level;
    Tap("Canvas/KaufMenu/Overview/Itemreset");
    for (int i = 0; i < 3; ++i) More("Zitronen1");
    EXPECT_EQ(TextOf("Canvas/KaufMenu/Overview/Gesammtpreis"), c.total) << c.level;
  }
}

TEST_F(PurchaseTest, PayingMovesTheCartIntoStock) {
  GV::Geld = 30.0f;
  More("Zitronen2");
  More("Zucker1", "Zucker_Menu");
  More("Eis1", "Eiswuerfel_Menu");
  More("Becher2", "Becher_Menu");
  EXPECT_FLOAT_EQ(GV::Gesammtpreis, 8.0f + 5.0f + 2.0f + 3.5f);
  Tap("Canvas/KaufMenu/Overview/Kaufen");
  EXPECT_FLOAT_EQ(GV::Geld, 11.5f);
  EXPECT_EQ(GV::Menge_Zitronen, 20);
  EXPECT_EQ(GV::Menge_Zucker, 15);
  EXPECT_EQ(GV::Menge_Eis, 30);
  EXPECT_EQ(GV::Menge_Becher, 50);
  EXPECT_EQ(GV::ZitronenKaufMenge + GV::ZuckerKaufMenge + GV::EiskaufMenge + GV::BecherkaufMenge, 0);
  EXPECT_EQ(GV::Gesammtpreis, 0.0f);
  EXPECT_EQ(Played(10), 1);
  // The menu closes, and every row's count starts again from the empty cart.
  Frames(30);
  EXPECT_FALSE(Shown("Canvas/KaufMenu"));
  EXPECT_EQ(TextOf(Row("Zitronen_Menu", "Zitronen2") + "/Menge"), "0");
  GV::Menge_Zitronen = 0;
  TapAndWait("Canvas/Button_task/Kaufen");
  More("Zitronen2");
  EXPECT_EQ(TextOf(Row("Zitronen_Menu", "Zitronen2") + "/Menge"), "20");
  EXPECT_EQ(GV::ZitronenKaufMenge, 20);
}

TEST_F(PurchaseTest, PayingEdgeCases) {
  {  // an empty cart: nothing changes, sound 9, the panel closes
    GV::Geld = 3.0f;
    Tap("Canvas/KaufMenu/Overview/Kaufen");
    EXPECT_EQ(GV::Geld, 3.0f);
    EXPECT_EQ(Played(9), 1);
    Frames(30);
    EXPECT_FALSE(Shown("Canvas/KaufMenu"));
  }
  {  // exactly enough money
    TapAndWait("Canvas/Button_task/Kaufen");
    GV::Geld = 5.0f;
    More("Zitronen1");
    Tap("Canvas/KaufMenu/Overview/Kaufen");
    EXPECT_EQ(GV::Geld, 0.0f);
    EXPECT_EQ(GV::Menge_Zitronen, 10);
    Frames(30);
  }
  {  // short of money: a warning, and the cart stays
    TapAndWait("Canvas/Button_task/Kaufen");
    GV::Geld = 4.99f;
    More("Zitronen1");
    Tap("Canvas/KaufMenu/Overview/Kaufen");
    EXPECT_EQ(GV::Geld, 4.99f);
    EXPECT_EQ(GV::ZitronenKaufMenge, 10);
    EXPECT_TRUE(Shown("Infobox/Warning"));
    EXPECT_EQ(TextOf("Infobox/Warning/Card/Text"), "You do not have enough money for that.");
    EXPECT_GE(Played(7), 1);
    // Nothing below a warning takes a tap until it is closed.
    EXPECT_FALSE(Usable("Canvas/KaufMenu/Overview/Kaufen"));
    Tap("Infobox/Warning/Card/OK");
    EXPECT_TRUE(Usable("Canvas/KaufMenu/Overview/Kaufen"));
  }
}

TEST_F(PurchaseTest, RemovingPacks) {
  More("Zitronen1");
  // A row that put nothing in refuses, even with lemons of another row in the cart.
  int refusals = Played(7);
  Less("Zitronen2");
  EXPECT_EQ(Played(7), refusals + 1);
  EXPECT_EQ(GV::ZitronenKaufMenge, 10);
  // A pack larger than the units in the cart is refused too.
  Less("Zitronen1");
  EXPECT_EQ(GV::ZitronenKaufMenge, 0);
  EXPECT_EQ(GV::Gesammtpreis, 0.0f);
  Less("Zitronen1");
  EXPECT_EQ(Played(7), refusals + 2);
  EXPECT_EQ(GV::ZitronenKaufMenge, 0);
}

TEST_F(PurchaseTest, TheResetAndTheBackKeyEmptyTheCart) {
  More("Zitronen3");
  Tap("Canvas/KaufMenu/Overview/Itemreset");
  EXPECT_EQ(GV::ZitronenKaufMenge, 0);
  EXPECT_EQ(GV::Gesammtpreis, 0.0f);
  EXPECT_EQ(TextOf(Row("Zitronen_Menu", "Zitronen3") + "/Menge"), "0");
  EXPECT_TRUE(Shown("Canvas/KaufMenu"));  // the reset does not close the menu

  More("Zitronen1");
  Frames(1);
  E().input().QueueKey(engine::Key::Escape, true);
  E().input().QueueKey(engine::Key::Escape, false);
  Frames(30);
  EXPECT_EQ(GV::ZitronenKaufMenge, 0);
  EXPECT_FALSE(Shown("Canvas/KaufMenu"));
  EXPECT_TRUE(Shown("Canvas/Button_task/Kaufen"));
}

TEST_F(PurchaseTest, TabsAndCapacityBars) {
  GV::Menge_Eis = 45;
  TapAndWait("Canvas/KaufMenu/Tabs/Eis", 2);
  EXPECT_TRUE(Shown("Canvas/KaufMenu/Eiswuerfel_Menu"));
  EXPECT_FALSE(Shown("Canvas/KaufMenu/Zitronen_Menu"));
  More("Eis1", "Eiswuerfel_Menu");
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/KaufMenu/Capacity/Text"), "Storage 45\u00A0/\u00A090");
  auto fill = [&](const char* bar) {
    return S()
        .Find(std::string("Canvas/KaufMenu/Capacity/") + bar + "/Fill")
        ->GetComponent<engine::Image>()
        ->fillAmount;
  };
  EXPECT_FLOAT_EQ(fill("Slider"), 0.5f);
  EXPECT_FLOAT_EQ(fill("PreSlider"), 75.0f / 90.0f);
  TapAndWait("Canvas/KaufMenu/Tabs/Becher", 2);
  EXPECT_EQ(TextOf("Canvas/KaufMenu/Capacity/Text"), "Storage 0\u00A0/\u00A050");
}

TEST_F(MgmtTest, RecipeStepsStayWithinOneToTen) {
  GV::Rezept_Zucker = 10;
  GV::Rezept_Eis = 1;
  Open();
  TapAndWait("Canvas/Button_task/Rezept");
  Tap("Canvas/RezeptMenu/Recipe/Zucker/more");
  Tap("Canvas/RezeptMenu/Recipe/Eis/less");
  EXPECT_EQ(GV::Rezept_Zucker, 10);
  EXPECT_EQ(GV::Rezept_Eis, 1);
  Tap("Canvas/RezeptMenu/Recipe/Zitrone/more");
  EXPECT_EQ(GV::Rezept_Zitrone, 4);
  EXPECT_EQ(TextOf("Canvas/RezeptMenu/Recipe/Zitrone/Value"), "4");
  // One picture per unit.
  int shown = 0;
  for (int i = 0; i < 10; ++i) shown += Shown("Canvas/RezeptMenu/Recipe/Visuals/LemonStack/" + std::to_string(i));
  EXPECT_EQ(shown, 4);
  Rezept_Menu& r = Find<Rezept_Menu>();
  r.ZitronenRezept("sideways");
  EXPECT_EQ(GV::Rezept_Zitrone, 4);
}

// The limits hold however the price got there: from the first game's 0.90, from every
// later game's 0.80, down after going to the top, and from a price off the 0.10 steps.
TEST(PriceSteps, TheLimitsStayWhereTheyAre) {
  Price_Menu p;
  for (float start : {0.9f, 0.8f, 0.85f}) {
    SCOPED_TRACE(start);
    Game_Variables::PreisproBecher = start;
    for (int i = 0; i < 60; ++i) p.more();
    EXPECT_EQ(Game_Variables::PreisproBecher, 5.0f);
    for (int i = 0; i < 60; ++i) p.less();
    EXPECT_EQ(Game_Variables::PreisproBecher, 0.6f);
    Game_Variables::PreisproBecher = start;
    for (int i = 0; i < 10; ++i) p.less();
    EXPECT_EQ(Game_Variables::PreisproBecher, 0.6f);
  }
  // Every step lands on whole cents.
  Game_Variables::PreisproBecher = 0.6f;
  for (int cents = 70; cents <= 500; cents += 10) {
    p.more();
    EXPECT_EQ(Game_Variables::PreisproBecher, static_cast<float>(cents) / 100.0f);
  }
  Game_Variables::PreisproBecher = 0.9f;
}

TEST_F(MgmtTest, CostAndProfitLines) {
  Open();
  TapAndWait("Canvas/Button_task/Rezept");
  // The price is money like every other amount.
  EXPECT_EQ(TextOf("Canvas/RezeptMenu/Price/Value"), "0.90$");
  // Recipe 3/3/3, five cups a pitcher: 3 lemons 1.50, 3 sugar 1.00, and for each of the five
  // cups 3 ice (a sale takes the recipe's ice for every cup) 0.20 and the cup 0.08.
  EXPECT_EQ(TextOf("Canvas/RezeptMenu/Price/Description"),
            "Material costs per pitcher: 3.90$\nProfit per pitcher: 0.60$\nMaterial costs per cup: 0.78$\n"
            "Profit per cup: 0.12$");
  GV::Language = "de";
  I18n::Laden();
  Tap("Canvas/RezeptMenu/Price/more");
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/RezeptMenu/Price/Value"), "1.00$");
  EXPECT_EQ(TextOf("Canvas/RezeptMenu/Price/Description"),
            "Materialkosten pro Krug: 3.90$\nProfit pro Krug: 1.10$\nMaterialkosten pro Becher: 0.78$\n"
            "Profit pro Becher: 0.22$");
  // Every language has the lines.
  GV::Language = "pl";
  I18n::Laden();
  Tap("Canvas/RezeptMenu/Recipe/Zitrone/more");
  EXPECT_NE(TextOf("Canvas/RezeptMenu/Price/Description").find("Zysk na dzbanku: 0.60$"), std::string::npos);
}

}  // namespace

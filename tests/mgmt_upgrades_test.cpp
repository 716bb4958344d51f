// Equipment, research and advertising: what they cost, what they set, and how their menus
// show locked, for-sale, owned, running and complete states.
#include "MgmtFixture.h"
#include "frontend/Infobox.h"
#include "menus/Advertising_Menu.h"
#include "menus/EquipMenu.h"
#include "menus/Forschung_Menu.h"
#include "state/Catalogue.h"
#include "state/GameFields.h"
#include "text/I18n.h"

namespace {

// Buys equipment, research and advertising through the upgrades and marketing menus and compares
// the result with the globals, the notices and the labels. Most tests set money and research
// levels first, since these decide what is locked, affordable or complete, and then open the
// scene. Some purchases are also made by calling the menu directly, to check the rule behind a
// disabled button. Catalogue and strength tests need no scene and work on the static data alone.
// This fixture opens a tab of the upgrades panel and turns to an item of equipment.
class UpgradeTest : public MgmtTest {
 protected:
  void OpenUpgrades(int scene = 1, const char* tab = "Equipment") {
    Open(scene);
    TapAndWait("Canvas/Button_task/Upgrades");
    TapAndWait(std::string("Canvas/UpgradeMenu/Tabs/") + tab, 2);
  }
  // Only ever taps Next and relies on the pages wrapping round, as in going from 4 to 0. The index
  // must exist in the season's list, otherwise the loop never ends.
  void PageTo(int index) {
    EquipMenü& e = Find<EquipMenü>();
    while (e.index != index) Tap("Canvas/UpgradeMenu/Equipment/Next");
  }
  static constexpr const char* kScreen = "Canvas/UpgradeMenu/Equipment/Screen";
};

TEST_F(UpgradeTest, BuyingTheJuicer) {
  GV::Geld = 250.0f;
  // The juicer needs productivity level 1. Below that the page would be locked and have no buy
  // button.
  GV::Forschung_Produktivität = 1;
  OpenUpgrades();
  PageTo(3);
  EXPECT_EQ(TextOf(std::string(kScreen) + "/Title"), "Juicer");
  EXPECT_EQ(TextOf(std::string(kScreen) + "/Money"), "199.00$");
  Tap(std::string(kScreen) + "/BuyButton");
  // 250 less the price of 199.
  EXPECT_FLOAT_EQ(GV::Geld, 51.0f);
  EXPECT_TRUE(GV::Entsafter);
  EXPECT_FLOAT_EQ(GV::Serving_Speed, 9.0f);
  EXPECT_EQ(GV::GamePoints, 50);
  EXPECT_EQ(GV::gekaufteUpgrades, 1);
  EXPECT_TRUE(Shown("Infobox/Gekauft"));
  EXPECT_EQ(S().Find("Infobox/Gekauft/Card/Picture")->GetComponent<engine::Image>()->sprite, "equip/juicer");
  EXPECT_EQ(TextOf("Infobox/Gekauft/Card/Name"), "Juicer");
  EXPECT_EQ(Played(10), 1);
  // Owned now: the buy control is gone and the marker stays.
  EXPECT_FALSE(Shown(std::string(kScreen) + "/BuyButton"));
  EXPECT_TRUE(Shown(std::string(kScreen) + "/boughtButton"));
}

// Buys each item with exactly its price in hand, so a balance of 0 confirms the charge. The box
// value is the item's place in the notice's Keyindex list and not its position in the shop: the
// ice machine is at position 1 but has box 4.
TEST_F(UpgradeTest, EffectsOfEveryItem) {
  struct Case {
    int season, position;
    // Points at a static field, so the address stays valid when the state is reset between cases.
    bool* flag;
    float price;
    int points;
    int box;
  } cases[] = {
      {0, 0, &GV::Sonnenschirm, 99, 25, 0},
      {0, 1, &GV::Eismaschiene, 99, 25, 4},
      {0, 2, &GV::BoomBox, 149, 250, 11},
      {0, 4, &GV::Abfüllsystem, 299, 100, 2},
      {0, 5, &GV::Kassensystem, 350, 100, 3},
      {0, 6, &GV::HighendEntsafter, 699, 150, 5},
      {0, 7, &GV::HighendAbfüllsystem, 599, 150, 6},
      {0, 8, &GV::HighendEismaschiene, 800, 250, 7},
      {1, 2, &GV::NeonSign, 199, 25, 12},
      {1, 9, &GV::HighendEismaschiene, 800, 250, 7},
  };
  for (const Case& c : cases) {
    ResetProcessState();
    GV::Language = "en";
    GV::NeonSign = false;
    // Level 4 is the highest any item asks for, so nothing is locked.
    GV::Forschung_Produktivität = 4;
    GV::Geld = c.price;
    OpenUpgrades(c.season == 0 ? 1 : 11);
    PageTo(c.position);
    Tap(std::string(kScreen) + "/BuyButton");
    EXPECT_TRUE(*c.flag) << c.season << "/" << c.position;
    EXPECT_EQ(GV::Geld, 0.0f) << c.season << "/" << c.position;
    EXPECT_EQ(GV::GamePoints, c.points) << c.season << "/" << c.position;
    EXPECT_EQ(TextOf("Infobox/Gekauft/Card/Name"), I18n::T(Find<Infobox>().Keyindex[static_cast<size_t>(c.box)]))
        << c.season << "/" << c.position;
  }
  // Only the last case counts here, because each reset removed the effects of the one before. The
  // high-end ice machine adds no patience.
  EXPECT_FLOAT_EQ(GV::GeduldUpgrades, 0.0f);
  // Patience and serving time (the scene is season 2's now).
  GV::Geld = 3000.0f;
  EquipMenü& e = Find<EquipMenü>();
  // Positions in the second season, where the neon sign at 2 moves the later items up by one. So 3
  // is the music box, 5 and 8 are the filling systems, 6 is the till and 7 the high-end juicer. At
  // the first season's prices they come to 2195, well within the 3000.
  for (int position : {0, 3, 5, 6, 7, 8}) {
    e.index = position;
    e.EquipmentBuy();
  }
  EXPECT_FLOAT_EQ(GV::GeduldUpgrades, 2.0f);      // parasol and music box
  EXPECT_FLOAT_EQ(GV::gesammtbediendauer, 0.3f);  // filling systems and till
  // The high-end juicer alone brings 8, where the ordinary one, not bought here, brings 9.
  EXPECT_FLOAT_EQ(GV::Serving_Speed, 8.0f);       // high-end juicer
}

TEST_F(UpgradeTest, NeonSignNeedsItsPrice) {
  GV::NeonSign = false;
  // Less than the 199 the sign costs. The page still shows its title, because the item is not
  // locked, only too expensive.
  GV::Geld = 150.0f;
  OpenUpgrades(11);
  PageTo(2);
  EXPECT_EQ(TextOf(std::string(kScreen) + "/Title"), "Neon sign");
  EXPECT_FALSE(Usable(std::string(kScreen) + "/BuyButton"));
  Find<EquipMenü>().EquipmentBuy();  // the rule itself refuses too
  EXPECT_FALSE(GV::NeonSign);
  EXPECT_EQ(GV::Geld, 150.0f);
  EXPECT_TRUE(Shown("Infobox/Warning"));
}

TEST_F(UpgradeTest, LockedItemsAndPaging) {
  GV::Forschung_Produktivität = 1;
  // Plenty for the 299 of the filling system, so the page is locked by the research level and not
  // by the price.
  GV::Geld = 1000.0f;
  OpenUpgrades();
  PageTo(4);  // the filling system needs level 2
  EXPECT_EQ(TextOf(std::string(kScreen) + "/Title"), "Locked");
  EXPECT_EQ(TextOf(std::string(kScreen) + "/Description"), I18n::T("lockedtext"_k));
  EXPECT_TRUE(Shown(std::string(kScreen) + "/lockedPic"));
  EXPECT_FALSE(Shown(std::string(kScreen) + "/BuyButton"));
  EXPECT_FALSE(Shown(std::string(kScreen) + "/boughtButton"));
  // Back from the first item is the last one.
  PageTo(0);
  EXPECT_FALSE(Shown(std::string(kScreen) + "/lockedPic"));  // level 0 is never locked
  Tap("Canvas/UpgradeMenu/Equipment/Prev");
  // The first season has nine items, so the last index is 8. That item needs level 4 and is locked
  // too, yet its price still appears.
  EXPECT_EQ(Find<EquipMenü>().index, 8);
  EXPECT_EQ(TextOf(std::string(kScreen) + "/Money"), "800.00$");
}

TEST(EquipmentCatalogue, PricesAndLevelsMatchTheShop) {
  const int levels1[] = {0, 0, 1, 1, 2, 2, 3, 3, 4};
  const int prices1[] = {99, 99, 149, 199, 299, 350, 699, 599, 800};
  // The sizes are asserted because the loop below indexes both lists without checking.
  ASSERT_EQ(Catalogue::Upgrades(0).size(), 9u);
  ASSERT_EQ(Catalogue::Upgrades(1).size(), 10u);
  // Walks the nine items both seasons share. The first two have the same index in both lists, the
  // rest sit one further on in the second: item 2 at 149 is found at 3, past the neon sign.
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(Catalogue::Upgrades(0)[i].upgradeLVL, levels1[i]);
    EXPECT_EQ(Catalogue::Upgrades(0)[i].costs, prices1[i]);
    // Season 2 has the same items after the neon sign.
    const SO_Upgrades& s2 = Catalogue::Upgrades(1)[i < 2 ? i : i + 1];
    EXPECT_EQ(s2.NameKey.name(), Catalogue::Upgrades(0)[i].NameKey.name());
  }
  EXPECT_EQ(Catalogue::Upgrades(1)[2].NameKey.name(), "upgNeonSign");
}

// ------------------------------------------------------------------ research

TEST_F(UpgradeTest, BuyingTheFirstProductivityStep) {
  // Enough for the first step at 25 and leaves 5.
  GV::Geld = 30.0f;
  OpenUpgrades(1, "Research");
  const std::string card = "Canvas/UpgradeMenu/Research/Options/Card";
  EXPECT_EQ(TextOf(card + "/Title"), "Productivity");
  EXPECT_EQ(TextOf(card + "/Stage"), "0 / 4");
  EXPECT_EQ(TextOf(card + "/Coast"), "25.00$");
  EXPECT_EQ(TextOf(card + "/Duration"), "2 days");
  Tap(card + "/BuyButton");
  EXPECT_FLOAT_EQ(GV::Geld, 5.0f);
  // The number of the running step, counted across all lines, and not the level reached.
  EXPECT_EQ(GV::WelcheForschung, 1);
  EXPECT_EQ(GV::RestForschungsTage, 2);
  EXPECT_TRUE(GV::laufende_Forschung);
  EXPECT_EQ(Played(10), 1);
  // The switch from the options to the running view takes place in later frames, not during the
  // tap.
  Frames(2);
  // While it runs the options are hidden and the progress shows.
  EXPECT_FALSE(Shown("Canvas/UpgradeMenu/Research/Options"));
  EXPECT_TRUE(Shown("Canvas/UpgradeMenu/Research/Running"));
  EXPECT_EQ(TextOf("Canvas/UpgradeMenu/Research/Running/Title"), "Productivity");
  EXPECT_EQ(TextOf("Canvas/UpgradeMenu/Research/Running/Name"), "You are researching\nProductivity level 1");
  EXPECT_EQ(TextOf("Canvas/UpgradeMenu/Research/Running/Restzeit"), "2 days left");
}

TEST_F(UpgradeTest, ResearchMenuPagesAndCompleteLines) {
  GV::Geld = 10.0f;
  GV::Forschung_Verhandlungsgeschick = 6;
  OpenUpgrades(1, "Research");
  const std::string card = "Canvas/UpgradeMenu/Research/Options/Card";
  EXPECT_FALSE(Usable(card + "/BuyButton"));  // 25 needed
  // Back from the first line wraps to the last, negotiation. It is complete at 6 of 6, so price,
  // duration and bonus have nothing left to describe.
  Tap("Canvas/UpgradeMenu/Research/Options/Prev");
  EXPECT_EQ(TextOf(card + "/Title"), "Negotiation");
  EXPECT_EQ(TextOf(card + "/Stage"), "6 / 6");
  EXPECT_FALSE(Shown(card + "/BuyButton"));
  EXPECT_FALSE(Shown(card + "/durationIcon"));
  EXPECT_EQ(TextOf(card + "/Bonus"), "");
  EXPECT_EQ(TextOf(card + "/Duration"), "");
  // The first tap wraps from negotiation to productivity, the second reaches sales.
  Tap("Canvas/UpgradeMenu/Research/Options/Next");
  Tap("Canvas/UpgradeMenu/Research/Options/Next");
  EXPECT_EQ(TextOf(card + "/Title"), "Sales");
}

// Two or three presses can land within one frame (a bouncing button, two fingers, a slow
// device): each buy control charges once, and the game ends where one press leaves it.
TEST_F(UpgradeTest, PressesWithinOneFrameBuyOnce) {
  struct Case {
    const char* name;
    int scene;
    const char* task;
    std::vector<std::string> before;
    std::string buy;
  } cases[] = {
      {"research",
       1,
       "Upgrades",
       {"Canvas/UpgradeMenu/Tabs/Research"},
       "Canvas/UpgradeMenu/Research/Options/Card/BuyButton"},
      {"research 2",
       11,
       "Upgrades",
       {"Canvas/UpgradeMenu/Tabs/Research"},
       "Canvas/UpgradeMenu/Research/Options/Productivity/Buy"},
      {"gear", 1, "Upgrades", {}, "Canvas/UpgradeMenu/Equipment/Screen/BuyButton"},
      {"stand",
       1,
       "Upgrades",
       {"Canvas/UpgradeMenu/Tabs/Stands", "Canvas/UpgradeMenu/Stands/Next"},
       "Canvas/UpgradeMenu/Stands/CoolerStand/Buy"},
      {"video", 1, "Marketing", {}, "Canvas/MarketingMenu/InADD/Book"},
      {"shop", 1, "Kaufen", {"Canvas/KaufMenu/Zitronen_Menu/Zitronen1/more"}, "Canvas/KaufMenu/Overview/Kaufen"},
  };
  for (const Case& c : cases) {
    std::string before, after[2];
    // The first run presses once, the second three times before any frame passes. Both start from
    // the same reset state, so any difference at the end comes from the extra presses.
    for (int run = 0; run < 2; ++run) {
      ResetProcessState();
      StartEngine();
      GV::Language = "en";
      // More than one purchase costs, so lack of money can't hide a second charge.
      GV::Geld = 1000.0f;
      Open(c.scene);
      TapAndWait(std::string("Canvas/Button_task/") + c.task);
      for (const std::string& p : c.before) TapAndWait(p, 2);
      engine::GameObject* buy = S().Find(c.buy);
      ASSERT_NE(buy, nullptr) << c.name;
      // Taken after the menus are open, so that only the purchase can make the difference.
      before = StateJson();
      ASSERT_TRUE(E().Tap(*buy)) << c.name;
      // The return value is ignored on purpose: a refused tap is as good as one that does nothing.
      if (run == 1)
        for (int again = 0; again < 2; ++again) E().Tap(*buy);  // refused or without effect
      Frames(30);
      after[run] = StateJson();
    }
    // Without this, two runs in which nothing was bought would also count as equal.
    EXPECT_NE(after[0], before) << c.name;
    EXPECT_EQ(after[1], after[0]) << c.name;
  }
}

class ResearchCatalogue : public GameTest {};

// The list order is not the order of the identifiers: the second line starts at 15 and the last at
// 5. Together the four lines use 1 to 18 once each, so a saved number points to exactly one step.
TEST_F(ResearchCatalogue, LinesStepsAndIdentifiers) {
  const auto& lines = Catalogue::Research();
  ASSERT_EQ(lines.size(), 4u);
  struct Line {
    size_t steps;
    int firstId;
    int prices[6];
    int days[6];
  } expected[] = {{4, 1, {25, 50, 75, 100}, {2, 4, 6, 8}},
                  {4, 15, {50, 100, 200, 500}, {2, 4, 6, 8}},
                  {4, 11, {25, 50, 75, 100}, {2, 4, 6, 8}},
                  {6, 5, {25, 50, 75, 100, 200, 300}, {2, 4, 6, 8, 10, 12}}};
  for (size_t l = 0; l < 4; ++l) {
    ASSERT_EQ(lines[l].Objects.size(), expected[l].steps) << l;
    // Stops at the line's own number of steps. In the lines with four, the last two array places
    // are just zero filling.
    for (size_t s = 0; s < expected[l].steps; ++s) {
      const ResearchOBJ& step = lines[l].Objects[s];
      EXPECT_EQ(step.Game_Var_Welche_Forschung, expected[l].firstId + static_cast<int>(s));
      EXPECT_EQ(step.coast, expected[l].prices[s]);
      EXPECT_EQ(step.duration, expected[l].days[s]);
      EXPECT_FALSE(Forschung_Menu::BonusText(step).empty());
      // The days the progress display expects.
      Game_Variables::WelcheForschung = step.Game_Var_Welche_Forschung;
      // Looks the duration up from the running step's number. The argument plays no part while
      // that number is known.
      EXPECT_EQ(laufende_Forschung_Script::WieLangeForschen(0), step.duration);
    }
  }
  Game_Variables::WelcheForschung = 0;
  // With no research running there is nothing to look up, and the argument comes back unchanged.
  EXPECT_EQ(laufende_Forschung_Script::WieLangeForschen(7), 7);
}

// The bar shows the time still to go, and the expected values fit whole percents per day. Step 3
// takes 6 days: 100 / 6 gives 16, times 4 days left is 64, so 0.64. Rounding down also explains
// why a step of 12 days starts at 0.96 and not 1.
TEST_F(UpgradeTest, ProgressBarShowsTheDaysToGo) {
  struct Case {
    int id, left;
    float fill;
  } cases[] = {{3, 4, 0.64f}, {10, 12, 0.96f}, {1, 1, 0.5f}, {18, 8, 0.96f}};
  for (const Case& c : cases) {
    GV::laufende_Forschung = true;
    GV::WelcheForschung = c.id;
    GV::RestForschungsTage = c.left;
    OpenUpgrades(1, "Research");
    Frames(2);
    auto* bar =
        S().Find("Canvas/UpgradeMenu/Research/Running/Fortschrittbalken/Bar/Fill")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount, c.fill) << c.id << " " << c.left;
  }
}

// The second season pages through one card per line, laid out and numbered as the first
// season's card, under the pages' own names.
TEST_F(UpgradeTest, ResearchCardsOfTheSecondSeason) {
  GV::Geld = 20.0f;
  // Two steps are done, so the card offers the third: 75 dollars and 6 days.
  GV::Forschung_Produktivität = 2;
  GV::Forschung_Verhandlungsgeschick = 5;
  OpenUpgrades(11, "Research");
  const std::string options = "Canvas/UpgradeMenu/Research/Options";
  EXPECT_TRUE(Shown(options + "/Productivity"));
  EXPECT_EQ(TextOf(options + "/Productivity/Title"), "Productivity");
  EXPECT_EQ(TextOf(options + "/Productivity/Stage"), "2 / 4");
  EXPECT_EQ(TextOf(options + "/Productivity/Coast"), "75.00$");
  EXPECT_EQ(TextOf(options + "/Productivity/Duration"), "6 days");
  EXPECT_FALSE(Usable(options + "/Productivity/Buy"));  // 75 needed
  Tap(options + "/Next");
  Frames(1);
  EXPECT_TRUE(Shown(options + "/Verhandlung"));
  EXPECT_FALSE(Shown(options + "/Productivity"));
  EXPECT_EQ(TextOf(options + "/Verhandlung/Stage"), "5 / 6");
  EXPECT_EQ(TextOf(options + "/Verhandlung/Coast"), "300.00$");
  EXPECT_EQ(TextOf(options + "/Verhandlung/Duration"), "12 days");
  // Enough money: it runs, with the first season's sound.
  GV::Geld = 300.0f;
  // The buy button takes in the new money only with the next frame. Tapped at once, it would still
  // be disabled.
  Frames(1);
  Tap(options + "/Verhandlung/Buy");
  EXPECT_TRUE(GV::laufende_Forschung);
  // Negotiation steps start at number 5, and with five done the sixth is 5 + 5 = 10.
  EXPECT_EQ(GV::WelcheForschung, 10);
  EXPECT_EQ(GV::RestForschungsTage, 12);
  EXPECT_EQ(GV::Geld, 0.0f);
  EXPECT_EQ(Played(10), 1);
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/UpgradeMenu/Research/Running"));
  // A complete line shows its full stage and no buy control.
  GV::laufende_Forschung = false;
  GV::Forschung_Verkauf = 4;
  Frames(2);
  // Next led from productivity to negotiation, so the first step goes back there and the second
  // wraps to sales. The page order differs from the first season, where sales follows
  // productivity.
  Tap(options + "/Prev");
  Frames(1);
  Tap(options + "/Prev");
  Frames(1);
  EXPECT_TRUE(Shown(options + "/Verkauf"));
  EXPECT_EQ(TextOf(options + "/Verkauf/Stage"), "4 / 4");
  EXPECT_FALSE(Shown(options + "/Verkauf/Buy"));
}

class FixedTextResearch : public GameTest {};

// The title names the step that would come next and stops at the last: level 0 reads 1 / 4, level
// 6 of 6 stays at 6 / 6. A complete line has a single sentence in place of price, duration and
// bonus.
TEST_F(FixedTextResearch, TextsByLevel) {
  struct Case {
    int line, level;
    const char* language;
    const char* title;
    const char* text;
  } cases[] = {
      {0, 0, "de", "Stufe 1 / 4", "Preis: 25.00$\nDauer: 2 Tage\nBonus: neue Upgrades"},
      {1, 0, "en", "Level 1 / 6", "Price: 25.00$\nDuration: 2 days\nBonus: purchasing price 10%"},
      {1, 1, "en", "Level 2 / 6", "Price: 50.00$\nDuration: 4 days\nBonus: higher customer price 5%"},
      {1, 4, "de", "Stufe 5 / 6", "Preis: 200.00$\nDauer: 10 Tage\nBonus: Einkaufspreis 25%"},
      {1, 6, "en", "Level 6 / 6", "Negotiation completely researched"},
      {2, 4, "de", "Stufe 4 / 4", "Vermarktung vollständig erforscht"},
      {3, 2, "de", "Stufe 3 / 4", "Preis: 200.00$\nDauer: 6 Tage\nBonus: einen Becher\npro Krug mehr"},
      {3, 3, "en", "Level 4 / 4", "Price: 500.00$\nDuration: 8 days\nBonus: one more cup\nper pitcher"},
      {0, 1, "pl", "Poziom 2 / 4", "Cena: 50.00$\nCzas: 4 dni\nBonus: nowe ulepszenia"},
      {1, 1, "fr", "Niveau 2 / 6", "Prix\u00A0: 50.00$\nDurée\u00A0: 4 jours\nBonus\u00A0: prix client plus élevé 5%"},
  };
  for (const Case& c : cases) {
    Game_Variables::Language = c.language;
    // Must follow the change of language, so that the texts below are built in the language of
    // this case.
    I18n::Laden();
    // Indexed by the line number of LineTexts, whose order is not that of Catalogue::Research():
    // sales is 3 here and 1 there. The level goes back to 0 after each case, so that no case
    // affects the next.
    int* levels[] = {&Game_Variables::Forschung_Produktivität, &Game_Variables::Forschung_Verhandlungsgeschick,
                     &Game_Variables::Forschung_Vermarktung, &Game_Variables::Forschung_Verkauf};
    *levels[c.line] = c.level;
    std::string title, text;
    Forschungs_Optionen::LineTexts(c.line, title, text);
    EXPECT_EQ(title, c.title) << c.line << "/" << c.level;
    EXPECT_EQ(text, c.text) << c.line << "/" << c.level;
    *levels[c.line] = 0;
  }
}

// ------------------------------------------------------------------ advertising

TEST(AdvertisingStrength, DayStrengthFromRunningCampaigns) {
  using GV = Game_Variables;
  struct Case {
    int flyer, social, paper, radio, tv;
    int strength;
    bool allOneDay;
  } cases[] = {{0, 0, 0, 0, 0, 0, false},
               {1, 0, 0, 0, 1, 9, false},
               {1, 1, 1, 1, 1, 20, true},
               {0, 1, 1, 1, 1, 18, false},
               {3, 0, 2, 0, 0, 6, false}};
  // Each running campaign adds a fixed strength, however many days it has left: flyer 2, social
  // media 1, newspaper 4, radio 6, TV 7. All five make 20, and without the flyer 18. In the last
  // case 3 flyer days and 2 newspaper days still give 2 + 4 = 6.
  for (const Case& c : cases) {
    GV::Flyerleft = c.flyer, GV::SocialMedialeft = c.social, GV::Newspaperleft = c.paper;
    GV::Radioleft = c.radio, GV::TVleft = c.tv;
    // Cleared for each case, because otherwise the mark from the case with all five would still
    // stand in the next.
    GV::AllWerbung = false;
    Advertising_Menu::WerbungAufrechnen();
    EXPECT_EQ(GV::Werbung, c.strength);
    EXPECT_EQ(GV::AllWerbung, c.allOneDay);
  }
  // The goal already reached: no new mark.
  GV::AllAdvertisingOneDay = true;
  GV::AllWerbung = false;
  Advertising_Menu::WerbungAufrechnen();
  EXPECT_FALSE(GV::AllWerbung);
  // There is no fixture here to clean up the static fields, so the goal is put back by hand for
  // later tests.
  GV::AllAdvertisingOneDay = false;
}

TEST(AdvertisingStrength, ACampaignCountsForItsDays) {
  using GV = Game_Variables;
  GV::Flyerleft = GV::SocialMedialeft = GV::Newspaperleft = GV::TVleft = 0;
  GV::Radioleft = 3;
  // The strength is worked out before the day is counted down. The radio therefore counts with 3,
  // 2 and 1 days left, three days in all, and is gone on the fourth.
  for (int day = 0; day < 3; ++day) {
    Advertising_Menu::WerbungAufrechnen();
    EXPECT_EQ(GV::Werbung, 6) << day;
    Advertising_Menu::WerbungNewDay();
  }
  EXPECT_EQ(GV::Radioleft, 0);
  Advertising_Menu::WerbungAufrechnen();
  EXPECT_EQ(GV::Werbung, 0);
  // A used video: the bonus goes, and the booking (cleared when the video showed) stays at
  // 0 rather than counting down to -1, which would block the skip-day adverts for good.
  GV::InADD = 0;
  GV::InADDBoni = 35.0;
  Advertising_Menu::WerbungNewDay();
  EXPECT_EQ(GV::InADDBoni, 0.0);
  EXPECT_EQ(GV::InADD, 0);
}

TEST_F(MgmtTest, BookingCampaigns) {
  // Covers the radio at 10 and then the flyer at 1, leaving 5 and 4.
  GV::Geld = 15.0f;
  // Level 3 opens everything up to the radio. TV stays locked and shows its replacement panel.
  GV::Forschung_Vermarktung = 3;
  GV::Radioleft = 3;
  Open();
  TapAndWait("Canvas/Button_task/Marketing");
  const std::string m = "Canvas/MarketingMenu/";
  EXPECT_TRUE(Shown(m + "Social_Media"));
  EXPECT_TRUE(Shown(m + "NewsPaper"));
  EXPECT_TRUE(Shown(m + "Radio"));
  EXPECT_FALSE(Shown(m + "TV_Spot"));
  EXPECT_TRUE(Shown(m + "Locked_TV_Spot"));
  // The running radio shows its days. With its whole run ahead, booking would add
  // nothing: the button says so and nothing is taken.
  EXPECT_TRUE(Shown(m + "Radio/Running"));
  EXPECT_EQ(TextOf(m + "Radio/Running/Text"), "Runs for 3 days");
  EXPECT_FALSE(Usable(m + "Radio/Book"));
  EXPECT_EQ(TextOf(m + "Radio/Book/Label"), "Booked");
  // Calls the booking directly, past the disabled button, to show that it also refuses and neither
  // charges nor counts.
  S().Find(m + "Radio")->GetComponent<Advertising_Menu>()->SetInfo("Radio");
  EXPECT_EQ(GV::Geld, 15.0f);
  EXPECT_EQ(GV::geschalteneWerbung, 0);
  // With days gone, booking again starts it over.
  GV::Radioleft = 1;
  // The days were changed behind the menu's back, so the card has to read them again before its
  // label can say Renew.
  S().Find(m + "Radio")->GetComponent<Advertising_Menu>()->GetInfo();
  Frames(1);
  EXPECT_EQ(TextOf(m + "Radio/Book/Label"), "Renew");
  EXPECT_TRUE(Usable(m + "Radio/Book"));
  Tap(m + "Radio/Book");
  // A renewal sets the full run again. It does not add to the day that was left, which would give
  // 4.
  EXPECT_EQ(GV::Radioleft, 3);
  EXPECT_EQ(GV::Geld, 5.0f);
  EXPECT_EQ(GV::geschalteneWerbung, 1);
  EXPECT_EQ(TextOf(m + "Radio/Book/Label"), "Booked");
  Frames(1);
  EXPECT_FALSE(Usable(m + "Radio/Book"));  // 10 needed, 5 left
  EXPECT_TRUE(Usable(m + "Social_Media/Book"));
  EXPECT_TRUE(Shown(m + "Flyer/Beschreibung"));
  EXPECT_EQ(TextOf(m + "Flyer/Book/Label"), "Book");
  Tap(m + "Flyer/Book");
  EXPECT_EQ(GV::Flyerleft, 1);
  EXPECT_EQ(GV::Geld, 4.0f);
  EXPECT_TRUE(Shown(m + "Flyer/Running"));
  // The one-day flyer is booked for its whole run: a second tap is refused.
  Frames(1);
  EXPECT_FALSE(Usable(m + "Flyer/Book"));
  EXPECT_EQ(GV::Geld, 4.0f);
  // The radio renewal and the flyer. Refused bookings do not count.
  EXPECT_EQ(GV::geschalteneWerbung, 2);
}

TEST_F(MgmtTest, BookingTheVideoCampaign) {
  // The video is free, so a balance of 0 is enough to book it. Only a negative one prevents it, as
  // the end of this test checks.
  GV::Geld = 0.0f;
  Open();
  TapAndWait("Canvas/Button_task/Marketing");
  Tap("Canvas/MarketingMenu/InADD/Book");
  EXPECT_EQ(GV::InADD, 1);
  EXPECT_EQ(GV::Werbevideo, 1);
  EXPECT_EQ(GV::geschalteneWerbung, 1);
  EXPECT_EQ(GV::Geld, 0.0f);
  EXPECT_TRUE(Shown("Canvas/MarketingMenu/InADD/Running"));
  // The note about the video, which the player may switch off.
  EXPECT_TRUE(Shown("Infobox/Advertising"));
  Tap("Infobox/Advertising/Card/DontShow");
  EXPECT_TRUE(GV::WerbungsWarnungsAnzeigeDeaktivieren);
  Tap("Infobox/Advertising/Card/OK");
  // Booked once, the video is not booked again (nor counted twice).
  Frames(1);
  EXPECT_FALSE(Usable("Canvas/MarketingMenu/InADD/Book"));
  EXPECT_EQ(TextOf("Canvas/MarketingMenu/InADD/Book/Label"), "Booked");
  // Once shown (the street clears it), it can be booked again, without the note.
  GV::InADD = 0;
  Frames(1);
  Tap("Canvas/MarketingMenu/InADD/Book");
  // Counts every booking of the video, while InADD only says whether one is waiting to be shown.
  EXPECT_EQ(GV::Werbevideo, 2);
  EXPECT_FALSE(Shown("Infobox/Advertising"));
  // With negative money nothing is booked.
  GV::InADD = 0;
  GV::Geld = -1.0f;
  Frames(1);
  EXPECT_FALSE(Usable("Canvas/MarketingMenu/InADD/Book"));
  // The disabled button is passed by here as well: with negative money the booking itself leaves
  // InADD at 0.
  S().Find("Canvas/MarketingMenu/InADD")->GetComponent<Advertising_Menu>()->SetInfo("InADD");
  EXPECT_EQ(GV::InADD, 0);
}

}  // namespace

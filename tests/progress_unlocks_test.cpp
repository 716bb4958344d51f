// The small components that show what is locked: location buttons, secret-location cards,
// season cards, the season selector and the game-mode choice; and the text tables they use.
#include <fstream>
#include <map>

#include "Fixture.h"
#include "engine/UI.h"
#include "progress/Unlocks.h"
#include "state/Catalogue.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

namespace {
using GV = Game_Variables;
}

class UnlocksTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    E().RegisterScene(40, "Empty", [](engine::Scene& s) { s.CreateObject("Nothing"); });
    Load(40);
  }
  engine::Text& NewText(engine::GameObject& parent, const std::string& name, const std::string& text = "") {
    auto& t = parent.CreateChild(name).AddComponent<engine::Text>();
    t.text = text;
    return t;
  }
};

TEST_F(UnlocksTest, ALocationButtonLocksOnlyLocationsBeyondTheUnlockedOnes) {
  GV::LVL_Freigeschalten = 3;
  for (int location : {2, 3, 4, 7}) {
    engine::GameObject& o = S().CreateObject("Location" + std::to_string(location));
    auto& lock = o.AddComponent<Level_Freigeschaltet>();
    lock.LevelIndikator = location;
    lock.AnzeigeBild = &o.CreateChild("Picture").AddComponent<engine::Image>("location/x");
    engine::GameObject& b = o.CreateChild("Choose");
    b.AddComponent<engine::Image>();
    lock.ChangeButton = &b.AddComponent<engine::Button>();
    lock.ButtonText = &NewText(b, "Label", "Choose");
    lock.Beschreibungtext = &NewText(o, "Text", "A nice place");
    lock.lockedText = &o.CreateChild("Lock");
    lock.lockedText->SetActive(false);
  }
  Frames(1);
  for (int location : {2, 3, 4, 7}) {
    SCOPED_TRACE(location);
    engine::GameObject* o = S().Find("Location" + std::to_string(location));
    bool locked = location > 3;
    EXPECT_EQ(o->Find("Choose")->GetComponent<engine::Button>()->interactable, !locked);
    EXPECT_EQ(o->Find("Lock")->activeSelf(), locked);
    EXPECT_EQ(o->Find("Choose/Label")->GetComponent<engine::Text>()->text, locked ? "Locked" : "Choose");
    EXPECT_EQ(o->Find("Text")->GetComponent<engine::Text>()->text, locked ? I18n::T("lockedtext") : "A nice place");
    EXPECT_EQ(o->Find("Picture")->GetComponent<engine::Image>()->color,
              (locked ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color::White()));
  }
}

TEST_F(UnlocksTest, ASecretCardFollowsTheUnlockEveryFrame) {
  engine::GameObject& o = S().CreateObject("Secret");
  auto& card = o.AddComponent<secretLVL>();
  card.LVLINdikator = 7;
  card.Beschreibung = &NewText(o, "Text");
  card.Title = &NewText(o, "Title");
  card.BeschreibungsKey = "LVL7Taste";
  card.Namenskey = "LVL7Name";
  GV::LVL_Freigeschalten = 6;
  Frames(1);
  EXPECT_EQ(card.Title->text, "Secret location");
  EXPECT_EQ(card.Beschreibung->text, "Secret location");
  GV::Season = 1;
  Frames(1);
  EXPECT_EQ(card.Beschreibung->text, "Reach more than 90 reputation at all six locations to open it.");
  GV::LVL_Freigeschalten = 7;
  Frames(1);
  EXPECT_EQ(card.Title->text, "Retro Street");
  EXPECT_EQ(card.Beschreibung->text, "Retro fans like it mild and simple.");
}

TEST_F(UnlocksTest, SeasonCardsAndTheSelectorFollowTheUnlockedSeasons) {
  for (int unlocked : {0, 1}) {
    SCOPED_TRACE(unlocked);
    GV::UnlockedSeasons = unlocked;
    GV::Season = 0;
    engine::GameObject& o = S().CreateObject("Card" + std::to_string(unlocked));
    o.SetActive(false);
    auto& card = o.AddComponent<LockedSeason>();
    card.SeasonIndex = 1;
    card.description = &NewText(o, "Text");
    card.LockedTextString = "secret";
    card.UnlockedTextString = "S2L1Name";
    card.SeasonImage = &o.CreateChild("Picture").AddComponent<engine::Image>();
    card.LockedImage = "season/locked";
    card.UnlockedImage = "season/two";
    card.difficulty = &o.CreateChild("Difficulty");
    card.locked = &o.CreateChild("Lock");

    engine::GameObject& sel = S().CreateObject("Selector" + std::to_string(unlocked));
    sel.SetActive(false);
    auto& selector = sel.AddComponent<ChangeSeason>();
    selector.SeasonText = &NewText(sel, "Text");
    for (int i = 0; i < 3; ++i)
      selector.SeasonButtons.push_back(&sel.CreateChild("S" + std::to_string(i)).AddComponent<engine::Button>());

    o.SetActive(true);
    sel.SetActive(true);
    EXPECT_EQ(card.SeasonImage->sprite, unlocked ? "season/two" : "season/locked");
    EXPECT_EQ(card.description->text, unlocked ? "School" : "Secret location");
    EXPECT_EQ(card.locked->activeSelf(), !unlocked);
    EXPECT_EQ(card.difficulty->activeSelf(), static_cast<bool>(unlocked));
    EXPECT_EQ(selector.SeasonText->text, "Chapter 1");
    EXPECT_TRUE(selector.SeasonButtons[0]->interactable);
    EXPECT_EQ(selector.SeasonButtons[1]->interactable, static_cast<bool>(unlocked));
    EXPECT_FALSE(selector.SeasonButtons[2]->interactable);
    selector.ChangeCurSeason(1);
    EXPECT_EQ(GV::Season, 1);
    EXPECT_EQ(selector.SeasonText->text, "Chapter 2");
  }
}

TEST_F(UnlocksTest, TheGameModeChoice) {
  engine::GameObject& o = S().CreateObject("Mode");
  auto& dd = o.AddComponent<engine::Dropdown>();
  dd.options = {"Reputation", "Money", "Lemon house"};
  auto& mode = o.AddComponent<Spielmodie>();
  mode.Winningtext = &NewText(o, "Text");
  dd.onValueChanged = [&mode](int) { mode.ValueChange(); };
  // A summary has moved the mode on: the choice shows the mode in force.
  GV::Spielmodi = 2;
  dd.value = 1;
  Frames(1);
  EXPECT_EQ(dd.value, 2);
  EXPECT_EQ(mode.Winningtext->text, "Buy the lemon house.");
  EXPECT_EQ(GV::Spielmodi, 2);
  dd.SetValue(0);
  EXPECT_EQ(mode.Winningtext->text, "Reach full reputation at the first five locations within 100 days.");
  EXPECT_EQ(GV::Spielmodi, 0);
  dd.SetValue(1);
  EXPECT_EQ(GV::Spielmodi, 1);
  EXPECT_EQ(mode.Winningtext->text, "Save up $10000 in cash.");
}

// Every language table must load whole (a repeated key stops loading at that line) and
// carry every key the progression looks up.
TEST(ProgressTexts, EveryTableHasTheProgressionKeys) {
  const char* keys[] = {"abfüllsystem",
                        "allPerfectRecipe",
                        "Congratulations",
                        "cupsperpitcher6",
                        "cupsperpitcher7",
                        "cupsperpitcher8",
                        "cupsperpitcher9",
                        "einkaufspreis5",
                        "einkaufspreis10",
                        "einkaufspreis15",
                        "einkaufszentrum",
                        "end",
                        "entsafter",
                        "foodtruckfestival",
                        "forschungabgeschlossen",
                        "Goal7",
                        "Goal8",
                        "Goal9",
                        "Goal10",
                        "Goal11",
                        "Goal12",
                        "Goal13",
                        "Goal14",
                        "Goal15",
                        "Goal16",
                        "Goal17",
                        "Goal18",
                        "Goal19",
                        "GoalReachArea",
                        "GoalReachAreas",
                        "GoalReachRepEarning",
                        "GoalReachRepText1",
                        "GoalReachtext",
                        "GoalS2_4",
                        "GoalS2_5",
                        "GoalS2_6",
                        "GoalS2_7",
                        "GoalS2_8",
                        "GoalS2_9",
                        "GoalS2_10",
                        "GoalS2_11",
                        "GoalS2_19",
                        "GoalS2_20",
                        "grats",
                        "highendabfüllsystem",
                        "highendentsafter",
                        "highendkühlschrank",
                        "innenstadt",
                        "kassensystem",
                        "keinHighscore",
                        "kundenpreis5",
                        "kundenpreis10",
                        "kundenpreis15",
                        "liste",
                        "LVL6Name",
                        "LVL7Name",
                        "lvlreperreicht",
                        "Money",
                        "perfectRecipeGoal",
                        "radio",
                        "ReachAllGoals",
                        "Reputation",
                        "S2L2Name",
                        "S2L3Name",
                        "S2L4Name",
                        "S2L5Name",
                        "S2L6Name",
                        "S2L7Name",
                        "secretLVLUnlockText1",
                        "skatepark",
                        "socialmedia",
                        "strand",
                        "tv",
                        "UnlockSecretS2",
                        "unterTop5",
                        "zeitungwerbung",
                        "zitronenhaus",
                        "Days",
                        "earnedMoney",
                        "Points",
                        "Summary",
                        "summary2",
                        "summary3",
                        "summary4",
                        "summary5",
                        "summary6",
                        "summary7",
                        "summary8",
                        "summary9",
                        "summary10",
                        "summary11",
                        "summary12",
                        "summary13",
                        "HighscoreNO",
                        "HighscoreYes1",
                        "HighscoreYes2",
                        "HighscoreYes3",
                        "locked",
                        "lockedtext",
                        "NeedToUnlockSecretS2",
                        "secret",
                        "winningMoney",
                        "winningRep",
                        "winningStand",
                        "reportTitle",
                        "reportContinue",
                        "summaryTitle",
                        "summaryPlayOn",
                        "closeGame",
                        "winPanelTitle",
                        "S2UnlockedTitle",
                        "S2UnlockedText"};
  for (const auto& entry : std::filesystem::directory_iterator(LEMONADE_ASSETS_DIR "/I18n")) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> table;
    std::string error;
    EXPECT_TRUE(I18n::Parse(text, table, &error, false)) << error;
    for (const char* k : keys) EXPECT_TRUE(table.count(k)) << k;
  }
}

// The announcement of a negotiation result names what the purchase and the price check
// give at the level reached, in every language.
TEST(ProgressTexts, NegotiationAnnouncementsNameTheBonusOfTheirLevel) {
  const struct {
    const char* key;
    int level;
    bool discount;
  } kSteps[] = {{"einkaufspreis5", 1, true}, {"kundenpreis5", 2, false},   {"einkaufspreis10", 3, true},
                {"kundenpreis10", 4, false}, {"einkaufspreis15", 5, true}, {"kundenpreis15", 6, false}};
  for (const auto& entry : std::filesystem::directory_iterator(LEMONADE_ASSETS_DIR "/I18n")) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> table;
    ASSERT_TRUE(I18n::Parse(text, table, nullptr, false));
    for (const auto& step : kSteps) {
      NegotiationBonus bonus = Catalogue::Negotiation(step.level);
      std::string percent = ShortText(step.discount ? bonus.purchaseDiscount : bonus.priceTolerance);
      const std::string& said = table[step.key];
      // "10%", "10 %" or with a no-break space, as the language writes it.
      bool named = false;
      for (const char* gap : {"", " ", "\u00a0"}) named = named || said.find(percent + gap + "%") != std::string::npos;
      EXPECT_TRUE(named) << step.key << ": " << said;
    }
  }
}

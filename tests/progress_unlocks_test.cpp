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

// Builds every component by hand in a nearly empty scene, so a test controls each field and sees
// the effect of one component at a time. Game state is passed in through the globals.
class UnlocksTest : public GameTest {
 protected:
  void SetUp() override {
    // The base set-up must come first, because the next lines already use the engine through E().
    GameTest::SetUp();
    E().RegisterScene(40, "Empty", [](engine::Scene& s) { s.CreateObject("Nothing"); });
    Load(40);
  }
  // Puts the text on a child object of its own, so tests can find it by a path such as
  // Choose/Label. The reference returned stays tied to that child's component.
  engine::Text& NewText(engine::GameObject& parent, const std::string& name, const std::string& text = "") {
    auto& t = parent.CreateChild(name).AddComponent<engine::Text>();
    t.text = text;
    return t;
  }
};

// With 3 unlocked, locations 2 and 3 stay open while 4 and 7 are locked; 3 is the boundary, since
// a location equal to the unlocked number is still open.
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
    // Starts hidden, so a locked location has to switch it on itself.
    lock.lockedText->SetActive(false);
  }
  // The components do their work in this first frame, after all their fields have been filled.
  Frames(1);
  for (int location : {2, 3, 4, 7}) {
    SCOPED_TRACE(location);
    engine::GameObject* o = S().Find("Location" + std::to_string(location));
    bool locked = location > 3;
    EXPECT_EQ(o->Find("Choose")->GetComponent<engine::Button>()->interactable, !locked);
    EXPECT_EQ(o->Find("Lock")->activeSelf(), locked);
    // An open location must keep the texts it was given; a locked one has both replaced.
    EXPECT_EQ(o->Find("Choose/Label")->GetComponent<engine::Text>()->text, locked ? "Locked" : "Choose");
    EXPECT_EQ(o->Find("Text")->GetComponent<engine::Text>()->text, locked ? I18n::T("lockedtext"_k) : "A nice place");
    // A locked picture is dimmed to half brightness with full opacity, an open one keeps plain
    // white.
    EXPECT_EQ(o->Find("Picture")->GetComponent<engine::Image>()->color,
              (locked ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color::White()));
  }
}

// The same card object is kept throughout and just the globals change between frames, so each new
// text proves that the card reads them again and not once at the start.
TEST_F(UnlocksTest, ASecretCardFollowsTheUnlockEveryFrame) {
  engine::GameObject& o = S().CreateObject("Secret");
  auto& card = o.AddComponent<secretLVL>();
  card.LVLINdikator = 7;
  card.Beschreibung = &NewText(o, "Text");
  card.Title = &NewText(o, "Title");
  card.BeschreibungsKey = "LVL7Taste"_k;
  card.Namenskey = "LVL7Name"_k;
  GV::LVL_Freigeschalten = 6;
  Frames(1);
  EXPECT_EQ(card.Title->text, "Secret location");
  EXPECT_EQ(card.Beschreibung->text, "Secret location");
  // In season 1 the locked card's description gives a hint on how to open the location, where
  // season 0 showed the plain secret text.
  GV::Season = 1;
  Frames(1);
  EXPECT_EQ(card.Beschreibung->text, "Reach more than 90% reputation at all six locations to open it.");
  // Reaching the card's own number, 7, is enough to reveal its name and description.
  GV::LVL_Freigeschalten = 7;
  Frames(1);
  EXPECT_EQ(card.Title->text, "Retro Street");
  EXPECT_EQ(card.Beschreibung->text, "Retro fans like it mild and simple.");
}

TEST_F(UnlocksTest, SeasonCardsAndTheSelectorFollowTheUnlockedSeasons) {
  for (int unlocked : {0, 1}) {
    SCOPED_TRACE(unlocked);
    GV::UnlockedSeasons = unlocked;
    // The previous pass ends with season 1 selected, so it is set back for the selector to start
    // at "Season 1".
    GV::Season = 0;
    engine::GameObject& o = S().CreateObject("Card" + std::to_string(unlocked));
    // Kept inactive while its fields are filled. Both objects do their work when switched on
    // below, and the checks follow without a frame in between, so every pointer has to be set
    // before that.
    o.SetActive(false);
    auto& card = o.AddComponent<LockedSeason>();
    card.SeasonIndex = 1;
    card.description = &NewText(o, "Text");
    card.LockedTextString = "secret"_k;
    card.UnlockedTextString = "S2L1Name"_k;
    card.SeasonImage = &o.CreateChild("Picture").AddComponent<engine::Image>();
    card.LockedImage = "season/locked";
    card.UnlockedImage = "season/two";
    card.difficulty = &o.CreateChild("Difficulty");
    card.locked = &o.CreateChild("Lock");

    engine::GameObject& sel = S().CreateObject("Selector" + std::to_string(unlocked));
    sel.SetActive(false);
    auto& selector = sel.AddComponent<ChangeSeason>();
    selector.SeasonText = &NewText(sel, "Text");
    // Three buttons for at most two open seasons: button i is usable while i is not above the
    // unlocked number, so the passes open 0, then 0 and 1, and the third stays locked.
    for (int i = 0; i < 3; ++i) {
      std::string name = "S";  // built piece by piece: g++ 12 -O2 -Wrestrict
      name += std::to_string(i);
      selector.SeasonButtons.push_back(&sel.CreateChild(name).AddComponent<engine::Button>());
    }

    o.SetActive(true);
    sel.SetActive(true);
    EXPECT_EQ(card.SeasonImage->sprite, unlocked ? "season/two" : "season/locked");
    EXPECT_EQ(card.description->text, unlocked ? "School" : "Secret location");
    EXPECT_EQ(card.locked->activeSelf(), !unlocked);
    EXPECT_EQ(card.difficulty->activeSelf(), static_cast<bool>(unlocked));
    EXPECT_EQ(selector.SeasonText->text, "Season 1");
    EXPECT_TRUE(selector.SeasonButtons[0]->interactable);
    EXPECT_EQ(selector.SeasonButtons[1]->interactable, static_cast<bool>(unlocked));
    EXPECT_FALSE(selector.SeasonButtons[2]->interactable);
    // Called directly and not through a button, so it steps on in both passes. The argument is a
    // step of one, and the label shows the index plus one.
    selector.ChangeCurSeason(1);
    EXPECT_EQ(GV::Season, 1);
    EXPECT_EQ(selector.SeasonText->text, "Season 2");
  }
}

TEST_F(UnlocksTest, TheGameModeChoice) {
  engine::GameObject& o = S().CreateObject("Mode");
  auto& dd = o.AddComponent<engine::Dropdown>();
  dd.options = {"Reputation", "Money", "Lemon house"};
  // Sits on the same object as the dropdown and is handed just its text field. The option index is
  // also the mode number: 0 reputation, 1 money, 2 lemon house.
  auto& mode = o.AddComponent<Spielmodie>();
  mode.Winningtext = &NewText(o, "Text");
  // Links the two components: SetValue runs this callback, and ValueChange then updates the text
  // and the mode.
  dd.onValueChanged = [&mode](int) { mode.ValueChange(); };
  // A summary (or a loaded game) has left another mode in force: the choice shows the mode
  // the player chose last, reputation at first, and puts it in force.
  GV::Spielmodi = 1;
  // A plain assignment that does not go through SetValue, so the first frame has to correct it
  // from 1 to 0.
  dd.value = 1;
  Frames(1);
  EXPECT_EQ(dd.value, 0);
  EXPECT_EQ(mode.Winningtext->text, "Reach full reputation at the first five locations within 100 days.");
  EXPECT_EQ(GV::Spielmodi, 0);
  dd.SetValue(2);
  EXPECT_EQ(mode.Winningtext->text, "Buy the lemon house.");
  EXPECT_EQ(GV::Spielmodi, 2);
  dd.SetValue(1);
  EXPECT_EQ(GV::Spielmodi, 1);
  EXPECT_EQ(mode.Winningtext->text, "Save up 10000.00$ in cash.");
  // Shown again after a summary raised the mode, it offers the last choice again.
  GV::Spielmodi = 2;
  // The last choice was 1, so both the dropdown and the mode return to 1 although 2 was in force.
  mode.ZeigeGewählt();
  EXPECT_EQ(dd.value, 1);
  EXPECT_EQ(GV::Spielmodi, 1);
}

// The main menu: slot summaries and the two slot lists (damaged slots included), the
// overwrite warning, names typed for a new game, the first-start language menu, the
// sayings, the save mode, the options that erase, and the whole way from the menu into a
// game and back.
#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "SaveTextHelpers.h"
#include "app/ScriptRunner.h"
#include "engine/Animator.h"
#include "engine/Render.h"
#include "engine/UI.h"
#include "frontend/LanguageMenu.h"
#include "frontend/MainMenuHandler.h"
#include "frontend/UiEffects.h"
#include "frontend/UiKit.h"
#include "persist/LoadButtonScript.h"
#include "persist/SaveLoadScript.h"
#include "persist/SlotSummary.h"
#include "persist/StoredSettings.h"
#include "progress/HighscoreScript.h"
#include "scenery/MenuStreet.h"
#include "state/Game_Variables.h"
#include "text/DummerText.h"
#include "text/I18n.h"

namespace {

using GV = Game_Variables;

// Drives the main menu without a window: a test puts save texts and settings in place, loads scene
// 0, taps controls by their path, runs frames and then reads labels, shared variables and stored
// data. The static Game_Variables are the state that menu, save code and tests share, so a helper
// that builds a save also changes what the menu sees next. Slots are filled before the menu is
// opened, and frames usually follow a tap before its result is read. Tests that need a new process
// call ResetProcessState and StartEngine, with the data folder carrying over what was stored.
class MainMenuTest : public GameTest {
 protected:
  // The base set-up goes first, because the setting is written through the engine that E()
  // returns. Tests about a first start have to remove the settings file and reload, or this value
  // would keep the language menu away.
  void SetUp() override {
    GameTest::SetUp();
    // The language menu has been answered, unless a test says otherwise.
    E().settings().SetInt("firstStart", 1);
  }

  // The save text of a game with these values, cut to `count` pieces.
  std::string SaveOf(const std::string& name, int season, int day, int rep, float money, size_t count = 120) {
    // SaveText takes no arguments and reads the shared variables, so the wanted values are written
    // there first. Name, day, reputation and money stay changed after the call, and a test that
    // cares about them must set them again.
    GV::SaveGameName = name;
    GV::Season = season;
    GV::Spieltag = day;
    GV::Reputation = rep;
    GV::Geld = money;
    // A whole save has 120 pieces. A smaller count keeps only the leading ones, which gives the
    // shorter layouts and the cut-off saves from the same text.
    std::string text = Join(Pieces(SaveLoadScript::SaveText()), count);
    // Only the season is put back. Otherwise a save built for season 1 would leave that season
    // selected for whatever the test does next.
    GV::Season = 0;
    return text;
  }
  void WriteSlot(int slot, const std::string& text) {
    // Slots are numbered from 1 and kSlots from 0, so slot 3 is kSlots[2]; 0 is not a valid slot.
    // This fills the file store only, and tests write the settings store themselves. A failed
    // ASSERT here leaves just this helper, not the calling test.
    ASSERT_TRUE(E().data().WriteText(SaveLoadScript::kSlots[static_cast<size_t>(slot - 1)], text));
  }
  // May be called again within a test: loading the scene anew is how a game saved a moment ago
  // gets into the load list.
  void OpenMenu() {
    Load(0);
    Frames(2);
  }
  // A missing object or text component comes back as a marker containing the path, so a failed
  // comparison says what was not found instead of crashing.
  std::string TextOf(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    if (!o) return "<no " + path + ">";
    auto* t = o->GetComponent<engine::Text>();
    return t ? t->text : "<no text at " + path + ">";
  }
  // True only if the control exists, is active along with its parents and accepts input. A wrong
  // path also gives false, so an expected false says nothing about whether the control exists.
  bool Usable(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    auto* s = o ? o->GetComponent<engine::Selectable>() : nullptr;
    return s && o->activeInHierarchy() && s->IsInteractable();
  }
  // Looks only at the active state of the object and its parents, not at position or fading. A
  // missing object counts as not shown.
  bool Shown(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    return o && o->activeInHierarchy();
  }
  // The animator's "MenuClose" flag is true while the panel is open, the reverse of what it seems
  // to say. The panel must exist under Canvas, since the result of Find is used directly.
  bool Open(const char* panel) {
    auto* a = S().Find(std::string("Canvas/") + panel)->GetComponent<engine::Animator>();
    return a && a->GetBool("MenuClose");
  }
  // Runs script lines and returns what they printed (errors included).
  std::string Script(const std::string& lines) {
    // Each call has its own runner, so error messages count lines from 1 again. Normal output
    // comes before all errors in the result, whatever order they were written in, and Run's return
    // value is dropped: callers judge by the text.
    std::ostringstream out, err;
    ScriptRunner runner(E(), nullptr, out, err);
    std::istringstream in(lines);
    runner.Run(in);
    return out.str() + err.str();
  }
};

// ---------------------------------------------------------------- summaries

TEST_F(MainMenuTest, ASlotIsSummarisedWithOrWithoutItsSeasonLine) {
  GV::Language = "en";
  // One shortened save: pieces says how many of the 120 are kept, and summary stays empty where
  // the slot must be reported as damaged.
  struct Case {
    const char* what;
    size_t pieces;
    SlotStatus status;
    const char* summary;
  };
  // Seasons are stored from 0 and shown from 1, so the 1 given here reads "Season: 2". The season
  // is the piece at index 98; a save of 98 pieces ends at index 97 and its summary therefore has
  // no season line.
  const std::string full = SaveOf("Lucy", 1, 12, 40, 57.5f);
  // The lengths 97, 98 and 120 are accepted. 110 is refused although it still contains the season,
  // so a save that lost its tail is not taken for a shorter layout, and 40 lies below the minimum
  // of 97.
  for (const Case& c : {
           Case{"a whole save", 120, SlotStatus::Stored, "Season: 2\nDay: 12 / Reputation: 40%\nMoney: 57.50$"},
           Case{"a second-generation save", 98, SlotStatus::Stored, "Day: 12 / Reputation: 40%\nMoney: 57.50$"},
           Case{"a first-generation save", 97, SlotStatus::Stored, "Day: 12 / Reputation: 40%\nMoney: 57.50$"},
           Case{"a save cut short", 110, SlotStatus::Damaged, ""},
           Case{"too few pieces for a name", 40, SlotStatus::Damaged, ""},
       }) {
    SCOPED_TRACE(c.what);
    SlotSummary s = SummariseSlot(Join(Pieces(full), c.pieces));
    EXPECT_EQ(s.status, c.status);
    EXPECT_EQ(s.summary, c.summary);
    EXPECT_EQ(s.name, c.status == SlotStatus::Stored ? "Lucy" : "");
  }
  // A missing save and an empty text both mean a free slot. The second case matters for the
  // settings store, where erasing leaves an empty string under the slot's key.
  EXPECT_EQ(SummariseSlot(std::nullopt).status, SlotStatus::Empty);
  EXPECT_EQ(SummariseSlot(std::string()).status, SlotStatus::Empty);
  std::vector<std::string> bad = Pieces(full);
  // Piece 14 holds the money. The number of pieces is still right, so this shows that the values
  // are parsed too and that the error names the variable that failed.
  bad[14] = "lots";
  SlotSummary money = SummariseSlot(Join(bad, 120));
  EXPECT_EQ(money.status, SlotStatus::Damaged);
  EXPECT_NE(money.error.find("Geld"), std::string::npos) << money.error;
}

TEST_F(MainMenuTest, EmptyListsOfferEveryNewSlotAndNoLoad) {
  OpenMenu();
  for (int k = 1; k <= 3; ++k) {
    std::string n = std::to_string(k);
    // The button's own flag is read here rather than Usable, which would also ask for the button
    // to be active in the hierarchy.
    EXPECT_FALSE(S().Find("Canvas/LoadMenu/Slot" + n)->GetComponent<engine::Button>()->interactable) << k;
    EXPECT_TRUE(S().Find("Canvas/NewGameMenu/Slot" + n)->GetComponent<engine::Button>()->interactable) << k;
    EXPECT_EQ(TextOf("Canvas/LoadMenu/Slot" + n + "/Name"), "Empty slot");
  }
}

TEST_F(MainMenuTest, ADamagedSlotShowsAsDamagedAndTheOthersStillFill) {
  GV::Language = "en";
  // Two separators make three pieces, which is where the "only 3 values" in the load command's
  // message further down comes from.
  WriteSlot(1, "Rubbish%SAVE%1%SAVE%2");
  WriteSlot(2, SaveOf("Second", 0, 7, 55, 12.0f));
  OpenMenu();
  for (const char* list : {"LoadMenu", "NewGameMenu"}) {
    SCOPED_TRACE(list);
    std::string at = std::string("Canvas/") + list;
    EXPECT_EQ(TextOf(at + "/Slot1/Name"), "Damaged save");
    EXPECT_EQ(TextOf(at + "/Slot2/Name"), "Second");
    EXPECT_EQ(TextOf(at + "/Slot2/Summary"), "Season: 1\nDay: 7 / Reputation: 55%\nMoney: 12.00$");
    EXPECT_EQ(TextOf(at + "/Slot3/Name"), "Empty slot");
  }
  auto lists = S().FindObjectsOfType<LoadButtonScript>();
  ASSERT_EQ(lists.size(), 2u);
  // Both lists use the same component, and Speichermenu is set on the one for new games. Picking
  // by that flag keeps the test independent of the order in which the search returns them. Its
  // arrays count from 0, so slot 1 is element 0.
  LoadButtonScript* load = lists[0]->Speichermenu ? lists[1] : lists[0];
  EXPECT_EQ(load->Status[0], SlotStatus::Damaged);
  EXPECT_FALSE(load->SaveGames[0]->interactable) << "a damaged slot cannot be loaded";
  EXPECT_TRUE(load->SaveGames[1]->interactable);
  EXPECT_EQ(Script("load 1\n"), "line 1: load: slot 1 is damaged (only 3 values (at least 97 expected))\n");
  EXPECT_EQ(S().buildIndex(), 0) << "loading a damaged slot changes nothing";

  // A new game may replace it, after the warning.
  Tap("Canvas/MainMenu/NewGame");
  Tap("Canvas/SeasonMenu/Choose");
  Frames(20);
  Tap("Canvas/NewGameMenu/Slot1");
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/SaveGameWarning"));
  Tap("Canvas/SaveGameWarning/Overwrite");
  Frames(20);
  // No name is typed first. The Start button saves without one, whereas Enter in an empty name
  // field starts nothing.
  Tap("Canvas/NameMenu/Start");
  Frames(3);
  EXPECT_EQ(SummariseSlot(1).status, SlotStatus::Stored);
}

TEST_F(MainMenuTest, AStoredSlotRaisesTheWarningAndAnEmptyOneOpensTheNameEntry) {
  WriteSlot(2, SaveOf("Taken", 0, 3, 10, 40.0f));
  OpenMenu();
  Tap("Canvas/MainMenu/NewGame");
  Frames(20);
  Tap("Canvas/SeasonMenu/Choose");
  Frames(20);
  Tap("Canvas/NewGameMenu/Slot2");
  Frames(20);
  EXPECT_TRUE(Shown("Canvas/SaveGameWarning"));
  EXPECT_FALSE(Open("NameMenu"));
  // The slot is remembered, counted from 1, as soon as it is tapped and before the warning is
  // answered, so Overwrite knows which slot is meant.
  EXPECT_EQ(MainMenuHandler::SaveGamePlatz, 2);
  Tap("Canvas/SaveGameWarning/Cancel");
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/SaveGameWarning"));
  EXPECT_FALSE(Open("NameMenu"));

  Tap("Canvas/NewGameMenu/Slot3");
  Frames(20);
  EXPECT_FALSE(Shown("Canvas/SaveGameWarning"));
  EXPECT_TRUE(Open("NameMenu"));
  EXPECT_EQ(SaveLoadScript::SaveGamenr, "/SaveGame3.sav");
  // The back key steps back one panel at a time.
  Script("key escape\n");
  Frames(20);
  EXPECT_FALSE(Open("NameMenu"));
  EXPECT_TRUE(Open("NewGameMenu"));
}

// The overwrite warning speaks of the store the lists show: a game kept in the other store
// is not in the way of a new one.
TEST_F(MainMenuTest, TheOverwriteWarningLooksAtTheStoreShown) {
  // The two stores are filled crosswise: slot 2 is taken only in the files and slot 3 only in the
  // settings. After the switch each slot must give the opposite answer from the one the files
  // would give.
  WriteSlot(2, SaveOf("Ben", 0, 3, 10, 40.0f));
  E().settings().SetString("/SaveGame3.sav", SaveOf("Kept", 0, 5, 1, 3.0f));
  OpenMenu();
  Tap("Canvas/MainMenu/Settings");
  Frames(20);
  Tap("Canvas/SettingsMenu/Scroll/Rows/SaveModeRow/SaveMode");
  Frames(2);
  // An ASSERT, because everything after it would test the wrong store if the switch had not taken
  // effect.
  ASSERT_EQ(GV::SettingsStoreSave, 1);
  // The settings panel is closed again, with frames for it to go, before the main menu's own
  // button is tapped.
  Script("key escape\nframes 20\n");
  Tap("Canvas/MainMenu/NewGame");
  Frames(20);
  Tap("Canvas/SeasonMenu/Choose");
  Frames(20);
  EXPECT_EQ(TextOf("Canvas/NewGameMenu/Slot2/Name"), "Empty slot");
  Tap("Canvas/NewGameMenu/Slot2");
  Frames(20);
  EXPECT_FALSE(Shown("Canvas/SaveGameWarning")) << "Ben is in the files, not here";
  EXPECT_TRUE(Open("NameMenu"));
  Script("key escape\nframes 20\n");
  Tap("Canvas/NewGameMenu/Slot3");
  Frames(20);
  EXPECT_TRUE(Shown("Canvas/SaveGameWarning"));
}

TEST_F(MainMenuTest, TheListsFillAgainWhenTheLanguageChanges) {
  GV::Language = "en";
  WriteSlot(3, SaveOf("Drei", 1, 4, 20, 99.0f));
  OpenMenu();
  EXPECT_EQ(TextOf("Canvas/LoadMenu/Slot3/Summary"), "Season: 2\nDay: 4 / Reputation: 20%\nMoney: 99.00$");
  // Changing the variable alone does not change the texts: Laden loads the table for it, and the
  // next frame lets the lists fill again. The money keeps its format, so only the words differ
  // between the two expectations.
  GV::Language = "de";
  I18n::Laden();
  Frames(1);
  for (const char* list : {"LoadMenu", "NewGameMenu"})
    EXPECT_EQ(TextOf(std::string("Canvas/") + list + "/Slot3/Summary"),
              "Saison: 2\nTag: 4 / Ansehen: 20%\nGeld: 99.00$");
  EXPECT_EQ(TextOf("Canvas/LoadMenu/Slot1/Name"), "Freier Platz");
}

// ---------------------------------------------------------------- names

TEST_F(MainMenuTest, ATypedNameIsStoredInASafeForm) {
  // One name as typed and the form it must have once SaveGamename has taken it.
  struct Case {
    const char* what;
    std::string typed, stored;
  };
  const std::string longName(70, 'x');
  // The limit counts characters, not bytes: 60 letters and five two-byte ones are 65 characters,
  // so only the last is dropped and 68 bytes remain. A trailing "%SAVE" has to go because the real
  // separator follows it in the save: "%SAVE%SAVE%" would split one piece too early. The byte C3
  // opens a two-byte character that never ends, so it is dropped.
  for (const Case& c : {
           Case{"an ordinary name", "Lucy's Lemons", "Lucy's Lemons"},
           Case{"an empty name", "", "SaveGame"},
           Case{"blanks only", "   ", "SaveGame"},
           Case{"over 64 characters", longName, std::string(64, 'x')},
           Case{"64 letters with umlauts", std::string(60, 'a') + "äöüßé", std::string(60, 'a') + "äöüß"},
           Case{"the save separator", "My%SAVE%Stand", "MyStand"},
           Case{"the highscore separators", "A%Wert%B%Score%C%Liste%D", "ABCD"},
           Case{"a separator's start at the end", "Stand%SAVE", "Stand"},
           Case{"control characters", "Tab\tNew\nLine\x7F", "TabNewLine"},
           Case{"a broken UTF-8 byte", "Caf\xC3", "Caf"},
       }) {
    SCOPED_TRACE(c.what);
    SaveLoadScript s;
    s.SaveGamename(c.typed);
    EXPECT_EQ(s.SaveGameName, c.stored);
    // The slot and the highscore file stay readable with it.
    GV::SaveGameName = s.SaveGameName;
    std::string text = SaveLoadScript::SaveText();
    // Still 120 pieces, so nothing in the name was read as a separator and the values after it
    // kept their places.
    EXPECT_EQ(Pieces(text).size(), 120u);
    EXPECT_EQ(SummariseSlot(text).name, c.stored);
    GV::Spielmodi = 0;
    GV::GamePoints += 30000;  // each name beats the one before it
    HighscoreScript::Eintragen(nullptr);
    std::vector<std::string> damage;
    auto lists = HighscoreScript::ReadLists(E().data().ReadText(HighscoreScript::FileName).value_or(""), &damage);
    EXPECT_TRUE(damage.empty()) << damage.front();
    // The 6 is the length of "%Wert%", so the comparison covers the name and the separator right
    // behind it. Mode 0 writes to the first list, and the entry is at its front because its points
    // are the highest so far.
    EXPECT_EQ(lists[0].substr(0, c.stored.size() + 6), c.stored + "%Wert%");
  }
}

TEST_F(MainMenuTest, TheNameEntryTakesTheWindowsTypingAndEnterStarts) {
  OpenMenu();
  Tap("Canvas/MainMenu/NewGame");
  Tap("Canvas/SeasonMenu/Choose");
  Tap("Canvas/NewGameMenu/Slot1");
  Frames(20);
  auto* field = S().Find("Canvas/NameMenu/Name")->GetComponent<engine::InputField>();
  EXPECT_TRUE(field->focused) << "the field takes the keyboard when the panel opens";
  // Press and release are both queued so that the key does not stay held for the next use, and the
  // frames let the field and the menu react.
  auto enter = [this] {
    E().input().QueueKey(engine::Key::Return, true);
    E().input().QueueKey(engine::Key::Return, false);
    Frames(3);
  };
  enter();
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(SummariseSlot(1).status, SlotStatus::Empty) << "Enter without a name starts nothing";
  // Enter took the focus away even though it started nothing, so the field must be tapped again
  // before it accepts typing.
  Tap("Canvas/NameMenu/Name");
  ASSERT_TRUE(field->focused);
  E().input().QueueText("Zoë");
  Frames(1);
  // One Backspace must remove the whole "ë", which is two bytes in UTF-8. That leaves "Zo", and
  // "e's" then completes "Zoe's"; removing a single byte would leave a broken character in the
  // name.
  E().input().QueueKey(engine::Key::Backspace, true);
  E().input().QueueKey(engine::Key::Backspace, false);
  Frames(1);
  E().input().QueueText("e's");
  Frames(1);
  EXPECT_EQ(field->text, "Zoe's");
  enter();  // Enter after the name starts the game as Start does
  EXPECT_EQ(GV::SaveGameName, "Zoe's");
  EXPECT_EQ(SummariseSlot(1).name, "Zoe's");
}

// A typed name is shown as typed wherever it appears: markup stays text, separators never
// show in the field, and the field takes no more than the lists can show; nothing of it is
// drawn outside its box.
TEST_F(MainMenuTest, ANameIsShownAsTypedAndFitsItsPlaces) {
  OpenMenu();
  Tap("Canvas/MainMenu/NewGame");
  Tap("Canvas/SeasonMenu/Choose");
  Tap("Canvas/NewGameMenu/Slot1");
  Frames(20);
  auto* field = S().Find("Canvas/NameMenu/Name")->GetComponent<engine::InputField>();
  ASSERT_TRUE(field->focused);
  E().input().QueueText("Zo<color=red>AB%SAVE%C");
  Frames(1);
  EXPECT_EQ(field->text, "Zo<color=red>ABC") << "the separator is gone from the field as from the save";
  // The field holds 16 characters by now: "Zo", the 11 of the markup and "ABC". Of the 23 letters
  // typed here only D to K fit, which makes 24, and the rest is ignored without disturbing what is
  // there.
  E().input().QueueText("DEFGHIJKLMNOPQRSTUVWXYZ");
  Frames(1);
  EXPECT_EQ(field->text, "Zo<color=red>ABCDEFGHIJK");
  E().input().QueueKey(engine::Key::Return, true);
  E().input().QueueKey(engine::Key::Return, false);
  Frames(3);
  ASSERT_EQ(SummariseSlot(1).name, "Zo<color=red>ABCDEFGHIJK");
  OpenMenu();
  Tap("Canvas/MainMenu/Load");
  Frames(30);
  const engine::DrawList list = engine::BuildDrawList(S());
  int names = 0;
  // The commands are searched for the full name, so a shortened or altered text would not be
  // counted. Rich text must be off or the markup would colour the name instead of being shown, and
  // the clip may not reach past the right edge of the text's own box.
  for (const engine::DrawCommand& c : list.commands) {
    if (c.kind != engine::DrawKind::Text || c.text != "Zo<color=red>ABCDEFGHIJK") continue;
    ++names;
    EXPECT_FALSE(c.richText);
    EXPECT_TRUE(c.clipped);
    EXPECT_LE(c.clip.x + c.clip.w, c.rect.x + c.rect.w);
  }
  // Also makes sure the loop met the name at all; with no match its checks would pass without
  // having looked at anything.
  EXPECT_EQ(names, 1) << "the load list shows the name";
}

// The season carousel: an arrow with no page to turn to fades, and the greyed button of a
// locked season answers a tap: the card wiggles and a note says how to open it.
TEST_F(MainMenuTest, TheSeasonCarouselShowsItsEndsAndWhyASeasonIsLocked) {
  GV::UnlockedSeasons = 0;
  OpenMenu();
  Tap("Canvas/MainMenu/NewGame");
  Frames(30);
  // An arrow without a CanvasGroup has nothing to fade it, so it counts as fully visible.
  auto alpha = [&](const char* arrow) {
    auto* g = S().Find(std::string("Canvas/SeasonMenu/") + arrow)->GetComponent<engine::CanvasGroup>();
    return g ? g->alpha : 1.0f;
  };
  EXPECT_LT(alpha("PageLeft"), 0.5f);
  EXPECT_EQ(alpha("PageRight"), 1.0f);
  Tap("Canvas/SeasonMenu/PageRight");
  Frames(60);
  EXPECT_EQ(alpha("PageLeft"), 1.0f);
  EXPECT_LT(alpha("PageRight"), 0.5f);
  Tap("Canvas/SeasonMenu/PageRight");  // at the end a tap still turns nothing
  Frames(30);
  // There are two pages, seasons 0 and 1. The second tap to the right must neither move on to 2
  // nor wrap round to 0.
  EXPECT_EQ(GV::Season, 1);

  auto* note = S().FindObjectOfType<uikit::Toast>(true);
  ASSERT_NE(note, nullptr);
  // The tap goes through the pointer queue at the middle of the button's screen rectangle, as a
  // player's would, because the greyed button itself has to answer it.
  const engine::Rect r = engine::ui::ScreenRect(*S().Find("Canvas/SeasonMenu/Choose"));
  E().input().QueuePointer({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, true);
  E().input().QueuePointer({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, false);
  Frames(2);
  EXPECT_TRUE(note->Showing());
  EXPECT_EQ(note->text->text, "Finish the first season to open it.");
  EXPECT_TRUE(S().Find("Canvas/SeasonMenu/Pages/Content/Season2")->GetComponent<ButtonWiggle>()->Wiggling());
  EXPECT_FALSE(Shown("Canvas/NewGameMenu/Strip")) << "no slot list for a locked season";
}

// ---------------------------------------------------------------- new game, load, flow

TEST_F(MainMenuTest, ANewGameStartsInItsSeasonAndIsSavedAtOnce) {
  // unlocked is the stored number of the highest season open, season the page turned to, and scene
  // where Start must lead. For the locked season, scene and slot go unused because the round ends
  // once the button is found unusable.
  struct Case {
    int unlocked, season, scene;
    bool choosable;
    int slot;
  };
  for (const Case& c : {Case{0, 0, 10, true, 1}, Case{0, 1, 0, false, 2}, Case{1, 1, 11, true, 3}}) {
    SCOPED_TRACE("season " + std::to_string(c.season));
    // Has to be stored before the menu opens, since loading the menu is what brings the value into
    // the shared variables.
    E().settings().SetInt("UnlockedSeasons", c.unlocked);
    OpenMenu();
    Tap("Canvas/MainMenu/NewGame");
    Frames(20);
    if (c.season == 1) Tap("Canvas/SeasonMenu/PageRight");
    Frames(30);
    EXPECT_EQ(GV::Season, c.season);
    EXPECT_EQ(Usable("Canvas/SeasonMenu/Choose"), c.choosable);
    if (!c.choosable) continue;
    Tap("Canvas/SeasonMenu/Choose");
    Frames(20);
    Tap("Canvas/NewGameMenu/Slot" + std::to_string(c.slot));
    Frames(20);
    S().Find("Canvas/NameMenu/Mode")->GetComponent<engine::Dropdown>()->SetValue(2);
    EXPECT_EQ(TextOf("Canvas/NameMenu/WinningText"), "Buy the lemon house.");
    Tap("Canvas/NameMenu/Start");
    Frames(1);
    EXPECT_EQ(S().buildIndex(), c.scene);
    EXPECT_EQ(GV::Spielmodi, 2);
    EXPECT_EQ(SummariseSlot(c.slot).status, SlotStatus::Stored);
    // The slot is read right after Start, before any day is played. Index 98 is the season piece,
    // so this proves the save belongs to the season chosen and not merely that something was
    // written.
    EXPECT_EQ(Pieces(*E().data().ReadText(SaveLoadScript::kSlots[static_cast<size_t>(c.slot - 1)]))[98],
              std::to_string(c.season));
    // A new first-season game begins with the tutorial; declined, it leads on to the
    // management scene.
    Frames(2);
    if (c.season == 0) {
      ASSERT_EQ(S().buildIndex(), 10);
      Tap("Canvas/Tutorial/Decline");
      Frames(2);
      Tap("Canvas/Tutorial/Next");
      ASSERT_TRUE(RunUntil([&] { return S().buildIndex() != 10; }, 120));
    }
    // Season 0 arrives in scene 1 by way of the tutorial in scene 10, while season 1 starts
    // directly in its management scene 11 and stays there.
    EXPECT_EQ(S().buildIndex(), c.season == 0 ? 1 : 11);
  }
}

TEST_F(MainMenuTest, AModeMovedPastTheLastStartsAsTheModeShown) {
  GV::Spielmodi = 3;  // a lemon-house game's summary moved it on
  OpenMenu();
  Script("tap Canvas/MainMenu/NewGame\ntap Canvas/SeasonMenu/Choose\ntap Canvas/NewGameMenu/Slot1\n");
  // The variable and the dropdown must agree. If only the dropdown fell back to 0, the player
  // would see one mode and start another.
  EXPECT_EQ(GV::Spielmodi, 0);
  EXPECT_EQ(S().Find("Canvas/NameMenu/Mode")->GetComponent<engine::Dropdown>()->value, 0);
  EXPECT_EQ(TextOf("Canvas/NameMenu/WinningText"), I18n::T("winningRep"_k));
}

TEST_F(MainMenuTest, TheLoadCommandLoadsASlotAsItsButtonDoes) {
  WriteSlot(2, SaveOf("Two", 1, 9, 30, 80.0f));
  // SaveOf left the saved game's money and day in the shared variables, so both get other values
  // before the command runs.
  GV::Geld = 30.0f;
  GV::Spieltag = 0;
  EXPECT_EQ(Script("load 1\n"), "line 1: load: slot 1 is empty\n");
  EXPECT_EQ(Script("load 4\n"), "line 1: usage: load N (a slot from 1 to 3)\n");
  // The season in the save decides the scene: this one has season 1 and opens scene 11, while the
  // season 0 save at the end of the test opens scene 1.
  EXPECT_EQ(Script("load 2\n"), "load 2: scene=11 ManagementS2\n");
  EXPECT_EQ(GV::SaveGameName, "Two");
  EXPECT_EQ(GV::Spielstand, "/SaveGame2.sav");
  // In stored-settings mode the command reads the other store.
  E().settings().SetString("/SaveGame1.sav", SaveOf("Kept", 0, 5, 1, 3.0f));
  // The flag is set directly, without the menu. Slot 2 is still full in the files but must now be
  // reported as empty.
  GV::SettingsStoreSave = 1;
  EXPECT_EQ(Script("load 2\n"), "line 1: load: slot 2 is empty\n");
  EXPECT_EQ(Script("load 1\n"), "load 1: scene=1 Management\n");
}

TEST_F(MainMenuTest, SwitchingTheSaveModeShowsTheOtherStoreAndKeepsBoth) {
  GV::Language = "en";
  // Each store has its game in a different slot, so the names in slots 1 and 2 tell at once which
  // store the list is showing.
  WriteSlot(1, SaveOf("InAFile", 0, 2, 5, 31.0f));
  E().settings().SetString("/SaveGame2.sav", SaveOf("InSettings", 0, 6, 9, 42.0f));
  OpenMenu();
  EXPECT_EQ(TextOf("Canvas/LoadMenu/Slot1/Name"), "InAFile");
  EXPECT_EQ(TextOf("Canvas/LoadMenu/Slot2/Name"), "Empty slot");
  Tap("Canvas/MainMenu/Settings");
  Frames(20);
  EXPECT_FALSE(Shown("Canvas/SettingsMenu/Scroll/Rows/SaveModeRow/Kept"));
  Tap("Canvas/SettingsMenu/Scroll/Rows/SaveModeRow/SaveMode");
  Frames(2);
  EXPECT_EQ(E().settings().GetInt("SettingsStoreSave", 0), 1);
  EXPECT_EQ(TextOf("Canvas/LoadMenu/Slot1/Name"), "Empty slot");
  EXPECT_EQ(TextOf("Canvas/LoadMenu/Slot2/Name"), "InSettings");
  // The settings stay open with the tick set and say that the files' games are kept.
  EXPECT_TRUE(Open("SettingsMenu"));
  EXPECT_TRUE(Shown("Canvas/SettingsMenu/Scroll/Rows/SaveModeRow/SaveMode/Box/Check"));
  EXPECT_TRUE(Shown("Canvas/SettingsMenu/Scroll/Rows/SaveModeRow/Kept"));
  EXPECT_FALSE(Shown("Canvas/SettingsMenu/Scroll/Rows/SaveModeRow/Hint"));
  EXPECT_EQ(TextOf("Canvas/SettingsMenu/Scroll/Rows/SaveModeRow/Kept"),
            "Switched. Your games in the other store are kept.");
  Script("key escape\nframes 20\n");
  EXPECT_FALSE(Open("SettingsMenu"));

  // Erasing the settings' saves asks first, then leaves the files alone.
  Tap("Canvas/MainMenu/Settings");
  Frames(20);
  Tap("Canvas/SettingsMenu/Scroll/Rows/DangerRow/EraseSettingsSaves");
  EXPECT_TRUE(Shown("Canvas/ConfirmBox"));
  EXPECT_FALSE(E().settings().GetString("/SaveGame2.sav").empty()) << "nothing is erased before the answer";
  Tap("Canvas/ConfirmBox/Yes");
  Frames(1);
  // The default "x" tells the two outcomes apart: getting "" means the key is still there with an
  // empty value, whereas a missing key would give "x". Slot reading treats that empty value as a
  // free slot.
  EXPECT_EQ(E().settings().GetString("/SaveGame2.sav", "x"), "");
  EXPECT_EQ(TextOf("Canvas/LoadMenu/Slot2/Name"), "Empty slot");
  EXPECT_TRUE(E().data().Exists("/SaveGame1.sav"));

  // The settings panel is still open after the question was answered. Switching back shows that
  // the game in the files outlived both the switch and the erasing.
  Tap("Canvas/SettingsMenu/Scroll/Rows/SaveModeRow/SaveMode");
  Frames(2);
  EXPECT_EQ(TextOf("Canvas/LoadMenu/Slot1/Name"), "InAFile");
}

TEST_F(MainMenuTest, ResettingTheSeasonsAsksFirst) {
  E().settings().SetInt("UnlockedSeasons", 1);
  OpenMenu();
  EXPECT_EQ(GV::UnlockedSeasons, 1);
  Tap("Canvas/MainMenu/Settings");
  Frames(20);
  Tap("Canvas/SettingsMenu/Scroll/Rows/DangerRow/ResetSeasons");
  Tap("Canvas/ConfirmBox/No");
  EXPECT_EQ(E().settings().GetInt("UnlockedSeasons", 0), 1);
  Tap("Canvas/SettingsMenu/Scroll/Rows/DangerRow/ResetSeasons");
  Tap("Canvas/ConfirmBox/Yes");
  Frames(2);
  // The default of 9 keeps a missing key from passing as the expected 0.
  EXPECT_EQ(E().settings().GetInt("UnlockedSeasons", 9), 0);
  EXPECT_EQ(GV::UnlockedSeasons, 0) << "the menu started again with the stored seasons";
}

TEST_F(MainMenuTest, FromAFreshDataFolderAGameGoesThroughTheMenuAndBack) {
  // Deleting the file is not enough, because the settings are also held in memory. Reload drops
  // them, including the firstStart value from SetUp, so the language menu appears and the script
  // can tap it.
  std::remove(E().settings().FilePath().c_str());
  E().settings().Reload();
  // The same queries run before leaving the game and after each of the two loads, so comparing the
  // whole output checks every one of these values at once.
  const std::string fields =
      "get Spieltag\nget Geld\nget SaveGameName\nget Menge_Zitronen\nget Menge_Becher\n"
      "get Reputation\nget GamePoints\nget Spielstand\n";
  std::string start = Script(
      "scene 0\ntap Canvas/LanguageMenu/en\nframes 2\ntap Canvas/MainMenu/NewGame\nframes 20\n"
      "tap Canvas/SeasonMenu/Choose\nframes 20\ntap Canvas/NewGameMenu/Slot2\nframes 20\n"
      "type Canvas/NameMenu/Name Lucy's Lemons\ntap Canvas/NameMenu/Start\nframes 3\n"
      "tap Canvas/Tutorial/Decline\nframes 2\ntap Canvas/Tutorial/Next\nframes 60\nscene?\n");
  EXPECT_NE(start.find("scene=1 Management\n"), std::string::npos) << start;
  // One day: stock up, sell, close the day and save.
  std::string day = Script(
      "set Geld 200\ntap Canvas/Button_task/Kaufen\nframes 30\n"
      "tap Canvas/KaufMenu/Zitronen_Menu/Zitronen1/more\ntap Canvas/KaufMenu/Tabs/Zucker\n"
      "tap Canvas/KaufMenu/Zucker_Menu/Zucker1/more\ntap Canvas/KaufMenu/Tabs/Eis\n"
      "tap Canvas/KaufMenu/Eiswuerfel_Menu/Eis1/more\ntap Canvas/KaufMenu/Tabs/Becher\n"
      "tap Canvas/KaufMenu/Becher_Menu/Becher1/more\ntap Canvas/KaufMenu/Overview/Kaufen\nframes 30\n"
      "key escape\nframes 30\ntap Canvas/Button_task/StartDay\nframes 60\nrun 50\n"
      "tap Canvas/Infobox/Continue\nframes 90\ntap Canvas/SaveMenu/Save\nframes 60\nscene?\n");
  EXPECT_NE(day.find("scene=1 Management\n"), std::string::npos) << day;
  std::string before = Script(fields);
  // The running game stands at day 2, yet the load list below shows "Day: 1", which is the day in
  // the save. Loading must arrive at 2 again for the later comparisons to hold.
  EXPECT_NE(before.find("Spieltag=2\n"), std::string::npos) << before;

  std::string back = Script(
      "tap Canvas/Button_task/Settings\nframes 30\ntap Canvas/SettingsMenu/BackToMainMenu\nframes 60\nscene?\n"
      "tap Canvas/MainMenu/Load\nframes 30\nui Canvas/LoadMenu/Slot2/\n");
  EXPECT_NE(back.find("scene=0 MainMenu\n"), std::string::npos) << back;
  EXPECT_NE(back.find("Canvas/LoadMenu/Slot2/Name\ttext\t-\tLucy's Lemons\n"), std::string::npos) << back;
  EXPECT_NE(back.find("Canvas/LoadMenu/Slot2/Summary\ttext\t-\tSeason: 1\\nDay: 1 / Reputation: "), std::string::npos)
      << back;
  // The variables no longer hold the played game, so the values compared after the load can only
  // have come from the slot.
  EXPECT_EQ(GV::Geld, 30.0f) << "the closed game was reset";

  std::string loaded = Script("tap Canvas/LoadMenu/Slot2\nframes 3\nscene?\n");
  EXPECT_EQ(loaded, "tapped Canvas/LoadMenu/Slot2\nframes=3 scene=1 Management\nscene=1 Management\n");
  EXPECT_EQ(Script(fields), before);

  // The same game in a fresh process, through the script runner's load.
  StartEngine();
  // The reset clears the shared variables, so ApplyStoredSettings has to come after it; the other
  // way round the stored choices would be wiped again.
  ResetProcessState();
  ApplyStoredSettings();
  EXPECT_EQ(Script("load 2\n"), "load 2: scene=1 Management\n");
  EXPECT_EQ(Script(fields), before);
  // And a new game in slot 2 now raises the warning.
  Script("scene 0\ntap Canvas/MainMenu/NewGame\ntap Canvas/SeasonMenu/Choose\ntap Canvas/NewGameMenu/Slot2\n");
  EXPECT_TRUE(Shown("Canvas/SaveGameWarning"));
}

// ---------------------------------------------------------------- language and sayings

TEST_F(MainMenuTest, TheFirstStartShowsTheLanguageMenuOnceAndRecordsIt) {
  E().settings().Reload();
  ASSERT_TRUE(std::remove(E().settings().FilePath().c_str()) == 0);
  // Without this second reload the firstStart value from SetUp would still be in memory. The
  // removal before it is asserted, so the file is known to have existed and to be gone.
  E().settings().Reload();
  OpenMenu();
  EXPECT_EQ(GV::Language, "en");
  // The mark is stored when the menu is shown, not when a language is picked. That is why "lang"
  // can still be missing at this point.
  EXPECT_EQ(E().settings().GetInt("firstStart", 0), 1);
  EXPECT_FALSE(E().settings().HasKey("lang")) << "nothing is chosen yet";
  EXPECT_TRUE(Shown("Canvas/LanguageMenu"));
  EXPECT_EQ(TextOf("Canvas/MainMenu/NewGame/Label"), "New game");

  Tap("Canvas/LanguageMenu/de");
  Frames(1);
  EXPECT_EQ(E().settings().GetString("lang"), "de");
  EXPECT_EQ(GV::Language, "de");
  EXPECT_EQ(S().buildIndex(), 0);
  EXPECT_FALSE(Shown("Canvas/LanguageMenu")) << "it shows once";
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/MainMenu/NewGame/Label"), "Neues Spiel");
  Tap("Canvas/MainMenu/Settings");
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/SettingsMenu/Scroll/Rows/LanguageRow/LangText"), "Deutsch");
  EXPECT_EQ(S().Find("Canvas/SettingsMenu/Scroll/Rows/LanguageRow/Flag")->GetComponent<engine::Image>()->sprite,
            "ui/flag_de");

  // A language without a table of its own shows the English texts.
  E().settings().SetString("lang", "pl");
  StartEngine();
  ApplyStoredSettings();
  EXPECT_EQ(GV::Language, "pl");
  OpenMenu();
  EXPECT_FALSE(Shown("Canvas/LanguageMenu"));
  EXPECT_EQ(TextOf("Canvas/MainMenu/Load/Label"), I18n::T("mmLoad"_k));
}

// A game saved in one language and loaded from a menu in another plays in its own
// language, every text and count from that language's table; back in the main menu the
// chosen language speaks again.
TEST_F(MainMenuTest, AGameLoadsInItsOwnLanguageAndTheMenuKeepsTheChosenOne) {
  // saved is the language the game is written in and menu the one chosen in the settings. The two
  // differ in every row, so no text can be right by coincidence of both.
  struct Case {
    const char* saved;
    const char* menu;
    const char* pack;      // the shop's first lemon pack
    const char* duration;  // the research card
    const char* flyer;     // the flyer campaign's running time
  } cases[] = {{"en", "pl", "10 lemons", "2 days", "1 day"},
               {"in", "en", "10 lemon", "2 hari", "1 hari"},
               {"pl", "fr", "10 cytryn", "2 dni", "1 dzień"},
               {"de", "in", "10 Zitronen", "2 Tage", "1 Tag"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " game, " + c.menu + " menu");
    ResetProcessState();
    StartEngine();
    // The language is part of the save text, so it must be set before SaveOf runs. Afterwards it
    // goes to "nn", the value before any language is applied, so that the menu has to take its own
    // from the stored "lang".
    GV::Language = c.saved;
    WriteSlot(1, SaveOf("Far", 0, 3, 10, 30.0f));
    GV::Language = "nn";
    E().settings().SetString("lang", c.menu);
    OpenMenu();
    ASSERT_EQ(GV::Language, c.menu);
    Tap("Canvas/MainMenu/Load");
    Frames(30);
    Tap("Canvas/LoadMenu/Slot1");
    ASSERT_TRUE(RunUntil([&] { return S().buildIndex() == 1; }, 600));
    Frames(30);
    EXPECT_EQ(GV::Language, c.saved);
    // The variable and the loaded table are separate, and texts come from the table. Checking only
    // the variable would miss a game that says one language and shows another.
    EXPECT_EQ(I18n::TableLanguage(), c.saved);
    EXPECT_EQ(TextOf("Canvas/KaufMenu/Zitronen_Menu/Zitronen1/Pack"), c.pack);
    Tap("Canvas/Button_task/Upgrades");
    Frames(30);
    Tap("Canvas/UpgradeMenu/Tabs/Research");
    Frames(30);
    EXPECT_EQ(TextOf("Canvas/UpgradeMenu/Research/Options/Card/Duration"), c.duration);
    EXPECT_NE(TextOf("Canvas/MarketingMenu/Flyer/Terms").find(c.flyer), std::string::npos)
        << TextOf("Canvas/MarketingMenu/Flyer/Terms");

    Script(
        "key escape\nframes 30\ntap Canvas/Button_task/Settings\nframes 30\n"
        "tap Canvas/SettingsMenu/BackToMainMenu\nframes 90\n");
    ASSERT_EQ(S().buildIndex(), 0);
    EXPECT_EQ(GV::Language, c.menu);
    EXPECT_EQ(I18n::TableLanguage(), c.menu);
    EXPECT_EQ(E().settings().GetString("lang"), c.menu) << "the stored choice stays";
  }
}

TEST_F(MainMenuTest, SayingsAreOneToFourteenAndFollowTheLanguage) {
  OpenMenu();
  auto* joke = S().FindObjectOfType<DummerText>();
  ASSERT_NE(joke, nullptr);
  std::set<int> seen;
  // With 14 sayings drawn evenly, 400 draws leave practically no chance of missing one. Fourteen
  // different numbers with a lowest of 1 and a highest of 14 can only be 1 to 14 without a gap.
  for (int i = 0; i < 400; ++i) {
    joke->Neuerspruch();
    seen.insert(joke->Zufallspruch);
  }
  EXPECT_EQ(seen.size(), 14u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 14);

  // The saying stays and speaks the language the table was loaded for.
  joke->Zufallspruch = 13;
  for (const auto& [code, line] : {std::pair<const char*, const char*>{"de", "Saure Edition"},
                                   {"en", "Sour edition"},
                                   {"fr", "Édition acidulée"},
                                   {"pl", "Edycja kwaśna"}}) {
    GV::Language = code;
    I18n::Laden();
    Frames(1);
    EXPECT_EQ(TextOf("Canvas/MainMenu/Saying/Text"), line) << code;
  }
  // The one saying with a number shows it as every percentage is shown.
  GV::Language = "en";
  I18n::Laden();
  joke->Zufallspruch = 9;
  // The variable changes without Laden, so the English table is still loaded. The saying must stay
  // English, which shows that it follows the table and not the variable.
  GV::Language = "de";
  Frames(1);
  EXPECT_EQ(TextOf("Canvas/MainMenu/Saying/Text"), "100% real world economy :)");
  EXPECT_TRUE(DummerText::SayingKey(15).empty());
  EXPECT_EQ(TextOf("Canvas/MainMenu/Version").rfind("V.", 0), 0u);
}

// ---------------------------------------------------------------- settings at every start

TEST_F(MainMenuTest, StoredSettingsApplyWhereverTheGameStarts) {
  E().settings().SetInt("Fahrenheit", 1);
  E().settings().SetInt("SettingsStoreSave", 1);
  E().settings().SetInt("UnlockedSeasons", 1);
  E().settings().SetString("lang", "de");
  StartEngine();
  ApplyStoredSettings();
  // The stored number and the flag run opposite ways: 1 under "Fahrenheit" turns FahrenheitUnit
  // off, and with nothing stored the flag keeps its starting value of true.
  EXPECT_FALSE(GV::FahrenheitUnit);
  EXPECT_EQ(GV::SettingsStoreSave, 1);
  EXPECT_EQ(GV::UnlockedSeasons, 1);
  EXPECT_EQ(GV::Language, "de");
  // An empty store changes nothing of a first start.
  ResetProcessState();
  std::remove(E().settings().FilePath().c_str());
  StartEngine();
  ApplyStoredSettings();
  EXPECT_TRUE(GV::FahrenheitUnit);
  EXPECT_EQ(GV::Language, "nn");
}

TEST_F(MainMenuTest, TheMenuFixesTheResolutionAndTutorialPicturesFollowTheStoredLanguage) {
  OpenMenu();
  // The cast relies on the fixture running the engine on the headless platform, which records the
  // requested resolution where the test can read it.
  auto& headless = static_cast<engine::HeadlessPlatform&>(*E().platform());
  EXPECT_EQ(headless.resolution.width, 480);
  EXPECT_EQ(headless.resolution.height, 800);
  EXPECT_TRUE(headless.resolution.fullScreen);
  auto* fix = S().FindObjectOfType<Set_Resolution>();
  fix->x = 720;
  fix->y = 1200;
  // update works as a single request: the next frame applies x and y and clears the flag again, so
  // a later change of size needs it set once more.
  fix->update = true;
  Frames(1);
  EXPECT_EQ(headless.resolution.width, 720);
  EXPECT_FALSE(fix->update);

  struct Case {
    const char* stored;  // nullptr: no language chosen yet
    const char* shows;
  };
  for (const Case& c : {Case{"de", "tut/page_de"}, Case{"en", "tut/page_en"}, Case{nullptr, "tut/page_en"}}) {
    if (c.stored) E().settings().SetString("lang", c.stored);
    // Earlier rounds have already stored a language, so the case without one overwrites it with an
    // empty text, which must count as no choice.
    if (!c.stored) E().settings().SetString("lang", "");
    // A scene with a single picture, registered again in each round. It starts with the German
    // picture, so "de" must leave it alone and the other two cases must swap in Eng_Pic.
    E().RegisterScene(61, "pictures", [](engine::Scene& s) {
      auto& img = s.CreateObject("Canvas").AddComponent<engine::Image>("tut/page_de");
      img.gameObject().AddComponent<Tut_Language_changePics>().Eng_Pic = "tut/page_en";
    });
    Load(61);
    EXPECT_EQ(S().Find("Canvas")->GetComponent<engine::Image>()->sprite, c.shows) << (c.stored ? c.stored : "none");
  }
}

}  // namespace

namespace {

// The people of the menu's street: a few at the start, then one every spawn time from
// one of the two ends, each removed past the far end; no two on the street look alike.
TEST_F(MainMenuTest, AWalkerEntersTheMenuStreetEveryTenSeconds) {
  OpenMenu();
  auto& street = *S().FindObjectOfType<MenuWalkers>();
  auto& spawner = *S().FindObjectOfType<MenuSpawner>();
  EXPECT_EQ(spawner.spawntime, 10.0f);
  EXPECT_EQ(street.walkers().size(), 3u);
  EXPECT_EQ(GV::Npcs_aktuell_imLVL, 0) << "demonstration walkers are not counted";
  int entered = 0;
  std::set<std::string> seen;
  // The walkers present at the start are entered by name first, so that only later arrivals are
  // counted. This relies on each walker having a name of its own.
  for (const MenuWalker* w : street.walkers()) seen.insert(w->gameObject().name);
  // 35 seconds at 60 frames each. That covers the arrivals at 10, 20 and 30 seconds and stops well
  // short of the one at 40.
  for (int frame = 0; frame < 60 * 35; ++frame) {
    Frames(1);
    std::set<int> looks;
    for (const MenuWalker* w : street.walkers()) looks.insert(w->look);
    // A set drops duplicates, so two walkers with the same look make it smaller than the list. It
    // is checked in every frame because a clash may last only while both are on the street.
    EXPECT_EQ(looks.size(), street.walkers().size()) << "two walkers alike on the street at frame " << frame;
    for (const MenuWalker* w : street.walkers()) {
      if (seen.insert(w->gameObject().name).second) {
        ++entered;
        // It comes in at the end it walks away from.
        EXPECT_EQ(w->dir > 0, w->x < 0.0f);
        // Ties the arrival to the timer: the walker shows up when timeleft has practically run
        // out, within 0.05 seconds or three frames.
        EXPECT_LT(spawner.timeleft, 0.05f);
      }
    }
  }
  EXPECT_EQ(entered, 3) << "one at 10, 20 and 30 seconds";
  // Three at the start and three arrivals would make six, so at most four left means that at least
  // two have been removed.
  EXPECT_LE(street.walkers().size(), 4u) << "the first ones have walked off";
}

// The menu's background shows the variant of the stored "BG_Anim" (0 or missing: the
// day; 1: the evening; other values as the options never store them).
TEST_F(MainMenuTest, TheBackgroundShowsTheStoredVariant) {
  const struct {
    int stored;
    bool evening;
  } cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ResetProcessState();
    StartEngine();
    // -1 stands for a missing key and is not written. That case has to come first, because
    // settings outlast StartEngine and a value from an earlier round would still be there. The
    // animator is then expected to hold 0, hence the max below.
    if (c.stored >= 0) E().settings().SetInt("BG_Anim", c.stored);
    OpenMenu();
    EXPECT_EQ(S().Find("Background")->GetComponent<engine::Animator>()->GetInteger("BgAnim"), std::max(0, c.stored));
    EXPECT_EQ(S().Find("Background/Evening")->activeSelf(), c.evening);
    EXPECT_EQ(S().Find("Background/Day")->activeSelf(), !c.evening);
  }
}

}  // namespace

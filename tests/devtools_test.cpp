// The developer console, the queue display and the trailer keys.
#include <functional>
#include <string>

#include "Fixture.h"
#include "ads/AdCard.h"
#include "day/testScript.h"
#include "devtools/CheatConsole.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

namespace {

// Drives the developer console through queued keys, taps and typed text, then reads the game's
// global state, the stored settings and the objects of the scene. Input is queued first and
// handled when a frame runs, so the helpers end with a frame and the tests add more where menus
// need time. Commands reach the console by its buttons, by its word field or straight through
// CheatConsole::Execute, and the button and the direct call must leave the same values and the
// same reply.
class ConsoleTest : public GameTest {
 protected:
  std::string Reply() { return S().Find("Console/Panel/Reply")->GetComponent<engine::Text>()->text; }
  bool Open() { return S().Find("Console/Panel")->activeSelf(); }
  // Press and release fall into the same frame, so this cannot hold a key down; a test that needs
  // a held key queues the two halves itself.
  void Key(engine::Key k) {
    E().input().QueueKey(k, true);
    E().input().QueueKey(k, false);
    Frames(1);
  }
  // Presses a bare position instead of a named object and takes exactly one frame, which the
  // timing of the corner taps builds on.
  void Press(engine::Vec2 at) {
    E().input().QueuePointer(at, true);
    E().input().QueuePointer(at, false);
    Frames(1);
  }
};

// Each command word, pressed on the console of the management scene and given to the
// script runner's `cheat` (the same code), from the same start.
TEST_F(ConsoleTest, EveryCommandHasItsEffectAndItsReply) {
  struct Case {
    const char* word;
    const char* reply;
    // Runs once the scene is loaded and the console is open, just before the command.
    std::function<void()> before;  // optional
    std::function<void()> check;
  };
  // The default of -1 tells a setting that was never stored from a stored 0, which stands for
  // season 1.
  auto settings = [this] { return E().settings().GetInt("UnlockedSeasons", -1); };
  const Case cases[] = {
      {"Money",
       "130 + 100 Geld",
       {},
       [] {
         // The game starts with 30, so the gift makes 130, while the income total starts at 0 and
         // takes only the 100. The reply names the new amount first.
         EXPECT_EQ(GV::Geld, 130.0f);
         EXPECT_EQ(GV::Gesammteinnahmen, 100.0f);
       }},
      {"Rep",
       "Rep 79 cur lvl",
       {},
       [] {
         EXPECT_EQ(GV::Reputation, 79);
         EXPECT_EQ(GV::ReputationsSaldo, 79.0f);
       }},
      {"Research", "Research 1 day left", [] { GV::RestForschungsTage = 4; },
       [] { EXPECT_EQ(GV::RestForschungsTage, 1); }},
      {"earn1",
       "999 earned",
       {},
       [] {
         // The earn words set the money instead of adding to it; with the 30 from the start,
         // adding would give 1029.
         EXPECT_EQ(GV::Geld, 999.0f);
         EXPECT_EQ(GV::Gesammteinnahmen, 999.0f);
       }},
      {"earn2", "4999 earned", [] { GV::Gesammteinnahmen = 12.0f; },
       [] {
         // At or above the first two income goals of season 1 (1000, 2500), below 5000.
         EXPECT_EQ(GV::Geld, 4999.0f);
         // The 12 put in beforehand is replaced as well; adding would give 5011.
         EXPECT_EQ(GV::Gesammteinnahmen, 4999.0f);
       }},
      {"earn3",
       "9999 earned",
       {},
       [] {
         EXPECT_EQ(GV::Geld, 9999.0f);
         EXPECT_EQ(GV::Gesammteinnahmen, 9999.0f);
       }},
      {"satis100", "100 happy", {}, [] { EXPECT_EQ(GV::KundenHappy, 100); }},
      {"satis500", "500 happy", {}, [] { EXPECT_EQ(GV::KundenHappy, 500); }},
      {"satis1000", "1000 happy", {}, [] { EXPECT_EQ(GV::KundenHappy, 1000); }},
      {"day99", "Tag 99", {}, [] { EXPECT_EQ(GV::Spieltag, 99); }},
      {"allLVL", "All lvl unlocked", {}, [] { EXPECT_EQ(GV::LVL_Freigeschalten, 7); }},
      {"changeSpeed", "Speed = 3.5",
       [this] { S().Find("Console/Panel/Speed")->GetComponent<engine::Slider>()->SetValue(3.5f); },
       [this] { EXPECT_EQ(E().TimeScale(), 3.5f); }},
      // The season words write the stored setting, and the game takes it at once.
      {"UnlockSeason1", "Season 1 unlocked", [] { GV::UnlockedSeasons = 1; },
       [&] {
         // The value is the season's number less one. Starting from 1, this case shows that the
         // word also lowers it and does not just keep the higher value.
         EXPECT_EQ(settings(), 0);
         EXPECT_EQ(GV::UnlockedSeasons, 0);
       }},
      {"UnlockSeason2",
       "Season 2 unlocked",
       {},
       [&] {
         EXPECT_EQ(settings(), 1);
         EXPECT_EQ(GV::UnlockedSeasons, 1);
       }},
      {"UnlockSeason3",
       "Season 3 unlocked",
       {},
       [&] {
         EXPECT_EQ(settings(), 2);
         EXPECT_EQ(GV::UnlockedSeasons, 2);
       }},
      {"ad",
       "AD_SHOW",
       {},
       [] {
         // ASSERT leaves only this lambda, which is enough to keep the next line from reading
         // through a null pointer.
         ASSERT_NE(AdCard::Current(), nullptr);
         EXPECT_FALSE(AdCard::Current()->rewarded);
       }},
      // Toggles the flag and leaves the reply as it was.
      {"DebugText", CheatConsole::kIdleReply, {}, [] { EXPECT_TRUE(GV::ColoredStrings); }},
  };
  // A command added to the console without a case here fails the test; only the counts are
  // compared, not the words.
  ASSERT_EQ(std::size(cases), CheatConsole::kCommands.size());
  for (const Case& c : cases) {
    for (bool byScript : {false, true}) {
      SCOPED_TRACE(std::string(c.word) + (byScript ? " by script" : " by button"));
      // The game's values are global and outlive an engine, so they are reset before each new one.
      // Otherwise the money of one case would carry over into the next.
      ResetProcessState();
      StartEngine();
      Load(1);
      Frames(2);
      // Runs an unknown word while the console is still closed. The DebugText case expects the
      // idle reply, so nothing of this word may show once the console is open.
      CheatConsole::Execute("nothing");
      Key(engine::Key::Backquote);
      ASSERT_TRUE(Open());
      // Must come after the console opens and the scene has loaded: the changeSpeed case moves a
      // slider in the panel.
      if (c.before) c.before();
      if (byScript) {
        EXPECT_EQ(CheatConsole::Execute(c.word), c.reply);
      } else {
        Tap(std::string("Console/Panel/Commands/") + c.word);
      }
      EXPECT_EQ(Reply(), c.reply);
      c.check();
    }
  }
}

TEST_F(ConsoleTest, ASeasonOpenedInTheMainMenuShowsOnTheOpenSeasonSheet) {
  E().settings().SetString("lang", "en");
  Load(0);
  Frames(5);
  Tap("Canvas/MainMenu/NewGame");
  Frames(40);
  Tap("Canvas/SeasonMenu/PageRight");
  Frames(60);
  auto shown = [this](const char* path) { return S().Find(path)->activeInHierarchy(); };
  auto* choose = S().Find("Canvas/SeasonMenu/Choose")->GetComponent<engine::Button>();
  ASSERT_TRUE(shown("Canvas/SeasonMenu/Pages/Content/Season2/Locked"));
  EXPECT_FALSE(choose->interactable);
  Key(engine::Key::Backquote);
  Tap("Console/Panel/Commands/UnlockSeason2");
  Key(engine::Key::Backquote);
  // No page is turned and no scene loaded since the command, so the sheet on screen must take up
  // the change by itself.
  EXPECT_FALSE(shown("Canvas/SeasonMenu/Pages/Content/Season2/Locked"));
  EXPECT_TRUE(shown("Canvas/SeasonMenu/Pages/Content/Season2/Difficulty"));
  EXPECT_TRUE(choose->interactable);
  Tap("Canvas/SeasonMenu/Choose");
  Frames(40);
  EXPECT_TRUE(shown("Canvas/NewGameMenu"));
  // Seasons count from 0, so the second one is 1.
  EXPECT_EQ(GV::Season, 1);
}

TEST_F(ConsoleTest, WordsAreComparedExactlyAndTypedWordsRunTheSameCode) {
  Load(1);
  Frames(2);
  Key(engine::Key::Backquote);
  EXPECT_EQ(CheatConsole::Execute("money"), std::nullopt);
  EXPECT_EQ(CheatConsole::Execute("Money "), std::nullopt);
  // The starting amount is untouched: neither the wrong case nor the trailing space was forgiven.
  EXPECT_EQ(GV::Geld, 30.0f);
  EXPECT_EQ(Reply(), CheatConsole::UnknownReply("Money "));
  // A typed word runs on Enter; one the console does not know is answered as such.
  Tap("Console/Panel/Word");
  E().input().QueueText("drop table;");
  // Gives the text a frame to arrive in the field before Enter runs it.
  Frames(1);
  Key(engine::Key::Return);
  EXPECT_EQ(Reply(), "<color=red>unknown command 'drop table;'</color>");
  EXPECT_EQ(GV::Geld, 30.0f);
  // Twice "Money": the reply shows the new amount each time.
  S().Find("Console/Panel/Word")->GetComponent<engine::InputField>()->SetText("");
  Tap("Console/Panel/Word");
  E().input().QueueText("Money");
  Frames(1);
  Key(engine::Key::Return);
  EXPECT_EQ(Reply(), "130 + 100 Geld");
  // The word stays in the field after a run, so the button repeats it without new typing: 130
  // becomes 230, then 330.
  Tap("Console/Panel/Run");
  EXPECT_EQ(Reply(), "230 + 100 Geld");
  Tap("Console/Panel/Run");
  EXPECT_EQ(Reply(), "330 + 100 Geld");
  EXPECT_EQ(GV::Geld, 330.0f);
  // Three gifts of 100; the 30 from the start is money but not income.
  EXPECT_EQ(GV::Gesammteinnahmen, 300.0f);
}

TEST_F(ConsoleTest, OnlyTheConsoleKeyOrFiveQuickCornerTapsOpenIt) {
  Load(1);
  Frames(30);
  // The console clears the developers' stand key when its scene starts.
  EXPECT_FALSE(GV::Playtest);
  EXPECT_FALSE(Open());
  // Four taps, or five taps too slow, or taps outside the corner do nothing.
  for (int i = 0; i < 4; ++i) Press({10.0f, 10.0f});
  EXPECT_FALSE(Open());
  // Lets the four taps lapse, so that they do not count towards the next five.
  Frames(150);
  for (int i = 0; i < 5; ++i) {
    Press({10.0f, 10.0f});
    // With its own frame each tap comes 46 frames after the last, so the five spread over 184
    // frames, too long to count as quick.
    Frames(45);
  }
  EXPECT_FALSE(Open());
  for (int i = 0; i < 5; ++i) Press({60.0f, 10.0f});
  EXPECT_FALSE(Open());
  // Five taps in five frames, away from the exact spot used before: the corner is an area that
  // takes in (20, 30) but not (60, 10).
  for (int i = 0; i < 5; ++i) Press({20.0f, 30.0f});
  EXPECT_TRUE(Open());
  EXPECT_EQ(Reply(), CheatConsole::kIdleReply);
  Key(engine::Key::Backquote);
  EXPECT_FALSE(Open());
  // The back key closes the console and does not reach the menu beneath.
  Tap("Canvas/Button_task/Kaufen");
  Frames(30);
  Key(engine::Key::Backquote);
  EXPECT_TRUE(Open());
  Key(engine::Key::Escape);
  EXPECT_FALSE(Open());
  // The shop menu was opened first so that Escape has something to close by mistake.
  EXPECT_TRUE(S().Find("Canvas/KaufMenu")->activeSelf());
  // Typed into a text field, the console key is text.
  Key(engine::Key::Backquote);
  Tap("Console/Panel/Word");
  Key(engine::Key::Backquote);
  EXPECT_TRUE(Open());
  Tap("Console/Panel/Close");
  EXPECT_FALSE(Open());
}

TEST_F(ConsoleTest, TheStreetShowsItsQueueSlotsAndStagesItsStandForTheTrailer) {
  GV::Menge_Zitronen = GV::Menge_Zucker = 30;
  GV::Menge_Eis = 90;
  GV::Menge_Becher = 50;
  Load(3);
  Frames(2);
  Key(engine::Key::Backquote);
  Tap("Console/Panel/Queue");
  // Overwritten while the display is already on, so its text must follow within the next frame.
  testScript::Warteschlange = {103, 104, 0, 0, 0};
  Frames(1);
  EXPECT_TRUE(S().Find("Console/QueueDisplay")->activeInHierarchy());
  EXPECT_EQ(S().Find("Console/QueueDisplay/Text")->GetComponent<engine::Text>()->text,
            "Platz0 = 103\nPlatz1 = 104\nPlatz2 = 0\nPlatz3 = 0\nPlatz4 = 0\n");
  Tap("Console/Panel/Queue");
  EXPECT_FALSE(S().Find("Console/QueueDisplay")->activeInHierarchy());
  Tap("Console/Panel/Close");

  // Held keys stage the stand: y the parasol, x the music box, c the second stand.
  EXPECT_FALSE(S().Find("Stand/Schirm")->activeSelf());
  EXPECT_FALSE(S().Find("Stand/BoomBox")->activeSelf());
  // Only the press is queued, so the key stays down over the coming frames until its release is
  // queued below.
  E().input().QueueKey(engine::Key::Y, true);
  Frames(3);
  EXPECT_TRUE(S().Find("Stand/Schirm")->activeSelf());
  EXPECT_FALSE(S().Find("Stand/BoomBox")->activeSelf());
  E().input().QueueKey(engine::Key::Y, false);
  E().input().QueueKey(engine::Key::X, true);
  Frames(1);
  EXPECT_TRUE(S().Find("Stand/BoomBox")->activeSelf());
  E().input().QueueKey(engine::Key::X, false);
  EXPECT_TRUE(S().Find("Stand/BretterStand")->activeSelf());
  E().input().QueueKey(engine::Key::C, true);
  Frames(1);
  // The key swaps one stand for the other, so both have to be checked.
  EXPECT_FALSE(S().Find("Stand/BretterStand")->activeSelf());
  EXPECT_TRUE(S().Find("Stand/CoolerStand")->activeSelf());
}

}  // namespace

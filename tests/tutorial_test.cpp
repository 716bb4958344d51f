// The tutorial of a new first-season game: the ways through it and their gift, the typed
// texts, presses, the typing sound, the late controls and the lemon.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "frontend/Tutorial.h"
#include "progress/GameFlow.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;
using TM = Tutorial_Manager;

namespace {

class TutorialTest : public GameTest {
 protected:
  void Open() {
    Load(10);
    Frames(2);
  }
  // Presses a control and lets the scene answer (the next control hides until then).
  void Press(const std::string& path) {
    Tap(path);
    Frames(2);
  }
  void Touch(engine::Vec2 at, int heldFrames = 0) {
    E().input().QueuePointer(at, true);
    Frames(1);
    Frames(heldFrames);
    E().input().QueuePointer(at, false);
    Frames(1);
  }
  TutorialText_display& Display(int screen) {
    char name[64];
    std::snprintf(name, sizeof name, "Canvas/Tutorial/Bubble/Screen%02d/Text", screen);
    return *S().Find(name)->GetComponent<TutorialText_display>();
  }
  void BackKey() {
    E().input().QueueKey(engine::Key::Escape, true);
    E().input().QueueKey(engine::Key::Escape, false);
    Frames(2);
  }
  bool Shown(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    return o && o->activeInHierarchy();
  }
  // Advances until the management scene shows (through the tutorial's fade).
  bool ToManagement() {
    if (!RunUntil([&] { return S().buildIndex() == 1; }, 200)) return false;
    Frames(1);  // its start
    return true;
  }
  // An empty spot of the screen: on the picture, under no control.
  static constexpr engine::Vec2 kNowhere{240.0f, 330.0f};
};

TEST_F(TutorialTest, WatchedToTheEndTheGiftComesOnceAndTheManagementSceneFollows) {
  GV::Geld = 12.0f;
  GV::Menge_Zitronen = 2;
  GV::Spieltag = 0;
  Open();
  EXPECT_EQ(TM::TutorialIndex, 0);
  EXPECT_TRUE(Shown("Canvas/Tutorial/Watch"));
  EXPECT_FALSE(Shown("Canvas/Tutorial/Next"));
  EXPECT_EQ(GV::PreisproBecher, 0.8f);
  Press("Canvas/Tutorial/Watch");
  EXPECT_EQ(TM::aktuellerIndex, 1);
  for (int i = 1; i < TM::kScreens; ++i) {
    ASSERT_EQ(TM::aktuellerIndex, i);
    EXPECT_TRUE(Shown("Canvas/Tutorial/Bubble/Screen" + std::string(i < 10 ? "0" : "") + std::to_string(i)));
    EXPECT_EQ(Shown("Canvas/Tutorial/Skip"), i < TM::kSkipTo) << i;
    Press("Canvas/Tutorial/Next");
  }
  // The gift as the scene changes, and not again in the frames of the fade.
  Frames(10);
  EXPECT_EQ(GV::Geld, StartingGift::kGeld);
  EXPECT_EQ(GV::Menge_Zitronen, 2 + StartingGift::kZitronen);
  EXPECT_EQ(GV::Menge_Zucker, StartingGift::kZucker);
  EXPECT_EQ(GV::Menge_Eis, StartingGift::kEis);
  EXPECT_EQ(GV::Menge_Becher, StartingGift::kBecher);
  ASSERT_TRUE(ToManagement());
  Frames(30);
  EXPECT_EQ(GV::Menge_Zitronen, 12);
  EXPECT_EQ(GV::Menge_Becher, 25);
  // The day count went back to 0 and the management scene counts the first day.
  EXPECT_EQ(GV::Spieltag, 1);
}

TEST_F(TutorialTest, DeclinedTheClosingScreenLeadsOnWithoutAGift) {
  GV::Geld = 12.0f;
  Open();
  Press("Canvas/Tutorial/Decline");
  EXPECT_EQ(TM::TutorialIndex, TM::kClosing);
  EXPECT_TRUE(Shown("Canvas/Tutorial/Bubble/ScreenNo"));
  EXPECT_FALSE(Shown("Canvas/Tutorial/Bubble/Screen47"));
  EXPECT_FALSE(Shown("Canvas/Tutorial/Skip"));
  EXPECT_EQ(S().Find("Canvas/Tutorial/Next/Label")->GetComponent<engine::Text>()->text, I18n::T("tutStart"_k));
  Press("Canvas/Tutorial/Next");
  ASSERT_TRUE(ToManagement());
  EXPECT_EQ(GV::Geld, 12.0f);
  EXPECT_EQ(GV::Menge_Zitronen, 0);
  EXPECT_EQ(GV::Menge_Becher, 0);
  EXPECT_EQ(GV::Spieltag, 1);
}

// The back key (and the arrow) go back one page; from the first page and from the
// closing screen of the declined path back to the question, whose answer is taken back.
TEST_F(TutorialTest, BackGoesOnePageBackAndToTheQuestionWhichCanBeAnsweredAgain) {
  Open();
  // At the question the back key says no, thanks, as it closes a box; the screen below
  // never hears it.
  BackKey();
  EXPECT_EQ(TM::TutorialIndex, TM::kClosing);
  EXPECT_TRUE(Shown("Canvas/Tutorial/Bubble/ScreenNo"));
  EXPECT_FALSE(Shown("Infobox/LeaveGame"));
  // Back from there: the question again; now watch.
  BackKey();
  EXPECT_EQ(TM::aktuellerIndex, 0);
  EXPECT_TRUE(Shown("Canvas/Tutorial/Watch"));
  EXPECT_FALSE(Shown("Canvas/Tutorial/Bubble/ScreenNo"));
  Press("Canvas/Tutorial/Watch");
  Press("Canvas/Tutorial/Next");
  EXPECT_EQ(TM::aktuellerIndex, 2);
  BackKey();
  EXPECT_EQ(TM::aktuellerIndex, 1);
  // Back to the question takes the "yes" back: declining now gives no gift.
  Press("Canvas/Tutorial/Back");
  EXPECT_EQ(TM::aktuellerIndex, 0);
  Press("Canvas/Tutorial/Decline");
  Press("Canvas/Tutorial/Next");
  ASSERT_TRUE(ToManagement());
  EXPECT_EQ(GV::Menge_Becher, 0);
}

TEST_F(TutorialTest, SkipJumpsToPage34AndTheLastPageOfTheWatchedPathIsTheGift) {
  Open();
  // Declined and taken back first: the watched path still ends on its own last page.
  Press("Canvas/Tutorial/Decline");
  BackKey();
  Press("Canvas/Tutorial/Watch");
  Press("Canvas/Tutorial/Skip");
  EXPECT_EQ(TM::aktuellerIndex, TM::kSkipTo);
  EXPECT_FALSE(Shown("Canvas/Tutorial/Skip"));
  Press("Canvas/Tutorial/Back");
  EXPECT_EQ(TM::aktuellerIndex, TM::kSkipTo - 1);
  while (TM::aktuellerIndex < TM::kClosing) Press("Canvas/Tutorial/Next");
  EXPECT_TRUE(Shown("Canvas/Tutorial/Bubble/Screen47"));
  EXPECT_TRUE(Shown("Canvas/Tutorial/Gift"));
  EXPECT_FALSE(Shown("Canvas/Tutorial/Bubble/ScreenNo"));
  BackKey();
  EXPECT_EQ(TM::aktuellerIndex, TM::kClosing - 1);
  Press("Canvas/Tutorial/Next");
  // A skipped tutorial that was chosen still ends with the gift.
  Press("Canvas/Tutorial/Next");
  ASSERT_TRUE(ToManagement());
  EXPECT_EQ(GV::Menge_Becher, StartingGift::kBecher);
}

// The gift card shows what the gift adds to the stock, and no money: the money is set to
// the start money a new game already has, so showing it among the gifts told of money that
// never came.
TEST_F(TutorialTest, TheGiftCardShowsWhatTheGiftAdds) {
  GV::Menge_Zitronen = 3;
  Open();
  Press("Canvas/Tutorial/Watch");
  Press("Canvas/Tutorial/Skip");
  while (TM::aktuellerIndex < TM::kClosing) Press("Canvas/Tutorial/Next");
  Frames(60);
  std::vector<std::string> shown;
  std::vector<engine::ui::Item> items;
  engine::ui::Collect(S(), items);
  for (const engine::ui::Item& item : items) {
    auto* t = item.object->GetComponent<engine::Text>();
    if (t && !t->text.empty() && item.object->Path().rfind("Canvas/Tutorial/Gift/", 0) == 0) shown.push_back(t->text);
  }
  const int before[4] = {GV::Menge_Zitronen, GV::Menge_Zucker, GV::Menge_Eis, GV::Menge_Becher};
  Press("Canvas/Tutorial/Next");
  const int added[4] = {GV::Menge_Zitronen - before[0], GV::Menge_Zucker - before[1], GV::Menge_Eis - before[2],
                        GV::Menge_Becher - before[3]};
  const char* const cells[4] = {"Zitronen", "Zucker", "Eis", "Becher"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(added[i], 0) << cells[i];
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(1, '+') + std::to_string(added[i])), shown.end())
        << cells[i];
  }
  for (const std::string& text : shown) EXPECT_EQ(text.find(I18n::Money(StartingGift::kGeld)), std::string::npos);
  EXPECT_EQ(shown.size(), 5u);  // the title and the four supplies
}

TEST_F(TutorialTest, KeysAloneWatchItToTheEnd) {
  auto key = [this](engine::Key k) {
    E().input().QueueKey(k, true);
    E().input().QueueKey(k, false);
    Frames(30);
  };
  Open();
  key(engine::Key::Tab);  // the first key shows the ring, on the answer "yes"
  ASSERT_NE(engine::ui::FocusedComponent(), nullptr);
  EXPECT_EQ(engine::ui::FocusedComponent()->gameObject().Path(), "Canvas/Tutorial/Watch");
  for (int i = 0; i < TM::kScreens && S().buildIndex() == 10; ++i) {
    key(engine::Key::Return);
    if (TM::TutorialIndex > 0 && TM::TutorialIndex < TM::kScreens) {
      ASSERT_EQ(TM::aktuellerIndex, i + 1) << "Return moves on one page, never to the skip";
      ASSERT_NE(engine::ui::FocusedComponent(), nullptr);
      EXPECT_EQ(engine::ui::FocusedComponent()->gameObject().Path(), "Canvas/Tutorial/Next");
    }
  }
  ASSERT_TRUE(ToManagement());
  EXPECT_EQ(GV::Menge_Becher, StartingGift::kBecher);
}

TEST_F(TutorialTest, ASecondNewGameInTheSameRunAsksAgain) {
  Open();
  Press("Canvas/Tutorial/Decline");
  Press("Canvas/Tutorial/Next");
  ASSERT_TRUE(ToManagement());
  Open();
  EXPECT_EQ(TM::TutorialIndex, 0);
  EXPECT_TRUE(Shown("Canvas/Tutorial/Watch"));
}

TEST_F(TutorialTest, TextsTypeOutOneCharacterPerStepAndAPressAfterTheSixthShowsTheRest) {
  // One step per frame at most: the first shows nothing, then a character each, and the
  // text counts as complete one step after its last character.
  GV::Language = "en";  // the language the scene opens in, so its table keeps the text
  I18n::Fields()["tut01"] = "Zażółć <color=red>gęś</color>!";
  Open();
  Press("Canvas/Tutorial/Watch");
  TutorialText_display& d = Display(1);
  const std::vector<std::string> chars = TutorialText_display::Characters(d.TextString);
  ASSERT_EQ(chars.size(), 13u) << "a letter or a whole colour mark per step";
  EXPECT_EQ(chars[2], "ż");
  EXPECT_EQ(chars[7], "<color=red>");
  std::vector<std::string> seen;
  while (!d.fertigangezeigt) {
    if (seen.empty() || seen.back() != d.AnzeigeString) seen.push_back(d.AnzeigeString);
    Frames(1);
  }
  ASSERT_EQ(seen.size(), chars.size() + 1);
  EXPECT_EQ(seen[3], "Zaż");
  EXPECT_EQ(seen.back(), d.TextString);
  EXPECT_EQ(d.Text->text, d.TextString);

  // A press at the fifth character does nothing to the text; after the sixth it shows all.
  I18n::Fields()["tut02"] = "abcdefghijklmnopqrstuvwxyz";
  Press("Canvas/Tutorial/Next");
  TutorialText_display& e = Display(2);
  while (e.AnzeigeZähler < 5) Frames(1);
  Touch(kNowhere);
  EXPECT_FALSE(e.fertigangezeigt);
  EXPECT_LT(e.AnzeigeString.size(), 10u);
  while (e.AnzeigeZähler <= 5) Frames(1);
  Touch(kNowhere);
  EXPECT_EQ(e.AnzeigeString, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(TM::aktuellerIndex, 2) << "showing the rest is not moving on";
}

TEST_F(TutorialTest, OnePressMovesOnOnceHoweverLongItIsHeld) {
  Open();
  Press("Canvas/Tutorial/Watch");
  Frames(400);
  ASSERT_TRUE(Display(1).fertigangezeigt);
  // Held for a second on a finished screen: one screen on, not one per frame.
  Touch(kNowhere, 60);
  EXPECT_EQ(TM::aktuellerIndex, 2);
  Frames(400);
  Touch(kNowhere);
  EXPECT_EQ(TM::aktuellerIndex, 3);
  // A press on a control belongs to the control: Next moves on once, not twice.
  Frames(400);
  engine::Rect next = engine::ui::ScreenRect(*S().Find("Canvas/Tutorial/Next"));
  Touch({next.x + next.w * 0.5f, next.y + next.h * 0.5f});
  EXPECT_EQ(TM::aktuellerIndex, 4);
  // The question is not answered by a press.
  ResetProcessState();
  StartEngine();
  Open();
  Frames(400);
  Touch(kNowhere);
  EXPECT_EQ(TM::TutorialIndex, 0);
}

TEST_F(TutorialTest, TheTypingSoundLoopsWhileATextTypesAndTheTutorialHasItsMusic) {
  Audio().Clear();
  Open();
  bool music = false, typing = false;
  for (const auto& p : Audio().played()) {
    music = music || p.clip == "music/24";
    typing = typing || (p.clip == "sfx/typing" && p.loop);
  }
  EXPECT_TRUE(music);
  EXPECT_TRUE(typing);
  auto* source = S().Find("Canvas/Tutorial/Bubble/Screen00/Text")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  Frames(400);
  EXPECT_FALSE(source->isPlaying()) << "it fades out and stops when the text is complete";
  Audio().Clear();
  Press("Canvas/Tutorial/Watch");
  bool page = false;
  for (const auto& p : Audio().played()) page = page || p.clip == "sfx/1";
  EXPECT_TRUE(page) << "a page turns";
}

TEST_F(TutorialTest, LateControlsAppearAfterTheirWaitAndTheLemonActsOutThePages) {
  Open();
  auto* group = S().Find("Canvas/Tutorial/Watch")->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha, 0.0f);
  Frames(30);
  EXPECT_EQ(group->alpha, 1.0f);

  auto& lemon = *S().FindObjectOfType<TutorialCharacter>();
  EXPECT_EQ(lemon.anim->GetInteger("Pose"), TutorialCharacter::kWave);
  EXPECT_TRUE(lemon.talking());
  // Leaving the question the lemon jumps for joy.
  Press("Canvas/Tutorial/Watch");
  Frames(1);
  EXPECT_EQ(lemon.anim->CurrentState(), "Jump");
  // Pointing at the money at the top, it raises an arm over its head.
  Press("Canvas/Tutorial/Next");
  Frames(60);
  EXPECT_EQ(lemon.anim->GetInteger("Pose"), TutorialCharacter::kPoint);
  EXPECT_GT(std::max(lemon.armRight->rotation, -lemon.armLeft->rotation), 150.0f);
  // Leaving the page of the tasks, it hops.
  while (TM::aktuellerIndex < 11) Press("Canvas/Tutorial/Next");
  Frames(400);
  Touch(kNowhere);
  EXPECT_EQ(lemon.anim->CurrentState(), "Hop");
}

TEST_F(TutorialTest, ThePagesShowTheRealScreenWhoseControlsCannotBePressed) {
  Open();
  Press("Canvas/Tutorial/Watch");
  // The management screen below, out of a finger's reach.
  ASSERT_NE(S().Find("Screen/Button_task/StartDay"), nullptr);
  for (engine::Selectable* s : engine::ui::Reachable(S())) {
    EXPECT_EQ(s->gameObject().Path().rfind("Canvas/Tutorial/", 0), 0u) << s->gameObject().Path();
  }
  // The shop's pages open the real purchase panel; the street's pages show the street.
  while (TM::aktuellerIndex < 12) Press("Canvas/Tutorial/Next");
  Frames(40);
  EXPECT_TRUE(Shown("Screen/KaufMenu/Zitronen_Menu/Zitronen1"));
  while (TM::aktuellerIndex < 28) Press("Canvas/Tutorial/Next");
  Frames(40);
  EXPECT_TRUE(Shown("StreetPicture/Street"));
  EXPECT_TRUE(Shown("StreetScreen/Buttons/SkipDay"));
  EXPECT_FALSE(Shown("Screen/TopBar"));
}

// On every page with a spot the hand points at it: its fingertip inside the lit hole, the
// hand itself outside it (it points in from a side), clear of the speech card and in view.
// These pages once had the hand above the spot, its tip on the control above.
TEST_F(TutorialTest, TheHandPointsIntoTheSpotOnEveryPage) {
  Open();
  Press("Canvas/Tutorial/Watch");
  const engine::Rect view{0.0f, 0.0f, engine::kViewWidth, engine::kViewHeight};
  const engine::Rect card = engine::ui::ScreenRect(*S().Find("Canvas/Tutorial/Bubble"));
  std::vector<int> lit;
  for (int page = 1; page < TM::kScreens; ++page) {
    ASSERT_EQ(TM::aktuellerIndex, page);
    Frames(150);  // the spot has settled, the picture panned
    if (Shown("Canvas/Tutorial/Veil/Ring")) {
      lit.push_back(page);
      ASSERT_TRUE(Shown("Canvas/Tutorial/Veil/Finger")) << page;
      auto rect = [&](const char* dim) {
        return engine::ui::ScreenRect(*S().Find(std::string("Canvas/Tutorial/Veil/") + dim));
      };
      const engine::Rect top = rect("Top"), left = rect("Left"), right = rect("Right"), bottom = rect("Bottom");
      const engine::Rect hole{left.w, top.h, right.x - left.w, bottom.y - top.h};
      const engine::GameObject& finger = *S().Find("Canvas/Tutorial/Veil/Finger");
      const engine::Rect f = engine::ui::ScreenRect(finger);
      const engine::Vec2 tip{f.x + finger.pivot.x * f.w, f.y + finger.pivot.y * f.h};
      // Unturned the hand points up; it turns counter-clockwise around its tip.
      const float a = finger.rotation * 3.14159265f / 180.0f;
      const engine::Vec2 dir{-std::sin(a), -std::cos(a)};
      const engine::Vec2 wrist{tip.x - dir.x * 0.9f * f.h, tip.y - dir.y * 0.9f * f.h};
      EXPECT_TRUE(hole.Contains(tip)) << "page " << page << ": tip " << tip.x << "," << tip.y;
      EXPECT_FALSE(hole.Contains(wrist)) << "page " << page;
      // The turned hand's box: the tip's side of it is a few pixels, the rest behind.
      const engine::Vec2 back{tip.x - dir.x * f.h, tip.y - dir.y * f.h};
      const engine::Rect box{std::min(tip.x, back.x) - f.w * 0.5f * std::fabs(dir.y),
                             std::min(tip.y, back.y) - f.w * 0.5f * std::fabs(dir.x),
                             std::fabs(back.x - tip.x) + f.w * std::fabs(dir.y),
                             std::fabs(back.y - tip.y) + f.w * std::fabs(dir.x)};
      EXPECT_FALSE(box.Overlaps(card)) << "page " << page;
      EXPECT_TRUE(view.Contains({box.x, box.y}) && view.Contains({box.x + box.w, box.y + box.h})) << "page " << page;
    } else {
      EXPECT_FALSE(Shown("Canvas/Tutorial/Veil/Finger")) << page;
    }
    Press("Canvas/Tutorial/Next");
  }
  for (int page : {7, 8, 9, 10, 11, 14, 15, 17, 19, 20, 21, 24})
    EXPECT_NE(std::find(lit.begin(), lit.end(), page), lit.end()) << "page " << page << " has no spot";
}

// The forecast the tutorial's picture of the screen shows is the first day's: the
// management scene after it shows the same (watched or declined), the street picture's bar
// has its weather, and the first day's weather is the one it would be without the tutorial.
TEST_F(TutorialTest, TheTutorialShowsTheFirstDaysForecast) {
  auto text = [&](const std::string& path) { return S().Find(path)->GetComponent<engine::Text>()->text; };
  auto sprite = [&](const std::string& path) { return S().Find(path)->GetComponent<engine::Image>()->sprite; };
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    for (bool watch : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (watch ? " watched" : " declined"));
      ResetProcessState();
      StartEngine(seed);
      Load(1);
      const int wetter = GV::Wetter, art = GV::WetterArt;
      const std::string shown = text("Canvas/MainMenu/Forecast/Text");
      ResetProcessState();
      StartEngine(seed);
      Open();
      EXPECT_EQ(text("Screen/MainMenu/Forecast/Text"), shown);
      const std::string temperature = text("Screen/MainMenu/Forecast/Temperature");
      const std::string icon = sprite("Screen/MainMenu/Forecast/Icon");
      if (watch) {
        Press("Canvas/Tutorial/Watch");
        while (TM::aktuellerIndex < 28) Press("Canvas/Tutorial/Next");
        Frames(40);
        EXPECT_EQ(sprite("StreetScreen/TopBar/Weather/Icon"), icon);
        EXPECT_EQ(text("StreetScreen/TopBar/Weather/Value"), temperature);
        while (TM::TutorialIndex < TM::kScreens) Press("Canvas/Tutorial/Next");
      } else {
        Press("Canvas/Tutorial/Decline");
        Press("Canvas/Tutorial/Next");
      }
      ASSERT_TRUE(ToManagement());
      EXPECT_EQ(GV::Wetter, wetter);
      EXPECT_EQ(GV::WetterArt, art);
      EXPECT_EQ(text("Canvas/MainMenu/Forecast/Text"), shown);
      EXPECT_EQ(text("Canvas/MainMenu/Forecast/Temperature"), temperature);
      EXPECT_EQ(sprite("Canvas/MainMenu/Forecast/Icon"), icon);
    }
  }
}

}  // namespace

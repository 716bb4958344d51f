// The window of a desktop game: full screen by F11 or the options, its place and size
// kept across starts, and the game holding still while the player is away.
#include "Fixture.h"
#include "day/Spielzeit.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

namespace {

class WindowTest : public GameTest {
 protected:
  engine::HeadlessPlatform& P() { return *static_cast<engine::HeadlessPlatform*>(E().platform()); }
  void PressF11() {
    E().input().QueueKey(engine::Key::F11, true);
    E().input().QueueKey(engine::Key::F11, false);
    Frames(1);
  }
};

TEST_F(WindowTest, F11AndTheOptionsSwitchFullScreenAndTheChoiceIsStored) {
  P().window = engine::WindowPlacement{40, 30, 480, 800};
  E().settings().SetInt("firstStart", 1);
  Load(0);
  Tap("Canvas/MainMenu/Settings");
  Frames(30);
  auto* toggle = S().Find("Canvas/SettingsMenu/Scroll/Rows/FullscreenRow/Fullscreen")->GetComponent<engine::Toggle>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->isOn);

  PressF11();
  EXPECT_TRUE(P().window->fullscreen);
  EXPECT_EQ(E().settings().GetInt("Fullscreen"), 1);
  Frames(1);
  EXPECT_TRUE(toggle->isOn) << "the option shows what F11 did";

  Tap("Canvas/SettingsMenu/Scroll/Rows/FullscreenRow/Fullscreen");
  EXPECT_FALSE(P().window->fullscreen);
  EXPECT_EQ(E().settings().GetInt("Fullscreen"), 0);

  // The desktop's own full-screen key is noted too.
  P().window->fullscreen = true;
  Frames(1);
  EXPECT_EQ(E().settings().GetInt("Fullscreen"), 1);
}

TEST_F(WindowTest, ThePlaceIsStoredOnceItStaysAndComesBackAtTheNextStart) {
  P().window = engine::WindowPlacement{40, 30, 480, 800};
  Load(1);
  Frames(40);
  EXPECT_EQ(E().settings().GetInt("WindowWidth"), 480);
  // Dragged: every frame somewhere else, stored only when it has stayed put.
  for (int i = 0; i < 20; ++i) {
    P().window->x = 100 + i;
    Frames(1);
  }
  EXPECT_EQ(E().settings().GetInt("WindowX"), 40);
  P().window = engine::WindowPlacement{300, 120, 600, 1000, true, false};
  Frames(40);
  EXPECT_EQ(E().settings().GetInt("WindowX"), 300);
  EXPECT_EQ(E().settings().GetInt("WindowHeight"), 1000);
  EXPECT_EQ(E().settings().GetInt("WindowMaximized"), 1);

  StartEngine();
  P().window = engine::WindowPlacement{0, 0, 480, 800};
  E().RestoreWindow();
  EXPECT_EQ(*P().window, (engine::WindowPlacement{300, 120, 600, 1000, true, false}));

  // A stored size no window could have is not used.
  E().settings().SetInt("WindowWidth", 3);
  StartEngine();
  P().window = engine::WindowPlacement{0, 0, 480, 800};
  E().RestoreWindow();
  EXPECT_EQ(P().window->width, 480);
}

TEST_F(WindowTest, AwayFromThePlayerTheDayHoldsAndItsSoundPauses) {
  using GV = Game_Variables;
  GV::Menge_Zitronen = GV::Menge_Zucker = GV::Menge_Eis = 30;
  GV::Menge_Becher = 50;
  Load(3);
  Frames(60);
  const float clock = Spielzeit::Zeitzaehler;
  ASSERT_GT(clock, 0.0f);
  P().active = false;
  Frames(120);
  EXPECT_EQ(Spielzeit::Zeitzaehler, clock);
  EXPECT_TRUE(Audio().paused());
  P().active = true;
  Frames(30);
  EXPECT_GT(Spielzeit::Zeitzaehler, clock);
  EXPECT_FALSE(Audio().paused());
}

}  // namespace

// Keyboard and gamepad play in the engine: the focus ring, its moves and presses, lists
// that scroll to what gets the focus, the mouse wheel, and the back key's layers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/Render.h"
#include "engine/UI.h"
#include "engine/backend/headless/HeadlessPlatform.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Key;
using engine::Scene;

// With the pivot at zero, localPosition is the corner with the smallest x and y, so a box spans x
// to x + w and y to y + h. Down moves towards larger y.
GameObject& Box(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  GameObject& o = parent.CreateChild(name);
  o.pivot = {0.0f, 0.0f};
  o.localPosition = {x, y};
  o.size = {w, h};
  o.AddComponent<engine::Image>();
  return o;
}

// A screen: a row of three buttons, two below, a list of ten buttons in a view of three,
// a text list with nothing to press, a slider, and a box (hidden) over everything.
struct NavScreen {
  std::vector<std::string> pressed;
  // Null until Build runs. The listeners read it through this when a button is pressed, so B can
  // refer to the box before it exists.
  GameObject* box = nullptr;
  GameObject* listContent = nullptr;
  GameObject* textContent = nullptr;
  engine::Slider* slider = nullptr;
  engine::Dropdown* choice = nullptr;

  // The listener keeps its own copy of the name but only a pointer to this screen, so the
  // NavScreen must stay at its address for as long as the scene can press buttons.
  Button& Add(GameObject& parent, const std::string& name, float x, float y, float w = 120.0f, float h = 50.0f) {
    Button& b = Box(parent, name, x, y, w, h).AddComponent<Button>();
    b.AddListener([this, name] { pressed.push_back(name); });
    return b;
  }

  void Build(Scene& s) {
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    Add(canvas, "A", 20.0f, 20.0f);
    Add(canvas, "B", 180.0f, 20.0f).AddListener([this] { box->SetActive(true); });
    Add(canvas, "C", 340.0f, 20.0f);
    Add(canvas, "D", 20.0f, 100.0f);
    // The priority makes E the first control to get the focus, although A comes first in reading
    // order. Several tests count on starting there.
    Add(canvas, "E", 340.0f, 100.0f).focusPriority = 1;

    GameObject& list = Box(canvas, "List", 20.0f, 180.0f, 200.0f, 180.0f);
    auto& view = list.AddComponent<engine::ScrollView>();
    // 600 of content in a view of 180 leaves 420 to scroll, so the content's y runs from 0 down to
    // -420.
    listContent = &Box(list, "Content", 0.0f, 0.0f, 200.0f, 600.0f);
    view.content = listContent;
    for (int i = 0; i < 10; ++i) Add(*listContent, "Item" + std::to_string(i), 0.0f, i * 60.0f, 200.0f, 50.0f);

    GameObject& text = Box(canvas, "Text", 260.0f, 180.0f, 200.0f, 180.0f);
    auto& textView = text.AddComponent<engine::ScrollView>();
    // Here 400 in a view of 180 leaves 220 to scroll.
    textContent = &Box(text, "Content", 0.0f, 0.0f, 200.0f, 400.0f);
    textView.content = textContent;

    GameObject& s1 = Box(canvas, "Slider", 20.0f, 400.0f, 200.0f, 30.0f);
    slider = &s1.AddComponent<engine::Slider>();
    GameObject& dd = Box(canvas, "Choice", 260.0f, 400.0f, 200.0f, 44.0f);
    choice = &dd.AddComponent<engine::Dropdown>();
    choice->options = {"one", "two", "three"};
    choice->value = 1;

    // Made last and as large as the view, so it lies over the other controls once it is shown.
    box = &Box(canvas, "Box", 0.0f, 0.0f, engine::kViewWidth, engine::kViewHeight);
    Add(*box, "OK", 180.0f, 600.0f).AddListener([this] { box->SetActive(false); });
    box->SetActive(false);
  }
};

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineConfig config;
    // The process id keeps test processes that run side by side out of each other's data.
    config.dataDir = ::testing::TempDir() + "/engine-navigation-" + std::to_string(::getpid());
    engine_ = std::make_unique<engine::Engine>(config, &platform_);
    engine_->RegisterScene(50, "nav", [this](Scene& s) { screen_.Build(s); });
    engine_->LoadSceneNow(50);
    Frames(1);
  }
  // Members are destroyed in reverse order, which would take screen_ before engine_. Dropping the
  // engine here ends the scene while the screen its listeners point to still exists.
  void TearDown() override { engine_.reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // Press and release are queued together and reach the engine in the same single frame.
  void Press(Key k) {
    engine_->input().QueueKey(k, true);
    engine_->input().QueueKey(k, false);
    Frames(1);
  }
  // Gives "none" both when nothing has the focus and when the ring is merely hidden, so a test has
  // to send another key to tell the two apart.
  std::string Focused() const {
    engine::Component* c = engine::ui::FocusedComponent();
    return c && engine::ui::FocusVisible() ? c->gameObject().name : "none";
  }
  Scene& S() { return *engine_->ActiveScene(); }

  engine::HeadlessPlatform platform_;
  std::unique_ptr<engine::Engine> engine_;
  NavScreen screen_;
};

TEST_F(NavigationTest, TheFirstKeyOnlyShowsTheRingOnThePreferredControl) {
  EXPECT_EQ(Focused(), "none");
  // The count before the ring shows is the baseline for the two extra commands below.
  size_t ringless = engine_->BuildDrawList().commands.size();
  Press(Key::Return);
  EXPECT_EQ(Focused(), "E");
  EXPECT_TRUE(screen_.pressed.empty()) << "a key never presses what the player has not seen";
  EXPECT_EQ(engine_->BuildDrawList().commands.size(), ringless + 2) << "the ring: ink and lemon";
  Press(Key::Return);
  EXPECT_EQ(screen_.pressed, std::vector<std::string>{"E"});
}

TEST_F(NavigationTest, TabWalksInReadingOrderAndWraps) {
  Press(Key::Tab);
  ASSERT_EQ(Focused(), "E");
  std::vector<std::string> order;
  // The screen has 18 controls that take a turn: five buttons, ten items, Text, Slider and Choice.
  // From E, 17 steps visit the others and stop at D, one short of E. OK is left out because its
  // box is hidden.
  for (int i = 0; i < 17; ++i) {
    Press(Key::Tab);
    order.push_back(Focused());
  }
  // Rows from the top, each from the left; a list is one block wherever it has scrolled,
  // and the text list (nothing to press) takes a turn.
  EXPECT_EQ(order, (std::vector<std::string>{"Item0", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "Item7",
                                             "Item8", "Item9", "Text", "Slider", "Choice", "A", "B", "C", "D"}));
  Press(Key::BackTab);
  EXPECT_EQ(Focused(), "C");
}

TEST_F(NavigationTest, ArrowsGoToTheNeighbourAndNotRoundTheCorner) {
  // This key only brings up the ring, so it lands on E instead of moving down from it.
  Press(Key::Down);
  ASSERT_EQ(Focused(), "E");
  struct Step {
    Key key;
    const char* to;
  } steps[] = {{Key::Up, "C"},   {Key::Left, "B"},  {Key::Left, "A"},  {Key::Left, "A"},
               {Key::Down, "D"}, {Key::Right, "E"}, {Key::Right, "E"}, {Key::Down, "Text"}};
  // The repeated A and E are the row ends, where a further press stays put. The last Down reaches
  // Text because it spans x 260 to 460, under E at 340 to 460.
  for (const Step& s : steps) {
    Press(s.key);
    EXPECT_EQ(Focused(), s.to);
  }
}

TEST_F(NavigationTest, AListScrollsToTheControlThatGetsTheFocus) {
  ASSERT_TRUE(engine::ui::SetFocus(S(), S().Find("Canvas/List/Content/Item0")->GetComponent<Button>()));
  for (int i = 0; i < 9; ++i) Press(Key::Down);
  EXPECT_EQ(Focused(), "Item9");
  // All of the last item shows, a little clear of the view's edge.
  EXPECT_FLOAT_EQ(screen_.listContent->localPosition.y, -418.0f);
  for (int i = 0; i < 9; ++i) Press(Key::Up);
  EXPECT_EQ(Focused(), "Item0");
  EXPECT_FLOAT_EQ(screen_.listContent->localPosition.y, 0.0f);
}

TEST_F(NavigationTest, AListWithNothingToPressScrollsUnderTheArrowsThenLetsGo) {
  // With no button inside, the view itself is what takes the focus.
  ASSERT_TRUE(engine::ui::SetFocus(S(), S().Find("Canvas/Text")->GetComponent<engine::ScrollView>()));
  Press(Key::Down);
  EXPECT_FLOAT_EQ(screen_.textContent->localPosition.y, -60.0f);
  // Each press scrolls by 60. Four would make -240, but the end is at 180 - 400 = -220.
  for (int i = 0; i < 3; ++i) Press(Key::Down);
  EXPECT_FLOAT_EQ(screen_.textContent->localPosition.y, -220.0f) << "stops at its end";
  EXPECT_EQ(Focused(), "Text");
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Choice") << "at the end the focus moves on";
  // By position alone Item5 to Item9 lie lower than Choice, at 480 to 770 on the screen, but the
  // list's view ends at 360, so they are no targets.
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Choice") << "not into the hidden part of the list beside";
}

TEST_F(NavigationTest, LeftAndRightMoveAFocusedSlider) {
  ASSERT_TRUE(engine::ui::SetFocus(S(), screen_.slider));
  // One press is a step of 0.1, starting from 0.
  Press(Key::Right);
  Press(Key::Right);
  EXPECT_FLOAT_EQ(screen_.slider->value, 0.2f);
  Press(Key::Left);
  EXPECT_FLOAT_EQ(screen_.slider->value, 0.1f);
  // Item2 shows at 300 to 350, just above the slider at 400. Item3 would start at 360, where the
  // view ends, so it is hidden and passed over.
  Press(Key::Up);
  EXPECT_EQ(Focused(), "Item2") << "up and down leave it, for what shows of the list";
}

TEST_F(NavigationTest, TheFocusReturnsToTheControlABoxCovered) {
  ASSERT_TRUE(engine::ui::SetFocus(S(), S().Find("Canvas/B")->GetComponent<Button>()));
  // SetFocus has already shown the ring, so this first key presses B at once, unlike a first key
  // with no focus set.
  Press(Key::Return);
  ASSERT_TRUE(screen_.box->activeSelf());
  // Half a second at 60 frames a second, time for the focus to move into the box.
  Frames(30);
  EXPECT_EQ(Focused(), "OK") << "the box's only control, after a moment";
  Press(Key::Space);
  EXPECT_FALSE(screen_.box->activeSelf());
  Frames(2);
  EXPECT_EQ(Focused(), "B");
}

TEST_F(NavigationTest, ATapHidesTheRingAndTheNextKeyBringsItBackInPlace) {
  ASSERT_TRUE(engine::ui::SetFocus(S(), S().Find("Canvas/C")->GetComponent<Button>()));
  // The point lies inside A, which spans 20 to 140 by 20 to 70. The tap presses A but leaves the
  // focus on C.
  engine_->input().QueuePointer({30.0f, 30.0f}, true);
  engine_->input().QueuePointer({30.0f, 30.0f}, false);
  Frames(1);
  EXPECT_EQ(screen_.pressed, std::vector<std::string>{"A"});
  EXPECT_EQ(Focused(), "none");
  // Showing the ring again uses up this key: it stays on C and does not go left to B.
  Press(Key::Left);
  EXPECT_EQ(Focused(), "C");
}

TEST_F(NavigationTest, AChoiceListOpensOnItsValueAndTheBackKeyClosesOnlyIt) {
  ASSERT_TRUE(engine::ui::SetFocus(S(), screen_.choice));
  Press(Key::Return);
  ASSERT_TRUE(screen_.choice->IsOpen());
  // The name with a space is an entry of the open choice list, not Item1 of the scroll list. Entry
  // 1 matches the value set in Build.
  EXPECT_EQ(Focused(), "Item 1");
  Press(Key::Down);
  Press(Key::Return);
  EXPECT_EQ(screen_.choice->value, 2);
  EXPECT_FALSE(screen_.choice->IsOpen());
  Frames(2);
  EXPECT_EQ(Focused(), "Choice");
  Press(Key::Return);
  ASSERT_TRUE(screen_.choice->IsOpen());
  Press(Key::Escape);
  Frames(1);
  EXPECT_FALSE(screen_.choice->IsOpen());
  EXPECT_EQ(screen_.choice->value, 2);
}

TEST_F(NavigationTest, ReturnAndSpaceWhileTypingPressNothing) {
  // Placed under the slider in the same column, so that Up at the end of the test has a clear
  // target.
  auto& field = Box(*S().Find("Canvas"), "Field", 20.0f, 500.0f, 200.0f, 50.0f).AddComponent<engine::InputField>();
  ASSERT_TRUE(engine::ui::SetFocus(S(), &field));
  Press(Key::Return);
  ASSERT_TRUE(field.focused) << "Return starts typing";
  engine_->input().QueueText("Jo e");
  // The space arrives both as text and as a key, and the key must neither press the field nor end
  // the typing.
  engine_->input().QueueKey(Key::Space, true);
  engine_->input().QueueKey(Key::Space, false);
  Frames(1);
  EXPECT_TRUE(field.focused);
  Press(Key::Return);
  EXPECT_FALSE(field.focused);
  EXPECT_EQ(field.text, "Jo e");
  EXPECT_EQ(Focused(), "Field");
  Press(Key::Up);
  EXPECT_EQ(Focused(), "Slider");
}

TEST_F(NavigationTest, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
  engine_->input().QueuePointerMove({100.0f, 250.0f});
  engine_->input().QueueWheel({0.0f, 2.0f});
  Frames(1);
  // A notch scrolls by 60, so two make -120. A hundred stop at the end, -420, and half a notch
  // back gives -390.
  EXPECT_FLOAT_EQ(screen_.listContent->localPosition.y, -120.0f);
  engine_->input().QueueWheel({0.0f, 100.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(screen_.listContent->localPosition.y, -420.0f);
  engine_->input().QueueWheel({0.0f, -0.5f});
  Frames(1);
  EXPECT_FLOAT_EQ(screen_.listContent->localPosition.y, -390.0f) << "a touchpad's half notch";
  EXPECT_FLOAT_EQ(screen_.textContent->localPosition.y, 0.0f) << "the other list stays";
  // A view that moves by pages takes the turns itself.
  auto* text = S().Find("Canvas/Text")->GetComponent<engine::ScrollView>();
  float told = 0.0f;
  // Returning true claims the turn, so the view leaves its content where it is.
  text->onWheel = [&told](float n) {
    told += n;
    return true;
  };
  engine_->input().QueuePointerMove({300.0f, 250.0f});
  engine_->input().QueueWheel({0.0f, 1.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(told, 1.0f);
  EXPECT_FLOAT_EQ(screen_.textContent->localPosition.y, 0.0f);
}

TEST_F(NavigationTest, TheBackKeyGoesToTheTopmostOpenLayerOnly) {
  std::vector<std::string> backs;
  GameObject& canvas = *S().Find("Canvas");
  engine::OnBack(
      canvas, [&] { backs.push_back("screen"); }, {}, engine::BackLayer::kScreen);
  engine::OnBack(*S().Find("Canvas/A"), [&] { backs.push_back("A"); });
  engine::OnBack(*screen_.box, [&] { backs.push_back("box"); });
  bool aOpen = false;
  // The layer reads aOpen through a reference at each Escape, so changing the local below opens
  // it.
  S().Find("Canvas/A")->GetComponent<engine::BackLayer>()->isOpen = [&] { return aOpen; };

  // A's layer is closed and the box is hidden, which leaves the screen's layer. Then A opens and
  // takes the key, and after that the box, drawn over A, takes it.
  Press(Key::Escape);
  aOpen = true;
  Press(Key::Escape);
  screen_.box->SetActive(true);
  Press(Key::Escape);
  EXPECT_EQ(backs, (std::vector<std::string>{"screen", "A", "box"})) << "drawn last wins, the screen comes last";

  // A release the layers took is not seen again in the frame; one they did not take is.
  struct Watch : engine::Component {
    // Stays true once set, so a later frame without the release cannot wipe out what was seen.
    bool saw = false;
    void Update() override { saw = saw || engine::Engine::Get().input().GetKeyUp(Key::Escape); }
  };
  auto& watch = S().CreateObject("Watch").AddComponent<Watch>();
  Frames(1);
  Press(Key::Escape);
  EXPECT_FALSE(watch.saw);
  // The box is still showing and its layer would take the release again; with the layers disabled,
  // the key gets through to Watch.
  for (auto* l : S().FindObjectsOfType<engine::BackLayer>()) l->SetEnabled(false);
  Press(Key::Escape);
  EXPECT_TRUE(watch.saw);
}

}  // namespace

// The menus' motion: wiggle, colour pulse, panel pop, the snapping carousel with its dots
// and season, the growing text panel and the scroll view that returns to its top.
#include <algorithm>

#include "Fixture.h"
#include "engine/UI.h"
#include "frontend/UiEffects.h"
#include "frontend/Widgets.h"
#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;
using engine::GameObject;

// Each test builds its own small scene through Open, fetches the component under test by type with
// Find, then drives it by direct calls and by Frames. The expected values count on frames of 1/60
// second, so another step would break the tolerances below.
class UiEffectsTest : public GameTest {
 protected:
  // A scene with one canvas; `build` adds what a test needs below it.
  void Open(const std::function<void(GameObject& canvas)>& build) {
    // The builder is captured by value, so the registered scene keeps its own copy after Open has
    // returned. The index must be the one Load asks for.
    E().RegisterScene(60, "effects", [build](engine::Scene& s) { build(widgets::CanvasRoot(s, "Canvas")); });
    Load(60);
  }
  // The result is dereferenced unchecked, so the open scene must hold a T.
  template <class T>
  T& Find() {
    return *S().FindObjectOfType<T>(true);
  }
};

// The carousel of the season choice with `pages` pages and a confirm button.
void Carousel(GameObject& canvas, int pages) {
  GameObject& view = widgets::Box(canvas, "View", 0.0f, 0.0f, 300.0f, 200.0f);
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.vertical = false;
  scroll.horizontal = true;
  // The content is as wide as all pages together: two pages give 600 in a view of 300, which
  // leaves 300 to scroll, exactly one page. A single page leaves nothing to scroll.
  GameObject& content = widgets::Box(view, "Content", 0.0f, 0.0f, 300.0f * static_cast<float>(pages), 200.0f);
  scroll.content = &content;
  for (int i = 0; i < pages; ++i)
    widgets::Box(content, "Page" + std::to_string(i), 300.0f * static_cast<float>(i), 0.0f, 300.0f, 200.0f);
  GameObject& dots = widgets::Box(canvas, "Dots", 0.0f, 210.0f, 300.0f, 20.0f);
  // One dot is enough here: it is the template from which the carousel makes a dot per page once
  // the scene is loaded.
  GameObject& dot = widgets::Box(dots, "Dot", 0.0f, 0.0f, 12.0f, 12.0f);
  dot.AddComponent<engine::Image>();
  GameObject& next = widgets::Box(canvas, "Next", 0.0f, 240.0f, 100.0f, 50.0f);
  auto& button = next.AddComponent<engine::Button>();
  auto& snap = view.AddComponent<Scroll_SnapToPoint>();
  snap.dotPoint = &dot;
  snap.Parent_DotPoint = &dots;
  snap.select = engine::Color::Hex("#FFD93B");
  snap.notSelect = engine::Color::Hex("#EADFC6");
  snap.next = &button;
}

TEST_F(UiEffectsTest, TheCarouselSnapsToTheNearestPageAndChoosesItsSeason) {
  Open([](GameObject& c) { Carousel(c, 2); });
  auto& snap = Find<Scroll_SnapToPoint>();
  EXPECT_EQ(snap.Items, 2);
  // With two pages the places are the two ends of the scroll range, so the border between them
  // lies at 0.5.
  EXPECT_EQ(snap.Positions, (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(snap.NearestPage(0.5f), 0) << "a tie keeps the lower page";
  EXPECT_EQ(snap.NearestPage(0.51f), 1);
  ASSERT_EQ(snap.dotPoints.size(), 2u);
  EXPECT_EQ(S().Find("Canvas/Dots/Dot"), nullptr) << "the template goes";
  EXPECT_EQ(snap.dotPoints[0]->color, engine::Color::Hex("#FFD93B"));
  EXPECT_FLOAT_EQ(snap.dotPoints[0]->gameObject().localScale.x, 1.3f);

  // Let go at 0.6 of the way: it snaps to page 1, which chooses season 2.
  GV::UnlockedSeasons = 0;
  // Setting the position only moves the content; Test then acts as the release. From 0.6, page 1
  // is 0.4 away and page 0 is 0.6 away.
  snap.scroll->SetHorizontalNormalized(0.6f);
  snap.Test();
  EXPECT_TRUE(snap.Snapping());
  EXPECT_FALSE(snap.scroll->draggable) << "no dragging while it snaps";
  // Seasons count from 0, and the choice is made as the snap begins, not when the page arrives.
  EXPECT_EQ(GV::Season, 1);
  EXPECT_FALSE(snap.next->interactable) << "the second season is locked";
  Frames(60);
  EXPECT_FALSE(snap.Snapping());
  EXPECT_FLOAT_EQ(snap.scroll->HorizontalNormalized(), 1.0f);
  EXPECT_TRUE(snap.scroll->draggable);
  EXPECT_EQ(snap.dotPoints[1]->color, engine::Color::Hex("#FFD93B"));
  EXPECT_FLOAT_EQ(snap.dotPoints[0]->gameObject().localScale.x, 1.0f);

  GV::UnlockedSeasons = 1;
  // Snapping again to the page already chosen brings the new number of unlocked seasons to the
  // button.
  snap.SnapTo(1);
  EXPECT_TRUE(snap.next->interactable);
  // A tap on a dot turns to its page.
  Tap("Canvas/Dots/Dot1");
  // The dots' names count from 1 and the seasons from 0, so Dot1 belongs to the first page.
  EXPECT_EQ(GV::Season, 0);
}

TEST_F(UiEffectsTest, ACarouselOfOnePageHasOnePlaceToSnapTo) {
  Open([](GameObject& c) { Carousel(c, 1); });
  auto& snap = Find<Scroll_SnapToPoint>();
  // One page has no distance to share out between pages, so its only place is 0, and a page beyond
  // the end, such as 3, must still land there.
  EXPECT_EQ(snap.Positions, (std::vector<float>{0.0f}));
  EXPECT_EQ(snap.NearestPage(0.8f), 0);
  snap.Test();
  snap.SnapTo(3);
  Frames(2);
  EXPECT_EQ(snap.Page(), 0);
  EXPECT_FLOAT_EQ(snap.scroll->HorizontalNormalized(), 0.0f);
}

TEST_F(UiEffectsTest, AWiggleShrinksOvershootsAndSettles) {
  Open([](GameObject& c) {
    GameObject& b = widgets::Box(c, "Button", 0.0f, 0.0f, 100.0f, 40.0f);
    auto& w = b.AddComponent<ButtonWiggle>();
    w.wiggleFactor = 0.9f;
    w.wiggleSpeed = 1.0f;
  });
  auto& w = Find<ButtonWiggle>();
  GameObject& o = w.gameObject();
  w.StartWiggle();
  float low = 1.0f, high = 1.0f;
  // The limit of 300 frames turns a wiggle that never settles into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 300 && w.Wiggling(); ++i) {
    Frames(1);
    low = std::min(low, o.localScale.x);
    high = std::max(high, o.localScale.x);
    engine::Rect r = engine::ui::ScreenRect(o);
    // The button spans 0 to 100, so its middle is 50. At scale 0.9 it is 90 wide and its left edge
    // has to move to 5.
    EXPECT_NEAR(r.x + r.w * 0.5f, 50.0f, 0.01f) << "it keeps its middle";
  }
  EXPECT_FALSE(w.Wiggling());
  // Steps of 0.9 x 1 x 1/60: the turning points are passed by less than a step.
  EXPECT_NEAR(low, 0.9f, 0.016f);
  EXPECT_NEAR(high, 1.1f, 0.016f);
  // Compared exactly, because a small remainder would add up over repeated wiggles.
  EXPECT_EQ(o.localScale, (engine::Vec2{1.0f, 1.0f}));
  EXPECT_EQ(o.localPosition, (engine::Vec2{0.0f, 0.0f}));
  // Factors that could never turn do nothing.
  w.wiggleFactor = 1.2f;
  w.StartWiggle();
  EXPECT_FALSE(w.Wiggling());
}

TEST_F(UiEffectsTest, APanelPopsOpenToItsFullWidthAndEndsWhateverItsSpeed) {
  struct Case {
    float speed;
    int frames;  // until it has its full width
  };
  // The speed is the width gained per frame, and StartAnim already takes the first step: 0.25 at
  // once, then 0.5, 0.75 and 1.0 after three frames, four steps in all. Speeds of zero or below
  // could never reach the full width, so the panel is open immediately.
  for (const Case& c : {Case{0.25f, 4}, Case{1.0f, 1}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
    SCOPED_TRACE(c.speed);
    Open([](GameObject& canvas) {
      GameObject& p = widgets::Box(canvas, "Panel", 40.0f, 100.0f, 400.0f, 300.0f);
      p.AddComponent<UI_PannelSwitchAnim>();
    });
    auto& pop = Find<UI_PannelSwitchAnim>();
    GameObject& o = pop.gameObject();
    pop.speed = c.speed;
    pop.StartAnim();
    EXPECT_EQ(o.localScale.x, c.frames == 0 ? 1.0f : std::min(1.0f, c.speed));
    // Starts at 1 because StartAnim's own step counts as the first.
    for (int i = 1; i < c.frames; ++i) Frames(1);
    EXPECT_FLOAT_EQ(o.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(o.localPosition.x, 40.0f) << "it grows about its middle and ends in place";
    Frames(10);
    EXPECT_FALSE(pop.Running());
  }
}

TEST_F(UiEffectsTest, AColourPulseSwingsBetweenItsColoursUntilRemoved) {
  Open([](GameObject& c) {
    GameObject& b = widgets::Box(c, "Button", 0.0f, 0.0f, 100.0f, 40.0f);
    b.AddComponent<engine::Image>().color = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    auto& p = b.AddComponent<Button_ChangeColor>();
    p.TargetColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    p.changeSpeed = 1.0f;
  });
  auto& pulse = Find<Button_ChangeColor>();
  auto* img = pulse.gameObject().GetComponent<engine::Image>();
  Frames(30);
  EXPECT_NEAR(img->color.r, 0.5f, 0.05f) << "half a second at one colour unit per second";
  float peak = 0.0f;
  // These 60 frames run from 0.5 to 1.5 seconds: red climbs to about 1 at one second and is on its
  // way down when the loop ends.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    peak = std::max(peak, img->color.r);
  }
  EXPECT_GE(peak, 0.9f);
  EXPECT_LT(img->color.r, peak) << "it turned back";
  pulse.RemoveThisScript();
  EXPECT_EQ(img->color, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
  // More frames pass to show that nothing goes on changing the restored colour.
  Frames(10);
  EXPECT_EQ(img->color, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(UiEffectsTest, ATextPanelGrowsForLongTextsAndAScrollViewReturnsToItsTop) {
  // The growth sets in abruptly: a length of 600 adds nothing, 601 already gives 200.
  EXPECT_EQ(dynamicContentSize::HeightFor(600), 0);
  EXPECT_EQ(dynamicContentSize::HeightFor(601), 200);
  EXPECT_EQ(dynamicContentSize::HeightFor(800), 300);
  Open([](GameObject& c) {
    GameObject& panel = widgets::Box(c, "Text", 0.0f, 0.0f, 300.0f, 150.0f);
    panel.AddComponent<dynamicContentSize>();
    GameObject& list = widgets::Box(c, "List", 10.0f, 0.0f, 300.0f, 900.0f);
    list.AddComponent<setToBeginningScrollView>();
  });
  auto& grow = Find<dynamicContentSize>();
  // The length of the text depends on the language, so it is fixed before the key is looked up.
  GV::Language = "en";
  grow.ResizeContent("helpText"_k);  // a long text
  EXPECT_GT(grow.gameObject().size.y, 200.0f);
  EXPECT_FLOAT_EQ(grow.gameObject().size.x, 300.0f);
  grow.ResizeContent("Day"_k);
  GameObject* list = S().Find("Canvas/List");
  list->localPosition.y = -420.0f;
  // No frame runs between the two calls and the check, so the return to the top has to happen on
  // activation itself. The x of 10 shows that only the vertical scroll is undone.
  list->SetActive(false);
  list->SetActive(true);
  EXPECT_EQ(list->localPosition, (engine::Vec2{10.0f, 0.0f}));
}

}  // namespace

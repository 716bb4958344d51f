// What the player sees around the rules: scrolling help, units, money feedback, names as
// typed, and the notes that explain a refusal.
#include <string>

#include "MgmtFixture.h"
#include "engine/UI.h"

namespace {

using engine::GameObject;
using engine::ScrollView;

// Drags a finger from one view point to another in a few steps, as a player would.
void Drag(engine::Engine& e, engine::Vec2 from, engine::Vec2 to, const std::function<void()>& frame) {
  e.input().QueuePointer(from, true);
  frame();
  for (int i = 1; i <= 4; ++i) {
    e.input().QueuePointerMove(from + (to - from) * (static_cast<float>(i) / 4.0f));
    frame();
  }
  e.input().QueuePointer(to, false);
  frame();
}

TEST_F(MgmtTest, TheHelpScrollsToItsEndByDragging) {
  for (int season : {0, 1}) {
    Open(season == 0 ? 1 : 11);
    TapAndWait("Canvas/Button_task/Help");
    GameObject* view = S().Find("Canvas/HelpMenu/View");
    ASSERT_NE(view, nullptr);
    auto* scroll = view->GetComponent<ScrollView>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->content->size.y, view->size.y) << "season " << season << ": the text is longer than its view";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalized(), 1.0f);

    const engine::Rect r = engine::ui::ScreenRect(*view);
    const engine::Vec2 low{r.x + r.w * 0.5f, r.y + r.h - 40.0f}, high{r.x + r.w * 0.5f, r.y + 40.0f};
    for (int i = 0; i < 4; ++i) Drag(E(), low, high, [&] { Frames(1); });
    EXPECT_FLOAT_EQ(scroll->VerticalNormalized(), 0.0f) << "season " << season << ": the end is reached";
    Drag(E(), high, low, [&] { Frames(1); });
    EXPECT_GT(scroll->VerticalNormalized(), 0.0f) << "season " << season << ": and back up";

    // Shown again, it keeps its size: the scroll range does not grow or vanish.
    const float height = scroll->content->size.y;
    TapAndWait("Canvas/HelpMenu/Close");
    TapAndWait("Canvas/Button_task/Help");
    EXPECT_FLOAT_EQ(scroll->content->size.y, height);
  }
}

}  // namespace

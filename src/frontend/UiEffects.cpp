/*
 * Animates menu objects in small steps, one per frame, inside routines that keep their progress in
 * captured variables and in the component. The wiggle, the panel pop and the carousel stop their
 * earlier routine before they start another, so two never pull at the same object. In the carousel
 * a release, a dot tap or a jump ends in Choose, which scrolls, marks the dot, writes the season
 * and then tells the listener. Step sizes scale with the length of the frame, so the pace does not
 * depend on the frame rate.
 */
#include "frontend/UiEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using engine::Wait;

namespace {

float Dt() { return engine::Time::unscaledDeltaTime(); }

// Alpha is left out, so black to white is about 1.73 whatever their transparency. The pulse uses
// this measure for both its pace and its turning points.
float Distance(const engine::Color& a, const engine::Color& b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

// Characters of a UTF-8 text.
int Length(const std::string& s) {
  // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte letter such
  // as "ä" adds 1.
  int n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

// ---------------------------------------------------------------- wiggle

void ButtonWiggle::Awake() { startPos = gameObject().localScale; }

// Runs in three legs: down past the factor, up past its mirror value, back to the start. With a
// start scale of 1 and the default settings the turning points are 0.9 and 1.1, and a frame of
// 1/60 s moves the scale by 0.9 * 4 / 60 = 0.06: 1, 0.94, 0.88, then up to 1.12 and down again.
void ButtonWiggle::StartWiggle() {
  // Outside these bounds the wiggle would never reach its turning points.
  if (!(wiggleFactor > 0.0f && wiggleFactor < 1.0f) || !(wiggleSpeed > 0.0f)) {
    // The negated tests also turn down NaN. A wiggle that is already running goes on, because
    // nothing has been stopped yet.
    engine::Log().warn("a wiggle needs a factor between 0 and 1 and a positive speed ({} / {})", wiggleFactor,
                       wiggleSpeed);
    return;
  }
  StopRoutine(routine_);
  // A restart in mid-wiggle must first undo the shift; otherwise the shifted position would be
  // read as the new home below and the button would creep away.
  if (running_) gameObject().localPosition = home_;
  running_ = false;
  gameObject().localScale = startPos;
  if (!gameObject().activeInHierarchy()) return;
  home_ = gameObject().localPosition;
  int phase = 0;
  running_ = true;
  // The lambda is mutable and owns its copy of phase, which is how the current leg is remembered
  // from one frame to the next.
  routine_ = StartRoutine([this, phase]() mutable {
    engine::GameObject& o = gameObject();
    const float s0 = startPos.x;
    const float d = wiggleFactor * wiggleSpeed * Dt();
    // The middle stays where it is, whatever the object's pivot.
    auto move = [this, &o](float by) {
      o.localScale.x += by;
      o.localScale.y += by;
      // A pivot of 0.5 needs no shift. With pivot 0, size 100 and a scale going from 1 to 0.9, the
      // object moves by 100 * 0.1 * 0.5 = 5 to keep its middle in place.
      o.localPosition = {home_.x + o.size.x * (startPos.x - o.localScale.x) * (0.5f - o.pivot.x),
                         home_.y + o.size.y * (startPos.y - o.localScale.y) * (0.5f - o.pivot.y)};
    };
    // A leg that has reached its end passes straight on to the next one in the same frame, so no
    // frame is spent standing still.
    for (;;) {
      float s = o.localScale.x;
      if (phase == 0) {
        if (s > s0 * wiggleFactor) {
          move(-d);
          return Wait::NextFrame();
        }
        phase = 1;
      } else if (phase == 1) {
        if (s < s0 * (2.0f - wiggleFactor)) {
          move(d);
          return Wait::NextFrame();
        }
        phase = 2;
      } else if (phase == 2) {
        if (s > s0) {
          move(-d);
          return Wait::NextFrame();
        }
        phase = 3;
      } else {
        // The last step can overshoot, so the exact start values are written back.
        o.localScale = startPos;
        o.localPosition = home_;
        running_ = false;
        return Wait::Done();
      }
    }
  });
}

void ButtonWiggle::OnDisable() {
  // A wiggle cut short must not leave the button squeezed.
  StopRoutine(routine_);
  // home_ is filled in only by StartWiggle, so it may be applied only while a wiggle is under way.
  if (running_) {
    gameObject().localScale = startPos;
    gameObject().localPosition = home_;
  }
  running_ = false;
}

// ---------------------------------------------------------------- colour pulse

void Button_ChangeColor::Awake() {
  if (!img) img = gameObject().GetComponent<engine::Image>();
  if (img) startColor = img->color;
}

void Button_ChangeColor::OnEnable() {
  if (!removed_) Begin();
}

void Button_ChangeColor::OnDisable() {
  StopAllRoutines();
  if (img) img->color = startColor;
}

void Button_ChangeColor::Begin() {
  if (!img) return;
  img->color = startColor;
  bool towardTarget = true;
  StartRoutine([this, towardTarget]() mutable {
    if (!img || removed_) return Wait::Done();
    const engine::Color goal = towardTarget ? TargetColor : startColor;
    engine::Color c = img->color;
    float dist = Distance(c, goal);
    if (dist <= 0.1f) {
      towardTarget = !towardTarget;
      return Wait::NextFrame();
    }
    float step = changeSpeed * Dt();
    // Happens only on a long frame, since the distance is above 0.1 here; it keeps the colour from
    // shooting past the goal.
    if (dist <= step) {
      c = goal;
    } else if (step > 0.0f) {
      float k = step / dist;
      c.r += (goal.r - c.r) * k;
      c.g += (goal.g - c.g) * k;
      c.b += (goal.b - c.b) * k;
    }
    // The pulse is drawn opaque; a transparent start colour gets its alpha back when startColor is
    // restored.
    c.a = 1.0f;
    img->color = c;
    return Wait::NextFrame();
  });
}

void Button_ChangeColor::RemoveThisScript() {
  // Keeps OnEnable from starting the pulse again if the component is enabled later.
  removed_ = true;
  StopAllRoutines();
  if (img) img->color = startColor;
  SetEnabled(false);
}

// ---------------------------------------------------------------- panel pop

void UI_PannelSwitchAnim::Awake() { ScaleComplete = gameObject().localScale; }

// A call in mid-pop is allowed: homeX is worked out from the present width, not taken from the
// present position. With size 300, full scale 1 and width 0.4 the panel stands 90 to the right of
// home, and those 90 are taken off again.
void UI_PannelSwitchAnim::StartAnim() {
  StopRoutine(routine_);
  engine::GameObject& o = gameObject();
  const float full = ScaleComplete.x;
  // Grows about its middle: the left edge moves in as the width grows.
  const float homeX = o.localPosition.x - o.size.x * (full - o.localScale.x) * 0.5f;
  auto place = [&o, full, homeX](float width) {
    o.localScale.x = width;
    o.localPosition.x = homeX + o.size.x * (full - width) * 0.5f;
  };
  running_ = false;
  if (!(speed > 0.0f)) {
    // A pop that never grows would never open: it opens at once instead.
    engine::Log().warn("a panel pop needs a positive speed ({}); the panel opens at once", speed);
    place(full);
    return;
  }
  // Without a routine to grow it, the panel would stay at width 0, so it gets its full width now.
  if (!o.activeInHierarchy()) {
    place(full);
    return;
  }
  place(0.0f);
  bool grown = false;
  running_ = true;
  routine_ = StartRoutine([this, place, full, grown]() mutable {
    if (grown) {
      engine::Log().debug("tester");
      running_ = false;
      return Wait::Done();
    }
    // The factor 60 turns the speed into a share per 1/60 s: at 0.2 the panel opens in about five
    // such frames, and min stops it at the full width.
    float w = std::min(full, gameObject().localScale.x + speed * full * Dt() * 60.0f);
    engine::Log().debug("test");
    place(w);
    if (w < full) return Wait::NextFrame();
    grown = true;
    // The pop still counts as running for this last 0.1 s at full width.
    return Wait::Seconds(0.1f);
  });
}

// ---------------------------------------------------------------- carousel

void Scroll_SnapToPoint::Awake() {
  if (!scroll) scroll = gameObject().GetComponent<engine::ScrollView>();
  if (!content && scroll) content = scroll->content;
  Items = 0;
  if (content) {
    for (const auto& child : content->children()) Items += child->destroyed() ? 0 : 1;
  }
  // There is at least one entry even with no pages, so Choose can always read index 0. Three pages
  // give 0, 0.5 and 1.
  Positions.assign(static_cast<size_t>(std::max(Items, 1)), 0.0f);
  // One page has one position: there is nowhere to divide by.
  for (int i = 0; i < Items && Items > 1; ++i) {
    Positions[static_cast<size_t>(i)] = static_cast<float>(i) / static_cast<float>(Items - 1);
  }
  dotPoints.clear();
  if (dotPoint && Parent_DotPoint) {
    const engine::Image* tpl = dotPoint->GetComponent<engine::Image>();
    float gap = dotPoint->size.x * 2.2f;
    for (int i = 0; i < Items; ++i) {
      engine::GameObject& dot = Parent_DotPoint->CreateChild("Dot" + std::to_string(i + 1));
      dot.size = dotPoint->size;
      dot.pivot = {0.5f, 0.5f};
      // Centres the row in its parent: three dots 10 wide have a gap of 22 and sit at -22, 0 and
      // 22 from the middle.
      dot.localPosition = {Parent_DotPoint->size.x * 0.5f + (static_cast<float>(i) - (Items - 1) * 0.5f) * gap,
                           Parent_DotPoint->size.y * 0.5f};
      auto& img = dot.AddComponent<engine::Image>();
      if (tpl) {
        img.sprite = tpl->sprite;
        img.shape = tpl->shape;
        img.cornerRadius = tpl->cornerRadius;
        img.outlineWidth = tpl->outlineWidth;
        img.outlineColor = tpl->outlineColor;
      }
      // A dot also takes a tap straight to its page.
      dot.AddComponent<engine::Button>().AddListener([this, i] { SnapTo(i); });
      dotPoints.push_back(&img);
    }
    // The template goes only after the loop, which still reads its size and image.
    scene().Destroy(*dotPoint);
    dotPoint = nullptr;
  }
  Highlight(0);
  if (scroll) scroll->onRelease = [this] { Test(); };
  // Must be set before the pending jump, or Choose would merely store the page again. Without a
  // pending jump the season is left untouched here.
  awake_ = true;
  if (pendingJump_ >= 0) JumpTo(pendingJump_);
  pendingJump_ = -1;
}

// Positions rise evenly, so the last page that beats its left neighbour is the nearest. With three
// pages 0.6 gives page 1, and so does the tie at 0.75.
int Scroll_SnapToPoint::NearestPage(float v) const {
  int page = 0;
  for (int i = 0; i + 1 < Items && i + 1 < static_cast<int>(Positions.size()); ++i) {
    if (std::fabs(Positions[static_cast<size_t>(i + 1)] - v) < std::fabs(Positions[static_cast<size_t>(i)] - v))
      page = i + 1;
  }
  return page;
}

void Scroll_SnapToPoint::Test() {
  if (!scroll) return;
  scroll->StopMovement();
  SnapTo(NearestPage(scroll->HorizontalNormalized()));
}

void Scroll_SnapToPoint::SnapTo(int page) { Choose(page, true); }

void Scroll_SnapToPoint::JumpTo(int page) { Choose(page, false); }

void Scroll_SnapToPoint::Choose(int page, bool snap) {
  // Asked before the carousel woke (its panel opening): it shows the page when it wakes.
  if (!awake_) {
    pendingJump_ = page;
    return;
  }
  // With no pages this yields 0, which matches the single entry in Positions.
  page = std::clamp(page, 0, std::max(0, Items - 1));
  page_ = page;
  StopRoutine(routine_);
  // A stopped routine never reaches its own reset, so the flag is cleared here.
  snapping_ = false;
  const float target = Positions[static_cast<size_t>(page)];
  if (scroll) {
    if (!snap || !(Movespeed > 0.0f) || !gameObject().activeInHierarchy()) {
      scroll->SetHorizontalNormalized(target);
      scroll->draggable = true;
    } else {
      // Dragging is locked during the snap, so the player and the routine do not both move the
      // content; the routine unlocks it on arrival.
      scroll->draggable = false;
      snapping_ = true;
      routine_ = StartRoutine([this, target] {
        float v = scroll->HorizontalNormalized();
        if (std::fabs(v - target) > 0.01f) {
          float step = Movespeed * Dt();
          // The step is cut to land on the target. At 3 positions per second, going from 0 to 0.5
          // takes about a sixth of a second.
          scroll->SetHorizontalNormalized(std::fabs(target - v) <= step ? target : v + (target > v ? step : -step));
          return Wait::NextFrame();
        }
        scroll->SetHorizontalNormalized(target);
        scroll->draggable = true;
        snapping_ = false;
        return Wait::Done();
      });
    }
  }
  // These follow at once, while the snap may still be moving. The listener comes last and so finds
  // the season and the confirm button already up to date.
  Highlight(page);
  ChangeButton(page);
  if (onPage) onPage(page);
}

void Scroll_SnapToPoint::Highlight(int page) {
  for (size_t i = 0; i < dotPoints.size(); ++i) {
    engine::Image* dot = dotPoints[i];
    bool chosen = static_cast<int>(i) == page;
    dot->color = chosen ? select : notSelect;
    dot->gameObject().localScale =
        chosen ? engine::Vec2{dotPointScale.x * 1.3f, dotPointScale.y * 1.3f} : dotPointScale;
  }
}

// The season is the page index counted from 0 and is written even for a locked page; only the
// button's state holds the player back. With UnlockedSeasons at 1, pages 0 and 1 can be confirmed
// and page 2 cannot.
void Scroll_SnapToPoint::ChangeButton(int index) {
  Game_Variables::Season = index;
  if (next) next->interactable = Game_Variables::UnlockedSeasons >= index;
}

// ---------------------------------------------------------------- growing text, scroll to top

int dynamicContentSize::HeightFor(int length) { return length > 600 ? (length - 600) / 2 + 200 : 0; }

void dynamicContentSize::ResizeContent(TextKey s) {
  int length = Length(I18n::T(s));
  engine::Log().debug("{}", length);
  if (int h = HeightFor(length); h > 0) gameObject().size.y = static_cast<float>(h);
}

void setToBeginningScrollView::OnEnable() { gameObject().localPosition.y = 0.0f; }

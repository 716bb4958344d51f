#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "text/TextKeys.h"

namespace engine {
class Button;
class Image;
class ScrollView;
}  // namespace engine

// Reusable motion for the menus: a wiggling button, a pulsing colour, a panel that pops
// open, a carousel that snaps to its pages, a text panel that grows with its text and a
// scroll view that returns to its top. They act on the look of their own objects only
// (the carousel also chooses the season). They run on real time, so a game speed left at
// 0 by a paused day never freezes a menu.

// Shrinks, overshoots and settles the button's scale once per StartWiggle.
class ButtonWiggle : public engine::Component {
 public:
  engine::Vec2 startPos{1.0f, 1.0f};  // the width and height scale when created
  float wiggleFactor = 0.9f;          // below 1: the smallest share of the width
  float wiggleSpeed = 4.0f;

  void Awake() override;
  void OnDisable() override;
  void StartWiggle();
  bool Wiggling() const { return running_; }

 private:
  engine::RoutineId routine_ = 0;
  bool running_ = false;
  engine::Vec2 home_;
};

// Pulses the colour of its image between the start colour and TargetColor while active.
class Button_ChangeColor : public engine::Component {
 public:
  engine::Image* img = nullptr;
  engine::Color startColor;
  engine::Color TargetColor = engine::Color::White();
  float changeSpeed = 1.0f;  // colour distance per second

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Restores the start colour and stops for good.
  void RemoveThisScript();

 private:
  void Begin();
  bool removed_ = false;
};

// Pops a panel open: its width grows from nothing to its full width in steps of `speed`
// (a share of the width per 1/60 s).
class UI_PannelSwitchAnim : public engine::Component {
 public:
  engine::Vec2 ScaleComplete{1.0f, 1.0f};  // the scale when created: the full size
  float speed = 0.2f;

  void Awake() override;
  void StartAnim();
  bool Running() const { return running_; }

 private:
  engine::RoutineId routine_ = 0;
  bool running_ = false;
};

// A horizontal carousel of pages that snaps to the nearest page when the pointer lets go,
// with one dot per page; choosing a page chooses that season.
class Scroll_SnapToPoint : public engine::Component {
 public:
  engine::GameObject* content = nullptr;  // the pages
  engine::ScrollView* scroll = nullptr;   // taken when created
  int Items = 0;
  std::vector<float> Positions;
  float Movespeed = 3.0f;                  // scroll positions per second
  engine::GameObject* dotPoint = nullptr;  // the dot template, removed when created
  std::vector<engine::Image*> dotPoints;
  engine::GameObject* Parent_DotPoint = nullptr;
  engine::Color select = engine::Color::White();
  engine::Color notSelect = engine::Color::White();
  engine::Vec2 dotPointScale{1.0f, 1.0f};
  engine::Button* next = nullptr;  // confirms the season
  // Our addition: told the page each time one is chosen (texts, sounds).
  std::function<void(int)> onPage;

  void Awake() override;
  // The pointer let go of the carousel.
  void Test();
  // The page nearest to a scrollbar value (ties keep the lower page).
  int NearestPage(float value) const;
  // Snaps to a page as a release over it would (arrows, dots and page taps use it).
  void SnapTo(int page);
  // Shows a page at once, without the snap (when the carousel opens).
  void JumpTo(int page);
  void ChangeButton(int index);
  int Page() const { return page_; }
  bool Snapping() const { return snapping_; }

 private:
  void Choose(int page, bool snap);
  void Highlight(int page);
  int page_ = 0;
  engine::RoutineId routine_ = 0;
  bool snapping_ = false;
  bool awake_ = false;
  int pendingJump_ = -1;
};

// Makes a text panel taller for a long text.
class dynamicContentSize : public engine::Component {
 public:
  void ResizeContent(TextKey s);
  // The height a text of `length` characters needs, or 0 to keep the size.
  static int HeightFor(int length);
};

// Puts its object back at the top whenever it becomes active.
class setToBeginningScrollView : public engine::Component {
 public:
  void OnEnable() override;
};

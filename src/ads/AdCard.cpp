/*
 * Builds and runs a timed advert overlay inside a scene. Open creates the whole object tree,
 * stores pointers to the parts that move or change, and poses them once; after that Update
 * advances the elapsed time and Animate derives every pose from it. When the time reaches the
 * duration, ShowCompleted swaps the countdown for the collect button. Both buttons and the Escape
 * key end in Close, and Finish then reports whether the countdown had run out. A file-wide pointer
 * holds the current card, and done_ keeps the ending from running twice.
 */
#include "ads/AdCard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "frontend/PanelMotion.h"
#include "frontend/Widgets.h"
#include "text/I18n.h"

using namespace engine;
namespace pal = widgets::palette;

namespace {

constexpr int kCanvasOrder = 900;  // over the info boxes, under the scene fades
// The card is placed on the canvas, the stage inside the card. The stage leaves equal margins: 16
// + 400 + 16 = 432, the card's width.
constexpr float kCardX = 24.0f, kCardY = 70.0f, kCardW = 432.0f, kCardH = 660.0f;
constexpr float kStageX = 16.0f, kStageY = 62.0f, kStageW = 400.0f, kStageH = 300.0f;

// A key without a text shows as the key itself, so a missing translation stays visible instead of
// leaving a blank label.
std::string Tr(TextKey key) { return I18n::Has(key) ? I18n::T(key) : key.str(); }

float EaseOutBack(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float c = 1.7f, u = t - 1.0f;
  return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
}

// The card of the scene that is showing, if any (one at a time).
AdCard* gCurrent = nullptr;

}  // namespace

AdCard* AdCard::Current() { return gCurrent; }

AdCard& AdCard::Open(Scene& scene, bool rewarded, std::function<void(bool)> finished) {
  if (gCurrent) {
    // A second card would hide the first; the first one is closed unrewarded.
    Log().warn("an advert card is open already; it closes first");
    // Close clears gCurrent through Finish and runs the earlier card's callback before the new
    // card is built.
    gCurrent->Close();
  }
  GameObject& root = widgets::CanvasRoot(scene, "AdCard", kCanvasOrder);
  auto& card = root.AddComponent<AdCard>();
  // These must be set before the Animate call below, which reads the duration for the ring and the
  // seconds.
  card.rewarded = rewarded;
  card.duration = rewarded ? kRewardedSeconds : kInterstitialSeconds;
  card.finished_ = std::move(finished);
  gCurrent = &card;

  widgets::Dimmer(root, "Dim", 0.72f);
  GameObject& panel = widgets::Panel(root, "Card", kCardX, kCardY, kCardW, kCardH,
                                     Tr(rewarded ? "adCardSponsored"_k : "adCardAdvert"_k), false);
  panel.AddComponent<PopIn>().rise = 24.0f;

  // The little advert mark in the title strip.
  GameObject& badge = widgets::Box(panel, "Badge", kCardW - 148.0f, 18.0f, 84.0f, 26.0f);
  widgets::Shape(badge, pal::kPink, 10.0f, 2.5f).raycastTarget = false;
  Text& mark = widgets::Label(badge, "Text", 5.0f, 0.0f, 74.0f, 26.0f, Tr("adCardBadge"_k), 15.0f, FontKind::Bold);
  mark.color = pal::kWhite;
  mark.wrap = false;

  // The stage: a sunny street corner with the stand and the mascot.
  GameObject& stage = widgets::Box(panel, "Stage", kStageX, kStageY, kStageW, kStageH);
  widgets::Icon(stage, "Sky", 0.0f, 0.0f, kStageW, kStageH, "ad/card_stage").preserveAspect = false;
  Image& burst = widgets::Icon(stage, "Burst", 50.0f, 0.0f, 300.0f, 300.0f, "ad/card_burst");
  burst.gameObject().pivot = {0.5f, 0.5f};
  // With the pivot in the middle, this position is the centre of the 400 by 300 stage, so the rays
  // turn on the spot.
  burst.gameObject().localPosition = {200.0f, 150.0f};
  card.burst_ = &burst.gameObject();
  // Lemons rain down behind the stand and the mascot.
  for (int i = 0; i < 4; ++i) {
    Image& lemon = widgets::Icon(stage, "Lemon" + std::to_string(i + 1), 0.0f, 0.0f, 34.0f, 34.0f, "fx/lemon");
    // Only the pivot is set here; Animate places each lemon, starting with the call at the end of
    // Open.
    lemon.gameObject().pivot = {0.5f, 0.5f};
    card.lemons_.push_back(&lemon.gameObject());
  }
  widgets::Icon(stage, "Stand", 196.0f, 96.0f, 190.0f, 190.0f, "stand/wood");
  card.mascot_ = &widgets::Icon(stage, "Mascot", 22.0f, 118.0f, 150.0f, 167.0f, "ui/mascot_wave");
  // The resting height; Animate subtracts the hop from it each time, so the hops can't add up to a
  // drift.
  card.mascotY_ = 118.0f;
  const struct {
    float x, y, size;
  } kSparkles[] = {{26.0f, 24.0f, 28.0f}, {350.0f, 30.0f, 22.0f}, {176.0f, 70.0f, 18.0f}};
  for (const auto& s : kSparkles) {
    std::string name = "Sparkle" + std::to_string(card.sparkles_.size() + 1);
    card.sparkles_.push_back(&widgets::Icon(stage, name, s.x, s.y, s.size, s.size, "fx/sparkle"));
  }

  Text& headline =
      widgets::Title(panel, "Headline", 16.0f, 372.0f, kCardW - 32.0f, 46.0f, Tr("adCardHeadline"_k), 32.0f);
  // It pops in around its middle.
  headline.gameObject().pivot = {0.5f, 0.5f};
  // The centre of the title's box: half the card's width, and half of its height of 46 below the
  // top edge at 372.
  headline.gameObject().localPosition = {kCardW * 0.5f, 372.0f + 23.0f};
  card.headline_ = &headline.gameObject();
  widgets::Label(panel, "Line", 24.0f, 420.0f, kCardW - 48.0f, 56.0f, Tr("adCardLine"_k), 18.0f);

  // The countdown: a ring that fills up, the seconds left inside it, and what it means.
  GameObject& countdown = widgets::Box(panel, "Countdown", 16.0f, 488.0f, kCardW - 32.0f, 88.0f);
  widgets::Shape(countdown, pal::kPaperEdge, 14.0f, 0.0f).raycastTarget = false;
  widgets::Icon(countdown, "Ring", 6.0f, 4.0f, 80.0f, 80.0f, "ad/ring_track");
  Image& fill = widgets::Icon(countdown, "RingFill", 6.0f, 4.0f, 80.0f, 80.0f, "ad/ring_fill");
  fill.fillMethod = FillMethod::Radial;
  fill.fillOrigin = 2;
  fill.fillAmount = 0.0f;
  card.ringFill_ = &fill;
  card.seconds_ = &widgets::Title(countdown, "Seconds", 6.0f, 4.0f, 80.0f, 80.0f, "", 32.0f);
  Image& check = widgets::Icon(countdown, "Check", 22.0f, 20.0f, 48.0f, 48.0f, "icon/check");
  card.check_ = &check.gameObject();
  check.gameObject().SetActive(false);
  Text& caption =
      widgets::Label(countdown, "Text", 98.0f, 4.0f, kCardW - 32.0f - 110.0f, 80.0f,
                     Tr(rewarded ? "adCardRewardIn"_k : "adCardEndsIn"_k), 18.0f, FontKind::Bold, HAlign::Left);
  card.caption_ = &caption;

  // Until the countdown is over: what closing early means.
  if (rewarded) {
    Text& hint = widgets::Label(panel, "Hint", 24.0f, 592.0f, kCardW - 48.0f, 52.0f, Tr("adCardEarlyHint"_k), 16.0f);
    hint.color = pal::kWoodShade;
    card.hint_ = &hint.gameObject();
  }

  Button& collect =
      widgets::MakeButton(root, "Collect", kCardX + (kCardW - 240.0f) * 0.5f, kCardY + 590.0f, 240.0f, 56.0f,
                          Tr(rewarded ? "adCardCollect"_k : "adCardContinue"_k), widgets::Style::Primary, 22.0f);
  AdCard* self = &card;
  collect.AddListener([self] { self->Close(); });
  collect.gameObject().AddComponent<PopIn>();
  card.collect_ = &collect.gameObject();
  collect.gameObject().SetActive(false);

  Button& close = widgets::IconButton(root, "Close", kCardX + kCardW - 52.0f, kCardY + 8.0f, 44.0f, "icon/close",
                                      widgets::Style::Danger);
  close.AddListener([self] { self->Close(); });

  Engine::Get().input().CaptureKey(Key::Escape, [self] {
    // The address is compared before it is used, so a key press that comes after this card has
    // ended does nothing.
    if (gCurrent == self) self->Close();
  });
  card.Animate();
  return card;
}

void AdCard::Start() { Animate(); }

void AdCard::Update() {
  if (done_) return;
  // Capping at the duration makes the last step land exactly on it, which completed() and a full
  // ring rely on.
  elapsed = std::min(duration, elapsed + Time::unscaledDeltaTime());
  Animate();
}

// Every pose is computed from elapsed alone, not from the pose before, so calling this again at
// the same time changes nothing. Open and Start can therefore both call it.
void AdCard::Animate() {
  constexpr float kPi = std::numbers::pi_v<float>;
  float t = elapsed;
  // The rays repeat every 22.5 degrees; turning in steps keeps the turned pictures few.
  if (burst_) burst_->rotation = -std::fmod(std::floor(t * 12.0f) * 1.5f, 22.5f);
  if (mascot_) {
    bool wave = std::fmod(t, 0.9f) < 0.45f;
    mascot_->sprite = wave ? "ui/mascot_wave" : "ui/mascot";
    // The absolute sine gives hops of up to 8 units, each lasting 1 / 2.2, about 0.45 s.
    mascot_->gameObject().localPosition.y = mascotY_ - std::fabs(std::sin(t * kPi * 2.2f)) * 8.0f;
  }
  // Lemons fall one after another and land on the lawn behind the stand and the mascot.
  const float kFall = 1.6f;
  const float xs[] = {112.0f, 206.0f, 268.0f, 352.0f};
  for (size_t i = 0; i < lemons_.size(); ++i) {
    // Each lemon runs 0.41 s ahead of the one before, and the phase goes from 0 to 1 in every 1.6
    // s fall.
    float phase = std::fmod(t + static_cast<float>(i) * 0.41f, kFall) / kFall;
    GameObject* lemon = lemons_[i];
    // Squaring the phase speeds up the fall: y is 22 at the start, 74.5 halfway and close to 232
    // at the end. The modulo keeps the index valid if there are more lemons than columns.
    lemon->localPosition = {xs[i % std::size(xs)], 22.0f + phase * phase * 210.0f};
    lemon->rotation = std::floor(phase * 12.0f) * 30.0f;
    if (auto* img = lemon->GetComponent<Image>()) {
      // Fades in over the first 10% of the fall and out over the last 15%, which hides the jump
      // back to the top.
      float in = std::min(1.0f, phase / 0.1f), out = std::min(1.0f, (1.0f - phase) / 0.15f);
      img->color.a = std::min(in, out);
    }
  }
  for (size_t i = 0; i < sparkles_.size(); ++i)
    sparkles_[i]->color.a = 0.35f + 0.65f * std::fabs(std::sin(t * 2.5f + static_cast<float>(i) * 1.3f));
  if (headline_) {
    // The pop lasts 0.45 s: the scale goes from 0.6 past 1 to about 1.04, then rests at 1.
    float k = EaseOutBack(t / 0.45f);
    headline_->localScale = {0.6f + 0.4f * k, 0.6f + 0.4f * k};
  }
  if (ringFill_) ringFill_->fillAmount = duration > 0.0f ? elapsed / duration : 1.0f;
  if (completed()) {
    ShowCompleted();
  } else if (seconds_) {
    // Rounding up shows 5 at the start and 1 during the last second. The small subtraction keeps a
    // float error from holding a number too long: 4.00001 left shows 4, not 5.
    seconds_->text = std::to_string(static_cast<int>(std::ceil(duration - elapsed - 1e-4f)));
  }
}

void AdCard::ShowCompleted() {
  // Animate calls this on every pass once the time is up; the flag lets the switch happen once.
  if (shownCompleted_) return;
  shownCompleted_ = true;
  if (seconds_) seconds_->text.clear();
  if (check_) check_->SetActive(true);
  if (caption_) caption_->text = Tr(rewarded ? "adCardRewardEarned"_k : "adCardThanks"_k);
  if (collect_) collect_->SetActive(true);
  if (hint_) hint_->SetActive(false);
}

void AdCard::Close() {
  if (done_) return;
  Finish();
  scene().Destroy(gameObject());
}

// The order matters. done_ makes a nested Close return at once, and gCurrent and the key are given
// up before the callback, so a card opened from within it keeps both. Moving the callback out
// first also releases what it captured.
void AdCard::Finish() {
  done_ = true;
  if (gCurrent == this) gCurrent = nullptr;
  if (Engine* e = Engine::TryGet()) e->input().ReleaseKey(Key::Escape);
  if (auto f = std::move(finished_)) f(completed());
}

void AdCard::OnDestroy() {
  // Removed with its scene before it was closed: the advert ends unrewarded.
  if (!done_) {
    done_ = true;
    if (gCurrent == this) gCurrent = nullptr;
    if (Engine* e = Engine::TryGet()) e->input().ReleaseKey(Key::Escape);
    // Makes completed() false too, so a card whose countdown had run out but was never closed
    // agrees with the false it reports.
    elapsed = 0.0f;
    if (auto f = std::move(finished_)) f(false);
  }
}

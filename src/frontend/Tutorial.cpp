/*
 * Runs the tutorial as a row of screens led by one shared number. Buttons and presses change the
 * static TutorialIndex; Tutorial_Manager::Update compares it with aktuellerIndex, swaps the screen
 * when they differ, and hands over to GameFlow once the index reaches kScreens.
 * TutorialText_display types a screen's text and turns a press into either the full text or the
 * next screen. TutorialCharacter moves its figure through animator states and chooses eyes and
 * mouth afterwards in LateUpdate.
 */
#include "frontend/Tutorial.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "progress/GameFlow.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

// ---------------------------------------------------------------- manager

void Tutorial_Manager::Start() {
  GV::PreisproBecher = kStartPrice;
  // Every new game begins at the question, also a second one in the same run.
  TutorialIndex = 0;
  aktuellerIndex = 0;
  finished_ = false;
  // Shown by hand, because Update reacts only when the two indices differ and here they are equal.
  Show(aktuellerIndex);
  Music_Manager::PlayTrack(Clip(Track::Tutorial));
  isClickable = true;
}

// Hides every screen before showing one. An index out of range, or an empty slot, leaves none
// visible, yet onScreenShown still gets the index.
void Tutorial_Manager::Show(int index) {
  for (engine::GameObject* s : TutorialScreens)
    if (s) s->SetActive(false);
  if (index >= 0 && index < static_cast<int>(TutorialScreens.size()) && TutorialScreens[static_cast<size_t>(index)])
    TutorialScreens[static_cast<size_t>(index)]->SetActive(true);
  if (onScreenShown) onScreenShown(index);
}

void Tutorial_Manager::Update() {
  // An index past the end does not come in here, so the last screen stays up while the game flow
  // takes over.
  if (TutorialIndex < kScreens && TutorialIndex != aktuellerIndex) {
    aktuellerIndex = TutorialIndex;
    Show(aktuellerIndex);
  }
  if (TutorialIndex >= kScreens && !finished_) {
    // Once: the gift (when watched) and the way on are the game flow's.
    finished_ = true;
    isClickable = false;
    GameFlow::FinishTutorial(Tutorialansehen);
  }
}

void Tutorial_Manager::entscheidungJA() {
  Tutorialansehen = true;
  TutorialIndex += 1;
}

// Puts tutNo in the closing slot, so the usual index change shows it. The test against tutNo keeps
// a second call from storing tutNo as closing_, which would lose the real closing screen.
void Tutorial_Manager::entscheidungNein() {
  if (tutNo && TutorialScreens.size() > static_cast<size_t>(kClosing) && TutorialScreens[kClosing] != tutNo) {
    closing_ = TutorialScreens[kClosing];
    if (closing_) closing_->SetActive(false);
    TutorialScreens[kClosing] = tutNo;
  }
  TutorialIndex = kClosing;
}

// The slot itself records the choice: the player has declined as long as tutNo sits in it.
bool Tutorial_Manager::declined() const {
  return tutNo && TutorialScreens.size() > static_cast<size_t>(kClosing) && TutorialScreens[kClosing] == tutNo;
}

void Tutorial_Manager::tutorialIndexPlus() { TutorialIndex += 1; }

void Tutorial_Manager::SkipTut() { TutorialIndex = kSkipTo; }

void Tutorial_Manager::tutorialIndexMinus() {
  if (TutorialIndex <= 0 || TutorialIndex >= kScreens) return;
  if (declined()) {
    // The question again, with the last screen of the watched path back in its place.
    tutNo->SetActive(false);
    // tutNo had to be hidden first: once it is out of the list, Show no longer reaches it.
    TutorialScreens[kClosing] = closing_;
    TutorialIndex = 0;
    return;
  }
  // Back at the question, the player has not chosen yet: declining then gives no gift.
  if (TutorialIndex == 1) Tutorialansehen = false;
  TutorialIndex -= 1;
}

// Stops a running fade first, so two routines never pull at the same alpha. The sign of step gives
// the direction; a step of 0.05 takes about 20 rounds with waits of 0.01 s between them.
void Tutorial_Manager::Fade(float from, float step) {
  if (fade_) StopRoutine(fade_);
  fade_ = 0;
  if (!cGroup) return;
  cGroup->alpha = from;
  isClickable = false;
  engine::CanvasGroup* group = cGroup;
  fade_ = StartRoutine([group, step]() {
    bool more = step > 0.0f ? group->alpha < 1.0f : group->alpha > 0.0f;
    if (!more) return engine::Wait::Done();
    group->alpha = std::fmin(1.0f, std::fmax(0.0f, group->alpha + step));
    return engine::Wait::Seconds(0.01f);
  });
}

void Tutorial_Manager::fadeInBG() { Fade(0.0f, fadeSpeed); }

void Tutorial_Manager::fadeOutBG() { Fade(1.0f, -fadeSpeed); }

// ---------------------------------------------------------------- typing text

std::vector<std::string> TutorialText_display::Characters(const std::string& text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t n = 1;
    // The first byte of a UTF-8 character tells its length: "ä" is C3 A4, so n is 2 and both bytes
    // stay together.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '<') {
      // A colour mark appears whole, never as "<col" halfway.
      size_t close = text.find('>', i);
      // "<color=red>" becomes one entry of 11 bytes, as its '>' is at offset 10. Any other '<' is
      // an ordinary character.
      if (close != std::string::npos && (text.compare(i, 7, "<color=") == 0 || text.compare(i, 8, "</color>") == 0))
        n = close - i + 1;
    } else if (c >= 0xF0) {
      n = 4;
    } else if (c >= 0xE0) {
      n = 3;
    } else if (c >= 0xC0) {
      n = 2;
    }
    // A character cut off at the end of the text is shortened to the bytes that are left.
    if (i + n > text.size()) n = text.size() - i;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

void TutorialText_display::Start() {
  TextString = Values.empty() ? I18n::T(ID) : I18n::Format(ID, Values);
  chars_ = Characters(TextString);
  AnzeigeString.clear();
  AnzeigeZähler = 0;
  anzeigebool = true;
  if (Text) Text->text.clear();
  if (typing) {
    typing->loop = true;
    typing->volume = GV::FX_Sound;
    typing->Play();
  }
}

void TutorialText_display::Update() {
  engine::Engine& e = engine::Engine::Get();
  timer += engine::Time::deltaTime();
  engine::Input& input = e.input();
  // A press, not a held touch: one press moves on one screen. Presses on a control belong
  // to the control.
  if (input.GetPointerDown() && !engine::ui::HitTest(scene(), input.PointerPosition())) {
    // Screens that ask for a decision do not move on by a press; their controls change the index.
    if (fertigangezeigt && !entscheidung && manager) {
      Tutorial_Manager::TutorialIndex += 1;
      if (!characterTrigger.empty() && characterAnim) characterAnim->SetTrigger(characterTrigger);
      if (fadeIn) manager->fadeInBG();
      if (fadeOut) manager->fadeOutBG();
    }
    // A press during typing jumps to the full text, but only after the first few steps. The
    // finished flag is set later, in Zeichenschritt, so the same press cannot also turn the page.
    if (!fertigangezeigt && AnzeigeZähler > 5) AnzeigeZähler = static_cast<int>(chars_.size());
    if (MasterAnim) {
      scene().Destroy(*MasterAnim);
      // Forgotten once destroyed, so the next press does not destroy it again.
      MasterAnim = nullptr;
    }
  }
  if (anzeigebool && timer > delay) Zeichenschritt();
  // Lowers the typing sound by 0.1 a frame, about ten frames from full volume, and stops it at
  // zero.
  if (fadeOutSound && typing) {
    if (typing->volume > 0.0f) {
      typing->volume = std::fmax(0.0f, typing->volume - 0.1f);
    } else {
      typing->Stop();
      fadeOutSound = false;
    }
  }
}

// Each step shows as many entries as the counter says, then raises it. A text of three entries
// shows 0, 1, 2 and 3 of them; the fifth step finds 4, which is size + 1, and marks the text as
// finished.
void TutorialText_display::Zeichenschritt() {
  if (AnzeigeZähler == static_cast<int>(chars_.size()) + 1) {
    fadeOutSound = true;
    fertigangezeigt = true;
    anzeigebool = false;
    return;
  }
  AnzeigeString.clear();
  for (int i = 0; i < AnzeigeZähler && i < static_cast<int>(chars_.size()); ++i)
    AnzeigeString += chars_[static_cast<size_t>(i)];
  if (Text) Text->text = AnzeigeString;
  AnzeigeZähler += 1;
  timer = 0.0f;
}

// ---------------------------------------------------------------- controls

void TutorialWeiter::NextScreen() {
  if (manager) manager->fadeInBG();
  Tutorial_Manager::TutorialIndex += 1;
  gameObject().SetActive(false);
}

void TutorialWeiter::PlaySound() {
  if (sound) sound->FX(Sfx::TutorialPage);
}

void FadeInTutorialButton::Start() {
  cg = gameObject().GetComponent<engine::CanvasGroup>();
  if (!cg) cg = &gameObject().AddComponent<engine::CanvasGroup>();
  cg->alpha = 0.0f;
}

void FadeInTutorialButton::Update() {
  if (!gameObject().activeInHierarchy()) return;
  Timer += engine::Time::deltaTime();
  if (Timer > MaxTime) {
    // Fully there at once; then this has nothing more to do.
    if (cg) cg->alpha = 1.0f;
    SetEnabled(false);
  }
}

// Update disables the component when the wait is over, so it has to be enabled again for a new
// wait to run.
void FadeInTutorialButton::Rearm() {
  Timer = 0.0f;
  if (cg) cg->alpha = 0.0f;
  SetEnabled(true);
}

// ---------------------------------------------------------------- the lemon

void TutorialCharacter::Awake() {
  // Poses add their offset to this fixed home, not to the current position, so the body does not
  // drift.
  if (body) bodyHome_ = body->localPosition;
  if (!anim) return;
  struct StateDef {
    const char* name;
    int pose;
    float length;
  };
  static constexpr StateDef kStates[] = {{"Idle", kIdle, 2.4f},   {"Wave", kWave, 0.9f},   {"Point", kPoint, 1.6f},
                                         {"Cheer", kCheer, 0.8f}, {"Think", kThink, 2.4f}, {"Present", kPresent, 2.0f}};
  for (const StateDef& s : kStates) {
    int pose = s.pose;
    anim->AddState(
        {s.name, s.length, true, [this, pose](engine::GameObject&, float t) { PoseRig(pose, t, 0.0f); }, {}});
  }
  // Keeps the arms of the current pose while the sine lifts the body: 0 at the start, full height
  // at t = 0.5, 0 again at the end.
  anim->AddState({"Hop",
                  0.45f,
                  false,
                  [this](engine::GameObject&, float t) { PoseRig(anim->GetInteger("Pose"), t, std::sin(kPi * t)); },
                  {}});
  anim->AddState({"Jump",
                  0.7f,
                  false,
                  [this](engine::GameObject&, float t) { PoseRig(kCheer, t, 1.5f * std::sin(kPi * t)); },
                  {}});
  anim->AddTransition({"", "Hop", "Hop", {}, false});
  anim->AddTransition({"", "Jump", "Cheer", {}, false});
  for (const StateDef& s : kStates) {
    int pose = s.pose;
    anim->AddTransition({"", s.name, "",
                         [pose](const engine::Animator& a) {
                           const std::string& here = a.CurrentState();
                           // The Pose number still matches some state during a hop or jump, so
                           // without this test the move would be cut off at once. When it has
                           // played out, the figure returns to the state of that number.
                           bool busy = (here == "Hop" || here == "Jump") && a.NormalizedTime() < 1.0f;
                           return !busy && a.GetInteger("Pose") == pose;
                         },
                         false});
  }
}

void TutorialCharacter::SetPose(int pose) {
  if (anim) anim->SetInteger("Pose", pose);
}

namespace {

engine::Vec2 Shoulder(const engine::GameObject& arm) {
  engine::Rect r = engine::ui::ScreenRect(arm);
  return {r.x + r.w * arm.pivot.x, r.y + r.h * arm.pivot.y};
}

// The turn that points an arm from its shoulder at a view position: hanging down is 0,
// positive turns raise it to the right. Each arm reaches from its side up over the head.
float Aim(const engine::GameObject& arm, engine::Vec2 target, bool right) {
  engine::Vec2 s = Shoulder(arm);
  // With y growing downwards, atan2(dx, dy) gives 0 for straight down and 90 for a target level on
  // the right. A target nearer than one unit gives no usable direction, so a fixed raised angle is
  // used.
  float dx = target.x - s.x, dy = target.y - s.y;
  if (dx * dx + dy * dy < 1.0f) return right ? 120.0f : -120.0f;
  float deg = std::atan2(dx, dy) * 180.0f / kPi;
  // Straight up is 180 for the right arm and -180 for the left one.
  if (right && deg < -90.0f) deg += 360.0f;
  // For the left arm, a target almost overhead at 170 becomes -190, which the limit below brings
  // to -175, so the arm stays on its own side.
  if (!right && deg > 90.0f) deg -= 360.0f;
  return right ? std::fmin(175.0f, std::fmax(20.0f, deg)) : std::fmax(-175.0f, std::fmin(-20.0f, deg));
}

}  // namespace

float TutorialCharacter::AimRightArm(engine::Vec2 target) const {
  return armRight ? Aim(*armRight, target, true) : 120.0f;
}

// Splits the view at the midpoint between the shoulders. If an arm is missing the answer is false,
// which leaves the pointing to the right arm.
bool TutorialCharacter::PointsLeft(engine::Vec2 target) const {
  if (!armLeft || !armRight) return false;
  return target.x < (Shoulder(*armLeft).x + Shoulder(*armRight).x) * 0.5f;
}

void TutorialCharacter::PoseRig(int pose, float t, float hop) {
  // One full wave per state length, so a looping pose ends where it began.
  const float wave = std::sin(2.0f * kPi * t);
  float left = -12.0f, right = 12.0f, bob = 3.0f * wave;
  switch (pose) {
    case kWave:
      right = 140.0f + 28.0f * wave;
      left = -14.0f;
      bob = 2.0f * wave;
      break;
    case kPoint:
      // With the arm on the side of what it shows.
      if (PointsLeft(pointAt) && armLeft) {
        left = Aim(*armLeft, pointAt, false) + 3.0f * wave;
        right = 16.0f;
      } else {
        right = AimRightArm(pointAt) + 3.0f * wave;
        left = -16.0f;
      }
      break;
    case kCheer:
      left = -150.0f + 12.0f * wave;
      right = 150.0f - 12.0f * wave;
      // The absolute value gives two small lifts per loop, each up to 8 units; negative is up.
      bob = -8.0f * std::fabs(wave);
      break;
    case kThink:
      left = -14.0f;
      right = -62.0f + 4.0f * wave;
      bob = 1.5f * wave;
      break;
    case kPresent:
      left = -72.0f + 6.0f * wave;
      right = 72.0f - 6.0f * wave;
      break;
    default:
      left = -12.0f + 4.0f * wave;
      right = 12.0f - 4.0f * wave;
      break;
  }
  if (armLeft) armLeft->rotation = left;
  if (armRight) armRight->rotation = right;
  // A hop of 1 lifts the body by 30, so the jump, with its factor of 1.5, peaks at 45.
  if (body) body->localPosition = {bodyHome_.x, bodyHome_.y + bob - 30.0f * hop};
}

void TutorialCharacter::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  clock_ += dt;
  int pose = anim ? anim->GetInteger("Pose") : kIdle;
  bool jumping = anim && anim->CurrentState() == "Jump";
  bool happy = jumping || pose == kWave || pose == kCheer;
  // A blink every few seconds, unless the eyes are smiling.
  blink_ -= dt;
  bool closed = false;
  if (blink_ < 0.0f) {
    closed = true;
    // The eyes stay shut for about 0.12 s below zero; the next wait is then between 2.2 and 3.8 s,
    // varied by a sine of the clock.
    if (blink_ < -0.12f) blink_ = 2.2f + 1.6f * std::fabs(std::sin(clock_ * 1.7f));
  }
  // Smiling eyes win over a blink, and a blink wins over the thinking look.
  if (eyes) eyes->sprite = happy ? eyesHappy : closed ? eyesClosed : pose == kThink ? eyesUp : eyesOpen;
  bool speaking = talking && talking();
  if (speaking) {
    mouthClock_ += dt;
  } else {
    mouthClock_ = 0.0f;
  }
  if (mouth) {
    if (speaking) {
      // While talking, the mouth is open for 0.12 s of every 0.22 s. The clock is zeroed in
      // silence, so speech starts with an open mouth.
      mouth->sprite = std::fmod(mouthClock_, 0.22f) < 0.12f ? mouthOpen : mouthSmile;
    } else {
      mouth->sprite = happy ? mouthGrin : pose == kThink ? mouthO : mouthSmile;
    }
  }
}

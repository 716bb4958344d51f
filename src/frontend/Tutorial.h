#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "text/I18n.h"

namespace engine {
class Animator;
class AudioSource;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class SoundManager;

// The tutorial of a new season-1 game: a fixed sequence of screens driven by a class-wide
// screen index. Screen 0 asks whether to watch; 34 is where Skip jumps to; 47 closes the
// tutorial (the closing screen of the declined path takes its place); an index of 48 or
// more ends it: with the starting gift when the player chose to watch, then the
// management scene of season 1 (through the game flow).
class Tutorial_Manager : public engine::Component {
 public:
  static constexpr int kScreens = 48;
  static constexpr int kSkipTo = 34;
  static constexpr int kClosing = 47;
  static constexpr float kStartPrice = 0.8f;  // the price per cup a new game starts with

  static inline int TutorialIndex = 0;   // the screen that should show
  static inline int aktuellerIndex = 0;  // the screen that shows
  static inline bool isClickable = false;

  std::vector<engine::GameObject*> TutorialScreens;  // 0 to 47
  bool Tutorialansehen = false;                      // the player chose to watch
  engine::CanvasGroup* cGroup = nullptr;             // the background whose transparency fades
  float fadeSpeed = 0.1f;                            // alpha per fade step
  engine::GameObject* tutNo = nullptr;               // the closing screen of the declined path
  // The scene's presentation of a screen (picture, spotlight, character, controls); runs
  // each time a screen is shown.
  std::function<void(int index)> onScreenShown;

  void Start() override;
  void Update() override;

  void entscheidungJA();
  void entscheidungNein();
  void tutorialIndexPlus();
  void SkipTut();
  // One screen back (our addition: the back key and the back control). From the first
  // page, and from the closing screen of the declined path, back to the question, whose
  // answer is then taken back.
  void tutorialIndexMinus();
  // The closing screen of the declined path shows in place of the last one.
  bool declined() const;
  void fadeInBG();
  void fadeOutBG();

  bool finished() const { return finished_; }

 private:
  void Show(int index);
  void Fade(float from, float step);
  engine::RoutineId fade_ = 0;
  bool finished_ = false;
  engine::GameObject* closing_ = nullptr;  // the last screen of the watched path
};

// The text of a screen: types itself out letter by letter with the typing sound; a press
// shows the rest at once (after the first few letters) and, once all of it shows, moves
// on to the next screen. One press moves on once, however long it is held.
class TutorialText_display : public engine::Component {
 public:
  TextKey ID;                     // text key
  std::vector<TextValue> Values;  // what its placeholders {0}, {1}... show
  engine::Text* Text = nullptr;
  std::string TextString, AnzeigeString;
  int AnzeigeZähler = 0;
  float delay = 0.015f;
  float timer = 0.0f;
  bool anzeigebool = false;
  bool fertigangezeigt = false;
  bool entscheidung = false;                 // a decision screen: a press does not move on
  engine::GameObject* MasterAnim = nullptr;  // removed at the first press
  engine::Animator* characterAnim = nullptr;
  std::string characterTrigger;  // fired on the character when the screen is left
  bool fadeIn = false, fadeOut = false;
  Tutorial_Manager* manager = nullptr;
  bool fadeOutSound = false;
  engine::AudioSource* typing = nullptr;  // the audio output of its own object

  void Start() override;
  void Update() override;
  void Zeichenschritt();
  // The text in characters: a letter (one code point) or a whole markup tag counts as one.
  static std::vector<std::string> Characters(const std::string& text);

 private:
  std::vector<std::string> chars_;
};

// The next control: fades the background in, moves on one screen and hides itself until
// the next screen shows it again.
class TutorialWeiter : public engine::Component {
 public:
  Tutorial_Manager* manager = nullptr;
  SoundManager* sound = nullptr;
  void NextScreen();
  void PlaySound();
};

// A control that appears a moment after it is shown: invisible (but there) for MaxTime
// seconds, then fully visible at once.
class FadeInTutorialButton : public engine::Component {
 public:
  engine::CanvasGroup* cg = nullptr;
  float Timer = 0.0f;
  float MaxTime = 0.4f;
  void Start() override;
  void Update() override;
  // Starts the wait again (a control that several screens share).
  void Rearm();
};

// The lemon that guides the player: a rig of body, arms, eyes and mouth. Its animator
// holds the pose (int "Pose") and takes the triggers "Hop" and "Cheer"; the rig talks
// while a text types, blinks now and then, and points at a spot on the screen.
class TutorialCharacter : public engine::Component {
 public:
  enum Pose : int { kIdle = 0, kWave = 1, kPoint = 2, kCheer = 3, kThink = 4, kPresent = 5 };
  engine::Animator* anim = nullptr;
  engine::GameObject* body = nullptr;  // the whole rig moves with it (bob, hop)
  engine::GameObject* armLeft = nullptr;
  engine::GameObject* armRight = nullptr;
  engine::Image* eyes = nullptr;
  engine::Image* mouth = nullptr;
  std::string eyesOpen = "tut/lemon_eyes_open", eyesClosed = "tut/lemon_eyes_closed",
              eyesHappy = "tut/lemon_eyes_happy", eyesUp = "tut/lemon_eyes_up";
  std::string mouthSmile = "tut/lemon_mouth_smile", mouthOpen = "tut/lemon_mouth_open",
              mouthGrin = "tut/lemon_mouth_grin", mouthO = "tut/lemon_mouth_o";
  std::function<bool()> talking;  // a text is typing
  engine::Vec2 pointAt;           // view pixels, for the pointing pose

  void Awake() override;
  void LateUpdate() override;

  void SetPose(int pose);
  // The look of the rig in a state at a share t of its time (also used by the tests).
  void PoseRig(int pose, float t, float hop);
  // The turn of the right arm that points it from its shoulder at a view position.
  float AimRightArm(engine::Vec2 target) const;
  // True when the left arm is the one to point there.
  bool PointsLeft(engine::Vec2 target) const;

 private:
  float clock_ = 0.0f, blink_ = 2.0f, mouthClock_ = 0.0f;
  engine::Vec2 bodyHome_;
};

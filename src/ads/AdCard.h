#pragma once

#include <functional>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Scene;
class Text;
class Image;
class Button;
}  // namespace engine

// The full-screen advert card of our own advert service: a short animated sponsor spot
// for the game on a paper card, with a countdown and a close control. It lies over the
// whole scene and owns the back key while it shows; the game goes on beneath it, as under
// the full-screen advert of a phone's service. The countdown runs on the engine's
// unscaled frame time. Object paths:
//   AdCard            the root (a canvas over everything but the scene fades)
//   AdCard/Close      the close control, usable at any time (the back key does the same)
//   AdCard/Collect    the big button that appears when the countdown is over
//   AdCard/Card/Countdown/Seconds   the seconds left ("5" ... "1"; empty when over)
//   AdCard/Card/Countdown/Text      what the countdown means, then that it is over
//   AdCard/Card/Hint                (rewarded) that closing early pays nothing
class AdCard : public engine::Component {
 public:
  static constexpr float kRewardedSeconds = 5.0f;
  static constexpr float kInterstitialSeconds = 3.0f;

  // Opens a card in the scene. `finished` runs once when it closes, with whether the
  // countdown had run out.
  static AdCard& Open(engine::Scene& scene, bool rewarded, std::function<void(bool completed)> finished);
  // The card open in the active scene, or nullptr.
  static AdCard* Current();

  bool rewarded = true;
  float duration = kRewardedSeconds;
  float elapsed = 0.0f;
  bool completed() const { return elapsed >= duration; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The close control: ends the card (unrewarded before the countdown is over).
  void Close();

 private:
  void Finish();
  void Animate();
  void ShowCompleted();

  std::function<void(bool)> finished_;
  bool done_ = false;
  bool shownCompleted_ = false;

  engine::GameObject* burst_ = nullptr;
  engine::Image* mascot_ = nullptr;
  engine::GameObject* headline_ = nullptr;
  std::vector<engine::GameObject*> lemons_;
  std::vector<engine::Image*> sparkles_;
  engine::Image* ringFill_ = nullptr;
  engine::Text* seconds_ = nullptr;
  engine::Text* caption_ = nullptr;
  engine::GameObject* check_ = nullptr;
  engine::GameObject* collect_ = nullptr;
  engine::GameObject* hint_ = nullptr;
  float mascotY_ = 0.0f;
};

/*
 * Shows a customer's emotion as a picture in a bubble; EmotionANzeiger sets the picture and starts
 * a timer, which LateUpdate turns into a short pop.
 */
#include "scenery/Emotion_Show.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

Emotion_Show::Emotion_Show() {
  for (int i = 0; i < 10; ++i) sprites.push_back("bubble/emotion_" + std::to_string(i));
}

void Emotion_Show::Start() {
  // An emotion set before Start ran keeps the bubble visible.
  if (shown_ < 0) gameObject().SetActive(false);
}

void Emotion_Show::EmotionANzeiger(int Emotionen) {
  if (!scaleKnown_) {
    scale_ = gameObject().localScale;
    scaleKnown_ = true;
  }
  // Repeating the same emotion does not restart the pop.
  if (Emotionen != shown_) pop_ = kPopTime;
  shown_ = Emotionen;
  gameObject().SetActive(true);
  if (renderer && Emotionen >= 0 && Emotionen < static_cast<int>(sprites.size())) {
    renderer->sprite = sprites[static_cast<size_t>(Emotionen)];
  }
}

void Emotion_Show::LateUpdate() {
  if (pop_ <= 0.0f) return;
  pop_ = std::fmax(0.0f, pop_ - engine::Time::unscaledDeltaTime());
  // Grows from 60 % with a small overshoot.
  float t = 1.0f - pop_ / kPopTime;
  // The factor runs from 0.6 through 1.05 at half time to exactly 1.
  float k = 0.6f + 0.4f * t + 0.25f * std::sin(t * 3.14159265f);
  gameObject().localScale = scale_ * k;
}

void Emotion_Show::StopIdle() {
  if (idle) idle->SetEnabled(false);
}

#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
class Animator;
}  // namespace engine

// The speech bubble of a customer: shows an emotion picture by number (0-3 taste scores,
// 4 being served, 5 out of business, 6 waited too long, 7 price too high, 9 queue full).
// A new emotion pops in, so the player's eye catches it.
class Emotion_Show : public engine::Component {
 public:
  Emotion_Show();

  std::vector<std::string> sprites;
  int Emotion = 5;
  engine::SpriteRenderer* renderer = nullptr;  // the emotion picture inside the bubble
  engine::Animator* idle = nullptr;            // the bubble's idle bobbing

  void Start() override;
  void LateUpdate() override;
  void EmotionANzeiger(int Emotionen);
  void StopIdle();
  // The emotion shown last, -1 before any.
  int Shown() const { return shown_; }

  static constexpr float kPopTime = 0.18f;

 private:
  int shown_ = -1;
  float pop_ = 0.0f;
  engine::Vec2 scale_{1.0f, 1.0f};
  bool scaleKnown_ = false;
};

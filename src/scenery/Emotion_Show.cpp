#include "scenery/Emotion_Show.h"

#include "engine/Animator.h"
#include "engine/Sprite.h"

Emotion_Show::Emotion_Show() {
  for (int i = 0; i < 10; ++i) sprites.push_back("bubble/emotion_" + std::to_string(i));
}

void Emotion_Show::Start() {
  if (shown_ < 0) gameObject().SetActive(false);
}

void Emotion_Show::EmotionANzeiger(int Emotionen) {
  shown_ = Emotionen;
  gameObject().SetActive(true);
  if (renderer && Emotionen >= 0 && Emotionen < static_cast<int>(sprites.size())) {
    renderer->sprite = sprites[static_cast<size_t>(Emotionen)];
  }
}

void Emotion_Show::StopIdle() {
  if (idle) idle->SetEnabled(false);
}

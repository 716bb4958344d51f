#pragma once

#include <string>

#include "engine/Object.h"
#include "text/TextKeys.h"

namespace engine {
class Text;
class CanvasGroup;
}  // namespace engine

// The banner that greets the player at the start of a day: the location's name and its
// taste hint from the text table, and the rent the morning cost. It stays for a few seconds and then fades out.
class Ortsschild : public engine::Component {
 public:
  TextKey NameKey;
  TextKey HintKey;
  engine::Text* Name = nullptr;
  engine::Text* Hint = nullptr;
  engine::GameObject* RentBadge = nullptr;  // the rent paid this morning; hidden where it is free
  engine::Text* Rent = nullptr;
  engine::CanvasGroup* group = nullptr;
  float stay = 4.5f;  // seconds of real time
  float fade = 0.6f;

  void Start() override;
  void Update() override;

 private:
  float time_ = 0.0f;
};

// The day's progress: fills a bar from the day clock's start to closing time.
class Tagesuhr : public engine::Component {
 public:
  engine::GameObject* bar = nullptr;     // an image whose fill amount follows the clock
  engine::GameObject* marker = nullptr;  // moves along the bar (optional)
  float markerFrom = 0.0f, markerTo = 0.0f;

  void Update() override;
};

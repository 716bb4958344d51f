#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// The money and stock line at the top of the management scene.
class MenuValues : public engine::Component {
 public:
  engine::Text* Geld = nullptr;
  engine::Text* Zitronen = nullptr;
  engine::Text* Zucker = nullptr;
  engine::Text* Eis = nullptr;
  engine::Text* Becher = nullptr;

  void Update() override;
  static std::string MoneyText();

 private:
  // What the labels show, so that a text is made only when its value changes.
  bool shown_ = false;
  float money_ = 0.0f;
  std::string currency_;
  int stock_[4] = {0, 0, 0, 0};
};

// The stand in use, drawn with the parasol, music box and neon sign it owns.
class StandPreview : public engine::Component {
 public:
  engine::Image* Stand = nullptr;
  engine::GameObject* Schirm = nullptr;
  engine::GameObject* BoomBox = nullptr;
  engine::GameObject* Neon = nullptr;

  void Update() override;
  static const char* Picture(int stand);
};

// Clouds drifting over the menu background while the machine's "BgAnim" is 0 or less.
class MenuBackground : public engine::Component {
 public:
  float speed = 12.0f;  // pixels per second
  void Update() override;
};

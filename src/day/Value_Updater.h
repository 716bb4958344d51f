#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {
class Text;
}

// The stock-and-money bar of the street: lemons, ice, sugar, cups, money, reputation and
// the temperature (in the unit of the settings, as the forecast shows it).
class Value_Updater : public engine::Component {
 public:
  engine::Text* Zitronen_Menge = nullptr;
  engine::Text* Eis_Menge = nullptr;
  engine::Text* Zucker_Menge = nullptr;
  engine::Text* Becher_Menge = nullptr;
  engine::Text* Geld_Menge = nullptr;
  engine::Text* Zufriedenheit_Menge = nullptr;
  engine::Text* Wetter = nullptr;
  int WetterInt = 0;
  engine::GameObject* KaufMenu = nullptr;

  void Update() override;

 private:
  // What the texts show now; a text is only rebuilt when its value changed.
  struct Shown {
    int lemons = 0, ice = 0, sugar = 0, cups = 0, reputation = 0, weather = 0;
    bool fahrenheit = false;
    float money = 0.0f;
    std::string pattern;  // the money pattern of the table shown
    unsigned table = 0;   // the table's generation it was looked up in
    bool valid = false;
  } shown_;
};

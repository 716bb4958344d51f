#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {
class Text;
}

// The main menu's joke line: one of fourteen built-in sayings in German or English,
// picked at random, with the version line below it. Other languages keep the line shown.
class DummerText : public engine::Component {
 public:
  engine::Text* text = nullptr;
  engine::Text* VersionsNummer = nullptr;
  int Zufallspruch = 1;
  std::string sprache;

  static constexpr int kCount = 14;
  // Saying n (1 to 14) in "de" or "en"; nullptr for another language or number.
  static const char* Saying(int n, const std::string& language);

  void Start() override;
  void Update() override;
  // A new saying (also bound to a control).
  void Neuerspruch();

 private:
  void Sprachenfinder();
};

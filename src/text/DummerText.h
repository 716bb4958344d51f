#pragma once

#include <string>

#include "engine/Object.h"
#include "text/TextKeys.h"

namespace engine {
class Text;
}

// The main menu's joke line: one of fourteen sayings of the text table, picked at random,
// with the version line below it. It follows a change of language.
class DummerText : public engine::Component {
 public:
  engine::Text* text = nullptr;
  engine::Text* VersionsNummer = nullptr;
  int Zufallspruch = 1;
  std::string sprache;

  static constexpr int kCount = 14;
  // The key of saying n (1 to 14); no key for another number.
  static TextKey SayingKey(int n);

  void Start() override;
  void Update() override;
  // A new saying (also bound to a control).
  void Neuerspruch();

 private:
  void Sprachenfinder();
};

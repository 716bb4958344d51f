#pragma once

#include <array>
#include <string>

#include "engine/Object.h"

namespace engine {
class Text;
class Animator;
}  // namespace engine

// The taste profile of the locations: the street instance compares the day's recipe with
// the location's ideal when the day starts; the management instance shows the values found
// and the location's taste hint.
class Geschmacksprofil : public engine::Component {
 public:
  // Which ingredient the last comparison revealed: 0 none, 1 lemon, 2 sugar, 3 ice.
  static inline int Wertgefunden = 0;

  bool ImMenu = false;
  std::array<engine::Text*, 3> TextWerte{};  // lemon, sugar, ice
  engine::Text* LVLText = nullptr;
  engine::Text* GeschmacksText = nullptr;
  engine::Animator* flavbutton = nullptr;
  int AktuellesLVL = 0;

  void Start() override;
  void Update() override;

  void WerteVergleichen();
  void WerteAnzeigen();
  void HinweisAnzeigeText();
  void GetValuesOnButtonPress();
  // The report's way out of the street: the scene's fade, whose end closes the day.
  void StartTransition();

  static std::string Wertholen(const std::string& Wert);
  static void WerteSpeichern(const std::string& SaveString);
  static int LVLWertZitrone(int fallback);
  static int LVLWertZucker(int fallback);
  static int LVLWertEis(int fallback);

  // Splits a profile ("1T3T4T2") into marker, lemon, sugar, ice; false when it is not four
  // integers joined by "T".
  static bool ParseProfile(const std::string& profile, std::array<int, 4>& out);
};

// On the day report: names the ingredient that the day revealed.
class GeschmacksFreischalter : public engine::Component {
 public:
  engine::Text* InfoboxGeschmackText = nullptr;
  void Start() override;
  // The hint for a found value (0 none, 1 lemon, 2 sugar, 3 ice).
  static std::string HintText(int found);
};

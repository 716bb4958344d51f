#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// The whole-game statistics panel; its text follows the state every frame.
class GameStats : public engine::Component {
 public:
  engine::Text* Statistikanzeige = nullptr;
  std::string Anzeigetext;

  void Update() override;

  // Average satisfaction of the served customers in percent (0 while nobody was served).
  static float Kundenzufriedenheitsdurchschnitt(int Zufriedenheit, int Kunden);
  // The panel's text for the current state.
  static std::string Text();
};

// Reputation per location of the current season, as a face, a bar and a line each.
class ReputationStats : public engine::Component {
 public:
  std::array<std::string, 5> Emotionen = {"bubble/emotion_0", "bubble/emotion_1", "menu/face_neutral",
                                          "bubble/emotion_2", "bubble/emotion_3"};
  std::string LockedPicture = "icon/lock";  // a place not open yet
  std::vector<engine::Image*> RepSmiley;
  std::vector<engine::Image*> RepBalken;
  std::vector<engine::Text*> RepText;
  std::vector<float> Reputation;
  int AnzeigeZahl = 0;

  void Awake() override;
  void OnEnable() override;
  void RefreshRep();

  // The face shown for a reputation: 0 below 20 ... 4 from 80.
  static int FaceIndex(float reputation);
};

#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Text;
}

// The day cycle of a street scene: the day clock, the weather effects and music at the
// start, the day report, skip day, and the day close that folds the day into the
// whole-game values.
class Spielzeit : public engine::Component {
 public:
  // The day clock in seconds of game time.
  static inline float Zeitzaehler = 0.0f;
  // Game seconds after closing time after which the report opens even if people are
  // still in the street, so that a day can never hang.
  static constexpr float kReportForcedAfter = 40.0f;

  engine::GameObject* Infobox = nullptr;
  engine::GameObject* Buttons = nullptr;
  // [0] heat, [1] clouds, [2] mild, [3] rain, [4] sunshine.
  std::vector<engine::GameObject*> Wetter_EFX;
  engine::Text* InfoBoxText = nullptr;
  engine::GameObject* Spawner = nullptr;  // the spawn planner's object, hidden on skip day
  std::string Werbung;
  int Skipkunde = 0;
  bool infoboxActivate = false;
  float ExtraReputation = 0.0f;
  std::string InfoboxTextString;

  void Start() override;
  void Update() override;

  void Zeitzaehlen();
  void InfoboxShow();
  void Schlechtebewertung();
  void Skipday();
  void SkipNPC();
  void KillallNPCS();
  int Zufallbedienen();
  // The day close: folds the day into the whole-game values (GameFlow::CloseDay runs it,
  // then loads the day-end scene).
  void TagBeenden();
  void Geschmackgetroffen() {}

  // Game seconds since closing time (0 while the day is open).
  float ClosingTime() const { return closingTime_; }

 private:
  void RefillPitcher();
  void SettleStragglers();
  float closingTime_ = 0.0f;
};

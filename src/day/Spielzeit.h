#pragma once

#include <array>
#include <string>

#include "day/SkipDaySettlement.h"
#include "engine/Object.h"
#include "state/DayClock.h"

namespace engine {
class Text;
}

// The day cycle of a street scene: the day clock, the day report, skip day (settled by
// SkipDaySettlement), and the day close that folds the day into the whole-game values. The
// street's weather effects and music follow the day's opening (GameEvents::DayOpened).
class Spielzeit : public engine::Component {
 public:
  // The day clock in seconds of game time; it lives in state (DayClock), so that the
  // street's displays and scenery can follow it.
  static inline float& Zeitzaehler = DayClock::Zeitzaehler;
  // Game seconds after closing time after which the report opens even if people are
  // still in the street, so that a day can never hang.
  static constexpr float kReportForcedAfter = 40.0f;

  engine::GameObject* Infobox = nullptr;
  engine::GameObject* Buttons = nullptr;
  engine::Text* InfoBoxText = nullptr;
  engine::GameObject* Spawner = nullptr;  // the spawn planner's object, hidden on skip day
  std::string Werbung;                    // the day's advert bonus as shown, or empty
  float Werbebonus = 0.0f;                // the day's advert bonus in dollars
  int Skipkunde = 0;
  bool infoboxActivate = false;
  float ExtraReputation = 0.0f;
  std::string InfoboxTextString;

  // The percentage of the day's reputation a stand (1 to 5) adds on top: 20, 30, 40 for the
  // cool stand, the pavilion and the lemon house, else 0.
  static float StandShare(int stand);
  // The report's first lines: the day, its takings (with the advert bonus as shown, if
  // any) and how many of the day's buyers were served.
  static std::string ReportHead(int day, float takings, const std::string& bonus, int served, int buyers);
  // The report's line on the reputation the day brings.
  static std::string ReportReputation(float saldo);

  void Start() override;
  void Update() override;

  void Zeitzaehlen();
  void InfoboxShow();
  void Schlechtebewertung();
  void Skipday();
  void SkipNPC();
  void KillallNPCS();
  int Zufallbedienen() { return SkipDaySettlement::Zufallbedienen(); }
  // The day close: folds the day into the whole-game values (GameFlow::CloseDay runs it,
  // then loads the day-end scene). Once per day: a page that saved on its way out and came
  // back closes nothing twice.
  void TagBeenden();
  void Geschmackgetroffen() {}

  // What the day's money came to, for the report: the takings with the advert bonus, the
  // rent of the morning, the supplies used since the street opened (at the unit prices of
  // the smallest packs, as the recipe's costs reckon) and what is left of it all.
  struct Bilanz {
    float takings = 0.0f, rent = 0.0f, supplies = 0.0f, profit = 0.0f;
  };
  Bilanz Tagesbilanz() const;

  // Game seconds since closing time (0 while the day is open).
  float ClosingTime() const { return closingTime_; }

 private:
  bool dayClosed_ = false;
  void SettleStragglers();
  float closingTime_ = 0.0f;
  std::array<int, 4> stockAtOpen_{};  // lemons, sugar, ice, cups when the street opened
};

#pragma once

#include <initializer_list>

#include <vector>

#include "engine/Object.h"
#include "text/I18n.h"

class HighscoreScript;

// The day-end scene's progression: when the scene starts it finishes research whose time
// is up, unlocks locations by reputation, evaluates the goals of the season and notes the
// end of a 100-day game; then it announces each item of the day's benefit list on its own
// page (crediting goal money as it goes), and opens the game summary or the save menu. It
// also holds the win check and the season-2 unlock of the save menu's controls. What a page
// shows is the scene's business (GameEvents::AnnouncementShown); the panels are its objects.
class freigeschalten_Logik : public engine::Component {
 public:
  // The list starts with room for ten codes and grows when a day end brings more, so no
  // announcement is lost.
  static constexpr int kBenefitSlots = 10;
  std::vector<int> Benefits = std::vector<int>(kBenefitSlots, 0);
  int BenefitsHelper = 0;
  int BenefitsShowHelper = 0;

  // The thresholds the goal and unlock texts name.
  static constexpr int kUnlockReputation = 80;    // the next location opens
  static constexpr int kFullReputation = 100;     // a location counts as full
  static constexpr int kSecretS2Reputation = 90;  // above it at six locations: the arcade
  static constexpr float kIncomeGoals[4] = {1000.0f, 2500.0f, 5000.0f, 10000.0f};
  static constexpr float kIncomeGoalsS2[3] = {1000.0f, 5000.0f, 10000.0f};
  // The customers to serve, and to delight, for the three steps of those goals.
  static constexpr int kCustomerGoals[3] = {100, 500, 1000};
  static constexpr float kWinningMoney = 10000.0f;
  // The three reputation thresholds as the texts of locked places show them: {0} to open
  // the next place, {1} a full place, {2} the season-2 secret.
  static std::vector<TextValue> ReputationValues();

  // Set when the game summary is due (the end of a 100-day game).
  static inline bool Spielfazitanzeiger = false;

  // Scene references.
  engine::GameObject* SaveMenu = nullptr;
  engine::GameObject* Winning = nullptr;
  engine::GameObject* Winning2 = nullptr;
  engine::GameObject* S2UnlockedScreen = nullptr;
  engine::GameObject* SpielfazitBox = nullptr;
  engine::GameObject* BenefitsMenu = nullptr;
  HighscoreScript* highscore = nullptr;

  void Start() override;

  // The day-end progression pass, in its fixed order.
  void Tagesabschluss();
  void BenefitAnhaengen(int code);

  void Fertiggeforscht();
  void WaswurdeGeforscht();
  void LevelFreigeschalten();
  void ReachGoals();
  void ReachGoalsS2();
  // Season 1 step 15, season 2 step 8.
  void PerfekteRezepteSchritt();
  // The season's locations at full reputation plus `LvlRep` (logged); VolleGebiete counts
  // them without a log line.
  static int LvlRep(int LvlRep);
  static int VolleGebiete();
  static int NeedetRepSeason2();
  void SpielFazit();

  void SpielgewonnenChecker();
  void S2UnlockCheck();
  void OpenSaveMenu();
  static void BannerViewAnzeige();

  // The report.
  void FreischaltAnzeige();
  void Weiterschalten();
  // Shows the page of the code on show: its effect first (Auswirken), then the page.
  void Visualisieren();
  // What a benefit code does when its page shows: research results take effect, secret
  // locations open, goal money is credited.
  static void Auswirken(int code);
  // The code on show, 0 when the report is over.
  int AktuellerCode() const;
  // The window closes before the player has read every page: what the pages not yet shown
  // would have done (money, unlocks, research results) is done now, so the save keeps the
  // whole day. Pages already shown are not applied twice.
  void AuswirkenBisZumEnde();

 private:
  // Goal award: counter or flag already changed by the caller.
  void Award(int code, int points, bool countsAsGoal = true);
  // One threshold of a goal family: when the family's counter stands at `at` and the
  // threshold is reached, the counter rises and the goal is awarded.
  struct GoalStep {
    int* counter;
    int at;
    bool reached;
    int points;
    int code;
  };
  void AwardSteps(std::initializer_list<GoalStep> steps);
  void Win(TextKey key);
  static void Show(engine::GameObject* o);
  // The position of the last page whose effect was applied (-1: none yet).
  int appliedThrough_ = -1;
};

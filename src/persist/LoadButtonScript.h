#pragma once

#include <array>
#include <string>

#include "engine/Object.h"
#include "persist/SlotSummary.h"

namespace engine {
class Button;
class Text;
class Image;
}  // namespace engine

// Fills one list of the three save slots (the load list or the new-game list): the name
// and summary of each stored slot in the current language, and which slot buttons work.
// It fills again when the language changes.
class LoadButtonScript : public engine::Component {
 public:
  std::array<engine::Button*, 3> SaveGames{};
  std::array<engine::Text*, 3> SaveGameBeschreibung{};
  std::array<engine::Text*, 3> SaveGameNames{};
  std::string Trenner = "%SAVE%";
  // True for the new-game list, in which empty (and damaged) slots stay usable.
  bool Speichermenu = false;
  std::string TextSprache;
  float geld = 0.0f;
  std::array<std::string, 3> savegameStrings;

  // Our additions: the look of each slot (an icon that tells empty, stored or damaged)
  // and what each slot holds after the last filling.
  std::array<engine::Image*, 3> SlotIcons{};
  std::array<SlotStatus, 3> Status{};

  // A slot was found stored (or damaged) in this process; only ever set. SlotSeen: the
  // slot holds a game (or a damaged one) in the store shown now.
  static inline bool SG1 = false;
  static inline bool SG2 = false;
  static inline bool SG3 = false;
  static bool SlotSeen(int slot);
  static void ResetClassState() { SG1 = SG2 = SG3 = false; }

  void Start() override;
  void Update() override;

  void SaveGameLoader();
  static void KillAllSettingsStoreSaves();

 private:
  void Fill(int k);
};

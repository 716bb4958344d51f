#pragma once

#include <vector>

#include "engine/Object.h"

namespace engine {
class Animator;
}

class UI_PannelSwitchAnim;

// The main menu's panels: load list, new-game list, settings, name entry, highscores
// (each opened and closed by the bool "MenuClose" of its state machine), the slot chosen
// for a new game, and the warning before a new game overwrites a stored slot.
class MainMenuHandler : public engine::Component {
 public:
  engine::Animator* LoadMenu = nullptr;
  engine::Animator* NewGameMenu = nullptr;
  engine::Animator* SettingsMenu = nullptr;
  engine::Animator* NameMenu = nullptr;
  engine::Animator* HighscoreMenu = nullptr;
  engine::GameObject* SaveGameWarning = nullptr;
  // The slot (1 to 3) chosen in the new-game list; 0 = none. Lives for the process.
  static inline int SaveGamePlatz = 0;

  // Our additions: the season carousel that leads to the new-game list, the pop of the
  // warning, and the boxes that the back key closes before any panel (top first).
  engine::Animator* SeasonMenu = nullptr;
  UI_PannelSwitchAnim* WarningPop = nullptr;
  std::vector<engine::GameObject*> Dialogs;

  void Start() override;

  void LoadMenuOpen(int Menu);
  void NewGameMenuOpen(int Menu);
  void SettingsOpen(int Menu);
  void HighscoreOpen(int Menu);
  void SeasonMenuOpen(int Menu);
  void SavegamePlatz(int i) { SaveGamePlatz = i; }
  void NameMenuOpen(int Menu);
  void NameMenuOpenTrotzdem();
  void CloseWarning();
  // Closes the topmost box or panel; false when none was open.
  bool CloseTop();
  bool AnyOpen() const;
};

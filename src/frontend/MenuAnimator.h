#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Animator;
}

// The management scene's menus: opens and closes the panels, closes them on the back key,
// shows the money button when the player cannot restock, and runs the background. The
// scene's builder hands the back key to BackKey while a panel is open.
class MenuAnimator : public engine::Component {
 public:
  engine::GameObject* MainMenu = nullptr;
  engine::GameObject* KaufMenu = nullptr;
  engine::GameObject* RezeptMenu = nullptr;
  engine::GameObject* UpgradeMenu = nullptr;
  engine::GameObject* MarketingMenu = nullptr;
  engine::GameObject* Button_task = nullptr;
  engine::GameObject* SettingsMenu = nullptr;
  engine::GameObject* MoneyPlusButton = nullptr;
  engine::Animator* KaufMenu_Anim = nullptr;
  engine::Animator* MainMenu_Anim = nullptr;
  engine::Animator* RezeptMenu_Anim = nullptr;
  engine::Animator* UpgradeMenu_Anim = nullptr;
  engine::Animator* MarketingMenu_Anim = nullptr;
  engine::Animator* Button_task_Anim = nullptr;
  engine::Animator* BG_Anim = nullptr;
  engine::GameObject* BG_Anim_Toggle = nullptr;
  // Further panels of our scene (location, statistics, goals, help), opened like the
  // others with their bool "BuyMenu" and closed by MainMenu_open.
  std::vector<engine::GameObject*> Extra;
  // Runs after the back key has closed the menus (the scene empties the purchase cart).
  std::function<void()> onBackClosedMenus;
  // False where the screen is shown inside another scene with music of its own (the
  // tutorial): no management track is drawn.
  bool playsMusic = true;

  void Start() override;
  void Update() override;

  // A panel is open over the main screen.
  bool AnyMenuOpen() const;
  // The back key over an open panel: every panel closes and the purchase cart empties.
  void BackKey();

  void Kaufmenu_open();
  void RezeptMenu_open();
  void UpgradeMenu_open();
  void MarketingMenu_open();
  void SettingsOpen();
  void MainMenu_open();
  void ChangeBGAnim();
  void ToggleBGAnim();
  void OpenExtra(engine::GameObject* panel);
  // Opens the further panel of that object name.
  void OpenExtra(const std::string& name);

  // True when the player cannot restock one ingredient (the money button shows).
  static bool CannotRestock();
  // Closes the menus of the scene's animator, if there is one.
  static void CloseMenus();

 private:
  void OpenOther(engine::Animator* anim);
};

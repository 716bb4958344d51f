#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Text;
class Image;
class Animator;
class Toggle;
}  // namespace engine

// The options panel: temperature unit, background animation, the language shown with its
// flag and, in the main menu, the save mode.
class OptionsMenu : public engine::Component {
 public:
  engine::Image* AlternativeSave = nullptr;
  std::array<std::string, 7> Flags = {"ui/flag_en", "ui/flag_de", "ui/flag_in", "ui/flag_es",
                                      "ui/flag_it", "ui/flag_pl", "ui/flag_fr"};
  engine::Image* Flag = nullptr;
  engine::Text* LangText = nullptr;
  bool isMainMenu = false;
  engine::Text* TempText = nullptr;
  std::vector<engine::Animator*> BG_Anim;
  engine::GameObject* BG_Anim_Toggle = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;

  // Set by a switch of the save mode, which starts the main menu again: the new menu opens
  // its settings with the switch and a word that the other store's games are kept.
  static inline bool SaveModeSwitched = false;

  void ToggleAlternate();
  void ToggleFlag();
  void ToggleTemperature();
  void ToggleBGAnim();
  void Test();
  void loadTemperature();
  void ChangeBGAnim();
  void ShowToggle();
};

// The options' full-screen switch: shows the window's state (F11 changes it too) and
// switches it.
class FullscreenSwitch : public engine::Component {
 public:
  engine::Toggle* toggle = nullptr;
  void Awake() override;
  void Update() override;
};

#pragma once

#include <array>
#include <string>

#include "engine/Object.h"

// The language choice: takes the stored language when created, shows the first-start
// language menu once, and stores a chosen language, reloads the text table and (for the
// main menu's instance) starts the main menu again in it.
class setLangSaveLang : public engine::Component {
 public:
  bool startLanguage = false;  // the main menu's first-start chooser
  engine::GameObject* langMenu = nullptr;
  // The language menu was asked for from the settings: closing it, or the menu started
  // again in the chosen language, goes back to the settings.
  static inline bool ReturnToSettings = false;

  // The seven languages of the game, in the order of the options panel's flags.
  static constexpr std::array<const char*, 7> kCodes = {"en", "de", "in", "es", "it", "pl", "fr"};
  // Each language by its own name (the language menu speaks to every player).
  static constexpr std::array<const char*, 7> kNames = {"English",  "Deutsch", "Bahasa Indonesia", "Español",
                                                        "Italiano", "Polski",  "Français"};
  // The index of a language code in kCodes, or -1.
  static int IndexOf(const std::string& code);

  void Awake() override;
  void FirstStart();
  void SetLanguage(const std::string& lang);
  void ResetFirstStart();
};

// On a picture of the tutorial: German players see the picture as placed, everyone else
// its English version.
class Tut_Language_changePics : public engine::Component {
 public:
  std::string Eng_Pic;  // the English picture
  void Start() override;
};

// Fixes the screen resolution when it starts (x by y, then the game's 480 by 800, which
// wins) and again whenever `update` is set.
class Set_Resolution : public engine::Component {
 public:
  int x = 480;
  int y = 800;
  bool update = false;
  void Start() override;
  void Update() override;
};

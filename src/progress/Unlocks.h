#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "text/TextKeys.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class Text;
}  // namespace engine

// On a location button: greys out and locks a location that is not unlocked yet.
class Level_Freigeschaltet : public engine::Component {
 public:
  engine::GameObject* lockedText = nullptr;
  engine::Image* AnzeigeBild = nullptr;
  engine::Button* ChangeButton = nullptr;
  engine::Text* ButtonText = nullptr;
  engine::Text* Beschreibungtext = nullptr;
  int LevelIndikator = 1;  // location number 1..7
  engine::Color grau{0.5f, 0.5f, 0.5f, 1.0f};
  bool secretLVL1 = false;
  bool secretLVL2 = false;

  void Start() override;
};

// On a secret-location card: hides the name and description until the location is open.
class secretLVL : public engine::Component {
 public:
  int LVLINdikator = 6;
  engine::Text* Beschreibung = nullptr;
  engine::Text* Title = nullptr;
  TextKey BeschreibungsKey;
  TextKey Namenskey;

  void Update() override;
};

// On a season card: the locked or the open look of a season.
class LockedSeason : public engine::Component {
 public:
  int SeasonIndex = 0;
  engine::Text* description = nullptr;
  TextKey LockedTextString;
  TextKey UnlockedTextString;
  engine::Image* SeasonImage = nullptr;
  std::string LockedImage;
  std::string UnlockedImage;
  engine::GameObject* difficulty = nullptr;
  engine::GameObject* locked = nullptr;

  void OnEnable() override;
  void Refresh();
};

// The season selector: "Chapter N" and buttons only for the seasons that are open.
class ChangeSeason : public engine::Component {
 public:
  std::vector<engine::Button*> SeasonButtons;
  engine::Text* SeasonText = nullptr;

  void OnEnable() override;
  void ChangeSeasonText();
  void EnableButtons();
  void ChangeCurSeason(int Season);
};

// The game-mode choice of a new game: a drop-down with the modes 0, 1, 2 and the text
// that tells how the mode is won.
class Spielmodie : public engine::Component {
 public:
  engine::Dropdown* dropdown = nullptr;
  engine::Text* Winningtext = nullptr;

  // The way to win the player chose last in this run (our addition): a new game starts with
  // it, whatever a loaded game or a summary left in Spielmodi.
  static inline int ZuletztGewählt = 0;

  void Start() override;
  void ValueChange();
  // Shows the mode chosen last and puts it in force (each time the choice is shown).
  void ZeigeGewählt();
  // How a mode (0 to 2) is won, with the cash the money mode asks for.
  static std::string WinningText(int mode);
};

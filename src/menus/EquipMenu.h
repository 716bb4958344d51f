#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "state/Catalogue.h"

namespace engine {
class Text;
class Image;
class Button;
}  // namespace engine

// The equipment menu: pages through the season's items, one at a time, each locked, for
// sale or owned.
class EquipMenü : public engine::Component {
 public:
  std::vector<SO_Upgrades> Items;
  int index = 0;
  engine::GameObject* BuyButton = nullptr;
  engine::GameObject* Screen = nullptr;
  engine::GameObject* boughtButton = nullptr;
  engine::GameObject* lockedPic = nullptr;
  engine::Text* Money = nullptr;
  engine::Text* Title = nullptr;
  engine::Text* Description = nullptr;
  engine::Image* Sprite = nullptr;
  // Says which research level unlocks a locked item (our addition).
  engine::Text* LockHint = nullptr;

  void Start() override { Visualisieren(); }
  void OnEnable() override { Visualisieren(); }

  void Visualisieren();
  void Navigation(bool more);
  void EquipmentBuy();
  bool canBuy() const;
  bool hasAllreadyBought() const;
  void SetDescriptionText();
  void setButtons();

  bool Locked() const;

  // The ownership flag of an item by season and position, or nullptr.
  static bool* OwnedFlag(int season, int position);
};

// The lock overlay of a single equipment entry.
class Upgrade_Freigeschalten : public engine::Component {
 public:
  engine::GameObject* lockedText = nullptr;
  engine::Image* AnzeigeBild = nullptr;
  engine::Button* ChangeButton = nullptr;
  engine::Text* ButtonText = nullptr;
  engine::Text* Beschreibungtext = nullptr;
  int UpgradeIndikator = 0;
  engine::Color grau{0.5f, 0.5f, 0.5f, 1.0f};

  void Start() override;
};

// Exists so that scenes which carry it load; it has no fields and no behaviour.
class Upgrade_BuyScript : public engine::Component {};

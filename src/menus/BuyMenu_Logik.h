#pragma once

#include <array>
#include <string>

#include "engine/Object.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// One row of the purchase panel: a pack of one supply with plus and minus, or (pack code
// "main") the overview row with the total, the discount, buy and reset.
class BuyMenu_Logik : public engine::Component {
 public:
  engine::Text* Mengen = nullptr;
  float gesammtpreis = 0.0f;
  int ItemCodierung = 0;
  float kosten = 0.0f;
  int DarstellungsMenge = 0;
  int Menge = 0;
  int anzahl = 0;
  std::string Typ;
  engine::GameObject* Kaufmenu = nullptr;
  int Einkaufsmenge = 0;
  int MaxEinkaufMenge = 0;
  int VorhandeneMenge = 0;
  std::string Item;
  engine::Text* RabattText = nullptr;
  engine::Text* Gesammtpreis = nullptr;
  bool Overview = false;

  // The pack is known as soon as the row is shown, so a tap in its first frame counts.
  void Awake() override { Zuweisung(Item); }
  void Start() override;

  void Zuweisung(const std::string& Befehl);
  void LagerMengenAbfrage();
  void more();
  void less();
  void Visualisieren();
  void Kaufen();
  void ItemKaufReseter();
  void Itemreset();
  static float giveRabatt();

  // The cart total with the negotiation discount taken off.
  static float DiscountedTotal();

 private:
  // The cart is shared by all rows; once it is emptied, no row may go on counting the
  // units it had put in.
  void ClearAllRows();
};

// The supply tabs of the purchase panel.
class BuyMenu_HeadButtons : public engine::Component {
 public:
  engine::GameObject* Zitronen_Menu = nullptr;
  engine::GameObject* Zucker_Menu = nullptr;
  engine::GameObject* Eiswuerfel_Menu = nullptr;
  engine::GameObject* Becher_Menu = nullptr;

  void BuyMenu_Changer(const std::string& MenuName);
  void Disable_Menu();
};

// A capacity bar: stock and cart of the selected supply against its capacity.
class Buymenu_Freischalter : public engine::Component {
 public:
  // The supply shown by every capacity bar: 0 lemons, 1 ice, 2 sugar, 3 cups.
  static inline int Kaufoption = 0;

  bool Stufe1 = false;
  bool Stufe2 = false;
  engine::Image* Slider = nullptr;
  engine::Image* PreSlider = nullptr;
  engine::Text* AnzeigeText = nullptr;
  int Menge = 0;
  int MaxMenge = 0;
  int Kaufmenge = 0;

  void Update() override;
  static void ItemUmschalter(int i) { Kaufoption = i; }
};

// Clears the panel's labels after a purchase and returns to the main panel.
class Reset_script : public engine::Component {
 public:
  std::array<engine::Text*, 12> t{};  // t1 to t12
  engine::Text* Gesammtkosten = nullptr;

  void Reseter();
};

// The purchase discount label of the research bonus field.
class BuyMenu_Updater : public engine::Component {
 public:
  engine::Text* Label = nullptr;
  void OnEnable() override;
};

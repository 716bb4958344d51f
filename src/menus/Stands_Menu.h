#pragma once

#include <array>

#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The stand pages: buy better stands, switch between the owned ones.
class Stands_Menu : public engine::Component {
 public:
  engine::GameObject* BretterStand = nullptr;
  engine::GameObject* CoolerStand = nullptr;
  engine::GameObject* PavillonStand = nullptr;
  engine::GameObject* Zitronenhaus = nullptr;
  engine::GameObject* Foodtruck = nullptr;
  engine::GameObject* BretterStandButton = nullptr;
  engine::GameObject* CoolerStandButton = nullptr;
  engine::GameObject* PavillonStandButton = nullptr;
  engine::GameObject* ZitronenhausButton = nullptr;
  engine::GameObject* FoodtruckButton = nullptr;
  engine::GameObject* CoolerStandKaufButton = nullptr;
  engine::GameObject* PavillonStandKaufButton = nullptr;
  engine::GameObject* ZitronenHausKaufButton = nullptr;
  engine::GameObject* FoodTruckKaufButton = nullptr;
  engine::GameObject* FoodTruckOffer = nullptr;  // the way to the food truck's page, hidden on it
  int MenüPunkt = 1;
  bool Infoboxzuviel = false;
  int Alterstand = 1;

  void OnEnable() override;
  void more();
  void less();
  void Standwählen(int i);
  void StandKaufen(int i);
  void StandMaxItems();
  void MaxItemAbfrage();
  void Entscheidung(bool wechsel);
  void Ausblenden();
  void Visualisieren();
  // The food truck has a page of its own outside the cycle of stands 1 to 4.
  void ShowFoodTruck();

  static int Price(int season, int stand);

 private:
  bool foodTruckPage_ = false;
  // Shows stand page `page` (wrapped into 1 to 4) instead of the food truck.
  void ShowStand(int page);
};

// The price label and buy control of one stand.
class StandBuyButton : public engine::Component {
 public:
  int price = 0;
  engine::Button* buyButton = nullptr;
  engine::Text* PriceText = nullptr;

  void Start() override { refresh(); }
  void OnEnable() override { refresh(); }
  // Money changes while the page is open (buying another stand), so check every frame.
  void Update() override { refresh(); }
  void refresh();
};

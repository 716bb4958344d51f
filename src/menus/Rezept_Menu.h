#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Text;
class Animator;
}  // namespace engine

// The recipe panel: lemons, sugar and ice per pitcher, each from 1 to 10.
class Rezept_Menu : public engine::Component {
 public:
  engine::Text* ZitroneText = nullptr;
  engine::Text* ZuckerText = nullptr;
  engine::Text* EisText = nullptr;

  void Start() override { UIAktualisieren(); }
  void ZitronenRezept(const std::string& zitrone);
  void ZuckerRezept(const std::string& zucker);
  void EisRezept(const std::string& eis);
  void UIAktualisieren();
};

// The price panel: the price per cup with the material cost and profit lines.
class Price_Menu : public engine::Component {
 public:
  engine::Text* PreisText = nullptr;
  engine::Text* pricedescription = nullptr;

  void Start() override;
  void Update() override;
  // The buttons step the price by 0.10 in whole cents between these (our limits: those a
  // first game's 0.90 reaches).
  static constexpr float kLowest = 0.6f;
  static constexpr float kHighest = 5.0f;

  void more();
  void less();
  void PriceDescription();

  static std::string PriceLabel();
  // The four cost and profit lines (always true: every language has them).
  static bool DescriptionText(std::string& out);
};

// The recipe as stacks of pictures, one object per unit.
class RecipeVisuals : public engine::Component {
 public:
  std::vector<engine::GameObject*> Ice;
  std::vector<engine::GameObject*> Sugar;
  std::vector<engine::GameObject*> Lemon;
  int IceAmount = 3;
  int SugarAmount = 3;
  int LemonAmount = 3;
  engine::Text* IceAmountText = nullptr;
  engine::Text* SugarAmountText = nullptr;
  engine::Text* LemonAmountText = nullptr;
  engine::Animator* anim = nullptr;

  void OnEnable() override;
  void AddObj(const std::string& Item);
  void RemoveObj(const std::string& Item);

 private:
  static void Refresh(std::vector<engine::GameObject*>& stack, int count, engine::Text* label);
};

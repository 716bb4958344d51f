/*
 * Changes the recipe and the price per cup and shows both. Rezept_Menu and Price_Menu work
 * directly on the shared values in Game_Variables, which the cost lines then read. RecipeVisuals
 * keeps counts of its own and shows them as stacks of objects; its buttons do not touch the shared
 * recipe.
 */
#include "menus/Rezept_Menu.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "state/Catalogue.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

// Keeps the field from 1 to 10: 9 still rises to 10 and 2 still falls to 1. Other words change
// nothing.
void Step(int& field, const std::string& how) {
  if (how == "more" && field <= 9) field += 1;
  if (how == "less" && field > 1) field -= 1;
}

}  // namespace

void Rezept_Menu::ZitronenRezept(const std::string& zitrone) {
  Step(GV::Rezept_Zitrone, zitrone);
  UIAktualisieren();
}

void Rezept_Menu::ZuckerRezept(const std::string& zucker) {
  Step(GV::Rezept_Zucker, zucker);
  UIAktualisieren();
}

void Rezept_Menu::EisRezept(const std::string& eis) {
  Step(GV::Rezept_Eis, eis);
  UIAktualisieren();
}

void Rezept_Menu::UIAktualisieren() {
  if (ZitroneText) ZitroneText->text = std::to_string(GV::Rezept_Zitrone);
  if (ZuckerText) ZuckerText->text = std::to_string(GV::Rezept_Zucker);
  if (EisText) EisText->text = std::to_string(GV::Rezept_Eis);
}

std::string Price_Menu::PriceLabel() { return I18n::Money(GV::PreisproBecher); }

void Price_Menu::Start() {
  if (PreisText) PreisText->text = PriceLabel();
  PriceDescription();
}

void Price_Menu::Update() {
  if (PreisText) PreisText->text = PriceLabel();
}

namespace {

// The price in whole cents. Steps of 0.1 in float drift (0.6 became 0.5999999 or 0.6000001
// by the way it was reached), which moved the limits; a price kept in cents does not.
float InCents(float price) { return static_cast<float>(RoundHalfEven(price * 100.0f)) / 100.0f; }

}  // namespace

void Price_Menu::more() {
  const float price = InCents(GV::PreisproBecher);
  // The cap matters for prices off the 0.10 grid: 4.95 would step to 5.05 and is held at 5.00.
  if (price < kHighest) GV::PreisproBecher = std::min(kHighest, InCents(price + 0.1f));
}

void Price_Menu::less() {
  const float price = InCents(GV::PreisproBecher);
  // Likewise 0.65 would fall to 0.55 and is held at 0.60.
  if (price > kLowest) GV::PreisproBecher = std::max(kLowest, InCents(price - 0.1f));
}

bool Price_Menu::DescriptionText(std::string& out) {
  float cups = static_cast<float>(GV::CupsPerPitcher);
  float m =
      Catalogue::MaterialCostPerPitcher(GV::Rezept_Zitrone, GV::Rezept_Zucker, GV::Rezept_Eis, GV::CupsPerPitcher);
  // With a price of 2.00, 10 cups and material for 5.00, a pitcher earns 15.00, a cup costs 0.50
  // and earns 1.50. CupsPerPitcher must be above 0, as it divides below.
  float profitPitcher = GV::PreisproBecher * cups - m;
  float costCup = m / cups;
  float profitCup = GV::PreisproBecher - m / cups;
  out = I18n::Format("priceCosts"_k,
                     {I18n::Money(m), I18n::Money(profitPitcher), I18n::Money(costCup), I18n::Money(profitCup)});
  return true;
}

// Update rewrites only the price label, so these lines change only when this is called.
void Price_Menu::PriceDescription() {
  std::string text;
  if (pricedescription && DescriptionText(text)) pricedescription->text = text;
}

void RecipeVisuals::OnEnable() {
  Refresh(Lemon, LemonAmount, LemonAmountText);
  Refresh(Sugar, SugarAmount, SugarAmountText);
  Refresh(Ice, IceAmount, IceAmountText);
}

// A count of 3 shows the objects at 0 to 2 and hides the rest. If the stack is shorter than the
// count, the label still gives the full number.
void RecipeVisuals::Refresh(std::vector<engine::GameObject*>& stack, int count, engine::Text* label) {
  for (size_t i = 0; i < stack.size(); ++i)
    if (stack[i]) stack[i]->SetActive(static_cast<int>(i) < count);
  if (label) label->text = std::to_string(count);
}

void RecipeVisuals::AddObj(const std::string& Item) {
  int* count = Item == "Lemon" ? &LemonAmount : Item == "Ice" ? &IceAmount : Item == "Sugar" ? &SugarAmount : nullptr;
  if (!count) {
    engine::Log().warn("Falscher Item Key");
    return;
  }
  // At 10 nothing is added and no animation is triggered.
  if (*count > 9) return;
  *count += 1;
  OnEnable();
  if (anim) anim->SetTrigger("Add");
}

void RecipeVisuals::RemoveObj(const std::string& Item) {
  int* count = Item == "Lemon" ? &LemonAmount : Item == "Ice" ? &IceAmount : Item == "Sugar" ? &SugarAmount : nullptr;
  if (!count) {
    engine::Log().warn("Falscher Item Key");
    return;
  }
  // The last unit stays, so a count never falls below 1 here.
  if (*count < 2) return;
  *count -= 1;
  OnEnable();
  if (anim) anim->SetTrigger("Remove");
}

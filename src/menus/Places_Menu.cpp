/*
 * Shows one location card at a time and makes the chosen one the place to play. Index counts the
 * cards from 0 while GV::WelchesLVL counts the same places from 3, so every crossing between them
 * adds or subtracts 3. OnEnable opens at the current place, MoreLess pages and ChooseLvl stores
 * the choice. Refresh takes the lock and the figures from Index, not from its argument, so Index
 * must be set first.
 */
#include "menus/Places_Menu.h"

#include "day/Wetter.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "frontend/PagedMenu.h"
#include "progress/freigeschalten_Logik.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"
#include "text/I18n.h"

using GV = Game_Variables;

std::string Places_Menu::StatsText(int season, int welchesLVL) {
  int people = 0;
  float price = 0.0f;
  // Without an outlook the whole line stays empty, rent included.
  if (!lvl_Parameter::Outlook(season, welchesLVL, people, price)) return std::string();
  const int rent = lvl_Parameter::Rent(season, welchesLVL);
  const std::string rentText = rent > 0 ? I18n::Format("placeRentPerDay"_k, {I18n::Money(static_cast<float>(rent))})
                                        : I18n::T("placeRentFree"_k);
  return I18n::Format("placeStats"_k, {rentText, people, I18n::Money(price)});
}

// With LVL_Freigeschalten at 2, Index 0 and 1 are open and Index 2 is locked.
bool Places_Menu::Locked() const { return GV::LVL_Freigeschalten < Index + 1; }

void Places_Menu::OnEnable() {
  Index = GV::WelchesLVL - 3;
  if (Index >= 0 && Index < static_cast<int>(Locations.size())) Refresh(Locations[static_cast<size_t>(Index)]);
}

void Places_Menu::Refresh(const SO_Locations& location) {
  if (content) {
    content->localPosition.y = 0.0f;
  }
  if (TitleImage) TitleImage->sprite = location.Title;
  if (TitleName) TitleName->text = I18n::T(location.NameKey);
  if (Description) Description->text = I18n::T(location.DescriptionKey);
  if (Stats) Stats->text = StatsText(GV::Season, Index + 3);
  if (LockedText) LockedText->SetActive(false);
  if (anim) anim->SetTrigger("anim");
  if (SelectButton) SelectButton->interactable = true;
  // The card is first filled as an open one; a locked place then overwrites parts of it, so this
  // block must come after.
  if (Locked()) {
    if (LockedText) LockedText->SetActive(true);
    if (Stats) Stats->text = I18n::Format(location.NotUnlockedDescription, freigeschalten_Logik::ReputationValues());
    if (Description) Description->text.clear();
    if (SelectButton) SelectButton->interactable = false;
    if (!location.SecretLVLNameKey.empty()) {
      if (TitleName) TitleName->text = location.SecretLVLNameKey;
      // A secret stays a secret: its picture shows once it is found.
      if (TitleImage) TitleImage->sprite = kSecretPicture;
    }
  }
  // The current place cannot be selected again, so its button is hidden.
  if (SelectButton) SelectButton->gameObject().SetActive(Index + 3 != GV::WelchesLVL);
}

void Places_Menu::MoreLess(bool more) {
  int n = static_cast<int>(Locations.size());
  if (n == 0) return;
  Index = paged::Step(Index, more, 0, n - 1);
  Refresh(Locations[static_cast<size_t>(Index)]);
}

void Places_Menu::ChooseLvl() {
  if (Index < 0 || Index >= static_cast<int>(Locations.size())) return;
  GV::WelchesLVL = Index + 3;
  if (auto* weather = scene().FindObjectOfType<Wetter>(true)) weather->ReputationsAnzeige();
  Refresh(Locations[static_cast<size_t>(Index)]);
}

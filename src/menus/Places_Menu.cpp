#include "menus/Places_Menu.h"

#include "day/Wetter.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "frontend/PagedMenu.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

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
  if (Stats) Stats->text = I18n::T(location.StatsKey);
  if (LockedText) LockedText->SetActive(false);
  if (anim) anim->SetTrigger("anim");
  if (SelectButton) SelectButton->interactable = true;
  if (Locked()) {
    if (LockedText) LockedText->SetActive(true);
    if (Stats) Stats->text = I18n::T(location.NotUnlockedDescription);
    if (Description) Description->text.clear();
    if (SelectButton) SelectButton->interactable = false;
    if (!location.SecretLVLNameKey.empty() && TitleName) TitleName->text = location.SecretLVLNameKey;
  }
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

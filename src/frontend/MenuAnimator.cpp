/*
 * Runs the management scene's panels through animator bools. Opening a panel sets its own bool,
 * "MenuOpend" on the main screen and one on the task button; MainMenu_open clears them all again.
 * AnyMenuOpen reads nothing but "MenuOpend", so a new way of opening a panel has to set it too.
 * Start must have run first, because it looks up the animators that the other methods use.
 */
#include "frontend/MenuAnimator.h"

#include "audio/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "frontend/PanelMotion.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

namespace {

engine::Animator* AnimOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Animator>() : nullptr; }

}  // namespace

void MenuAnimator::Start() {
  KaufMenu_Anim = AnimOf(KaufMenu);
  MainMenu_Anim = AnimOf(MainMenu);
  RezeptMenu_Anim = AnimOf(RezeptMenu);
  UpgradeMenu_Anim = AnimOf(UpgradeMenu);
  MarketingMenu_Anim = AnimOf(MarketingMenu);
  Button_task_Anim = AnimOf(Button_task);
  // Comes before the music check, so the background setting also applies where no track is played.
  ChangeBGAnim();
  if (!playsMusic) return;
  Music_Manager::PlayTrack(
      engine::Engine::Get().random().Range(Clip(Track::Management), Clip(Track::Management) + kManagementTracks));
}

bool MenuAnimator::CannotRestock() {
  // One short ingredient is enough. With a recipe of 3 lemons, 2 in stock and 4.50 in money the
  // first test holds; at exactly 5.00 it fails, since the comparison is strict. Cups are measured
  // against a fixed 4, not against the recipe.
  return (GV::Menge_Zitronen < GV::Rezept_Zitrone && GV::Geld < 5.0f) ||
         (GV::Menge_Eis < GV::Rezept_Eis && GV::Geld < 2.0f) ||
         (GV::Menge_Zucker < GV::Rezept_Zucker && GV::Geld < 5.0f) || (GV::Menge_Becher <= 4 && GV::Geld < 2.0f);
}

void MenuAnimator::Update() {
  if (MoneyPlusButton) MoneyPlusButton->SetActive(CannotRestock());
}

bool MenuAnimator::AnyMenuOpen() const { return MainMenu_Anim && MainMenu_Anim->GetBool("MenuOpend"); }

void MenuAnimator::BackKey() {
  // The callback runs after the bools are cleared, so AnyMenuOpen is already false inside it.
  MainMenu_open();
  if (onBackClosedMenus) onBackClosedMenus();
}

// Leaves other open panels as they are. The task button gets "others" here but "BuyMenu" from
// Kaufmenu_open, so its state machine can tell the two cases apart.
void MenuAnimator::OpenOther(engine::Animator* anim) {
  SetSlideOpen(anim, "BuyMenu", true);
  if (MainMenu_Anim) MainMenu_Anim->SetBool("MenuOpend", true);
  if (Button_task_Anim) Button_task_Anim->SetBool("others", true);
}

void MenuAnimator::Kaufmenu_open() {
  SetSlideOpen(KaufMenu_Anim, "BuyMenu", true);
  if (MainMenu_Anim) MainMenu_Anim->SetBool("MenuOpend", true);
  if (Button_task_Anim) Button_task_Anim->SetBool("BuyMenu", true);
}

void MenuAnimator::RezeptMenu_open() { OpenOther(RezeptMenu_Anim); }
void MenuAnimator::UpgradeMenu_open() { OpenOther(UpgradeMenu_Anim); }
void MenuAnimator::MarketingMenu_open() { OpenOther(MarketingMenu_Anim); }
void MenuAnimator::OpenExtra(engine::GameObject* panel) { OpenOther(AnimOf(panel)); }

void MenuAnimator::OpenExtra(const std::string& name) {
  // An unknown name opens nothing, and panels sharing a name all open.
  for (engine::GameObject* panel : Extra)
    if (panel && panel->name == name) OpenExtra(panel);
}

void MenuAnimator::SettingsOpen() {
  // The settings panel listens to "MenuClose", where true means open, so MainMenu_open needs a
  // separate line to close it.
  SetSlideOpen(AnimOf(SettingsMenu), "MenuClose", true);
  if (MainMenu_Anim) MainMenu_Anim->SetBool("MenuOpend", true);
  if (Button_task_Anim) Button_task_Anim->SetBool("others", true);
}

void MenuAnimator::MainMenu_open() {
  // Clears every panel whether open or not, so callers need not know which one is showing. The
  // sound at the end is likewise requested on each call.
  for (engine::Animator* a : {KaufMenu_Anim, RezeptMenu_Anim, UpgradeMenu_Anim, MarketingMenu_Anim})
    if (a) a->SetBool("BuyMenu", false);
  for (engine::GameObject* panel : Extra)
    if (engine::Animator* a = AnimOf(panel)) a->SetBool("BuyMenu", false);
  if (Button_task_Anim) {
    Button_task_Anim->SetBool("BuyMenu", false);
    Button_task_Anim->SetBool("others", false);
  }
  if (MainMenu_Anim) MainMenu_Anim->SetBool("MenuOpend", false);
  if (engine::Animator* settings = AnimOf(SettingsMenu)) settings->SetBool("MenuClose", false);
  if (SoundManager* sound = SoundManager::Find()) sound->FX_Delayed(Clip(Sfx::MenuOpens), 0.1f, 2);
}

void MenuAnimator::ChangeBGAnim() {
  int value = engine::Engine::Get().settings().GetInt("BG_Anim", 0);
  if (BG_Anim) BG_Anim->SetInteger("BgAnim", value);
  if (BG_Anim_Toggle) BG_Anim_Toggle->SetActive(value <= 0);
}

void MenuAnimator::ToggleBGAnim() {
  engine::SettingsStore& s = engine::Engine::Get().settings();
  // 1 becomes 0 and any other stored value becomes 1, so the setting is back to 0 or 1 after one
  // press.
  s.SetInt("BG_Anim", s.GetInt("BG_Anim", 0) != 1 ? 1 : 0);
  ChangeBGAnim();
}

void MenuAnimator::CloseMenus() {
  engine::Scene* scene = engine::Engine::Get().ActiveScene();
  if (!scene) return;
  if (auto* m = scene->FindObjectOfType<MenuAnimator>(true)) m->MainMenu_open();
}

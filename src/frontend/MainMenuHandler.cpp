/*
 * Slides the main menu's panels in and out through one animator bool and guards the way to name
 * entry. A slot must be chosen before NameMenuOpen will open anything; a slot already seen brings
 * up the warning instead, and NameMenuOpenTrotzdem goes on past it. AnyOpen and CloseTop ask the
 * boxes and animators themselves, so there is no separate record of what is open.
 */
#include "frontend/MainMenuHandler.h"

#include "audio/SoundClips.h"
#include "audio/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/PanelMotion.h"
#include "frontend/UiEffects.h"
#include "persist/LoadButtonScript.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

namespace {

// Despite its name, true means open: Set passes it on for any Menu other than 0, and IsOpen reads
// it back.
const char* const kParam = "MenuClose";

void Set(engine::Animator* panel, int Menu) { SetSlideOpen(panel, kParam, Menu != 0); }

bool IsOpen(const engine::Animator* panel) { return panel && panel->GetBool(kParam); }

}  // namespace

void MainMenuHandler::Start() {
  Music_Manager::PlayTrack(Clip(Track::MainMenu));
  // The stored number runs against the flag: 0, also the default for a missing entry, selects
  // Fahrenheit, and 1 does not.
  GV::FahrenheitUnit = engine::Engine::Get().settings().GetInt("Fahrenheit", 0) <= 0;
}

void MainMenuHandler::LoadMenuOpen(int Menu) { Set(LoadMenu, Menu); }
void MainMenuHandler::NewGameMenuOpen(int Menu) { Set(NewGameMenu, Menu); }
void MainMenuHandler::SettingsOpen(int Menu) { Set(SettingsMenu, Menu); }
void MainMenuHandler::HighscoreOpen(int Menu) { Set(HighscoreMenu, Menu); }
void MainMenuHandler::SeasonMenuOpen(int Menu) { Set(SeasonMenu, Menu); }

void MainMenuHandler::NameMenuOpen(int Menu) {
  if (Menu == 0) {
    Set(NameMenu, 0);
    return;
  }
  // SaveGamePlatz is 0 until a slot is picked, and SlotSeen is asked about slots 1 to 3 alone.
  if (SaveGamePlatz < 1 || SaveGamePlatz > 3) return;
  if (LoadButtonScript::SlotSeen(SaveGamePlatz)) {
    if (SaveGameWarning) SaveGameWarning->SetActive(true);
    if (WarningPop) WarningPop->StartAnim();
    SoundManager::Play(Clip(Sfx::MenuBack));
    return;
  }
  Set(NameMenu, 1);
}

void MainMenuHandler::NameMenuOpenTrotzdem() {
  CloseWarning();
  Set(NameMenu, 1);
}

void MainMenuHandler::CloseWarning() {
  if (SaveGameWarning) SaveGameWarning->SetActive(false);
}

bool MainMenuHandler::AnyOpen() const {
  for (const engine::GameObject* d : Dialogs) {
    if (d && d->activeSelf()) return true;
  }
  for (const engine::Animator* p : {NameMenu, NewGameMenu, SeasonMenu, LoadMenu, SettingsMenu, HighscoreMenu}) {
    if (IsOpen(p)) return true;
  }
  return false;
}

bool MainMenuHandler::CloseTop() {
  // Boxes first (the last one listed lies on top), then the panels from the newest step.
  for (auto it = Dialogs.rbegin(); it != Dialogs.rend(); ++it) {
    if (*it && (*it)->activeSelf()) {
      (*it)->SetActive(false);
      return true;
    }
  }
  // Each call closes one thing. With name entry open over the new-game list, the first call closes
  // name entry and the next one the list.
  for (engine::Animator* p : {NameMenu, NewGameMenu, SeasonMenu, LoadMenu, SettingsMenu, HighscoreMenu}) {
    if (IsOpen(p)) {
      Set(p, 0);
      return true;
    }
  }
  return false;
}

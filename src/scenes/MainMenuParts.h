#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/UI.h"

class MainMenuHandler;
class SaveLoadScript;
class setLangSaveLang;
class LoadButtonScript;
namespace engine {
class Animator;
class Scene;
}  // namespace engine

// The width of a main-menu sheet and of the rows inside it.
constexpr float kSheetW = engine::kViewWidth - 32.0f;
constexpr float kRowW = kSheetW - 32.0f;

// What the builders of the main menu share.
struct MainMenu {
  engine::Scene* scene = nullptr;
  engine::GameObject* canvas = nullptr;  // "Canvas": the front screen and every panel
  engine::GameObject* logic = nullptr;   // "Logic": the scene's non-visual components
  MainMenuHandler* handler = nullptr;
  SaveLoadScript* saver = nullptr;
  setLangSaveLang* language = nullptr;
  LoadButtonScript* loadList = nullptr;
  LoadButtonScript* newGameList = nullptr;
  engine::Animator* background = nullptr;  // its int "BgAnim" picks the street's variant
};

// The animated street behind the menu (its own canvas below "Canvas").
void BuildMainMenuBackground(MainMenu& m);

// Each builds one panel below "Canvas" (closed until opened).
void BuildSlotLists(MainMenu& m);
void BuildSeasonMenu(MainMenu& m);
void BuildNameMenu(MainMenu& m);
void BuildSettingsMenu(MainMenu& m);
void BuildHighscoreMenu(MainMenu& m);

// A panel of the main menu: a paper sheet with a title strip and a close control, drawn
// over a dim layer ("<name>Dim"), that slides in while its bool "MenuClose" is set.
// `close` runs when the close control is tapped.
engine::GameObject& MenuSheet(MainMenu& m, const std::string& name, TextKey titleKey, float y, float h,
                              void (MainMenuHandler::*close)(int));

// A small box over a dim layer for a question ("<name>Dim" and "<name>"), hidden at
// first; shown and popped by the caller. The back key closes it.
engine::GameObject& MenuDialog(MainMenu& m, const std::string& name, float h);

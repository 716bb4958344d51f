/*
 * Keeps the shown language in step with the code stored under "lang". On creation the chooser
 * compares that code with GV::Language and reloads the text table if they differ; a choice by the
 * player sets both and reloads too. The other components here swap a tutorial picture and set the
 * screen resolution.
 */
#include "frontend/LanguageMenu.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progress/GameFlow.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {
engine::SettingsStore& Store() { return engine::Engine::Get().settings(); }
}  // namespace

int setLangSaveLang::IndexOf(const std::string& code) {
  for (size_t i = 0; i < kCodes.size(); ++i) {
    if (code == kCodes[i]) return static_cast<int>(i);
  }
  return -1;
}

void setLangSaveLang::Awake() {
  std::string stored = Store().GetString("lang", "en");
  // A table loaded for another language (a loaded game carries its own code) would show
  // the menu in a language the player did not choose.
  if (stored != GV::Language) {
    GV::Language = stored;
    I18n::Laden();
  }
  if (startLanguage) FirstStart();
}

void setLangSaveLang::FirstStart() {
  // The mark is stored as soon as the menu is shown, so a player who leaves without choosing is
  // not asked again until ResetFirstStart.
  if (Store().GetInt("firstStart", 0) > 0) return;
  if (langMenu) langMenu->SetActive(true);
  Store().SetInt("firstStart", 1);
}

void setLangSaveLang::SetLanguage(const std::string& lang) {
  GV::Language = lang;
  Store().SetString("lang", lang);
  engine::Log().info("Sprache : {}", lang);
  // The store and GV::Language already agree by now, so Awake in the restarted main menu finds no
  // difference and does not load the table again.
  I18n::Laden();
  if (startLanguage) GameFlow::ToMainMenu();
}

void setLangSaveLang::ResetFirstStart() {
  Store().SetInt("firstStart", 0);
  ReturnToSettings = true;
  GameFlow::ToMainMenu();
}

void Tut_Language_changePics::Start() {
  if (Store().GetString("lang", "") == "de") return;
  if (auto* img = gameObject().GetComponent<engine::Image>(); img && !Eng_Pic.empty()) img->sprite = Eng_Pic;
}

void Set_Resolution::Start() {
  if (engine::Platform* p = engine::Engine::Get().platform()) {
    p->SetResolution(x, y, true);
    p->SetResolution(static_cast<int>(engine::kViewWidth), static_cast<int>(engine::kViewHeight), true);
  }
}

void Set_Resolution::Update() {
  if (!update) return;
  // Cleared before the call, so one setting of the flag makes one request, and none is left over
  // when there is no platform.
  update = false;
  if (engine::Platform* p = engine::Engine::Get().platform()) p->SetResolution(x, y, true);
}

/*
 * Ties the options panel to the settings store. The temperature and background toggles write the
 * new value and then call the loader that reads it back, so the widgets show what is stored. A
 * change of save mode also starts the main menu again and leaves a static flag for the new one.
 * The full-screen switch stores nothing here and follows the engine's state.
 */
#include "frontend/OptionsMenu.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "frontend/LanguageMenu.h"
#include "persist/SaveLoadScript.h"
#include "progress/GameFlow.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"

using GV = Game_Variables;

namespace {

engine::SettingsStore& Store() { return engine::Engine::Get().settings(); }

}  // namespace

void OptionsMenu::Awake() {
  // Outside the main menu nothing is loaded here, and the background keeps its state until
  // ChangeBGAnim is called.
  if (!isMainMenu) return;
  SaveLoadScript::LoadFromSettingsStore();
  ChangeBGAnim();
}

void OptionsMenu::Start() {
  loadTemperature();
  ToggleFlag();
}

void OptionsMenu::OnEnable() {
  // Repeated each time the panel is enabled, so a save mode or unit changed elsewhere is picked
  // up.
  ShowToggle();
  loadTemperature();
}

void OptionsMenu::loadTemperature() {
  int v = Store().GetInt("Fahrenheit", 0);
  GV::FahrenheitUnit = v <= 0;
  if (TempText) TempText->text = v <= 0 ? "°F" : "°C";
}

void OptionsMenu::ToggleTemperature() {
  // A missing entry or 0 shows °F and becomes 1, which shows °C; the next press brings back 0.
  Store().SetInt("Fahrenheit", Store().GetInt("Fahrenheit", 0) <= 0 ? 1 : 0);
  loadTemperature();
}

void OptionsMenu::ToggleFlag() {
  engine::Log().debug("<color=red>FLAG TOGGLE </color>");
  // Each language by its own name, as the language menu shows it.
  const int i = setLangSaveLang::IndexOf(GV::Language);
  // An unknown code leaves the flag and name as they were. Otherwise one index serves both lists,
  // which must keep the order of kCodes: "de" is 1, giving "ui/flag_de" and "Deutsch".
  if (i < 0) return;
  if (Flag && static_cast<size_t>(i) < Flags.size()) Flag->sprite = Flags[static_cast<size_t>(i)];
  if (LangText) LangText->text = setLangSaveLang::kNames[static_cast<size_t>(i)];
}

void OptionsMenu::ChangeBGAnim() {
  int value = Store().GetInt("BG_Anim", 0);
  for (engine::Animator* a : BG_Anim)
    if (a) a->SetInteger("BgAnim", value);
  if (BG_Anim_Toggle) BG_Anim_Toggle->SetActive(value <= 0);
}

void OptionsMenu::ToggleBGAnim() {
  Store().SetInt("BG_Anim", Store().GetInt("BG_Anim", 0) != 1 ? 1 : 0);
  ChangeBGAnim();
}

void OptionsMenu::ShowToggle() {
  if (isMainMenu && AlternativeSave) AlternativeSave->gameObject().SetActive(GV::SettingsStoreSave != 0);
}

void OptionsMenu::ToggleAlternate() {
  GV::SettingsStoreSave = GV::SettingsStoreSave == 0 ? 1 : 0;
  Store().SetInt("SettingsStoreSave", GV::SettingsStoreSave);
  // Read back from the store, so 99 in the log means that no value is held there.
  engine::Log().info("save mode is now {}", Store().GetInt("SettingsStoreSave", 99));
  ShowToggle();
  // The main menu comes back in the new save mode, its settings open where they were.
  SaveModeSwitched = true;
  GameFlow::ToMainMenu();
}

void OptionsMenu::Test() { engine::Log().info("{}", FloatText(GV::moneyIncome[19])); }

void FullscreenSwitch::Awake() {
  if (!toggle) return;
  // The state is taken over before the handler is attached, so this first setting does not reach
  // SetFullscreen.
  toggle->SetIsOn(engine::Engine::Get().Fullscreen(), false);
  toggle->onValueChanged = [](bool on) { engine::Engine::Get().SetFullscreen(on); };
}

void FullscreenSwitch::Update() {
  if (toggle && toggle->isOn != engine::Engine::Get().Fullscreen())
    toggle->SetIsOn(engine::Engine::Get().Fullscreen(), false);
}

#include "persist/StoredSettings.h"

#include "engine/Engine.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

void ApplyStoredSettings() {
  engine::SettingsStore& s = engine::Engine::Get().settings();
  // Until the player picks a language the game runs as on a first start.
  if (s.HasKey("lang")) GV::Language = s.GetString("lang", "en");
  GV::SettingsStoreSave = s.GetInt("SettingsStoreSave", 0);
  GV::UnlockedSeasons = s.GetInt("UnlockedSeasons", 0);
  GV::FahrenheitUnit = s.GetInt("Fahrenheit", 0) <= 0;
  GV::Music_Sound = s.GetFloat("Music", 1.0f);
  GV::FX_Sound = s.GetFloat("SFX", 1.0f);
}

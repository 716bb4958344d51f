#include "persist/StoredSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

void ApplyStoredSettings() {
  engine::SettingsStore& s = engine::Engine::Get().settings();
  // Until the player picks a language the game runs as on a first start.
  if (s.HasKey("lang")) GV::Language = s.GetString("lang", "en");
  GV::SettingsStoreSave = s.GetInt("SettingsStoreSave", 0);
  GV::UnlockedSeasons = s.GetInt("UnlockedSeasons", 0);
  GV::FahrenheitUnit = s.GetInt("Fahrenheit", 0) <= 0;
  GV::Music_Sound = StoredSettings::ReadVolume("Music");
  GV::FX_Sound = StoredSettings::ReadVolume("SFX");
}

namespace StoredSettings {

namespace {
// Room for the rounding of the volume steps, far less than one step.
constexpr float kStepDrift = 1e-3f;
}  // namespace

float ValidVolume(float volume, float fallback) {
  if (!std::isfinite(volume)) return fallback;
  if (volume >= -kStepDrift && volume <= 1.0f + kStepDrift) return volume;
  return std::clamp(volume, 0.0f, 1.0f);
}

float ReadVolume(const std::string& key) {
  float stored = engine::Engine::Get().settings().GetFloat(key, 1.0f);
  float volume = ValidVolume(stored);
  if (volume != stored) engine::Log().warn("stored volume {} was {}; {} is used", key, stored, volume);
  return volume;
}

bool WriteVolume(const std::string& key, float volume) {
  return engine::Engine::Get().settings().SetFloat(key, ValidVolume(volume));
}

}  // namespace StoredSettings

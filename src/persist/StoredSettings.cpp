/*
 * Copies the stored settings into the live game state and keeps volumes and open seasons within
 * their fields' rules. Reading corrects only the value handed on and logs a warning; the store
 * itself is not rewritten. WriteVolume applies the same correction before storing.
 */
#include "persist/StoredSettings.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/GameFields.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

namespace {

// The stored settings that hold a field's value keep that field's rule.
const GameField& FieldFor(const std::string& key) {
  // Looked up once, on the first call, and kept for later ones.
  static const GameField* music = FindGameField("Music_Sound");
  static const GameField* sfx = FindGameField("FX_Sound");
  static const GameField* seasons = FindGameField("UnlockedSeasons");
  if (key == "Music") return *music;
  if (key == "SFX") return *sfx;
  // Any other key gets the seasons rule, so a further ranged setting needs its own line above.
  return *seasons;
}

}  // namespace

void ApplyStoredSettings() {
  engine::SettingsStore& s = engine::Engine::Get().settings();
  // Until the player picks a language the game runs as on a first start.
  if (s.HasKey("lang")) GV::Language = s.GetString("lang", "en");
  GV::SettingsStoreSave = s.GetInt("SettingsStoreSave", 0);
  GV::UnlockedSeasons = StoredSettings::ReadUnlockedSeasons();
  // The comparison turns the number round: 0 or no stored value gives true, 1 gives false.
  GV::FahrenheitUnit = s.GetInt("Fahrenheit", 0) <= 0;
  GV::Music_Sound = StoredSettings::ReadVolume("Music");
  GV::FX_Sound = StoredSettings::ReadVolume("SFX");
}

namespace StoredSettings {

float ValidVolume(float volume, float fallback) {
  // Must come before the clamp: NaN compares false with both bounds, so comparisons alone could
  // let it through.
  if (!std::isfinite(volume)) return fallback;
  return static_cast<float>(ClampToRule(FieldFor("SFX").rule, volume));
}

float ReadVolume(const std::string& key) {
  float stored = engine::Engine::Get().settings().GetFloat(key, 1.0f);
  float volume = ValidVolume(stored);
  // NaN differs from every number, so a stored NaN is logged too.
  if (volume != stored) engine::Log().warn("stored volume {} was {}; {} is used", key, stored, volume);
  return volume;
}

bool WriteVolume(const std::string& key, float volume) {
  return engine::Engine::Get().settings().SetFloat(key, ValidVolume(volume));
}

int ReadUnlockedSeasons() {
  int stored = engine::Engine::Get().settings().GetInt("UnlockedSeasons", 0);
  // A stored 5 becomes 2, and -1 becomes 0.
  int seasons = static_cast<int>(ClampToRule(FieldFor("UnlockedSeasons").rule, stored));
  if (seasons != stored) engine::Log().warn("stored UnlockedSeasons was {}; {} is used", stored, seasons);
  return seasons;
}

}  // namespace StoredSettings

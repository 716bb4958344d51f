#pragma once

#include <string>

// Puts the stored settings into their live copies when the game starts, wherever it
// starts (main menu, a saved game or a script): the language once one was chosen, the
// save mode, the open seasons, the temperature unit and the volumes.
void ApplyStoredSettings();

// The rules of the stored settings whose values have a meaning range. The readers and the
// writers of these keys apply the same rule, so the store never holds what a reader would
// refuse.
namespace StoredSettings {

// A sound volume ("SFX", "Music"): finite and within 0..1. The steps of 0.1 may drift a
// hair past either end (ten steps down from 1 end at -7.45e-08); such a value stays as it
// is. Anything further out is clamped, and NaN or infinity gives `fallback`.
float ValidVolume(float volume, float fallback = 1.0f);

// Reads a volume key through the rule.
float ReadVolume(const std::string& key);
// Stores a volume through the rule; false when the store could not be written.
bool WriteVolume(const std::string& key, float volume);

}  // namespace StoredSettings

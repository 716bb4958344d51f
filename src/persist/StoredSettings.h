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

// A sound volume ("SFX", "Music") by the rule of FX_Sound and Music_Sound: 0 to 1 with room
// for the drift of the steps of 0.1 (ten steps down from 1 end at -7.45e-08). A value
// further out is brought to the nearest bound; NaN or infinity gives `fallback`.
float ValidVolume(float volume, float fallback = 1.0f);

// Reads a volume key through the rule.
float ReadVolume(const std::string& key);
// Stores a volume through the rule; false when the store could not be written.
bool WriteVolume(const std::string& key, float volume);
// "UnlockedSeasons" by the rule of its field (0 to 2).
int ReadUnlockedSeasons();

}  // namespace StoredSettings

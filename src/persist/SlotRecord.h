#pragma once

#include <string>

// What a game keeps beside its save text: the facts of a game that the 120 values of the
// save do not carry, so that the save text keeps its format. They are the way to win chosen
// at the start (Spielmodi), whether the game was won (Spielgewonnen) and, when the window
// closed between days, the forecast of the day not yet played (WetterArt, Wetter).
//
// The record lies beside its slot in the same save mode: the file "SaveGame1.sav.game" of
// the data folder, or the stored setting "/SaveGame1.sav.game". It is written after the
// save text and names it by a checksum, so a record that belongs to another save of the
// slot (a crash between the two writes, a save of an older version) is never applied: the
// game then loads with the defaults, as a save without a record does. Lines of
// "name=value", values in the save file's text form and kept to their fields' rules.
namespace slot_record {

// The record's name beside a slot key: "/SaveGame1.sav" -> "/SaveGame1.sav.game".
std::string NameOf(const std::string& slot);

// The record of the current state for a save text; with the forecast when asked.
std::string Text(const std::string& saveText, bool withForecast);
// Writes it beside the slot in the current save mode; false when the write failed.
bool Write(const std::string& slot, const std::string& saveText, bool withForecast);

// Applies a record to the state when it belongs to the save text and is sound: the mode,
// the won flag and a kept forecast. Otherwise the state gets the defaults (the reputation
// mode, not won, a forecast drawn anew) and `why` (may be null) says why. True when the
// record was applied.
bool ApplyText(const std::string& recordText, const std::string& saveText, std::string* why = nullptr);
// The same with the record stored beside the slot (none stored: the defaults).
bool Apply(const std::string& slot, const std::string& saveText);

// Removes the record beside the slot in the current save mode.
void Erase(const std::string& slot);

}  // namespace slot_record

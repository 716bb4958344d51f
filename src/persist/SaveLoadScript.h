#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"

// Saving and loading a game: one line of 120 values joined by "%SAVE%", kept in a file of
// the data folder named by the slot key, or in the stored settings under the slot key when
// the save mode says so. Also the stored-settings operations and new games.
class SaveLoadScript : public engine::Component {
 public:
  static inline const std::string Trenner = "%SAVE%";
  static inline std::string SaveGamenr;
  static constexpr int kValueCount = 120;
  static inline const std::array<std::string, 3> kSlots = {"/SaveGame1.sav", "/SaveGame2.sav", "/SaveGame3.sav"};

  static inline const std::string kDefaultName = "SaveGame";
  // The most characters a typed name keeps.
  static constexpr size_t kNameLimit = 64;
  // What the name field takes: a name that the lists and the field can show whole.
  static constexpr size_t kTypedNameLimit = 24;
  std::string SaveGameName = kDefaultName;

  void Awake() override;

  // Writes the current state into the slot `Spielstand`, and beside it what the 120 values
  // do not carry (slot_record: the mode, the won flag, with `keepForecast` the coming day's
  // forecast). False when a write failed (a failed save text leaves the previous save whole).
  static bool SaveGame(bool keepForecast = false);
  // Reads a slot into the state, with what its record keeps beside it, and goes to the
  // management scene of its season. The whole text is checked first: on any fault nothing
  // changes, no scene loads, and it is logged.
  static bool LoadGame(const std::string& Spielstand);
  static void NewGame(const std::string& Spielstand);
  static void setSaveGamenr(const std::string& Savegamenummer) { SaveGamenr = Savegamenummer; }
  void SaveGamename(const std::string& Savegamenamestring);
  // Starts the new game and saves it at once; false when that save failed (the game goes
  // on, and the caller tells the player).
  bool NeuesSpiel();

  static void LoadFromSettingsStore();
  static void SaveToSettingsStore();
  static void killSeasonProgress();

  static std::string saveFloatArray(const float* values, size_t count);
  static std::array<float, 100> loadFloatArray(const std::string& saveString);
  static void TestSaveLoadFloatArray();

  // The save text of the current state.
  static std::string SaveText();
  // Checks a save text and, when it is sound, assigns it; `error` says what is wrong.
  static bool ApplySaveText(const std::string& text, std::string* error);
  // The same check without assigning anything: would LoadGame take this text?
  static bool CheckSaveText(const std::string& text, std::string* error);
  // The stored text of a slot in the current save mode, or nothing when absent. When
  // something is stored that cannot be read (a file that is no file, or too large),
  // `unreadable` (may be null) says why; it stays empty for a slot that is simply absent.
  static std::optional<std::string> ReadSlot(const std::string& slot, std::string* unreadable = nullptr);
  // The season a sound save text gives the game (0 for texts of 97 and 98 values).
  static int SeasonOf(const std::string& text);

  // A slot whose text the loader refuses is moved out of the way, so that no new game can
  // overwrite it: the file "SaveGame1.sav" becomes "SaveGame1.sav.damaged" (older ones move
  // on to "...damaged-2" and "...damaged-3"; three are kept), and in the stored-settings
  // mode the text moves to the key "/SaveGame1.sav.damaged" the same way. Returns the name
  // it now has, or "" when it could not be moved (it then stays where it was).
  static std::string SetAsideDamaged(const std::string& slot, const std::string& why);
  // What was moved aside from a slot in the current save mode (in this run, or a kept copy
  // from an earlier one), for the menus to tell the player; the menus ask only while the
  // slot is empty, so a new game in the slot ends the telling.
  struct SetAside {
    std::string keptAs;  // "SaveGame1.sav.damaged"
    std::string why;     // what the loader found wrong
  };
  static std::optional<SetAside> SetAsideFrom(const std::string& slot);
  static void ResetSetAside();
  static constexpr int kDamagedKept = 3;
  // A name without the separators of the save and highscore files.
  static std::string StoredName(const std::string& name);
  // A typed name in the form it is stored and shown: whole UTF-8 characters without
  // control characters, at most kNameLimit of them, no separators, no outer blanks.
  static std::string SafeName(const std::string& typed);
};

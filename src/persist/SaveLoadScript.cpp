/*
 * Turns the game state into one text of separated values and back, and keeps such texts in named
 * slots. GV::SettingsStoreSave decides on each access whether a slot lives in the settings store
 * or the data folder, so LoadFromSettingsStore has to run before slots are used. A value is known
 * only by its position in kOrder, which writer and reader share through Field. Saving builds the
 * text, stores it and then writes the slot record; loading checks the whole text before it changes
 * the state. A slot that cannot be read or fails the check is moved to a ".damaged" name instead
 * of being loaded.
 */
#include "persist/SaveLoadScript.h"

#include <cmath>
#include <map>
#include <string_view>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persist/SlotRecord.h"
#include "persist/StoredSettings.h"
#include "progress/GameFlow.h"
#include "state/GameFields.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"

using GV = Game_Variables;

namespace {

// The save file's values in order; four research levels appear twice.
constexpr const char* kOrder[SaveLoadScript::kValueCount] = {"Rezept_Zitrone",
                                                             "Rezept_Zucker",
                                                             "Rezept_Eis",
                                                             "Menge_Zitronen",
                                                             "Menge_Zucker",
                                                             "Menge_Eis",
                                                             "Menge_Becher",
                                                             "Werbung",
                                                             "Reputation",
                                                             "Limo_Quali",
                                                             "Freundlichkeit",
                                                             "Serving_Speed",
                                                             "gesammtbediendauer",
                                                             "GeduldUpgrades",
                                                             "Geld",
                                                             "PreisproBecher",
                                                             "Limonade",
                                                             "Spieltag",
                                                             "Language",
                                                             "Flyerleft",
                                                             "SocialMedialeft",
                                                             "Newspaperleft",
                                                             "Radioleft",
                                                             "TVleft",
                                                             "Entsafter",
                                                             "Sonnenschirm",
                                                             "Abfüllsystem",
                                                             "Kassensystem",
                                                             "Eismaschiene",
                                                             "HighendEntsafter",
                                                             "HighendAbfüllsystem",
                                                             "HighendEismaschiene",
                                                             "WelchesLVL",
                                                             "Forschung_MarktAnalyse",
                                                             "Forschung_Produktivität",
                                                             "Forschung_Verhandlungsgeschick",
                                                             "Forschung_Vermarktung",
                                                             "Forschung_Verkauf",
                                                             "WelcherStand",
                                                             "CoolerStand",
                                                             "PavillonStand",
                                                             "ZitronenHaus",
                                                             "FoodTruck",
                                                             "laufende_Forschung",
                                                             "WelcheForschung",
                                                             "RestForschungsTage",
                                                             "Forschung_Produktivität",
                                                             "Forschung_Verhandlungsgeschick",
                                                             "Forschung_Verkauf",
                                                             "Forschung_Vermarktung",
                                                             "LVL_Freigeschalten",
                                                             "Rep_Nachbarschaft",
                                                             "Rep_Skatepark",
                                                             "Rep_Innenstadt",
                                                             "Rep_Einkaufszentrum",
                                                             "Rep_Strand",
                                                             "SaveGameName",
                                                             "CupsPerPitcher",
                                                             "WerbungsWarnungsAnzeigeDeaktivieren",
                                                             "Kunden_Bedient",
                                                             "Kunden_Warten",
                                                             "Kunden_zuTeuer",
                                                             "GesammtzufriedenheitsCounter",
                                                             "Gesammteinnahmen",
                                                             "Goal1_6",
                                                             "Goal9_12",
                                                             "Goal14_16",
                                                             "Goal17_19",
                                                             "AlleUpgrades",
                                                             "AlleStands",
                                                             "Allezufrieden",
                                                             "KundenHappy",
                                                             "alleAchivements",
                                                             "GamePoints",
                                                             "AbgeschlosseneForschung",
                                                             "gekaufteUpgrades",
                                                             "gekaufteStands",
                                                             "geschmolzenesEis",
                                                             "geschalteneWerbung",
                                                             "Werbevideo",
                                                             "GameGoalsCounter",
                                                             "SecretsUnlocked",
                                                             "ZitronenMaxMenge",
                                                             "ZuckerMaxMenge",
                                                             "EisMaxMenge",
                                                             "BecherMaxMenge",
                                                             "Rep_HelloweenTown",
                                                             "PerfekteRezepte",
                                                             "alleRezepte",
                                                             "Rep_Retro",
                                                             "LVL1Profil",
                                                             "LVL2Profil",
                                                             "LVL3Profil",
                                                             "LVL4Profil",
                                                             "LVL5Profil",
                                                             "LVL6Profil",
                                                             "LVL7Profil",
                                                             "BoomBox",
                                                             "Season",
                                                             "Rep_School",
                                                             "Rep_Street",
                                                             "Rep_Subway",
                                                             "Rep_Park",
                                                             "Rep_Football",
                                                             "Rep_Marina",
                                                             "Rep_Arcade",
                                                             "GoalS2_1_3",
                                                             "GoalsS2_4_5",
                                                             "GoalsS2_6_7",
                                                             "GoalS2_10_12",
                                                             "GoalS2_13_15",
                                                             "GoalS2_16_18",
                                                             "AllResearch",
                                                             "AllAdvertisingOneDay",
                                                             "HappyInARow",
                                                             "GoalS2_12_13",
                                                             "SecretLvlPlayed",
                                                             "SecretLvl2Unlocked",
                                                             "MenuSpeed",
                                                             "NeonSign"};

// The save file carries exactly the fields that the field list marks Saved; a field added
// to one and not to the other does not compile.
struct ListedField {
  std::string_view name;
  bool saved;
};
// The include expands the field list with GAME_FIELD defined as one row of this table: the name
// becomes a string, the saved column a bool, and the other columns are dropped.
constexpr ListedField kListed[] = {
#define GAME_FIELD(type, name, init, saved, rule, close) {#name, SaveFlag::saved == SaveFlag::Saved},
#include "state/GameFieldList.h"
#undef GAME_FIELD
};

constexpr bool InOrder(std::string_view name) {
  for (const char* n : kOrder)
    if (name == n) return true;
  return false;
}

// Compares both ways: each name in kOrder must be marked Saved, and each Saved field must occur in
// kOrder. Positions are not compared, so swapping two names still compiles but gives existing
// saves a different meaning. A value added at the end raises kValueCount, and ReadSaveText then
// refuses texts of the former length unless it gets a case for them.
constexpr bool OrderHoldsTheSavedFields() {
  for (const char* n : kOrder) {
    bool listedSaved = false;
    for (const ListedField& f : kListed) listedSaved = listedSaved || (f.name == n && f.saved);
    if (!listedSaved) return false;
  }
  for (const ListedField& f : kListed)
    if (f.saved && !InOrder(f.name)) return false;
  return true;
}
static_assert(OrderHoldsTheSavedFields(), "the save order and the Saved column of GameFieldList.h differ");

// Looks the names up once, on the first call, and keeps the pointers for later calls. The index
// must lie in 0 to kValueCount - 1; the static_assert above ensures that each name looked up is in
// the field list.
const GameField& Field(int i) {
  static std::array<const GameField*, SaveLoadScript::kValueCount> fields = [] {
    std::array<const GameField*, SaveLoadScript::kValueCount> f{};
    for (int k = 0; k < SaveLoadScript::kValueCount; ++k) f[static_cast<size_t>(k)] = FindGameField(kOrder[k]);
    return f;
  }();
  return *fields[static_cast<size_t>(i)];
}

// Keeps empty pieces, so positions stay true: "a%SAVE%%SAVE%b" gives "a", "" and "b", and an empty
// text gives one empty piece. The separator must not be empty, or pos would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& sep) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (true) {
    size_t end = text.find(sep, pos);
    if (end == std::string::npos) {
      parts.push_back(text.substr(pos));
      return parts;
    }
    parts.push_back(text.substr(pos, end - pos));
    pos = end + sep.size();
  }
}

engine::Engine& E() { return engine::Engine::Get(); }

}  // namespace

std::string SaveLoadScript::StoredName(const std::string& name) {
  // Each separator begins and ends with "%": besides the separators themselves, a text may
  // not end in one without its last "%", or the separator after it would complete it.
  static const char* const kSeparators[] = {"%SAVE%", "%Wert%", "%Score%", "%Liste%"};
  std::string s = name;
  // Another pass is needed when removing a later separator joins an earlier one: in "%SA%Wert%VE%"
  // the first pass finds no "%SAVE%", takes out "%Wert%" and thereby leaves "%SAVE%" for the
  // second. The loop ends because each change shortens the text.
  for (bool changed = true; changed;) {
    changed = false;
    for (const char* sep : kSeparators) {
      std::string token = sep;
      // Searches from the start again after each removal, since the two sides may close up to the
      // same separator: "%SA%SAVE%VE%" becomes "%SAVE%" and then nothing.
      for (size_t at = s.find(token); at != std::string::npos; at = s.find(token)) {
        s.erase(at, token.size());
        changed = true;
      }
      // For example "Tom%SAVE" followed by the separator reads "Tom%SAVE%SAVE%"; Split would cut
      // after "Tom" and start the next value with "SAVE%".
      std::string head = token.substr(0, token.size() - 1);
      if (s.size() >= head.size() && s.compare(s.size() - head.size(), head.size(), head) == 0) {
        s.erase(s.size() - head.size());
        changed = true;
      }
    }
  }
  return s;
}

// Filters the characters first, then removes separators, then trims spaces. The result is empty
// when nothing usable was typed, which SaveGamename answers with the default name.
std::string SaveLoadScript::SafeName(const std::string& typed) {
  // Whole UTF-8 characters only, without control characters (a save is one line and the
  // lists draw every character).
  std::string clean;
  // Counts characters kept, not bytes, so an accented letter uses up one place of kNameLimit and a
  // dropped control character none.
  size_t count = 0;
  for (size_t i = 0; i < typed.size() && count < kNameLimit;) {
    auto c = static_cast<unsigned char>(typed[i]);
    // The lead byte tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. A
    // continuation byte such as 0xA4 gives 0 and counts as broken here.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The length test comes first because the loop below and the 0xC2 test read the following
    // bytes; a character cut off at the end of the text is refused here.
    bool ok = len > 0 && i + len <= typed.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(typed[i + k]) & 0xC0) == 0x80;
    if (!ok) {
      // Skips one byte rather than the announced length, so a good character behind a broken lead
      // byte survives: from 0xC3 0x41 the "A" is kept.
      ++i;
      continue;
    }
    // The last case is the second control block, U+0080 to U+009F, which UTF-8 writes as 0xC2 0x80
    // to 0xC2 0x9F.
    bool control = c < 0x20 || c == 0x7F || (c == 0xC2 && static_cast<unsigned char>(typed[i + 1]) < 0xA0);
    if (!control) {
      clean.append(typed, i, len);
      ++count;
    }
    i += len;
  }
  // Trimming comes after this because a removed separator can bare a space: "Tom %SAVE%" becomes
  // "Tom " and then "Tom". SaveText runs StoredName once more, which covers a separator's
  // beginning bared by the trimming.
  clean = StoredName(clean);
  size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

namespace {

// Slots moved aside in this process, by save mode and slot key.
std::map<std::pair<int, std::string>, SaveLoadScript::SetAside>& SetAsideRecord() {
  // The number in the key is 1 for the settings store and 0 for the data folder, so a slot name
  // used in both has two separate entries.
  static std::map<std::pair<int, std::string>, SaveLoadScript::SetAside> record;
  return record;
}

// Generation 1 is the newest and has no number: slot "x" gives "x.damaged", then "x.damaged-2" for
// the one before it, and so on.
std::string DamagedName(const std::string& slot, int generation) {
  return slot + ".damaged" + (generation > 1 ? std::string("-") + std::to_string(generation) : std::string());
}

}  // namespace

// Writes kValueCount values with a separator between neighbours and none at the end, so Split
// returns exactly kValueCount pieces.
std::string SaveLoadScript::SaveText() {
  std::string text;
  for (int i = 0; i < kValueCount; ++i) {
    if (i) text += Trenner;
    const GameField& f = Field(i);
    // Texts never carry a separator, so a typed name cannot shift the values after it;
    // numbers keep their field's rule, so the reader takes back whatever was written.
    bool clamped = false;
    text += f.type == FieldType::String ? StoredName(FieldText(f)) : StoredFieldText(f, &clamped);
    if (clamped)
      engine::Log().warn("{} = {} lies outside its range; it is saved as the nearest value", f.name, FieldText(f));
  }
  return text;
}

// Stores the text under GV::Spielstand in the current mode. The result is also false when only the
// slot record could not be written; the new save text is then already in place.
bool SaveLoadScript::SaveGame(bool keepForecast) {
  std::string text = SaveText();
  // Drops this process's note about a damaged save in the slot, before the write and whether or
  // not that succeeds. The copy kept under the ".damaged" name is not deleted.
  SetAsideRecord().erase({GV::SettingsStoreSave != 0 ? 1 : 0, GV::Spielstand});
  if (GV::SettingsStoreSave != 0) {
    if (!E().settings().SetString(GV::Spielstand, text)) {
      engine::Log().error("the game could not be saved to the stored settings under {}", GV::Spielstand);
      return false;
    }
  } else if (!E().data().WriteText(GV::Spielstand, text)) {
    engine::Log().error("the game could not be saved to {}", GV::Spielstand);
    return false;
  }
  // After the save text, so that a failed save text leaves the old record with its save.
  return slot_record::Write(GV::Spielstand, text, keepForecast);
}

// In the settings store a missing slot comes back as an empty text, so the result holds a value
// there and `unreadable` stays empty. In the data folder a missing result alone does not mean
// damage; only a filled `unreadable` does, and LoadGame moves a slot aside on that sign alone.
std::optional<std::string> SaveLoadScript::ReadSlot(const std::string& slot, std::string* unreadable) {
  if (unreadable) unreadable->clear();
  if (GV::SettingsStoreSave != 0) return E().settings().GetString(slot, "");
  std::string why;
  std::optional<std::string> text = E().data().ReadText(slot, &why);
  // Something is there but cannot be read: that is a damaged slot, never an empty one.
  if (!text && unreadable && E().data().Occupied(slot)) *unreadable = "the file cannot be read: " + why;
  return text;
}

int SaveLoadScript::SeasonOf(const std::string& text) {
  // Position of "Season" in kOrder, counted from 0. It must move along if a value is ever inserted
  // before it.
  constexpr size_t kSeasonPiece = 98;
  std::vector<std::string> pieces = Split(std::string(engine::StoredTextBody(text)), Trenner);
  int season = 0;
  // Texts of 97 or 98 pieces end before the season and count as season 0. A piece that is no whole
  // number gives -1, which keeps it apart from the first season.
  if (pieces.size() > kSeasonPiece && !ParseIntText(pieces[kSeasonPiece], season)) season = -1;
  return season;
}

// Returns the name under which the save was kept, or an empty text when the move failed; in that
// case no note is recorded and the slot record stays.
std::string SaveLoadScript::SetAsideDamaged(const std::string& slot, const std::string& why) {
  const bool inSettings = GV::SettingsStoreSave != 0;
  std::string name = DamagedName(slot, 1);
  if (inSettings) {
    engine::SettingsStore& s = E().settings();
    // Runs from the oldest generation down, so no copy is overwritten before it has moved on. With
    // three kept, "-2" goes to "-3" and then the unnumbered one to "-2"; the former "-3" is lost.
    for (int g = kDamagedKept; g > 1; --g) {
      if (s.HasKey(DamagedName(slot, g - 1))) s.SetString(DamagedName(slot, g), s.GetString(DamagedName(slot, g - 1)));
    }
    // The copy is made before the slot is emptied, and a failed copy skips the emptying, so the
    // text is at no point gone from both places.
    if (!s.SetString(name, s.GetString(slot, "")) || !s.SetString(slot, "")) {
      engine::Log().error("the damaged save {} could not be kept aside; it stays in its slot", slot);
      return "";
    }
  } else {
    const engine::DataFolder& d = E().data();
    // The same shift from the oldest down, done by renaming; generations that do not exist are
    // passed over.
    for (int g = kDamagedKept; g > 1; --g) {
      if (d.Exists(DamagedName(slot, g - 1))) d.Rename(DamagedName(slot, g - 1), DamagedName(slot, g));
    }
    if (!d.Rename(slot, name)) {
      engine::Log().error("the damaged save {} could not be kept aside; it stays in its slot", slot);
      return "";
    }
  }
  // The record beside belonged to the save that went aside.
  slot_record::Erase(slot);
  // Only the name told to callers and the log loses its leading slash. This must stay behind the
  // storage calls, which need the full name.
  if (!name.empty() && name.front() == '/') name.erase(0, 1);
  engine::Log().warn("the damaged save {} was kept as {} ({})", slot, name, why);
  // Filed under the slot's own name and store, so SetAsideFrom can give the exact reason for as
  // long as the process runs.
  SetAsideRecord()[{inSettings ? 1 : 0, slot}] = {name, why};
  return name;
}

// Asks this process's notes first, as they carry the real reason, and only then looks for a kept
// copy in the current store.
std::optional<SaveLoadScript::SetAside> SaveLoadScript::SetAsideFrom(const std::string& slot) {
  auto& record = SetAsideRecord();
  auto it = record.find({GV::SettingsStoreSave != 0 ? 1 : 0, slot});
  if (it != record.end()) return it->second;
  // Kept aside by an earlier run: told until the slot holds a game again.
  std::string name = DamagedName(slot, 1);
  // In the settings store an empty text counts as no copy; in the data folder the file's existence
  // is enough.
  const bool kept = GV::SettingsStoreSave != 0 ? !E().settings().GetString(name, "").empty() : E().data().Exists(name);
  if (!kept) return std::nullopt;
  if (!name.empty() && name.front() == '/') name.erase(0, 1);
  return SetAside{name, "it could not be read and was kept aside"};
}

// Forgets the notes only. Copies in the store remain, so SetAsideFrom can still report them, with
// its general reason.
void SaveLoadScript::ResetSetAside() { SetAsideRecord().clear(); }

namespace {

// Checks a save text piece by piece; assigns it only when every piece is sound and
// `apply` is set.
bool ReadSaveText(const std::string& text, std::string* error, bool apply) {
  using SLS = SaveLoadScript;
  // Callers may pass no error text; the reason is then dropped and only the result tells of the
  // failure.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // A text an editor touched may carry a byte-order mark and a line end; the game writes neither.
  std::vector<std::string> pieces = Split(std::string(engine::StoredTextBody(text)), SLS::Trenner);
  size_t n = pieces.size();
  // 97 pieces (first generation), 98 (second) or 120 and more (pieces beyond are ignored).
  if (n < 97) return fail("only " + std::to_string(n) + " values (at least 97 expected)");
  // Sizes 99 to 119 match no known layout, so such a text is refused as a whole instead of being
  // filled up.
  if (n > 98 && n < static_cast<size_t>(SLS::kValueCount))
    return fail(std::to_string(n) + " values: the text is cut short");
  // The number of values to read: 97 or 98 for the short layouts, otherwise kValueCount. A text of
  // 125 pieces is read up to its 120th.
  size_t last = n >= static_cast<size_t>(SLS::kValueCount) ? SLS::kValueCount : n;

  // Check every piece on a copy of the state first; assign only when all are sound.
  struct Pending {
    const GameField* field;
    std::string text;
  };
  std::vector<Pending> pending;
  for (size_t i = 0; i < last; ++i) {
    const GameField& f = Field(static_cast<int>(i));
    const std::string& piece = pieces[i];
    // Type, range and finiteness by the field's rule, the same the writer keeps.
    std::string why;
    // The first bad piece ends the check with nothing assigned yet. The position in the message
    // counts from 0, like kOrder.
    if (!CheckFieldText(f, piece, &why)) return fail("value " + std::to_string(i) + ": " + why);
    pending.push_back({&f, piece});
  }
  // CheckSaveText ends here, with each piece tested and the state untouched.
  if (!apply) return true;
  // Assigns in file order, so for the four research levels that appear twice the later piece
  // decides (positions 46 to 49 over 34 to 37).
  for (const Pending& p : pending) SetFieldText(*p.field, p.text);
  // A 97-piece text ends just before BoomBox, and without this line the value of the game played
  // before would carry over.
  if (n == 97) GV::BoomBox = false;
  // Season is the 99th value, so both short layouts lack it and belong to the first season.
  if (n < 99) GV::Season = 0;
  return true;
}

}  // namespace

// All or nothing: on false the state is as it was and `error`, if given, holds the reason. On true
// `error` is left alone.
bool SaveLoadScript::ApplySaveText(const std::string& text, std::string* error) {
  return ReadSaveText(text, error, true);
}

bool SaveLoadScript::CheckSaveText(const std::string& text, std::string* error) {
  return ReadSaveText(text, error, false);
}

// Opens the management scene and returns true on success. An empty slot also counts as success if
// the season in memory can be played: the scene then opens with the current state, and
// GV::Spielstand keeps its former slot.
bool SaveLoadScript::LoadGame(const std::string& Spielstand) {
  std::string why;
  std::optional<std::string> text = ReadSlot(Spielstand, &why);
  if (!text) {
    engine::Log().error("save slot {} could not be read", Spielstand);
    // An empty reason means ReadSlot found nothing occupying the slot, so there is nothing to
    // move.
    if (!why.empty()) SetAsideDamaged(Spielstand, why);
    return false;
  }
  if (!text->empty()) {
    std::string error;
    // Checks without applying, so that the season test below can still refuse a sound text while
    // the running game is unchanged.
    if (!CheckSaveText(*text, &error)) {
      engine::Log().error("save slot {} is damaged ({}); nothing was loaded", Spielstand, error);
      SetAsideDamaged(Spielstand, error);
      return false;
    }
    // A game only loads where it can be played on.
    const int season = SeasonOf(*text);
    // A game refused here is sound and therefore stays in its slot, unlike a damaged one. Seasons
    // count from 0 in the save and from 1 in the message.
    if (!GameFlow::CanPlaySeason(season)) {
      engine::Log().error("save slot {} holds a game of season {}, which has no scene here; nothing was loaded",
                          Spielstand, season + 1);
      return false;
    }
    // The game comes back in the language it was played in; the text table follows it at
    // its next use (and the main menu takes the stored choice back).
    ApplySaveText(*text, &error);
    slot_record::Apply(Spielstand, *text);
    // Set only after the load went through: SaveGame writes to this slot, so a refused load must
    // leave the former target in place.
    GV::Spielstand = Spielstand;
  } else {
    engine::Log().warn("save slot {} is empty; nothing was loaded", Spielstand);
    if (!GameFlow::CanPlaySeason(GV::Season)) return false;
  }
  GameFlow::ToManagement();
  return true;
}

// Only selects the slot and opens the scene. It neither resets the state nor saves; NeuesSpiel
// does both for a fresh game.
void SaveLoadScript::NewGame(const std::string& Spielstand) {
  GV::Spielstand = Spielstand;
  GameFlow::ToManagement();
}

// Keeps the cleaned name in this object; it reaches the game state and the save only when
// NeuesSpiel runs, so it has to be called before that.
void SaveLoadScript::SaveGamename(const std::string& Savegamenamestring) {
  // An empty name would leave the slot unnamed in the lists: the default stays instead.
  std::string name = SafeName(Savegamenamestring);
  SaveGameName = name.empty() ? kDefaultName : name;
  engine::Log().info("Dieser Spielstand heist : {}", SaveGameName);
}

// Slot and name are set first because the closing SaveGame reads both from the game state. False
// means the new game was started but its save or slot record could not be written.
bool SaveLoadScript::NeuesSpiel() {
  GV::Spielstand = SaveGamenr;
  GV::SaveGameName = SaveGameName;
  GameFlow::StartNewGame();
  return SaveGame();
}

void SaveLoadScript::Awake() { LoadFromSettingsStore(); }

// Without stored settings the language is "en" and saves go to the data folder (mode 0).
void SaveLoadScript::LoadFromSettingsStore() {
  engine::SettingsStore& s = E().settings();
  GV::Language = s.GetString("lang", "en");
  GV::SettingsStoreSave = s.GetInt("SettingsStoreSave", 0);
  GV::UnlockedSeasons = StoredSettings::ReadUnlockedSeasons();
}

// Writes back the language and the save mode but not the unlocked seasons, which
// LoadFromSettingsStore also reads.
void SaveLoadScript::SaveToSettingsStore() {
  engine::SettingsStore& s = E().settings();
  s.SetString("lang", GV::Language);
  s.SetInt("SettingsStoreSave", GV::SettingsStoreSave);
}

// Changes the stored number only; GV::UnlockedSeasons keeps its value until it is read again.
void SaveLoadScript::killSeasonProgress() { E().settings().SetInt("UnlockedSeasons", 0); }

std::string SaveLoadScript::saveFloatArray(const float* values, size_t count) { return FloatListText(values, count); }

// Returns 100 values whatever the text holds: places without a piece stay 0, and pieces after the
// 100th are ignored.
std::array<float, 100> SaveLoadScript::loadFloatArray(const std::string& saveString) {
  std::array<float, 100> values{};
  std::vector<std::string> parts = Split(saveString, "%sfa%");
  for (size_t i = 0; i < values.size() && i < parts.size(); ++i) {
    if (!ParseFloatText(parts[i], values[i])) {
      engine::Log().error("float list value {} ('{}') is not a number", i, parts[i]);
      // A bad piece costs only its own place; the reset makes that value 0 whatever the parser
      // left there, and the later pieces keep their positions.
      values[i] = 0.0f;
    }
  }
  return values;
}

// Works on the live moneyIncome rather than a copy: after a successful round trip places 13 and 99
// hold 13.3 and 1.2 in the running game.
void SaveLoadScript::TestSaveLoadFloatArray() {
  GV::moneyIncome[13] = 13.3f;
  GV::moneyIncome[99] = 1.2f;
  std::string text = saveFloatArray(GV::moneyIncome.data(), GV::moneyIncome.size());
  engine::Log().info("{}", text);
  // Overwritten between writing and reading, so that 13.3 and 1.2 in the last log line can only
  // have come from the text. Place 99 is the list's last, which also shows that the end is not cut
  // off.
  GV::moneyIncome[13] = 99.0f;
  GV::moneyIncome[99] = 0.0f;
  GV::moneyIncome = loadFloatArray(text);
  engine::Log().info("{} {}", FloatText(GV::moneyIncome[13]), FloatText(GV::moneyIncome[99]));
}

/*
 * Keeps a small text of name=value lines beside each save and puts it back into the game state on
 * loading. Writing runs from Write through Text to the store the save mode selects. Reading runs
 * from Apply, which fetches the text, to ApplyText, which parses it, compares checksums and checks
 * values before it assigns any. Both directions work on static fields of the game state, and Apply
 * leaves them either set from the record or at their defaults. Write and Apply need the very text
 * the slot holds, since the checksum is taken from it.
 */
#include "persist/SlotRecord.h"

#include <cinttypes>
#include <cstdio>
#include <map>
#include <string_view>

#include "day/Wetter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/GameFields.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

namespace {

constexpr const char* kSaveKey = "save";
constexpr const char* kGameFields[] = {"Spielmodi", "Spielgewonnen"};
// The order counts: ApplyText takes entry 0 and entry 1 by index.
constexpr const char* kForecastFields[] = {"WetterArt", "Wetter"};

engine::Engine& E() { return engine::Engine::Get(); }

// Names the save text a record belongs to (FNV-1a, 64 bits, as 16 hex digits). The text
// is taken as its reader takes it, so an editor's byte-order mark or line end changes
// nothing.
std::string Checksum(const std::string& saveText) {
  uint64_t h = 14695981039346656037ull;
  // Unsigned bytes matter here: a signed char above 127 would be sign-extended and flip the high
  // bits of the hash.
  for (unsigned char c : engine::StoredTextBody(saveText)) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // 16 digits and the closing zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, h);
  return hex;
}

// Dereferences without a check, so a name must be one that FindGameField knows.
const GameField& Field(const char* name) { return *FindGameField(name); }

// The two weather fields keep their values; clearing the flag alone marks them as not restored.
void Defaults() {
  GV::Spielmodi = 0;
  GV::Spielgewonnen = false;
  Wetter::ForecastKept = false;
}

}  // namespace

namespace slot_record {

std::string NameOf(const std::string& slot) { return slot + ".game"; }

std::string Text(const std::string& saveText, bool withForecast) {
  std::string text = std::string(kSaveKey) + "=" + Checksum(saveText) + "\n";
  auto add = [&text](const char* name) { text += std::string(name) + "=" + StoredFieldText(Field(name)) + "\n"; };
  for (const char* name : kGameFields) add(name);
  if (withForecast)
    for (const char* name : kForecastFields) add(name);
  return text;
}

bool Write(const std::string& slot, const std::string& saveText, bool withForecast) {
  const std::string name = NameOf(slot);
  const std::string text = Text(saveText, withForecast);
  const bool ok = GV::SettingsStoreSave != 0 ? E().settings().SetString(name, text) : E().data().WriteText(name, text);
  if (!ok) engine::Log().error("what the game keeps beside its save could not be written to {}", name);
  return ok;
}

bool ApplyText(const std::string& recordText, const std::string& saveText, std::string* why) {
  auto fail = [&](const std::string& reason) {
    Defaults();
    if (why) *why = reason;
    return false;
  };
  // A name that occurs twice keeps its last value.
  std::map<std::string, std::string, std::less<>> values;
  std::string_view body = engine::StoredTextBody(recordText);
  while (!body.empty()) {
    const size_t end = body.find('\n');
    std::string_view line = body.substr(0, end);
    // A last line without a line feed is still read: it takes the whole rest, and the empty body
    // then ends the loop.
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return fail("a line without '='");
    // Only the first '=' splits, so "a=b=c" gives the name "a" and the value "b=c".
    values[std::string(line.substr(0, eq))] = std::string(line.substr(eq + 1));
  }
  auto it = values.find(kSaveKey);
  if (it == values.end() || it->second != Checksum(saveText)) return fail("it belongs to another save");
  // Every value is checked before any is taken.
  for (const auto& [name, value] : values) {
    if (name == kSaveKey) continue;
    const GameField* f = FindGameField(name);
    // Names outside the two lists are skipped, so extra lines do not spoil a record, and f is
    // dereferenced only for a listed name.
    bool known = false;
    for (const char* n : kGameFields) known = known || name == n;
    for (const char* n : kForecastFields) known = known || name == n;
    std::string error;
    if (known && !CheckFieldText(*f, value, &error)) return fail(name + ": " + error);
  }
  // Resetting first keeps the previous game's mode or won flag from surviving when the record
  // lacks that line.
  Defaults();
  for (const char* name : kGameFields)
    if (auto v = values.find(name); v != values.end()) SetFieldText(Field(name), v->second);
  auto kind = values.find(kForecastFields[0]);
  auto offset = values.find(kForecastFields[1]);
  // Half a forecast is ignored: with only one of the two values present, ForecastKept stays false.
  if (kind != values.end() && offset != values.end()) {
    SetFieldText(Field(kForecastFields[0]), kind->second);
    SetFieldText(Field(kForecastFields[1]), offset->second);
    Wetter::ForecastKept = true;
  }
  return true;
}

bool Apply(const std::string& slot, const std::string& saveText) {
  const std::string name = NameOf(slot);
  std::optional<std::string> text;
  if (GV::SettingsStoreSave != 0) {
    if (E().settings().HasKey(name)) text = E().settings().GetString(name, "");
  } else if (E().data().Exists(name)) {
    text = E().data().ReadText(name);
  }
  if (!text || text->empty()) {
    Defaults();
    return false;
  }
  std::string why;
  if (!ApplyText(*text, saveText, &why)) {
    engine::Log().warn("{} is not taken ({}); the game loads as a reputation game not yet won", name, why);
    return false;
  }
  return true;
}

void Erase(const std::string& slot) {
  const std::string name = NameOf(slot);
  if (GV::SettingsStoreSave != 0) {
    // The key stays with an empty text, which Apply treats like no record.
    if (E().settings().HasKey(name)) E().settings().SetString(name, "");
  } else if (E().data().Occupied(name)) {
    E().data().Remove(name);
  }
}

}  // namespace slot_record

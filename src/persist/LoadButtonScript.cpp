#include "persist/LoadButtonScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "persist/SaveLoadScript.h"
#include "persist/SlotRecord.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

bool* Flag(int slot) {
  switch (slot) {
    case 1:
      return &LoadButtonScript::SG1;
    case 2:
      return &LoadButtonScript::SG2;
    case 3:
      return &LoadButtonScript::SG3;
    default:
      return nullptr;
  }
}

void Show(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

// The text of a key, or the key itself when the table lacks it (a slot must show).
std::string TextOr(TextKey key, const char* fallback) { return I18n::Has(key) ? I18n::T(key) : std::string(fallback); }

// What a slot's picture says: free, taken (play it, or replace it) or damaged.
const char* IconFor(SlotStatus status, bool newGame) {
  switch (status) {
    case SlotStatus::Empty:
      // Nothing to load: the greyed card says so; a padlock would read as "locked".
      return newGame ? "icon/plus" : "";
    case SlotStatus::Stored:
      return newGame ? "icon/save" : "icon/play";
    case SlotStatus::Damaged:
      break;
  }
  return "ui/slot_damaged";
}

}  // namespace

bool LoadButtonScript::SlotSeen(int slot) {
  // The store shown decides: a game seen earlier in the other store is not overwritten
  // by a new game in this one.
  return Flag(slot) && SummariseSlot(slot).status != SlotStatus::Empty;
}

void LoadButtonScript::Start() {
  // The phone's storage permissions do not exist on this platform.
  TextSprache = GV::Language;
  SaveGameLoader();
  engine::Engine& e = engine::Engine::Get();
  engine::Log().debug("<color=yellow>{}</color>", e.data().Root());
  engine::Log().debug("{}", e.settings().GetString(SaveLoadScript::kSlots[1], ""));
}

void LoadButtonScript::Update() {
  if (GV::Language == TextSprache) return;
  SaveGameLoader();
  TextSprache = GV::Language;
}

void LoadButtonScript::SaveGameLoader() {
  // Each slot on its own: a slot that cannot be read never hides the slots after it.
  for (int k = 1; k <= 3; ++k) engine::Guard("slot list", [&] { Fill(k); });
}

void LoadButtonScript::Fill(int k) {
  const size_t i = static_cast<size_t>(k - 1);
  const std::string& key = SaveLoadScript::kSlots[i];
  std::optional<std::string> text = SaveLoadScript::ReadSlot(key);
  // Read by number: a damaged save is moved aside, and the slot still shows as damaged.
  SlotSummary s = SummariseSlot(k);
  Status[i] = s.status;
  engine::Button* button = SaveGames[i];
  switch (s.status) {
    case SlotStatus::Empty:
      if (button) button->interactable = Speichermenu;
      Show(SaveGameNames[i], TextOr("mmSlotEmpty"_k, "Empty slot"));
      Show(SaveGameBeschreibung[i], TextOr(Speichermenu ? "mmSlotEmptyNew"_k : "mmSlotEmptyLoad"_k, ""));
      break;
    case SlotStatus::Damaged:
      engine::Log().error("save slot {} is damaged: {}", key, s.error);
      savegameStrings[i] = text.value_or("");
      // Loading it would change nothing; a new game may replace it (after the warning).
      if (button) button->interactable = Speichermenu;
      *Flag(k) = true;
      Show(SaveGameNames[i], TextOr("mmSlotDamaged"_k, "Damaged save"));
      Show(SaveGameBeschreibung[i], TextOr(Speichermenu ? "mmSlotDamagedNew"_k : "mmSlotDamagedLoad"_k, ""));
      break;
    case SlotStatus::Stored:
      engine::Log().debug("<color=green> Datei Existiert</color>");
      savegameStrings[i] = *text;
      geld = s.geld;
      if (button) button->interactable = true;
      *Flag(k) = true;
      Show(SaveGameBeschreibung[i], s.summary);
      Show(SaveGameNames[i], s.name);
      break;
  }
  if (engine::Image* icon = SlotIcons[i]) icon->sprite = IconFor(s.status, Speichermenu);
}

void LoadButtonScript::KillAllSettingsStoreSaves() {
  engine::SettingsStore& s = engine::Engine::Get().settings();
  for (const std::string& key : SaveLoadScript::kSlots) {
    s.SetString(key, "");
    if (s.HasKey(slot_record::NameOf(key))) s.SetString(slot_record::NameOf(key), "");
  }
}

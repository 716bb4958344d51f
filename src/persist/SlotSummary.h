#pragma once

#include <optional>
#include <string>
#include <vector>

// What a save slot holds, as the slot lists show it.
enum class SlotStatus {
  Empty,    // nothing stored under the slot key
  Stored,   // a save text the game can load
  Damaged,  // a save text that cannot be loaded (shown as damaged, never as empty)
};

struct SlotSummary {
  SlotStatus status = SlotStatus::Empty;
  std::string name;     // the game's name (piece 56) of a stored slot
  std::string summary;  // season, day, reputation and money of a stored slot
  float geld = 0.0f;    // the money of a stored slot (piece 14)
  std::string error;    // why a damaged slot cannot be read
  std::string keptAs;   // where a damaged save was moved aside ("SaveGame1.sav.damaged")
};

// Sorts a slot's text (nothing or "" = no save) into empty, stored or damaged, and
// builds the summary of a stored one with the texts "Season", "Day", "Reputation" and
// "Money" of the current language.
SlotSummary SummariseSlot(const std::optional<std::string>& text);

// The summary of a sound save text cut into its pieces: a season line when there are
// more than 98 pieces, then day and reputation exactly as stored, then the money.
std::string SlotSummaryText(const std::vector<std::string>& pieces, float geld);

// The slot of the current save mode by number 1 to 3. A damaged save is moved aside
// (SaveLoadScript::SetAsideDamaged), so no new game can overwrite it, and the slot goes on
// showing as damaged for the rest of the run, with the name it was kept as.
SlotSummary SummariseSlot(int slot);

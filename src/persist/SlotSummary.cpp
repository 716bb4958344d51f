/*
 * Turns a save slot into the status and texts that a slot list shows. The overload taking a number
 * reads the slot and passes its text to the other one, which has the loader's check accept it
 * before cutting it into pieces. Summarising by number can change the storage, because a damaged
 * save is moved aside on the way.
 */
#include "persist/SlotSummary.h"

#include "persist/SaveLoadScript.h"
#include "state/NumberText.h"
#include "text/I18n.h"

namespace {

// Positions count from 0, so a text of 98 pieces ends at 97 and has no season.
constexpr size_t kNamePiece = 56;
constexpr size_t kMoneyPiece = 14;
constexpr size_t kDayPiece = 17;
constexpr size_t kReputationPiece = 8;
constexpr size_t kSeasonPiece = 98;

// The result has at least one piece: an empty text gives one empty piece, and "a%SAVE%" gives "a"
// and "".
std::vector<std::string> Pieces(const std::string& text) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (true) {
    size_t end = text.find(SaveLoadScript::Trenner, pos);
    if (end == std::string::npos) {
      parts.push_back(text.substr(pos));
      return parts;
    }
    parts.push_back(text.substr(pos, end - pos));
    pos = end + SaveLoadScript::Trenner.size();
  }
}

}  // namespace

std::string SlotSummaryText(const std::vector<std::string>& pieces, float geld) {
  auto line = [](TextKey label, const std::string& value) {
    return I18n::Format("statLine"_k, {I18n::T(label), value});
  };
  std::string text;
  if (pieces.size() > kSeasonPiece) {
    int season = 0;
    ParseIntText(pieces[kSeasonPiece], season);
    text = line("Season"_k, std::to_string(season + 1)) + "\n";
  }
  // Both branches yield a temporary string, which the reference keeps alive until the function
  // returns.
  const std::string& day = pieces.size() > kDayPiece ? pieces[kDayPiece] : std::string();
  const std::string& rep = pieces.size() > kReputationPiece ? pieces[kReputationPiece] : std::string();
  int reputation = 0;
  ParseIntText(rep, reputation);
  return text + line("Day"_k, day) + " / " + line("Reputation"_k, I18n::Percent(static_cast<float>(reputation))) +
         "\n" + line("Money"_k, I18n::Money(geld));
}

SlotSummary SummariseSlot(const std::optional<std::string>& text) {
  SlotSummary s;
  if (!text || text->empty()) return s;
  // Only a text that loading would take counts as a game: anything else is damaged, so a
  // player never picks a slot that then loads nothing.
  std::string why;
  if (!SaveLoadScript::CheckSaveText(*text, &why)) {
    s.status = SlotStatus::Damaged;
    s.error = why;
    return s;
  }
  std::vector<std::string> pieces = Pieces(*text);
  s.status = SlotStatus::Stored;
  // Indexing without a size check relies on CheckSaveText having accepted the text above.
  ParseFloatText(pieces[kMoneyPiece], s.geld);
  s.name = SaveLoadScript::SafeName(pieces[kNamePiece]);
  s.summary = SlotSummaryText(pieces, s.geld);
  return s;
}

SlotSummary SummariseSlot(int slot) {
  if (slot < 1 || slot > 3) return {};
  const std::string& key = SaveLoadScript::kSlots[static_cast<size_t>(slot - 1)];
  std::string unreadable;
  std::optional<std::string> text = SaveLoadScript::ReadSlot(key, &unreadable);
  SlotSummary s = SummariseSlot(text);
  // Without a text the summary above says Empty; the reason given by ReadSlot turns that into
  // Damaged.
  if (!unreadable.empty()) {
    s.status = SlotStatus::Damaged;
    s.error = unreadable;
  }
  if (s.status == SlotStatus::Damaged) {
    // An empty keptAs means the save could not be moved and still lies in its slot.
    s.keptAs = SaveLoadScript::SetAsideDamaged(key, s.error);
  } else if (s.status == SlotStatus::Empty) {
    // Once moved, the slot itself reads as empty, so later calls find the damage here. A new game
    // makes the status Stored and skips this branch.
    if (auto aside = SaveLoadScript::SetAsideFrom(key)) {
      s.status = SlotStatus::Damaged;
      s.error = aside->why;
      s.keptAs = aside->keptAs;
    }
  }
  return s;
}

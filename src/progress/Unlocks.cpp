/*
 * Gives the selection screens their locked or open look and takes the player's choice of season
 * and game mode. The cards and buttons compare their own number with LVL_Freigeschalten or
 * UnlockedSeasons, which hold the highest number open so far, and change only the widgets that are
 * set. The season and mode choices write Season and Spielmodi, which the day-end rules in
 * freigeschalten_Logik read later.
 */
#include "progress/Unlocks.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progress/freigeschalten_Logik.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

void Level_Freigeschaltet::Start() {
  // With LVL_Freigeschalten at 2, locations 1 and 2 keep the look they were built with and
  // location 3 is locked.
  if (LevelIndikator <= GV::LVL_Freigeschalten) return;
  if (AnzeigeBild) AnzeigeBild->color = {0.5f, 0.5f, 0.5f, 1.0f};
  if (ChangeButton) {
    if (auto* img = ChangeButton->gameObject().GetComponent<engine::Image>()) img->color = grau;
    ChangeButton->interactable = false;
  }
  if (lockedText) lockedText->SetActive(true);
  if (ButtonText) ButtonText->text = I18n::T("locked"_k);
  if (Beschreibungtext) Beschreibungtext->text = I18n::T("lockedtext"_k);
}

void secretLVL::Update() {
  if (GV::LVL_Freigeschalten < LVLINdikator) {
    if (Beschreibung)
      Beschreibung->text = I18n::Format(GV::Season == 1 ? "NeedToUnlockSecretS2"_k : "secret"_k,
                                        freigeschalten_Logik::ReputationValues());
    if (Title) Title->text = I18n::T("secret"_k);
  } else {
    if (Beschreibung && !BeschreibungsKey.empty()) Beschreibung->text = I18n::T(BeschreibungsKey);
    if (Title && !Namenskey.empty()) Title->text = I18n::T(Namenskey);
  }
}

void LockedSeason::OnEnable() { Refresh(); }

void LockedSeason::Refresh() {
  // UnlockedSeasons is an index, not a count: at 0 only season 0 is open, at 1 seasons 0 and 1
  // are.
  const bool isLocked = GV::UnlockedSeasons < SeasonIndex;
  if (SeasonImage) SeasonImage->sprite = isLocked ? LockedImage : UnlockedImage;
  if (locked) locked->SetActive(isLocked);
  if (difficulty) difficulty->SetActive(!isLocked);
  const TextKey key = isLocked ? LockedTextString : UnlockedTextString;
  if (description && !key.empty()) description->text = I18n::T(key);
}

void ChangeSeason::OnEnable() {
  ChangeSeasonText();
  EnableButtons();
}

void ChangeSeason::ChangeSeasonText() {
  if (SeasonText) SeasonText->text = I18n::Format("seasonNumber"_k, {GV::Season + 1});
}

void ChangeSeason::EnableButtons() {
  for (size_t i = 0; i < SeasonButtons.size(); ++i) {
    // Buttons are only ever switched off here; the button of an open season keeps the state it
    // had.
    if (static_cast<int>(i) > GV::UnlockedSeasons && SeasonButtons[i]) SeasonButtons[i]->interactable = false;
  }
}

void ChangeSeason::ChangeCurSeason(int Season) {
  GV::Season = Season;
  ChangeSeasonText();
}

std::string Spielmodie::WinningText(int mode) {
  static constexpr TextKey kWinningTexts[] = {"winningRep"_k, "winningMoney"_k, "winningStand"_k};
  // An unknown mode falls back to the first text, which keeps the index inside the array.
  if (mode < 0 || mode > 2) mode = 0;
  return I18n::Format(kWinningTexts[mode], {TextValue::Amount(freigeschalten_Logik::kWinningMoney)});
}

void Spielmodie::Start() {
  if (!dropdown) dropdown = gameObject().GetComponent<engine::Dropdown>();
  ZeigeGewählt();
}

void Spielmodie::ZeigeGewählt() {
  // The choice shows the mode that will be in force, so the player never plays another mode
  // than the one on screen (a loaded game or a summary may have changed Spielmodi since).
  if (ZuletztGewählt < 0 || ZuletztGewählt > 2) ZuletztGewählt = 0;
  if (dropdown) dropdown->SetValue(ZuletztGewählt, false);
  if (Winningtext) Winningtext->text = WinningText(ZuletztGewählt);
  GV::Spielmodi = ZuletztGewählt;
}

void Spielmodie::ValueChange() {
  if (!dropdown) return;
  const int value = dropdown->value;
  engine::Log().info("Spielmodus : {}", value);
  if (value >= 0 && value <= 2 && Winningtext) Winningtext->text = WinningText(value);
  // Only a valid choice is remembered, because ZeigeGewählt uses it as the preset for the next new
  // game.
  if (value >= 0 && value <= 2) ZuletztGewählt = value;
  GV::Spielmodi = value;
}

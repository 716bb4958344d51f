/*
 * Pages through the season's equipment and sells it, combining two sources: the catalogue record
 * with price, level and texts, and a local table with the flag, effect and points. The two are
 * joined by name key in RowAt. Drawing reads the menu's own Items list, whereas ownership and
 * buying look up the catalogue by season and the same index. Navigation and EquipmentBuy both end
 * in Visualisieren, which refreshes texts and buttons from the current game state. A separate
 * component greys out a single entry that research has not reached.
 */
#include "menus/EquipMenu.h"

#include "engine/UI.h"
#include "frontend/Infobox.h"
#include "frontend/PagedMenu.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

// Names the change an item makes beyond setting its flag. The amounts are in Apply, so a new value
// needs a case there to have any effect.
enum class Effect { None, Geduld, Serving1, Serving2, Bedien01, Bedien02, Bedien04 };

// What owning an item means to the rules: the flag it sets, what else it changes and the
// points it gives. Price, level, pictures and purchase box are the item's catalogue record,
// found by its name key; the catalogue also fixes each season's order.
struct Equipment {
  TextKey key;  // the name key of its catalogue record
  bool* flag;
  Effect effect;
  int points;
};
// The order here is free, because RowAt searches by key. A catalogue item without an entry can
// still be shown, but it has no flag and so gets no buy button.
const Equipment kEquipment[] = {
    {"upgParasol"_k, &GV::Sonnenschirm, Effect::Geduld, 25},
    {"upgIceMachine"_k, &GV::Eismaschiene, Effect::None, 25},
    {"upgNeonSign"_k, &GV::NeonSign, Effect::None, 25},
    {"upgBoomBox"_k, &GV::BoomBox, Effect::Geduld, 250},
    {"upgJuicer"_k, &GV::Entsafter, Effect::Serving1, 50},
    {"upgFilling"_k, &GV::Abfüllsystem, Effect::Bedien01, 100},
    {"upgTill"_k, &GV::Kassensystem, Effect::Bedien02, 100},
    {"upgHighendJuicer"_k, &GV::HighendEntsafter, Effect::Serving2, 150},
    {"upgHighendFilling"_k, &GV::HighendAbfüllsystem, Effect::Bedien04, 150},
    {"upgHighendIceMachine"_k, &GV::HighendEismaschiene, Effect::None, 250},
};

// The item at a position of a season's menu: its record and its rules, or neither.
struct Row {
  const SO_Upgrades* record = nullptr;
  const Equipment* rules = nullptr;
};
// Both pointers are set or neither is, so callers may test rules alone and then read record. A
// position out of range and a record without rules both give the empty row.
Row RowAt(int season, int position) {
  const std::vector<SO_Upgrades>& items = Catalogue::Upgrades(season);
  if (position < 0 || position >= static_cast<int>(items.size())) return {};
  const SO_Upgrades& record = items[static_cast<size_t>(position)];
  for (const Equipment& e : kEquipment)
    if (record.NameKey == e.key) return {&record, &e};
  return {};
}

// The changes are relative and add up: owning both juicers takes 1 + 2 = 3 off Serving_Speed, and
// the three Bedien effects together take about 0.7 off gesammtbediendauer.
void Apply(Effect e) {
  switch (e) {
    case Effect::Geduld:
      GV::GeduldUpgrades += 1.0f;
      break;
    case Effect::Serving1:
      GV::Serving_Speed -= 1.0f;
      break;
    case Effect::Serving2:
      GV::Serving_Speed -= 2.0f;
      break;
    case Effect::Bedien01:
      GV::gesammtbediendauer -= 0.1f;
      break;
    case Effect::Bedien02:
      GV::gesammtbediendauer -= 0.2f;
      break;
    case Effect::Bedien04:
      GV::gesammtbediendauer -= 0.4f;
      break;
    case Effect::None:
      break;
  }
}

}  // namespace

bool* EquipMenü::OwnedFlag(int season, int position) {
  Row row = RowAt(season, position);
  return row.rules ? row.rules->flag : nullptr;
}

// An index outside Items counts as not locked, so false does not prove that an item is there.
bool EquipMenü::Locked() const {
  if (index < 0 || index >= static_cast<int>(Items.size())) return false;
  return GV::Forschung_Produktivität < Items[static_cast<size_t>(index)].upgradeLVL;
}

// Covers money and research level only; ownership is tested separately by hasAllreadyBought.
bool EquipMenü::canBuy() const {
  if (index < 0 || index >= static_cast<int>(Items.size())) return false;
  const SO_Upgrades& item = Items[static_cast<size_t>(index)];
  return GV::Geld >= static_cast<float>(item.costs) && GV::Forschung_Produktivität >= item.upgradeLVL;
}

// True while the item is still for sale, that is, when it has a flag and the flag is not set. An
// owned item and one without rules both give false.
bool EquipMenü::hasAllreadyBought() const {
  bool* flag = OwnedFlag(GV::Season, index);
  return flag && !*flag;
}

void EquipMenü::Navigation(bool more) {
  index = paged::Step(index, more, 0, static_cast<int>(Items.size()) - 1);
  Visualisieren();
}

void EquipMenü::SetDescriptionText() {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  const SO_Upgrades& item = Items[static_cast<size_t>(index)];
  if (Locked()) {
    if (Description) Description->text = I18n::T("lockedtext"_k);
    if (Title) Title->text = I18n::T("locked"_k);
    if (lockedPic) lockedPic->SetActive(true);
    if (LockHint) LockHint->text = I18n::Format("equipNeedsLevel"_k, {item.upgradeLVL});
  } else {
    // The hint label is reused from page to page and would otherwise still name the level of the
    // last locked item.
    if (LockHint) LockHint->text.clear();
    if (Description) Description->text = I18n::T(item.DescriptionKey);
    if (Title) Title->text = I18n::T(item.NameKey);
    if (lockedPic) lockedPic->SetActive(false);
  }
}

void EquipMenü::setButtons() {
  if (Locked()) {
    if (BuyButton) BuyButton->SetActive(false);
    if (boughtButton) boughtButton->SetActive(false);
    return;
  }
  if (BuyButton) {
    if (auto* b = BuyButton->GetComponent<engine::Button>()) b->interactable = canBuy();
    // Visibility follows ownership, while the line above decides whether it can be pressed, so an
    // unowned item that is too expensive keeps a visible but disabled button.
    BuyButton->SetActive(hasAllreadyBought());
  }
  if (boughtButton) boughtButton->SetActive(true);
}

void EquipMenü::Visualisieren() {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  const SO_Upgrades& item = Items[static_cast<size_t>(index)];
  if (Screen) Screen->SetActive(false);
  if (Money) Money->text = I18n::Money(static_cast<float>(item.costs));
  SetDescriptionText();
  if (Sprite) Sprite->sprite = item.Image;
  setButtons();
  if (Screen) Screen->SetActive(true);
}

void EquipMenü::EquipmentBuy() {
  // The item is found by position in the current season's catalogue list, so Items must hold the
  // same season in the same order, or the item bought would differ from the one shown.
  Row row = RowAt(GV::Season, index);
  if (row.rules) {
    float price = static_cast<float>(row.record->costs);
    if (GV::Geld >= price) {
      GV::Geld -= price;
      GameEvents::MoneyChanged.Raise(-price);
      *row.rules->flag = true;
      Apply(row.rules->effect);
      if (Infobox* box = Infobox::Find()) box->Infoboxgekauft(row.record->InfoBoxIndikator);
      GV::GamePoints += row.rules->points;
      GV::gekaufteUpgrades += 1;
    } else {
      GameEvents::PurchaseRefused.Raise();
      Infobox::ShowWarning("warnungNichtgenugGeld"_k);
    }
  }
  // Redraws after the flag and balance have changed, so the buy button disappears once the item is
  // owned.
  Visualisieren();
}

void Upgrade_Freigeschalten::Start() {
  // With UpgradeIndikator 2, research level 1 gets the locked look and level 2 keeps the entry as
  // the scene set it up. The test runs only at Start, and nothing here undoes the lock later.
  if (GV::Forschung_Produktivität >= UpgradeIndikator) return;
  if (AnzeigeBild) AnzeigeBild->color = {0.5f, 0.5f, 0.5f, 1.0f};
  if (ChangeButton) {
    if (auto* img = ChangeButton->gameObject().GetComponent<engine::Image>()) img->color = grau;
    ChangeButton->interactable = false;
  }
  if (ButtonText) ButtonText->text = I18n::T("locked"_k);
  if (lockedText) lockedText->SetActive(true);
}

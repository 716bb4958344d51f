#include "menus/EquipMenu.h"

#include "engine/UI.h"
#include "frontend/Infobox.h"
#include "frontend/PagedMenu.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

enum class Effect { None, Geduld, Serving1, Serving2, Bedien01, Bedien02, Bedien04 };

struct Equipment {
  bool* flag;
  float price;
  Effect effect;
  int box;
  int points;
};

// The season-1 order; season 2 puts the neon sign at position 2.
const Equipment kParasol{&GV::Sonnenschirm, 99.0f, Effect::Geduld, 0, 25};
const Equipment kIceMachine{&GV::Eismaschiene, 99.0f, Effect::None, 4, 25};
const Equipment kNeon{&GV::NeonSign, 199.0f, Effect::None, 12, 25};
const Equipment kBoomBox{&GV::BoomBox, 149.0f, Effect::Geduld, 11, 250};
const Equipment kJuicer{&GV::Entsafter, 199.0f, Effect::Serving1, 1, 50};
const Equipment kFilling{&GV::Abfüllsystem, 299.0f, Effect::Bedien01, 2, 100};
const Equipment kTill{&GV::Kassensystem, 350.0f, Effect::Bedien02, 3, 100};
const Equipment kHighJuicer{&GV::HighendEntsafter, 699.0f, Effect::Serving2, 5, 150};
const Equipment kHighFilling{&GV::HighendAbfüllsystem, 599.0f, Effect::Bedien04, 6, 150};
const Equipment kHighIce{&GV::HighendEismaschiene, 800.0f, Effect::None, 7, 250};

const Equipment* Row(int season, int position) {
  static const Equipment* const kSeason1[] = {&kParasol, &kIceMachine, &kBoomBox,     &kJuicer, &kFilling,
                                              &kTill,    &kHighJuicer, &kHighFilling, &kHighIce};
  static const Equipment* const kSeason2[] = {&kParasol, &kIceMachine, &kNeon,       &kBoomBox,     &kJuicer,
                                              &kFilling, &kTill,       &kHighJuicer, &kHighFilling, &kHighIce};
  if (season == 0 && position >= 0 && position < 9) return kSeason1[position];
  if (season == 1 && position >= 0 && position < 10) return kSeason2[position];
  return nullptr;
}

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
  const Equipment* row = Row(season, position);
  return row ? row->flag : nullptr;
}

bool EquipMenü::Locked() const {
  if (index < 0 || index >= static_cast<int>(Items.size())) return false;
  return GV::Forschung_Produktivität < Items[static_cast<size_t>(index)].upgradeLVL;
}

bool EquipMenü::canBuy() const {
  if (index < 0 || index >= static_cast<int>(Items.size())) return false;
  const SO_Upgrades& item = Items[static_cast<size_t>(index)];
  return GV::Geld >= static_cast<float>(item.costs) && GV::Forschung_Produktivität >= item.upgradeLVL;
}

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
    if (Description) Description->text = I18n::T("lockedtext");
    if (Title) Title->text = I18n::T("locked");
    if (lockedPic) lockedPic->SetActive(true);
    if (LockHint) LockHint->text = I18n::T("equipNeedsLevel") + " " + std::to_string(item.upgradeLVL);
  } else {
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
    BuyButton->SetActive(hasAllreadyBought());
  }
  if (boughtButton) boughtButton->SetActive(true);
}

void EquipMenü::Visualisieren() {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  const SO_Upgrades& item = Items[static_cast<size_t>(index)];
  if (Screen) Screen->SetActive(false);
  if (Money) Money->text = std::to_string(item.costs);
  SetDescriptionText();
  if (Sprite) Sprite->sprite = item.Image;
  setButtons();
  if (Screen) Screen->SetActive(true);
}

void EquipMenü::EquipmentBuy() {
  if (const Equipment* row = Row(GV::Season, index)) {
    if (GV::Geld >= row->price) {
      GV::Geld -= row->price;
      *row->flag = true;
      Apply(row->effect);
      if (Infobox* box = Infobox::Find()) box->Infoboxgekauft(row->box);
      GV::GamePoints += row->points;
      GV::gekaufteUpgrades += 1;
    } else {
      GameEvents::PurchaseRefused.Raise();
      Infobox::ShowWarning("warnungNichtgenugGeld");
    }
  }
  Visualisieren();
}

void Upgrade_Freigeschalten::Start() {
  if (GV::Forschung_Produktivität >= UpgradeIndikator) return;
  if (AnzeigeBild) AnzeigeBild->color = {0.5f, 0.5f, 0.5f, 1.0f};
  if (ChangeButton) {
    if (auto* img = ChangeButton->gameObject().GetComponent<engine::Image>()) img->color = grau;
    ChangeButton->interactable = false;
  }
  if (ButtonText) ButtonText->text = I18n::T("locked");
  if (lockedText) lockedText->SetActive(true);
}

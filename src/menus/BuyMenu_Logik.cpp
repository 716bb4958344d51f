/*
 * Fills a shared cart from the rows of the purchase panel, then pays for it and moves it into
 * stock. The cart lives in the global game state as one count per supply plus a total before
 * discount, while a row keeps in DarstellungsMenge just the units it added itself. Both more and
 * less reread the shared state before testing it, then change cart and row together and redraw.
 * The cart has to be emptied before the rows are cleared, because their redraw computes the total
 * from it. The smaller classes switch supply tabs, draw capacity bars and reset labels.
 */
#include "menus/BuyMenu_Logik.h"

#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/UI.h"
#include "frontend/Infobox.h"
#include "frontend/MenuAnimator.h"
#include "state/Catalogue.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

// The stock, capacity and cart fields of a supply word, or nothing for another word.
struct Supply {
  int* stock;
  int* capacity;
  int* cart;
};
// Handing out pointers lets one lookup serve both reading and writing. On false, out is left
// untouched, so callers must test the result first.
bool SupplyOf(const std::string& typ, Supply& out) {
  if (typ == "Zitronen") {
    out = {&GV::Menge_Zitronen, &GV::ZitronenMaxMenge, &GV::ZitronenKaufMenge};
  } else if (typ == "Zucker") {
    out = {&GV::Menge_Zucker, &GV::ZuckerMaxMenge, &GV::ZuckerKaufMenge};
  } else if (typ == "Eis") {
    out = {&GV::Menge_Eis, &GV::EisMaxMenge, &GV::EiskaufMenge};
  } else if (typ == "Becher") {
    out = {&GV::Menge_Becher, &GV::BecherMaxMenge, &GV::BecherkaufMenge};
  } else {
    return false;
  }
  return true;
}

void EmptyCart() {
  GV::Gesammtpreis = 0.0f;
  GV::ZitronenKaufMenge = 0;
  GV::EiskaufMenge = 0;
  GV::ZuckerKaufMenge = 0;
  GV::BecherkaufMenge = 0;
}

}  // namespace

float BuyMenu_Logik::giveRabatt() {
  return Catalogue::Negotiation(GV::Forschung_Verhandlungsgeschick).purchaseDiscount;
}

// The discount is a percentage: a cart of 50 at 10 percent gives 50 - 50 / 100 * 10 = 45. The
// stored total stays undiscounted, so packs go in and out at their full price.
float BuyMenu_Logik::DiscountedTotal() { return GV::Gesammtpreis - GV::Gesammtpreis / 100.0f * giveRabatt(); }

void BuyMenu_Logik::Start() {
  if (GV::Forschung_Verhandlungsgeschick > 0 && Item == "main" && RabattText)
    RabattText->text = I18n::Percent(giveRabatt());
  Zuweisung(Item);
}

// A code without a pack leaves anzahl and kosten as they were.
void BuyMenu_Logik::Zuweisung(const std::string& Befehl) {
  if (const SupplyPack* p = Catalogue::FindPack(Befehl)) {
    anzahl = p->units;
    kosten = p->price;
  }
}

void BuyMenu_Logik::LagerMengenAbfrage() {
  Supply s;
  if (!SupplyOf(Typ, s)) return;
  Menge = *s.cart;
  MaxEinkaufMenge = *s.capacity;
  VorhandeneMenge = *s.stock;
}

void BuyMenu_Logik::more() {
  LagerMengenAbfrage();
  // Menge is the supply's whole cart, including packs added by other rows. With stock 40, cart 20
  // and capacity 100, a pack of 50 would make 110 and is refused, while a pack of 40 makes exactly
  // 100 and fits.
  if (VorhandeneMenge + Menge + anzahl > MaxEinkaufMenge || DarstellungsMenge > MaxEinkaufMenge) {
    GameEvents::PurchaseRefused.Raise();
    GameEvents::PackDoesNotFit.Raise(MaxEinkaufMenge);
    return;
  }
  GV::Gesammtpreis += kosten;
  Supply s;
  if (SupplyOf(Typ, s)) *s.cart += anzahl;
  DarstellungsMenge += anzahl;
  Visualisieren();
}

void BuyMenu_Logik::less() {
  LagerMengenAbfrage();
  // The second test stops a row from taking out units that another row of the same supply put in:
  // with 30 in the cart but 0 counted here, the tap is refused.
  if (Menge - anzahl < 0 || DarstellungsMenge <= 0) {
    GameEvents::PurchaseRefused.Raise();
    return;
  }
  GV::Gesammtpreis -= kosten;
  Supply s;
  if (SupplyOf(Typ, s)) *s.cart -= anzahl;
  DarstellungsMenge -= anzahl;
  Visualisieren();
}

void BuyMenu_Logik::Visualisieren() {
  Supply s;
  if (Mengen && SupplyOf(Typ, s)) Mengen->text = std::to_string(DarstellungsMenge);
  float total = DiscountedTotal();
  if (Overview && Gesammtpreis) Gesammtpreis->text = I18n::Money(total);
}

void BuyMenu_Logik::Kaufen() {
  float total = DiscountedTotal();
  // An empty cart totals 0 and passes with any balance from 0 up; it then plays the free-purchase
  // sound and raises no money event.
  if (GV::Geld >= total) {
    GV::Geld -= total;
    GV::Menge_Zitronen += GV::ZitronenKaufMenge;
    GV::Menge_Zucker += GV::ZuckerKaufMenge;
    GV::Menge_Eis += GV::EiskaufMenge;
    GV::Menge_Becher += GV::BecherkaufMenge;
    Menge = 0;
    anzahl = 0;
    MaxEinkaufMenge = 0;
    DarstellungsMenge = 0;
    if (total > 0.0f) {
      GameEvents::MoneyChanged.Raise(-total);
      SoundManager::Play(Sfx::Purchase);
    } else {
      SoundManager::Play(Sfx::FreePurchase);
    }
    // Has to follow the additions to stock, since it sets the cart counts to 0.
    ItemKaufReseter();
  } else {
    Infobox::ShowWarning("warnungNichtgenugGeld"_k);
    GameEvents::PurchaseRefused.Raise();
  }
}

void BuyMenu_Logik::ItemKaufReseter() {
  if (auto* reset = scene().FindObjectOfType<Reset_script>(true)) reset->Reseter();
  gesammtpreis = 0.0f;
  Menge = 0;
  EmptyCart();
  DarstellungsMenge = 0;
  ClearAllRows();
}

// Drops the cart without touching money or stock. Unlike the reset after a purchase, it does not
// go through Reset_script, which would also close the menus.
void BuyMenu_Logik::Itemreset() {
  EmptyCart();
  Menge = 0;
  anzahl = 0;
  DarstellungsMenge = 0;
  ClearAllRows();
}

void BuyMenu_Logik::ClearAllRows() {
  for (BuyMenu_Logik* row : scene().FindObjectsOfType<BuyMenu_Logik>(true)) {
    row->DarstellungsMenge = 0;
    row->Menge = 0;
    row->Visualisieren();
  }
}

void BuyMenu_HeadButtons::Disable_Menu() {
  for (engine::GameObject* o : {Zitronen_Menu, Zucker_Menu, Eiswuerfel_Menu, Becher_Menu})
    if (o) o->SetActive(false);
}

void BuyMenu_HeadButtons::BuyMenu_Changer(const std::string& MenuName) {
  // Hiding all tabs first leaves at most one visible, and none for an unknown name. The lemon
  // tab's word is "Zitrone", not the supply word "Zitronen".
  Disable_Menu();
  engine::GameObject* show = nullptr;
  if (MenuName == "Zitrone") show = Zitronen_Menu;
  if (MenuName == "Eis") show = Eiswuerfel_Menu;
  if (MenuName == "Zucker") show = Zucker_Menu;
  if (MenuName == "Becher") show = Becher_Menu;
  if (show) show->SetActive(true);
}

void Buymenu_Freischalter::Update() {
  switch (Kaufoption) {
    case 0:
      Menge = GV::Menge_Zitronen, MaxMenge = GV::ZitronenMaxMenge, Kaufmenge = GV::ZitronenKaufMenge;
      break;
    case 1:
      Menge = GV::Menge_Eis, MaxMenge = GV::EisMaxMenge, Kaufmenge = GV::EiskaufMenge;
      break;
    case 2:
      Menge = GV::Menge_Zucker, MaxMenge = GV::ZuckerMaxMenge, Kaufmenge = GV::ZuckerKaufMenge;
      break;
    case 3:
      Menge = GV::Menge_Becher, MaxMenge = GV::BecherMaxMenge, Kaufmenge = GV::BecherkaufMenge;
      break;
    default:
      break;
  }
  // Checked before drawing, so a bar whose required flag is not set switches its own object off
  // and leaves its label and fills alone.
  if ((Stufe1 && !GV::PavillonStand) || (Stufe2 && !GV::ZitronenHaus)) {
    gameObject().SetActive(false);
    return;
  }
  if (AnzeigeText) AnzeigeText->text = I18n::Format("capa"_k, {Menge, MaxMenge});
  // A capacity of 0 (only a damaged save holds one) shows empty bars.
  float max = static_cast<float>(MaxMenge);
  if (Slider) Slider->fillAmount = max > 0.0f ? static_cast<float>(Menge) / max : 0.0f;
  // Previews the stock after buying: 40 in stock and 20 in the cart of a capacity of 100 fill this
  // bar to 0.6 and the stock bar to 0.4.
  if (PreSlider) PreSlider->fillAmount = max > 0.0f ? static_cast<float>(Kaufmenge + Menge) / max : 0.0f;
}

void Reset_script::Reseter() {
  for (engine::Text* label : t)
    if (label) label->text = std::to_string(0);
  if (Gesammtkosten) Gesammtkosten->text = I18n::Money(0.0f);
  MenuAnimator::CloseMenus();
}

void BuyMenu_Updater::OnEnable() {
  // Without a discount the label keeps the text it already had.
  if (Label && GV::RabattEinkauf > 0.0f) Label->text = I18n::Percent(GV::RabattEinkauf);
}

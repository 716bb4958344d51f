/*
 * Pages through the stands, sells them and switches between them. Stands are numbered 1 to 5, the
 * food truck being 5 with a page apart from the other four. Buying leads into Standwählen, which
 * stores the choice, redraws and loads the stand's storage limits. If the stock exceeds them, the
 * player is asked, and Entscheidung either cuts the stock or returns to the stand kept in
 * Alterstand.
 */
#include "menus/Stands_Menu.h"

#include "engine/UI.h"
#include "frontend/Infobox.h"
#include "frontend/PagedMenu.h"
#include "state/Catalogue.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

// Both tables are indexed by stand number, so entry 0 is only a filler. Stand 3 brings 250 points
// and message box 9.
constexpr int kPoints[6] = {0, 0, 150, 250, 350, 0};
constexpr int kBox[6] = {-1, -1, 8, 9, 10, -1};

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Stand 1 is the first record. An unknown stand costs 0, so callers check the number before they
// charge.
int Stands_Menu::Price(int season, int stand) {
  const std::vector<SO_Stands>& stands = Catalogue::Stands(season);
  if (stand < 1 || stand > static_cast<int>(stands.size())) return 0;
  return stands[static_cast<size_t>(stand - 1)].price;
}

void Stands_Menu::OnEnable() { ShowStand(GV::WelcherStand); }

// The number may leave the range here, as Visualisieren brings it back: 5 becomes 1, and 0 becomes
// 4.
void Stands_Menu::more() { ShowStand(MenüPunkt + 1); }

void Stands_Menu::less() { ShowStand(MenüPunkt - 1); }

// The pages must be hidden first, because Visualisieren switches one on and none off.
void Stands_Menu::ShowStand(int page) {
  MenüPunkt = page;
  foodTruckPage_ = false;
  Ausblenden();
  Visualisieren();
}

void Stands_Menu::ShowFoodTruck() {
  // MenüPunkt is kept, so paging on from the food truck continues from the last of the four pages.
  foodTruckPage_ = true;
  Ausblenden();
  Visualisieren();
}

void Stands_Menu::Ausblenden() {
  for (engine::GameObject* page : {BretterStand, CoolerStand, PavillonStand, Zitronenhaus, Foodtruck})
    Show(page, false);
}

void Stands_Menu::Visualisieren() {
  // Stands 1 to 4 page round; the food truck has its own page.
  MenüPunkt = paged::Wrap(MenüPunkt, 1, 4);
  engine::GameObject* pages[4] = {BretterStand, CoolerStand, PavillonStand, Zitronenhaus};
  Show(foodTruckPage_ ? Foodtruck : pages[MenüPunkt - 1], true);
  Show(FoodTruckOffer, !foodTruckPage_);
  // Buttons are only hidden from here on. Whoever changes the stand must first show all the choose
  // buttons, or the one of the former stand stays hidden.
  if (GV::CoolerStand) Show(CoolerStandKaufButton, false);
  if (GV::PavillonStand) Show(PavillonStandKaufButton, false);
  if (GV::ZitronenHaus) Show(ZitronenHausKaufButton, false);
  if (GV::FoodTruck) Show(FoodTruckKaufButton, false);
  engine::GameObject* choose[5] = {BretterStandButton, CoolerStandButton, PavillonStandButton, ZitronenhausButton,
                                   FoodtruckButton};
  if (GV::WelcherStand >= 1 && GV::WelcherStand <= 5) Show(choose[GV::WelcherStand - 1], false);
  // A stand that is not owned cannot be chosen (its buy control lies on top anyway).
  const bool owned[5] = {true, GV::CoolerStand, GV::PavillonStand, GV::ZitronenHaus, GV::FoodTruck};
  for (int i = 0; i < 5; ++i)
    if (!owned[i]) Show(choose[i], false);
}

void Stands_Menu::Standwählen(int i) {
  // Saved before it is overwritten, so that Entscheidung can go back.
  Alterstand = GV::WelcherStand;
  GV::WelcherStand = i;
  for (engine::GameObject* b :
       {BretterStandButton, CoolerStandButton, PavillonStandButton, ZitronenhausButton, FoodtruckButton})
    Show(b, true);
  Visualisieren();
  StandMaxItems();
}

void Stands_Menu::StandMaxItems() {
  // A capacity record holds lemons, ice, sugar and cups in this order. Without a record the
  // previous limits stay in force and are still checked.
  if (const StandCapacity* c = Catalogue::Capacity(GV::Season, GV::WelcherStand)) {
    GV::ZitronenMaxMenge = (*c)[0];
    GV::EisMaxMenge = (*c)[1];
    GV::ZuckerMaxMenge = (*c)[2];
    GV::BecherMaxMenge = (*c)[3];
  }
  MaxItemAbfrage();
}

void Stands_Menu::MaxItemAbfrage() {
  if (GV::Menge_Zitronen > GV::ZitronenMaxMenge || GV::Menge_Eis > GV::EisMaxMenge ||
      GV::Menge_Becher > GV::BecherMaxMenge || GV::Menge_Zucker > GV::ZuckerMaxMenge) {
    Infoboxzuviel = true;
    if (Infobox* box = Infobox::Find()) {
      // Goods within their limit give zero or a negative number: 40 lemons with room for 30 pass
      // 10, while 5 ice with room for 20 pass -15. The stock itself is not cut until Entscheidung.
      box->InfoboxItemsZuViel(GV::Menge_Zitronen - GV::ZitronenMaxMenge, GV::Menge_Eis - GV::EisMaxMenge,
                              GV::Menge_Zucker - GV::ZuckerMaxMenge, GV::Menge_Becher - GV::BecherMaxMenge);
    }
  }
}

void Stands_Menu::Entscheidung(bool wechsel) {
  Infoboxzuviel = false;
  if (!wechsel) {
    GV::WelcherStand = Alterstand;
    for (engine::GameObject* b :
         {BretterStandButton, CoolerStandButton, PavillonStandButton, ZitronenhausButton, FoodtruckButton})
      Show(b, true);
    Visualisieren();
    // The limits are still those of the refused stand, so the old stand's are loaded again, which
    // also repeats the stock check.
    StandMaxItems();
    return;
  }
  // Accepting the change gives up the surplus: 40 lemons with room for 30 become 30.
  if (GV::Menge_Zitronen > GV::ZitronenMaxMenge) GV::Menge_Zitronen = GV::ZitronenMaxMenge;
  if (GV::Menge_Zucker > GV::ZuckerMaxMenge) GV::Menge_Zucker = GV::ZuckerMaxMenge;
  if (GV::Menge_Eis > GV::EisMaxMenge) GV::Menge_Eis = GV::EisMaxMenge;
  if (GV::Menge_Becher > GV::BecherMaxMenge) GV::Menge_Becher = GV::BecherMaxMenge;
}

void Stands_Menu::StandKaufen(int i) {
  int s = GV::Season;
  // Stand 1 is not for sale, and only seasons 0 and 1 are accepted. This check also keeps i within
  // the arrays below.
  if (i < 2 || i > 5 || s < 0 || s > 1) return;
  float price = static_cast<float>(Price(s, i));
  if (GV::Geld < price) {
    GameEvents::PurchaseRefused.Raise();
    Infobox::ShowWarning("warnungNichtgenugGeld"_k);
    return;
  }
  GV::Geld -= price;
  GameEvents::MoneyChanged.Raise(-price);
  bool* owned[6] = {nullptr, nullptr, &GV::CoolerStand, &GV::PavillonStand, &GV::ZitronenHaus, &GV::FoodTruck};
  *owned[i] = true;
  // The food truck brings no points, is not counted and shows no purchase box.
  if (i <= 4) {
    GV::GamePoints += kPoints[i];
    GV::gekaufteStands += 1;
  }
  // Set before Standwählen, this makes Alterstand the new stand too, so refusing to cut the stock
  // keeps it. In the other cases a refusal returns to the former stand, though the new one stays
  // owned.
  if (i == 2 || (s == 1 && (i == 3 || i == 4))) GV::WelcherStand = i;
  if (i == 4) Show(ZitronenHausKaufButton, false);
  if (i == 5) Show(FoodTruckKaufButton, false);
  Standwählen(i);
  if (i <= 4) {
    if (Infobox* box = Infobox::Find()) box->Infoboxgekauft(kBox[i]);
  }
}

// Money equal to the price is enough, as in StandKaufen. price must be set before the call.
void StandBuyButton::refresh() {
  if (PriceText) PriceText->text = I18n::Money(static_cast<float>(price));
  if (buyButton) buyButton->interactable = GV::Geld >= static_cast<float>(price);
}

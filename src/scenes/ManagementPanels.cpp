// The menu panels of the management scene: purchases, recipe and price, upgrades
// (equipment, research, stands), advertising and settings.
#include <algorithm>
#include <cmath>
#include <memory>

#include "ads/Ads_Manager.h"
#include "audio/SoundManager.h"
#include "day/Spielzeit.h"
#include "day/Wetter.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "frontend/Infobox.h"
#include "frontend/MenuAnimator.h"
#include "frontend/OptionsMenu.h"
#include "frontend/PagedMenu.h"
#include "frontend/PanelMotion.h"
#include "frontend/UiKit.h"
#include "menus/Advertising_Menu.h"
#include "menus/BuyMenu_Logik.h"
#include "menus/EquipMenu.h"
#include "menus/Forschung_Menu.h"
#include "menus/Rezept_Menu.h"
#include "menus/Stands_Menu.h"
#include "menus/Start_Day.h"
#include "progress/summaryScript.h"
#include "scenes/ManagementParts.h"
#include "scenes/VolumeRows.h"
#include "state/Catalogue.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using namespace engine;
using namespace widgets;
using namespace uikit;
using GV = Game_Variables;

namespace {

// Most widths and centred positions below are derived from this inner width. The minus, count and
// plus controls of the purchase and recipe rows are placed with fixed numbers (250 to 414, 262 to
// 418) and do not follow it, so they need checking if it changes.
constexpr float kIn = kSheetInner;

// A greyed buy button answers a tap: the money is short (when `tooDear` says so).
void SaysWhenTooDear(Button& b, std::function<bool()> tooDear = {}) {
  // The condition is copied into the handler and asked at the moment of the tap, so it sees the
  // money the player has then and not what there was when the panel was built.
  b.onRefusedTap = [tooDear] {
    // Without a condition every refused tap counts as a lack of money, which suits buttons that
    // are greyed for no other reason. With one, a false answer means the button is grey for
    // something else, and the tap stays silent.
    if (tooDear && !tooDear()) return;
    GameEvents::PurchaseRefused.Raise();
    Infobox::ShowWarning("warnungNichtgenugGeld"_k);
  };
}

// A row of tab buttons; the one tapped shows as chosen.
struct Tabs {
  // The pointers do not own the buttons. The struct itself is held by a shared_ptr that the tab
  // listeners copy, so it outlives the build function that fills it.
  std::vector<Button*> buttons;
  void Choose(Button* chosen) {
    // Every button is painted again, not just the tapped one, because nothing remembers the
    // previous choice. Buttons without an Image are passed over.
    for (Button* b : buttons) {
      if (auto* img = b->gameObject().GetComponent<Image>())
        img->color = b == chosen ? palette::kLemon : palette::kPaperEdge;
    }
  }
};

Text& Bold(GameObject& parent, const std::string& name, float x, float y, float w, float h, const std::string& text,
           float size = 18.0f, HAlign align = HAlign::Left) {
  return Label(parent, name, x, y, w, h, text, size, FontKind::Bold, align);
}

// ------------------------------------------------------------------ purchases

void PackRow(GameObject& page, Reset_script& reset, int slot, const SupplyPack& pack, const char* icon, Text& total,
             int index) {
  const std::string code(pack.code), typ(pack.supply);
  // Rows repeat every 100 units and are 90 high, which leaves a gap of 10. The third row (index 2)
  // spans 200 to 290 and is the last that fits into the page height of 300.
  GameObject& row = Card(page, code, 0.0f, static_cast<float>(index) * 100.0f, kIn, 90.0f);
  auto& logic = row.AddComponent<BuyMenu_Logik>();
  logic.Item = code;
  logic.Typ = typ;
  logic.Overview = true;
  logic.Gesammtpreis = &total;
  Icon(row, "Icon", 10.0f, 13.0f, 64.0f, 64.0f, icon);
  // Cups are the fallback: a supply name other than the three tested here is counted in cups, so a
  // new supply needs its own branch.
  const PluralKey unitKey = typ == "Zitronen" ? "countLemons"_plural
                            : typ == "Zucker" ? "countSugar"_plural
                            : typ == "Eis"    ? "countIce"_plural
                                              : "countCups"_plural;
  Bold(row, "Pack", 84.0f, 10.0f, 170.0f, 36.0f, I18n::Plural(unitKey, pack.units), 20.0f);
  Label(row, "Price", 84.0f, 46.0f, 170.0f, 32.0f, I18n::Money(pack.price), 18.0f, FontKind::Body, HAlign::Left);
  // The button handlers keep this plain pointer to the component on the same row, so they must not
  // be used after the row is gone.
  BuyMenu_Logik* l = &logic;
  PicButton(row, "less", 250.0f, 19.0f, 52.0f, "icon/minus", Style::Paper, [l] { l->less(); });
  Text& count = Title(row, "Menge", 304.0f, 19.0f, 56.0f, 52.0f, "0", 24.0f);
  logic.Mengen = &count;
  // The reset script gets the same count text as the row's logic. `reset.t` must already have an
  // element for this slot, since the assignment does not make room for one.
  reset.t[static_cast<size_t>(slot)] = &count;
  PicButton(row, "more", 362.0f, 19.0f, 52.0f, "icon/plus", Style::Paper, [l] { l->more(); });
}

}  // namespace

// The build order matters. The overview card comes first because each pack row needs its total
// text, the pages come before the header component is given them, and the tabs come last because
// their listeners use what was built before.
GameObject& BuildKaufMenu(Mgmt& m) {
  GameObject& panel = Sheet(m, "KaufMenu", "buyTitle"_k, "BuyMenu", "qShop"_k);
  auto& reset = panel.AddComponent<Reset_script>();
  auto& head = panel.AddComponent<BuyMenu_HeadButtons>();

  // Overview: total, discount, buy and reset.
  GameObject& ov = Card(panel, "Overview", 16.0f, 594.0f, kIn, 114.0f, palette::kPaperEdge);
  auto& overview = ov.AddComponent<BuyMenu_Logik>();
  // This component has the item "main" where the rows have a pack code, and it is given no count
  // text. It writes to the same total text as the rows do.
  overview.Item = "main";
  overview.Overview = true;
  KeyLabel(ov, "TotalLabel", 14.0f, 8.0f, 120.0f, 34.0f, "buyTotal"_k, 18.0f, FontKind::Body, HAlign::Left);
  Text& total = Title(ov, "Gesammtpreis", 14.0f, 38.0f, 150.0f, 44.0f, I18n::Money(0.0f), 28.0f);
  total.align = HAlign::Left;
  overview.Gesammtpreis = &total;
  // The overview logic, each pack row and the reset script all hold this one text, so replacing it
  // means updating all three.
  reset.Gesammtkosten = &total;
  Text& discount = Bold(ov, "Rabatt", 14.0f, 80.0f, 150.0f, 28.0f, "", 16.0f);
  discount.color = palette::kLeafShade;
  overview.RabattText = &discount;
  // A further discount of the purchase field, shown only when there is one.
  auto& extra = ov.AddComponent<BuyMenu_Updater>();
  // Shares the line of the first discount text. That one starts at 14 and this one at 90, both
  // ending at 164, so the first has 76 units before the two would run into each other.
  extra.Label = &Bold(ov, "RabattEinkauf", 90.0f, 80.0f, 74.0f, 28.0f, "", 16.0f);
  extra.Label->color = palette::kLeafShade;
  // One pointer serves the back key and both buttons, which call different methods: the back key
  // ItemKaufReseter, the reset button Itemreset and the buy button Kaufen.
  BuyMenu_Logik* o = &overview;
  // The back key empties the cart as a purchase would.
  m.menu->onBackClosedMenus = [o] { o->ItemKaufReseter(); };
  KeyButton(ov, "Itemreset", 170.0f, 28.0f, 100.0f, 60.0f, "buyReset"_k, Style::Neutral, [o] { o->Itemreset(); });
  KeyButton(
      ov, "Kaufen", 282.0f, 22.0f, 136.0f, 70.0f, "buyBuy"_k, Style::Primary, [o] { o->Kaufen(); }, 22.0f);

  // The supply pages, each with the catalogue's packs of its supply.
  const struct {
    // The row order is the order of the tabs and pages, and the four header fields below are
    // filled by position from it. Moving a row here without changing those assignments would open
    // the wrong page.
    const char* page;
    // Compared with the supply name of each catalogue pack, so it must match that spelling exactly
    // or the page stays empty.
    const char* typ;
    const char* icon;
    const char* tab;
    // The number handed to ItemUmschalter, which is not the position in this table: sugar is shown
    // second but has option 2, and ice is shown third but has option 1.
    int option;
  } kSupplies[] = {
      {"Zitronen_Menu", "Zitronen", "icon/lemon", "Zitrone", 0},
      {"Zucker_Menu", "Zucker", "icon/sugar", "Zucker", 2},
      {"Eiswuerfel_Menu", "Eis", "icon/ice", "Eis", 1},
      {"Becher_Menu", "Becher", "icon/cup", "Becher", 3},
  };
  GameObject* pages[4];
  // Runs on across the pages while `index` starts again at 0 on each. If lemons had three packs,
  // they would take slots 0 to 2, and the first sugar pack would get slot 3 but index 0, at the
  // top of its own page.
  int slot = 0;
  for (int s = 0; s < 4; ++s) {
    GameObject& page = Box(panel, kSupplies[s].page, 16.0f, 136.0f, kIn, 300.0f);
    pages[s] = &page;
    int index = 0;
    for (const SupplyPack& pack : Catalogue::Packs())
      if (pack.supply == kSupplies[s].typ) PackRow(page, reset, slot++, pack, kSupplies[s].icon, total, index++);
    // Only the lemon page starts visible, in step with the first tab being chosen and option 0
    // being set at the end.
    if (s > 0) page.SetActive(false);
  }
  head.Zitronen_Menu = pages[0];
  head.Zucker_Menu = pages[1];
  head.Eiswuerfel_Menu = pages[2];
  head.Becher_Menu = pages[3];

  // Capacity of the chosen supply: stock, and stock plus cart.
  GameObject& cap = Box(panel, "Capacity", 16.0f, 442.0f, kIn, 140.0f);
  auto& bar = cap.AddComponent<Buymenu_Freischalter>();
  bar.AnzeigeText = &Bold(cap, "Text", 4.0f, 0.0f, kIn - 8.0f, 32.0f, "", 18.0f);
  // Both bars have the same rectangle. The cart bar is made first because the stock bar has to lie
  // over it, and the part that sticks out beyond the stock is then what the cart adds.
  bar.PreSlider = &Bar(cap, "PreSlider", 0.0f, 40.0f, kIn, 26.0f, palette::kLemon);
  bar.Slider = &Bar(cap, "Slider", 0.0f, 40.0f, kIn, 26.0f, palette::kLeaf);
  // The stock bar lies over the cart bar, so only its fill track shows.
  if (auto* track = bar.Slider->gameObject().parent()->GetComponent<Image>()) track->color = Color::Clear();
  KeyLabel(cap, "Legend", 4.0f, 74.0f, kIn - 8.0f, 56.0f, "buyCapacityLegend"_k, 16.0f, FontKind::Body, HAlign::Left)
      .valign = VAlign::Top;

  // Tabs.
  GameObject& tabRow = Box(panel, "Tabs", 16.0f, 64.0f, kIn, 64.0f);
  // The tab listeners run long after this function has returned, so each keeps a share of the
  // list. The list refers to the buttons by plain pointer, so no ownership cycle arises.
  auto tabs = std::make_shared<Tabs>();
  for (int s = 0; s < 4; ++s) {
    // Four tabs with three gaps of 8 between them, hence the 24 taken off before dividing.
    float w = (kIn - 24.0f) / 4.0f;
    Button& b =
        MakeButton(tabRow, kSupplies[s].tab, static_cast<float>(s) * (w + 8.0f), 0.0f, w, 60.0f, "", Style::Neutral);
    Icon(b.gameObject(), "Icon", (w - 44.0f) * 0.5f, 6.0f, 44.0f, 44.0f, kSupplies[s].icon);
    tabs->buttons.push_back(&b);
    // Copied out of the local table, as the listener needs the name after the table is gone.
    std::string tab = kSupplies[s].tab;
    int option = kSupplies[s].option;
    BuyMenu_HeadButtons* h = &head;
    Button* self = &b;
    // A tap has to change three things together: the visible page, the supply measured by the
    // capacity bars and the highlighted tab. Leaving one out would let them show different
    // supplies.
    b.AddListener([h, tab, option, tabs, self] {
      h->BuyMenu_Changer(tab);
      Buymenu_Freischalter::ItemUmschalter(option);
      tabs->Choose(self);
    });
  }
  tabs->Choose(tabs->buttons[0]);
  // ItemUmschalter is called without an object, so its choice does not belong to this newly built
  // panel. Setting option 0 here makes the capacity start on lemons, like the visible page and the
  // chosen tab.
  Buymenu_Freischalter::ItemUmschalter(0);
  return panel;
}

// ------------------------------------------------------------------ recipe and price

GameObject& BuildRezeptMenu(Mgmt& m) {
  GameObject& panel = Sheet(m, "RezeptMenu", "recipeTitle"_k, "BuyMenu", "qRecipe"_k);
  auto& recipe = panel.AddComponent<Rezept_Menu>();
  auto& price = panel.AddComponent<Price_Menu>();

  GameObject& rc = Card(panel, "Recipe", 16.0f, 64.0f, kIn, 330.0f);
  KeyLabel(rc, "Heading", 14.0f, 6.0f, kIn - 28.0f, 32.0f, "recipeHeading"_k, 18.0f, FontKind::Bold, HAlign::Left);
  // Covers the card from its origin, so the same y fits the rows and the picture stacks. The
  // stacks hang here and not in the rows so that the pop scales the pictures while the buttons and
  // numbers keep still.
  GameObject& visualsObject = Box(rc, "Visuals", 0.0f, 0.0f, kIn, 330.0f);
  auto& visuals = visualsObject.AddComponent<RecipeVisuals>();
  // The pictures start from the amounts of the current recipe. Later the step buttons tell the
  // recipe and the pictures of each change separately, so a different start would leave the two
  // apart.
  visuals.LemonAmount = GV::Rezept_Zitrone;
  visuals.SugarAmount = GV::Rezept_Zucker;
  visuals.IceAmount = GV::Rezept_Eis;
  auto& pulse = visualsObject.AddComponent<Animator>();
  visuals.anim = &pulse;
  // Describes each ingredient by pointers to members, which lets one loop build all three rows. A
  // row names the method that steps the recipe and the fields that receive its pictures, its
  // hidden count and its visible value.
  const struct {
    const char* name;
    const char* icon;
    TextKey key;
    const char* item;
    void (Rezept_Menu::*step)(const std::string&);
    std::vector<GameObject*> RecipeVisuals::*stack;
    Text* RecipeVisuals::*label;
    Text* Rezept_Menu::*value;
  } kRows[] = {
      {"Zitrone", "icon/lemon", "Lemons"_k, "Lemon", &Rezept_Menu::ZitronenRezept, &RecipeVisuals::Lemon,
       &RecipeVisuals::LemonAmountText, &Rezept_Menu::ZitroneText},
      {"Zucker", "icon/sugar", "Sugar"_k, "Sugar", &Rezept_Menu::ZuckerRezept, &RecipeVisuals::Sugar,
       &RecipeVisuals::SugarAmountText, &Rezept_Menu::ZuckerText},
      {"Eis", "icon/ice", "Ice"_k, "Ice", &Rezept_Menu::EisRezept, &RecipeVisuals::Ice, &RecipeVisuals::IceAmountText,
       &Rezept_Menu::EisText},
  };
  Rezept_Menu* r = &recipe;
  Price_Menu* pm = &price;
  RecipeVisuals* v = &visuals;
  for (int i = 0; i < 3; ++i) {
    // Rows are 88 high with gaps of 6. The third starts at 44 + 2 * 94 = 232 and ends at 320,
    // inside the card's 330. Its picture stack sits 54 below the row's top, under the two labels.
    float y = 44.0f + static_cast<float>(i) * 94.0f;
    GameObject& row = Box(rc, kRows[i].name, 0.0f, y, kIn, 88.0f);
    Icon(row, "Icon", 12.0f, 4.0f, 44.0f, 44.0f, kRows[i].icon);
    KeyLabel(row, "Name", 62.0f, 2.0f, 190.0f, 26.0f, kRows[i].key, 18.0f, FontKind::Bold, HAlign::Left);
    // Lemons and sugar go into the pitcher, ice into every cup.
    KeyLabel(row, "Per", 62.0f, 28.0f, 190.0f, 22.0f, i == 2 ? "recipePerCup"_k : "recipePerPitcher"_k, 16.0f,
             FontKind::Body, HAlign::Left)
        .color = palette::kWoodShade;
    // One small picture per unit, up to ten.
    GameObject& stack = Box(visualsObject, std::string(kRows[i].item) + "Stack", 14.0f, y + 54.0f, 240.0f, 26.0f);
    // Ten pictures of 24 units fill the 240 wide stack exactly. They are added from left to right,
    // so their place in the vector is their place on screen.
    for (int k = 0; k < 10; ++k) {
      Image& unit = Icon(stack, std::to_string(k), static_cast<float>(k) * 24.0f, 0.0f, 24.0f, 24.0f, kRows[i].icon);
      (visuals.*kRows[i].stack).push_back(&unit.gameObject());
    }
    // This label has no size and no text. The number meant for the player is the Value title,
    // which belongs to Rezept_Menu.
    visuals.*kRows[i].label = &Label(stack, "Count", 0.0f, 0.0f, 0.0f, 0.0f, "", 1.0f);
    // The method pointer and the item name are copied for the handlers, because the table they
    // come from ends with this function.
    auto step = kRows[i].step;
    std::string item = kRows[i].item;
    // The recipe is stepped first, then the pictures follow, and the price description comes last
    // so that it is made after the recipe has changed. The plus button keeps the same order.
    PicButton(row, "less", 262.0f, 16.0f, 52.0f, "icon/minus", Style::Paper, [r, pm, v, step, item] {
      (r->*step)("less");
      v->RemoveObj(item);
      pm->PriceDescription();
    });
    recipe.*kRows[i].value = &Title(row, "Value", 316.0f, 16.0f, 48.0f, 52.0f, "", 28.0f);
    PicButton(row, "more", 366.0f, 16.0f, 52.0f, "icon/plus", Style::Paper, [r, pm, v, step, item] {
      (r->*step)("more");
      v->AddObj(item);
      pm->PriceDescription();
    });
  }
  // A short pop of the pictures on every change.
  pulse.unscaledTime = true;
  // Sets the scale back to exactly 1, so no rest of the pop is left on the pictures.
  pulse.AddState({"Idle", 0.0f, false, [](GameObject& o, float) { o.localScale = {1.0f, 1.0f}; }, {}});
  auto pop = [](GameObject& o, float t) {
    // The pictures jump to their largest size at once and then shrink back: t = 0 gives 1.03, t =
    // 0.5 gives 1.015 and t = 1 gives 1.
    float k = 1.0f + 0.03f * (1.0f - t);
    o.localScale = {k, k};
  };
  pulse.AddState({"Pop", 0.15f, false, pop, {}});
  // Adding and removing a unit both lead to the same Pop state. The return to Idle names no
  // trigger, so nobody has to ask for it.
  pulse.AddTransition({"", "Pop", "Add", nullptr, false});
  pulse.AddTransition({"", "Pop", "Remove", nullptr, false});
  pulse.AddTransition({"Pop", "Idle", "", nullptr, true});

  GameObject& pc = Card(panel, "Price", 16.0f, 404.0f, kIn, 304.0f);
  KeyLabel(pc, "Heading", 14.0f, 6.0f, kIn - 28.0f, 32.0f, "priceHeading"_k, 18.0f, FontKind::Bold, HAlign::Left);
  // The description is asked for again after each price step as it is after each recipe step, so
  // that it does not lag behind either of them.
  PicButton(pc, "less", 90.0f, 46.0f, 60.0f, "icon/minus", Style::Paper, [pm] {
    pm->less();
    pm->PriceDescription();
  });
  price.PreisText = &Title(pc, "Value", 150.0f, 46.0f, 132.0f, 60.0f, "", 34.0f);
  PicButton(pc, "more", 282.0f, 46.0f, 60.0f, "icon/plus", Style::Paper, [pm] {
    pm->more();
    pm->PriceDescription();
  });
  Text& desc = Label(pc, "Description", 18.0f, 120.0f, kIn - 36.0f, 170.0f, "", 17.0f, FontKind::Body, HAlign::Left);
  desc.valign = VAlign::Top;
  price.pricedescription = &desc;
  return panel;
}

// ------------------------------------------------------------------ upgrades

namespace {

// Builds a single card and hands its parts to the menu component, which puts in the item being
// looked at. That is why the texts and the picture start empty here.
GameObject& EquipmentPage(Mgmt& m, GameObject& panel) {
  GameObject& page = Box(panel, "Equipment", 16.0f, 136.0f, kIn, 572.0f);
  auto& equip = page.AddComponent<EquipMenü>();
  // The list depends on the season, so the panel has to be built for the season in which it will
  // be used.
  equip.Items = Catalogue::Upgrades(m.season);
  GameObject& screen = paged::PageCard(page, "Screen", kIn, 500.0f);
  equip.Screen = &screen;
  equip.Sprite = &paged::PictureDisc(screen, kIn, {"PictureBack", 190.0f, 20.0f, "Sprite", 150.0f, 40.0f}, "");
  // Lies exactly over the picture disc, 190 wide at the same height. The radius of 95 is half of
  // that, which makes the shade the same circle as the disc.
  GameObject& lock = Box(screen, "lockedPic", (kIn - 190.0f) * 0.5f, 20.0f, 190.0f, 190.0f);
  widgets::Shape(lock, palette::kInk.WithAlpha(0.55f), 95.0f, 0.0f).shape = engine::Shape::Circle;
  Icon(lock, "Lock", 55.0f, 50.0f, 80.0f, 80.0f, "icon/lock");
  equip.lockedPic = &lock;
  equip.Title = &Title(screen, "Title", 16.0f, 220.0f, kIn - 32.0f, 44.0f, "", 28.0f);
  Text& d = Label(screen, "Description", 24.0f, 266.0f, kIn - 48.0f, 76.0f, "", 17.0f);
  d.valign = VAlign::Top;
  equip.Description = &d;
  Text& hint = Bold(screen, "LockHint", 24.0f, 342.0f, kIn - 48.0f, 30.0f, "", 17.0f, HAlign::Center);
  hint.color = palette::kWoodShade;
  equip.LockHint = &hint;
  Icon(screen, "Coin", kIn * 0.5f - 70.0f, 384.0f, 36.0f, 36.0f, "icon/coin");
  Text& price = Title(screen, "Money", kIn * 0.5f - 30.0f, 380.0f, 120.0f, 44.0f, "", 28.0f);
  // Left alignment keeps the first digit next to the coin however long the price gets.
  price.align = HAlign::Left;
  equip.Money = &price;
  // The owned marker; the buy control lies over it while the item is for sale.
  EquipMenü* e = &equip;
  equip.boughtButton = &paged::StateMarker(screen,
                                           {"boughtButton", (kIn - 220.0f) * 0.5f, 430.0f, 220.0f, 58.0f, "Check",
                                            "icon/check", "equipOwned"_k, 150.0f, 20.0f},
                                           [e] { return !e->hasAllreadyBought(); });
  Button& buy = KeyButton(
      screen, "BuyButton", (kIn - 220.0f) * 0.5f, 430.0f, 220.0f, 58.0f, "equipBuy"_k, Style::Primary,
      [e] { e->EquipmentBuy(); }, 22.0f);
  equip.BuyButton = &buy.gameObject();
  SaysWhenTooDear(buy);  // a locked item hides the button: greyed means too dear
  paged::Arrows(
      page, 0.0f, 512.0f, kIn, 56.0f, [e] { e->Navigation(false); }, [e] { e->Navigation(true); });
  KeyLabel(page, "Swipe", 64.0f, 512.0f, kIn - 128.0f, 56.0f, "equipBrowse"_k, 16.0f);
  return page;
}

// The picture disc of a research line's card.
const paged::Disc kResearchDisc{"IconBack", 150.0f, 18.0f, "Icon", 120.0f, 33.0f};

// The card of a research line: picture, name, stage, bonus, days and price chips and the buy
// control, filled by the record-driven menu.
void ResearchCard(GameObject& card, const char* buyName, Forschung_Menu& menu) {
  menu.icon = &paged::PictureDisc(card, kIn, kResearchDisc, "");
  menu.Title = &Title(card, "Title", 16.0f, 176.0f, kIn - 32.0f, 40.0f, "", 26.0f);
  Text& stage = Bold(card, "Stage", 16.0f, 216.0f, kIn - 32.0f, 28.0f, "", 18.0f, HAlign::Center);
  stage.color = palette::kWoodShade;
  menu.Stage = &stage;
  Text& bonus = Label(card, "Bonus", 24.0f, 250.0f, kIn - 48.0f, 90.0f, "", 18.0f);
  bonus.valign = VAlign::Top;
  menu.Bonus = &bonus;
  // The days take the left half and the price the right half: calendar and days end 4 units before
  // the middle, and the coin begins 10 after it.
  GameObject& dur = Box(card, "durationIcon", kIn * 0.5f - 150.0f, 348.0f, 40.0f, 40.0f);
  dur.AddComponent<Image>("icon/calendar").preserveAspect = true;
  menu.durationIcon = &dur;
  menu.Duration = &Bold(card, "Duration", kIn * 0.5f - 104.0f, 348.0f, 100.0f, 40.0f, "", 18.0f);
  Icon(card, "Coin", kIn * 0.5f + 10.0f, 350.0f, 36.0f, 36.0f, "icon/coin");
  menu.Coast = &Bold(card, "Coast", kIn * 0.5f + 52.0f, 348.0f, 100.0f, 40.0f, "", 22.0f);
  Forschung_Menu* f = &menu;
  menu.BuyButton = &KeyButton(
      card, buyName, (kIn - 220.0f) * 0.5f, 410.0f, 220.0f, 60.0f, "researchStart"_k, Style::Primary,
      [f] { f->BuyResearch(); }, 22.0f);
  // No condition is passed, so every tap on the greyed button reports a refused purchase and shows
  // the money warning.
  SaysWhenTooDear(*menu.BuyButton);
}

// Research: the running view and the options (one card paged through the lines in season 1,
// a page per line in season 2).
GameObject& ResearchPage(Mgmt& m, GameObject& panel) {
  GameObject& page = Box(panel, "Research", 16.0f, 136.0f, kIn, 572.0f);
  auto& running = page.AddComponent<laufende_Forschung_Script>();

  GameObject& options = Box(page, "Options", 0.0f, 0.0f, kIn, 572.0f);
  running.ForschungsOptionen = &options;
  // Seasons count from 0 here, so this branch is the first season.
  if (m.season == 0) {
    auto& menu = options.AddComponent<Forschung_Menu>();
    // The single card gets the whole list and moves through it with Navigation.
    menu.researchOptions = Catalogue::Research();
    GameObject& card = paged::PageCard(options, "Card", kIn, 500.0f);
    ResearchCard(card, "BuyButton", menu);
    menu.anim = &card;
    Forschung_Menu* f = &menu;
    paged::Arrows(
        options, 0.0f, 512.0f, kIn, 56.0f, [f] { f->Navigation(false); }, [f] { f->Navigation(true); });
    KeyLabel(options, "Browse", 64.0f, 512.0f, kIn - 128.0f, 56.0f, "researchBrowse"_k, 16.0f);
  } else {
    // The second season pages through one card per line, each the first season's card with
    // the same numbers; the pages and their Buy controls keep their names.
    auto& menu = options.AddComponent<Forschungs_Optionen>();
    Forschungs_Optionen* f = &menu;
    const struct {
      const char* page;
      // The pages are shown in another order than the records. The second page, Verhandlung, takes
      // record 3, while Verkauf, the last page, takes record 1. A change in the order of the
      // research records has to be repeated here.
      int menuIndex;  // the line in the record-driven order
      GameObject* Forschungs_Optionen::*pageField;
      GameObject* Forschungs_Optionen::*buttonField;
    } kLines[] = {
        {"Productivity", 0, &Forschungs_Optionen::Productivity, &Forschungs_Optionen::ProducitivityButton},
        {"Verhandlung", 3, &Forschungs_Optionen::Verhandlung, &Forschungs_Optionen::VerhandlungButton},
        {"Vermarktung", 2, &Forschungs_Optionen::Vermarktung, &Forschungs_Optionen::VermarktungButton},
        {"Verkauf", 1, &Forschungs_Optionen::Verkauf, &Forschungs_Optionen::VerkaufButton},
    };
    for (int i = 0; i < 4; ++i) {
      // The page refreshes its card whenever it is shown.
      GameObject& page = paged::PageCard(options, kLines[i].page, kIn, 500.0f);
      // Each page has a menu of its own with the full list and a fixed index. Paging is done by
      // Forschungs_Optionen, which switches between the pages, so Navigation is not wired up in
      // this season.
      auto& card = page.AddComponent<Forschung_Menu>();
      card.researchOptions = Catalogue::Research();
      card.MenuIndex = kLines[i].menuIndex;
      ResearchCard(page, "Buy", card);
      menu.*kLines[i].pageField = &page;
      // ResearchCard sets BuyButton, so this has to come after it. Before that call there would be
      // no button to take the object from.
      menu.*kLines[i].buttonField = &card.BuyButton->gameObject();
      if (i > 0) page.SetActive(false);
    }
    paged::Arrows(
        options, 0.0f, 512.0f, kIn, 56.0f, [f] { f->more(); }, [f] { f->less(); });
    KeyLabel(options, "Browse", 64.0f, 512.0f, kIn - 128.0f, 56.0f, "researchBrowse"_k, 16.0f);
  }

  // The running research.
  GameObject& run = Card(page, "Running", 0.0f, 0.0f, kIn, 500.0f);
  running.laufendeForschung = &run;
  running.Forschungsbild = &paged::PictureDisc(run, kIn, {"IconBack", 150.0f, 18.0f, "Picture", 120.0f, 33.0f}, "");
  running.ForschungTitle = &Title(run, "Title", 16.0f, 176.0f, kIn - 32.0f, 40.0f, "", 26.0f);
  Text& t = Label(run, "Text", 24.0f, 218.0f, kIn - 48.0f, 70.0f, "", 17.0f);
  t.valign = VAlign::Top;
  running.ForschungText = &t;
  // The progress component sits on the running card itself, while the component that holds both
  // views sits on the page above. Hiding the card therefore does not hide the one that has to
  // bring it back.
  auto& progress = run.AddComponent<Aktuelle_Forschung>();
  Text& name = Bold(run, "Name", 24.0f, 292.0f, kIn - 48.0f, 56.0f, "", 18.0f, HAlign::Center);
  progress.ForschungsText = &name;
  GameObject& barBox = Box(run, "Fortschrittbalken", 30.0f, 360.0f, kIn - 60.0f, 30.0f);
  progress.Fortschrittbalken = &barBox;
  progress.FortschrittSlider = &Bar(barBox, "Bar", 0.0f, 0.0f, kIn - 60.0f, 30.0f, palette::kLeaf);
  progress.RestzeitText = &Bold(run, "Restzeit", 24.0f, 396.0f, kIn - 48.0f, 32.0f, "", 20.0f, HAlign::Center);
  GameObject& animObject = Box(run, "ForschungsAnim", (kIn - 64.0f) * 0.5f, 428.0f, 64.0f, 64.0f);
  // With a centred pivot the icon turns about its own middle. The position then means the centre,
  // so it is set again: the top edge of 428 plus half of 64 gives 460.
  animObject.pivot = {0.5f, 0.5f};
  animObject.localPosition = {kIn * 0.5f, 460.0f};
  animObject.AddComponent<Image>("icon/research").preserveAspect = true;
  auto& spin = animObject.AddComponent<Animator>();
  spin.unscaledTime = true;
  // A sway and not a full turn. A quarter of the way through, the angle is 12, halfway it is 0,
  // and at three quarters it is -12. The end meets the beginning, so the loop shows no jump.
  spin.AddState(
      {"Bubble", 1.6f, true, [](GameObject& o, float k) { o.rotation = 12.0f * std::sin(k * 6.2831853f); }, {}});
  progress.ForschungsAnim = &animObject;
  // This line and the next must stay opposites, because both views cover the same area.
  run.SetActive(GV::laufende_Forschung);
  options.SetActive(!GV::laufende_Forschung);
  return page;
}

// The line of a stand's page that names the places the stand does not fit.
class StandLimits : public Component {
 public:
  // Must be called once after the component is added, since it supplies the text, season and
  // stand. It also fills the line at once, without waiting for the page to be shown.
  void Set(Text* text, int season, int stand) {
    text_ = text, season_ = season, stand_ = stand;
    Refresh();
  }
  // The line is worked out again whenever the page appears, because the number of unlocked levels
  // may have grown since the last time.
  void OnEnable() override { Refresh(); }

 private:
  void Refresh() {
    // The component can be enabled before Set has given it a text, and then there is nothing to
    // fill yet.
    if (!text_) return;
    std::string places;
    const auto& locations = Catalogue::Locations(season_);
    // Levels 3 to 9 are the selling places and stand at positions 0 to 6 of the location list, so
    // level 5 is entry 2. The list needs at least seven entries. A secret place at level 5 is
    // named once LVL_Freigeschalten has reached 3.
    for (int lvl = 3; lvl <= 9; ++lvl) {
      if (StandFits(season_, lvl, stand_)) continue;
      const SO_Locations& l = locations[static_cast<size_t>(lvl - 3)];
      // A secret place is not named before it is found.
      if (!l.SecretLVLNameKey.empty() && Game_Variables::LVL_Freigeschalten < lvl - 2) continue;
      // The separator is put before each place but the first, so the list never begins or ends
      // with a comma.
      places += (places.empty() ? "" : ", ") + I18n::T(l.NameKey);
    }
    // A stand that fits everywhere gets an empty line, not a sentence with no places in it.
    text_->text = places.empty() ? "" : I18n::Format("standNotAt"_k, {places});
  }
  Text* text_ = nullptr;
  int season_ = 0, stand_ = 1;
};

// `stand` counts from 1, in keeping with GV::WelcherStand, so the catalogue record is at stand -
// 1. The finished page is entered into the menu's fields for that stand and returned hidden.
GameObject& StandPage(Stands_Menu& menu, GameObject& pages, int stand, const char* name, int season) {
  const SO_Stands& record = Catalogue::Stands(season)[static_cast<size_t>(stand - 1)];
  GameObject& page = paged::PageCard(pages, name, kIn, 500.0f);
  paged::PictureDisc(page, kIn, {"PictureBack", 200.0f, 14.0f, "Picture", 190.0f, 16.0f}, record.templateName);
  KeyLabel(page, "Name", 16.0f, 220.0f, kIn - 32.0f, 40.0f, record.nameKey, 26.0f, FontKind::Display);
  Text& d = SetValues(KeyLabel(page, "Description", 24.0f, 262.0f, kIn - 48.0f, 80.0f, record.descriptionKey, 17.0f),
                      {TextValue::Share(Spielzeit::StandShare(stand))});
  d.valign = VAlign::Top;
  // Capacity by the stand's table (the food truck keeps the current one).
  const StandCapacity* capacity = Catalogue::Capacity(season, stand);
  GameObject& cap = Box(page, "Capacity", 20.0f, 346.0f, kIn - 40.0f, 40.0f);
  // Shown in the order of the top bar (lemons, sugar, ice, cups); the table's order is
  // lemons, ice, sugar, cups, and the names keep the table's index.
  const char* icons[4] = {"icon/lemon", "icon/ice", "icon/sugar", "icon/cup"};
  // Turns the table's index into a column. Ice has index 1 and goes to column 2, sugar has index 2
  // and goes to column 1, while lemons and cups stay where they are. Only the x position uses it;
  // icons, values and object names go by the index.
  constexpr int kShownAt[4] = {0, 2, 1, 3};
  for (int i = 0; i < 4; ++i) {
    float x = static_cast<float>(kShownAt[i]) * ((kIn - 40.0f) / 4.0f);
    Icon(cap, std::string("Icon") + std::to_string(i), x, 4.0f, 32.0f, 32.0f, icons[i]);
    std::string value = capacity ? std::to_string((*capacity)[static_cast<size_t>(i)]) : "=";
    Bold(cap, std::string("Value") + std::to_string(i), x + 34.0f, 0.0f, 64.0f, 40.0f, value, 18.0f);
  }
  // The places it cannot serve, said before it is bought (a secret place once it is found).
  Text& notAt = Label(page, "NotAt", 20.0f, 386.0f, kIn - 40.0f, 26.0f, "", 16.0f, FontKind::Bold);
  notAt.color = palette::kRed;
  // The component has nothing to show until Set is called, so the two belong together.
  page.AddComponent<StandLimits>().Set(&notAt, season, stand);
  // In use / choose / buy share one place; the buy control lies on top.
  paged::StateMarker(
      page,
      {"InUse", (kIn - 240.0f) * 0.5f, 414.0f, 240.0f, 60.0f, "Check", "icon/check", "standInUse"_k, 170.0f, 20.0f},
      [stand] { return GV::WelcherStand == stand; });
  Stands_Menu* s = &menu;
  Button& choose = KeyButton(
      page, "Choose", (kIn - 240.0f) * 0.5f, 414.0f, 240.0f, 60.0f, "standChoose"_k, Style::Secondary,
      [s, stand] { s->Standwählen(stand); }, 20.0f);
  GameObject* chooseObject = &choose.gameObject();
  GameObject* buyObject = nullptr;
  // The first stand is never sold, so it gets no buy control and `buyObject` stays null. The
  // switch below has no buy field for it either.
  if (stand >= 2) {
    Button& buy = MakeButton(page, "Buy", (kIn - 240.0f) * 0.5f, 414.0f, 240.0f, 60.0f, "", Style::Primary, 22.0f);
    buy.AddListener([s, stand] { s->StandKaufen(stand); });
    auto& price = buy.gameObject().AddComponent<StandBuyButton>();
    price.price = Stands_Menu::Price(season, stand);
    price.buyButton = &buy;
    // Copied as a number so that the handler does not depend on the price component.
    const float cost = static_cast<float>(price.price);
    SaysWhenTooDear(buy, [cost] { return Game_Variables::Geld < cost; });
    // Makes room for the cart: the label now covers 40 to 230 of the button's 240 units. The price
    // text is taken from this label, so it is only set when the label is found.
    if (GameObject* l = buy.gameObject().FindChild("Label")) {
      l->localPosition.x = 40.0f;
      l->size.x = 190.0f;
      price.PriceText = l->GetComponent<Text>();
    }
    Icon(buy.gameObject(), "Cart", 12.0f, 12.0f, 36.0f, 36.0f, "icon/cart");
    buyObject = &buy.gameObject();
  }
  // Each stand has its own named fields in the menu, so the number has to be spelled out case by
  // case. Number 5 falls under the default, and so would any higher one, which would overwrite the
  // food truck's fields.
  switch (stand) {
    case 1:
      menu.BretterStand = &page, menu.BretterStandButton = chooseObject;
      break;
    case 2:
      menu.CoolerStand = &page, menu.CoolerStandButton = chooseObject, menu.CoolerStandKaufButton = buyObject;
      break;
    case 3:
      menu.PavillonStand = &page, menu.PavillonStandButton = chooseObject, menu.PavillonStandKaufButton = buyObject;
      break;
    case 4:
      menu.Zitronenhaus = &page, menu.ZitronenhausButton = chooseObject, menu.ZitronenHausKaufButton = buyObject;
      break;
    default:
      menu.Foodtruck = &page, menu.FoodtruckButton = chooseObject, menu.FoodTruckKaufButton = buyObject;
      break;
  }
  // All five pages lie in the same place and start hidden. Which one appears is left to
  // Stands_Menu.
  page.SetActive(false);
  return page;
}

GameObject& StandsPage(Mgmt& m, GameObject& panel) {
  GameObject& page = Box(panel, "Stands", 16.0f, 136.0f, kIn, 572.0f);
  auto& menu = page.AddComponent<Stands_Menu>();
  // The number and the name must agree, since the number picks the record, price and menu fields,
  // while the name is only that of the page object.
  StandPage(menu, page, 1, "BretterStand", m.season);
  StandPage(menu, page, 2, "CoolerStand", m.season);
  StandPage(menu, page, 3, "PavillonStand", m.season);
  StandPage(menu, page, 4, "Zitronenhaus", m.season);
  StandPage(menu, page, 5, "Foodtruck", m.season);
  Stands_Menu* s = &menu;
  paged::Arrows(
      page, 0.0f, 512.0f, kIn, 56.0f, [s] { s->less(); }, [s] { s->more(); });
  // Fills the space between the two arrows, from 66 to 66 units before the right edge. The menu
  // gets the object and not just the button, so that it can show or hide the whole control.
  menu.FoodTruckOffer = &KeyButton(
                             page, "FoodTruckOffer", 66.0f, 512.0f, kIn - 132.0f, 56.0f, "standFoodTruckOffer"_k,
                             Style::Secondary, [s] { s->ShowFoodTruck(); }, 16.0f)
                             .gameObject();
  return page;
}

}  // namespace

// The three pages share one rectangle under the tabs, so exactly one of them may be active.
// Equipment starts visible and matches the first tab.
GameObject& BuildUpgradeMenu(Mgmt& m) {
  GameObject& panel = Sheet(m, "UpgradeMenu", "upgradesTitle"_k, "BuyMenu", "qUpgrades"_k);
  GameObject& equipment = EquipmentPage(m, panel);
  GameObject& research = ResearchPage(m, panel);
  GameObject& stands = StandsPage(m, panel);
  research.SetActive(false);
  stands.SetActive(false);

  GameObject& tabRow = Box(panel, "Tabs", 16.0f, 64.0f, kIn, 64.0f);
  auto tabs = std::make_shared<Tabs>();
  const struct {
    const char* name;
    TextKey key;
    const char* icon;
    GameObject* page;
  } kTabs[] = {{"Equipment", "tabEquipment"_k, "icon/upgrade", &equipment},
               {"Research", "tabResearch"_k, "icon/research", &research},
               {"Stands", "tabStands"_k, "icon/stand", &stands}};
  // Each listener gets its own copy of this list, because it has to hide the other pages after the
  // function has returned.
  std::vector<GameObject*> all = {&equipment, &research, &stands};
  // Three tabs with two gaps of 8.
  float w = (kIn - 16.0f) / 3.0f;
  for (int i = 0; i < 3; ++i) {
    Button& b = MakeButton(tabRow, kTabs[i].name, static_cast<float>(i) * (w + 8.0f), 0.0f, w, 60.0f, "",
                           Style::Neutral, 17.0f);
    Icon(b.gameObject(), "Icon", 8.0f, 13.0f, 34.0f, 34.0f, kTabs[i].icon);
    // The icon ends at 42, so the label is moved to 47 and narrowed to stop 7 units before the
    // button's edge. Without wrapping, the word stays on one line beside the icon.
    if (GameObject* l = b.gameObject().FindChild("Label")) {
      l->localPosition.x = 47.0f;
      l->size.x = w - 54.0f;
      l->GetComponent<Text>()->wrap = false;
      // The button was made with an empty text, and its wording is tied to a text key only here.
      Tr(*l->GetComponent<Text>(), kTabs[i].key);
    }
    tabs->buttons.push_back(&b);
    GameObject* show = kTabs[i].page;
    Button* self = &b;
    b.AddListener([all, show, tabs, self] {
      // Setting every page by comparison hides the old one without knowing which it was, and
      // tapping the open tab again changes nothing.
      for (GameObject* p : all) p->SetActive(p == show);
      tabs->Choose(self);
    });
  }
  tabs->Choose(tabs->buttons[0]);
  return panel;
}

// ------------------------------------------------------------------ advertising

GameObject& BuildMarketingMenu(Mgmt& m) {
  // The same percentage goes into the sheet, the campaign descriptions and the video box, so the
  // texts cannot name different bonuses.
  const std::vector<TextValue> bonus = {TextValue::Share(static_cast<float>(Ads_Manager::kDayBonusPercent))};
  GameObject& panel = Sheet(m, "MarketingMenu", "marketingTitle"_k, "BuyMenu", "qAdverts"_k, bonus);
  // Collects the book buttons of all six campaigns and the cards of the four that it may have to
  // hide.
  auto& unlock = panel.AddComponent<Werbung_Freigeschalten>();
  Infobox* box = m.box;
  const struct {
    const char* name;
    // The key of the campaign: it looks up the terms, is passed to SetInfo and selects the unlock
    // fields below. It differs from the object name in places, as with "TV_Spot" and "TV", so the
    // two are not interchangeable.
    const char* word;
    const char* icon;
    TextKey key;
    TextKey description;
  } kCards[] = {{"Flyer", "Flyer", "ad/flyer", "adFlyer"_k, "adFlyerDesc"_k},
                {"Social_Media", "SocialMedia", "ad/socialmedia", "adSocial"_k, "adSocialDesc"_k},
                {"NewsPaper", "Newspaper", "ad/newspaper", "adNewspaper"_k, "adNewspaperDesc"_k},
                {"Radio", "Radio", "ad/radio", "adRadio"_k, "adRadioDesc"_k},
                {"TV_Spot", "TV", "ad/tv", "adTV"_k, "adTVDesc"_k},
                {"InADD", "InADD", "icon/video", "adVideo"_k, "adVideoDesc"_k}};
  KeyLabel(panel, "Intro", 20.0f, 60.0f, kIn, 40.0f, "marketingIntro"_k, 16.0f);
  // Two columns with a gap of 12 between them.
  float cw = (kIn - 12.0f) / 2.0f, ch = 196.0f;
  for (int i = 0; i < 6; ++i) {
    // The remainder picks the column and the whole division the row. Card 3 lands in the right
    // column of the second row, at y = 104 + 204 = 308. The last row starts at 512 and ends at
    // 708, level with the pages of the other panels.
    float x = 16.0f + static_cast<float>(i % 2) * (cw + 12.0f);
    float y = 104.0f + static_cast<float>(i / 2) * (ch + 8.0f);
    const auto& c = kCards[i];
    // Price, days and level of a paid campaign; the video is free.
    const AdCampaign* paid = Catalogue::FindCampaign(c.word);
    // When no campaign is found, a default one takes its place, so the lines below can read price,
    // days and level without testing the pointer again.
    const AdCampaign terms = paid ? *paid : AdCampaign{};
    // A locked card lies under each research-gated campaign.
    if (terms.level > 0) {
      // It has the same rectangle as the campaign card and is made before it, so it only comes
      // into view while that card is hidden.
      GameObject& locked = Card(panel, std::string("Locked_") + c.name, x, y, cw, ch, palette::kPaperEdge);
      Icon(locked, "Lock", (cw - 56.0f) * 0.5f, 24.0f, 56.0f, 56.0f, "icon/lock");
      Text& t = Label(locked, "Text", 12.0f, 90.0f, cw - 24.0f, 90.0f,
                      I18n::T(c.key) + "\n" + I18n::Format("adLockedHint"_k, {terms.level}), 16.0f);
      t.color = palette::kWoodShade;
    }
    GameObject& card = Card(panel, c.name, x, y, cw, ch);
    auto& ad = card.AddComponent<Advertising_Menu>();
    Icon(card, "Icon", 10.0f, 10.0f, 48.0f, 48.0f, c.icon);
    KeyLabel(card, "Name", 62.0f, 6.0f, cw - 70.0f, 30.0f, c.key, 18.0f, FontKind::Bold, HAlign::Left);
    // A price of 0 or less shows the word for free and leaves out the number of days.
    std::string shown = terms.price > 0 ? I18n::Money(static_cast<float>(terms.price)) + " · " +
                                              I18n::Plural("daysCount"_plural, terms.days)
                                        : I18n::T("adFree"_k);
    Text& termText = Label(card, "Terms", 62.0f, 34.0f, cw - 70.0f, 26.0f, shown, 16.0f, FontKind::Body, HAlign::Left);
    termText.color = palette::kWoodShade;
    GameObject& about = Box(card, "Beschreibung", 10.0f, 64.0f, cw - 20.0f, 66.0f);
    Text& desc = SetValues(KeyLabel(about, "Text", 0.0f, 0.0f, cw - 20.0f, 66.0f, c.description, 16.0f), bonus);
    desc.valign = VAlign::Top;
    ad.Beschreibung = &about;
    // Covers the same area as the description. It starts hidden, and the ad component holds both
    // boxes so that it can swap them.
    GameObject& running = Box(card, "Running", 10.0f, 64.0f, cw - 20.0f, 66.0f);
    ad.Running = &running;
    ad.LaufzeitText = &Bold(running, "Text", 0.0f, 0.0f, cw - 20.0f, 32.0f, "", 16.0f, HAlign::Center);
    GameObject& sliderObject = Box(running, "Slider", 4.0f, 38.0f, cw - 28.0f, 18.0f);
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.minValue = 0.0f;
    // At least 1, because a campaign without days would otherwise give the slider a range from 0
    // to 0.
    slider.maxValue = static_cast<float>(terms.days > 0 ? terms.days : 1);
    slider.wholeNumbers = true;
    // The slider only displays the remaining time; the player must not be able to drag it.
    slider.interactable = false;
    Image& fill = Bar(sliderObject, "Track", 0.0f, 0.0f, cw - 28.0f, 18.0f, palette::kPink);
    slider.fill = &fill.gameObject();
    ad.slider = &slider;
    running.SetActive(false);
    Advertising_Menu* a = &ad;
    std::string word = c.word;
    // The word is captured by value, because the table of cards is gone by the time the button is
    // tapped.
    std::function<void()> book = [a, word] { a->SetInfo(word); };
    if (word == "InADD")
      book = [a, box, bonus] {
        // For the video the campaign is set first, and only then does the box open with its text
        // and bonus.
        a->SetInfo("InADD");
        box->Advertising("boxAdText"_k, bonus);
      };
    Button& b = KeyButton(card, "Book", (cw - 150.0f) * 0.5f, ch - 62.0f, 150.0f, 52.0f,
                          word == "InADD" ? "adBookVideo"_k : "adBook"_k, Style::Primary, book, 18.0f);
    OneLine(b);
    if (GameObject* label = b.gameObject().FindChild("Label")) ad.BookLabel = label->GetComponent<Text>();
    // Greyed for the money (a running campaign says so on its button).
    const float cost = static_cast<float>(terms.price);
    // A running campaign also greys its button. With enough money the condition is false, and the
    // tap then gives no misleading money warning.
    SaysWhenTooDear(b, [cost] { return Game_Variables::Geld < cost; });
    // From here on the word decides which fields are filled. The video and the flyer hand over
    // only their button; the other four also hand over their card, under which the locked one
    // lies.
    if (word == "InADD") unlock.InAddButton = &b;
    if (word == "Flyer") unlock.FlyerButton = &b;
    if (word == "SocialMedia") unlock.SocialMediaButton = &b, unlock.Social = &card;
    if (word == "Newspaper") unlock.ZeitungButton = &b, unlock.Zeitung = &card;
    if (word == "Radio") unlock.RadioButton = &b, unlock.Radio = &card;
    if (word == "TV") unlock.TvButton = &b, unlock.TV = &card;
  }
  return panel;
}

// ------------------------------------------------------------------ settings

GameObject& BuildSettingsMenu(Mgmt& m) {
  GameObject& panel = Sheet(m, "SettingsMenu", "settingsTitle"_k, "MenuClose");
  auto& options = panel.AddComponent<OptionsMenu>();
  // The component also knows a main menu mode, so this has to be set for the panel within the
  // game.
  options.isMainMenu = false;
  OptionsMenu* o = &options;
  Wetter* w = m.weather;
  MenuAnimator* menu = m.menu;

  // Rows of 72 with gaps of 8 from the top of the sheet.
  constexpr float kRowH = 72.0f;
  // Gives the top edge of row i: 66, 146, 226, 306, and 386 for the volume rows.
  auto rowY = [](int i) { return 66.0f + static_cast<float>(i) * (kRowH + 8.0f); };
  GameObject& temp = Card(panel, "TemperatureRow", 16.0f, rowY(0), kIn, kRowH);
  Icon(temp, "Icon", 14.0f, 12.0f, 48.0f, 48.0f, "icon/thermometer");
  KeyLabel(temp, "Label", 72.0f, 0.0f, 200.0f, kRowH, "settingsTemperature"_k, 18.0f, FontKind::Bold, HAlign::Left);
  Button& unit = MakeButton(temp, "Temperature", kIn - 134.0f, 10.0f, 120.0f, 52.0f, "", Style::Secondary, 22.0f);
  // The unit is switched first and the weather text is then written again; otherwise the scene
  // would go on showing the temperature in the old unit.
  unit.AddListener([o, w] {
    o->ToggleTemperature();
    w->ShowText();
  });
  // There is no test for a missing label here, so the button must be of a kind that has a child
  // called "Label", even with an empty text.
  options.TempText = unit.gameObject().FindChild("Label")->GetComponent<Text>();

  GameObject& bg = Card(panel, "BackgroundRow", 16.0f, rowY(1), kIn, kRowH);
  Icon(bg, "Icon", 14.0f, 12.0f, 48.0f, 48.0f, "weather/cloud_2");
  Toggle& anim = CheckBox(bg, "BgAnim", 72.0f, 12.0f, kIn - 90.0f, 48.0f, "");
  Tr(*anim.gameObject().FindChild("Label")->GetComponent<Text>(), "settingsBgAnim"_k);
  // The check mark is the background's own indicator; the toggle only passes the tap on.
  anim.graphic = nullptr;
  // The setting runs the other way round from the check mark: 0, a negative number or a missing
  // entry means ticked, and 1 means not ticked.
  anim.isOn = m.scene->engine().settings().GetInt("BG_Anim", 0) <= 0;
  Toggle* t = &anim;
  // The value passed in is ignored. The options and then the menu carry out the change, and the
  // toggle's state is read back from the settings afterwards, so it follows what was stored and
  // not the tap.
  anim.onValueChanged = [o, menu, t](bool) {
    o->ToggleBGAnim();
    menu->ChangeBGAnim();
    t->SetIsOn(engine::Engine::Get().settings().GetInt("BG_Anim", 0) <= 0, false);
  };
  GameObject* check = anim.gameObject().Find("Box/Check");
  // The options and the scene's menu both get the same check mark, so either of them can switch
  // it. The path depends on how CheckBox names its children.
  options.BG_Anim_Toggle = check;
  menu->BG_Anim_Toggle = check;
  // The scene may have no animated background, in which case the list of the options stays without
  // it.
  if (menu->BG_Anim) options.BG_Anim.push_back(menu->BG_Anim);

  GameObject& full = Card(panel, "FullscreenRow", 16.0f, rowY(2), kIn, kRowH);
  Icon(full, "Icon", 14.0f, 12.0f, 48.0f, 48.0f, "icon/fullscreen");
  Toggle& screen = CheckBox(full, "Fullscreen", 72.0f, 12.0f, kIn - 90.0f, 48.0f, "");
  Tr(*screen.gameObject().FindChild("Label")->GetComponent<Text>(), "settingsFullscreen"_k);
  full.AddComponent<FullscreenSwitch>().toggle = &screen;

  GameObject& lang = Card(panel, "LanguageRow", 16.0f, rowY(3), kIn, kRowH);
  // The English flag and name are starting values. OptionsMenu holds both fields and can replace
  // them with those of the language in use.
  options.Flag = &Icon(lang, "Flag", 14.0f, 12.0f, 64.0f, 48.0f, "ui/flag_en");
  KeyLabel(lang, "Label", 88.0f, 0.0f, 180.0f, kRowH, "settingsLanguage"_k, 18.0f, FontKind::Bold, HAlign::Left);
  options.LangText = &Bold(lang, "LangText", kIn - 174.0f, 0.0f, 160.0f, kRowH, "English", 18.0f, HAlign::Right);

  // BuildVolumeRows returns the height it has used, so adding the start gives the lower edge. The
  // hint and the leave button are placed from there and move down by themselves if a volume row is
  // added.
  const float volumesEnd = rowY(4) + BuildVolumeRows(panel, 16.0f, rowY(4), kIn);

  // Leaving for the main menu closes the game; the slot keeps the last day's save.
  auto& closer = panel.AddComponent<closeGameHandler>();
  KeyLabel(panel, "BackToMenuHint", 16.0f, volumesEnd + 4.0f, kIn, 36.0f, "mgmtBackToMenuHint"_k, 15.0f);
  // The handler captures `closer` by reference, which is sound because that name already refers to
  // the component on the panel and not to a local object. The click sound is started before the
  // reset.
  Button& leave = KeyButton(
      panel, "BackToMainMenu", 16.0f, volumesEnd + 44.0f, kIn, 56.0f, "mgmtBackToMenu"_k, Style::Secondary,
      [&closer] {
        SoundManager::Play(Clip(Sfx::MenuChoice));
        closer.resetGameStats();
      },
      18.0f);
  Icon(leave.gameObject(), "Icon", 12.0f, 8.0f, 40.0f, 40.0f, "icon/home");
  return panel;
}

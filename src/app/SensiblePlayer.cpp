// The `sensible` strategy: plays as a careful player would. Each morning it picks the
// location (working through them until each is at full reputation), books the campaigns
// that pay, sets the recipe (the found ideal amounts, else the next amount not yet tried
// there), prices just below what every customer accepts, restocks for the day's buyers
// within storage and money, and invests what is left (research, equipment, stands). It
// reads what the screens tell a player and presses the controls of the panels.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "app/Player.h"
#include "day/Geschmacksprofil.h"
#include "engine/Engine.h"
#include "menus/BuyMenu_Logik.h"
#include "menus/EquipMenu.h"
#include "menus/Forschung_Menu.h"
#include "menus/Places_Menu.h"
#include "menus/Stands_Menu.h"
#include "state/Catalogue.h"
#include "state/GameFields.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"

namespace {

using GV = Game_Variables;

// ------------------------------------------------------------------ what the game offers

// The supplies of the shop: its tab and page; their packs come from the shop itself.
struct Supply {
  const char* tab;
  const char* page;
};
// Lemons, sugar, ice, cups.
constexpr std::array<Supply, 4> kSupplies = {
    {{"Zitrone", "Zitronen_Menu"}, {"Zucker", "Zucker_Menu"}, {"Eis", "Eiswuerfel_Menu"}, {"Becher", "Becher_Menu"}}};

const SupplyPack& PackOf(int supply, int size) { return Catalogue::Packs()[static_cast<size_t>(supply * 3 + size)]; }

int& Stock(int supply) {
  switch (supply) {
    case 0:
      return GV::Menge_Zitronen;
    case 1:
      return GV::Menge_Zucker;
    case 2:
      return GV::Menge_Eis;
    default:
      return GV::Menge_Becher;
  }
}

int Capacity(int supply) {
  switch (supply) {
    case 0:
      return GV::ZitronenMaxMenge;
    case 1:
      return GV::ZuckerMaxMenge;
    case 2:
      return GV::EisMaxMenge;
    default:
      return GV::BecherMaxMenge;
  }
}

// The campaigns of the advertising panel: panel, price, days, strength, marketing level.
struct Campaign {
  const char* panel;
  int price;
  int strength;
  int level;
  int* left;
};
std::array<Campaign, 5> Campaigns() {
  return {{{"Flyer", 1, 2, 0, &GV::Flyerleft},
           {"Social_Media", 5, 1, 1, &GV::SocialMedialeft},
           {"NewsPaper", 5, 4, 2, &GV::Newspaperleft},
           {"Radio", 10, 6, 3, &GV::Radioleft},
           {"TV_Spot", 20, 7, 4, &GV::TVleft}}};
}

// The research steps in the order this player buys them: line index of the research
// menu (0 productivity, 1 sales, 2 marketing, 3 negotiation) and the level it leads to.
constexpr std::array<std::array<int, 2>, 18> kResearchOrder = {{{1, 1},
                                                                {3, 1},
                                                                {0, 1},
                                                                {3, 2},
                                                                {1, 2},
                                                                {0, 2},
                                                                {2, 1},
                                                                {3, 3},
                                                                {2, 2},
                                                                {0, 3},
                                                                {1, 3},
                                                                {3, 4},
                                                                {2, 3},
                                                                {0, 4},
                                                                {3, 5},
                                                                {2, 4},
                                                                {1, 4},
                                                                {3, 6}}};

// Equipment by what it does for a day, most useful first.
constexpr std::array<const char*, 10> kEquipmentOrder = {
    "upgNeonSign", "upgJuicer",  "upgParasol",       "upgIceMachine",     "upgBoomBox",
    "upgTill",     "upgFilling", "upgHighendJuicer", "upgHighendFilling", "upgHighendIceMachine"};

const char* const kStandPages[] = {"", "BretterStand", "CoolerStand", "PavillonStand", "Zitronenhaus"};

bool StandOwned(int stand) {
  switch (stand) {
    case 1:
      return true;
    case 2:
      return GV::CoolerStand;
    case 3:
      return GV::PavillonStand;
    case 4:
      return GV::ZitronenHaus;
    default:
      return GV::FoodTruck;
  }
}

// The found ideal amounts of a location as the management screen shows them (0 = "?").
std::array<int, 3> FoundTaste(int lvl) {
  std::array<int, 4> p{0, 0, 0, 0};
  if (const GameField* f = FindGameField("LVL" + std::to_string(lvl - 2) + "Profil"))
    Geschmacksprofil::ParseProfile(FieldText(*f), p);
  return {p[1], p[2], p[3]};
}

int Reputation(int lvl) {
  const int* r = lvl_Parameter::ReputationField(GV::Season, lvl);
  return r ? *r : 0;
}

// ------------------------------------------------------------------ the player

class SensiblePlayer : public QueuePlayer {
 public:
  explicit SensiblePlayer(int location) : pinned_(location) {}

 private:
  // ---------------------------------------------------------------- the morning plan
  void Morning() override {
    Remember();
    int target = ChooseLocation();
    if (target != GV::WelchesLVL) {
      Tap("Canvas/MainMenu/Location/Choose");
      TapUntil(
          "Canvas/PlacesMenu/Next",
          [this, target] {
            auto* places = scene().FindObjectOfType<Places_Menu>();
            return places && places->Index == target - 3;
          },
          8);
      Tap("Canvas/PlacesMenu/SelectButton");
      Tap("Canvas/PlacesMenu/Close");
    }
    Then([this] { Campaigns(); });
  }

  // What the last day at a location showed: how many were served, and how its
  // reputation went.
  struct Seen {
    int served = -1;
    int buyers = 0;
    int equipmentThen = 0;
    int flatDays = 0;      // played days in a row without a gain in reputation
    int restUntilDay = 0;  // a location that does not go on is left until then
    int repBefore = -1;
  };

  static int EquipmentOwned() {
    int n = 0;
    for (bool f : {GV::Sonnenschirm, GV::Eismaschiene, GV::BoomBox, GV::Entsafter, GV::Abfüllsystem, GV::Kassensystem,
                   GV::HighendEntsafter, GV::HighendAbfüllsystem, GV::HighendEismaschiene, GV::CoolerStand,
                   GV::PavillonStand, GV::ZitronenHaus})
      n += f ? 1 : 0;
    return n + GV::Forschung_Verkauf + GV::CupsPerPitcher;
  }

  void Remember() {
    if (playedLvl_ < 0) return;
    Seen& s = seen_[playedLvl_];
    s.served = GV::bedienteKunden;
    s.buyers = GV::PotentielleKunden;
    int rep = Reputation(playedLvl_);
    std::array<int, 3> found = FoundTaste(playedLvl_);
    bool known = found[0] > 0 && found[1] > 0 && found[2] > 0;
    s.flatDays = known && rep < 100 && rep <= s.repBefore ? s.flatDays + 1 : 0;
    if (s.flatDays >= 3) {
      // It loses as much as it wins: better equipment first.
      s.restUntilDay = GV::Spieltag + 10;
      s.equipmentThen = EquipmentOwned();
      s.flatDays = 0;
    }
    playedLvl_ = -1;
  }

  bool Resting(int lvl) const {
    auto it = seen_.find(lvl);
    if (it == seen_.end()) return false;
    return GV::Spieltag < it->second.restUntilDay && EquipmentOwned() == it->second.equipmentThen;
  }

  // The first location of the chain still short of full reputation; once the whole chain
  // is full (or where it does not get on), the one that earns most.
  int ChooseLocation() const {
    if (pinned_ >= 3 && pinned_ - 2 <= GV::LVL_Freigeschalten && Affordable(pinned_)) return pinned_;
    int chain = GV::Season == 0 ? 5 : 6;
    int open = std::clamp(GV::LVL_Freigeschalten, 1, 7);
    for (int n = 1; n <= std::min(chain, open); ++n) {
      int lvl = n + 2;
      if (Reputation(lvl) < 100 && Affordable(lvl) && !Resting(lvl)) return lvl;
    }
    int best = GV::WelchesLVL;
    float bestProfit = -1e9f;
    for (int n = 1; n <= open; ++n) {
      int lvl = n + 2;
      if (!Affordable(lvl)) continue;
      float profit = ExpectedProfit(lvl);
      if (profit > bestProfit) {
        bestProfit = profit;
        best = lvl;
      }
    }
    return best;
  }

  // Whether a day may start there: money for the rent and a day's stock, and a stand
  // the place allows (the neighbourhood and the spooky town take only small stands).
  bool Affordable(int lvl) const {
    if (GV::Season == 0 && ((lvl == 3 && GV::WelcherStand > 2) || (lvl == 8 && GV::WelcherStand >= 3))) return false;
    return GV::Geld >= static_cast<float>(lvl_Parameter::Rent(GV::Season, lvl)) + 25.0f;
  }

  float ExpectedProfit(int lvl) const {
    int people = 0;
    float base = 0.0f;
    if (!lvl_Parameter::Outlook(GV::Season, lvl, people, base)) return -1e9f;
    int w = PlannedStrength();
    float buyers = static_cast<float>(people + w / 2) * std::min(1.0f, Share(Reputation(lvl), w, 45) / 100.0f);
    float perPitcher = static_cast<float>(GV::CupsPerPitcher);
    float throughput = 90.0f / std::max(1.0f, GV::Serving_Speed) * perPitcher + perPitcher;
    float cups = std::min(buyers, throughput);
    if (auto it = seen_.find(lvl); it != seen_.end() && it->second.served >= 0)
      cups = std::min(cups, static_cast<float>(it->second.served));
    float price = AcceptedPrice(base, Reputation(lvl), w);
    return cups * (price - CostPerCup()) - static_cast<float>(lvl_Parameter::Rent(GV::Season, lvl));
  }

  // ---------------------------------------------------------------- campaigns
  // The strength of the day to come from the campaigns that will run.
  int PlannedStrength() const {
    int w = 0;
    for (const Campaign& c : ::Campaigns()) {
      if (*c.left > 0) w += c.strength;
    }
    return std::min(w, 20);
  }

  void Campaigns() {
    // A campaign pays for itself on the day (more buyers who accept a higher price), so it
    // is booked whenever the day's stock and rent stay affordable.
    std::vector<const char*> book;
    float money =
        GV::Geld - static_cast<float>(lvl_Parameter::Rent(GV::Season, GV::WelchesLVL)) - StockCost(PlannedStrength());
    // Where the stand cannot serve the buyers it has, a bigger crowd only walks away
    // again (and takes reputation with it): then the flyer alone, for its price effect.
    bool saturated = false;
    if (auto it = seen_.find(GV::WelchesLVL); it != seen_.end() && it->second.served >= 0)
      saturated = static_cast<float>(it->second.served) < 0.85f * static_cast<float>(it->second.buyers);
    for (const Campaign& c : ::Campaigns()) {
      if (*c.left > 0 || GV::Forschung_Vermarktung < c.level) continue;
      if (saturated && c.strength != 2) continue;
      if (money < static_cast<float>(c.price)) continue;
      money -= static_cast<float>(c.price);
      book.push_back(c.panel);
    }
    if (!book.empty()) {
      Tap("Canvas/Button_task/Marketing");
      for (const char* panel : book) Tap(std::string("Canvas/MarketingMenu/") + panel + "/Book");
      Tap("Canvas/MarketingMenu/Close");
    }
    Then([this] { Recipe(); });
  }

  // ---------------------------------------------------------------- recipe and price
  static constexpr std::array<int, 10> kTryOrder = {3, 4, 2, 5, 6, 1, 7, 8, 9, 10};

  std::array<int, 3> RecipeFor(int lvl) {
    std::array<int, 3> found = FoundTaste(lvl);
    std::array<int, 3> recipe{};
    auto& tried = tried_[GV::Season * 10 + lvl];
    for (int i = 0; i < 3; ++i) {
      if (found[static_cast<size_t>(i)] > 0) {
        recipe[static_cast<size_t>(i)] = found[static_cast<size_t>(i)];
        continue;
      }
      recipe[static_cast<size_t>(i)] = 3;
      for (int v : kTryOrder) {
        if (!(tried[static_cast<size_t>(i)] & (1u << v))) {
          recipe[static_cast<size_t>(i)] = v;
          break;
        }
      }
    }
    return recipe;
  }

  void Recipe() {
    std::array<int, 3> want = RecipeFor(GV::WelchesLVL);
    float limit = PriceLimit();
    static const char* const kRows[] = {"Zitrone", "Zucker", "Eis"};
    int* fields[] = {&GV::Rezept_Zitrone, &GV::Rezept_Zucker, &GV::Rezept_Eis};
    bool change = std::fabs(GV::PreisproBecher - limit) >= 0.1f || GV::PreisproBecher > limit;
    for (int i = 0; i < 3; ++i) change = change || *fields[i] != want[static_cast<size_t>(i)];
    if (change) {
      Tap("Canvas/Button_task/Rezept");
      for (int i = 0; i < 3; ++i) {
        int* field = fields[i];
        int target = want[static_cast<size_t>(i)];
        std::string row = std::string("Canvas/RezeptMenu/Recipe/") + kRows[i];
        TapUntil(
            row + "/more", [field, target] { return *field >= target; }, 10);
        TapUntil(
            row + "/less", [field, target] { return *field <= target; }, 10);
      }
      TapUntil(
          "Canvas/RezeptMenu/Price/less", [limit] { return GV::PreisproBecher <= limit || GV::PreisproBecher <= 0.6f; },
          50);
      TapUntil(
          "Canvas/RezeptMenu/Price/more",
          [limit] { return GV::PreisproBecher + 0.1f > limit || GV::PreisproBecher >= 4.9f; }, 50);
      Tap("Canvas/RezeptMenu/Close");
    }
    Then([this] { Shop(); });
  }

  // The buying share of a day (the planner's draw taken as `draw`).
  static float Share(int reputation, int strength, int draw) {
    float p = static_cast<float>(draw + reputation / 10 + GV::Wetter + strength);
    if (GV::NeonSign) p += std::nearbyint(p * 0.2f);
    return std::min(p, 100.0f);
  }

  // What every customer accepts: the price check with the lowest personal value.
  static float AcceptedPrice(float base, int reputation, int strength) {
    float b = base + static_cast<float>(GV::Wetter) / 100.0f;
    b = b + static_cast<float>(GV::Freundlichkeit) / 10.0f;
    b = b + static_cast<float>(strength) / 10.0f;
    b = b + 2.0f * (static_cast<float>(reputation) / 1000.0f);
    return b + b / 100.0f * Catalogue::Negotiation(GV::Forschung_Verhandlungsgeschick).priceTolerance;
  }

  float PriceLimit() const {
    int people = 0;
    float base = 0.9f;
    lvl_Parameter::Outlook(GV::Season, GV::WelchesLVL, people, base);
    // A little below, so that single-precision sums never tip a customer over.
    return AcceptedPrice(base, GV::Reputation, PlannedStrength()) - 0.005f;
  }

  static float CostPerCup() {
    float m =
        Catalogue::MaterialCostPerPitcher(GV::Rezept_Zitrone, GV::Rezept_Zucker, GV::Rezept_Eis, GV::CupsPerPitcher);
    return m / static_cast<float>(std::max(1, GV::CupsPerPitcher));
  }

  // ---------------------------------------------------------------- restocking
  // Units of each supply the day may use, for `buyers` customers.
  static std::array<int, 4> Needs(int buyers) {
    int cups = std::max(0, buyers - std::max(0, GV::Limonade));
    int pitchers = (cups + GV::CupsPerPitcher - 1) / std::max(1, GV::CupsPerPitcher);
    return {pitchers * GV::Rezept_Zitrone, pitchers * GV::Rezept_Zucker, buyers * GV::Rezept_Eis, buyers};
  }

  // The cheapest packs that bring a supply to `want` units (as far as storage allows).
  static std::array<int, 3> Packs(int supply, int want, float& cost) {
    const SupplyPack &small = PackOf(supply, 0), &middle = PackOf(supply, 1), &large = PackOf(supply, 2);
    int room = Capacity(supply) - Stock(supply);
    int need = std::min(want - Stock(supply), room);
    std::array<int, 3> best{0, 0, 0};
    cost = 0.0f;
    if (need <= 0) return best;
    float bestCost = 1e9f;
    int bestUnits = 0;
    for (int c = 0; c * large.units <= room; ++c) {
      for (int b = 0; c * large.units + b * middle.units <= room; ++b) {
        int units = c * large.units + b * middle.units;
        int a = std::max(0, (need - units + small.units - 1) / small.units);
        while (a > 0 && units + a * small.units > room) --a;
        units += a * small.units;
        float price = static_cast<float>(a) * small.price + static_cast<float>(b) * middle.price +
                      static_cast<float>(c) * large.price;
        // Enough first, then cheaper; short of enough, as much as fits.
        bool enough = units >= need, bestEnough = bestUnits >= need;
        bool better = enough != bestEnough ? enough
                      : enough             ? price < bestCost
                                           : units > bestUnits || (units == bestUnits && price < bestCost);
        if (better) {
          best = {a, b, c};
          bestCost = price;
          bestUnits = units;
        }
      }
    }
    cost = bestCost;
    return best;
  }

  struct Cart {
    std::array<std::array<int, 3>, 4> packs{};
    float cost = 0.0f;
  };

  static Cart CartFor(int buyers, int iceBuyers, bool fill) {
    Cart cart;
    std::array<int, 4> needs = Needs(buyers);
    needs[2] = iceBuyers * GV::Rezept_Eis;
    if (fill) {
      for (int s : {0, 1, 3}) needs[static_cast<size_t>(s)] = std::max(needs[static_cast<size_t>(s)], Capacity(s));
    }
    for (int s = 0; s < 4; ++s) {
      float cost = 0.0f;
      cart.packs[static_cast<size_t>(s)] = Packs(s, needs[static_cast<size_t>(s)], cost);
      cart.cost += cost;
    }
    cart.cost -= cart.cost / 100.0f * BuyMenu_Logik::giveRabatt();
    return cart;
  }

  // Buyers to stock for: the most the day can bring (lemons, sugar and cups keep); ice
  // melts at the day's end, so it is bought for a good day, not the best.
  // The buyers a day may bring: the most (lemons, sugar and cups keep) and a good day's
  // number (ice melts at the day's end, so it is bought for that).
  static std::array<int, 2> Buyers(int strength) {
    int people = 0;
    float base = 0.0f;
    lvl_Parameter::Outlook(GV::Season, GV::WelchesLVL, people, base);
    float crowd = static_cast<float>(people + strength / 2);
    return {static_cast<int>(std::ceil(crowd * Share(GV::Reputation, strength, 60) / 100.0f)),
            static_cast<int>(std::ceil(crowd * Share(GV::Reputation, strength, 52) / 100.0f))};
  }

  static float StockCost(int strength) {
    std::array<int, 2> b = Buyers(strength);
    return CartFor(b[0], b[1], false).cost;
  }

  void Shop() {
    std::array<int, 2> b = Buyers(PlannedStrength());
    float money = GV::Geld - static_cast<float>(lvl_Parameter::Rent(GV::Season, GV::WelchesLVL));
    // With money to spare, storage is filled with the large packs that keep.
    Cart cart = CartFor(b[0], b[1], true);
    if (cart.cost > money - Reserve()) cart = CartFor(b[0], b[1], false);
    // Short of money: stock for fewer buyers.
    for (int n = b[0]; n > 0 && cart.cost > money; --n) cart = CartFor(n, std::min(n, b[1]), false);
    dayStockCost_ = CartFor(b[0], b[1], false).cost;
    bool any = false;
    for (const auto& p : cart.packs) any = any || p[0] + p[1] + p[2] > 0;
    if (any && cart.cost <= money) {
      Tap("Canvas/Button_task/Kaufen");
      for (int s = 0; s < 4; ++s) {
        const auto& p = cart.packs[static_cast<size_t>(s)];
        if (p[0] + p[1] + p[2] == 0) continue;
        const Supply& supply = kSupplies[static_cast<size_t>(s)];
        Tap(std::string("Canvas/KaufMenu/Tabs/") + supply.tab);
        for (int k = 0; k < 3; ++k) {
          for (int i = 0; i < p[static_cast<size_t>(k)]; ++i)
            Tap(std::string("Canvas/KaufMenu/") + supply.page + "/" + std::string(PackOf(s, k).code) + "/more");
        }
      }
      Tap("Canvas/KaufMenu/Overview/Kaufen");
    }
    Then([this] { Invest(); });
  }

  // Money kept back for the next mornings: a day's stock and rent.
  float Reserve() const {
    return std::max(dayStockCost_, 15.0f) * 1.5f + static_cast<float>(lvl_Parameter::Rent(GV::Season, GV::WelchesLVL)) +
           10.0f;
  }

  // ---------------------------------------------------------------- investing
  void Invest() {
    float spare = GV::Geld - Reserve();
    // A stand whose storage cannot hold a day's ice or cups caps the day's sales: the
    // next stand comes before anything else, as does the lemon house in a game won by it.
    std::array<int, 2> b = Buyers(PlannedStrength());
    bool cramped = !GV::ZitronenHaus && (b[0] * GV::Rezept_Eis > GV::EisMaxMenge || b[0] > GV::BecherMaxMenge ||
                                         Needs(b[0])[0] > GV::ZitronenMaxMenge || Needs(b[0])[1] > GV::ZuckerMaxMenge);
    bool saveForStand = (GV::Spielmodi == 2 && !GV::ZitronenHaus) || cramped;
    bool opened = false;
    bool bought = false;
    auto open = [&](const char* tab) {
      if (!opened) Tap("Canvas/Button_task/Upgrades");
      opened = true;
      Tap(std::string("Canvas/UpgradeMenu/Tabs/") + tab);
    };

    // Stands first when the game is won by the lemon house, else after the rest.
    auto stands = [&] {
      for (int stand = 2; stand <= 4; ++stand) {
        if (StandOwned(stand)) continue;
        float price = static_cast<float>(Stands_Menu::Price(GV::Season, stand));
        if (spare < price) break;
        spare -= price;
        open("Stands");
        TapUntil(
            "Canvas/UpgradeMenu/Stands/Next",
            [this, stand] {
              auto* menu = scene().FindObjectOfType<Stands_Menu>();
              return menu && menu->MenüPunkt == stand;
            },
            5);
        Tap(std::string("Canvas/UpgradeMenu/Stands/") + kStandPages[stand] + "/Buy");
        break;
      }
    };
    if (saveForStand) stands();

    const auto& items = Catalogue::Upgrades(GV::Season);
    for (const char* key : kEquipmentOrder) {
      int pos = -1;
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].NameKey.name() == key) pos = static_cast<int>(i);
      }
      if (pos < 0) continue;
      bool* owned = EquipMenü::OwnedFlag(GV::Season, pos);
      const SO_Upgrades& item = items[static_cast<size_t>(pos)];
      if (!owned || *owned || GV::Forschung_Produktivität < item.upgradeLVL) continue;
      float price = static_cast<float>(item.costs);
      if (spare < price || (saveForStand && spare < price + 500.0f)) break;
      spare -= price;
      bought = true;
      open("Equipment");
      TapUntil(
          "Canvas/UpgradeMenu/Equipment/Next",
          [this, pos] {
            auto* menu = scene().FindObjectOfType<EquipMenü>();
            return menu && menu->index == pos;
          },
          12);
      Tap("Canvas/UpgradeMenu/Equipment/Screen/BuyButton");
      break;  // one piece a day, so that the notice is read
    }

    if (!GV::laufende_Forschung && !bought) {
      for (const auto& [line, level] : kResearchOrder) {
        if (Forschung_Menu::LevelOf(line) >= level) continue;
        if (Forschung_Menu::LevelOf(line) != level - 1) continue;
        const auto& steps = Catalogue::Research()[static_cast<size_t>(line)].Objects;
        float price = static_cast<float>(steps[static_cast<size_t>(level - 1)].coast);
        if (spare >= price && !(saveForStand && spare < price + 300.0f)) {
          spare -= price;
          open("Research");
          TapUntil(
              "Canvas/UpgradeMenu/Research/Options/Next",
              [this, line = line] {
                auto* menu = scene().FindObjectOfType<Forschung_Menu>();
                return menu && menu->MenuIndex == line;
              },
              4);
          Tap("Canvas/UpgradeMenu/Research/Options/Card/BuyButton");
        }
        break;
      }
    }

    if (!saveForStand) stands();
    if (opened) Tap("Canvas/UpgradeMenu/Close");
    Then([this] { StartDay(); });
  }

  void StartDay() {
    std::array<int, 3> recipe{GV::Rezept_Zitrone, GV::Rezept_Zucker, GV::Rezept_Eis};
    auto& tried = tried_[GV::Season * 10 + GV::WelchesLVL];
    for (size_t i = 0; i < 3; ++i) tried[i] |= 1u << recipe[i];
    playedLvl_ = GV::WelchesLVL;
    seen_[playedLvl_].repBefore = GV::Reputation;
    Tap("Canvas/Button_task/StartDay");
  }

  int pinned_;
  float dayStockCost_ = 0.0f;
  int playedLvl_ = -1;
  std::map<int, Seen> seen_;
  // The amounts tried per location (season * 10 + index), one bit per amount.
  std::map<int, std::array<unsigned, 3>> tried_;
};

}  // namespace

std::unique_ptr<Player> MakeSensiblePlayer(int location) { return std::make_unique<SensiblePlayer>(location); }

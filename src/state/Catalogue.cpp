/*
 * Keeps the fixed offers of the management menus in function-local static tables and hands out
 * references, spans and pointers into them, which stay valid between calls. The tables that depend
 * on the season are chosen by its number, and an unknown season gets an empty list or a null
 * pointer. Lookups scan a table from the front and return the first match, so the order of entries
 * and the uniqueness of their codes matter. Unit prices and pitcher costs are derived from the
 * supply packs, so a changed pack price changes them too.
 */
#include "state/Catalogue.h"

namespace {

// The picture name is stored in Title, and one locked text fills both the description and the
// statistics of a closed place. SecretLvlKey keeps its default of 0.
SO_Locations Place(const char* picture, TextKey name, TextKey description, const char* secretTitle, TextKey lockedKey) {
  SO_Locations l;
  l.Title = picture;
  l.NameKey = name;
  l.DescriptionKey = description;
  l.SecretLVLNameKey = secretTitle;
  l.NotUnlockedDescription = lockedKey;
  l.NotUnlockedStats = lockedKey;
  return l;
}

// A place that opens by the reputation of the place before it.
SO_Locations Place(const char* picture, TextKey name, TextKey description) {
  return Place(picture, name, description, "", "LVLLockedDesc"_k);
}

// The last three numbers are price, needed level and box. All are plain ints, so the compiler does
// not notice if two are swapped.
SO_Upgrades Item(TextKey name, TextKey description, const char* picture, int costs, int level, int box) {
  SO_Upgrades u;
  u.NameKey = name;
  u.DescriptionKey = description;
  u.costs = costs;
  u.Image = picture;
  u.upgradeLVL = level;
  u.InfoBoxIndikator = box;
  return u;
}

// A negotiation step names the tier of the level it reaches: the odd steps open a tier,
// the even ones practise it.
ResearchOBJ NegotiationStep(int coast, int duration, int level) {
  ResearchOBJ step;
  step.coast = coast;
  step.duration = duration;
  // Levels 1 to 6 become identifiers 5 to 10, which fit between productivity's 1 to 4 and
  // marketing's 11 to 14.
  step.Game_Var_Welche_Forschung = 4 + level;
  // The odd test comes first, so the second test sees only even levels: 1, 3 and 5 get the deal
  // text, 2 and 4 the practice text, and 6 the master text.
  step.Bonus = level % 2 == 1 ? "researchBonusDeal"_k : level < 6 ? "researchBonusPractice"_k : "researchBonusMaster"_k;
  return step;
}

}  // namespace

namespace Catalogue {

NegotiationBonus Negotiation(int level) {
  // The level is the index, so entry 0 is the case without a bonus and each tier is written twice.
  // Level 3 gives 15 percent discount and 10 percent tolerance.
  static constexpr NegotiationBonus kTiers[] = {{0.0f, 0.0f},   {10.0f, 5.0f},  {10.0f, 5.0f}, {15.0f, 10.0f},
                                                {15.0f, 10.0f}, {25.0f, 15.0f}, {25.0f, 15.0f}};
  if (level <= 0) return kTiers[0];
  if (level <= 6) return kTiers[level];
  return {kTiers[6].purchaseDiscount, 0.0f};
}

std::span<const SupplyPack> Packs() {
  // Within a supply the smallest pack must stay first, because UnitPrice takes the first one it
  // meets.
  static constexpr SupplyPack kPacks[] = {
      {"Zitronen1", "Zitronen", 10, 5.00f}, {"Zitronen2", "Zitronen", 20, 8.00f}, {"Zitronen3", "Zitronen", 50, 16.00f},
      {"Zucker1", "Zucker", 15, 5.00f},     {"Zucker2", "Zucker", 30, 8.00f},     {"Zucker3", "Zucker", 100, 20.00f},
      {"Eis1", "Eis", 30, 2.00f},           {"Eis2", "Eis", 100, 3.00f},          {"Eis3", "Eis", 200, 5.00f},
      {"Becher1", "Becher", 25, 2.00f},     {"Becher2", "Becher", 50, 3.50f},     {"Becher3", "Becher", 100, 6.00f},
  };
  return kPacks;
}

const SupplyPack* FindPack(std::string_view code) {
  for (const SupplyPack& p : Packs())
    if (p.code == code) return &p;
  return nullptr;
}

// Lemons cost 5.00 / 10 = 0.50 each here, even though the pack of fifty works out at 0.32.
float UnitPrice(std::string_view supply) {
  for (const SupplyPack& p : Packs())
    if (p.supply == supply) return p.price / static_cast<float>(p.units);
  return 0.0f;
}

float MaterialCostPerPitcher(int lemons, int sugar, int icePerCup, int cups) {
  // The four unit prices are looked up on the first call only and reused afterwards.
  static const float lemon = UnitPrice("Zitronen"), sugarUnit = UnitPrice("Zucker"), ice = UnitPrice("Eis"),
                     cup = UnitPrice("Becher");
  const float n = static_cast<float>(cups);
  // With 3 lemons, 3 sugar, 3 ice per cup and 5 cups: 1.50 + 1.00 + 1.00 + 0.40 = 3.90 dollars.
  return lemon * static_cast<float>(lemons) + sugarUnit * static_cast<float>(sugar) +
         ice * static_cast<float>(icePerCup) * n + cup * n;
}

const std::vector<SO_Locations>& Locations(int season) {
  static const std::vector<SO_Locations> kSeason1 = {
      Place("location/nachbarschaft", "Nachbarschaft"_k, "LVL1Desc"_k),
      Place("location/skatepark", "LVL2Name"_k, "LVL2Desc"_k),
      Place("location/innenstadt", "Innenstadt"_k, "LVL3Desc"_k),
      Place("location/mall", "Mall"_k, "LVL4Desc"_k),
      Place("location/beach", "Beach"_k, "LVL5Desc"_k),
      Place("location/halloween", "LVL6Name"_k, "LVL6Desc"_k, "? ? ?", "LVL6Secret"_k),
      Place("location/retro", "LVL7Name"_k, "LVL7Desc"_k, "? ? ?", "LVL7Secret"_k),
  };
  static const std::vector<SO_Locations> kSeason2 = {
      Place("location/school", "S2L1Name"_k, "S2L1Desc"_k),
      Place("location/street", "S2L2Name"_k, "S2L2Desc"_k),
      Place("location/subway", "S2L3Name"_k, "S2L3Desc"_k),
      Place("location/park", "S2L4Name"_k, "S2L4Desc"_k),
      Place("location/football", "S2L5Name"_k, "S2L5Desc"_k),
      Place("location/marina", "S2L6Name"_k, "S2L6Desc"_k),
      Place("location/arcade", "S2L7Name"_k, "S2L7Desc"_k, "? ? ?", "S2L7Secret"_k),
  };
  // The function returns a reference, so even the empty answer needs an object that outlives the
  // call.
  static const std::vector<SO_Locations> kNone;
  return season == 0 ? kSeason1 : season == 1 ? kSeason2 : kNone;
}

const std::vector<SO_Upgrades>& Upgrades(int season) {
  // Prices, levels and purchase-notice pictures; the neon sign is a season-2 offer.
  static const std::vector<SO_Upgrades> kSeason1 = {
      Item("upgParasol"_k, "upgParasolDesc"_k, "equip/parasol", 99, 0, 0),
      Item("upgIceMachine"_k, "upgIceMachineDesc"_k, "equip/icemachine", 99, 0, 4),
      Item("upgBoomBox"_k, "upgBoomBoxDesc"_k, "equip/boombox", 149, 1, 11),
      Item("upgJuicer"_k, "upgJuicerDesc"_k, "equip/juicer", 199, 1, 1),
      Item("upgFilling"_k, "upgFillingDesc"_k, "equip/filling", 299, 2, 2),
      Item("upgTill"_k, "upgTillDesc"_k, "equip/till", 350, 2, 3),
      Item("upgHighendJuicer"_k, "upgHighendJuicerDesc"_k, "equip/juicer_pro", 699, 3, 5),
      Item("upgHighendFilling"_k, "upgHighendFillingDesc"_k, "equip/filling_pro", 599, 3, 6),
      Item("upgHighendIceMachine"_k, "upgHighendIceMachineDesc"_k, "equip/icemachine_pro", 800, 4, 7),
  };
  // Season 2 offers the same items with the neon sign in third place.
  static const std::vector<SO_Upgrades> kSeason2 = [] {
    // This is a copy, so the insertion leaves the first season's list as it is, and a price
    // changed there carries over to season 2.
    std::vector<SO_Upgrades> items = kSeason1;
    // The position is counted from the front: the boom box moves from third to fourth place.
    // Reordering the first two items above also changes what stands before the sign.
    items.insert(items.begin() + 2, Item("upgNeonSign"_k, "upgNeonSignDesc"_k, "equip/neonsign", 199, 0, 12));
    return items;
  }();
  static const std::vector<SO_Upgrades> kNone;
  return season == 0 ? kSeason1 : season == 1 ? kSeason2 : kNone;
}

const std::vector<SO_Research>& Research() {
  // Each step lists price, duration, bonus text and identifier, in the member order of
  // ResearchOBJ. Identifiers must be unique across all four lines, since FindResearchStep searches
  // them together. They do not follow the order of the lines: sales comes second but uses 15 to
  // 18.
  static const std::vector<SO_Research> kLines = {
      {"Produktivität"_k,
       "research/productivity",
       {{25, 2, "researchBonusProd1"_k, 1},
        {50, 4, "researchBonusProd2"_k, 2},
        {75, 6, "researchBonusProd3"_k, 3},
        {100, 8, "researchBonusProd4"_k, 4}}},
      {"Verkauf"_k,
       "research/sales",
       {{50, 2, "researchBonusCups"_k, 15},
        {100, 4, "researchBonusCups"_k, 16},
        {200, 6, "researchBonusCups"_k, 17},
        {500, 8, "researchBonusCups"_k, 18}}},
      {"Vermarktung"_k,
       "research/marketing",
       {{25, 2, "researchBonusSocial"_k, 11},
        {50, 4, "researchBonusNewspaper"_k, 12},
        {75, 6, "researchBonusRadio"_k, 13},
        {100, 8, "researchBonusTV"_k, 14}}},
      {"Verhandlungsgeschick"_k,
       "research/negotiation",
       {NegotiationStep(25, 2, 1), NegotiationStep(50, 4, 2), NegotiationStep(75, 6, 3), NegotiationStep(100, 8, 4),
        NegotiationStep(200, 10, 5), NegotiationStep(300, 12, 6)}},
  };
  return kLines;
}

std::span<const AdCampaign> Campaigns() {
  static constexpr AdCampaign kCampaigns[] = {
      {"Flyer", 1, 1, 0}, {"SocialMedia", 5, 5, 1}, {"Newspaper", 5, 2, 2}, {"Radio", 10, 3, 3}, {"TV", 20, 5, 4}};
  return kCampaigns;
}

// The word must match exactly, including upper and lower case: "Flyer" is found, "flyer" gives
// nullptr.
const AdCampaign* FindCampaign(std::string_view word) {
  for (const AdCampaign& c : Campaigns())
    if (c.word == word) return &c;
  return nullptr;
}

// Identifier 7 leads to the third negotiation step, priced at 75. No step uses 0, the value
// WelcheForschung starts with, so that gives nullptr.
const ResearchOBJ* FindResearchStep(int id) {
  for (const SO_Research& line : Research())
    for (const ResearchOBJ& step : line.Objects)
      if (step.Game_Var_Welche_Forschung == id) return &step;
  return nullptr;
}

const std::vector<SO_Stands>& Stands(int season) {
  static const std::vector<SO_Stands> kSeason1 = {
      {"stand/wood", 0, "standWood"_k, "standWoodDesc"_k, 1},
      {"stand/cool", 299, "standCool"_k, "standCoolDesc"_k, 2},
      {"stand/pavilion", 699, "standPavilion"_k, "standPavilionDesc"_k, 3},
      {"stand/lemonhouse", 1999, "standLemonHouse"_k, "standLemonHouseDesc"_k, 4},
      {"stand/foodtruck", 12999, "standFoodTruck"_k, "standFoodTruckDesc"_k, 5},
  };
  // Only two prices differ from season 1: the pavilion costs 899 instead of 699 and the lemon
  // house 2499 instead of 1999.
  static const std::vector<SO_Stands> kSeason2 = {
      {"stand/wood", 0, "standWood"_k, "standWoodDesc"_k, 1},
      {"stand/cool", 299, "standCool"_k, "standCoolDesc"_k, 2},
      {"stand/pavilion", 899, "standPavilion"_k, "standPavilionDesc"_k, 3},
      {"stand/lemonhouse", 2499, "standLemonHouse"_k, "standLemonHouseDesc"_k, 4},
      {"stand/foodtruck", 12999, "standFoodTruck"_k, "standFoodTruckDesc"_k, 5},
  };
  static const std::vector<SO_Stands> kNone;
  return season == 0 ? kSeason1 : season == 1 ? kSeason2 : kNone;
}

const StandCapacity* Capacity(int season, int stand) {
  // Each row reads lemons, ice, sugar, cups, so ice comes before sugar, unlike in the packs. The
  // first row equals the storage limits a new game starts with.
  static constexpr StandCapacity kCapacity[2][4] = {
      {{30, 90, 30, 50}, {40, 160, 40, 75}, {60, 230, 60, 100}, {100, 350, 100, 200}},
      {{30, 90, 30, 50}, {55, 150, 35, 60}, {65, 200, 55, 125}, {100, 350, 100, 200}},
  };
  // The check must come before the indexing. Stands count from 1 and the table from 0: season 1
  // with stand 2 reads entry [1][1], which is 55 lemons, 150 ice, 35 sugar and 60 cups. Callers
  // must expect nullptr, which stand 5 also gets.
  if (season < 0 || season > 1 || stand < 1 || stand > 4) return nullptr;
  return &kCapacity[season][stand - 1];
}

}  // namespace Catalogue

#include "state/Catalogue.h"

#include "state/NumberText.h"

namespace {

SO_Locations Place(const char* picture, const char* name, const char* key, const char* secretTitle = "",
                   const char* lockedKey = "LVLLockedDesc") {
  SO_Locations l;
  l.Title = picture;
  l.NameKey = name;
  l.DescriptionKey = std::string(key) + "Desc";
  l.StatsKey = std::string(key) + "Stats";
  l.SecretLVLNameKey = secretTitle;
  l.NotUnlockedDescription = lockedKey;
  l.NotUnlockedStats = lockedKey;
  return l;
}

SO_Upgrades Item(const char* key, const char* picture, int costs, int level, int box) {
  SO_Upgrades u;
  u.NameKey = std::string("upg") + key;
  u.DescriptionKey = std::string("upg") + key + "Desc";
  u.costs = costs;
  u.Image = picture;
  u.upgradeLVL = level;
  u.InfoBoxIndikator = box;
  return u;
}

// The negotiation steps' texts name the percentages of the tiers.
ResearchOBJ NegotiationStep(int coast, int duration, int level) {
  NegotiationBonus b = Catalogue::Negotiation(level);
  std::string off = ShortText(b.purchaseDiscount), more = ShortText(b.priceTolerance);
  std::string next = std::to_string(level + 1);
  ResearchOBJ step;
  step.coast = coast;
  step.duration = duration;
  step.Game_Var_Welche_Forschung = 4 + level;
  if (level % 2 == 1) {
    step.BonusDE = "Einkauf " + off + " % günstiger, Kunden zahlen bis zu " + more + " % mehr";
    step.BonusENG = "Supplies " + off + " % cheaper, customers pay up to " + more + " % more";
  } else if (level < 6) {
    step.BonusDE = "Übung: " + off + " % Rabatt und +" + more + " % bleiben, öffnet Stufe " + next;
    step.BonusENG = "Practice: keeps " + off + " % off and +" + more + " %, opens level " + next;
  } else {
    step.BonusDE = "Meisterkurs: " + off + " % Rabatt und +" + more + " % bleiben";
    step.BonusENG = "Master class: keeps " + off + " % off and +" + more + " %";
  }
  return step;
}

}  // namespace

namespace Catalogue {

NegotiationBonus Negotiation(int level) {
  static constexpr NegotiationBonus kTiers[] = {{0.0f, 0.0f},   {10.0f, 5.0f},  {10.0f, 5.0f}, {15.0f, 10.0f},
                                                {15.0f, 10.0f}, {25.0f, 15.0f}, {25.0f, 15.0f}};
  if (level <= 0) return kTiers[0];
  if (level <= 6) return kTiers[level];
  return {kTiers[6].purchaseDiscount, 0.0f};
}

std::span<const SupplyPack> Packs() {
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

const std::vector<SO_Locations>& Locations(int season) {
  static const std::vector<SO_Locations> kSeason1 = {
      Place("location/nachbarschaft", "Nachbarschaft", "LVL1"),
      Place("location/skatepark", "LVL2Name", "LVL2"),
      Place("location/innenstadt", "Innenstadt", "LVL3"),
      Place("location/mall", "Mall", "LVL4"),
      Place("location/beach", "Beach", "LVL5"),
      Place("location/halloween", "LVL6Name", "LVL6", "? ? ?", "LVL6Secret"),
      Place("location/retro", "LVL7Name", "LVL7", "? ? ?", "LVL7Secret"),
  };
  static const std::vector<SO_Locations> kSeason2 = {
      Place("location/school", "S2L1Name", "S2L1"),
      Place("location/street", "S2L2Name", "S2L2"),
      Place("location/subway", "S2L3Name", "S2L3"),
      Place("location/park", "S2L4Name", "S2L4"),
      Place("location/football", "S2L5Name", "S2L5"),
      Place("location/marina", "S2L6Name", "S2L6"),
      Place("location/arcade", "S2L7Name", "S2L7", "? ? ?", "S2L7Secret"),
  };
  static const std::vector<SO_Locations> kNone;
  return season == 0 ? kSeason1 : season == 1 ? kSeason2 : kNone;
}

const std::vector<SO_Upgrades>& Upgrades(int season) {
  // Prices, levels and purchase-notice pictures; the neon sign is a season-2 offer.
  static const std::vector<SO_Upgrades> kSeason1 = {
      Item("Parasol", "equip/parasol", 99, 0, 0),
      Item("IceMachine", "equip/icemachine", 99, 0, 4),
      Item("BoomBox", "equip/boombox", 149, 1, 11),
      Item("Juicer", "equip/juicer", 199, 1, 1),
      Item("Filling", "equip/filling", 299, 2, 2),
      Item("Till", "equip/till", 350, 2, 3),
      Item("HighendJuicer", "equip/juicer_pro", 699, 3, 5),
      Item("HighendFilling", "equip/filling_pro", 599, 3, 6),
      Item("HighendIceMachine", "equip/icemachine_pro", 800, 4, 7),
  };
  // Season 2 offers the same items with the neon sign in third place.
  static const std::vector<SO_Upgrades> kSeason2 = [] {
    std::vector<SO_Upgrades> items = kSeason1;
    items.insert(items.begin() + 2, Item("NeonSign", "equip/neonsign", 199, 0, 12));
    return items;
  }();
  static const std::vector<SO_Upgrades> kNone;
  return season == 0 ? kSeason1 : season == 1 ? kSeason2 : kNone;
}

const std::vector<SO_Research>& Research() {
  static const std::vector<SO_Research> kLines = {
      {"Produktivität",
       "research/productivity",
       {{25, 2, "Schaltet Musikbox und Entsafter frei", "Unlocks the music box and the juicer", 1},
        {50, 4, "Schaltet Abfüllsystem und Kasse frei", "Unlocks the filling system and the till", 2},
        {75, 6, "Schaltet Profi-Entsafter und Profi-Abfüllsystem frei",
         "Unlocks the high-end juicer and filling system", 3},
        {100, 8, "Schaltet die Profi-Eismaschine frei", "Unlocks the high-end ice machine", 4}}},
      {"Verkauf",
       "research/sales",
       {{50, 2, "6 Becher aus jedem Krug", "6 cups from every pitcher", 15},
        {100, 4, "7 Becher aus jedem Krug", "7 cups from every pitcher", 16},
        {200, 6, "8 Becher aus jedem Krug", "8 cups from every pitcher", 17},
        {500, 8, "9 Becher aus jedem Krug", "9 cups from every pitcher", 18}}},
      {"Vermarktung",
       "research/marketing",
       {{25, 2, "Schaltet Werbung in sozialen Medien frei", "Unlocks social media adverts", 11},
        {50, 4, "Schaltet Zeitungsanzeigen frei", "Unlocks newspaper adverts", 12},
        {75, 6, "Schaltet Radiowerbung frei", "Unlocks radio adverts", 13},
        {100, 8, "Schaltet Fernsehwerbung frei", "Unlocks TV adverts", 14}}},
      {"Verhandlungsgeschick",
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

const AdCampaign* FindCampaign(std::string_view word) {
  for (const AdCampaign& c : Campaigns())
    if (c.word == word) return &c;
  return nullptr;
}

const ResearchOBJ* FindResearchStep(int id) {
  for (const SO_Research& line : Research())
    for (const ResearchOBJ& step : line.Objects)
      if (step.Game_Var_Welche_Forschung == id) return &step;
  return nullptr;
}

const std::vector<SO_Stands>& Stands(int season) {
  static const std::vector<SO_Stands> kSeason1 = {
      {"stand/wood", 0, "standWood", "standWoodDesc", 1},
      {"stand/cool", 299, "standCool", "standCoolDesc", 2},
      {"stand/pavilion", 699, "standPavilion", "standPavilionDesc", 3},
      {"stand/lemonhouse", 1999, "standLemonHouse", "standLemonHouseDesc", 4},
      {"stand/foodtruck", 12999, "standFoodTruck", "standFoodTruckDesc", 5},
  };
  static const std::vector<SO_Stands> kSeason2 = {
      {"stand/wood", 0, "standWood", "standWoodDesc", 1},
      {"stand/cool", 299, "standCool", "standCoolDesc", 2},
      {"stand/pavilion", 899, "standPavilion", "standPavilionDesc", 3},
      {"stand/lemonhouse", 2499, "standLemonHouse", "standLemonHouseDesc", 4},
      {"stand/foodtruck", 12999, "standFoodTruck", "standFoodTruckDesc", 5},
  };
  static const std::vector<SO_Stands> kNone;
  return season == 0 ? kSeason1 : season == 1 ? kSeason2 : kNone;
}

const StandCapacity* Capacity(int season, int stand) {
  static constexpr StandCapacity kCapacity[2][4] = {
      {{30, 90, 30, 50}, {40, 160, 40, 75}, {60, 230, 60, 100}, {100, 350, 100, 200}},
      {{30, 90, 30, 50}, {55, 150, 35, 60}, {65, 200, 55, 125}, {100, 350, 100, 200}},
  };
  if (season < 0 || season > 1 || stand < 1 || stand > 4) return nullptr;
  return &kCapacity[season][stand - 1];
}

}  // namespace Catalogue

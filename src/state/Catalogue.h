#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextKeys.h"

// The read-only records that the management menus offer: supply packs, locations,
// equipment, research lines with their steps, and stands. Pictures are sprite names, texts
// are text keys.

// One pack of a supply as the purchase panel sells it.
struct SupplyPack {
  std::string_view code;    // the purchase row's pack code, "Zitronen1" to "Becher3"
  std::string_view supply;  // the supply word: "Zitronen", "Zucker", "Eis" or "Becher"
  int units = 0;
  float price = 0.0f;  // dollars per pack
};

// A location card of the places menu ("SO_": the records the menus are given). Its rent,
// people and prices are the location parameters'.
struct SO_Locations {
  std::string Title;  // title picture
  TextKey NameKey;
  TextKey DescriptionKey;
  int SecretLvlKey = 0;
  std::string SecretLVLNameKey;  // shown as it stands while the location is locked
  TextKey NotUnlockedDescription;
  TextKey NotUnlockedStats;
};

// An equipment item of the equipment menu; `costs` is the price shown and charged.
struct SO_Upgrades {
  TextKey NameKey;
  TextKey DescriptionKey;
  int costs = 0;
  std::string Image;
  int upgradeLVL = 0;  // productivity level needed
  int InfoBoxIndikator = 0;
};

// One step of a research line. Its bonus text names what the step gives: {0} the purchase
// discount and {1} the customers' extra price of the negotiation level it reaches, {2} the
// next level, {3} the cups per pitcher it brings.
struct ResearchOBJ {
  int coast = 0;  // the price in dollars
  int duration = 0;
  TextKey Bonus;
  int Game_Var_Welche_Forschung = 0;  // the value of WelcheForschung while the step runs
};

// A research line: its name key, icon and steps.
struct SO_Research {
  TextKey ResearchName_Key;
  std::string Icon;
  std::vector<ResearchOBJ> Objects;
};

// A stand of the stand pages.
struct SO_Stands {
  std::string templateName;  // the stand's picture
  int price = 0;
  TextKey nameKey;
  TextKey descriptionKey;
  int standNumber = 0;
};

// What a negotiation research level gives, in percent: the discount on every purchase and
// the extra price customers accept. Levels 1 and 2, 3 and 4, 5 and 6 share a tier.
struct NegotiationBonus {
  float purchaseDiscount = 0.0f;
  float priceTolerance = 0.0f;
};

// How much a stand stores of each supply: lemons, ice, sugar, cups.
using StandCapacity = std::array<int, 4>;

// A paid advertising campaign: its booking word, price in dollars, the days it runs and the
// marketing research level that offers it (0: always).
struct AdCampaign {
  std::string_view word;  // "Flyer", "SocialMedia", "Newspaper", "Radio", "TV"
  int price = 0;
  int days = 0;
  int level = 0;
};

namespace Catalogue {

// The bonus of a negotiation level (Forschung_Verhandlungsgeschick): nothing at 0 or below;
// above 6 (only a damaged save holds such a level) the discount of level 6 and no tolerance.
NegotiationBonus Negotiation(int level);

// The twelve packs: lemons, sugar, ice, cups, three sizes each, smallest first.
std::span<const SupplyPack> Packs();
// The pack of a code, or nullptr for any other code (the overview row's "main" among them).
const SupplyPack* FindPack(std::string_view code);
// What one unit of a supply ("Zitronen", "Zucker", "Eis", "Becher") costs in its smallest
// pack: the price the recipe's costs and the day's balance reckon with; 0 for other words.
float UnitPrice(std::string_view supply);
// What the supplies of one pitcher cost at the unit prices of the smallest packs: its
// lemons and sugar once, and for each of its cups the ice of a cup and the cup itself (a
// sale takes the recipe's ice from the stock for every cup).
float MaterialCostPerPitcher(int lemons, int sugar, int icePerCup, int cups);

// The seven locations of a season (0 or 1) in location order; empty for other seasons.
const std::vector<SO_Locations>& Locations(int season);
// The equipment of a season in the menu's order; empty for other seasons.
const std::vector<SO_Upgrades>& Upgrades(int season);
// The four research lines: productivity, sales, marketing, negotiation.
const std::vector<SO_Research>& Research();
// The step whose identifier (the value of WelcheForschung) is `id`, or nullptr.
const ResearchOBJ* FindResearchStep(int id);
// The five stand types (1 to 5) with the prices of a season; empty for other seasons.
const std::vector<SO_Stands>& Stands(int season);
// The five paid campaigns, cheapest first; the rewarded video is free and not among them.
std::span<const AdCampaign> Campaigns();
// The campaign of a booking word, or nullptr.
const AdCampaign* FindCampaign(std::string_view word);
// The capacity of stand 1 to 4 in a season (0 or 1); nullptr for the food truck, which keeps
// the capacity of the stand before it, and for anything else.
const StandCapacity* Capacity(int season, int stand);

}  // namespace Catalogue

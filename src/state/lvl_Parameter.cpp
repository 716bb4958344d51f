/*
 * Fills the static customer parameters from a table row chosen by season and location, and applies
 * the rules for rent and reputation that depend on the same pair. A street scene's build index is
 * turned into season and location first; both tables and the reputation fields are then indexed by
 * season and location index minus 3. Loading replaces the whole set of parameters, so values of
 * two locations never mix. Rent and reputation work directly on Game_Variables and use the season
 * and location set there, not the scene that is running.
 */
#include "state/lvl_Parameter.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "state/SceneIndex.h"

namespace {

struct Row {
  int npc;
  int geschmack[3];  // lemon, sugar, ice
  int karrenz[3];
  float preis;
  float geduld;
  float boni;
};

// Season 1 and season 2, location index 3 to 9.
constexpr Row kRows[2][7] = {
    {{20, {30, 40, 20}, {10, 10, 10}, 0.9f, 5.0f, 0.0f},
     {30, {40, 20, 40}, {8, 8, 8}, 1.0f, 5.0f, 0.35f},
     {40, {50, 50, 40}, {6, 6, 6}, 1.25f, 4.0f, 0.5f},
     {50, {30, 60, 50}, {5, 5, 5}, 1.55f, 3.5f, 0.65f},
     {60, {40, 40, 60}, {6, 6, 4}, 1.75f, 3.0f, 0.7f},
     {30, {30, 60, 30}, {5, 5, 5}, 1.95f, 3.0f, 0.7f},
     {30, {30, 30, 20}, {4, 4, 4}, 2.2f, 2.5f, 0.7f}},
    {{20, {30, 40, 10}, {10, 10, 10}, 1.1f, 5.0f, 0.0f},
     {30, {50, 30, 40}, {8, 8, 8}, 1.4f, 5.0f, 0.35f},
     {40, {30, 30, 20}, {6, 6, 6}, 1.75f, 4.5f, 0.5f},
     {50, {40, 40, 30}, {5, 5, 5}, 2.05f, 3.9f, 0.65f},
     {60, {30, 50, 50}, {6, 6, 4}, 2.35f, 3.3f, 0.7f},
     {30, {40, 30, 40}, {5, 5, 5}, 2.75f, 3.0f, 0.7f},
     {30, {50, 70, 40}, {4, 4, 4}, 3.2f, 2.5f, 0.7f}},
};

// Same indexing as kRows: season 0 with location index 5 reads kRent[0][2], a rent of 15.
constexpr int kRent[2][7] = {{0, 5, 15, 25, 30, 0, 25}, {0, 5, 15, 30, 35, 40, 45}};

void Apply(const Row& r) {
  lvl_Parameter::NPC_IM_LVL = r.npc;
  lvl_Parameter::LVL_Geschmack_Zitrone = r.geschmack[0];
  lvl_Parameter::LVL_Geschmack_Zucker = r.geschmack[1];
  lvl_Parameter::LVL_Geschmack_Eis = r.geschmack[2];
  lvl_Parameter::LVL_Karrenz_Zitrone = r.karrenz[0];
  lvl_Parameter::LVL_Karrenz_Zucker = r.karrenz[1];
  lvl_Parameter::LVL_Karrenz_Eis = r.karrenz[2];
  lvl_Parameter::LVL_Preis_Akzeptanz = r.preis;
  lvl_Parameter::LvL_Durchschnitts_Geduld = r.geduld;
  lvl_Parameter::LVL_Reputationsboni = r.boni;
}

}  // namespace

// The number in these names is the location index minus 2, so setLVL1 loads location 3 and setLVL7
// location 9, all of season 1.
void lvl_Parameter::setLVL1() { Apply(kRows[0][0]); }
void lvl_Parameter::setLVL2() { Apply(kRows[0][1]); }
void lvl_Parameter::setLVL3() { Apply(kRows[0][2]); }
void lvl_Parameter::setLVL4() { Apply(kRows[0][3]); }
void lvl_Parameter::setLVL5() { Apply(kRows[0][4]); }
void lvl_Parameter::setLVL6() { Apply(kRows[0][5]); }
void lvl_Parameter::setLVL7() { Apply(kRows[0][6]); }

// Takes a build index, not a location: 12 becomes location 3 and loads the first row of season 2.
// Any other scene, season 1's streets included, leaves the parameters as they are.
void lvl_Parameter::SetLVLS2(int BuildIndex) {
  int season = 0, welchesLVL = 0;
  if (LocationOfStreet(BuildIndex, season, welchesLVL) && season == 1) Apply(kRows[1][welchesLVL - kFirstLocation]);
}

bool lvl_Parameter::LoadForScene(int b) {
  int season = 0, welchesLVL = 0;
  if (!LocationOfStreet(b, season, welchesLVL)) return false;
  Apply(kRows[season][welchesLVL - kFirstLocation]);
  return true;
}

// These repeat the initial values in the class and must change with them; the accepted price of
// 0.75 differs from the 0.9 of the first row.
void lvl_Parameter::ResetDefaults() { Apply({20, {30, 40, 20}, {10, 10, 10}, 0.75f, 5.0f, 0.0f}); }

void lvl_Parameter::Start() { LoadForScene(scene().buildIndex()); }

int lvl_Parameter::Rent(int season, int welchesLVL) {
  if (season < 0 || season > 1 || welchesLVL < 3 || welchesLVL > 9) return 0;
  return kRent[season][welchesLVL - 3];
}

void lvl_Parameter::Standkosten() {
  // Rent is charged even when it drives the money below zero.
  const float rent = static_cast<float>(Rent(Game_Variables::Season, Game_Variables::WelchesLVL));
  Game_Variables::Geld -= rent;
  // Raised after the money has changed, so listeners already read the new Geld; the argument is
  // the change, negative for a cost.
  if (rent != 0.0f) GameEvents::MoneyChanged.Raise(-rent);
}

bool lvl_Parameter::Outlook(int season, int welchesLVL, int& people, float& price) {
  if (season < 0 || season > 1 || welchesLVL < 3 || welchesLVL > 9) return false;
  const Row& r = kRows[season][welchesLVL - 3];
  people = r.npc;
  price = r.preis;
  return true;
}

int* lvl_Parameter::ReputationField(int season, int welchesLVL) {
  using GV = Game_Variables;
  // Pointers to the live fields, in the column order of kRows, so a write through the result
  // changes the game state.
  static int* const kFields[2][7] = {
      {&GV::Rep_Nachbarschaft, &GV::Rep_Skatepark, &GV::Rep_Innenstadt, &GV::Rep_Einkaufszentrum, &GV::Rep_Strand,
       &GV::Rep_HelloweenTown, &GV::Rep_Retro},
      {&GV::Rep_School, &GV::Rep_Street, &GV::Rep_Subway, &GV::Rep_Park, &GV::Rep_Football, &GV::Rep_Marina,
       &GV::Rep_Arcade}};
  if (season < 0 || season > 1 || welchesLVL < 3 || welchesLVL > 9) return nullptr;
  return kFields[season][welchesLVL - 3];
}

void lvl_Parameter::ReputationsSystem(float ExtraReputation) {
  float x = Game_Variables::ReputationsSaldo + static_cast<float>(Game_Variables::Reputation) + ExtraReputation;
  // With a balance of 3.5, a reputation of 40 and 1 extra, 44.5 rounds to the even 44. The balance
  // is not cleared here, so a second call would count it again.
  int r = RoundHalfEven(x);
  if (r > 100) r = 100;
  if (r < 0) r = 0;
  Game_Variables::Reputation = r;
  if (int* field = ReputationField(Game_Variables::Season, Game_Variables::WelchesLVL)) *field = r;
}

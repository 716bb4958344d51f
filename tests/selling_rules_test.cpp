// Location parameters, rent and reputation, and the selling rules (price, sale, taste).
#include "Fixture.h"
#include "day/VerkaufsScript.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"

namespace {

using GV = Game_Variables;

class SellingTest : public GameTest {
 protected:
  // The recipe of a day, as the selling component copies it when the street starts.
  static void Recipe(int lemon, int sugar, int ice) {
    GV::Rezept_Zitrone = lemon;
    GV::Rezept_Zucker = sugar;
    GV::Rezept_Eis = ice;
    VerkaufsScript::Rezept_Zitrone = lemon * 10;
    VerkaufsScript::Rezept_Zucker = sugar * 10;
    VerkaufsScript::Rezept_Eis = ice * 10;
  }
};

TEST_F(SellingTest, EachStreetSceneLoadsItsLocationRow) {
  struct Case {
    int scene;
    int npc;
    int ice;
    float price;
    float patience;
    float handicap;
  };
  for (const Case& c :
       {Case{3, 20, 20, 0.9f, 5.0f, 0.0f}, Case{7, 60, 60, 1.75f, 3.0f, 0.7f}, Case{9, 30, 20, 2.2f, 2.5f, 0.7f},
        Case{12, 20, 10, 1.1f, 5.0f, 0.0f}, Case{18, 30, 40, 3.2f, 2.5f, 0.7f}}) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(lvl_Parameter::LoadForScene(c.scene));
    EXPECT_EQ(lvl_Parameter::NPC_IM_LVL, c.npc);
    EXPECT_EQ(lvl_Parameter::LVL_Geschmack_Eis, c.ice);
    EXPECT_EQ(lvl_Parameter::LVL_Preis_Akzeptanz, c.price);
    EXPECT_EQ(lvl_Parameter::LvL_Durchschnitts_Geduld, c.patience);
    EXPECT_EQ(lvl_Parameter::LVL_Reputationsboni, c.handicap);
  }
  // Other scenes load nothing and leave the last location's values.
  EXPECT_FALSE(lvl_Parameter::LoadForScene(2));
  lvl_Parameter::SetLVLS2(5);
  EXPECT_EQ(lvl_Parameter::NPC_IM_LVL, 30);
}

TEST_F(SellingTest, RentDependsOnSeasonAndLocationAndMayDriveMoneyBelowZero) {
  struct Case {
    int season, lvl;
    float before, after;
  };
  for (const Case& c : {Case{0, 8, 30, 30}, Case{1, 8, 30, -10}, Case{0, 5, 10, -5}, Case{1, 9, 100, 55},
                        Case{2, 9, 100, 100}, Case{0, 11, 100, 100}}) {
    GV::Season = c.season;
    GV::WelchesLVL = c.lvl;
    GV::Geld = c.before;
    lvl_Parameter::Standkosten();
    EXPECT_EQ(GV::Geld, c.after) << c.season << "/" << c.lvl;
  }
}

TEST_F(SellingTest, TheDaysBalanceFoldsIntoTheLocationsReputation) {
  struct Case {
    float saldo;
    int before;
    float extra;
    int after;
  };
  for (const Case& c : {Case{-3.5f, 0, 0, 0}, Case{99.5f, 0, 0, 100}, Case{98.5f, 0, 0, 98}, Case{10, 95, 2, 100},
                        Case{2.5f, 40, 0, 42}, Case{-2.5f, 40, 0, 38}}) {
    GV::Season = 1;
    GV::WelchesLVL = 6;
    GV::ReputationsSaldo = c.saldo;
    GV::Reputation = c.before;
    lvl_Parameter::ReputationsSystem(c.extra);
    EXPECT_EQ(GV::Reputation, c.after) << c.saldo;
    EXPECT_EQ(GV::Rep_Park, c.after);
  }
  // Outside the tables only the live value changes.
  GV::Season = 2;
  GV::Rep_Park = 7;
  lvl_Parameter::ReputationsSystem(0);
  EXPECT_EQ(GV::Rep_Park, 7);
}

TEST_F(SellingTest, PriceCheckInSinglePrecision) {
  lvl_Parameter::setLVL1();  // base 0.9
  GV::PreisproBecher = 0.9f;
  for (int v = 0; v <= 20; ++v) EXPECT_TRUE(VerkaufsScript::PreisAkzeptiert(v)) << v;
  GV::PreisproBecher = 1.0f;
  int accepted = 0;
  for (int v = 0; v <= 20; ++v) accepted += VerkaufsScript::PreisAkzeptiert(v) ? 1 : 0;
  EXPECT_EQ(accepted, 11);  // tolerance 10 and up
  // Hot weather and negotiation research raise what customers accept.
  GV::Wetter = 10;
  GV::Forschung_Verhandlungsgeschick = 5;
  GV::PreisproBecher = 1.15f;
  EXPECT_TRUE(VerkaufsScript::PreisAkzeptiert(0));  // (0.9 + 0.1) * 1.15
}

TEST_F(SellingTest, ARefusalCostsReputationByTheLocationsHandicap) {
  lvl_Parameter::setLVL7();  // handicap 0.7
  GV::PreisproBecher = 4.0f;
  EXPECT_FALSE(VerkaufsScript::PreisAkzeptiert(0));
  EXPECT_FLOAT_EQ(GV::ReputationsSaldo, -1.7f);
  EXPECT_EQ(GV::zuTeuer, 1);
  EXPECT_EQ(GV::Schlechtbewertung, 1);
}

TEST_F(SellingTest, TasteScoresAndTheirEffects) {
  lvl_Parameter::setLVL1();  // ideal 30/40/20, tolerance 10
  Recipe(3, 4, 2);
  for (int t = 0; t < 10; ++t) EXPECT_EQ(VerkaufsScript::ZufriedenheitsScript(t), 3) << t;
  EXPECT_EQ(GV::KundenHappy, 10);
  EXPECT_EQ(GV::allekundenHappy, 10);
  EXPECT_EQ(GV::GamePoints, 30);
  EXPECT_EQ(GV::GesammtzufriedenheitsCounter, 30);

  Recipe(2, 4, 2);  // the lemon fits only from tolerance 1 up
  EXPECT_EQ(VerkaufsScript::ZufriedenheitsScript(0), 2);
  EXPECT_EQ(VerkaufsScript::ZufriedenheitsScript(1), 3);

  struct Case {
    int lemon;
    float delta;
  };
  lvl_Parameter::setLVL7();  // handicap 0.7, ideal 30/30/20, tolerance 4
  for (const Case& c : {Case{3, 0.3f}, Case{9, -0.2f}}) {
    Recipe(c.lemon, 3, 2);
    GV::ReputationsSaldo = 0;
    VerkaufsScript::ZufriedenheitsScript(0);
    EXPECT_NEAR(GV::ReputationsSaldo, c.delta, 1e-6f) << c.lemon;
  }
  Recipe(9, 9, 9);
  GV::ReputationsSaldo = 0;
  EXPECT_EQ(VerkaufsScript::ZufriedenheitsScript(0), 0);
  EXPECT_FLOAT_EQ(GV::ReputationsSaldo, -1.2f);
}

TEST_F(SellingTest, RatingCountersOfDissatisfiedCustomers) {
  lvl_Parameter::setLVL1();
  Recipe(9, 4, 2);  // lemon far too high: only the lower bound holds
  VerkaufsScript::Kundenbewertung(0);
  EXPECT_EQ(GV::BewertungZitrone, 1);
  EXPECT_EQ(GV::BewertungZucker, 2);
  EXPECT_EQ(GV::BewertungEis, 2);
}

TEST_F(SellingTest, ASaleUsesIceAndACupAndPaysThePrice) {
  GV::Menge_Eis = 5;
  GV::Menge_Becher = 2;
  GV::Limonade = 5;
  GV::Rezept_Eis = 3;
  GV::PreisproBecher = 1.25f;
  GV::Geld = 0;
  VerkaufsScript::Limomachen = false;
  EXPECT_TRUE(VerkaufsScript::wirdbedient(false));
  EXPECT_EQ(GV::Menge_Eis, 2);
  EXPECT_EQ(GV::Menge_Becher, 1);
  EXPECT_EQ(GV::Limonade, 4);
  EXPECT_EQ(GV::Geld, 1.25f);
  EXPECT_EQ(GV::Einnahmen, 1.25f);
  EXPECT_EQ(GV::bedienteKunden, 1);
  // 2 ice for a recipe of 3: the sale fails and the stand is out of business, though the
  // pitcher is not empty.
  EXPECT_FALSE(VerkaufsScript::wirdbedient(false));
  EXPECT_TRUE(GV::OutofBuisiness);
  EXPECT_EQ(GV::Limonade, 4);
  // While a pitcher is being mixed nothing sells.
  VerkaufsScript::Limomachen = true;
  GV::Menge_Eis = 50;
  EXPECT_FALSE(VerkaufsScript::wirdbedient(true));
}

TEST_F(SellingTest, MixingAPitcherTakesTheServingSpeedInGameTime) {
  E().RegisterScene(60, "stand", [](engine::Scene& s) { s.CreateObject("Stand").AddComponent<VerkaufsScript>(); });
  GV::Menge_Zitronen = 3;
  GV::Menge_Zucker = 3;
  GV::Limonade = 0;
  GV::Serving_Speed = 10.0f;
  Load(60);
  E().SetTimeScale(2.0f);
  // 10 game seconds at double speed are 300 frames of 1/60 s.
  Frames(299);
  EXPECT_EQ(GV::Limonade, 0);
  Frames(3);
  EXPECT_EQ(GV::Limonade, GV::CupsPerPitcher);
  EXPECT_EQ(GV::Menge_Zitronen, 0);
  EXPECT_FALSE(GV::OutofBuisiness);
  // The next empty pitcher cannot be mixed from what is left: out of business.
  GV::Limonade = 0;
  Frames(2);
  EXPECT_TRUE(GV::OutofBuisiness);
}

}  // namespace

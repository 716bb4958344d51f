// The rules of a street day, each shown on the real street scene: the day's plan and its
// releases, the walk and the queue, patience, skip day, the report and the day close.
#include <cmath>
#include <set>

#include "StreetFixture.h"
#include "day/VerkaufsScript.h"
#include "day/testScript.h"
#include "engine/Log.h"
#include "scenery/Emotion_Show.h"
#include "scenes/StreetLayout.h"
#include "text/I18n.h"

namespace {

constexpr float kGameFrame = 2.0f / 60.0f;  // one frame at the street's normal speed

// The first seed whose engine generator draws `value` from [lo, hi) first.
uint64_t SeedDrawing(int lo, int hi, int value) {
  for (uint64_t s = 1; s < 100000; ++s) {
    engine::Random r;
    r.Seed(s);
    if (r.Range(lo, hi) == value) return s;
  }
  return 0;
}

class StreetRulesTest : public StreetTest {
 protected:
  // A street with nobody released by the plan: the test sends its own customers.
  void QuietStreet(int scene = 3) {
    Load(scene);
    Planner().kannabfragen = false;
    // The one released in the first frame has not started yet: it leaves no trace.
    for (ManMovement* m : S().FindObjectsOfType<ManMovement>(true)) S().Destroy(m->gameObject());
    GV::Npcs_aktuell_imLVL = 0;
  }
  ManMovement& Send(int spawner = 0, int state = 1) {
    engine::GameObject* o = Planner().Spawner[static_cast<size_t>(spawner)]->NPCSpawnen(state);
    Frames(1);  // the customer starts
    return *o->GetComponent<ManMovement>();
  }
  // A stand that never finishes a pitcher, for customers that wait a long time.
  static void NeverReady() {
    GV::Limonade = 0;
    GV::Serving_Speed = 1.0e6f;
    GV::GeduldUpgrades = 1000.0f;
  }
  static std::array<int, 5> Slots() { return testScript::Warteschlange; }
  // The emotion the customer's speech bubble shows.
  static int Shown(const ManMovement& m) { return m.Speechbubble->GetComponent<Emotion_Show>()->Shown(); }
};

// ---------------------------------------------------------------- the day's plan

TEST_F(StreetRulesTest, TheDayPlanTurnsPeopleAndBuyingShareIntoBuyers) {
  struct Case {
    int scene;  // sets the base number of people
    int draw;   // the random part of the buying share
    int werbung, reputation, wetter;
    bool neon;
    int people, buyers;
  };
  const Case cases[] = {
      {3, 30, 0, 0, 0, false, 20, 6},      // share 30
      {3, 30, 0, 0, 0, true, 20, 7},       // 30 + 6 = 36, 7.2 people
      {6, 37, 0, 0, 0, true, 50, 22},      // 37 + 7 (7.4) = 44
      {6, 38, 0, 0, 0, true, 50, 23},      // 38 + 8 (7.6) = 46
      {3, 48, 2, 0, 0, false, 21, 10},     // 50 % of 21 = 10.5 rounds to even
      {3, 44, 6, 0, 0, false, 23, 12},     // 50 % of 23 = 11.5 rounds to even
      {3, 30, 0, 0, -10, false, 20, 4},    // the lowest share: 20
      {7, 60, 20, 100, 10, true, 70, 70},  // the busiest day, capped at 100 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    GV::Werbung = c.werbung;
    GV::Reputation = c.reputation;
    GV::Wetter = c.wetter;
    GV::NeonSign = c.neon;
    QuietStreet(c.scene);
    uint64_t seed = SeedDrawing(30, 61, c.draw);
    ASSERT_NE(seed, 0u);
    E().Seed(seed);
    Planner().NPC_Spawn_Menge();
    EXPECT_EQ(Planner().Spawn_NPCs, c.people);
    EXPECT_EQ(GV::PotentielleKunden, c.buyers);
    const auto& states = Planner().NPC_Spawn_State_Reihenfolge;
    EXPECT_EQ(std::count(states.begin(), states.end(), 1), c.buyers);
    // People are spread evenly over the day, the first at second 0.
    const auto& times = Planner().NPC_Spawn_Reihenfolge;
    ASSERT_EQ(times.size(), static_cast<size_t>(c.people));
    EXPECT_EQ(times[0], 0.0f);
    EXPECT_FLOAT_EQ(times[1], 90.0f / static_cast<float>(c.people));
  }
}

TEST_F(StreetRulesTest, PeopleDueTogetherComeOutInSuccessiveFrames) {
  GV::Spielzeit = 0.2f;  // twenty people due within the first six frames
  Load(3);
  int released = Planner().ArrayAbfrage;
  EXPECT_EQ(released, 1);  // the one due at second 0, in the scene's first frame
  for (int frame = 0; released < Planner().Spawn_NPCs; ++frame) {
    ASSERT_LT(frame, 100);
    Frames(1);
    EXPECT_EQ(Planner().ArrayAbfrage, released + 1);
    released = Planner().ArrayAbfrage;
  }
  EXPECT_EQ(GV::Npcs_aktuell_imLVL, Planner().Spawn_NPCs);
}

// ---------------------------------------------------------------- the walk

TEST_F(StreetRulesTest, TheZonesTurnWalkersByTheirState) {
  QuietStreet();
  ManMovement& m = Send(2, 1);
  engine::GameObject& zone = S().CreateObject("probe");
  struct Case {
    const char* zone;
    int state, richtung;
    int wantState;
    std::set<int> wantRichtung;
  };
  const Case cases[] = {
      {"Korridor_Trigger_2", 1, 1, 2, {2}},   {"Korridor_Trigger_4", 1, 3, 2, {4}},
      {"Korridor_Trigger_2", 0, 1, 0, {1}},   {"Korridor_Trigger_2", 5, 4, 5, {4}},
      {"Gehweg_Trigger_13", 5, 4, 6, {1, 3}}, {"Gehweg_Trigger_24", 5, 3, 6, {2, 4}},
      {"Gehweg_Trigger_13", 2, 2, 2, {2}},    {"NotfallTrigger", 6, 1, 6, {3}},
      {"NotfallTrigger", 0, 4, 0, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " state " + std::to_string(c.state));
    zone.name = c.zone;
    m.NpcState = c.state;
    m.Richtung = c.richtung;
    m.OnTriggerEnter(zone);
    EXPECT_EQ(m.NpcState, c.wantState);
    EXPECT_TRUE(c.wantRichtung.count(m.Richtung)) << m.Richtung;
  }
  // Twice through an emergency turn is the way it came.
  m.Richtung = 2;
  zone.name = "NotfallTrigger";
  m.OnTriggerEnter(zone);
  m.OnTriggerEnter(zone);
  EXPECT_EQ(m.Richtung, 2);
  int before = GV::Npcs_aktuell_imLVL;
  zone.name = "Delete_Trigger";
  m.OnTriggerEnter(zone);
  EXPECT_EQ(GV::Npcs_aktuell_imLVL, before - 1);
  EXPECT_TRUE(m.destroyed());
}

TEST_F(StreetRulesTest, ABuyerWalksToTheCounterBuysAndLeavesTheStreet) {
  Stock(30, 30, 90, 50);
  GV::Limonade = 5;
  QuietStreet();
  ManMovement& m = Send(1);  // from the far end of the near sidewalk
  int id = m.NPCID;
  std::vector<int> states;
  for (int i = 0; i < 3000 && ManMovement::ById(id); ++i) {
    if (states.empty() || states.back() != ManMovement::ById(id)->NpcState)
      states.push_back(ManMovement::ById(id)->NpcState);
    Frames(1);
  }
  EXPECT_EQ(ManMovement::ById(id), nullptr);
  EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 5, 6}));
  EXPECT_EQ(GV::bedienteKunden, 1);
  EXPECT_EQ(Counter(3), 1);  // 3 / 4 / 2 is the neighbourhood's ideal
  EXPECT_EQ(GV::Npcs_aktuell_imLVL, 0);
  EXPECT_EQ(Slots(), (std::array<int, 5>{}));
}

// ---------------------------------------------------------------- the queue

TEST_F(StreetRulesTest, TheSixthBuyerFindsTheQueueFullAndWalksAwayWithoutALoss) {
  NeverReady();
  QuietStreet();
  std::vector<ManMovement*> buyers;
  for (int i = 0; i < 6; ++i) {
    buyers.push_back(&Send(0));
    Frames(40);
  }
  ManMovement& sixth = *buyers[5];
  for (int i = 0; sixth.NpcState < 5; ++i) {
    ASSERT_LT(i, 600);
    Frames(1);
  }
  EXPECT_EQ(Shown(sixth), 9);
  EXPECT_EQ(Counter(7), 1);
  Frames(60);
  EXPECT_EQ(Slots(), (std::array<int, 5>{101, 102, 103, 104, 105}));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(buyers[static_cast<size_t>(i)]->NpcState, 3);
    EXPECT_EQ(buyers[static_cast<size_t>(i)]->gameObject().Position(), street_layout::Slot(i)) << i;
  }
  EXPECT_TRUE(buyers[0]->wirdbedient);
  EXPECT_EQ(GV::ReputationsSaldo, 0.0f);
}

TEST_F(StreetRulesTest, AtAnEmptyStandEachArrivalCostsTwiceAndKeepsItsSlot) {
  Stock(0, 30, 90, 50);  // no lemons: no pitcher can be mixed
  GV::Limonade = 0;
  QuietStreet();
  Send(0);
  Frames(60);
  ManMovement& second = Send(0);
  for (int i = 0; second.NpcState < 5; ++i) {
    ASSERT_LT(i, 600);
    Frames(1);
  }
  EXPECT_EQ(Shown(second), 5);
  EXPECT_TRUE(GV::OutofBuisiness);
  EXPECT_TRUE(S().Find("Stand/ClosedSign")->activeSelf());
  // One 0.5 at the queue entry and one when turning away, for each of the two.
  EXPECT_FLOAT_EQ(GV::ReputationsSaldo, -2.0f);
  EXPECT_EQ(Counter(6), 2);
  EXPECT_EQ(GV::outofBusinessgegangen, 2);
  EXPECT_EQ(GV::Schlechtbewertung, 2);
  EXPECT_EQ(Slots(), (std::array<int, 5>{101, 102, 0, 0, 0}));
}

TEST_F(StreetRulesTest, PatienceRunsAtHalfSpeedWhileMovingUp) {
  NeverReady();
  QuietStreet();
  Send(0);
  Frames(40);
  ManMovement& second = Send(0);
  Frames(200);
  ASSERT_EQ(second.PositionInSchlange, 1);
  ASSERT_FALSE(second.bewegungInSchlange);
  // The customer at the counter leaves; the second moves up one slot, its patience at
  // half speed from the frame it starts moving to the one it finds itself arrived.
  ManMovement::ById(101)->NpcGehen();
  float waited = second.WarteDauer;
  int frames = 0;
  do {
    Frames(1);
    ++frames;
  } while (second.bewegungInSchlange && frames < 100);
  float distance = engine::Vec2::Distance(street_layout::Slot(1), street_layout::Slot(0));
  EXPECT_EQ(frames - 1, static_cast<int>(std::ceil(distance / (4.0f * kGameFrame))));
  EXPECT_NEAR(second.WarteDauer - waited, static_cast<float>(frames) * 0.5f * kGameFrame, 1e-4f);
  Frames(1);
  EXPECT_EQ(second.PositionInSchlange, 0);
  EXPECT_TRUE(second.wirdbedient);
}

TEST_F(StreetRulesTest, ACustomerGivesUpWhenItsPatienceIsUsedUp) {
  GV::Limonade = 0;
  GV::Serving_Speed = 1.0e6f;
  QuietStreet();  // the neighbourhood: patience 5 plus 0 to 3 of its own
  ManMovement& m = Send(0);
  int id = m.NPCID;
  float limit = m.Npc_Geduld;
  EXPECT_GE(limit, 5.0f);
  EXPECT_LE(limit, 8.0f);
  while (ManMovement::ById(id) && ManMovement::ById(id)->NpcState < 5) Frames(1);
  ASSERT_NE(ManMovement::ById(id), nullptr);
  EXPECT_GE(m.WarteDauer, limit);
  EXPECT_EQ(Shown(m), 6);
  EXPECT_FALSE(m.waitbar->activeSelf());
  EXPECT_EQ(Counter(4), 1);
  EXPECT_EQ(GV::Kunden_Warten, 1);
  EXPECT_FLOAT_EQ(GV::ReputationsSaldo, -1.0f);
  EXPECT_EQ(Slots()[0], 0);
}

// ---------------------------------------------------------------- skip day

TEST_F(StreetRulesTest, TheCounterShareDependsOnTheEquipmentAndTheLocation) {
  QuietStreet();
  struct Case {
    int owned, lvl;
    int lo, hi;  // the draw's range, before the cap at 100
  };
  for (const Case& c : {Case{0, 3, 78, 133}, Case{3, 9, 87, 125}, Case{6, 3, 107, 103}}) {
    SCOPED_TRACE(c.owned);
    bool* items[] = {&GV::Entsafter,           &GV::BoomBox,         &GV::Sonnenschirm, &GV::Kassensystem,
                     &GV::HighendAbfüllsystem, &GV::HighendEntsafter};
    for (int i = 0; i < 6; ++i) *items[i] = i < c.owned;
    GV::Eismaschiene = GV::HighendEismaschiene = GV::NeonSign = GV::Abfüllsystem = true;  // these do not count
    GV::WelchesLVL = c.lvl;
    int low = 1000, high = -1;
    for (int i = 0; i < 3000; ++i) {
      int p = Day().Zufallbedienen();
      low = std::min(low, p);
      high = std::max(high, p);
    }
    EXPECT_EQ(low, std::min(c.lo, 100));
    EXPECT_EQ(high, std::min(c.hi - 1, 100));
  }
}

TEST_F(StreetRulesTest, SkippingSendsTheShareToTheCounterAndBooksTheRestAsWaitedTooLong) {
  QuietStreet();
  GV::PotentielleKunden = 13;
  GV::bedienteKunden = 0;
  SkipDayCostumer::CostumerEmotionCounter[5] = 3;  // three refused the price before the skip
  Send(0);
  Send(1);
  EXPECT_EQ(GV::Npcs_aktuell_imLVL, 2);
  uint64_t seed = SeedDrawing(78, 133, 95);
  ASSERT_NE(seed, 0u);
  E().Seed(seed);
  Tap("Canvas/Buttons/SkipDay");
  // Ten were left: 9 reach the counter, 1 waited too long.
  EXPECT_EQ(Counter(4), 1);
  EXPECT_EQ(GV::Kunden_Warten, 1);
  EXPECT_EQ(Outcomes(), 13);
  EXPECT_EQ(GV::Npcs_aktuell_imLVL, 0);
  EXPECT_EQ(ManMovement::ById(101), nullptr);
  EXPECT_EQ(ManMovement::ById(102), nullptr);
  EXPECT_FALSE(S().Find("Canvas/Buttons")->activeSelf());
  EXPECT_FALSE(Planner().gameObject().activeSelf());
  // The clock runs out within 0.1 s of game time (at the report's speed 1) and the box shows.
  EXPECT_FLOAT_EQ(Spielzeit::Zeitzaehler, 90.0f - 0.1f);
  EXPECT_TRUE(RunUntil([&] { return ReportShown(); }, 10));
  Frames(1);
  EXPECT_EQ(TextAt("Canvas/Infobox/Counters/4/Count"), "1");
  EXPECT_EQ(TextAt("Canvas/Infobox/Counters/5/Count"), std::to_string(Counter(5)));
}

// ---------------------------------------------------------------- the end of the day

TEST_F(StreetRulesTest, TheReportOpensOnlyOnceClosingTimeHasPassedAndTheStreetIsEmpty) {
  GV::Spielzeit = 2.0f;
  QuietStreet();
  ManMovement& late = Send(2, 0);  // a passer-by with the whole far sidewalk ahead
  int id = late.NPCID;
  float stopped = -1.0f;
  while (ManMovement::ById(id)) {
    Frames(1);
    if (Spielzeit::Zeitzaehler >= 2.0f && stopped < 0.0f) stopped = Spielzeit::Zeitzaehler;
    if (ManMovement::ById(id)) {
      ASSERT_FALSE(ReportShown());
    }
  }
  EXPECT_EQ(Spielzeit::Zeitzaehler, stopped);  // the clock stopped at its first value past closing
  Frames(1);
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(engine::Engine::Get().TimeScale(), 1.0f);
}

TEST_F(StreetRulesTest, AStuckBuyerDoesNotHangTheDayAndIsBookedAsWaitedTooLong) {
  GV::Spielzeit = 2.0f;
  QuietStreet();
  ManMovement& stuck = Send(0);
  stuck.geschwindigkeit = 0.0f;
  engine::LogCapture log;
  int frames = 0;
  while (!ReportShown()) {
    ASSERT_LT(frames, 5000);
    Frames(1);
    ++frames;
  }
  // 40 game seconds after closing time at the street's speed 2.
  EXPECT_NEAR(static_cast<float>(frames) * kGameFrame, 2.0f + Spielzeit::kReportForcedAfter, 0.1f);
  EXPECT_TRUE(log.Contains("still in the street"));
  EXPECT_EQ(Counter(4), 1);
  EXPECT_EQ(GV::Kunden_Warten, 1);
  EXPECT_FLOAT_EQ(GV::ReputationsSaldo, -1.0f);
  EXPECT_EQ(GV::Npcs_aktuell_imLVL, 0);
  Frames(1);
  EXPECT_EQ(ManMovement::ById(101), nullptr);
}

TEST_F(StreetRulesTest, TheReportTextByLanguage) {
  struct Case {
    const char* lang;
    float saldo;
    int stand;
    double adBonus;
    const char* text;
  };
  const Case cases[] = {
      {"en", 2.5f, 1, 0.0,
       "Day 4 is over\n\nYou have made 20.00$\nYou served 7 of 9 customers\n\nYour customers liked your "
       "lemonade!\n\nThe day increases your reputation by 2"},
      {"en", -2.5f, 2, 35.0,
       "Day 4 is over\n\nYou have made 20.00$, and through advertising you get an extra 7.00$\nYou served 7 of 9 "
       "customers\n\nYour customers liked your lemonade!\n\nThe day reduces your reputation by 2\n\nWith your "
       "lemonade stand you gain an extra 0 reputation"},
      {"de", 12.0f, 2, 0.0,
       "Tag 4 ist vorbei\n\nDu hast 20.00$ eingenommen\nVon 9 Kunden hast du 7 bedient\n"
       "\nDeinen Kunden hat die Limonade geschmeckt!\n\nDer Tag erhöht dein Ansehen um 12\n\nDurch deinen "
       "Limonadenstand bekommst du extra 2 Ansehen"},
      {"de", 3.5f, 5, 10.0,
       "Tag 4 ist vorbei\n\nDu hast 20.00$ eingenommen, und durch Werbeeinnahmen bekommst du extra 2.00$\nVon 9 "
       "Kunden hast du 7 bedient\n\nDeinen Kunden hat die Limonade geschmeckt!\n\nDer Tag erhöht dein Ansehen "
       "um 4\n\nDurch deinen Limonadenstand bekommst du extra 0 Ansehen"},
      // Every other language has the whole report too.
      {"fr", 0.0f, 1, 0.0,
       "Le jour 4 est terminé\n\nTu as gagné 20.00$\nClients servis\u00a0: 7 sur 9\n\nTes clients ont adoré ta "
       "limonade\u00a0!\n\nLa journée augmente ta réputation de 0"},
      {"pl", -1.0f, 3, 0.0,
       "Dzień 4 dobiegł końca\n\nTwój utarg: 20.00$\nObsłużono 7 z 9 klientów\n\nTwoim klientom smakowała "
       "lemoniada!\n\nDzień obniża twoją reputację o 1\n\nDzięki stoisku zyskujesz dodatkowo 0 pkt reputacji"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.saldo));
    GV::Language = c.lang;
    I18n::Unload();
    QuietStreet();
    GV::Spieltag = 4;
    GV::Einnahmen = 20.0f;
    GV::PotentielleKunden = 9;
    GV::bedienteKunden = 7;
    GV::ReputationsSaldo = c.saldo;
    GV::WelcherStand = c.stand;
    GV::InADDBoni = c.adBonus;
    GV::Geld = 50.0f;
    Day().InfoboxShow();
    EXPECT_EQ(TextAt("Canvas/Infobox/Report"), c.text);
    // The advert bonus goes to the money only.
    EXPECT_FLOAT_EQ(GV::Geld, 50.0f + 20.0f / 100.0f * static_cast<float>(c.adBonus));
    EXPECT_EQ(GV::Einnahmen, 20.0f);
  }
}

TEST_F(StreetRulesTest, ContinueFadesOutAndClosesTheDay) {
  GV::Spielzeit = 1.0f;
  GV::Kunden_Bedient = 10;
  GV::Gesammteinnahmen = 100.0f;
  GV::MenuSpeed = 1.0f;
  QuietStreet();
  ASSERT_TRUE(PlayToReport());
  GV::PotentielleKunden = 0;
  GV::bedienteKunden = 3;
  GV::Einnahmen = 2.7f;
  GV::Menge_Eis = 40;
  GV::Eismaschiene = true;
  GV::OutofBuisiness = true;
  GV::Schlechtbewertung = 4;
  Frames(2);
  Tap("Canvas/Infobox/Continue");
  // Not before the fade has ended (half a second); checked at once, before the day-end
  // scene has run.
  int frames = 0;
  while (GV::Kunden_Bedient == 10 && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.5f, 0.05f);
  EXPECT_EQ(GV::Kunden_Bedient, 13);
  EXPECT_FLOAT_EQ(GV::Gesammteinnahmen, 102.7f);
  EXPECT_FALSE(GV::OutofBuisiness);
  EXPECT_EQ(GV::geschmolzenesEis, 40);
  EXPECT_EQ(GV::Menge_Eis, 90);  // the ice machine at the wooden stand
  EXPECT_EQ(GV::Schlechtbewertung, 0);
  // A day on which no buyer was planned counts as one with every customer happy.
  EXPECT_EQ(GV::HappyInARow, 1);
  EXPECT_EQ(GV::GamePoints, 125);
}

// ---------------------------------------------------------------- the in-day controls

TEST_F(StreetRulesTest, SpeedAndPauseControls) {
  QuietStreet();
  EXPECT_EQ(E().TimeScale(), 2.0f);
  EXPECT_EQ(TextAt("Canvas/Buttons/GameSpeed/Label"), ">");
  Tap("Canvas/Buttons/GameSpeed");
  Frames(1);
  EXPECT_EQ(E().TimeScale(), 4.0f);
  EXPECT_EQ(TextAt("Canvas/Buttons/GameSpeed/Label"), ">>>");
  Tap("Canvas/Buttons/Pause");
  EXPECT_EQ(E().TimeScale(), 0.0f);
  EXPECT_TRUE(S().Find("Canvas/Blur")->activeSelf());
  float clock = Spielzeit::Zeitzaehler;
  Frames(30);
  EXPECT_EQ(Spielzeit::Zeitzaehler, clock);
  // A speed change while paused waits for the resume.
  Tap("Canvas/Buttons/GameSpeed");
  Frames(1);
  EXPECT_EQ(E().TimeScale(), 0.0f);
  Tap("Canvas/Blur/Resume");
  EXPECT_EQ(E().TimeScale(), 2.0f);
  EXPECT_FALSE(S().Find("Canvas/Blur")->activeSelf());
  Tap("Canvas/Buttons/GameSpeed");
  Frames(1);
  Tap("Canvas/Buttons/Pause");
  Tap("Canvas/Blur/Resume");
  EXPECT_EQ(E().TimeScale(), 4.0f);  // resumes at the speed it had
  // The back key pauses and resumes.
  for (bool paused : {true, false}) {
    E().input().QueueKey(engine::Key::Escape, true);
    E().input().QueueKey(engine::Key::Escape, false);
    Frames(1);
    EXPECT_EQ(S().Find("Canvas/Blur")->activeSelf(), paused);
    EXPECT_EQ(E().TimeScale(), paused ? 0.0f : 4.0f);
  }
}

}  // namespace

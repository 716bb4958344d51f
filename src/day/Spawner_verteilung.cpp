/*
 * Plans the day's people once and then releases them by the day clock. NPC_Spawn_Menge works out
 * how many come and how many buy, and Spawnreihenfolge turns that into two parallel arrays of
 * entry times and states before it sets kannabfragen, which lets Update start polling.
 * SpawnzeitAbfrage walks both arrays with one index and hands each due state to a spawn point. The
 * spawn point creates the customer and raises the count of people in the street, which the end of
 * the day waits on.
 */
#include "day/Spawner_verteilung.h"

#include <algorithm>

#include "day/ManMovement.h"
#include "day/Spielzeit.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "state/lvl_Parameter.h"

using GV = Game_Variables;

void NPC_Spawner::Start() { spawnerVector = gameObject().Position(); }

void NPC_Spawner::Update() {
  if (Spawnen) NPCSpawnen(ManMovement::kLooking);
}

engine::GameObject* NPC_Spawner::NPCSpawnen(int State) {
  // Cleared before the template check, so a request without a template is dropped and not repeated
  // every frame.
  Spawnen = false;
  if (!NPC) return nullptr;
  int richtung = Richtung;
  engine::GameObject& customer = scene().Instantiate(NPC, spawnerVector, [richtung, State](engine::GameObject& o) {
    if (auto* m = o.GetComponent<ManMovement>()) {
      m->Richtung = richtung;
      m->NpcState = State;
    }
  });
  // Customers of a demo view stay out of the count, so they do not hold up the day's end.
  if (DemoView) {
    engine::Log().debug("NPCS IM LVL : {}", GV::Npcs_aktuell_imLVL);
  } else {
    GV::Npcs_aktuell_imLVL += 1;
  }
  return &customer;
}

void Spawner_verteilung::Update() {
  if (kannabfragen) SpawnzeitAbfrage();
}

void Spawner_verteilung::NPC_Spawn_Menge() {
  engine::Random& rng = engine::Engine::Get().random();
  Spawn_NPCs = lvl_Parameter::NPC_IM_LVL + GV::Werbung / 2;
  // A draw of 45 with reputation 50, weather 10 and advertising 4 gives 45 + 5 + 10 + 4 = 64
  // percent; the neon sign adds a fifth of that, 12.8 rounded to 13, for 77.
  int p = rng.Range(30, 61) + GV::Reputation / 10 + GV::Wetter + GV::Werbung;
  engine::Log().debug("<color=yellow> ohne neon sign : {}</color>", p);
  if (GV::NeonSign) {
    p = p + RoundHalfEven(static_cast<float>(p) * 0.2f);
    p = std::min(p, 100);
    engine::Log().debug("<color=yellow> mit neon sign : {}</color>", p);
  }
  int buyers = RoundHalfEven(static_cast<float>(p) / 100.0f * static_cast<float>(Spawn_NPCs));
  if (Spawn_NPCs < 0) {
    engine::Log().warn("a day with {} people cannot be planned; nobody comes", Spawn_NPCs);
    Spawn_NPCs = 0;
  }
  if (buyers < 0 || buyers > Spawn_NPCs) {
    // Only out-of-range state (advertising above its cap, say) gets here.
    engine::Log().warn("{} buyers among {} people; the buyers are limited to the people", buyers, Spawn_NPCs);
    buyers = std::clamp(buyers, 0, Spawn_NPCs);
  }
  Spawn_NPCs_State1 = buyers;
  GV::PotentielleKunden = buyers;
  engine::Log().debug("Es werden {} NPCs gespawnt, davon sind {} % mit Kaufabsicht! Das sind {} NPCs von {}",
                      Spawn_NPCs, p, buyers, Spawn_NPCs);
  Spawnreihenfolge();
}

void Spawner_verteilung::Spawnreihenfolge() {
  engine::Random& rng = engine::Engine::Get().random();
  NPC_Spawn_Reihenfolge.assign(static_cast<size_t>(Spawn_NPCs), 0.0f);
  NPC_Spawn_State_Reihenfolge.assign(static_cast<size_t>(Spawn_NPCs), 0);
  for (int i = 0; i < Spawn_NPCs; ++i) {
    // Entries are evenly spaced from 0: four people in a 100 s day enter at 0, 25, 50 and 75. With
    // no people the loop does not run, so nothing is divided by zero.
    NPC_Spawn_Reihenfolge[static_cast<size_t>(i)] =
        GV::Spielzeit / static_cast<float>(Spawn_NPCs) * static_cast<float>(i);
  }
  int marked = 0;
  // Draws again when it hits a slot that is already a buyer. The loop can end only because the
  // buyers were limited to the number of people beforehand.
  while (marked < Spawn_NPCs_State1) {
    int i = rng.Range(0, Spawn_NPCs);
    if (NPC_Spawn_State_Reihenfolge[static_cast<size_t>(i)] == ManMovement::kPasserBy) {
      NPC_Spawn_State_Reihenfolge[static_cast<size_t>(i)] = ManMovement::kLooking;
      ++marked;
    }
  }
  kannabfragen = true;
}

void Spawner_verteilung::SpawnzeitAbfrage() {
  // The times ascend, so looking at the next entry is enough. One person at most is released per
  // call; if several are due, they follow on the next frames.
  if (ArrayAbfrage < static_cast<int>(NPC_Spawn_Reihenfolge.size()) &&
      NPC_Spawn_Reihenfolge[static_cast<size_t>(ArrayAbfrage)] < Spielzeit::Zeitzaehler) {
    Spawning(NPC_Spawn_State_Reihenfolge[static_cast<size_t>(ArrayAbfrage)]);
    ArrayAbfrage += 1;
  }
}

void Spawner_verteilung::Spawning(int State) {
  engine::Random& rng = engine::Engine::Get().random();
  int count = static_cast<int>(Spawner.size());
  if (count == 0) return;
  // The upper bounds shrink with a short list, so the index always lies inside it.
  int index = State == ManMovement::kLooking ? rng.Range(0, std::min(2, count)) : rng.Range(0, std::min(4, count));
  if (NPC_Spawner* s = Spawner[static_cast<size_t>(index)]) s->NPCSpawnen(State);
}

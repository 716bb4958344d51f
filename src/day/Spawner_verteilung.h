#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scene.h"

// One spawn point at an edge of the street: creates customers from the template and
// starts them walking in its own direction.
class NPC_Spawner : public engine::Component {
 public:
  engine::Prefab NPC;
  int Richtung = 1;
  engine::Vec2 spawnerVector;
  bool Spawnen = false;
  bool DemoView = false;

  void Start() override;
  void Update() override;
  // Creates one customer in the given state (0 passer-by, 1 buyer); returns it.
  engine::GameObject* NPCSpawnen(int State);
};

// Plans the day's people (how many, how many intend to buy, when each enters) and
// releases them on schedule through the spawn points.
class Spawner_verteilung : public engine::Component {
 public:
  // Entries 0 and 1 serve buyers and passers-by, 2 and 3 passers-by only.
  std::vector<NPC_Spawner*> Spawner;
  std::vector<float> NPC_Spawn_Reihenfolge;
  std::vector<int> NPC_Spawn_State_Reihenfolge;
  int Spawn_NPCs = 0;
  int Spawn_NPCs_State1 = 0;
  int ArrayAbfrage = 0;
  bool kannabfragen = false;

  // Plans the day once the location's parameters are loaded (lvl_Parameter starts first).
  void Start() override { NPC_Spawn_Menge(); }
  void Update() override;

  void NPC_Spawn_Menge();
  void Spawnreihenfolge();
  void Spawnreihenfolge_State_zuweisen() {}
  void SpawnzeitAbfrage();
  void Spawning(int State);
};

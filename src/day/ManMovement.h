#pragma once

#include <unordered_map>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}
class Emotion_Show;

// A person in the street: walks along the sidewalk, and as a buyer turns into the corridor
// to the stand, queues in one of five places, waits with limited patience, is served at
// the counter and walks away. The walk is driven by named trigger zones of the scene.
class ManMovement : public engine::Component {
 public:
  // Template values.
  engine::Animator* NPC_Anim = nullptr;  // parameters "Richtung" (int) and "Walking" (bool)
  float geschwindigkeit = 0.0f;
  float bedienzeit = 0.0f;
  float gesammtbediendauer = 10.0f;
  float NPC_Groesse = 3.0f;
  int NpcState = 0;
  int PositionInSchlange = 0;
  int IndividualGeschmack = 0;
  int IndividualPreis = 0;
  float Individualgeduld = 0.0f;
  float Npc_Geduld = 0.0f;
  float WarteDauer = 0.0f;
  int Richtung = 0;
  int NPCID = 0;
  int currPosition = 0;
  int TriggerPos = 0;
  bool wirdbedient = false;
  bool stehtAn = false;
  bool bedienung = false;
  bool bewegungInSchlange = false;
  Emotion_Show* Speechbubble = nullptr;
  engine::GameObject* waitbar = nullptr;
  engine::GameObject* Geduldbar = nullptr;
  // The part of the picture that is mirrored when walking left (the whole object if null).
  engine::GameObject* body = nullptr;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::GameObject& other) override;
  void OnDestroy() override;

  void NpcMaximalGeduld();
  void Positionsabfrage();
  void Bewegung(int Bewegungsbefehl);
  void WarteschlangenAbfrage();
  void Npc_Wartezeiten();
  void BewegeninderSchlange();
  void NpcGehen();
  void RichtungUmdrehen();
  void Geduldsanzeige(float Wartezeit, float NPC_Geduld);
  void BedienScript();

  // The live customer with that ID, or nullptr.
  static ManMovement* ById(int id);
  static const std::unordered_map<int, ManMovement*>& Registry() { return registry_; }

  // The step per second of game time for a direction (y up), at speed v.
  static engine::Vec2 Step(int richtung, float v);

 private:
  void QueuePoint(int number);
  void ShowEmotion(int emotion, bool final);
  void SetWalking(bool on);
  void PlayNegativeSound();

  static inline std::unordered_map<int, ManMovement*> registry_;
  // What the animator was last told, so that it is told only of changes.
  int animRichtung_ = -1;
  int animWalking_ = -1;
};

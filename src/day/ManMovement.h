#pragma once

#include <unordered_map>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}
enum class Emotion : int;

// A person in the street: walks along the sidewalk, and as a buyer turns into the corridor
// to the stand, queues in one of five places, waits with limited patience, is served at
// the counter and walks away. The walk is driven by named trigger zones of the scene.
class ManMovement : public engine::Component {
 public:
  // The customer states (NpcState). 4 is no state, but every value from 4 up counts as left.
  enum State : int {
    kPasserBy = 0,     // walks through the street and never buys
    kLooking = 1,      // a buyer on the sidewalk, looking for the corridor
    kInCorridor = 2,   // a buyer in the corridor, on the way to the queue
    kQueueing = 3,     // in the queue or at the counter
    kLeaving = 5,      // walking back out of the corridor
    kWalkingAway = 6,  // walking away along the sidewalk
  };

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
  // The speech bubble; the scene shows the customer's emotions in it (GameEvents).
  engine::GameObject* Speechbubble = nullptr;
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
  void ShowEmotion(Emotion emotion, bool settled);
  void SetWalking(bool on);

  static inline std::unordered_map<int, ManMovement*> registry_;
  // What the animator was last told, so that it is told only of changes.
  int animRichtung_ = -1;
  int animWalking_ = -1;
  // The emotion last shown, so that the scene hears only of changes.
  int moodShown_ = -1;
  bool moodSettled_ = false;
};

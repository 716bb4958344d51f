/*
 * Runs one customer as a small state machine: looking, in the corridor, queueing, leaving, walking
 * away. Scene triggers move it between walking states and into the queue, while Update handles
 * movement, serving, advancing and patience each frame. The queue is the shared array
 * testScript::Warteschlange, which holds customer ids with 0 for a free slot; customers look each
 * other up by id through the registry. Each way out of the stand updates the day's counters and
 * raises a game event.
 */
#include "day/ManMovement.h"

#include <cmath>

#include "day/SkipDayCostumer.h"
#include "day/VerkaufsScript.h"
#include "day/testScript.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"

using GV = Game_Variables;

namespace {

engine::Random& Rules() { return engine::Engine::Get().random(); }

int& Counter(int index) { return SkipDayCostumer::CostumerEmotionCounter[static_cast<size_t>(index)]; }

}  // namespace

ManMovement* ManMovement::ById(int id) {
  auto it = registry_.find(id);
  return it == registry_.end() || it->second->destroyed() ? nullptr : it->second;
}

// Odd and even directions form two diagonals: 3 is the exact reverse of 1, and 4 of 2, which
// RichtungUmdrehen relies on. A v of 2 in direction 2 gives (2, -1.2).
engine::Vec2 ManMovement::Step(int richtung, float v) {
  switch (richtung) {
    case 1:
      return {v, 0.6f * v};
    case 2:
      return {v, -0.6f * v};
    case 3:
      return {-v, -0.6f * v};
    case 4:
      return {-v, 0.6f * v};
    default:
      return {0.0f, 0.0f};
  }
}

void ManMovement::Start() {
  NPCID = testScript::GiveId();
  // Customers behind this one find it by this id to see whether its place is free.
  registry_[NPCID] = this;
  IndividualGeschmack = Rules().Range(0, 10);
  IndividualPreis = Rules().Range(0, 21);
  Individualgeduld = static_cast<float>(Rules().Range(0, 4));
  gameObject().localScale = {NPC_Groesse, NPC_Groesse};
  // Has to follow the rolls above, because the total includes Individualgeduld.
  NpcMaximalGeduld();
}

void ManMovement::OnDestroy() {
  auto it = registry_.find(NPCID);
  // The entry is removed only if it still points to this customer, so another one registered under
  // the same id stays.
  if (it != registry_.end() && it->second == this) registry_.erase(it);
}

void ManMovement::NpcMaximalGeduld() {
  // Advertising lengthens patience by a tenth of its strength: a Werbung of 15 adds 1.5.
  Npc_Geduld = static_cast<float>(GV::Werbung) / 10.0f + lvl_Parameter::LvL_Durchschnitts_Geduld + Individualgeduld +
               GV::GeduldUpgrades;
}

void ManMovement::Update() {
  Positionsabfrage();
  // Serving comes before the patience check. A customer finished here leaves through NpcGehen,
  // which clears stehtAn, so the same frame cannot also count them as having given up.
  if (wirdbedient) BedienScript();
  if (NpcState == kQueueing) {
    if (GV::OutofBuisiness) {
      ShowEmotion(Emotion::OutOfBusiness, true);
    } else {
      WarteschlangenAbfrage();
    }
  }
  if (stehtAn) Npc_Wartezeiten();
  if (bewegungInSchlange) BewegeninderSchlange();
}

void ManMovement::SetWalking(bool on) {
  // The last value sent is remembered, so the animator is told only about changes.
  if (!NPC_Anim || animWalking_ == static_cast<int>(on)) return;
  animWalking_ = on;
  NPC_Anim->SetBool("Walking", on);
}

void ManMovement::Positionsabfrage() {
  if (NpcState != kQueueing) {
    Bewegung(0);
    SetWalking(Richtung != 0);
  } else {
    SetWalking(false);
  }
}

void ManMovement::Bewegung(int /*Bewegungsbefehl*/) {
  if (NPC_Anim && animRichtung_ != Richtung) {
    animRichtung_ = Richtung;
    NPC_Anim->SetInteger("Richtung", Richtung);
  }
  if (Richtung == 0) return;
  // Directions 3 and 4 walk left and show the picture mirrored.
  engine::GameObject& picture = body ? *body : gameObject();
  // The absolute value keeps the mirroring stable; negating the current scale would flip the
  // picture every frame.
  float sx = std::fabs(picture.localScale.x);
  picture.localScale.x = (Richtung == 3 || Richtung == 4) ? -sx : sx;
  engine::Vec2 step = Step(Richtung, geschwindigkeit) * engine::Time::deltaTime();
  gameObject().localPosition += step;
}

void ManMovement::RichtungUmdrehen() {
  switch (Richtung) {
    case 1:
      Richtung = 3;
      break;
    case 3:
      Richtung = 1;
      break;
    case 2:
      Richtung = 4;
      break;
    case 4:
      Richtung = 2;
      break;
    default:
      break;
  }
}

void ManMovement::ShowEmotion(Emotion emotion, bool settled) {
  // Told once per change: the serving and out-of-business emotions hold for many frames.
  if (static_cast<int>(emotion) == moodShown_ && settled == moodSettled_) return;
  moodShown_ = static_cast<int>(emotion);
  moodSettled_ = settled;
  GameEvents::CustomerMood.Raise(gameObject(), emotion, settled);
}

void ManMovement::OnTriggerEnter(engine::GameObject& other) {
  const std::string& n = other.name;
  // The name is 17 fixed characters plus one digit, and that digit becomes the walking direction.
  // Only a customer still looking reacts, so someone leaving is not pulled back in.
  if (n.size() == 18 && n.compare(0, 17, "Korridor_Trigger_") == 0 && n[17] >= '1' && n[17] <= '4') {
    if (NpcState == kLooking) {
      NpcState = kInCorridor;
      Richtung = n[17] - '0';
    }
    return;
  }
  if (other.tag == "Trigger_Schlange") {
    // Points 0 to 4 are the queue places, and 6 is where a place is handed out.
    if (NpcState == kInCorridor && n.size() == 1 && ((n[0] >= '0' && n[0] <= '4') || n[0] == '6'))
      QueuePoint(n[0] - '0');
    return;
  }
  if (n == "Gehweg_Trigger_13" || n == "Gehweg_Trigger_24") {
    // Changing the state here keeps a second pavement trigger from drawing a new direction.
    if (NpcState == kLeaving) {
      NpcState = kWalkingAway;
      bool first = Rules().Range(0, 2) == 0;
      Richtung = n == "Gehweg_Trigger_13" ? (first ? 1 : 3) : (first ? 2 : 4);
    }
    return;
  }
  if (n == "NotfallTrigger") {
    RichtungUmdrehen();
    return;
  }
  if (n == "Delete_Trigger") {
    GV::Npcs_aktuell_imLVL -= 1;
    scene().Destroy(gameObject());
  }
}

void ManMovement::QueuePoint(int number) {
  TriggerPos = number;
  auto& slots = testScript::Warteschlange;
  if (GV::OutofBuisiness) {
    GV::ReputationsSaldo -= 0.5f;
    ShowEmotion(Emotion::OutOfBusiness, true);
  }
  if (TriggerPos == 6) {
    // Slot 4 alone decides whether the queue is full. Otherwise the customer takes the lowest free
    // slot: with ids 7, 9, 0, 0, 0, customer 12 gets place 2.
    if (slots[4] <= 0 || GV::OutofBuisiness) {
      for (int i = 0; i < 5; ++i) {
        if (slots[static_cast<size_t>(i)] <= 0) {
          PositionInSchlange = i;
          slots[static_cast<size_t>(i)] = NPCID;
          currPosition = 4;
          break;
        }
      }
      bewegungInSchlange = true;
    } else {
      // The queue is full: walk away without any reputation change.
      RichtungUmdrehen();
      NpcState = kLeaving;
      stehtAn = false;
      ShowEmotion(Emotion::QueueFull, true);
      Counter(SkipDayCostumer::kQueueFull) += 1;
      GameEvents::CustomerTurnedAway.Raise(gameObject(), TurnAway::QueueFull);
    }
  }
  // Queueing begins only when the customer touches the point of their own place; points passed on
  // the way there change nothing.
  if (TriggerPos == PositionInSchlange) {
    NpcState = kQueueing;
    stehtAn = true;
  }
}

void ManMovement::WarteschlangenAbfrage() {
  auto& slots = testScript::Warteschlange;
  int p = PositionInSchlange;
  if (p > 0 && p < 5) {
    int ahead = slots[static_cast<size_t>(p - 1)];
    bool free = ahead == 0;
    if (!free) {
      ManMovement* other = ById(ahead);
      // Relies on the order of the state values: from kInCorridor to kQueueing, the customer ahead
      // still claims the place. Outside that range the slot can be taken over even though it still
      // holds an id.
      free = other && (other->NpcState < kInCorridor || other->NpcState > kQueueing);
    }
    if (free) {
      // The old slot is emptied in the same step, so the id does not stand in two places and the
      // next customer can move up.
      slots[static_cast<size_t>(p)] = 0;
      PositionInSchlange = p - 1;
      slots[static_cast<size_t>(p - 1)] = NPCID;
      bewegungInSchlange = true;
    }
  }
  // Serving waits until the customer has actually arrived at the front, not just been given slot
  // 0.
  if (PositionInSchlange == 0 && !bewegungInSchlange) {
    wirdbedient = true;
    stehtAn = true;
  }
}

void ManMovement::BewegeninderSchlange() {
  int p = PositionInSchlange;
  if (p >= 0 && p < 5) {
    engine::Vec2 target = testScript::trigger[static_cast<size_t>(p)];
    engine::Vec2 here = gameObject().Position();
    if (engine::Vec2::Distance(here, target) < 0.001f) {
      bewegungInSchlange = false;
      SetWalking(false);
    } else {
      // MoveTowards does not overshoot, so the distance test above is reached. The pace in the
      // queue is fixed and does not depend on geschwindigkeit.
      gameObject().SetPosition(engine::Vec2::MoveTowards(here, target, 4.0f * engine::Time::deltaTime()));
      SetWalking(true);
    }
  }
  // Update calls this only while bewegungInSchlange is set. Clearing the flag below therefore
  // makes the penalty and the counters apply once.
  if (GV::OutofBuisiness) {
    // The stand ran dry: turn away; the slot stays held.
    bewegungInSchlange = false;
    stehtAn = false;
    ShowEmotion(Emotion::OutOfBusiness, true);
    NpcState = kLeaving;
    GV::ReputationsSaldo -= 0.5f;
    GV::outofBusinessgegangen += 1;
    GV::Schlechtbewertung += 1;
    Counter(SkipDayCostumer::kStandEmpty) += 1;
    RichtungUmdrehen();
    GameEvents::CustomerTurnedAway.Raise(gameObject(), TurnAway::StandEmpty);
  }
}

void ManMovement::Npc_Wartezeiten() {
  if (Npc_Geduld <= WarteDauer) {
    ShowEmotion(Emotion::WaitedTooLong, true);
    GV::ReputationsSaldo -= 1.0f;
    wirdbedient = false;
    if (Geduldbar) Geduldbar->SetActive(false);
    bewegungInSchlange = false;
    GV::Kunden_Warten += 1;
    GV::Schlechtbewertung += 1;
    Counter(SkipDayCostumer::kGaveUp) += 1;
    NpcGehen();
    GameEvents::CustomerGaveUp.Raise(gameObject());
    return;
  }
  float dt = engine::Time::deltaTime();
  // Moving up costs half the patience: two seconds of walking in the queue count as one second of
  // waiting.
  WarteDauer += bewegungInSchlange ? dt * 0.5f : dt;
  if (waitbar) waitbar->SetActive(true);
  Geduldsanzeige(WarteDauer, Npc_Geduld);
}

void ManMovement::Geduldsanzeige(float Wartezeit, float NPC_Geduld) {
  // The bar grows with the wait: 3 of 6 gives a height of 0.5. A patience of 0 shows it full
  // instead of dividing by zero.
  if (Geduldbar) Geduldbar->localScale = {1.0f, NPC_Geduld != 0.0f ? Wartezeit / NPC_Geduld : 1.0f};
}

// Shared exit for customers who were served, refused the price or gave up. Emptying the slot lets
// the next one advance, and clearing both flags stops serving and waiting.
void ManMovement::NpcGehen() {
  NpcState = kLeaving;
  RichtungUmdrehen();
  if (PositionInSchlange >= 0 && PositionInSchlange < 5)
    testScript::Warteschlange[static_cast<size_t>(PositionInSchlange)] = 0;
  wirdbedient = false;
  stehtAn = false;
  if (waitbar) waitbar->SetActive(false);
}

void ManMovement::BedienScript() {
  if (bedienzeit < gesammtbediendauer) {
    ShowEmotion(Emotion::BeingServed, false);
    bedienzeit += engine::Time::deltaTime();
    return;
  }
  // The price is judged after the serving time but before the sale, so a refusal gives no points
  // and no taste score.
  if (!VerkaufsScript::PreisAkzeptiert(IndividualPreis)) {
    ShowEmotion(Emotion::TooExpensive, true);
    Counter(SkipDayCostumer::kRefused) += 1;
    NpcGehen();
    GameEvents::CustomerRefused.Raise(gameObject());
    return;
  }
  // bedienzeit is not reset, so a retry comes straight back here. Meanwhile Npc_Wartezeiten keeps
  // counting and can still end the visit.
  bedienung = VerkaufsScript::wirdbedient(bedienung);
  if (!bedienung) return;  // pitcher being mixed or stock short: try again next frame
  GV::GamePoints += 1;
  int score = VerkaufsScript::ZufriedenheitsScript(IndividualGeschmack);
  ShowEmotion(TasteEmotion(score), true);
  // The score is itself the index into the emotion counters; 0 and 1 also count as a bad rating
  // below.
  Counter(score) += 1;
  if (score <= 1) {
    VerkaufsScript::Kundenbewertung(IndividualGeschmack);
    GV::nichtgeschmeckt += 1;
    GV::Schlechtbewertung += 1;
  }
  testScript::Warteschlange[0] = 0;
  NpcGehen();
  // Raised last, so listeners find the counters updated and the slot already free.
  GameEvents::CustomerServed.Raise(gameObject(), score);
}

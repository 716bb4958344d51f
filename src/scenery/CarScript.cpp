/*
 * Runs the road traffic in three stages. LVL1_EFX plans release times at the start and, as
 * DayClock::Zeitzaehler passes them, raises the spawnen flag of a carSpawner. The spawner's next
 * Update turns that flag into one car and hands its direction on, and the car then moves itself
 * until it meets the delete trigger.
 */
#include "scenery/CarScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "state/DayClock.h"
#include "state/Game_Variables.h"

namespace {
engine::Random& Looks() { return engine::Engine::Get().sceneryRandom(); }
}  // namespace

void CarScript::Start() {
  SR = gameObject().GetComponent<engine::SpriteRenderer>();
  // The picture is chosen only here, so runter has to be set before Start runs.
  if (runter && SR && !runterSprite.empty()) SR->sprite = runterSprite;
}

void CarScript::Update() {
  float f = engine::Time::deltaTime();
  float v = geschwindigkeit;
  if (runter) {
    gameObject().localPosition += engine::Vec2{f * 1.5f * v, f * -0.9f * v};
  } else {
    gameObject().localPosition += engine::Vec2{f * -1.5f * v, f * 0.9f * v};
  }
}

void CarScript::OnTriggerEnter(engine::GameObject& other) {
  if (other.name == "Delete_Trigger_Car") scene().Destroy(gameObject());
}

void carSpawner::Start() {
  engine::Vec2 p = gameObject().Position();
  spawnerVector_x = p.x;
  spawnerVector_y = p.y;
  spawnerVector_z = 0.0f;
}

void carSpawner::Update() {
  if (!spawnen) return;
  // Cleared before the empty check, so a request to a spawner without templates is dropped instead
  // of staying pending.
  spawnen = false;
  if (cars.empty()) return;
  // The result is used as an index unchecked, which relies on Range excluding its upper bound.
  zufall = Looks().Range(0, static_cast<int>(cars.size()));
  bool down = runter;
  scene().Instantiate(cars[static_cast<size_t>(zufall)], {spawnerVector_x, spawnerVector_y},
                      [down](engine::GameObject& car) {
                        if (auto* c = car.GetComponent<CarScript>()) c->runter = down;
                      });
}

void LVL1_EFX::Start() {
  Autoanzahl = Looks().Range(0, 8);
  engine::Log().debug("Autoanzahl ist : {}", Autoanzahl);
  // With no cars there is nothing to space out.
  Autoabstand = Autoanzahl > 0 ? Game_Variables::Spielzeit / static_cast<float>(Autoanzahl) : 0.0f;
  spawnerzeiten.assign(static_cast<size_t>(Autoanzahl), 0.0f);
  for (int i = 0; i < Autoanzahl; ++i) {
    // With a Spielzeit of 60 and 4 cars the gap is 15 and the times are 0, 15, 30 and 45.
    spawnerzeiten[static_cast<size_t>(i)] = Autoabstand * static_cast<float>(i);
    engine::Log().debug("Auto{} Spawnt in : {}", i, spawnerzeiten[static_cast<size_t>(i)]);
  }
  ArrayAbfrage = 0;
}

void LVL1_EFX::Update() {
  // The last entry of the schedule is never released.
  if (ArrayAbfrage < Autoanzahl - 1 && spawnerzeiten[static_cast<size_t>(ArrayAbfrage)] < DayClock::Zeitzaehler) {
    if (!Spawner.empty()) {
      int which = Looks().Range(0, 2);
      // A pick without a matching spawner releases nothing, yet the schedule still moves on, so
      // that car is skipped.
      if (which < static_cast<int>(Spawner.size()) && Spawner[static_cast<size_t>(which)])
        Spawner[static_cast<size_t>(which)]->spawnen = true;
    }
    ++ArrayAbfrage;
  }
}

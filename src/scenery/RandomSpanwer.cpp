/*
 * Decides once, when each object starts, which decorations show, using the scenery generator for
 * the random ones and Game_Variables for weather and sign.
 */
#include "scenery/RandomSpanwer.h"

#include "engine/Engine.h"
#include "state/Game_Variables.h"

namespace {
engine::Random& Looks() { return engine::Engine::Get().sceneryRandom(); }
}  // namespace

void RandomSpanwer::Start() {
  if (Immerspawnen) return;
  // Draws 1 to 10, so a Spawnchance of 5 survives draws 1 to 5.
  int draw = Looks().Range(1, 11);
  if (Spawnchance < draw) gameObject().SetActive(false);
}

void Strandset::Start() {
  for (engine::GameObject* s : sets) {
    if (s) s->SetActive(false);
  }
  if (Game_Variables::WetterArt == 3 || Game_Variables::WetterArt == 4) return;
  // Only the first two sets can be drawn, however many are listed.
  int n = sets.size() < 2 ? static_cast<int>(sets.size()) : 2;
  if (n == 0) return;
  if (engine::GameObject* chosen = sets[static_cast<size_t>(Looks().Range(0, n))]) chosen->SetActive(true);
}

void CheckSign::Start() {
  const auto& children = gameObject().children();
  if (!children.empty()) children.front()->SetActive(Game_Variables::NeonSign);
}

#pragma once

namespace engine {
class Engine;
class Scene;
class GameObject;
}  // namespace engine
class Infobox;
class TransitionScript;

// The day-end scene (build index 2): the report pages go before its save menu, whose
// closing fade saves the game and returns to the management scene of the season.
struct DayEndScene {
  engine::Scene* scene = nullptr;
  engine::GameObject* canvas = nullptr;    // "Canvas"
  engine::GameObject* saveMenu = nullptr;  // "Canvas/SaveMenu", shown at the start
  Infobox* infobox = nullptr;
  TransitionScript* transition = nullptr;
};

void RegisterDayEndScene(engine::Engine& engine);
// Builds the scene's background, info boxes, save menu and fade; the report pages are
// added to the returned parts.
DayEndScene BuildDayEndScene(engine::Scene& scene);

#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// Scene 0, the main menu, and scene 10, where a new game of the first season begins.
void RegisterMainMenuScenes(engine::Engine& engine);
void BuildMainMenuScene(engine::Scene& scene);

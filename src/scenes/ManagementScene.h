#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The management scenes of both seasons (build indexes 1 and 11).
void RegisterManagementScenes(engine::Engine& engine);
struct Mgmt;

// Builds the management scene of a season (0 or 1).
void BuildManagementScene(engine::Scene& scene, int season);
// The screen of the management scene without the developer console and the fade: what
// the scene shows and runs (the tutorial shows it too).
Mgmt BuildManagementScreen(engine::Scene& scene, int season);

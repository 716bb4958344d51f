#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The management scenes of both seasons (build indexes 1 and 11).
void RegisterManagementScenes(engine::Engine& engine);
// Builds the management scene of a season (0 or 1).
void BuildManagementScene(engine::Scene& scene, int season);

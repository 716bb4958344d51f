#pragma once

namespace engine {
class Engine;
}

// Registers every scene of the game with its build index and name.
void RegisterScenes(engine::Engine& engine);

// The scene a windowed game opens with.
int FirstScene(const engine::Engine& engine);

#pragma once

namespace engine {
class Engine;
}

// Registers the scenes, applies the stored settings and opens the first scene of a played
// game (the main menu). False when there is no scene to start with. The desktop window and
// the browser page start alike.
bool StartGame(engine::Engine& engine);

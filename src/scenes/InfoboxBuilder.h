#pragma once

#include <vector>

#include "engine/Object.h"

class Infobox;
namespace engine {
class Scene;
class Button;
}  // namespace engine

// The info boxes of a scene on a canvas of their own above the menus ("Infobox/...").
struct InfoboxParts {
  Infobox* infobox = nullptr;
  engine::Button* zuVielSwitch = nullptr;  // "switch anyway" of the too-much-stock notice
  engine::Button* zuVielKeep = nullptr;    // "keep the old stand"
};
InfoboxParts BuildInfobox(engine::Scene& scene, std::vector<engine::GameObject*> blocked);

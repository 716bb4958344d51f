#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "state/SceneIndex.h"
#include "text/TextKeys.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// A decoration of a location: a picture at a world position (its pivot at the foot),
// kept with a chance of `chance` in 10 (10 = always).
struct StreetDeco {
  const char* picture;
  engine::Vec2 at;
  engine::Vec2 size;   // units
  engine::Vec2 pivot;  // fraction from the left and the bottom
  int chance = 10;
};

// What makes a location look like itself: its backdrop and path strips, its name and
// taste hint (text keys), whether its backdrop is a night scene (no sun), and its extra
// decorations.
struct StreetLocation {
  SceneIndex scene;
  const char* sceneName;
  const char* backdrop;
  const char* sidewalk;
  const char* road;
  const char* corridor;
  TextKey nameKey;
  TextKey hintKey;
  bool night;
  bool beach;   // beach decoration sets
  bool subway;  // a subway entrance and a train now and then
  std::vector<StreetDeco> decos;
};

// The fourteen locations, by build index (3 to 9 and 12 to 18); nullptr for any other.
const StreetLocation* StreetLocationOf(int buildIndex);

// Registers the fourteen street scenes.
void RegisterStreetScenes(engine::Engine& engine);

// Builds the street of a location into an empty scene.
void BuildStreet(engine::Scene& scene, const StreetLocation& location);

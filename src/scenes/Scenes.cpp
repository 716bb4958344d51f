#include "scenes/Scenes.h"

#include "engine/Engine.h"
#include "scenes/DayEndScene.h"
#include "scenes/ManagementScene.h"
#include "scenes/Street.h"

void RegisterScenes(engine::Engine& engine) {
  RegisterStreetScenes(engine);
  RegisterManagementScenes(engine);
  RegisterDayEndScene(engine);
}

int FirstScene(const engine::Engine& engine) {
  // The main menu when there is one; otherwise the management scene, then a street.
  for (int index : {0, 1, 3}) {
    if (engine.HasScene(index)) return index;
  }
  return -1;
}

#include "scenes/Scenes.h"

#include "engine/Engine.h"
#include "scenes/DayEndScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/ManagementScene.h"
#include "scenes/Street.h"
#include "scenes/TutorialScene.h"
#include "state/SceneIndex.h"

void RegisterScenes(engine::Engine& engine) {
  RegisterMainMenuScenes(engine);
  RegisterStreetScenes(engine);
  RegisterManagementScenes(engine);
  RegisterDayEndScene(engine);
  RegisterTutorialScene(engine);
}

int FirstScene(const engine::Engine& engine) {
  // The main menu when there is one; otherwise the management scene, then a street.
  for (SceneIndex scene : {SceneIndex::MainMenu, SceneIndex::Management, SceneIndex::Nachbarschaft}) {
    if (engine.HasScene(BuildIndex(scene))) return BuildIndex(scene);
  }
  return -1;
}

/*
 * Opens the first scene, registering scenes before the lookup; a negative index means failure.
 */
#include "app/Startup.h"

#include "engine/Engine.h"
#include "persist/StoredSettings.h"
#include "scenes/Scenes.h"

bool StartGame(engine::Engine& engine) {
  RegisterScenes(engine);
  ApplyStoredSettings();
  int first = FirstScene(engine);
  return first >= 0 && engine.LoadSceneNow(first);
}

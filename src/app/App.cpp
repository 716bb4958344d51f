#include "app/App.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <random>

#include "app/ScriptRunner.h"
#include "app/Startup.h"
#include "devtools/CheatConsole.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/UI.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/MessageBox.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "persist/SaveLoadScript.h"
#include "persist/StoredSettings.h"
#include "scenes/Scenes.h"

namespace {

engine::EngineConfig ConfigFrom(const AppOptions& options) {
  engine::EngineConfig config;
  config.dataDir = options.dataDir.empty() ? engine::DefaultDataFolder() : options.dataDir;
  config.assetRoot = options.assetRoot;
  config.seed = options.seed;
  config.appVersion = LEMONADE_VERSION;
  return config;
}

// One game per data folder: two would overwrite each other's saves. Script runs may share
// a folder with each other, never with a game.
// Script runs keep a log file only in a folder given to them; the game always does.
std::optional<engine::DataFolderLock> LockDataFolder(const std::string& folder, const std::string& folderGiven,
                                                     engine::DataFolderLock::Mode mode, std::ostream& err,
                                                     bool window) {
  std::string why;
  std::optional<engine::DataFolderLock> lock = engine::DataFolderLock::Acquire(folder, mode, &why);
  if (lock) {
    // The log file belongs to the folder's holder, so a refused copy leaves it alone.
    engine::LogOptions log;
    if (window || !folderGiven.empty()) log.filePath = folder + "/lemonade.log";
    engine::ConfigureLog(log);
  } else {
    std::string message = why + ".\nClose the other copy first, or give this one its own folder with --data-dir.";
    err << message << "\n";
    if (window) engine::ShowMessageBox("Lemonade is already running", message);
  }
  return lock;
}

}  // namespace

int RunScript(const AppOptions& options, const std::string& file, std::ostream& out, std::ostream& err) {
  std::ifstream in;
  std::istream* source = &std::cin;
  if (file != "-") {
    in.open(file);
    if (!in) {
      err << "cannot read script " << file << "\n";
      return 2;
    }
    source = &in;
  }
  engine::EngineConfig config = ConfigFrom(options);
  auto lock = LockDataFolder(config.dataDir, options.dataDir, engine::DataFolderLock::Mode::Shared, err, false);
  if (!lock) return kFolderInUse;
  engine::HeadlessPlatform platform;
  engine::Engine engine(config, &platform);
  RegisterScenes(engine);
  ApplyStoredSettings();
  engine::SdlOffscreenRenderer renderer(engine.resources().Root());
  ScriptRunner runner(engine, &renderer, out, err);
  // The same code as the console's controls: the scene's console supplies its speed
  // slider and shows the reply.
  runner.SetConsole([](const std::string& word) { return CheatConsole::Execute(word); });
  return runner.Run(*source);
}

int RunWindowed(const AppOptions& options) {
  engine::SdlOptions sdl;
  engine::EngineConfig config = ConfigFrom(options);
  auto lock = LockDataFolder(config.dataDir, options.dataDir, engine::DataFolderLock::Mode::Exclusive, std::cerr, true);
  if (!lock) return kFolderInUse;
  // A played game draws new weather and customers each time it is started; a given
  // --seed makes it repeatable, as scripts always are.
  if (!options.seedGiven) config.seed = (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  sdl.assetRoot = config.assetRoot;
  engine::SdlPlatform platform(sdl);
  if (!platform.Ok()) {
    std::cerr << "the window could not be opened (is a display available?)\n";
    return 1;
  }
  engine::Engine engine(config, &platform);
  if (!StartGame(engine)) {
    std::cerr << "no scene to start with\n";
    return 1;
  }
  float dt = 1.0f / 60.0f;
  while (platform.PollEvents(engine.input())) {
    engine.Frame(dt);
    platform.Present(engine.BuildDrawList());
    dt = platform.PaceFrame();
  }
  return 0;
}

std::string VersionText() {
  return std::string("lemonade ") + LEMONADE_VERSION + "\nsave format: one line of " +
         std::to_string(SaveLoadScript::kValueCount) + " values separated by \"" + SaveLoadScript::Trenner +
         "\" (saves of 97 and 98 values from earlier versions load too)";
}

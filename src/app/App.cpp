#include "app/App.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "app/ScriptRunner.h"
#include "app/Startup.h"
#include "devtools/CheatConsole.h"
#include "engine/Engine.h"
#include "engine/FrameTimes.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/UI.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/MessageBox.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "persist/SaveLoadScript.h"
#include "persist/StoredSettings.h"
#include "progress/GameFlow.h"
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
// Refused, `status` is the exit status that tells why.
std::optional<engine::DataFolderLock> LockDataFolder(const std::string& folder, const std::string& folderGiven,
                                                     engine::DataFolderLock::Mode mode, std::ostream& err, bool window,
                                                     int* status) {
  using Refusal = engine::DataFolderLock::Refusal;
  std::string why;
  Refusal refusal = Refusal::InUse;
  std::optional<engine::DataFolderLock> lock = engine::DataFolderLock::Acquire(folder, mode, &why, &refusal);
  if (lock) {
    // The log file belongs to the folder's holder, so a refused copy leaves it alone.
    engine::LogOptions log;
    if (window || !folderGiven.empty()) log.filePath = folder + "/lemonade.log";
    engine::ConfigureLog(log);
  } else if (refusal == Refusal::Unusable) {
    *status = kFolderUnusable;
    std::string message = why + ".\nGive the game a folder it may write in with --data-dir.";
    err << message << "\n";
    if (window) engine::ShowMessageBox("Lemonade cannot keep its files", message);
  } else {
    *status = kFolderInUse;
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
  int refused = kFolderInUse;
  auto lock =
      LockDataFolder(config.dataDir, options.dataDir, engine::DataFolderLock::Mode::Shared, err, false, &refused);
  if (!lock) return refused;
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

double LaunchTime() {
  if (const char* ns = std::getenv("LEMONADE_LAUNCHED_NS")) {
    char* end = nullptr;
    unsigned long long v = std::strtoull(ns, &end, 10);
    if (end && *end == '\0' && v > 0) return static_cast<double>(v) / 1e9;
  }
  return engine::MonotonicSeconds();
}

namespace {

// Runs the setup lines before the window plays; their output is not wanted.
bool RunSetup(engine::Engine& engine, const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "cannot read setup script " << file << "\n";
    return false;
  }
  std::ostringstream out;
  ScriptRunner runner(engine, nullptr, out, std::cerr);
  return runner.Run(in) == 0;
}

}  // namespace

int RunWindowed(const AppOptions& options) {
  engine::SdlOptions sdl;
  const bool measuring = options.benchFrames > 0;
  sdl.vsync = !measuring;
  sdl.overlay = options.overlay;
  engine::EngineConfig config = ConfigFrom(options);
  int refused = kFolderInUse;
  auto lock = LockDataFolder(config.dataDir, options.dataDir, engine::DataFolderLock::Mode::Exclusive, std::cerr, true,
                             &refused);
  if (!lock) return refused;
  // A played game draws new weather and customers each time it is started; a given
  // --seed makes it repeatable, as scripts always are.
  if (!options.seedGiven) config.seed = (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  sdl.assetRoot = config.assetRoot;
  sdl.pictureCache = config.dataDir + "/cache/pictures";
  sdl.appId = LEMONADE_APP_ID;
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
  if (!options.setupFile.empty() && !RunSetup(engine, options.setupFile)) return 2;
  // The window shows where the player left it, full screen if it was.
  engine.RestoreWindow();
  // Measured frames come after a few to warm the picture caches up; they run at the
  // game's pace of 60 frames a second whatever their real speed, so that every run plays
  // the same frames.
  constexpr int kWarmFrames = 30;
  engine::FrameTimes measured;
  long frames = 0;
  float dt = 1.0f / 60.0f;
  while (!engine.QuitRequested() && platform.PollEvents(engine.input())) {
    double start = engine::MonotonicSeconds();
    engine.Frame(dt);
    double stepped = engine::MonotonicSeconds();
    engine::DrawList list = engine.BuildDrawList();
    double built = engine::MonotonicSeconds();
    platform.Present(list);
    engine::FrameSample sample{stepped - start, built - stepped + platform.LastDrawSeconds(),
                               platform.LastPresentSeconds(), engine::MonotonicSeconds() - start};
    platform.NoteFrame(sample);
    ++frames;
    if (options.exitAfterFirstFrame && frames == 1) {
      std::printf("first-frame seconds=%.4f renderer=%s peak_rss_kib=%ld\n",
                  engine::MonotonicSeconds() - options.startedAt, platform.RendererName().c_str(),
                  engine::PeakMemoryKiB());
      std::fflush(stdout);
      return 0;
    }
    if (measuring) {
      if (frames > kWarmFrames) measured.Add(sample);
      if (static_cast<int>(measured.size()) >= options.benchFrames) {
        std::printf("bench-frames renderer=%s %s peak_rss_kib=%ld\n", platform.RendererName().c_str(),
                    measured.Summary().c_str(), engine::PeakMemoryKiB());
        std::fflush(stdout);
        return 0;
      }
    }
    float real = platform.PaceFrame();
    dt = measuring ? 1.0f / 60.0f : real;
  }
  // Closing the window between days keeps what was bought since the day end.
  if (!GameFlow::SaveOnQuit()) {
    const std::string message =
        "Your game could not be saved; the day end saved it last.\n"
        "The log in " +
        config.dataDir + " says why.";
    std::cerr << message << "\n";
    engine::ShowMessageBox("Lemonade", message);
    return 1;
  }
  return 0;
}

std::string VersionText() {
  return std::string("lemonade ") + LEMONADE_VERSION + "\nsave format: one line of " +
         std::to_string(SaveLoadScript::kValueCount) + " values separated by \"" + SaveLoadScript::Trenner +
         "\" (saves of 97 and 98 values from earlier versions load too)";
}

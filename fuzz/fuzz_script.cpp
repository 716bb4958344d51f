// Script lines, with scenes loaded: any line must either run or fail with a message, never
// crash, whichever scene it meets.
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "ScriptInput.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::HeadlessPlatform platform;
  static std::unique_ptr<engine::Engine> engine = [] {
    engine::EngineConfig config;
    // A folder of this process alone: fuzzers run side by side.
    config.dataDir =
        (std::filesystem::temp_directory_path() / ("lemonade-fuzz-script-" + std::to_string(::getpid()))).string();
    auto e = std::make_unique<engine::Engine>(config, &platform);
    RegisterScenes(*e);
    return e;
  }();
  // Every input starts without a scene, as a script does.
  engine->UnloadScene();
  RunScriptInput(*engine, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

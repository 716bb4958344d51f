// Script lines: any line must either run or fail with a message, never crash. Commands
// that advance many frames or write files are left out to keep runs short.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/ProcessState.h"
#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::HeadlessPlatform platform;
  static std::unique_ptr<engine::Engine> engine = [] {
    engine::EngineConfig config;
    config.dataDir = (std::filesystem::temp_directory_path() / "lemonade-fuzz-script").string();
    auto e = std::make_unique<engine::Engine>(config, &platform);
    RegisterScenes(*e);
    return e;
  }();
  ResetProcessState();
  std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  std::ostringstream out, err;
  ScriptRunner runner(*engine, nullptr, out, err);
  std::string line, error;
  while (std::getline(in, line)) {
    for (const char* slow : {"frames", "run", "until", "screenshot", "scene"}) {
      if (line.rfind(slow, 0) == 0) line.clear();
    }
    runner.Execute(line, error);
  }
  return 0;
}

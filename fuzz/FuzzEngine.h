#pragma once

// The headless game a fuzz target runs its inputs on: made once per process, with a data
// folder of that process alone (fuzzers run side by side), and the scenes when asked.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

inline engine::Engine& FuzzEngine(const std::string& name, bool withScenes) {
  static engine::HeadlessPlatform platform;
  static std::unique_ptr<engine::Engine> engine = [&] {
    engine::EngineConfig config;
    config.dataDir =
        (std::filesystem::temp_directory_path() / ("lemonade-fuzz-" + name + "-" + std::to_string(::getpid())))
            .string();
    auto e = std::make_unique<engine::Engine>(config, &platform);
    if (withScenes) RegisterScenes(*e);
    return e;
  }();
  return *engine;
}

#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/ProcessState.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"

// A fresh game in a fresh data folder: every test starts from the process-start state,
// with the headless backend and the real scenes and assets.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    dir_ = std::filesystem::temp_directory_path() /
           ("lemonade-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    StartEngine();
  }

  void TearDown() override {
    engine_.reset();
    platform_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A new engine on the same data folder, as after a restart of the game.
  void StartEngine(uint64_t seed = 1) {
    engine_.reset();
    platform_ = std::make_unique<engine::HeadlessPlatform>();
    engine::EngineConfig config;
    config.dataDir = dir_.string();
    config.assetRoot = LEMONADE_ASSETS_DIR;
    config.seed = seed;
    engine_ = std::make_unique<engine::Engine>(config, platform_.get());
    RegisterScenes(*engine_);
  }

  engine::Engine& E() { return *engine_; }
  engine::Scene& S() { return *engine_->ActiveScene(); }
  engine::RecordingAudio& Audio() { return platform_->Recorder(); }
  const std::filesystem::path& Dir() const { return dir_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(engine::HeadlessPlatform::kFrameTime);
  }
  // Advances until the condition holds; false if it did not within maxFrames.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 200000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine_->Frame(engine::HeadlessPlatform::kFrameTime);
    }
    return done();
  }
  // Loads a scene and runs its first frame, as the script runner's `scene N` does.
  void Load(int buildIndex) {
    ASSERT_TRUE(engine_->LoadSceneNow(buildIndex)) << "scene " << buildIndex;
    Frames(1);
  }
  void Tap(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    ASSERT_NE(o, nullptr) << path;
    std::string why;
    ASSERT_TRUE(engine_->Tap(*o, &why)) << path << " " << why;
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;
};

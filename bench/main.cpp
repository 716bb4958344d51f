// One whole street day of 70 people, played frame by frame headless, as a player at
// normal speed would see it: from the scene's start until the report box shows.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/ProcessState.h"
#include "day/Spielzeit.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;

// The busiest day there is: the beach (60 people) with the strongest advertising (+10).
void PrepareDay() {
  ResetProcessState();
  GV::Language = "en";
  GV::Werbung = 20;
  GV::Reputation = 50;
  GV::Menge_Zitronen = 100;
  GV::Menge_Zucker = 100;
  GV::Menge_Eis = 350;
  GV::Menge_Becher = 200;
  GV::Rezept_Zitrone = 4;
  GV::Rezept_Zucker = 4;
  GV::Rezept_Eis = 6;
  GV::PreisproBecher = 1.5f;
  GV::Serving_Speed = 4.0f;
  GV::WelchesLVL = 7;
}

bool ReportShown(engine::Engine& e) {
  engine::Scene* s = e.ActiveScene();
  engine::GameObject* box = s ? s->Find("Canvas/Infobox") : nullptr;
  return box && box->activeSelf();
}

void BM_StreetDay(benchmark::State& state) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lemonade-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::HeadlessPlatform platform;
  engine::EngineConfig config;
  config.dataDir = dir.string();
  config.assetRoot = LEMONADE_ASSETS_DIR;
  long frames = 0, people = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareDay();
    state.ResumeTiming();
    engine::Engine engine(config, &platform);
    RegisterScenes(engine);
    engine.LoadSceneNow(7);
    long n = 0;
    while (!ReportShown(engine) && n < 20000) {
      engine.Frame(engine::HeadlessPlatform::kFrameTime);
      ++n;
    }
    frames += n;
    people += GV::PotentielleKunden;
    benchmark::DoNotOptimize(GV::Einnahmen);
  }
  state.counters["frames/day"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["buyers/day"] = benchmark::Counter(static_cast<double>(people), benchmark::Counter::kAvgIterations);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StreetDay)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// The headless game: one street day frame by frame, whole 100-day games as the simulator
// plays them, and a save and a load.
#include <benchmark/benchmark.h>

#include "BenchSetup.h"
#include "app/Simulate.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "persist/SaveLoadScript.h"
#include "progress/GameFlow.h"
#include "scenes/Scenes.h"
#include "state/Game_Variables.h"
#include "state/SceneIndex.h"

namespace {

using GV = Game_Variables;

bool ReportShown(engine::Engine& e) {
  engine::Scene* s = e.ActiveScene();
  engine::GameObject* box = s ? s->Find("Canvas/Infobox") : nullptr;
  return box && box->activeSelf();
}

// From the street scene's start until the report box shows, as at normal speed.
void BM_StreetDay(benchmark::State& state) {
  bench::TempDataDir dir("day");
  engine::HeadlessPlatform platform;
  engine::EngineConfig config;
  config.dataDir = dir.str();
  config.assetRoot = LEMONADE_ASSETS_DIR;
  long frames = 0, people = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::PrepareBusyBeachDay();
    state.ResumeTiming();
    engine::Engine engine(config, &platform);
    RegisterScenes(engine);
    engine.LoadSceneNow(BuildIndex(SceneIndex::Strand));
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
}
BENCHMARK(BM_StreetDay)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A whole game of 100 days by the sensible player: management, street and day end.
void BM_Game(benchmark::State& state, int location, bool skip) {
  SimulateOptions o;
  o.assetRoot = LEMONADE_ASSETS_DIR;
  o.days = 100;
  o.skip = skip;
  o.location = location;
  if (location == BuildIndex(SceneIndex::Strand)) o.setup = bench::OpenTheBeach;
  int game = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PlayGame(o, game++));
  ResetProcessState();
}
BENCHMARK_CAPTURE(BM_Game, Neighbourhood, BuildIndex(SceneIndex::Nachbarschaft), false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Game, Beach, BuildIndex(SceneIndex::Strand), false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Game, Skipped, BuildIndex(SceneIndex::Nachbarschaft), true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The save of a game in its middle and the load of that save.
void WithAGame(benchmark::State& state, bool load) {
  bench::TempDataDir dir("save");
  ResetProcessState();
  engine::HeadlessPlatform platform;
  engine::EngineConfig config;
  config.dataDir = dir.str();
  config.assetRoot = LEMONADE_ASSETS_DIR;
  engine::Engine engine(config, &platform);
  RegisterScenes(engine);
  GV::Spielstand = SaveLoadScript::kSlots[0];
  GV::Spieltag = 42;
  GV::Geld = 1234.5f;
  GameFlow::Save();
  for (auto _ : state) {
    if (load) {
      benchmark::DoNotOptimize(SaveLoadScript::LoadGame(SaveLoadScript::kSlots[0]));
      state.PauseTiming();
      engine.Frame(engine::HeadlessPlatform::kFrameTime);  // the scene it loads
      state.ResumeTiming();
    } else {
      benchmark::DoNotOptimize(GameFlow::Save());
    }
  }
  ResetProcessState();
}
void BM_Save(benchmark::State& state) { WithAGame(state, false); }
void BM_Load(benchmark::State& state) { WithAGame(state, true); }
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace

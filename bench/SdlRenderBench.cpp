/*
 * Times how long the offscreen SDL renderer takes to draw one fixed, crowded frame. The draw list
 * is built once and rendered once before timing starts, so the figure covers repeated rendering of
 * an unchanged list and neither the building of the list nor the first render.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Render.h"
#include "engine/backend/sdl/SdlPlatform.h"

namespace {

// About 300 commands: a street of pictures, a menu of panels and buttons, and their texts.
engine::DrawList BusyFrame() {
  using namespace engine;
  DrawList list;
  list.background = Color::Hex("#BFE8FF");
  // Twelve columns and ten rows, 40 apart: i = 25 lands at x 40, y 80. The rotation steps through
  // 0, 7, 14, 21 and 28 about the picture's centre.
  for (int i = 0; i < 120; ++i) {
    DrawCommand c;
    c.kind = DrawKind::Picture;
    c.picture = i % 2 ? "lemon" : "cup";
    c.rect = {static_cast<float>(i % 12) * 40.0f, static_cast<float>(i / 12) * 40.0f, 36.0f, 36.0f};
    c.rotation = static_cast<float>(i % 5) * 7.0f;
    c.pivot = {18.0f, 18.0f};
    list.commands.push_back(c);
  }
  // Rows are 12 apart but panels 48 high, so neighbours in a column overlap.
  for (int i = 0; i < 90; ++i) {
    DrawCommand c;
    c.kind = DrawKind::Shape;
    c.shape = Shape::RoundRect;
    c.rect = {20.0f + static_cast<float>(i % 3) * 150.0f, 400.0f + static_cast<float>(i / 3) * 12.0f, 140.0f, 48.0f};
    c.radius = 14.0f;
    c.outlineWidth = 3.0f;
    c.outlineColor = Color::Hex("#3B2F2F");
    c.bottomBand = 4.0f;
    c.color = Color::Hex("#5DBB63");
    list.commands.push_back(c);
  }
  // Uses the same rectangles as the panels. The number makes all 90 strings differ, and the
  // markup, two fonts and alternate outlines vary the text work.
  for (int i = 0; i < 90; ++i) {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.rect = {20.0f + static_cast<float>(i % 3) * 150.0f, 400.0f + static_cast<float>(i / 3) * 12.0f, 140.0f, 48.0f};
    c.text = "Buy <color=green>" + std::to_string(i) + "</color> lemons";
    c.fontSize = 18.0f;
    c.font = i % 3 == 0 ? FontKind::Display : FontKind::Bold;
    c.textOutline = i % 2 ? 2.0f : 0.0f;
    list.commands.push_back(c);
  }
  return list;
}

void BM_OffscreenFrameWarm(benchmark::State& state) {
  engine::SdlOffscreenRenderer renderer(LEMONADE_BENCH_DATA);
  engine::DrawList list = BusyFrame();
  renderer.Render(list);
  for (auto _ : state) renderer.Render(list);
}
BENCHMARK(BM_OffscreenFrameWarm)->Unit(benchmark::kMillisecond);

}  // namespace

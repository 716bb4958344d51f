// The least an SDL2 program can do in the game's place: open the same 480 x 800 window with
// the same renderer choice, clear it and present it, frame after frame. The game's window
// figures are measured against this program in the same run, so they are ratios that hold
// on any machine. It takes the game's measuring options and prints the same lines.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/FrameTimes.h"

namespace {

// Gives the start time in seconds on the monotonic clock. The launcher's nanoseconds count only if
// the whole string is a number above zero, so 2500000000 gives 2.5. A missing, empty or partly
// numeric value falls back to the moment of this call, which leaves the loading before main out of
// the first-frame figure.
double LaunchTime() {
  if (const char* ns = std::getenv("LEMONADE_LAUNCHED_NS")) {
    char* end = nullptr;
    unsigned long long v = std::strtoull(ns, &end, 10);
    if (end && *end == '\0' && v > 0) return static_cast<double>(v) / 1e9;
  }
  return engine::MonotonicSeconds();
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before SDL starts, so that the first-frame time includes SDL's start and the making of
  // the window and renderer.
  const double startedAt = LaunchTime();
  bool exitAfterFirst = false;
  int benchFrames = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--exit-after-first-frame") == 0) {
      exitAfterFirst = true;
    } else if (std::strcmp(argv[i], "--bench-frames") == 0 && i + 1 < argc) {
      benchFrames = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--exit-after-first-frame] [--bench-frames N]\n", argv[0]);
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Lemonade (minimal)", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 800,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  const bool measuring = benchFrames > 0;
  // Measuring leaves vsync out, since waiting for the display would count as present time and cap
  // the frame rate.
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (measuring ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer, 480, 800);
  SDL_RendererInfo info;
  std::string name = SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "";

  constexpr int kWarmFrames = 30;
  engine::FrameTimes measured;
  long frames = 0;
  bool quit = false;
  int status = 0;
  while (!quit) {
    double start = engine::MonotonicSeconds();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) quit = true;
    }
    double stepped = engine::MonotonicSeconds();
    SDL_SetRenderDrawColor(renderer, 0xBF, 0xE8, 0xFF, 255);
    SDL_RenderClear(renderer);
    double drawn = engine::MonotonicSeconds();
    SDL_RenderPresent(renderer);
    double end = engine::MonotonicSeconds();
    // Events, clearing, presenting and the whole frame. Neighbouring parts share a clock reading,
    // so the first three add up to the fourth; printing and the delay below come after the last
    // reading and stay out.
    engine::FrameSample sample{stepped - start, drawn - stepped, end - drawn, end - start};
    ++frames;
    // Tested before measuring, so with both options given the program stops after one frame and
    // prints no summary.
    if (exitAfterFirst) {
      std::printf("first-frame seconds=%.4f renderer=%s peak_rss_kib=%ld\n", end - startedAt, name.c_str(),
                  engine::PeakMemoryKiB());
      break;
    }
    if (measuring) {
      // With N = 100, frames 1 to 30 are dropped, 31 to 130 are sampled, and the loop ends at
      // frame 130.
      if (frames > kWarmFrames) measured.Add(sample);
      if (static_cast<int>(measured.size()) >= benchFrames) {
        std::printf("bench-frames renderer=%s %s peak_rss_kib=%ld\n", name.c_str(), measured.Summary().c_str(),
                    engine::PeakMemoryKiB());
        break;
      }
    } else {
      // Holds the loop to about 62 frames a second even with the software renderer, which is asked
      // for without vsync.
      SDL_Delay(16);
    }
  }
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

// The built-in measurement: frame-time percentiles, and the window's measuring options on
// SDL's dummy video driver (no display needed).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>

#include "engine/FrameTimes.h"

namespace {

// Checks percentiles on 100 evenly rising samples, where a value tells its rank, then starts the
// real program twice through RunWindow. Each run must exit with 0 and print a line of the expected
// form; the measured times are not compared, as they differ between machines.
TEST(FrameTimes, MedianAndNinetyFifthPercentilePerPart) {
  engine::FrameTimes t;
  for (int i = 1; i <= 100; ++i) {
    double ms = i / 1000.0;
    t.Add({ms, 2 * ms, 3 * ms, 6 * ms});
  }
  engine::FrameSample m = t.Percentile(0.5), h = t.Percentile(0.95);
  // The tolerance admits either middle sample: 0.050 and 0.051 both lie 0.0005 from 0.0505.
  EXPECT_NEAR(m.update, 0.0505, 0.0006);
  EXPECT_NEAR(h.update, 0.095, 0.0011);
  EXPECT_NEAR(h.present, 3 * 0.095, 0.0031);
  t.KeepLast(10);
  EXPECT_EQ(t.size(), 10u);
  // Samples 91 to 100 remain, so the smallest frame value is 6 * 0.091 = 0.546.
  EXPECT_NEAR(t.Percentile(0.0).frame, 6 * 0.091, 1e-9);
  EXPECT_NE(t.Summary().find("frames=10 update_median_ms="), std::string::npos) << t.Summary();
}

// The shell splits args into words, so "--bench-frames 5" arrives as an option and its value. If
// the pipe cannot be opened, the text is empty and *status keeps the caller's value.
std::string RunWindow(const std::string& args, int* status) {
  // Per process: test runs of other checkouts on the same machine must not share it.
  std::string dir = ::testing::TempDir() + "/measure-window-" + std::to_string(getpid());
  std::string cmd = "mkdir -p '" + dir +
                    "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" LEMONADE_BINARY
                    "' --assets '" LEMONADE_ASSETS_DIR "' --data-dir '" +
                    dir + "' --seed 1 " + args + " 2>/dev/null";
  std::string out;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return out;
  char buf[1024];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  // Closing waits for the shell to end, so it comes after the output is read to its end.
  int s = pclose(pipe);
  *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return out;
}

TEST(WindowMeasurement, TheFirstFrameAndAFixedNumberOfFramesAreTimedAndTheWindowCloses) {
  int status = -1;
  std::string first = RunWindow("--exit-after-first-frame", &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::regex_search(first, std::regex(R"(^first-frame seconds=[0-9.]+ renderer=\w+ peak_rss_kib=\d+)")))
      << first;
  std::string frames = RunWindow("--bench-frames 5", &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::regex_search(frames, std::regex(R"(^bench-frames renderer=\w+ frames=5 update_median_ms=[0-9.]+ )"
                                                   R"(update_p95_ms=[0-9.]+ draw_median_ms=)")))
      << frames;
}

}  // namespace

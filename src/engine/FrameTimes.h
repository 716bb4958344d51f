#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

// Seconds on a clock that only goes forward (for timing, never for game rules).
inline double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The most memory the process has held so far, in KiB.
inline long PeakMemoryKiB() {
  struct rusage use {};
  return getrusage(RUSAGE_SELF, &use) == 0 ? use.ru_maxrss : 0;
}

// The parts of one frame in the window, in seconds: the engine's step (input, rules,
// components), drawing (the draw list and the renderer's work on it), presenting, and
// the whole frame without the wait for the display.
struct FrameSample {
  double update = 0.0;
  double draw = 0.0;
  double present = 0.0;
  double frame = 0.0;
};

// Frame samples, with their medians and 95th percentiles per part.
class FrameTimes {
 public:
  void Add(const FrameSample& s) { samples_.push_back(s); }
  void Clear() { samples_.clear(); }
  // Keeps only the newest n samples.
  void KeepLast(size_t n) {
    if (samples_.size() > n) samples_.erase(samples_.begin(), samples_.end() - static_cast<std::ptrdiff_t>(n));
  }
  size_t size() const { return samples_.size(); }

  // The value at share p (0..1) of the sorted samples of each part.
  FrameSample Percentile(double p) const {
    FrameSample out;
    if (samples_.empty()) return out;
    auto pick = [&](double FrameSample::*part) {
      std::vector<double> v;
      v.reserve(samples_.size());
      for (const FrameSample& s : samples_) v.push_back(s.*part);
      std::sort(v.begin(), v.end());
      size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
      return v[std::min(i, v.size() - 1)];
    };
    out.update = pick(&FrameSample::update);
    out.draw = pick(&FrameSample::draw);
    out.present = pick(&FrameSample::present);
    out.frame = pick(&FrameSample::frame);
    return out;
  }

  // One line of key=value pairs in milliseconds, for people and for scripts alike:
  // "frames=600 update_median_ms=0.210 update_p95_ms=0.350 draw_median_ms=... ...".
  std::string Summary() const {
    FrameSample m = Percentile(0.5), h = Percentile(0.95);
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "frames=%zu update_median_ms=%.3f update_p95_ms=%.3f draw_median_ms=%.3f draw_p95_ms=%.3f "
                  "present_median_ms=%.3f present_p95_ms=%.3f frame_median_ms=%.3f frame_p95_ms=%.3f",
                  samples_.size(), m.update * 1e3, h.update * 1e3, m.draw * 1e3, h.draw * 1e3, m.present * 1e3,
                  h.present * 1e3, m.frame * 1e3, h.frame * 1e3);
    return buf;
  }

 private:
  std::vector<FrameSample> samples_;
};

}  // namespace engine

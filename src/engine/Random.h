#pragma once

#include <cstdint>

namespace engine {

// A small seedable generator (PCG32) with the engine's range rules. The same seed gives
// the same draws on every machine: no standard-library distribution is involved.
class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

  void Seed(uint64_t seed);

  // Integer range: lower bound included, upper bound excluded. Range(0, 10) yields 0..9.
  // An empty range (hiExclusive <= lo) yields lo.
  int Range(int lo, int hiExclusive);

  // Float range: both bounds included.
  float Range(float lo, float hi);

  // Uniform float in [0, 1].
  float Value();

  uint32_t NextU32();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace engine

/*
 * Each draw steps a 64-bit state and scrambles the old value into 32 bits; ranges and floats build
 * on it, so the order of calls decides what follows.
 */
#include "engine/Random.h"

namespace engine {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  // An odd increment lets the state pass through all 2^64 values before it repeats.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Random::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // With rot 0 the left shift would be 32, which is undefined; the mask makes it 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
  // Lemire's multiply-shift with rejection keeps every value equally likely.
  uint64_t m = static_cast<uint64_t>(NextU32()) * span;
  auto low = static_cast<uint32_t>(m);
  if (low < span) {
    // For a span of 10 this is 6 (2^32 mod 10), so low halves 0 to 5 are drawn again.
    auto threshold = static_cast<uint32_t>((0x100000000ULL - span) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(NextU32()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(lo + static_cast<int64_t>(m >> 32u));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can occur.
  return static_cast<float>(NextU32() >> 8u) / 16777215.0f;
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

}  // namespace engine

/*
 * Provides small float value types for 2D geometry and colour, with the arithmetic, hit tests and
 * parsing that go with them. They share no state and their operations return new values, except
 * `operator+=`, which changes its left side. Equality compares floats exactly, with no tolerance.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

  // Moves from current toward target by at most maxDelta, never past it.
  static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    Vec2 d = target - current;
    float len = d.Length();
    // The zero test matters when `maxDelta` is negative: it keeps the division below from dividing
    // by 0.
    if (len <= maxDelta || len == 0.0f) return target;
    // From (0, 0) to (3, 4) with `maxDelta` 2, `len` is 5, the factor 0.4 and the result (1.2,
    // 1.6).
    return current + d * (maxDelta / len);
  }
};

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;

  // "#RRGGBB" or "#RRGGBBAA"; anything else yields white.
  static Color Hex(const char* hex);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline Color Color::Hex(const char* hex) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (!hex || hex[0] != '#') return White();
  int v[8] = {15, 15, 15, 15, 15, 15, 15, 15};
  int n = 0;
  for (const char* p = hex + 1; *p && n < 8; ++p, ++n) {
    v[n] = nibble(*p);
    if (v[n] < 0) return White();
  }
  if (n != 6 && n != 8) return White();
  // Joins two digits into one channel: "80" gives 8 * 16 + 0 = 128, so about 0.502.
  auto byte = [&](int i) { return static_cast<float>(v[i] * 16 + v[i + 1]) / 255.0f; };
  return {byte(0), byte(2), byte(4), n == 8 ? byte(6) : 1.0f};
}

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  // Edges count as inside here but not in `Overlaps`: {0, 0, 10, 10} and {10, 0, 5, 5} both
  // contain (10, 0), yet do not overlap.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  constexpr bool operator==(const Rect&) const = default;
  static Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
    float x1 = std::fmin(a.x + a.w, b.x + b.w), y1 = std::fmin(a.y + a.h, b.y + b.h);
    // Rectangles that lie apart give size 0 instead of a negative one: x spans 0..10 and 20..30
    // give `x0` 20, `x1` 10 and width 0.
    return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
  }
};

}  // namespace engine

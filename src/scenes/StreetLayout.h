#pragma once

#include <array>

#include "engine/Math.h"

// The one path layout all street scenes share (world units, y up; view 6 x 10 around 0,0).
// Both sidewalks rise to the right (walking directions 1 and 3); the road falls to the
// right; the corridor leaves the near sidewalk at the junction and falls to the right
// (directions 2 and 4) down to the stand, with the queue entry before the five slots.
namespace street_layout {

// Near sidewalk y = 0.6 x, far sidewalk y = 0.6 x + 2, road y = -0.6 x + 2.1.
constexpr float kSlope = 0.6f;
constexpr float kFarSidewalk = 2.0f;
constexpr float kRoad = 2.1f;

constexpr engine::Vec2 kJunction{-1.8f, -1.08f};

// A point of the corridor, t units to the right of the junction.
constexpr engine::Vec2 Corridor(float t) { return {kJunction.x + t, kJunction.y - kSlope * t}; }
constexpr engine::Vec2 NearSidewalk(float x) { return {x, kSlope * x}; }
constexpr engine::Vec2 FarSidewalk(float x) { return {x, kSlope * x + kFarSidewalk}; }
constexpr engine::Vec2 Road(float x) { return {x, -kSlope * x + kRoad}; }

// Where the customer of each queue slot stands; slot 0 is at the counter.
constexpr std::array<float, 5> kSlotT = {3.0f, 2.45f, 1.9f, 1.35f, 0.8f};
constexpr float kEntryT = 0.45f;
// An emergency turn beyond the counter, for anyone who walks past it.
constexpr float kEmergencyT = 4.6f;

constexpr engine::Vec2 Slot(int i) { return Corridor(kSlotT[static_cast<size_t>(i)]); }

// Zone sizes. A walker's body is small, so that it touches exactly the zones on its path.
constexpr engine::Vec2 kBody{0.3f, 0.3f};
constexpr engine::Vec2 kSlotZone{0.3f, 0.3f};
// The entry stretches across the corridor but stays clear of the sidewalk beside it.
constexpr engine::Vec2 kEntryZone{0.2f, 0.5f};
// Thin across the walking line, so buyers turn close to the junction.
constexpr engine::Vec2 kCorridorZone{0.1f, 0.6f};
constexpr engine::Vec2 kSidewalkZone{0.3f, 0.6f};
constexpr engine::Vec2 kDeleteZone{0.3f, 1.6f};

// Spawn points and removal zones, out of the view at both ends of both sidewalks.
constexpr float kSpawnX = 3.6f;
constexpr float kDeleteX = 4.1f;

// Cars: two lanes on either side of the road's middle line.
constexpr float kLaneOffset = 0.32f;
constexpr float kCarSpawnX = 4.0f;
constexpr float kCarDeleteX = 4.9f;

// Walking speed of every person (units per game second, along x).
constexpr float kWalkSpeed = 0.8f;
// Time a customer needs at the counter (game seconds).
constexpr float kServingTime = 1.0f;

// The stand: its picture's anchor (the middle of its ground shadow).
constexpr engine::Vec2 kStand{2.36f, -3.66f};

}  // namespace street_layout

#pragma once

#include <array>
#include <string>

// A list of 100 floats, the one field type that is not a plain value.
using FloatList = std::array<float, 100>;

// The one global state record of the game. Every rule reads and writes these fields
// directly; there is exactly one copy per process. The fields, their order and their
// values at process start are those of GameFieldList.h.
struct Game_Variables {
#define GAME_FIELD(type, name, init, saved, rule, close) static inline type name = init;
#include "state/GameFieldList.h"
#undef GAME_FIELD

  // Puts every field back to its value at process start (used between tests).
  static void ResetToProcessStart();
  // Gives the fields the values a closed game leaves for the next one (the close column).
  static void ResetOnGameClose();
  // Gives a new game the play values that a closed game leaves where they differ from
  // those at process start (the price per cup and the neon sign), so that the first game of
  // a run starts like every later one.
  static void StartLikeEveryNewGame();
};

// Exists so that scenes which carry it load; it has no fields and no behaviour.
struct SpielVariablen {};

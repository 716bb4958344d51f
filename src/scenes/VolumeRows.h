#pragma once

#include "engine/Object.h"

// The music and sound-effect rows of an options panel ("MusicRow" and "SfxRow", each with
// "less" and "more" controls and a bar "Level" that follows the volume), placed one below
// the other from (x, y). Returns the height they take.
float BuildVolumeRows(engine::GameObject& panel, float x, float y, float w);

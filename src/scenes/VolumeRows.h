#pragma once

#include "engine/Object.h"

// The music and sound-effect rows of an options panel ("MusicRow" and "SfxRow", each with
// "less" and "more" controls that step the volume by 0.1 and a bar "Level" that shows it,
// kept by an OptionMenuSlider on the panel), placed one below the other from (x, y). The
// scene needs a SoundManager and a Music_Manager, each on an object of its own. Returns
// the height they take.
float BuildVolumeRows(engine::GameObject& panel, float x, float y, float w);

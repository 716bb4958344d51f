#pragma once

#include "engine/Render.h"

namespace engine::backend {

// Whether a command can put anything on the view: false for fully transparent, empty or
// off-screen (or clipped-away) pictures and shapes, so a backend may skip them. Text may
// overflow its rectangle and always counts.
bool MayShow(const DrawCommand& c);

}  // namespace engine::backend

#pragma once

namespace engine::web {

// The drawing operations the canvas script executes (canvas.js reads the same layout).
// A frame is one array of floats: an operation code followed by its fixed arguments.
// Positions are view pixels unless noted; colours are r g b a from 0 to 1; names and
// texts are ids of strings registered before (see Canvas::Intern).
enum class Op : int {
  // r g b: the whole view, opaque.
  Background = 1,
  // x y w h: later operations are clipped to the rectangle (replacing an earlier clip).
  Clip = 2,
  // No clip from here on.
  Unclip = 3,
  // name x y w h rotation pivotX pivotY flip r g b a fill amount origin preserveAspect
  Picture = 4,
  // shape x y w h rotation pivotX pivotY flip  fill rgba  outline rgba  radius outline
  // band fillMethod amount origin
  Shape = 5,
  // text font px x baseline r g b a outline: one run of text in output pixels (device
  // pixels of the canvas); `outline` > 0 strokes the run that wide around its letters.
  Text = 6,
};

}  // namespace engine::web

#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// Scene 10, where a new game of the first season begins: the tutorial. It shows the real
// management screen (built as the management scene builds it, its controls out of reach)
// and a picture of a busy street with the street's own controls, and over them a lemon
// that explains, a speech card with the typed text, and a spotlight on what it speaks of.
//
// Control paths (stable: scripts and tests use them):
//   Canvas/Tutorial/Watch, Canvas/Tutorial/Decline   the question of screen 0
//   Canvas/Tutorial/Next    one screen on (screens 1 to 47; it hides until the next one
//                           shows, so advance a frame between two taps)
//   Canvas/Tutorial/Skip    to screen 34 (screens 1 to 33)
//   Canvas/Tutorial/Back    one screen back (screens 2 to 46; the back key does the same)
//   Canvas/Tutorial/Bubble/ScreenNN/Text   the typed text of screen NN (00 to 47),
//   Canvas/Tutorial/Bubble/ScreenNo/Text   and of the closing screen of the declined path
// The real screen below is "Screen/..." (the management scene's "Canvas/..."), the street
// "StreetPicture" and "StreetScreen/...".
void RegisterTutorialScene(engine::Engine& engine);
void BuildTutorialScene(engine::Scene& scene);

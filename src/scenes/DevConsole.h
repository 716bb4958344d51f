#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class CheatConsole;
class testScript;

// The developer console of a scene: a canvas "Console" over everything but the fades,
// hidden until it is opened (see ConsoleOpener). Its texts are for developers and stay in
// English.
//
// Control paths:
//   Console/Panel/Close   Console/Panel/Reply (text)   Console/Panel/Commands/<word>
//   Console/Panel/Speed (slider, game speed 0 to 8)     Console/Panel/SpeedValue (text)
//   Console/Panel/Word (text field)   Console/Panel/Run
//   Console/Panel/Queue (toggle, street scenes: the queue display Console/QueueDisplay)
CheatConsole& BuildDevConsole(engine::Scene& scene, testScript* queue = nullptr);

// The trailer keys of a street: y the parasol, x the music box, c the second stand.
void BuildTrailerKeys(engine::Scene& scene, engine::GameObject* parasol, engine::GameObject* musicBox,
                      engine::GameObject* stand1, engine::GameObject* stand2);

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UI.h"

namespace engine {

class Input;
class Scene;
struct DrawCommand;

// Something the back key answers to: a box or panel it closes, a page it leaves, or a
// screen's own answer when nothing lies on it (pause the day, ask whether to leave).
// When the back key is released, the topmost open layer runs `onBack` and nothing else
// sees that release. Topmost: the highest `priority`, then the one drawn last (a box over
// a panel, a panel over its screen); layers on objects that are not drawn count as drawn
// first. A captured back key (Input::CaptureKey) never gets here.
class BackLayer : public Component {
 public:
  // Unset: open while its object is active.
  std::function<bool()> isOpen;
  std::function<void()> onBack;
  int priority = 0;

  // The priority of a screen's own answer, below every box and panel on it.
  static constexpr int kScreen = -100;

  bool IsOpen() const;
};

// The back key presses a page's safe control (its "continue", its "save"), when usable.
BackLayer& BackPresses(GameObject& layer, Button& safeControl);
// The back key runs `onBack` while the layer is open.
BackLayer& OnBack(GameObject& layer, std::function<void()> onBack, std::function<bool()> isOpen = {}, int priority = 0);

namespace ui {

// Runs the topmost open back layer if the back key was released this frame; true when
// one took it.
bool ProcessBackKey(Scene& scene, Input& input);
// The layer the back key would reach now, or nullptr.
BackLayer* TopBackLayer(const Scene& scene);

// Keyboard and gamepad play: a focus ring that the arrows (or Tab, Shift+Tab) move over
// the controls a finger could press now, and Return or Space presses. A list with nothing
// to press takes the focus itself and the arrows scroll it; Left and Right move a focused
// slider. A tap hides the ring; the next key brings it back where it was.
void ProcessNavigation(Scene& scene, Input& input);

// The focused control or scroll view, or nullptr.
Component* FocusedComponent();
// The ring shows (the player is using keys).
bool FocusVisible();
// Moves the focus to a control or list (shows the ring); false when it cannot take it now.
bool SetFocus(const Scene& scene, Component* target);
// Forgets the focus (the scene is being replaced); the ring stays in keyboard mode.
void ResetFocus();
// Forgets a component that goes away.
void ForgetFocus(const Component* c);

// What the arrows and Tab can reach now, in reading order (rows top to bottom, each from
// left to right): controls, and lists that scroll but hold nothing to press.
std::vector<Component*> FocusTargets(const Scene& scene);

// The ring's draw commands for a frame's items (none when it is hidden).
void AppendFocusRing(const std::vector<Item>& items, std::vector<DrawCommand>& out);

}  // namespace ui

}  // namespace engine

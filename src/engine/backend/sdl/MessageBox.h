#pragma once

#include <string>

namespace engine {

// Shows a plain message window with an OK button and waits for it (for the rare message
// the player must read before the game ends). False when no window can be shown.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace engine

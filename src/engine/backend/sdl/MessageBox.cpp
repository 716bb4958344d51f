#include "engine/backend/sdl/MessageBox.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

bool ShowMessageBox(const std::string& title, const std::string& text) {
  // Without a display there is nobody to read it (and SDL would try for a while).
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine

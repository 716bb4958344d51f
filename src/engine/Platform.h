#pragma once

#include <optional>
#include <string>

namespace engine {

class Input;
struct DrawList;

// Sound output of a backend. Clips are named ("sfx/7", "music/16"); a voice is one
// playing clip.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a clip and returns its voice (0 if nothing plays).
  virtual int Play(const std::string& clip, float volume, bool loop) = 0;
  // Starts a long clip (music) that is read from its file while it plays instead of being
  // held in memory; one stream sounds at a time, so a new one ends the last.
  virtual int PlayStream(const std::string& clip, float volume, bool loop) { return Play(clip, volume, loop); }
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Holds every voice where it is (the player went away) or lets them go on.
  virtual void SetPaused(bool /*paused*/) {}
};

// Where a desktop window sits on the screen (the size it has when it is neither
// maximised nor full screen) and how it shows.
struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool maximized = false;
  bool fullscreen = false;
  constexpr bool operator==(const WindowPlacement&) const = default;
};

// What a backend gives the engine: input, a screen and sound.
class Platform {
 public:
  virtual ~Platform() = default;
  // Moves the window's events into the input queue; false once the player closed the game.
  virtual bool PollEvents(Input& input) = 0;
  virtual void Present(const DrawList& list) = 0;
  virtual AudioBackend& Audio() = 0;
  virtual void Vibrate() {}
  virtual void SetTextInput(bool /*on*/) {}
  // Asks for a screen resolution (the game's view keeps its 480 x 800 layout).
  virtual void SetResolution(int /*width*/, int /*height*/, bool /*fullScreen*/) {}
  // The program can end itself (a desktop window; a browser tab cannot).
  virtual bool CanQuit() const { return true; }

  // A desktop window's place and look; nothing where there is no such window.
  virtual std::optional<WindowPlacement> Placement() const { return std::nullopt; }
  // Shows the window at a stored place (or where the platform puts a new one) and full
  // screen or not. A place that no display shows any more is not used.
  virtual void Place(const std::optional<WindowPlacement>& /*where*/, bool /*fullscreen*/) {}
  virtual void SetFullscreen(bool /*on*/) {}
  // The player is here: the window shows and has the keyboard. While it is minimised or
  // another window has the keyboard, the game's time stands still and its sound pauses.
  virtual bool Active() const { return true; }
};

// Renders a frame to a picture file without a window.
class OffscreenRenderer {
 public:
  virtual ~OffscreenRenderer() = default;
  virtual bool SavePng(const DrawList& list, const std::string& path) = 0;
};

}  // namespace engine

#pragma once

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
};

// Renders a frame to a picture file without a window.
class OffscreenRenderer {
 public:
  virtual ~OffscreenRenderer() = default;
  virtual bool SavePng(const DrawList& list, const std::string& path) = 0;
};

}  // namespace engine

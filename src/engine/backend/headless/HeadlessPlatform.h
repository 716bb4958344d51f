#pragma once

#include "engine/Audio.h"
#include "engine/Platform.h"

namespace engine {

// No window and no sound device: frames run as fast as the caller steps them, sounds are
// only recorded. Tests, the script runner and simulations use it.
class HeadlessPlatform : public Platform {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  bool PollEvents(Input&) override { return true; }
  void Present(const DrawList&) override {}
  AudioBackend& Audio() override { return audio_; }
  RecordingAudio& Recorder() { return audio_; }
  void SetResolution(int width, int height, bool fullScreen) override { resolution = {width, height, fullScreen}; }
  // The last resolution asked for.
  struct Resolution {
    int width = 0, height = 0;
    bool fullScreen = false;
  } resolution;

  // A pretend desktop window for tests: set `window` to have one; `active` false as when
  // it is minimised or another window has the keyboard.
  std::optional<WindowPlacement> window;
  bool active = true;
  std::optional<WindowPlacement> Placement() const override { return window; }
  void Place(const std::optional<WindowPlacement>& where, bool fullscreen) override {
    if (!window) return;
    if (where) *window = *where;
    window->fullscreen = fullscreen;
  }
  void SetFullscreen(bool on) override {
    if (window) window->fullscreen = on;
  }
  bool Active() const override { return active; }

 private:
  RecordingAudio audio_;
};

}  // namespace engine

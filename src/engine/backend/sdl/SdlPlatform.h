#pragma once

#include <memory>
#include <string>

#include "engine/FrameTimes.h"
#include "engine/Platform.h"

namespace engine {

struct SdlOptions {
  std::string assetRoot;
  std::string title = "Lemonade";
  int windowWidth = 480;
  int windowHeight = 800;
  // Off for measurements: frames then follow each other as fast as they can.
  bool vsync = true;
  // The frame-time panel shows from the start (F3 toggles it either way).
  bool overlay = false;
  // Where rasterised pictures of the first screens are kept between runs ("": nowhere).
  std::string pictureCache;
  // The desktop id: the window's class on X11 and its app id on Wayland, so that the
  // desktop finds the game's entry and icon for it. Empty: SDL's own.
  std::string appId;
};

// The windowed backend: an SDL2 window showing the 480 x 800 view letterboxed, SVG
// pictures rasterised at their drawn size, TTF text, SDL_mixer sound, mouse and touch as
// taps, Escape as the back key.
class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(SdlOptions options);
  ~SdlPlatform() override;

  // The window is open (false without a display).
  bool Ok() const;
  bool PollEvents(Input& input) override;
  void Present(const DrawList& list) override;
  AudioBackend& Audio() override;
  void Vibrate() override;
  void SetTextInput(bool on) override;
  // Sizes the window to the resolution, fitted to the display; a resolution asked for
  // again (each main menu start) leaves the window as the player made it. A desktop window
  // stays a window: full-screen means the whole of a phone's screen.
  void SetResolution(int width, int height, bool fullScreen) override;
  // The window opens hidden; Place shows it where it was last time (a place still on a
  // display), maximised or full screen as it was.
  std::optional<WindowPlacement> Placement() const override;
  void Place(const std::optional<WindowPlacement>& where, bool fullscreen) override;
  void SetFullscreen(bool on) override;
  // Shown, not minimised, and with the keyboard (assumed until the desktop says otherwise).
  bool Active() const override;
  // Waits so that frames do not exceed the display rate (unless vsync is off); returns the
  // real frame time in seconds, at most 0.1.
  float PaceFrame();
  // The renderer's part of the last Present (drawing the list) and the present itself.
  double LastDrawSeconds() const;
  double LastPresentSeconds() const;
  // A finished frame for the frame-time panel.
  void NoteFrame(const FrameSample& sample);
  // The SDL render driver in use ("opengl", "software", ...); empty without a window.
  std::string RendererName() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Renders draw lists to PNG files through SDL's software renderer; needs no display, and
// the same list always gives the same bytes.
class SdlOffscreenRenderer : public OffscreenRenderer {
 public:
  explicit SdlOffscreenRenderer(std::string assetRoot);
  ~SdlOffscreenRenderer() override;
  bool SavePng(const DrawList& list, const std::string& path) override;
  // Renders the frame without writing it (for timing).
  bool Render(const DrawList& list);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/Platform.h"

namespace engine {

struct SdlOptions {
  std::string assetRoot;
  std::string title = "Lemonade";
  int windowWidth = 480;
  int windowHeight = 800;
};

// The windowed backend: an SDL2 window showing the 480 x 800 view letterboxed, SVG
// pictures rasterised at their drawn size, TTF text, SDL_mixer sound, mouse and touch as
// taps, Escape as the back key.
class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(SdlOptions options);
  ~SdlPlatform() override;

  bool Ok() const;
  bool PollEvents(Input& input) override;
  void Present(const DrawList& list) override;
  AudioBackend& Audio() override;
  void SetTextInput(bool on) override;
  // Waits so that frames do not exceed the display rate; returns the real frame time.
  float PaceFrame();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Renders draw lists to PNG files through SDL's software renderer; needs no display.
class SdlOffscreenRenderer : public OffscreenRenderer {
 public:
  explicit SdlOffscreenRenderer(std::string assetRoot);
  ~SdlOffscreenRenderer() override;
  bool SavePng(const DrawList& list, const std::string& path) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

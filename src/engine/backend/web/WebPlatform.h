#pragma once

#include <memory>
#include <string>

#include "engine/Platform.h"

namespace engine {

// The browser backend (WebAssembly): draws the view on an HTML canvas through Canvas 2D,
// sharp at the device pixel ratio and letterboxed in the page; touch and mouse are taps,
// Escape and the browser's back gesture are the back key; sound plays through Web Audio.
// Its browser half is the script web/js/*.js, linked in front of the program; the page
// supplies a <canvas id="screen"> and a text field with id "typing".
class WebPlatform : public Platform {
 public:
  // `audioBase` is the address of the sound files' folder, relative to the page.
  explicit WebPlatform(std::string audioBase = "audio/");
  ~WebPlatform() override;

  bool PollEvents(Input& input) override;
  void Present(const DrawList& list) override;
  AudioBackend& Audio() override;
  void Vibrate() override;
  void SetTextInput(bool on) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

#include "engine/backend/sdl/SdlPlatform.h"

#include "engine/Audio.h"

namespace engine {

// Placeholder until the renderer lands.
struct SdlPlatform::Impl {
  RecordingAudio audio;
};
SdlPlatform::SdlPlatform(SdlOptions) : impl_(std::make_unique<Impl>()) {}
SdlPlatform::~SdlPlatform() = default;
bool SdlPlatform::Ok() const { return false; }
bool SdlPlatform::PollEvents(Input&) { return false; }
void SdlPlatform::Present(const DrawList&) {}
AudioBackend& SdlPlatform::Audio() { return impl_->audio; }
void SdlPlatform::SetTextInput(bool) {}
float SdlPlatform::PaceFrame() { return 1.0f / 60.0f; }

struct SdlOffscreenRenderer::Impl {};
SdlOffscreenRenderer::SdlOffscreenRenderer(std::string) : impl_(std::make_unique<Impl>()) {}
SdlOffscreenRenderer::~SdlOffscreenRenderer() = default;
bool SdlOffscreenRenderer::SavePng(const DrawList&, const std::string&) { return false; }

}  // namespace engine

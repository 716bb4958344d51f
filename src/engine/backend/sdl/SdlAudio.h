#pragma once

#include <memory>
#include <string>

#include "engine/Platform.h"

namespace engine::sdl {

// Sound through SDL_mixer. A clip plays from <assetRoot>/audio/<name>.ogg or .wav, opened
// the first time it is asked for: an effect is decoded into memory once, a stream (music)
// is decoded from its file while it plays. A missing or unreadable file stays silent with
// one log line. Without a sound device it stays silent and only keeps track of its
// voices, like the headless recorder.
class SdlAudio : public AudioBackend {
 public:
  explicit SdlAudio(std::string assetRoot);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // A sound device is open.
  bool Ok() const;

  int Play(const std::string& clip, float volume, bool loop) override;
  int PlayStream(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  // The whole device stops mixing (music and effects hold their place), or goes on.
  void SetPaused(bool paused) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl

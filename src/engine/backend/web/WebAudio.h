#pragma once

#include <string>

#include "engine/Platform.h"

namespace engine::web {

// Sound through Web Audio (audio.js): a clip is fetched from <base><name>.ogg (or .wav)
// the first time it is asked for and decoded once; a missing or undecodable file stays
// silent with one log line. Browsers start sound only after the first tap, so effects
// asked for before it are dropped, while music waits and then starts.
class Audio : public AudioBackend {
 public:
  explicit Audio(const std::string& base);

  int Play(const std::string& clip, float volume, bool loop) override;
  int PlayStream(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  int Start(const std::string& clip, float volume, bool loop, bool stream);
  int next_ = 1;
};

}  // namespace engine::web

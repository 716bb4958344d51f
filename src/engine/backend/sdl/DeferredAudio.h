#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Platform.h"

namespace engine::sdl {

class SdlAudio;

// The window's sound: the device (and the sound library) open after the first frame is
// shown instead of before it. What is asked for until then is kept and sounds when the
// device opens; its voices keep their numbers.
class DeferredAudio : public AudioBackend {
 public:
  explicit DeferredAudio(std::string assetRoot);
  ~DeferredAudio() override;

  // Opens the device once; later calls do nothing.
  void Open();
  bool open() const { return real_ != nullptr; }

  int Play(const std::string& clip, float volume, bool loop) override;
  int PlayStream(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  // Held also when the device opens later.
  void SetPaused(bool paused) override;

 private:
  struct Pending {
    int voice;
    std::string clip;
    float volume;
    bool loop;
    bool stream;
    bool stopped = false;
  };
  int Start(const std::string& clip, float volume, bool loop, bool stream);
  Pending* Waiting(int voice);
  const Pending* Waiting(int voice) const;

  std::string assetRoot_;
  std::unique_ptr<SdlAudio> real_;
  bool paused_ = false;
  std::vector<Pending> pending_;
  std::unordered_map<int, int> voices_;  // ours -> the device's
  int next_ = 1;
};

}  // namespace engine::sdl

#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Platform.h"

namespace engine {

// An audio output on a scene object: one current clip (play, play delayed, loop, stop)
// plus one-shot clips on top, all at the output's volume.
class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  // The clip is streamed from its file as it plays (music); see AudioBackend::PlayStream.
  bool stream = false;

  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
  void Stop();
  bool isPlaying() const;
  // A delayed start is waiting.
  bool isDelayed() const { return delay_ >= 0.0f; }

  void Update() override;
  void OnDisable() override;

 private:
  int voice_ = 0;
  float appliedVolume_ = -1.0f;
  float delay_ = -1.0f;
};

// The sound output used without a sound device: it plays nothing and remembers what it
// was asked to play, so tests can check the game's sound calls.
class RecordingAudio : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
  };

  int Play(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  void SetPaused(bool paused) override { paused_ = paused; }
  bool paused() const { return paused_; }

  const std::vector<Played>& played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<Played> played_;
  std::vector<int> looping_;
  int next_ = 1;
  bool paused_ = false;
};

}  // namespace engine

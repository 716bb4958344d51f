#pragma once

#include <string>
#include <vector>

#include "audio/SoundClips.h"
#include "engine/Audio.h"
#include "engine/Object.h"

// The sound-effect player of a scene: a numbered clip list ("sfx/0", "sfx/1", ...) on the
// audio output of its own object, at the volume FX_Sound.
class SoundManager : public engine::Component {
 public:
  SoundManager();

  std::vector<std::string> SFX;
  engine::AudioSource* Source = nullptr;

  void Awake() override;
  void Update() override;

  void FX(int SoundKey);
  void FX(Sfx sfx) { FX(::Clip(sfx)); }
  void FX_oneshot(int SoundKey, int VolumeControl);
  void FX_Delayed(int SoundKey, float Delay, int VolumeControl);
  void SFX_vol(const std::string& s);

  // The scene's sound player, or nullptr; a missing player just means silence.
  static SoundManager* Find();
  // Plays an effect through the scene's player, if there is one.
  static void Play(int SoundKey);
  static void Play(Sfx sfx) { Play(::Clip(sfx)); }

 private:
  const std::string* Clip(int key) const;
};

// The music player: the music clip list ("music/0", ...); one music output per process.
class Music_Manager : public engine::Component {
 public:
  Music_Manager();

  std::vector<std::string> SFX;
  static inline engine::AudioSource* Source = nullptr;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Music(int SoundKey);
  void Music(Track track) { Music(::Clip(track)); }
  void Music_vol(const std::string& s);

  static Music_Manager* Find();
  // Asks the scene's music player for a track, if there is one.
  static void PlayTrack(int SoundKey);
};

#include "audio/SoundManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persist/StoredSettings.h"
#include "state/Game_Variables.h"

namespace {

std::vector<std::string> Numbered(const char* prefix, int count) {
  std::vector<std::string> clips;
  for (int i = 0; i < count; ++i) clips.push_back(std::string(prefix) + std::to_string(i));
  return clips;
}

// The effect volume divided by a call's volume control. A control of 0 would make the
// factor infinite: it plays at the effect volume instead, which no call can exceed.
float Scaled(int VolumeControl) {
  float factor =
      VolumeControl != 0 ? Game_Variables::FX_Sound / static_cast<float>(VolumeControl) : Game_Variables::FX_Sound;
  return std::clamp(factor, 0.0f, std::max(0.0f, Game_Variables::FX_Sound));
}

// One volume step in single precision. A volume the rule refuses (a NaN set by hand) is
// put right first, so the steps always move it.
bool Step(float& volume, const std::string& s) {
  volume = StoredSettings::ValidVolume(volume);
  if (s == "+" && volume < 1.0f) {
    volume = volume + 0.1f;
    return true;
  }
  if (s == "-" && volume > 0.0f) {
    volume = volume - 0.1f;
    return true;
  }
  return false;
}

}  // namespace

SoundManager::SoundManager() : SFX(Numbered("sfx/", 14)) {}

void SoundManager::Awake() {
  Game_Variables::FX_Sound = StoredSettings::ReadVolume("SFX");
  Source = gameObject().GetComponent<engine::AudioSource>();
  if (!Source) Source = &gameObject().AddComponent<engine::AudioSource>();
  Source->volume = Game_Variables::FX_Sound;
}

void SoundManager::Update() {
  // A delayed start keeps the volume it was given until it sounds, for its first frame.
  if (Source && !Source->isDelayed() && Source->volume != Game_Variables::FX_Sound)
    Source->volume = Game_Variables::FX_Sound;
}

const std::string* SoundManager::Clip(int key) const {
  if (key < 0 || key >= static_cast<int>(SFX.size()) || !Source) {
    engine::Log().warn("no sound effect {}", key);
    return nullptr;
  }
  return &SFX[static_cast<size_t>(key)];
}

void SoundManager::FX(int SoundKey) {
  if (const std::string* clip = Clip(SoundKey)) {
    Source->clip = *clip;
    Source->Play();
  }
}

void SoundManager::FX_oneshot(int SoundKey, int VolumeControl) {
  if (const std::string* clip = Clip(SoundKey)) {
    Source->clip = *clip;
    // The output takes the effect volume now rather than on the next frame, so a one-shot
    // right after a volume step already sounds at the new volume; the one-shot's share of
    // the output's volume is what its control leaves of the effect volume.
    if (!Source->isDelayed()) Source->volume = Game_Variables::FX_Sound;
    float base = Source->volume;
    Source->PlayOneShot(*clip, base > 0.0f ? Scaled(VolumeControl) / base : 0.0f);
  }
}

void SoundManager::FX_Delayed(int SoundKey, float Delay, int VolumeControl) {
  if (const std::string* clip = Clip(SoundKey)) {
    Source->clip = *clip;
    Source->volume = Scaled(VolumeControl);
    Source->PlayDelayed(Delay);
  }
}

void SoundManager::SFX_vol(const std::string& s) {
  if (!Step(Game_Variables::FX_Sound, s)) return;
  StoredSettings::WriteVolume("SFX", Game_Variables::FX_Sound);
  engine::Log().info("SFX VOLUME : {}", Game_Variables::FX_Sound);
}

SoundManager* SoundManager::Find() {
  engine::Scene* scene = engine::Engine::Get().ActiveScene();
  return scene ? scene->FindObjectOfType<SoundManager>() : nullptr;
}

void SoundManager::Play(int SoundKey) {
  if (SoundManager* s = Find()) s->FX(SoundKey);
}

Music_Manager::Music_Manager() : SFX(Numbered("music/", 31)) {}

void Music_Manager::Awake() {
  Game_Variables::Music_Sound = StoredSettings::ReadVolume("Music");
  engine::AudioSource* own = gameObject().GetComponent<engine::AudioSource>();
  if (!own) own = &gameObject().AddComponent<engine::AudioSource>();
  Source = own;
  Source->stream = true;
  Source->volume = Game_Variables::Music_Sound;
}

void Music_Manager::OnDestroy() {
  if (Source && &Source->gameObject() == &gameObject()) Source = nullptr;
}

void Music_Manager::Update() {
  if (Source && Source->volume != Game_Variables::Music_Sound) Source->volume = Game_Variables::Music_Sound;
}

void Music_Manager::Music(int SoundKey) {
  if (!Source || SoundKey < 0 || SoundKey >= static_cast<int>(SFX.size())) {
    engine::Log().warn("no music track {}", SoundKey);
    return;
  }
  Source->clip = SFX[static_cast<size_t>(SoundKey)];
  Source->loop = true;
  Source->Play();
}

void Music_Manager::Music_vol(const std::string& s) {
  if (!Step(Game_Variables::Music_Sound, s)) return;
  StoredSettings::WriteVolume("Music", Game_Variables::Music_Sound);
}

Music_Manager* Music_Manager::Find() {
  engine::Scene* scene = engine::Engine::Get().ActiveScene();
  return scene ? scene->FindObjectOfType<Music_Manager>() : nullptr;
}

void Music_Manager::PlayTrack(int SoundKey) {
  if (Music_Manager* m = Find()) m->Music(SoundKey);
}

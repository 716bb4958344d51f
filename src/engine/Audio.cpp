/*
 * Passes the calls made on an AudioSource to the engine's current AudioBackend, and supplies a
 * backend that makes no sound. A source keeps one voice number, with 0 for none, and a countdown
 * that is negative while no delayed start waits. Update runs that countdown and sends the backend
 * a volume only when it has changed.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void AudioSource::Play() {
  AudioBackend& audio = Engine::Get().audio();
  if (voice_) audio.Stop(voice_);
  delay_ = -1.0f;
  voice_ = clip.empty() ? 0 : (stream ? audio.PlayStream(clip, volume, loop) : audio.Play(clip, volume, loop));
  appliedVolume_ = volume;
}

void AudioSource::PlayDelayed(float seconds) {
  if (voice_) Engine::Get().audio().Stop(voice_);
  voice_ = 0;
  delay_ = seconds < 0.0f ? 0.0f : seconds;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  if (oneShotClip.empty()) return;
  // The voice number is not kept, so Stop and later volume changes do not reach a one-shot.
  Engine::Get().audio().Play(oneShotClip, volume * volumeScale, false);
}

void AudioSource::Stop() {
  delay_ = -1.0f;
  if (voice_) Engine::Get().audio().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return delay_ >= 0.0f || (voice_ && Engine::Get().audio().IsPlaying(voice_)); }

void AudioSource::Update() {
  if (delay_ >= 0.0f) {
    delay_ -= Time::deltaTime();
    // Play sets the countdown back to -1, so the delayed start happens once.
    if (delay_ <= 0.0f) Play();
  }
  if (voice_ && appliedVolume_ != volume) {
    Engine::Get().audio().SetVolume(voice_, volume);
    appliedVolume_ = volume;
  }
}

void AudioSource::OnDisable() { Stop(); }

int RecordingAudio::Play(const std::string& clip, float volume, bool loop) {
  played_.push_back({clip, volume, loop});
  if (played_.size() > 4096) played_.erase(played_.begin(), played_.begin() + 2048);
  int voice = next_++;
  if (loop) looping_.push_back(voice);
  return voice;
}

void RecordingAudio::Stop(int voice) {
  looping_.erase(std::remove(looping_.begin(), looping_.end(), voice), looping_.end());
}

void RecordingAudio::SetVolume(int /*voice*/, float /*volume*/) {}

// Only looping voices are remembered, so a clip played once counts as finished immediately.
bool RecordingAudio::IsPlaying(int voice) const {
  return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

}  // namespace engine

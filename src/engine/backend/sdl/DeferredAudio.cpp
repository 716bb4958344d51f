/*
 * Queues play requests in `pending_` until Open() creates the device, then replays them and
 * forwards later calls to it. Callers hold numbers counted by `next_`, and `voices_` translates
 * these to the device's own, so a number handed out early still works afterwards. Stops, volumes
 * and pauses set meanwhile change the queue or `paused_` and take effect in the replay.
 */
#include "engine/backend/sdl/DeferredAudio.h"

#include "engine/backend/sdl/SdlAudio.h"

namespace engine::sdl {

DeferredAudio::DeferredAudio(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}

// Defined here, where SdlAudio is complete, as the unique_ptr's deletion needs it.
DeferredAudio::~DeferredAudio() = default;

void DeferredAudio::Open() {
  if (real_) return;
  real_ = std::make_unique<SdlAudio>(assetRoot_);
  for (const Pending& p : pending_) {
    if (p.stopped) continue;
    int v = p.stream ? real_->PlayStream(p.clip, p.volume, p.loop) : real_->Play(p.clip, p.volume, p.loop);
    // A 0 from the device leaves no entry, so that voice then reads as not playing.
    if (v) voices_[p.voice] = v;
  }
  pending_.clear();
  // The new device has not heard of an earlier SetPaused(true), so it is passed on here.
  if (paused_) real_->SetPaused(true);
}

void DeferredAudio::SetPaused(bool paused) {
  paused_ = paused;
  if (real_) real_->SetPaused(paused);
}

int DeferredAudio::Start(const std::string& clip, float volume, bool loop, bool stream) {
  int voice = next_++;
  if (!real_) {
    pending_.push_back({voice, clip, volume, loop, stream});
    return voice;
  }
  int v = stream ? real_->PlayStream(clip, volume, loop) : real_->Play(clip, volume, loop);
  // The number is used up even so; counting begins at 1, which leaves 0 to mean no voice.
  if (!v) return 0;
  // Voices long over are forgotten now and then.
  if (voices_.size() > 256) std::erase_if(voices_, [this](const auto& e) { return !real_->IsPlaying(e.second); });
  voices_[voice] = v;
  return voice;
}

int DeferredAudio::Play(const std::string& clip, float volume, bool loop) { return Start(clip, volume, loop, false); }

int DeferredAudio::PlayStream(const std::string& clip, float volume, bool loop) {
  // One stream at a time: a new one ends a waiting one too.
  for (Pending& p : pending_) p.stopped = p.stopped || p.stream;
  return Start(clip, volume, loop, true);
}

DeferredAudio::Pending* DeferredAudio::Waiting(int voice) {
  for (Pending& p : pending_) {
    if (p.voice == voice) return &p;
  }
  return nullptr;
}

const DeferredAudio::Pending* DeferredAudio::Waiting(int voice) const {
  return const_cast<DeferredAudio*>(this)->Waiting(voice);
}

void DeferredAudio::Stop(int voice) {
  if (Pending* p = Waiting(voice)) p->stopped = true;
  auto it = voices_.find(voice);
  if (it != voices_.end() && real_) real_->Stop(it->second);
}

void DeferredAudio::SetVolume(int voice, float volume) {
  if (Pending* p = Waiting(voice)) p->volume = volume;
  auto it = voices_.find(voice);
  if (it != voices_.end() && real_) real_->SetVolume(it->second, volume);
}

bool DeferredAudio::IsPlaying(int voice) const {
  if (const Pending* p = Waiting(voice)) return !p->stopped;
  auto it = voices_.find(voice);
  return it != voices_.end() && real_ && real_->IsPlaying(it->second);
}

}  // namespace engine::sdl

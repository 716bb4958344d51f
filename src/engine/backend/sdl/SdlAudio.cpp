/*
 * Plays effects on mixer channels and one stream as the mixer's music, and names each started
 * sound by a rising voice number. Play gets a decoded clip from Load and a channel from
 * FreeChannel, then notes the voice in channelVoice. Stop, SetVolume and IsPlaying compare a voice
 * with musicVoice first and otherwise look for its channel through ChannelOf. When no device could
 * be opened, Play, PlayStream, Stop and IsPlaying go to a RecordingAudio instead. With a device, a
 * return of 0 means that nothing was started.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/backend/common/AssetName.h"

namespace engine::sdl {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;
constexpr const char* kExtensions[] = {".ogg", ".wav"};

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. Values outside are clamped, but NaN and both
// infinities give silence; NaN would pass through the clamp and has no usable integer value.
int MixVolume(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Decodes a sound and always closes its source: the mixer leaves the source open when it
// cannot read a damaged file's header, even when asked to close it.
Mix_Chunk* LoadChunk(SDL_RWops* source) {
  if (!source) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
  SDL_RWclose(source);
  return chunk;
}
}  // namespace

// channelVoice is indexed by mixer channel and must stay as long as the mixer's channel count. Its
// entries are not cleared when a sound ends, so a voice found there counts only while Mix_Playing
// reports the channel busy.
struct SdlAudio::Impl {
  std::string assetRoot;
  bool subsystem = false;
  bool open = false;
  RecordingAudio silent;
  std::map<std::string, Mix_Chunk*> chunks;  // nullptr: the clip has no usable file
  // PlayStream also puts in the full paths of music files that would not load.
  std::set<std::string> reported;            // clips whose missing file was logged
  bool reportedFolder = false;
  std::vector<int> channelVoice;  // the voice each mixer channel plays
  int nextVoice = 1;
  Mix_Music* music = nullptr;
  SDL_RWops* musicSource = nullptr;  // the file the music streams from
  int musicVoice = 0;

  // The files a clip may come from, in the order they are tried; none (with one log line
  // for the clip) when there is none.
  std::vector<std::string> FilesOf(const std::string& name) {
    std::vector<std::string> files;
    // A refused name is never made into a path; it is reported like a missing file.
    if (backend::SafeAssetName(name)) {
      for (const char* ext : kExtensions) {
        std::string path = assetRoot + "/audio/" + name + ext;
        std::error_code ec;
        // With the error code, a path that cannot be examined counts as no file instead of
        // throwing.
        if (std::filesystem::is_regular_file(path, ec)) files.push_back(path);
      }
    }
    if (files.empty()) ReportMissing(name);
    return files;
  }

  void ReportMissing(const std::string& name) {
    // The name is marked before the folder is checked, so a clip first asked for while the folder
    // is missing gets no line of its own later, even if the folder appears.
    if (!reported.insert(name).second) return;
    std::error_code ec;
    if (!std::filesystem::is_directory(assetRoot + "/audio", ec)) {
      if (!reportedFolder) Log().warn("No sound files in {}/audio: the game plays on without sound", assetRoot);
      reportedFolder = true;
      return;
    }
    Log().warn("No sound file for \"{}\" in {}/audio: it stays silent", name, assetRoot);
  }

  Mix_Chunk* Load(const std::string& name) {
    // Failures are kept as nullptr too, so a missing or damaged clip is looked for on disk once
    // and then stays silent for the life of this object.
    if (auto it = chunks.find(name); it != chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    // A damaged .ogg does not end the search: a .wav of the same name is tried next.
    for (const std::string& path : FilesOf(name)) {
      chunk = LoadChunk(SDL_RWFromFile(path.c_str(), "rb"));
      if (chunk) break;
      Log().warn("Cannot load sound {}: {}", path, Mix_GetError());
    }
    chunks[name] = chunk;
    return chunk;
  }

  // The music reads from musicSource while it plays, so it is halted and freed before the source
  // is closed. With no stream loaded this changes nothing.
  void StopMusic() {
    if (music) {
      Mix_HaltMusic();
      Mix_FreeMusic(music);
      music = nullptr;
    }
    if (musicSource) SDL_RWclose(musicSource);
    musicSource = nullptr;
    musicVoice = 0;
  }

  // Gives the lowest idle channel. When all are busy the count doubles, from 32 to 64, 128 and
  // 256, and after that the answer is -1.
  int FreeChannel() {
    for (int ch = 0; ch < static_cast<int>(channelVoice.size()); ++ch) {
      if (!Mix_Playing(ch)) return ch;
    }
    int count = static_cast<int>(channelVoice.size());
    if (count >= kMaxChannels) return -1;
    int more = Mix_AllocateChannels(std::min(kMaxChannels, std::max(kChannels, count * 2)));
    channelVoice.resize(static_cast<size_t>(more), 0);
    // The old count is the index of the first added channel; if the mixer added none, there is no
    // free one.
    return more > count ? count : -1;
  }

  int ChannelOf(int voice) const {
    // Channels that have played nothing hold 0, so voice 0 would otherwise match one of them. When
    // a channel is reused its new voice replaces the old, so a late Stop or SetVolume for the old
    // voice cannot touch the new sound.
    if (voice <= 0) return -1;
    auto it = std::find(channelVoice.begin(), channelVoice.end(), voice);
    if (it == channelVoice.end()) return -1;
    int ch = static_cast<int>(it - channelVoice.begin());
    return Mix_Playing(ch) ? ch : -1;
  }
};

SdlAudio::SdlAudio(std::string assetRoot) : impl_(std::make_unique<Impl>()) {
  impl_->assetRoot = std::move(assetRoot);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log().warn("No sound: {}", SDL_GetError());
    return;
  }
  // Each flag is set only after its step succeeded, and the destructor undoes just the steps whose
  // flags are set.
  impl_->subsystem = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log().warn("No sound device: {}", Mix_GetError());
    return;
  }
  impl_->open = true;
  int n = Mix_AllocateChannels(kChannels);
  // Sized by the count the mixer returned, not by kChannels, so that each index is a real channel.
  impl_->channelVoice.assign(static_cast<size_t>(n), 0);
  Log().debug("Sound on {}", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
}

SdlAudio::~SdlAudio() {
  if (impl_->open) {
    impl_->StopMusic();
    // -1 halts all channels. This comes before the chunks are freed, since a playing channel still
    // reads its chunk, and the device closes only after both.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : impl_->chunks)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (impl_->subsystem) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlAudio::Ok() const { return impl_->open; }

int SdlAudio::Play(const std::string& clip, float volume, bool loop) {
  if (!impl_->open) return impl_->silent.Play(clip, volume, loop);
  if (clip.empty()) return 0;
  Mix_Chunk* chunk = impl_->Load(clip);
  if (!chunk) return 0;
  int ch = impl_->FreeChannel();
  if (ch < 0) {
    Log().debug("No free sound channel for \"{}\"", clip);
    return 0;
  }
  // The volume is set before the start, so the first samples are already at it.
  Mix_Volume(ch, MixVolume(volume));
  // The mixer's loop count is the number of repeats: -1 repeats without end, 0 plays once.
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    Log().debug("Cannot play \"{}\": {}", clip, Mix_GetError());
    return 0;
  }
  int voice = impl_->nextVoice++;
  impl_->channelVoice[static_cast<size_t>(ch)] = voice;
  return voice;
}

int SdlAudio::PlayStream(const std::string& clip, float volume, bool loop) {
  if (!impl_->open) return impl_->silent.Play(clip, volume, loop);
  // The running stream ends before the new clip is looked at, so an empty or unreadable clip
  // leaves the music stopped.
  impl_->StopMusic();
  if (clip.empty()) return 0;
  for (const std::string& path : impl_->FilesOf(clip)) {
    // The stream reads its file while it plays; it is closed here when the file cannot be
    // read, and with the music otherwise.
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    impl_->music = source ? Mix_LoadMUS_RW(source, 0) : nullptr;
    if (impl_->music) {
      impl_->musicSource = source;
      break;
    }
    // Unlike effects, failed music is not remembered, so each call tries the file again; only the
    // log line is limited to one per path.
    if (impl_->reported.insert(path).second) Log().warn("Cannot load music {}: {}", path, Mix_GetError());
    if (source) SDL_RWclose(source);
  }
  if (!impl_->music) return 0;
  Mix_VolumeMusic(MixVolume(volume));
  if (Mix_PlayMusic(impl_->music, loop ? -1 : 0) < 0) {
    Log().debug("Cannot play \"{}\": {}", clip, Mix_GetError());
    impl_->StopMusic();
    return 0;
  }
  impl_->musicVoice = impl_->nextVoice++;
  return impl_->musicVoice;
}

void SdlAudio::Stop(int voice) {
  if (!impl_->open) return impl_->silent.Stop(voice);
  if (voice > 0 && voice == impl_->musicVoice) return impl_->StopMusic();
  int ch = impl_->ChannelOf(voice);
  if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::SetVolume(int voice, float volume) {
  if (!impl_->open) return;
  if (voice > 0 && voice == impl_->musicVoice) {
    Mix_VolumeMusic(MixVolume(volume));
    return;
  }
  int ch = impl_->ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
  if (!impl_->open) return impl_->silent.IsPlaying(voice);
  // musicVoice stays set when a stream runs out by itself, so the mixer has to be asked whether it
  // still plays.
  if (voice > 0 && voice == impl_->musicVoice) return Mix_PlayingMusic() != 0;
  return impl_->ChannelOf(voice) >= 0;
}

void SdlAudio::SetPaused(bool paused) {
  if (Ok()) SDL_PauseAudio(paused ? 1 : 0);
}

}  // namespace engine::sdl

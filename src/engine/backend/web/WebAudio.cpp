/*
 * Forwards sound requests to the page's script and hands out the voice numbers by which a sound is
 * addressed later. Play and PlayStream share one path and differ only in the stream flag. Voice 0
 * means that nothing was started, so the other calls ignore it and negative numbers.
 */
#include "engine/backend/web/WebAudio.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/backend/common/AssetName.h"

EM_JS(void, lemonade_js_audio_base, (const char* base), { LemonadeWeb.audio.setBase(UTF8ToString(base)); });
EM_JS(void, lemonade_js_audio_play, (int voice, const char* clip, float volume, int loop, int stream),
      { LemonadeWeb.audio.play(voice, UTF8ToString(clip), volume, loop != 0, stream != 0); });
EM_JS(void, lemonade_js_audio_stop, (int voice), { LemonadeWeb.audio.stop(voice); });
EM_JS(void, lemonade_js_audio_volume, (int voice, float volume), { LemonadeWeb.audio.setVolume(voice, volume); });
EM_JS(int, lemonade_js_audio_playing, (int voice), { return LemonadeWeb.audio.isPlaying(voice) ? 1 : 0; });

namespace engine::web {

Audio::Audio(const std::string& base) { lemonade_js_audio_base(base.c_str()); }

int Audio::Start(const std::string& clip, float volume, bool loop, bool stream) {
  if (clip.empty()) return 0;
  // The name becomes part of a fetched path, so it is checked before it reaches the script.
  if (!backend::SafeAssetName(clip)) {
    Log().warn("Sound name not allowed: \"{}\"", clip);
    return 0;
  }
  // Numbers are not reused, so a stale one cannot stop a newer sound. The script reports nothing
  // back here, so a number is no proof of audible sound.
  int voice = next_++;
  lemonade_js_audio_play(voice, clip.c_str(), std::clamp(volume, 0.0f, 1.0f), loop ? 1 : 0, stream ? 1 : 0);
  return voice;
}

int Audio::Play(const std::string& clip, float volume, bool loop) { return Start(clip, volume, loop, false); }

int Audio::PlayStream(const std::string& clip, float volume, bool loop) { return Start(clip, volume, loop, true); }

void Audio::Stop(int voice) {
  if (voice > 0) lemonade_js_audio_stop(voice);
}

void Audio::SetVolume(int voice, float volume) {
  if (voice > 0) lemonade_js_audio_volume(voice, std::clamp(volume, 0.0f, 1.0f));
}

bool Audio::IsPlaying(int voice) const { return voice > 0 && lemonade_js_audio_playing(voice) != 0; }

}  // namespace engine::web

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/Synth.h"

namespace engine::sdl {
namespace {

constexpr int kRate = 44100;

float Peak(const std::vector<float>& s) {
  float m = 0.0f;
  for (float v : s) m = std::max(m, std::fabs(v));
  return m;
}

TEST(Synth, EveryNumberSoundsDifferentAndTheSameEachTime) {
  std::vector<std::vector<float>> effects;
  for (int n = 0; n < 40; ++n) {
    auto s = SynthesizeClip("sfx/" + std::to_string(n), kRate);
    EXPECT_EQ(s, SynthesizeClip("sfx/" + std::to_string(n), kRate)) << n;
    float seconds = static_cast<float>(s.size()) / kRate;
    EXPECT_GT(seconds, 0.05f) << n;
    EXPECT_LT(seconds, 1.5f) << n;
    EXPECT_GT(Peak(s), 0.3f) << n;
    EXPECT_LE(Peak(s), 1.0f) << n;
    for (size_t i = 0; i < effects.size(); ++i) EXPECT_NE(s, effects[i]) << "sfx/" << n << " = sfx/" << i;
    effects.push_back(std::move(s));
  }
  std::vector<std::vector<float>> tunes;
  for (int n = 0; n < 20; ++n) {
    auto s = SynthesizeClip("music/" + std::to_string(n), kRate);
    float seconds = static_cast<float>(s.size()) / kRate;
    EXPECT_GT(seconds, 4.0f) << n;
    EXPECT_LT(seconds, 20.0f) << n;
    EXPECT_LE(Peak(s), 1.0f) << n;
    for (size_t i = 0; i < tunes.size(); ++i) EXPECT_NE(s, tunes[i]) << "music/" << n << " = music/" << i;
    tunes.push_back(std::move(s));
  }
}

TEST(Synth, MusicLoopsWithoutAClick) {
  for (int n : {0, 5, 16}) {
    auto s = SynthesizeClip("music/" + std::to_string(n), kRate);
    ASSERT_GT(s.size(), 100u);
    // The jump from the last sample to the first is no bigger than steps inside the tune.
    float largestStep = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << n;
  }
}

TEST(Synth, OtherNamesStillSound) {
  for (const char* name : {"click", "sfx/", "sfx/-3", "music/x", "jingle"}) {
    auto s = SynthesizeClip(name, kRate);
    EXPECT_FALSE(s.empty()) << name;
    EXPECT_GT(Peak(s), 0.1f) << name;
  }
}

TEST(Synth, WavHeaderDescribesTheSamples) {
  std::vector<uint8_t> wav = EncodeWav({0.0f, 1.0f, -1.0f, 2.0f}, 22050);
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  auto u32 = [&](size_t at) { return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24; };
  auto s16 = [&](size_t at) { return static_cast<int16_t>(wav[at] | wav[at + 1] << 8); };
  EXPECT_EQ(u32(4), 36u + 8u);
  EXPECT_EQ(u32(24), 22050u);
  EXPECT_EQ(u32(40), 8u);
  EXPECT_EQ(s16(44), 0);
  EXPECT_EQ(s16(46), 32767);
  EXPECT_EQ(s16(48), -32767);
  EXPECT_EQ(s16(50), 32767);  // clipped
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    saved_ = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir_ = std::filesystem::temp_directory_path() / ("lemonade_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "audio");
  }
  void TearDown() override {
    if (saved_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
    std::filesystem::remove_all(dir_);
  }
  std::string saved_;
  std::filesystem::path dir_;
};

TEST_F(SdlAudioTest, VoicesPlayStopAndEnd) {
  SdlAudio audio(dir_.string());
  ASSERT_TRUE(audio.Ok());
  int music = audio.Play("music/3", 0.5f, true);
  int blip = audio.Play("sfx/0", 1.0f, false);
  EXPECT_GT(music, 0);
  EXPECT_GT(blip, 0);
  EXPECT_NE(music, blip);
  EXPECT_TRUE(audio.IsPlaying(music));
  audio.SetVolume(music, 0.2f);
  audio.Stop(music);
  EXPECT_FALSE(audio.IsPlaying(music));
  // A short effect ends by itself.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (audio.IsPlaying(blip) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(audio.IsPlaying(blip));
  // Unknown and stopped voices are harmless.
  audio.Stop(12345);
  audio.SetVolume(12345, 1.0f);
  EXPECT_FALSE(audio.IsPlaying(0));
  EXPECT_EQ(audio.Play("", 1.0f, false), 0);
}

TEST_F(SdlAudioTest, ManyVoicesAtOnceGetChannels) {
  SdlAudio audio(dir_.string());
  ASSERT_TRUE(audio.Ok());
  std::vector<int> voices;
  for (int i = 0; i < 70; ++i) voices.push_back(audio.Play("sfx/" + std::to_string(i % 5), 1.0f, true));
  for (int v : voices) EXPECT_TRUE(audio.IsPlaying(v)) << v;
  audio.Stop(voices[10]);
  EXPECT_FALSE(audio.IsPlaying(voices[10]));
  EXPECT_TRUE(audio.IsPlaying(voices[11]));
  // A new voice may reuse the freed channel but never the old id.
  int next = audio.Play("sfx/1", 1.0f, true);
  EXPECT_TRUE(audio.IsPlaying(next));
  EXPECT_FALSE(audio.IsPlaying(voices[10]));
}

TEST_F(SdlAudioTest, FilesComeFirstAndBadFilesFallBack) {
  std::vector<uint8_t> wav = EncodeWav(std::vector<float>(kRate, 0.25f), kRate);
  std::ofstream(dir_ / "audio" / "long.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), wav.size());
  std::filesystem::create_directories(dir_ / "audio" / "sfx");
  std::ofstream(dir_ / "audio" / "sfx" / "9.ogg") << "not a sound";
  LogCapture log;
  SdlAudio audio(dir_.string());
  ASSERT_TRUE(audio.Ok());
  int voice = audio.Play("long", 1.0f, false);
  EXPECT_TRUE(audio.IsPlaying(voice));
  int fallback = audio.Play("sfx/9", 1.0f, true);
  EXPECT_TRUE(audio.IsPlaying(fallback));
  EXPECT_TRUE(log.Contains("Cannot load sound"));
  // Names that would leave the audio folder are not looked up as files.
  EXPECT_GT(audio.Play("../audio/long", 1.0f, false), 0);
}

TEST_F(SdlAudioTest, DamagedFilesFallBackAndLeakNothing) {
  // Under LeakSanitizer each of these once leaked the mixer's file source.
  std::vector<uint8_t> wav = EncodeWav(std::vector<float>(2000, 0.25f), kRate);
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"empty.wav", ""},
      {"short.ogg", "OggS"},
      {"header.wav", std::string(wav.begin(), wav.begin() + 20)},
      {"cut.wav", std::string(wav.begin(), wav.begin() + 60)},
      {"noise.ogg", "OggS" + std::string(300, '\x7f')},
  };
  for (const auto& [file, bytes] : damaged) std::ofstream(dir_ / "audio" / file, std::ios::binary) << bytes;
  SdlAudio audio(dir_.string());
  ASSERT_TRUE(audio.Ok());
  for (const auto& [file, bytes] : damaged) {
    std::string name = file.substr(0, file.find('.'));
    EXPECT_GT(audio.Play(name, 1.0f, false), 0) << file;
  }
}

TEST_F(SdlAudioTest, WithoutADeviceItStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio audio(dir_.string());
  EXPECT_FALSE(audio.Ok());
  int music = audio.Play("music/1", 1.0f, true);
  EXPECT_GT(music, 0);
  EXPECT_TRUE(audio.IsPlaying(music));
  audio.SetVolume(music, 0.3f);
  audio.Stop(music);
  EXPECT_FALSE(audio.IsPlaying(music));
}

}  // namespace
}  // namespace engine::sdl

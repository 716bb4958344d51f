/*
 * Drives SdlAudio end to end through real files: tones are synthesised, written as WAV clips and
 * played by name, and the tests look only at voice ids, IsPlaying and captured log lines. The
 * fixture provides a temporary folder and SDL's dummy driver, so no sound hardware is needed. Most
 * tests fill the folder's "audio" directory before constructing SdlAudio on its parent; one uses
 * the shipped assets instead. A voice id above 0 means a voice was given, and 0 means the clip
 * could not be played.
 */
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

namespace engine::sdl {
namespace {

constexpr int kRate = 44100;

// A 16-bit mono PCM WAV file of the samples (in [-1, 1]).
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
  std::vector<uint8_t> out;
  // WAV numbers are little-endian, so the bytes are pushed lowest first whatever the host's byte
  // order.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after this field: 4 bytes "WAVE", 24 for the format chunk, 8
  // for the data chunk's header, then the samples. A one-second tone has 88200 sample bytes,
  // giving 88236.
  u32(36 + bytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  // The format chunk's 16 bytes follow in fixed order: PCM, one channel, sample rate, bytes per
  // second, bytes per sample frame, bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  u32(bytes);
  // Scaling by 32767 keeps 1.0 inside int16_t: 0.25 becomes 8192, and -0.25 becomes -8192, stored
  // as 0xE000. Samples outside [-1, 1] would not fit.
  for (float v : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
  // The temporary stream closes at the end of this statement, so the file is complete on return.
  // The directory must already exist, as ofstream does not create it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    saved_ = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the name, so TearDown must delete the folder for the next one to start empty.
    dir_ = std::filesystem::temp_directory_path() / ("lemonade_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "audio");
  }
  void TearDown() override {
    // An empty saved_ stands for a variable that was not set, so it is removed again rather than
    // set to "".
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

// A tone of the given length, quiet enough to leave room for others.
std::vector<float> Tone(float seconds, float hz = 440.0f) {
  // The length is cut to whole samples: 0.5 seconds gives 22050.
  std::vector<float> s(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.25f * std::sin(6.2831853f * hz * static_cast<float>(i) / kRate);
  return s;
}

// Counts matching lines, not occurrences: a line that holds the needle twice counts once.
int Count(const LogCapture& log, const std::string& needle) {
  int n = 0;
  for (const std::string& line : log.Lines()) n += line.find(needle) != std::string::npos;
  return n;
}

TEST_F(SdlAudioTest, VoicesPlayStopAndEnd) {
  std::filesystem::create_directories(dir_ / "audio" / "sfx");
  std::filesystem::create_directories(dir_ / "audio" / "music");
  WriteWav(dir_ / "audio" / "sfx" / "0.wav", Tone(0.1f));
  WriteWav(dir_ / "audio" / "music" / "3.wav", Tone(1.0f, 220.0f));
  SdlAudio audio(dir_.string());
  ASSERT_TRUE(audio.Ok());
  int music = audio.PlayStream("music/3", 0.5f, true);
  int blip = audio.Play("sfx/0", 1.0f, false);
  EXPECT_GT(music, 0);
  EXPECT_GT(blip, 0);
  EXPECT_NE(music, blip);
  EXPECT_TRUE(audio.IsPlaying(music));
  audio.SetVolume(music, 0.2f);
  // A short effect ends by itself; the looping music plays on.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  // The deadline keeps a voice that never ends from hanging the test; the expectation after the
  // loop then fails instead.
  while (audio.IsPlaying(blip) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(audio.IsPlaying(blip));
  EXPECT_TRUE(audio.IsPlaying(music));
  audio.Stop(music);
  EXPECT_FALSE(audio.IsPlaying(music));
  // Unknown and stopped voices are harmless.
  audio.Stop(12345);
  audio.Stop(music);
  audio.SetVolume(12345, 1.0f);
  EXPECT_FALSE(audio.IsPlaying(0));
  EXPECT_EQ(audio.Play("", 1.0f, false), 0);
  EXPECT_EQ(audio.PlayStream("", 1.0f, true), 0);
}

TEST_F(SdlAudioTest, OneStreamAtATimeBesideTheEffects) {
  std::filesystem::create_directories(dir_ / "audio" / "music");
  WriteWav(dir_ / "audio" / "music" / "3.wav", Tone(1.0f, 220.0f));
  WriteWav(dir_ / "audio" / "music" / "4.wav", Tone(1.0f, 330.0f));
  WriteWav(dir_ / "audio" / "loop.wav", Tone(0.5f));
  SdlAudio audio(dir_.string());
  ASSERT_TRUE(audio.Ok());
  // Looped, so the effect cannot end by itself and be mistaken for one cut off by a stream.
  int effect = audio.Play("loop", 1.0f, true);
  int first = audio.PlayStream("music/3", 1.0f, true);
  int second = audio.PlayStream("music/4", 1.0f, true);
  EXPECT_NE(first, second);
  EXPECT_FALSE(audio.IsPlaying(first));
  EXPECT_TRUE(audio.IsPlaying(second));
  EXPECT_TRUE(audio.IsPlaying(effect));
  // Stopping an old stream's voice leaves the new one playing.
  audio.Stop(first);
  EXPECT_TRUE(audio.IsPlaying(second));
  audio.Stop(effect);
  EXPECT_TRUE(audio.IsPlaying(second));
}

TEST_F(SdlAudioTest, ManyVoicesAtOnceGetChannels) {
  std::filesystem::create_directories(dir_ / "audio" / "sfx");
  for (int i = 0; i < 5; ++i)
    WriteWav(dir_ / "audio" / "sfx" / (std::to_string(i) + ".wav"), Tone(0.2f, 300.0f + 50.0f * static_cast<float>(i)));
  SdlAudio audio(dir_.string());
  ASSERT_TRUE(audio.Ok());
  std::vector<int> voices;
  // Looping keeps the 0.2 second clips alive until all 70 have started. Each clip is shared by 14
  // voices, so stopping voices[10] also shows that a stop goes by id and not by clip.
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

TEST_F(SdlAudioTest, MissingOrDamagedFilesStaySilentWithOneLogLine) {
  std::filesystem::create_directories(dir_ / "audio" / "sfx");
  std::filesystem::create_directories(dir_ / "audio" / "music");
  // Used twice: first as proof that sound works while other clips fail, then as a file that really
  // exists where "../audio/long" would lead, so the 0 there cannot come from a missing file.
  WriteWav(dir_ / "audio" / "long.wav", Tone(1.0f));
  std::ofstream(dir_ / "audio" / "sfx" / "9.ogg") << "not a sound";
  std::ofstream(dir_ / "audio" / "sfx" / "8.ogg") << "not a sound";
  WriteWav(dir_ / "audio" / "sfx" / "8.wav", Tone(0.5f));
  std::ofstream(dir_ / "audio" / "music" / "5.ogg") << "not music";
  LogCapture log;
  SdlAudio audio(dir_.string());
  ASSERT_TRUE(audio.Ok());
  EXPECT_TRUE(audio.IsPlaying(audio.Play("long", 1.0f, false)));
  // Repeating the requests shows that each failure is logged once, not per attempt.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(audio.Play("sfx/3", 1.0f, false), 0);
    EXPECT_EQ(audio.PlayStream("music/7", 1.0f, true), 0);
    EXPECT_EQ(audio.Play("sfx/9", 1.0f, true), 0);
    EXPECT_EQ(audio.PlayStream("music/5", 1.0f, true), 0);
  }
  EXPECT_EQ(Count(log, "No sound file for \"sfx/3\""), 1);
  EXPECT_EQ(Count(log, "No sound file for \"music/7\""), 1);
  // Counted before "sfx/8" is played, since its damaged Ogg file could add a line of its own.
  EXPECT_EQ(Count(log, "Cannot load sound"), 1);
  EXPECT_EQ(Count(log, "Cannot load music"), 1);
  // A damaged Ogg file gives way to a good WAV file of the same clip.
  EXPECT_TRUE(audio.IsPlaying(audio.Play("sfx/8", 1.0f, true)));
  // Names that would leave the audio folder are not looked up as files.
  EXPECT_EQ(audio.Play("../audio/long", 1.0f, false), 0);
  EXPECT_EQ(audio.PlayStream("/etc/passwd", 1.0f, false), 0);
}

TEST_F(SdlAudioTest, WithoutSoundFilesTheGamePlaysOnWithOneLogLine) {
  std::filesystem::remove_all(dir_ / "audio");
  LogCapture log;
  SdlAudio audio(dir_.string());
  ASSERT_TRUE(audio.Ok());
  for (int i = 0; i < 14; ++i) EXPECT_EQ(audio.Play("sfx/" + std::to_string(i), 1.0f, false), 0);
  for (int i = 3; i < 31; ++i) EXPECT_EQ(audio.PlayStream("music/" + std::to_string(i), 1.0f, true), 0);
  // With the whole folder gone, 42 different clips share a single line, unlike the line per clip
  // when only some files are missing.
  EXPECT_EQ(Count(log, "No sound"), 1);
}

TEST_F(SdlAudioTest, EveryClipTheGameUsesIsShippedAndOpens) {
  LogCapture log;
  SdlAudio audio(LEMONADE_ASSETS_DIR);
  ASSERT_TRUE(audio.Ok());
  std::vector<std::string> effects = {"sfx/typing"};
  for (int i = 0; i < 14; ++i) effects.push_back("sfx/" + std::to_string(i));
  for (const std::string& clip : effects) {
    // Volume 0 is enough, as only opening the clip matters here.
    int voice = audio.Play(clip, 0.0f, false);
    EXPECT_GT(voice, 0) << clip;
    audio.Stop(voice);
  }
  for (int i = 3; i < 31; ++i) EXPECT_GT(audio.PlayStream("music/" + std::to_string(i), 0.0f, true), 0) << i;
  // The message is evaluated only when the check fails, and then at least one line exists, so
  // front() is valid.
  EXPECT_FALSE(log.Contains("No sound")) << log.Lines().front();
  EXPECT_FALSE(log.Contains("Cannot load"));
}

TEST_F(SdlAudioTest, DamagedFilesStaySilentAndLeakNothing) {
  // Under LeakSanitizer each of these once leaked the mixer's file source.
  WriteWav(dir_ / "good.wav", std::vector<float>(2000, 0.25f));
  std::ifstream in(dir_ / "good.wav", std::ios::binary);
  std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The cuts fall at chosen places in the WAV layout: 20 bytes end just before the format fields,
  // while 60 bytes keep the 44-byte header and 8 of the 2000 samples it announces.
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
    // Clips are asked for without extension, so "short.ogg" is played as "short".
    std::string name = file.substr(0, file.find('.'));
    // A cut file may still hold a few good samples; the others cannot play.
    int effect = audio.Play(name, 1.0f, false);
    int stream = audio.PlayStream(name, 1.0f, true);
    if (name != "cut") {
      EXPECT_EQ(effect, 0) << file;
      EXPECT_EQ(stream, 0) << file;
    }
  }
}

TEST_F(SdlAudioTest, WithoutADeviceItStaysSilent) {
  // Replaces the fixture's dummy driver and must come before the constructor; TearDown restores
  // the earlier value.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio audio(dir_.string());
  EXPECT_FALSE(audio.Ok());
  int music = audio.PlayStream("music/1", 1.0f, true);
  // No file for "music/1" was written, yet an id is given: without a device, the voice is only
  // kept track of, and the looping stream counts as playing until stopped.
  EXPECT_GT(music, 0);
  EXPECT_TRUE(audio.IsPlaying(music));
  audio.SetVolume(music, 0.3f);
  audio.Stop(music);
  EXPECT_FALSE(audio.IsPlaying(music));
}

}  // namespace
}  // namespace engine::sdl

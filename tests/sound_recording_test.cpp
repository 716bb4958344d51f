// What the game really sounds like: SDL's disk audio driver records the mixed output of a
// street day with a sale, of the management scene and of the main menu, played in real
// time, and the recording is checked for the music, the effects at their moments, clipping
// and silence at volume 0.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ProcessState.h"
#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "scenes/Scenes.h"
#include "state/Game_Variables.h"

namespace {

using Clock = std::chrono::steady_clock;
using GV = Game_Variables;
constexpr int kRate = 44100;

// Passes every sound on to SDL and notes when each clip was started.
class NotingAudio : public engine::AudioBackend {
 public:
  explicit NotingAudio(engine::sdl::SdlAudio& sdl) : sdl_(sdl) {}
  struct Start {
    std::string clip;
    Clock::time_point at;
  };
  int Play(const std::string& clip, float volume, bool loop) override {
    starts.push_back({clip, Clock::now()});
    return sdl_.Play(clip, volume, loop);
  }
  int PlayStream(const std::string& clip, float volume, bool loop) override {
    starts.push_back({clip, Clock::now()});
    return sdl_.PlayStream(clip, volume, loop);
  }
  void Stop(int voice) override { sdl_.Stop(voice); }
  void SetVolume(int voice, float volume) override { sdl_.SetVolume(voice, volume); }
  bool IsPlaying(int voice) const override { return sdl_.IsPlaying(voice); }

  std::vector<Start> starts;

 private:
  engine::sdl::SdlAudio& sdl_;
};

class RecordedPlatform : public engine::Platform {
 public:
  explicit RecordedPlatform(engine::AudioBackend& audio) : audio_(audio) {}
  bool PollEvents(engine::Input&) override { return true; }
  void Present(const engine::DrawList&) override {}
  engine::AudioBackend& Audio() override { return audio_; }

 private:
  engine::AudioBackend& audio_;
};

class SoundRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    dir_ = std::filesystem::temp_directory_path() / ("lemonade-recording-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    recording_ = dir_ / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
    sdl_ = std::make_unique<engine::sdl::SdlAudio>(LEMONADE_ASSETS_DIR);
    opened_ = Clock::now();
    noting_ = std::make_unique<NotingAudio>(*sdl_);
    platform_ = std::make_unique<RecordedPlatform>(*noting_);
    engine::EngineConfig config;
    config.dataDir = dir_.string();
    config.assetRoot = LEMONADE_ASSETS_DIR;
    engine_ = std::make_unique<engine::Engine>(config, platform_.get());
    RegisterScenes(*engine_);
  }
  void TearDown() override {
    Close();
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Ends the recording; the samples are then in the file.
  void Close() {
    engine_.reset();
    platform_.reset();
    noting_.reset();
    sdl_.reset();
  }

  // Frames at 60 a second of real time.
  void PlayFor(double seconds) {
    auto next = Clock::now();
    auto until = next + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < until) {
      engine_->Frame(1.0f / 60.0f);
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  // Frames as fast as they run, until the condition holds.
  bool FastUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine_->Frame(1.0f / 60.0f);
    return done();
  }
  const NotingAudio::Start* LastStart(const std::function<bool(const std::string&)>& which) const {
    const NotingAudio::Start* found = nullptr;
    for (const auto& s : noting_->starts)
      if (which(s.clip)) found = &s;
    return found;
  }
  // Where a moment falls in the recording, in frames.
  long FrameAt(Clock::time_point t) const {
    return static_cast<long>(std::chrono::duration<double>(t - opened_).count() * kRate);
  }

  // The effect's samples as the mixer plays them at full volume (stereo, 16 bit).
  std::vector<int16_t> ClipSamples(const std::string& clip) {
    std::string path = std::string(LEMONADE_ASSETS_DIR) + "/audio/" + clip + ".ogg";
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return {};
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    std::vector<int16_t> out(s, s + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return out;
  }

  std::vector<int16_t> Recording() const {
    std::ifstream in(recording_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> out(bytes.size() / 2);
    std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
  }

  std::filesystem::path dir_, recording_;
  Clock::time_point opened_;
  std::unique_ptr<engine::sdl::SdlAudio> sdl_;
  std::unique_ptr<NotingAudio> noting_;
  std::unique_ptr<RecordedPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;
};

double Rms(const std::vector<int16_t>& s, long fromFrame, long toFrame) {
  double sum = 0.0;
  long from = std::max(0L, fromFrame * 2), to = std::min(static_cast<long>(s.size()), toFrame * 2);
  for (long i = from; i < to; ++i) sum += static_cast<double>(s[static_cast<size_t>(i)]) * s[static_cast<size_t>(i)];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) / 32768.0 : 0.0;
}

double Db(double v) { return v > 0.0 ? 20.0 * std::log10(v) : -1000.0; }

// The best match of the clip's opening in the recording within [from, to) frames: the
// offset and the normalised correlation of left plus right.
std::pair<long, double> FindClip(const std::vector<int16_t>& rec, const std::vector<int16_t>& clip, long from,
                                 long to) {
  const long n = std::min<long>(4096, static_cast<long>(clip.size() / 2));
  std::vector<double> c(static_cast<size_t>(n));
  double cc = 0.0;
  for (long i = 0; i < n; ++i) {
    c[static_cast<size_t>(i)] = clip[static_cast<size_t>(2 * i)] + clip[static_cast<size_t>(2 * i + 1)];
    cc += c[static_cast<size_t>(i)] * c[static_cast<size_t>(i)];
  }
  const long frames = static_cast<long>(rec.size() / 2);
  std::vector<double> r(static_cast<size_t>(frames));
  for (long i = 0; i < frames; ++i)
    r[static_cast<size_t>(i)] = rec[static_cast<size_t>(2 * i)] + rec[static_cast<size_t>(2 * i + 1)];
  std::pair<long, double> best{-1, 0.0};
  for (long lag = std::max(0L, from); lag < std::min(to, frames - n); ++lag) {
    double dot = 0.0, rr = 0.0;
    for (long i = 0; i < n; ++i) {
      double v = r[static_cast<size_t>(lag + i)];
      dot += v * c[static_cast<size_t>(i)];
      rr += v * v;
    }
    double rho = rr > 0.0 ? dot / std::sqrt(rr * cc) : 0.0;
    if (rho > best.second) best = {lag, rho};
  }
  return best;
}

TEST_F(SoundRecordingTest, AStreetSaleAndTheManagementSceneSoundAndVolumeZeroIsSilent) {
  ASSERT_TRUE(sdl_->Ok()) << "the disk audio driver did not open";
  GV::Language = "en";
  GV::Menge_Zitronen = 100;
  GV::Menge_Zucker = 100;
  GV::Menge_Eis = 350;
  GV::Menge_Becher = 200;
  GV::Rezept_Zitrone = 3;
  GV::Rezept_Zucker = 4;
  GV::Rezept_Eis = 2;
  GV::PreisproBecher = 0.5f;
  GV::WetterArt = 0;
  auto isSale = [](const std::string& c) { return c == "sfx/0" || c == "sfx/1" || c == "sfx/2"; };

  // A sunny street: its music starts with the scene.
  ASSERT_TRUE(engine_->LoadSceneNow(3));
  engine_->Frame(1.0f / 60.0f);
  const auto* streetMusic = LastStart([](const std::string& c) { return c.rfind("music/", 0) == 0; });
  ASSERT_NE(streetMusic, nullptr);
  auto streetStart = streetMusic->at;
  PlayFor(1.0);
  bool earlySale = LastStart(isSale) != nullptr;
  // The day runs on quickly until the first cup is sold, then the sale is heard out.
  ASSERT_TRUE(FastUntil([&] { return LastStart(isSale) != nullptr; }, 20000));
  NotingAudio::Start sale = *LastStart(isSale);
  PlayFor(1.2);

  // The management scene has music of its own.
  ASSERT_TRUE(engine_->LoadSceneNow(1));
  engine_->Frame(1.0f / 60.0f);
  const auto* mgmtMusic = LastStart([](const std::string& c) { return c.rfind("music/", 0) == 0; });
  ASSERT_NE(mgmtMusic, nullptr);
  auto mgmtStart = mgmtMusic->at;
  int track = std::stoi(mgmtMusic->clip.substr(6));
  EXPECT_GE(track, 17);
  EXPECT_LE(track, 22);
  PlayFor(1.5);

  // Both volumes at 0: the follow-up silences the outputs; an effect is not heard either.
  GV::FX_Sound = 0.0f;
  GV::Music_Sound = 0.0f;
  engine_->Frame(1.0f / 60.0f);
  auto muted = Clock::now();
  SoundManager::Play(10);
  PlayFor(0.8);
  auto end = Clock::now();
  std::vector<int16_t> clip = ClipSamples(sale.clip);
  Close();

  std::vector<int16_t> rec = Recording();
  ASSERT_GE(static_cast<long>(rec.size() / 2), FrameAt(end) - kRate / 5) << "the recording is short";
  if (!earlySale) {
    EXPECT_GT(Db(Rms(rec, FrameAt(streetStart) + kRate / 4, FrameAt(streetStart) + kRate * 9 / 10)), -40.0)
        << "no street music";
  }
  EXPECT_GT(Db(Rms(rec, FrameAt(mgmtStart) + kRate / 4, FrameAt(muted))), -40.0) << "no management music";

  // The sale sounds where it was played (give or take the mixer's buffers).
  ASSERT_FALSE(clip.empty());
  long expected = FrameAt(sale.at);
  auto [at, rho] = FindClip(rec, clip, expected - kRate / 4, expected + kRate / 2);
  EXPECT_GT(rho, 0.6) << "the sale effect " << sale.clip << " is not in the recording";
  EXPECT_NEAR(static_cast<double>(at - expected) / kRate, 0.05, 0.3);

  // Nothing clips.
  long clipped = 0;
  for (int16_t v : rec) clipped += v >= 32767 || v <= -32767;
  EXPECT_EQ(clipped, 0);

  // At volume 0 every sample is silent.
  long loud = 0;
  for (long i = (FrameAt(muted) + kRate / 10) * 2; i < static_cast<long>(rec.size()); ++i)
    loud += rec[static_cast<size_t>(i)] != 0;
  EXPECT_EQ(loud, 0);
}

TEST_F(SoundRecordingTest, TheMainMenuPlaysItsThemeAndAChoiceIsHeard) {
  ASSERT_TRUE(sdl_->Ok()) << "the disk audio driver did not open";
  engine_->settings().SetInt("firstStart", 1);
  engine_->settings().SetString("lang", "en");
  ASSERT_TRUE(engine_->LoadSceneNow(0));
  engine_->Frame(1.0f / 60.0f);
  const auto* theme = LastStart([](const std::string& c) { return c.rfind("music/", 0) == 0; });
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->clip, "music/23");
  auto themeStart = theme->at;
  PlayFor(1.0);
  engine::GameObject* newGame = engine_->ActiveScene()->Find("Canvas/MainMenu/NewGame");
  ASSERT_NE(newGame, nullptr);
  ASSERT_TRUE(engine_->Tap(*newGame));
  const auto* choice = LastStart([](const std::string& c) { return c.rfind("sfx/", 0) == 0; });
  ASSERT_NE(choice, nullptr);
  NotingAudio::Start tap = *choice;
  PlayFor(1.0);
  std::vector<int16_t> clip = ClipSamples(tap.clip);
  Close();

  std::vector<int16_t> rec = Recording();
  EXPECT_GT(Db(Rms(rec, FrameAt(themeStart) + kRate / 4, FrameAt(tap.at))), -40.0) << "no title theme";
  ASSERT_FALSE(clip.empty());
  long expected = FrameAt(tap.at);
  auto [at, rho] = FindClip(rec, clip, expected - kRate / 4, expected + kRate / 2);
  EXPECT_GT(rho, 0.6) << "the choice sound " << tap.clip << " is not in the recording";
  EXPECT_NEAR(static_cast<double>(at - expected) / kRate, 0.05, 0.3);
  long clipped = 0;
  for (int16_t v : rec) clipped += v >= 32767 || v <= -32767;
  EXPECT_EQ(clipped, 0);
}

}  // namespace

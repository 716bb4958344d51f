// The sound players' volumes: the stored settings, the options panel's steps and bars,
// the follow-up of the outputs, the volume controls of single calls, and the animation
// sound player.
#include <gtest/gtest.h>

#include "MgmtFixture.h"
#include "audio/AnimationSoundPlayer.h"
#include "audio/OptionMenuSlider.h"
#include "audio/SoundManager.h"
#include "state/NumberText.h"

namespace {

class VolumeTest : public MgmtTest {
 protected:
  static constexpr const char* kPanel = "Canvas/SettingsMenu/";

  void OpenOptions() {
    Open();
    TapAndWait("Canvas/Button_task/Settings", 40);
  }
  float Fill(const std::string& row) {
    auto* img = S().Find(std::string(kPanel) + row + "/Level/Fill")->GetComponent<engine::Image>();
    return img->fillAmount;
  }
  SoundManager& Effects() { return Find<SoundManager>(); }
  const engine::RecordingAudio::Played* Last(const std::string& clip) {
    const engine::RecordingAudio::Played* found = nullptr;
    for (const auto& p : Audio().played())
      if (p.clip == clip) found = &p;
    return found;
  }
};

TEST_F(VolumeTest, AFirstStartPlaysAtFullVolumeAndStepsGoByATenth) {
  OpenOptions();
  EXPECT_EQ(GV::FX_Sound, 1.0f);
  EXPECT_EQ(GV::Music_Sound, 1.0f);
  EXPECT_FLOAT_EQ(Fill("MusicRow"), 1.0f);
  // "+" at full volume changes nothing and stores nothing.
  TapAndWait(std::string(kPanel) + "SfxRow/more", 1);
  TapAndWait(std::string(kPanel) + "MusicRow/more", 1);
  EXPECT_EQ(GV::FX_Sound, 1.0f);
  EXPECT_FALSE(E().settings().HasKey("SFX"));
  EXPECT_FALSE(E().settings().HasKey("Music"));

  engine::LogCapture log;
  // Each step lets the player hear the new effect volume at once.
  TapAndWait(std::string(kPanel) + "SfxRow/less", 1);
  ASSERT_NE(Last("sfx/9"), nullptr);
  EXPECT_FLOAT_EQ(Last("sfx/9")->volume, 0.9f);
  for (int i = 0; i < 10; ++i) TapAndWait(std::string(kPanel) + "SfxRow/less", 1);
  // Ten steps, then the step down stops marginally below zero.
  EXPECT_EQ(FloatText(GV::FX_Sound), "-7.450581E-08");
  EXPECT_EQ(E().settings().GetFloat("SFX", 1.0f), GV::FX_Sound);
  EXPECT_TRUE(log.Contains("SFX VOLUME : "));
  EXPECT_LE(Fill("SfxRow"), 0.0f);
  EXPECT_LE(Last("sfx/9")->volume, 0.0f);
  for (int i = 0; i < 10; ++i) TapAndWait(std::string(kPanel) + "SfxRow/more", 1);
  EXPECT_EQ(GV::FX_Sound, 1.0f);

  // The music output follows its volume on the next frame.
  for (int i = 0; i < 3; ++i) TapAndWait(std::string(kPanel) + "MusicRow/less", 1);
  EXPECT_NEAR(GV::Music_Sound, 0.7f, 1e-6f);
  EXPECT_EQ(E().settings().GetFloat("Music", 1.0f), GV::Music_Sound);
  EXPECT_NEAR(Fill("MusicRow"), 0.7f, 1e-6f);
  ASSERT_NE(Music_Manager::Source, nullptr);
  EXPECT_EQ(Music_Manager::Source->volume, GV::Music_Sound);
}

TEST_F(VolumeTest, StoredVolumesAreReadWhenTheScenesStart) {
  E().settings().SetFloat("SFX", 0.3f);
  E().settings().SetFloat("Music", 0.5f);
  OpenOptions();
  EXPECT_EQ(GV::FX_Sound, 0.3f);
  EXPECT_EQ(GV::Music_Sound, 0.5f);
  EXPECT_FLOAT_EQ(Fill("MusicRow"), 0.5f);
  EXPECT_FLOAT_EQ(Fill("SfxRow"), 0.3f);
  const engine::RecordingAudio::Played* music = nullptr;
  for (const auto& p : Audio().played())
    if (p.loop) music = &p;
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->volume, 0.5f);
}

TEST_F(VolumeTest, ACallsVolumeControlDividesTheEffectVolume) {
  Open();
  GV::FX_Sound = 0.8f;
  Frames(1);
  SoundManager& sound = Effects();
  const struct {
    int control;
    float volume;
  } cases[] = {{1, 0.8f}, {2, 0.4f}, {4, 0.2f}, {0, 0.8f}, {-2, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    Audio().Clear();
    sound.FX_oneshot(10, c.control);
    ASSERT_NE(Last("sfx/10"), nullptr);
    EXPECT_FLOAT_EQ(Last("sfx/10")->volume, c.volume);
  }
  // A delayed start plays at the divided volume; the next frame puts the output back.
  Audio().Clear();
  sound.FX_Delayed(11, 0.1f, 2);
  EXPECT_EQ(Last("sfx/11"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Last("sfx/11") != nullptr; }, 20));
  EXPECT_FLOAT_EQ(Last("sfx/11")->volume, 0.4f);
  Frames(1);
  EXPECT_EQ(sound.Source->volume, 0.8f);
  // A control of 0 never gives an endless volume.
  sound.FX_Delayed(11, 0.0f, 0);
  EXPECT_EQ(sound.Source->volume, 0.8f);
}

TEST_F(VolumeTest, AnimationsPlayEffectsAndVibrateHarmlessly) {
  Open();
  GV::FX_Sound = 0.5f;
  Frames(1);
  engine::LogCapture log;
  auto& player = S().CreateObject("Animated").AddComponent<AnimationSoundPlayer>();
  Frames(1);
  EXPECT_TRUE(log.Contains("Android"));
  EXPECT_TRUE(player.OnMobile);
  EXPECT_EQ(player.sfx, &Effects());
  Audio().Clear();
  player.PlaySound(13);
  ASSERT_NE(Last("sfx/13"), nullptr);
  EXPECT_FLOAT_EQ(Last("sfx/13")->volume, 0.5f);
  player.Vibrate();  // no vibration on the desktop, and no harm
}

}  // namespace

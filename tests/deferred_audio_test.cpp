// The window's sound opens after the first frame: what is asked for before sounds then,
// with the same voices; what was stopped meanwhile never sounds.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/DeferredAudio.h"

namespace engine::sdl {
namespace {

TEST(DeferredAudio, RequestsBeforeTheDeviceOpensSoundWhenItDoes) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  DeferredAudio audio(LEMONADE_ASSETS_DIR);
  int music = audio.PlayStream("music/23", 0.5f, true);
  int click = audio.Play("sfx/11", 1.0f, false);
  int gone = audio.Play("sfx/7", 1.0f, false);
  EXPECT_NE(music, 0);
  EXPECT_NE(click, music);
  EXPECT_TRUE(audio.IsPlaying(music));
  audio.Stop(gone);
  EXPECT_FALSE(audio.IsPlaying(gone));
  audio.SetVolume(music, 0.25f);
  EXPECT_FALSE(audio.open());

  audio.Open();
  ASSERT_TRUE(audio.open());
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_FALSE(audio.IsPlaying(gone));
  // A new stream ends the last; new voices carry on numbering.
  int next = audio.PlayStream("music/17", 0.5f, true);
  EXPECT_GT(next, gone);
  EXPECT_TRUE(audio.IsPlaying(next));
  EXPECT_FALSE(audio.IsPlaying(music));
  audio.Stop(next);
  EXPECT_FALSE(audio.IsPlaying(next));
}

}  // namespace
}  // namespace engine::sdl

/*
 * Looks up the scene's sound player once in Start and forwards animation events to it; without
 * one, sounds are skipped. Vibration does nothing until Start has run.
 */
#include "audio/AnimationSoundPlayer.h"

#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

void AnimationSoundPlayer::Start() {
  sfx = scene().FindObjectOfType<SoundManager>();
  engine::Log().debug("Android");
  OnMobile = true;
}

void AnimationSoundPlayer::PlaySound(int i) {
  if (sfx) sfx->FX_oneshot(i, 1);
}

void AnimationSoundPlayer::Vibrate() {
  if (!OnMobile) return;
  if (engine::Platform* platform = engine::Engine::Get().platform()) platform->Vibrate();
}

#pragma once

#include "engine/Object.h"

class SoundManager;

// Lets an animation play a sound effect or vibrate the phone from its events.
class AnimationSoundPlayer : public engine::Component {
 public:
  SoundManager* sfx = nullptr;
  bool OnMobile = false;

  void Start() override;
  // Plays effect i once on top of the scene's effect output, at the effect volume.
  void PlaySound(int i);
  // Vibrates where the platform can (a phone); a desktop does nothing.
  void Vibrate();
};

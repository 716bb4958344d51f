#pragma once

#include "engine/Object.h"
#include "engine/UI.h"

// The volume display of an options panel: two bars whose fill shows the music and the
// effect volume, following the volumes as they are stepped.
class OptionMenuSlider : public engine::Component {
 public:
  engine::Image* MusicSlider = nullptr;
  engine::Image* SFX_Slider = nullptr;

  void Awake() override;
  void Update() override;
};

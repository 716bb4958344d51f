/*
 * Fills both bars from the stored settings in Awake, then compares them each frame with the live
 * volumes in Game_Variables, so a volume step made elsewhere shows without any notification.
 */
#include "audio/OptionMenuSlider.h"

#include "engine/Log.h"
#include "persist/StoredSettings.h"
#include "state/Game_Variables.h"

void OptionMenuSlider::Awake() {
  if (MusicSlider) MusicSlider->fillAmount = StoredSettings::ReadVolume("Music");
  if (SFX_Slider) SFX_Slider->fillAmount = StoredSettings::ReadVolume("SFX");
}

void OptionMenuSlider::Update() {
  if (MusicSlider && MusicSlider->fillAmount != Game_Variables::Music_Sound)
    MusicSlider->fillAmount = Game_Variables::Music_Sound;
  if (SFX_Slider && SFX_Slider->fillAmount != Game_Variables::FX_Sound) {
    SFX_Slider->fillAmount = Game_Variables::FX_Sound;
    engine::Log().debug("{}", Game_Variables::Music_Sound);
  }
}

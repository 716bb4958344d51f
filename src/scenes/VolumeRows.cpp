/*
 * Builds two volume cards, music above sound effects, in one loop over a small table. The buttons
 * only pass "-" or "+" to the manager in charge. The bar does not listen to them: its animator
 * reads the level from Game_Variables, so it also shows changes made elsewhere.
 */
#include "scenes/VolumeRows.h"

#include <algorithm>

#include "audio/SoundClips.h"
#include "audio/SoundManager.h"
#include "engine/Animator.h"
#include "frontend/UiKit.h"
#include "state/Game_Variables.h"

using namespace engine;
using namespace widgets;
using namespace uikit;
using GV = Game_Variables;

float BuildVolumeRows(GameObject& panel, float x, float y, float w) {
  const struct {
    const char* row;
    TextKey key;
    const char* icon;
    bool music;
  } kVolumes[] = {{"MusicRow", "settingsMusic"_k, "icon/music", true},
                  {"SfxRow", "settingsSfx"_k, "icon/sound", false}};
  constexpr float kRowH = 100.0f, kGap = 10.0f;
  for (int i = 0; i < 2; ++i) {
    GameObject& row = Card(panel, kVolumes[i].row, x, y + static_cast<float>(i) * (kRowH + kGap), w, kRowH);
    Icon(row, "Icon", 14.0f, 10.0f, 40.0f, 40.0f, kVolumes[i].icon);
    KeyLabel(row, "Label", 62.0f, 6.0f, 200.0f, 44.0f, kVolumes[i].key, 18.0f, FontKind::Bold, HAlign::Left);
    // The bar starts 76 from the left, 14 past the 48-wide button at 14, and w - 152 leaves the
    // same margin on the right.
    Image& level = Bar(row, "Level", 76.0f, 62.0f, w - 152.0f, 20.0f, palette::kLeaf);
    bool music = kVolumes[i].music;
    // The manager is looked up at each tap, and without one the tap does nothing. The row's flag
    // is captured by value because the buttons outlive this loop pass.
    auto step = [music](const char* how) {
      if (music) {
        if (Music_Manager* mm = Music_Manager::Find()) mm->Music_vol(how);
      } else if (SoundManager* sm = SoundManager::Find()) {
        sm->SFX_vol(how);
        sm->FX_oneshot(Clip(Sfx::VolumeSample), 1);
      }
    };
    PicButton(row, "less", 14.0f, 48.0f, 48.0f, "icon/minus", Style::Paper, [step] { step("-"); });
    PicButton(row, "more", w - 62.0f, 48.0f, 48.0f, "icon/plus", Style::Paper, [step] { step("+"); });
    // The bar follows the volume.
    auto& follow = level.gameObject().AddComponent<Animator>();
    follow.AddState({"Follow",
                     1.0f,
                     true,
                     [music](GameObject& o, float) {
                       // A volume may be stored as low as -0.001; the floor turns that into an
                       // empty bar.
                       if (auto* img = o.GetComponent<Image>())
                         img->fillAmount = std::max(0.0f, music ? GV::Music_Sound : GV::FX_Sound);
                     },
                     {}});
    follow.unscaledTime = true;
  }
  return 2.0f * kRowH + kGap;
}

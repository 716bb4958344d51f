/*
 * Start picks a sheet index, and Prepare pairs each renderer with the sheet picture of the same
 * base name. Apply then writes those pairs, either from the single late update or when called from
 * outside.
 */
#include "scenery/RandomLook.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

// "NPC_SPRITES/look3/head" becomes "head"; a name without a slash is returned whole.
std::string_view BaseName(std::string_view picture) {
  size_t slash = picture.rfind('/');
  return slash == std::string_view::npos ? picture : picture.substr(slash + 1);
}

}  // namespace

void RandomLook::Start() {
  if (TestSprite) {
    aussehenZufall = TestInt;
  } else if (!spritesheetname.empty()) {
    aussehenZufall = engine::Engine::Get().sceneryRandom().Range(0, static_cast<int>(spritesheetname.size()));
  }
}

void RandomLook::Prepare() {
  // Set before the range check, so a bad index, or an empty sheet list, warns once and later Apply
  // calls simply have nothing to swap.
  prepared_ = true;
  if (aussehenZufall < 0 || aussehenZufall >= static_cast<int>(spritesheetname.size())) {
    engine::Log().warn("customer look {} does not exist; the customer keeps its pictures", aussehenZufall);
    return;
  }
  const auto& sheet =
      engine::Engine::Get().resources().Sheet("NPC_SPRITES/" + spritesheetname[static_cast<size_t>(aussehenZufall)]);
  std::vector<engine::SpriteRenderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, true);
  for (engine::SpriteRenderer* r : renderers) {
    std::string_view part = BaseName(r->sprite);
    for (const std::string& picture : sheet) {
      if (BaseName(picture) == part) {
        // Keeps a raw pointer, so the renderer must still exist whenever Apply runs.
        swaps_.push_back({r, picture});
        break;
      }
    }
  }
}

void RandomLook::LateUpdate() {
  if (!prepared_) {
    Prepare();
    Apply();
  }
  StopLateUpdates();
}

void RandomLook::Apply() {
  if (!prepared_) Prepare();
  for (Swap& s : swaps_) s.renderer->sprite = s.picture;
}

#pragma once

#include "engine/Object.h"
#include "engine/UI.h"
#include "text/I18n.h"

class MenuAnimator;
class Infobox;
class Wetter;
class TransitionScript;
namespace engine {
class Scene;
}

// A menu sheet's width, and the width inside its side margins.
inline constexpr float kSheetWidth = engine::kViewWidth - 16.0f;
inline constexpr float kSheetInner = kSheetWidth - 32.0f;

// What the panel builders of the management scene share.
struct Mgmt {
  engine::Scene* scene = nullptr;
  int season = 0;
  engine::GameObject* canvas = nullptr;  // "Canvas": main screen, task bar and panels
  engine::GameObject* logic = nullptr;   // "Logic": the scene's non-visual components
  MenuAnimator* menu = nullptr;
  Infobox* box = nullptr;
  Wetter* weather = nullptr;
};

// Each builds one panel below "Canvas" and returns it (inactive until opened).
engine::GameObject& BuildKaufMenu(Mgmt& m);
engine::GameObject& BuildRezeptMenu(Mgmt& m);
engine::GameObject& BuildUpgradeMenu(Mgmt& m);
engine::GameObject& BuildMarketingMenu(Mgmt& m);
engine::GameObject& BuildSettingsMenu(Mgmt& m);
engine::GameObject& BuildPlacesMenu(Mgmt& m);
engine::GameObject& BuildStatsMenu(Mgmt& m);
engine::GameObject& BuildReputationMenu(Mgmt& m);
engine::GameObject& BuildGoalsMenu(Mgmt& m);
engine::GameObject& BuildHelpMenu(Mgmt& m);

// A full-height menu sheet with a title strip and a close control that returns to the
// main screen; slides in and out with its bool `param`.
// With a question key, a "?" control beside the close control explains the panel.
engine::GameObject& Sheet(Mgmt& m, const char* name, TextKey titleKey, const char* param = "BuyMenu",
                          TextKey questionKey = {}, std::vector<TextValue> questionValues = {});

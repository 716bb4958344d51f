#pragma once

#include <functional>

#include "scenes/DayEndPages.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class freigeschalten_Logik;

// The progression part of the day-end scene: a canvas "Report" above the scene's own
// panels with the announcement page, the game summary, the win panel with its lemon rain
// and the season-2 screen, and the freigeschalten_Logik that runs the day-end pass when the
// scene starts. The scene's builder passes its save menu (shown when the report is over).
//
// Controls:
//   Report/BenefitsMenu/Continue      next announcement
//   Report/SpielfazitBox/PlayOn        after the summary: on to the save menu
//   Report/SpielfazitBox/CloseGame     close the game, back to the main menu
//   Report/Winning/Continue            season-2 unlock check, then the save menu
//   Report/S2UnlockedScreen/Continue   on to the save menu
freigeschalten_Logik& BuildDayEndReport(engine::Scene& scene, engine::GameObject* saveMenu);

// What the save menu's continue control runs: the win check first; when it brings up the
// win panel the save menu waits behind it, otherwise `goOn` runs (the save and the closing
// fade back to the management scene).
void SaveMenuContinue(freigeschalten_Logik& logic, const std::function<void()>& goOn);

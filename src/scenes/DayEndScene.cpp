/*
 * Builds the scene that closes a day and wires its parts together. The save menu is made first but
 * hidden, and the report built on top of it receives the menu so that it can show it when its
 * pages are over. From there the menu's Continue runs the win check, and only if no win panel
 * comes up does GameFlow::Leave start the way out. The transition is given GameFlow::FinishDayEnd
 * as its callback.
 */
#include "scenes/DayEndScene.h"

#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "frontend/Infobox.h"
#include "frontend/PanelMotion.h"
#include "frontend/TransitionScript.h"
#include "frontend/UiKit.h"
#include "menus/SaveMenu.h"
#include "progress/freigeschalten_Logik.h"
#include "scenes/DayEndReport.h"
#include "scenes/InfoboxBuilder.h"
#include "state/Game_Variables.h"
#include "state/SceneIndex.h"

using namespace engine;
using namespace widgets;
using namespace uikit;

DayEndScene BuildDayEndScene(Scene& scene) {
  DayEndScene d;
  d.scene = &scene;
  scene.camera.background = palette::kSkyHorizon;
  GameObject& logic = scene.CreateObject("Logic");
  logic.AddComponent<SoundManager>();

  GameObject& canvas = CanvasRoot(scene, "Canvas", 0);
  d.canvas = &canvas;
  // The info boxes come first, so that their start sees the state of the day's start.
  d.infobox = BuildInfobox(scene, {&canvas}).infobox;

  // Background and dusk tint are created before the menu, so they lie behind it, and neither takes
  // part in raycasts, so they catch no taps.
  GameObject& bg = Box(canvas, "Background", 0.0f, 0.0f, kViewWidth, kViewHeight);
  bg.AddComponent<Image>("ui/dayend_bg").raycastTarget = false;
  GameObject& dusk = Box(canvas, "Dusk", 0.0f, 0.0f, kViewWidth, kViewHeight);
  widgets::Shape(dusk, palette::kOrange.WithAlpha(0.25f), 0.0f, 0.0f).raycastTarget = false;

  GameObject& menu = Panel(canvas, "SaveMenu", 28.0f, 170.0f, kViewWidth - 56.0f, 450.0f, "", false);
  // The menu's own width; its children are placed relative to the panel, so the picture is centred
  // with (w - 110) / 2.
  float w = kViewWidth - 56.0f;
  Tr(*menu.Find("Strip/Title")->GetComponent<Text>(), "saveTitle"_k);
  menu.AddComponent<PopIn>();
  auto& save = menu.AddComponent<SaveMenu>();
  d.saveMenu = &menu;
  Icon(menu, "Picture", (w - 110.0f) * 0.5f, 66.0f, 110.0f, 110.0f, "icon/save");
  Text& summary = Title(menu, "Summary", 20.0f, 184.0f, w - 40.0f, 110.0f, "", 24.0f);
  save.Summary = &summary;
  KeyLabel(menu, "SlotLabel", 20.0f, 296.0f, w - 40.0f, 28.0f, "saveSlot"_k, 16.0f);
  Text& slot = Label(menu, "Slot", 20.0f, 322.0f, w - 40.0f, 32.0f, "", 20.0f, FontKind::Bold);
  slot.richText = false;  // the game's name as typed
  slot.wrap = false;
  save.SlotText = &slot;
  // The button callbacks outlive this function, so they hold a copy of this pointer.
  SaveMenu* s = &save;
  Button& saveButton = KeyButton(
      menu, "Save", 40.0f, 364.0f, w - 80.0f, 64.0f, "saveButton"_k, Style::Primary, [s] { s->Speichern(); }, 22.0f);
  // The back key leaves the page the safe way: it saves.
  BackPresses(menu, saveButton);
  saveButton.focusPriority = 1;
  Button& anyway = KeyButton(
      menu, "ContinueWithoutSaving", 40.0f, 436.0f, w - 80.0f, 48.0f, "saveContinueAnyway"_k, Style::Neutral,
      [s] { s->OhneSpeichern(); }, 16.0f);
  save.ContinueWithoutSaving = &anyway.gameObject();

  d.transition = &BuildTransition(scene, &GameFlow::FinishDayEnd);

  // The report pages come first; the pass shows the save menu when they are over.
  menu.SetActive(false);
  freigeschalten_Logik& report = BuildDayEndReport(scene, &menu);
  // The report lives in the scene like the menu, so the callback may keep a reference to it after
  // the builder returns.
  save.Continue = [&report] { SaveMenuContinue(report, [] { GameFlow::Leave(); }); };
  return d;
}

void RegisterDayEndScene(Engine& engine) {
  // The parts returned by the builder are dropped here; the scene owns the objects.
  engine.RegisterScene(BuildIndex(SceneIndex::DayEnd), "DayEnd", [](Scene& s) { BuildDayEndScene(s); });
}

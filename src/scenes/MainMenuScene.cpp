// The main menu (scene 0): title with the joke line, the four menu buttons over the
// animated street, and the first-start language menu. The panels are in
// MainMenuPanels.cpp and MainMenuOptions.cpp, the street in MainMenuBackground.cpp.
//
// Control paths (stable: scripts and tests use them):
//   Canvas/MainMenu/NewGame | Load | Highscores | Settings | Saying
//   Canvas/SeasonMenu/...  Canvas/NewGameMenu/Slot1..3  Canvas/LoadMenu/Slot1..3
//   Canvas/SaveGameWarning/Overwrite | Cancel   Canvas/NameMenu/Name | Mode | Start
//   Canvas/SettingsMenu/...  Canvas/HighscoreMenu/...  Canvas/LanguageMenu/<code>
#include "scenes/MainMenuScene.h"

#include <functional>

#include "audio/SoundClips.h"
#include "audio/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "frontend/LanguageMenu.h"
#include "frontend/MainMenuHandler.h"
#include "frontend/OptionsMenu.h"
#include "frontend/PanelMotion.h"
#include "frontend/TransitionScript.h"
#include "frontend/UiEffects.h"
#include "frontend/UiKit.h"
#include "persist/SaveLoadScript.h"
#include "progress/GameFlow.h"
#include "progress/HighscoreScript.h"
#include "scenes/DevConsole.h"
#include "scenes/MainMenuParts.h"
#include "state/Game_Variables.h"
#include "state/SceneIndex.h"
#include "text/DummerText.h"

using namespace engine;
using namespace widgets;
using namespace uikit;

GameObject& MenuSheet(MainMenu& m, const std::string& name, TextKey titleKey, float y, float h,
                      void (MainMenuHandler::*close)(int)) {
  GameObject& dim = Dimmer(*m.canvas, name + "Dim", 0.5f);
  GameObject& panel = Panel(*m.canvas, name, 16.0f, y, kViewWidth - 32.0f, h, "", true);
  if (GameObject* title = panel.Find("Strip/Title")) Tr(*title->GetComponent<Text>(), titleKey);
  MainMenuHandler* handler = m.handler;
  auto shut = [handler, close] {
    (handler->*close)(0);
    SoundManager::Play(Clip(Sfx::MenuBack));
  };
  if (GameObject* c = panel.FindChild("Close")) c->GetComponent<Button>()->AddListener(shut);
  Animator* motion = &AddSlideMotion(panel, "MenuClose", &dim);
  // The back key closes the sheet on top (they lie in the order of their steps).
  OnBack(panel, shut, [motion] { return motion->GetBool("MenuClose"); });
  return panel;
}

GameObject& MenuDialog(MainMenu& m, const std::string& name, float h) {
  GameObject& dim = Dimmer(*m.canvas, name + "Dim", 0.55f);
  GameObject& box = Box(*m.canvas, name, 36.0f, (kViewHeight - h) * 0.5f, kViewWidth - 72.0f, h);
  widgets::Shape(box, palette::kPaper, 16.0f, 3.0f).bottomBand = 5.0f;
  box.AddComponent<DimWhileShown>().dim = &dim;
  auto& pop = box.AddComponent<UI_PannelSwitchAnim>();
  pop.speed = 0.18f;
  dim.SetActive(false);
  box.SetActive(false);
  m.handler->Dialogs.push_back(&box);
  GameObject* self = &box;
  OnBack(box, [self] {
    SoundManager::Play(Clip(Sfx::MenuBack));
    self->SetActive(false);
  });
  return box;
}

namespace {

// Runs its function once, when the scene starts.
class OnStart : public Component {
 public:
  std::function<void()> start;
  void Start() override {
    if (start) start();
  }
};

// Started again for a switch of the save mode: the settings open again with the switch
// set and say that the games of the other store are kept.
void ReopenAfterSaveModeSwitch(MainMenu& m) {
  GameObject* row = m.canvas->Find("SettingsMenu/Scroll/Rows/SaveModeRow");
  if (!row) return;
  GameObject* hint = row->FindChild("Hint");
  GameObject* kept = row->FindChild("Kept");
  MainMenuHandler* handler = m.handler;
  m.canvas->AddComponent<OnStart>().start = [handler, hint, kept] {
    if (!OptionsMenu::SaveModeSwitched) return;
    OptionsMenu::SaveModeSwitched = false;
    handler->SettingsOpen(1);
    if (hint) hint->SetActive(false);
    if (kept) kept->SetActive(true);
  };
}

// The front screen: emblem, title, the joke line and the four buttons.
void BuildFront(MainMenu& m) {
  GameObject& front = Box(*m.canvas, "MainMenu", 0.0f, 0.0f, kViewWidth, kViewHeight);
  MainMenuHandler* h = m.handler;

  Image& logo = Icon(front, "Logo", 170.0f, 18.0f, 140.0f, 140.0f, "ui/logo_lemon");
  auto& bob = logo.gameObject().AddComponent<ButtonWiggle>();
  bob.wiggleFactor = 0.94f;
  bob.wiggleSpeed = 1.2f;
  Text& title = Title(front, "Title", 20.0f, 146.0f, kViewWidth - 40.0f, 76.0f, "Lemonade", 60.0f, true);
  title.outlineWidth = 5.0f;
  title.wrap = false;

  // The joke line on a ribbon; a tap asks for another one.
  GameObject& ribbon = Box(front, "Saying", 40.0f, 226.0f, kViewWidth - 80.0f, 58.0f);
  Image& band = ribbon.AddComponent<Image>("ui/ribbon");
  band.preserveAspect = false;
  Text& saying = Label(ribbon, "Text", 44.0f, 4.0f, ribbon.size.x - 88.0f, 42.0f, "Make lemonade not war !", 18.0f,
                       FontKind::Bold);
  saying.color = palette::kWhite;
  saying.outlineWidth = 2.0f;
  // A long saying takes a second line on the ribbon rather than shrink.
  auto& joke = front.AddComponent<DummerText>();
  joke.text = &saying;
  Text& version = Label(front, "Version", kViewWidth - 130.0f, kViewHeight - 30.0f, 120.0f, 24.0f, "", 14.0f,
                        FontKind::Bold, HAlign::Right, palette::kWhite);
  version.outlineWidth = 2.0f;
  joke.VersionsNummer = &version;
  auto& wiggle = ribbon.AddComponent<ButtonWiggle>();
  wiggle.wiggleFactor = 0.92f;
  wiggle.wiggleSpeed = 2.5f;
  ribbon.AddComponent<Button>().AddListener([&joke, &wiggle] {
    joke.Neuerspruch();
    wiggle.StartWiggle();
    SoundManager::Play(Clip(Sfx::MenuChoice));
  });

  // The buttons' column: wide enough for the longer names of other languages.
  constexpr float kColX = 60.0f, kColW = kViewWidth - 2.0f * kColX;
  // The way into a new game is the first thing the eye finds: it pulses and wiggles.
  Button& play = KeyButton(
      front, "NewGame", kColX, 318.0f, kColW, 84.0f, "mmNewGame"_k, Style::Primary,
      [h] {
        h->SeasonMenuOpen(1);
        SoundManager::Play(Clip(Sfx::MenuChoice));
      },
      30.0f);
  Icon(play.gameObject(), "Icon", 18.0f, 16.0f, 48.0f, 48.0f, "icon/play");
  play.focusPriority = 1;
  OneLine(play);
  if (GameObject* l = play.gameObject().FindChild("Label")) {
    l->localPosition.x = 74.0f;
    l->size.x = play.gameObject().size.x - 86.0f;
  }
  auto& pulse = play.gameObject().AddComponent<Button_ChangeColor>();
  pulse.TargetColor = Color::Hex("#86D98B");
  pulse.changeSpeed = 0.35f;
  auto& nudge = play.gameObject().AddComponent<ButtonWiggle>();
  nudge.wiggleFactor = 0.93f;
  nudge.wiggleSpeed = 1.6f;

  Button& load = KeyButton(
      front, "Load", kColX, 416.0f, kColW, 66.0f, "mmLoad"_k, Style::Secondary,
      [h] {
        h->LoadMenuOpen(1);
        SoundManager::Play(Clip(Sfx::MenuChoice));
      },
      24.0f);
  Icon(load.gameObject(), "Icon", 18.0f, 12.0f, 38.0f, 38.0f, "icon/save");
  if (GameObject* l = load.gameObject().FindChild("Label")) {
    l->localPosition.x = 62.0f;
    l->size.x = load.gameObject().size.x - 74.0f;
  }

  const float half = (kColW - 12.0f) * 0.5f;
  Button& scores = KeyButton(
      front, "Highscores", kColX, 496.0f, half, 62.0f, "mmHighscores"_k, Style::Paper,
      [h] {
        h->HighscoreOpen(1);
        SoundManager::Play(Clip(Sfx::MenuChoice));
      },
      18.0f);
  Icon(scores.gameObject(), "Icon", 10.0f, 12.0f, 36.0f, 36.0f, "icon/goal");
  Button& settings = KeyButton(
      front, "Settings", kColX + half + 12.0f, 496.0f, half, 62.0f, "mmSettings"_k, Style::Paper,
      [h] {
        h->SettingsOpen(1);
        SoundManager::Play(Clip(Sfx::MenuChoice));
      },
      18.0f);
  Icon(settings.gameObject(), "Icon", 10.0f, 12.0f, 36.0f, 36.0f, "icon/settings");
  for (Button* b : {&scores, &settings}) {
    if (GameObject* l = b->gameObject().FindChild("Label")) {
      l->localPosition.x = 50.0f;
      l->size.x = half - 56.0f;
      l->GetComponent<Text>()->wrap = false;
    }
  }

  // Now and then the emblem bobs and the play button asks to be tapped.
  ButtonWiggle* emblem = &bob;
  ButtonWiggle* ask = &nudge;
  auto& timer = front.AddComponent<Animator>();
  timer.unscaledTime = true;
  timer.AddState({"Wait", 3.2f, true, [](GameObject&, float) {}, {}});
  timer.OnStateEvent("Wait", 0.5f, [emblem] { emblem->StartWiggle(); });
  timer.OnStateEvent("Wait", 0.99f, [ask, h] {
    if (!h->AnyOpen()) ask->StartWiggle();
  });
}

// The first-start language menu: seven flags with the language's own name.
void BuildLanguageMenu(MainMenu& m) {
  GameObject& dim = Dimmer(*m.canvas, "LanguageMenuDim", 0.6f);
  GameObject& menu = Panel(*m.canvas, "LanguageMenu", 24.0f, 110.0f, kViewWidth - 48.0f, 580.0f, "", false);
  if (GameObject* t = menu.Find("Strip/Title")) {
    // Read before any language is chosen: the title speaks several.
    t->GetComponent<Text>()->text = "Language · Sprache · Idioma";
    t->GetComponent<Text>()->align = HAlign::Center;
  }
  menu.AddComponent<DimWhileShown>().dim = &dim;
  menu.AddComponent<PopIn>();
  Image& mascot = Icon(menu, "Mascot", menu.size.x - 120.0f, 470.0f, 108.0f, 120.0f, "ui/mascot_wave");
  mascot.raycastTarget = false;
  setLangSaveLang* lang = m.language;
  const float w = (menu.size.x - 48.0f) * 0.5f;
  for (size_t i = 0; i < setLangSaveLang::kCodes.size(); ++i) {
    std::string code = setLangSaveLang::kCodes[i];
    float x = 16.0f + static_cast<float>(i % 2) * (w + 16.0f);
    float y = 70.0f + static_cast<float>(i / 2) * 100.0f;
    Button& b = MakeButton(menu, code, x, y, w, 86.0f, setLangSaveLang::kNames[i], Style::Paper, 18.0f);
    b.AddListener([lang, code] {
      SoundManager::Play(Clip(Sfx::MenuChoice));
      lang->SetLanguage(code);
    });
    Icon(b.gameObject(), "Flag", (w - 72.0f) * 0.5f, 8.0f, 72.0f, 48.0f, "ui/flag_" + code);
    if (GameObject* l = b.gameObject().FindChild("Label")) {
      l->localPosition.y = 54.0f;
      l->size.y = 28.0f;
    }
  }
  dim.SetActive(false);
  menu.SetActive(false);
  lang->langMenu = &menu;
  m.handler->Dialogs.push_back(&menu);
  // Closed without a choice, the game stays in the language it has.
  GameObject* self = &menu;
  MainMenuHandler* handler = m.handler;
  auto backToSettings = [handler] {
    if (!setLangSaveLang::ReturnToSettings) return;
    setLangSaveLang::ReturnToSettings = false;
    handler->SettingsOpen(1);
  };
  OnBack(menu, [self, backToSettings] {
    self->SetActive(false);
    backToSettings();
  });
  // Started again in the chosen language: the settings it was chosen from open again.
  m.canvas->AddComponent<OnStart>().start = [self, backToSettings] {
    if (!self->activeSelf()) backToSettings();
  };
}

// The back key on the front screen asks whether to quit (where the program can end).
void BuildQuitQuestion(MainMenu& m, GameObject& front) {
  GameObject& box = MenuDialog(m, "QuitBox", 300.0f);
  const float w = box.size.x;
  Icon(box, "Icon", (w - 64.0f) * 0.5f, 16.0f, 64.0f, 64.0f, "icon/home");
  Tr(Title(box, "Title", 16.0f, 84.0f, w - 32.0f, 36.0f, "", 26.0f), "backQuitTitle"_k);
  KeyLabel(box, "Text", 20.0f, 122.0f, w - 40.0f, 80.0f, "backQuitText"_k, 17.0f);
  GameObject* self = &box;
  Button& stay = KeyButton(
      box, "Stay", 16.0f, 218.0f, (w - 44.0f) * 0.5f, 60.0f, "backStay"_k, Style::Primary,
      [self] {
        SoundManager::Play(Clip(Sfx::MenuBack));
        self->SetActive(false);
      },
      20.0f);
  OneLine(stay);
  stay.focusPriority = 1;
  KeyButton(
      box, "Quit", 28.0f + (w - 44.0f) * 0.5f, 218.0f, (w - 44.0f) * 0.5f, 60.0f, "backQuit"_k, Style::Secondary,
      [] { Engine::Get().Quit(); }, 20.0f);
  OnBack(
      front,
      [self] {
        if (!Engine::Get().CanQuit()) return;
        self->SetActive(true);
        if (auto* pop = self->GetComponent<UI_PannelSwitchAnim>()) pop->StartAnim();
        SoundManager::Play(Clip(Sfx::MenuBack));
      },
      {}, BackLayer::kScreen);
}

}  // namespace

void BuildMainMenuScene(Scene& scene) {
  scene.camera.background = palette::kSkyHorizon;
  MainMenu m;
  m.scene = &scene;
  GameObject& logic = scene.CreateObject("Logic");
  m.logic = &logic;
  // Creation order is start order: the stored settings first, then the language.
  m.saver = &logic.AddComponent<SaveLoadScript>();
  auto& lang = logic.AddComponent<setLangSaveLang>();
  lang.startLanguage = true;
  m.language = &lang;
  // Each player has an output of its own.
  scene.CreateObject("SFX").AddComponent<SoundManager>();
  scene.CreateObject("Music").AddComponent<Music_Manager>();
  m.handler = &logic.AddComponent<MainMenuHandler>();
  logic.AddComponent<Set_Resolution>();

  BuildMainMenuBackground(m);
  GameObject& canvas = CanvasRoot(scene, "Canvas", 0);
  m.canvas = &canvas;
  BuildFront(m);
  BuildSeasonMenu(m);
  BuildSlotLists(m);
  BuildNameMenu(m);
  BuildHighscoreMenu(m);
  BuildSettingsMenu(m);
  ReopenAfterSaveModeSwitch(m);
  BuildLanguageMenu(m);
  BuildQuitQuestion(m, *canvas.FindChild("MainMenu"));
  BuildToast(scene);
  BuildDevConsole(scene);
  BuildTransition(scene);
}

void RegisterMainMenuScenes(Engine& engine) {
  engine.RegisterScene(BuildIndex(SceneIndex::MainMenu), "MainMenu", [](Scene& s) { BuildMainMenuScene(s); });
}

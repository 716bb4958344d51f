#include "frontend/TransitionScript.h"

#include "day/Spielzeit.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "menus/Start_Day.h"
#include "persist/SaveLoadScript.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

void TransitionScript::Awake() {
  if (ScreenIN) ScreenIN->gameObject().SetActive(true);
  if (ScreenOUT) ScreenOUT->gameObject().SetActive(true);
}

void TransitionScript::Update() {
  if (!GV::ShowInMenu && ScreenIN) ScreenIN->SetBool("FadeIN", true);
}

void TransitionScript::FadeLvlOut() {
  if (ScreenOUT) ScreenOUT->SetTrigger("LoadLVL");
}

void BackToMainMenu() {
  GV::backtoMain = false;
  engine::Engine& e = engine::Engine::Get();
  if (e.HasScene(0)) {
    e.LoadScene(0);
    return;
  }
  // Without a main menu the closed game's fresh state opens in the management scene.
  engine::Log().warn("there is no main menu scene; the new game opens in the management scene");
  if (e.HasScene(1)) e.LoadScene(1);
}

void loadLVL::OnStateExit() {
  engine::Engine& e = engine::Engine::Get();
  if (GV::backtoMain) {
    BackToMainMenu();
    return;
  }
  engine::Scene* scene = e.ActiveScene();
  if (!scene) return;
  int index = scene->buildIndex();
  if (index == 1 || index == 11) {
    if (auto* start = scene->FindObjectOfType<Start_Day>(true)) start->LoadScene();
  } else if (auto* day = scene->FindObjectOfType<Spielzeit>(true)) {
    day->TagBeenden();
  } else {
    engine::Log().warn("a fade-out ended in scene {} with nothing to do", index);
  }
}

void transition_to_Save_to_Menu::OnStateExit() {
  // A game closed from the day-end scene is not saved: its state is already the reset one,
  // which would overwrite a slot with an empty game.
  if (GV::backtoMain) {
    BackToMainMenu();
    return;
  }
  SaveLoadScript::SaveGame();
  if (GV::Season == 0) engine::Engine::Get().LoadScene(1);
  if (GV::Season == 1) engine::Engine::Get().LoadScene(11);
}

namespace {

engine::GameObject& Screen(engine::GameObject& parent, const char* name) {
  engine::GameObject& o = parent.CreateChild(name);
  o.pivot = {0.0f, 0.0f};
  o.size = {engine::kViewWidth, engine::kViewHeight};
  auto& img = o.AddComponent<engine::Image>();
  img.shape = engine::Shape::RoundRect;
  img.cornerRadius = 0.0f;
  img.color = engine::Color::Hex("#3B2F2F");
  o.AddComponent<engine::CanvasGroup>();
  return o;
}

// Alpha of a black screen; a clear screen lets taps through.
void SetAlpha(engine::GameObject& o, float alpha) {
  if (auto* g = o.GetComponent<engine::CanvasGroup>()) {
    g->alpha = alpha;
    g->blocksRaycasts = alpha > 0.01f;
  }
}

}  // namespace

TransitionScript& BuildTransition(engine::Scene& scene, void (*onFadedOut)()) {
  engine::GameObject& root = scene.CreateObject("Transition");
  root.AddComponent<engine::Canvas>(1000);
  engine::GameObject& in = Screen(root, "ScreenIN");
  engine::GameObject& out = Screen(root, "ScreenOUT");

  auto& inAnim = in.AddComponent<engine::Animator>();
  inAnim.AddState({"Black", 0.0f, false, [](engine::GameObject& o, float) { SetAlpha(o, 1.0f); }, {}});
  inAnim.AddState(
      {"FadeIn", TransitionScript::kFadeIn, false, [](engine::GameObject& o, float t) { SetAlpha(o, 1.0f - t); }, {}});
  inAnim.AddState({"Clear", 0.0f, false, [](engine::GameObject& o, float) { SetAlpha(o, 0.0f); }, {}});
  inAnim.AddTransition({"Black", "FadeIn", "", [](const engine::Animator& a) { return a.GetBool("FadeIN"); }, false});
  inAnim.AddTransition({"FadeIn", "Clear", "", nullptr, true});
  inAnim.unscaledTime = true;

  auto& outAnim = out.AddComponent<engine::Animator>();
  outAnim.AddState({"Clear", 0.0f, false, [](engine::GameObject& o, float) { SetAlpha(o, 0.0f); }, {}});
  outAnim.AddState(
      {"FadeOut", TransitionScript::kFadeOut, false, [](engine::GameObject& o, float t) { SetAlpha(o, t); }, {}});
  outAnim.AddState({"Black", 0.0f, false, [](engine::GameObject& o, float) { SetAlpha(o, 1.0f); }, {}});
  outAnim.AddTransition({"Clear", "FadeOut", "LoadLVL", nullptr, false});
  outAnim.AddTransition({"FadeOut", "Black", "", nullptr, true});
  outAnim.OnStateExit("FadeOut", onFadedOut);
  outAnim.unscaledTime = true;
  SetAlpha(out, 0.0f);

  auto& script = root.AddComponent<TransitionScript>();
  script.ScreenIN = &inAnim;
  script.ScreenOUT = &outAnim;
  return script;
}

/*
 * Lays two view-sized dark screens over a scene and animates their alpha. BuildTransition makes
 * the screens with their animators and hands these to a TransitionScript, which is registered with
 * GameFlow from Awake to OnDestroy. The first screen starts to clear when Update finds
 * GV::ShowInMenu off; the second stays clear until FadeLvlOut fires its trigger, and the end of
 * that fade calls the given function.
 */
#include "frontend/TransitionScript.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

void TransitionScript::Awake() {
  if (ScreenIN) ScreenIN->gameObject().SetActive(true);
  if (ScreenOUT) ScreenOUT->gameObject().SetActive(true);
  GameFlow::SetSceneFade(this);
}

void TransitionScript::OnDestroy() { GameFlow::ForgetSceneFade(this); }

// Setting the bool again on later frames does no harm, as no transition leads out of the Clear
// state.
void TransitionScript::Update() {
  if (!GV::ShowInMenu && ScreenIN) ScreenIN->SetBool("FadeIN", true);
}

void TransitionScript::FadeLvlOut() {
  if (ScreenOUT) ScreenOUT->SetTrigger("LoadLVL");
}

namespace {

engine::CanvasGroup& Screen(engine::GameObject& parent, const char* name) {
  engine::GameObject& o = parent.CreateChild(name);
  o.pivot = {0.0f, 0.0f};
  o.size = {engine::kViewWidth, engine::kViewHeight};
  auto& img = o.AddComponent<engine::Image>();
  img.shape = engine::Shape::RoundRect;
  img.cornerRadius = 0.0f;
  img.color = engine::Color::Hex("#3B2F2F");
  return o.AddComponent<engine::CanvasGroup>();
}

// Alpha of a black screen; a clear screen lets taps through.
void SetAlpha(engine::CanvasGroup& g, float alpha) {
  g.alpha = alpha;
  // Below the threshold a nearly clear screen already lets taps through, so the last moments of a
  // fade-in do not swallow them.
  g.blocksRaycasts = alpha > 0.01f;
}

}  // namespace

TransitionScript& BuildTransition(engine::Scene& scene, void (*onFadedOut)()) {
  engine::GameObject& root = scene.CreateObject("Transition");
  root.AddComponent<engine::Canvas>(1000);
  // Each screen's animator poses its own screen, whose group is known here.
  engine::CanvasGroup* in = &Screen(root, "ScreenIN");
  engine::CanvasGroup* out = &Screen(root, "ScreenOUT");

  // The poses hold a bare pointer to the group, which sits on the same object as the animator that
  // runs them.
  auto& inAnim = in->gameObject().AddComponent<engine::Animator>();
  inAnim.AddState({"Black", 0.0f, false, [in](engine::GameObject&, float) { SetAlpha(*in, 1.0f); }, {}});
  inAnim.AddState({"FadeIn",
                   TransitionScript::kFadeIn,
                   false,
                   [in](engine::GameObject&, float t) { SetAlpha(*in, 1.0f - t); },
                   {}});
  inAnim.AddState({"Clear", 0.0f, false, [in](engine::GameObject&, float) { SetAlpha(*in, 0.0f); }, {}});
  inAnim.AddTransition({"Black", "FadeIn", "", [](const engine::Animator& a) { return a.GetBool("FadeIN"); }, false});
  inAnim.AddTransition({"FadeIn", "Clear", "", nullptr, true});
  inAnim.unscaledTime = true;

  auto& outAnim = out->gameObject().AddComponent<engine::Animator>();
  outAnim.AddState({"Clear", 0.0f, false, [out](engine::GameObject&, float) { SetAlpha(*out, 0.0f); }, {}});
  outAnim.AddState(
      {"FadeOut", TransitionScript::kFadeOut, false, [out](engine::GameObject&, float t) { SetAlpha(*out, t); }, {}});
  // Holds the screen dark after the fade, so the old scene does not show again while the next step
  // gets under way.
  outAnim.AddState({"Black", 0.0f, false, [out](engine::GameObject&, float) { SetAlpha(*out, 1.0f); }, {}});
  outAnim.AddTransition({"Clear", "FadeOut", "LoadLVL", nullptr, false});
  outAnim.AddTransition({"FadeOut", "Black", "", nullptr, true});
  outAnim.OnStateExit("FadeOut", onFadedOut);
  outAnim.unscaledTime = true;
  // Cleared by hand, so this screen does not cover the view before its animator first poses it.
  SetAlpha(*out, 0.0f);

  auto& script = root.AddComponent<TransitionScript>();
  script.ScreenIN = &inAnim;
  script.ScreenOUT = &outAnim;
  return script;
}

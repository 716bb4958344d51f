/*
 * Builds menu motion from small state machines whose states write an object's y position, alpha
 * and tap flags. Each of the three Add functions puts an Animator on its target, registers states
 * that capture their end positions or values, and links them with transitions that read bools set
 * later by the caller. These machines run on unscaled time, so they do not depend on the speed of
 * game time. PopIn runs its own clock in place of an animator, and DimWhileShown just switches a
 * second object along with its own.
 */
#include "frontend/PanelMotion.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UI.h"

namespace {

// Cubic ease-out: quick at first, settling at the end. Half the time gives 1 - 0.5 * 0.5 * 0.5 =
// 0.875 of the way; the clamp stops any overshoot.
float EaseOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
}

// Adds the group only when there is none, so poses can call this on every frame without piling up
// components.
engine::CanvasGroup& Group(engine::GameObject& o) {
  auto* g = o.GetComponent<engine::CanvasGroup>();
  return g ? *g : o.AddComponent<engine::CanvasGroup>();
}

}  // namespace

engine::Animator& AddSlideMotion(engine::GameObject& panel, const std::string& param, engine::GameObject* dim) {
  auto& anim = panel.AddComponent<engine::Animator>();
  anim.unscaledTime = true;
  // The place where the panel stands now becomes its open position, so lay it out before this
  // call.
  float home = panel.localPosition.y;
  float away = engine::kViewHeight + 20.0f;
  // The dim layer's share of its full alpha.
  auto shade = [dim](float k) {
    if (!dim) return;
    // At zero the layer is switched off altogether, not just made clear.
    dim->SetActive(k > 0.0f);
    Group(*dim).alpha = k;
  };
  anim.AddState({"Hidden",
                 0.0f,
                 false,
                 [away, param, shade](engine::GameObject& o, float) {
                   // Entered again on the first frame after opening: stay until it slides.
                   auto* a = o.GetComponent<engine::Animator>();
                   o.localPosition.y = away;
                   // SetSlideOpen sets the bool before it activates the panel, so here an opening
                   // panel already reads true and is not switched off again.
                   if (!a || !a->GetBool(param)) {
                     o.SetActive(false);
                     shade(0.0f);
                   }
                 },
                 {}});
  anim.AddState({"In",
                 0.28f,
                 false,
                 [home, away, shade](engine::GameObject& o, float t) {
                   // Usable while it slides in, so a quick tap is not lost.
                   o.localPosition.y = away + (home - away) * EaseOut(t);
                   Group(o).interactable = true;
                   // The floor of 0.05 keeps the dim layer active from the first frame of the
                   // slide, since shade switches it off at 0.
                   shade(std::max(0.05f, EaseOut(t)));
                 },
                 {}});
  anim.AddState({"Shown",
                 0.0f,
                 false,
                 [home, shade](engine::GameObject& o, float) {
                   o.localPosition.y = home;
                   Group(o).interactable = true;
                   shade(1.0f);
                 },
                 {}});
  anim.AddState({"Out",
                 0.2f,
                 false,
                 [home, away, shade](engine::GameObject& o, float t) {
                   // The square starts slowly and speeds up: at t = 0.5 the panel has gone a
                   // quarter of the way.
                   o.localPosition.y = home + (away - home) * t * t;
                   Group(o).interactable = false;
                   shade(std::max(0.05f, 1.0f - t));
                 },
                 {}});
  auto on = [param](const engine::Animator& a) { return a.GetBool(param); };
  auto off = [param](const engine::Animator& a) { return !a.GetBool(param); };
  // The bool can turn the slide round midway, from In to Out or from Out to In; the links without
  // a condition follow when a state has played out.
  anim.AddTransition({"Hidden", "In", "", on, false});
  anim.AddTransition({"In", "Out", "", off, false});
  anim.AddTransition({"In", "Shown", "", nullptr, true});
  anim.AddTransition({"Shown", "Out", "", off, false});
  anim.AddTransition({"Out", "In", "", on, false});
  anim.AddTransition({"Out", "Hidden", "", nullptr, true});
  // Starts in the closed pose. This must come after home was read, or the panel would take the
  // hidden place for its open one.
  panel.localPosition.y = away;
  panel.SetActive(false);
  shade(0.0f);
  return anim;
}

// Closing leaves the panel active, because its animator still has to play Out; the Hidden state
// then switches it off. A null animator is ignored.
void SetSlideOpen(engine::Animator* anim, const std::string& param, bool open) {
  if (!anim) return;
  anim->SetBool(param, open);
  if (open) anim->gameObject().SetActive(true);
}

// Alpha goes from 1 to 0.4 and back, and the end values of neighbouring states meet: Dimming ends
// at 1 - 0.6 = 0.4, where Brightening starts. Controls lock on the first frame of Dimming and work
// again from the first frame of Brightening.
engine::Animator& AddDimMotion(engine::GameObject& target, const std::string& param) {
  auto& anim = target.AddComponent<engine::Animator>();
  anim.unscaledTime = true;
  auto set = [](engine::GameObject& o, float alpha, bool usable) {
    auto& g = Group(o);
    g.alpha = alpha;
    g.interactable = usable;
    g.blocksRaycasts = usable;
  };
  anim.AddState({"Normal", 0.0f, false, [set](engine::GameObject& o, float) { set(o, 1.0f, true); }, {}});
  anim.AddState(
      {"Dimming", 0.2f, false, [set](engine::GameObject& o, float t) { set(o, 1.0f - 0.6f * t, false); }, {}});
  anim.AddState({"Dimmed", 0.0f, false, [set](engine::GameObject& o, float) { set(o, 0.4f, false); }, {}});
  anim.AddState(
      {"Brightening", 0.2f, false, [set](engine::GameObject& o, float t) { set(o, 0.4f + 0.6f * t, true); }, {}});
  auto on = [param](const engine::Animator& a) { return a.GetBool(param); };
  auto off = [param](const engine::Animator& a) { return !a.GetBool(param); };
  anim.AddTransition({"Normal", "Dimming", "", on, false});
  anim.AddTransition({"Dimming", "Dimmed", "", nullptr, true});
  anim.AddTransition({"Dimmed", "Brightening", "", off, false});
  anim.AddTransition({"Dimming", "Brightening", "", off, false});
  anim.AddTransition({"Brightening", "Normal", "", nullptr, true});
  anim.AddTransition({"Brightening", "Dimming", "", on, false});
  return anim;
}

// The target's present y is taken as its home. Unlike a slide panel it stays active while down, so
// its own animator can see the bools clear and bring it back.
engine::Animator& AddDropMotion(engine::GameObject& target, const std::string& paramA, const std::string& paramB) {
  auto& anim = target.AddComponent<engine::Animator>();
  anim.unscaledTime = true;
  float home = target.localPosition.y;
  float away = engine::kViewHeight + 10.0f;
  auto place = [](engine::GameObject& o, float y, bool usable) {
    o.localPosition.y = y;
    auto& g = Group(o);
    g.interactable = usable;
    g.blocksRaycasts = usable;
  };
  anim.AddState({"Up", 0.0f, false, [place, home](engine::GameObject& o, float) { place(o, home, true); }, {}});
  anim.AddState({"Dropping",
                 0.2f,
                 false,
                 [place, home, away](engine::GameObject& o, float t) { place(o, home + (away - home) * t * t, false); },
                 {}});
  anim.AddState({"Down", 0.0f, false, [place, away](engine::GameObject& o, float) { place(o, away, false); }, {}});
  anim.AddState(
      {"Rising",
       0.25f,
       false,
       [place, home, away](engine::GameObject& o, float t) { place(o, away + (home - away) * EaseOut(t), true); },
       {}});
  // The two tests are exact opposites: with both bools set, clearing one keeps the object down
  // until the other is cleared too.
  auto any = [paramA, paramB](const engine::Animator& a) { return a.GetBool(paramA) || a.GetBool(paramB); };
  auto none = [paramA, paramB](const engine::Animator& a) { return !a.GetBool(paramA) && !a.GetBool(paramB); };
  anim.AddTransition({"Up", "Dropping", "", any, false});
  anim.AddTransition({"Dropping", "Down", "", nullptr, true});
  anim.AddTransition({"Down", "Rising", "", none, false});
  anim.AddTransition({"Dropping", "Rising", "", none, false});
  anim.AddTransition({"Rising", "Up", "", nullptr, true});
  anim.AddTransition({"Rising", "Dropping", "", any, false});
  return anim;
}

// Home is read on the first showing only. An object hidden in mid-rise still has its offset in y,
// and reading that again would move its home lower. Applying at once puts it in the start pose
// without waiting for Update.
void PopIn::OnEnable() {
  if (!haveHome_) {
    homeY_ = gameObject().localPosition.y;
    haveHome_ = true;
  }
  t_ = 0.0f;
  Apply();
}

void PopIn::Update() {
  if (t_ >= 1.0f) return;
  t_ = std::min(1.0f, t_ + engine::Time::unscaledDeltaTime() / duration);
  Apply();
}

// With the default rise it starts 14 below home at alpha 0.25; at t_ = 0.5, k is 0.875, which
// leaves 1.75 to rise and an alpha of about 0.91.
void PopIn::Apply() {
  float k = EaseOut(t_);
  gameObject().localPosition.y = homeY_ + rise * (1.0f - k);
  Group(gameObject()).alpha = 0.25f + 0.75f * k;
}

void DimWhileShown::OnEnable() {
  if (dim) dim->SetActive(true);
}

void DimWhileShown::OnDisable() {
  if (dim) dim->SetActive(false);
}

#pragma once

#include <string>

#include "Fixture.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

// The management scene of a season, loaded and started, with helpers that read its
// controls by path.
class MgmtTest : public GameTest {
 protected:
  using GV = Game_Variables;

  void SetUp() override {
    GameTest::SetUp();
    GV::Language = "en";
  }

  // Loads scene 1 (season 1) or 11 (season 2) and lets it settle.
  void Open(int scene = 1) {
    Load(scene);
    Frames(2);
  }

  template <class T>
  T& Find() {
    T* c = S().FindObjectOfType<T>(true);
    EXPECT_NE(c, nullptr);
    return *c;
  }

  std::string TextOf(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    if (!o) return "<no object " + path + ">";
    auto* t = o->GetComponent<engine::Text>();
    if (!t) t = o->GetComponentInChildren<engine::Text>(true);
    return t ? t->text : "<no text at " + path + ">";
  }
  bool Shown(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    return o && o->activeInHierarchy();
  }
  bool Usable(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    auto* s = o ? o->GetComponent<engine::Selectable>() : nullptr;
    return s && o->activeInHierarchy() && s->IsInteractable();
  }
  // Taps and lets the panels move.
  void TapAndWait(const std::string& path, int frames = 30) {
    Tap(path);
    Frames(frames);
  }
  int Played(int effect) {
    int n = 0;
    for (const auto& p : Audio().played()) n += p.clip == "sfx/" + std::to_string(effect);
    return n;
  }
};

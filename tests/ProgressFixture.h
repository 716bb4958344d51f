#pragma once

#include <string>
#include <vector>

#include "Fixture.h"
#include "audio/SoundManager.h"
#include "engine/UI.h"
#include "frontend/TransitionScript.h"
#include "frontend/Widgets.h"
#include "progress/freigeschalten_Logik.h"
#include "scenes/DayEndReport.h"
#include "state/Game_Variables.h"

// A day-end scene as small as the progression needs: a save menu with its continue
// control, the closing fade that saves and returns to management, a sound player and the
// progression panels. A stub management scene 1 lets the fade end somewhere.
class ProgressTest : public GameTest {
 protected:
  using GV = Game_Variables;
  static constexpr int kDayEnd = 2;

  void SetUp() override {
    GameTest::SetUp();
    RegisterTestScenes();
  }

  void RegisterTestScenes() {
    E().RegisterScene(kDayEnd, "DayEnd", [](engine::Scene& s) {
      s.CreateObject("Sound").AddComponent<SoundManager>();
      engine::GameObject& canvas = widgets::CanvasRoot(s, "Canvas");
      engine::GameObject& save = widgets::Panel(canvas, "SaveMenu", 40, 200, 400, 300, "Save", false);
      save.SetActive(false);
      TransitionScript& fade = BuildTransition(s, &transition_to_Save_to_Menu::OnStateExit);
      freigeschalten_Logik& logic = BuildDayEndReport(s, &save);
      engine::Button& b = widgets::MakeButton(save, "Continue", 100, 200, 200, 54, "Continue");
      b.AddListener([&logic, &fade] { SaveMenuContinue(logic, [&fade] { fade.FadeLvlOut(); }); });
    });
    E().RegisterScene(1, "Management", [](engine::Scene& s) { s.CreateObject("Stub"); });
  }

  // Loads the day-end scene; its first frame runs the day-end pass.
  freigeschalten_Logik& DayEnd() {
    Load(kDayEnd);
    auto* logic = S().FindObjectOfType<freigeschalten_Logik>(true);
    EXPECT_NE(logic, nullptr);
    return *logic;
  }

  // The codes of the day's list, up to the first empty entry.
  static std::vector<int> Codes(const freigeschalten_Logik& logic) {
    std::vector<int> codes;
    for (int c : logic.Benefits) {
      if (c == 0) break;
      codes.push_back(c);
    }
    return codes;
  }

  bool Shown(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
  }
  std::string PictureOf(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    auto* i = o ? o->GetComponent<engine::Image>() : nullptr;
    return i ? i->sprite : "<no image at " + path + ">";
  }

  // Taps through every announcement page; returns how many there were.
  int StepThroughReport(int limit = 100) {
    int pages = 0;
    while (Shown("Report/BenefitsMenu") && pages < limit) {
      Tap("Report/BenefitsMenu/Continue");
      Frames(1);
      ++pages;
    }
    return pages;
  }

  int SoundsPlayed(const std::string& clip) {
    int n = 0;
    for (const auto& p : Audio().played()) n += p.clip == clip;
    return n;
  }
};

/*
 * Sets up the static game variables for a street day and gives tests helpers to follow and judge
 * it. SetUp loads no scene itself, so a test does that before it calls Day or Planner, which
 * dereference whatever the scene search returns. PlayToReport then steps the game one frame at a
 * time until ReportShown sees the report box active.
 */
#pragma once

#include <functional>
#include <string>

#include "Fixture.h"
#include "day/ManMovement.h"
#include "day/SkipDayCostumer.h"
#include "day/Spawner_verteilung.h"
#include "day/Spielzeit.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"

// A street day: stock, recipe and price set, a street scene loaded and played frame by
// frame.
class StreetTest : public GameTest {
 protected:
  using GV = Game_Variables;

  void SetUp() override {
    GameTest::SetUp();
    GV::Language = "en";
    Stock(100, 100, 350, 200);
    Recipe(3, 4, 2);
    GV::PreisproBecher = 0.9f;
  }

  static void Stock(int lemons, int sugar, int ice, int cups) {
    GV::Menge_Zitronen = lemons;
    GV::Menge_Zucker = sugar;
    GV::Menge_Eis = ice;
    GV::Menge_Becher = cups;
  }
  static void Recipe(int lemon, int sugar, int ice) {
    GV::Rezept_Zitrone = lemon;
    GV::Rezept_Zucker = sugar;
    GV::Rezept_Eis = ice;
  }

  bool ReportShown() {
    engine::GameObject* box = S().Find("Canvas/Infobox");
    return box && box->activeInHierarchy();
  }
  Spielzeit& Day() { return *S().FindObjectOfType<Spielzeit>(true); }
  Spawner_verteilung& Planner() { return *S().FindObjectOfType<Spawner_verteilung>(true); }
  std::string TextAt(const std::string& path) {
    engine::GameObject* o = S().Find(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    // A missing object or text gives this marker instead of a crash, so a failed comparison names
    // the path.
    return t ? t->text : "<no text at " + path + ">";
  }
  static int Counter(int i) { return SkipDayCostumer::CostumerEmotionCounter[static_cast<size_t>(i)]; }
  static int Served() { return Counter(0) + Counter(1) + Counter(2) + Counter(3); }
  static int Outcomes() { return Served() + Counter(4) + Counter(5) + Counter(6) + Counter(7); }

  // Plays until the report shows; `each` runs after every frame. False if it never shows.
  bool PlayToReport(const std::function<void()>& each = {}, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (ReportShown()) return true;
      Frames(1);
      if (each) each();
    }
    // The loop looks before it steps, so a report opened by the very last frame is only seen here.
    return ReportShown();
  }
};

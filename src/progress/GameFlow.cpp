#include "progress/GameFlow.h"

#include "day/Spielzeit.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "persist/SaveLoadScript.h"
#include "progress/freigeschalten_Logik.h"
#include "progress/summaryScript.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"

using GV = Game_Variables;

namespace {

engine::Engine& E() { return engine::Engine::Get(); }

}  // namespace

void GameFlow::Load(int buildIndex) { E().LoadScene(buildIndex); }

void GameFlow::ToManagement() {
  const int scene = ManagementScene(GV::Season);
  if (scene < 0) {
    engine::Log().warn("season {} has no management scene; the scene stays", GV::Season);
    return;
  }
  Load(scene);
}

bool GameFlow::CanPlaySeason(int season) {
  const int scene = ManagementScene(season);
  return scene >= 0 && E().HasScene(scene);
}

void GameFlow::ToMainMenu() {
  GV::backtoMain = false;
  if (E().HasScene(BuildIndex(SceneIndex::MainMenu))) {
    Load(BuildIndex(SceneIndex::MainMenu));
    return;
  }
  // Without a main menu the closed game's fresh state opens in the management scene.
  engine::Log().warn("there is no main menu scene; the new game opens in the management scene");
  if (E().HasScene(BuildIndex(SceneIndex::Management))) Load(BuildIndex(SceneIndex::Management));
}

void GameFlow::StartNewGame() {
  GV::StartLikeEveryNewGame();
  if (GV::Season == 0 && E().HasScene(BuildIndex(SceneIndex::Tutorial))) {
    Load(BuildIndex(SceneIndex::Tutorial));
    return;
  }
  ToManagement();
}

void GameFlow::FinishTutorial(bool watched) {
  if (watched) {
    GV::Geld = StartingGift::kGeld;
    GV::Menge_Zitronen += StartingGift::kZitronen;
    GV::Menge_Zucker += StartingGift::kZucker;
    GV::Menge_Eis += StartingGift::kEis;
    GV::Menge_Becher += StartingGift::kBecher;
  }
  GV::Spieltag = 0;
  // The slot still holds the game as it was begun: the gift must outlive a game closed (or
  // lost) before its first day ends.
  Save();
  Leave();
}

void GameFlow::OpenDay() {
  const int street = StreetScene(GV::Season, GV::WelchesLVL);
  if (street < 0 || !E().HasScene(street)) {
    engine::Log().error("location {} of season {} has no street scene", GV::WelchesLVL, GV::Season);
    return;
  }
  lvl_Parameter::Standkosten();
  GV::PotentielleKunden = 0;
  GV::bedienteKunden = 0;
  GV::Einnahmen = 0.0f;
  GV::ReputationsSaldo = 0.0f;
  Load(street);
}

void GameFlow::CloseDay() {
  engine::Scene* scene = E().ActiveScene();
  Spielzeit* day = scene ? scene->FindObjectOfType<Spielzeit>(true) : nullptr;
  if (!day) {
    engine::Log().warn("a fade-out ended in scene {} with nothing to do", scene ? scene->buildIndex() : -1);
    return;
  }
  day->TagBeenden();
  Load(BuildIndex(SceneIndex::DayEnd));
}

void GameFlow::FinishDayEnd() {
  if (GV::backtoMain) {
    ToMainMenu();
    return;
  }
  Save();
  ToManagement();
}

bool GameFlow::Save() { return SaveLoadScript::SaveGame(); }

void GameFlow::CountDay() {
  GV::Spieltag += 1;
  dayCountedIn_ = E().SceneLoads();
}

bool GameFlow::SaveOnQuit() {
  engine::Scene* scene = E().ActiveScene();
  // A game being closed has its reset state, which must not replace the slot.
  if (!scene || GV::backtoMain) return true;
  if (scene->buildIndex() == BuildIndex(SceneIndex::DayEnd)) return SaveFinishedDay(*scene);
  if (Spielzeit* day = scene->FindObjectOfType<Spielzeit>(true); day && day->infoboxActivate) {
    // The day's report is up: the day is played, so it is closed and kept as the day-end
    // pages would keep it.
    engine::Log().info("the window closes on the day's report; the day is closed and saved");
    day->TagBeenden();
    return SaveFinishedDay(*scene);
  }
  if (!IsManagementScene(scene->buildIndex())) return true;
  engine::Log().info("the window closes in the management scene; the game is saved");
  // The day this scene counted has not been played: the slot keeps the number the day end
  // stored, so that loading it counts the same day once more and none is skipped.
  if (dayCountedIn_ != E().SceneLoads()) return Save();
  const int counted = GV::Spieltag;
  GV::Spieltag = counted - 1;
  // The forecast drawn for that day is kept beside the save, so the restart opens the same day.
  const bool saved = SaveLoadScript::SaveGame(true);
  GV::Spieltag = counted;
  return saved;
}

bool GameFlow::SaveFinishedDay(engine::Scene& scene) {
  freigeschalten_Logik* pass = scene.FindObjectOfType<freigeschalten_Logik>(true);
  if (!pass) {
    // The street's report: the day-end pass has not run yet; it runs without its pages.
    // Kept inactive, so that it never starts a second pass should the scene play on (a
    // browser page that saved on its way out and was brought back).
    engine::GameObject& holder = scene.CreateObject("DayEndPassOnQuit");
    holder.SetActive(false);
    pass = &holder.AddComponent<freigeschalten_Logik>();
    pass->Tagesabschluss();
  }
  engine::Log().info("the window closes after day {}; its news take effect and the game is saved", GV::Spieltag);
  pass->AuswirkenBisZumEnde();
  return Save();
}

void GameFlow::AfterFadeOut() {
  if (GV::backtoMain) {
    ToMainMenu();
    return;
  }
  engine::Scene* scene = E().ActiveScene();
  if (!scene) return;
  if (IsManagementScene(scene->buildIndex())) {
    OpenDay();
  } else if (scene->buildIndex() == BuildIndex(SceneIndex::Tutorial)) {
    ToManagement();
  } else {
    CloseDay();
  }
}

void GameFlow::Leave() {
  if (fade_) {
    fade_->FadeOut();
  } else {
    // A scene without a fade still has to leave.
    AfterFadeOut();
  }
}

bool GameFlow::CloseFinishedGame() {
  if (!Save()) return false;
  CloseGame();
  return true;
}

void GameFlow::CloseGame() {
  closeGameHandler::ResetGameValues();
  // The end notice belonged to the game closed; the next one must not open with it.
  GV::WinningAnzeige = false;
  engine::Log().info("Spiel geschlossen");
  Leave();
}

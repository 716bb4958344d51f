#pragma once

#include <cstdint>

#include "state/SceneIndex.h"

namespace engine {
class Scene;
}

// A scene's fade as the flow sees it: it animates the way out, then calls back the flow
// step the scene was built with (GameFlow::AfterFadeOut, or FinishDayEnd in the day end).
class SceneFade {
 public:
  virtual void FadeOut() = 0;

 protected:
  ~SceneFade() = default;
};

// What a player who watched the tutorial to its end starts with: the money is set to
// kGeld and the supplies are added to the stock.
struct StartingGift {
  static constexpr float kGeld = 30.0f;
  static constexpr int kZitronen = 10;
  static constexpr int kZucker = 15;
  static constexpr int kEis = 30;
  static constexpr int kBecher = 25;
};

// The one owner of the game flow: which scene comes next, when a day opens and closes,
// when the game is saved and how a game ends. Controls and fades call these steps; no
// other game file loads a scene of play.
//
// A day: management --(day start, fade)--> OpenDay --> street --(report, fade)--> CloseDay
// --> day end (its start runs the day-end pass) --(save menu, fade)--> FinishDayEnd -->
// management of the season. CloseGame leads from any of them to the main menu.
class GameFlow {
 public:
  // The management scene of the current season (no change for a season other than 0, 1).
  static void ToManagement();
  // Whether this build has the management scene of a season, so that a game of that
  // season can be played on.
  static bool CanPlaySeason(int season);
  // The main menu after a game was closed; the management scene while there is none.
  static void ToMainMenu();
  // The first scene of a new game: the tutorial for season 1 when the game has it.
  static void StartNewGame();
  // The end of the tutorial: the starting gift when it was watched, the day count back to
  // 0 (the management scene counts the first day), the game saved, then on through the
  // scene's fade to the management scene.
  static void FinishTutorial(bool watched);

  // After the management scene's fade: charges the rent, clears the day's values and
  // loads the street of the chosen location. No rent for a location without a street.
  static void OpenDay();
  // After the street's fade: the day close folds the day into the game (Spielzeit) and
  // the day-end scene loads.
  static void CloseDay();
  // After the day-end scene's fade: the game is saved and the season's management scene
  // loads; a closed game is not saved (its state is the reset one) and goes to the menu.
  static void FinishDayEnd();
  // Saves the game into its slot; false when the write failed.
  static bool Save();
  // The management scene counts the coming day as it starts: the day number rises by one.
  static void CountDay();
  // The window is closing: in the management scene the game is saved as the day end saves
  // it, so nothing bought since is lost, with the day number the day end stored (the next
  // management start counts the day again). False when that save failed (true when nothing
  // needed saving).
  // On the day's report or the day-end pages the finished day is saved as "Save and go on"
  // would save it, with the news not yet read taking effect first.
  static bool SaveOnQuit();

  // What the end of a fade-out in play does: the main menu after a game was closed, the
  // day from the management scene, the management scene from the tutorial, the day close
  // from a street.
  static void AfterFadeOut();
  // Leaves the scene through its fade, or at once when it has none.
  static void Leave();
  // Closes the game: the state goes back to the start of a game, then the scene is left
  // for the main menu.
  static void CloseGame();
  // Closes a game that has just ended (the summary after its last day): it is saved first,
  // as the save menu would, so the day played last is not lost. False when that save failed;
  // the game then stays open.
  static bool CloseFinishedGame();

  // The fade of the scene being played; a fade that goes away forgets itself.
  static void SetSceneFade(SceneFade* fade) { fade_ = fade; }
  static void ForgetSceneFade(const SceneFade* fade) {
    if (fade_ == fade) fade_ = nullptr;
  }
  // Forgets which scene counted the day (a fresh process, for tests).
  static void ResetClassState() { dayCountedIn_ = 0; }

 private:
  // Saves the day just played, the day-end pass's unread news applied (run here first when
  // the scene is the street's report).
  static bool SaveFinishedDay(engine::Scene& scene);
  static void Load(int buildIndex);
  static inline SceneFade* fade_ = nullptr;
  // The scene load (Engine::SceneLoads) whose management scene counted the day; 0: none.
  static inline uint64_t dayCountedIn_ = 0;
};

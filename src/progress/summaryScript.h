#pragma once

#include "engine/Object.h"

namespace engine {
class Text;
}

// The game summary at the end of a 100-day game: heading, thirteen statistics lines and
// the points; it enters the game into the highscores once, when the panel first shows.
class summaryScript : public engine::Component {
 public:
  engine::Text* Ueberschrift = nullptr;
  engine::Text* StatsText = nullptr;
  engine::Text* Punkte = nullptr;
  engine::Text* HighscoreText = nullptr;  // filled by the highscore entry, not here

  void Start() override;

  // The statistics lines as the panel shows them.
  static std::string StatsLines();
  // Average satisfaction in percent: each served customer gives up to three points.
  static float Kundenzufriedenheitsdurchschnitt(int Zufriedenheit, int Kunden);
};

// The close-game control: GameFlow::CloseGame, whose reset is ResetGameValues.
class closeGameHandler : public engine::Component {
 public:
  void resetGameStats();
  // The reset alone, without the scene change.
  static void ResetGameValues();
};

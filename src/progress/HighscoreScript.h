#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Text;
}

// The three top-five highscore lists (one per game mode) in the file "/Highscore.sav" of
// the data folder: lists joined by "%Liste%", entries by "%Score%", the fields of an entry
// (name, points, money) by "%Wert%". The lists are class-wide, so every instance works on
// the same ones; the main-menu instance loads them, the others enter games.
class HighscoreScript : public engine::Component {
 public:
  static inline const std::string FileName = "/Highscore.sav";
  static inline const std::string kListe = "%Liste%";
  static inline const std::string kScore = "%Score%";
  static inline const std::string kWert = "%Wert%";
  // The lists written when there is no file yet, in game-mode order.
  static const std::array<std::string, 3> kBuiltIn;

  bool ImMainMenu = false;
  engine::Text* Title = nullptr;
  std::array<engine::Text*, 5> Namen{};
  std::array<engine::Text*, 5> Punkte{};
  std::array<engine::Text*, 5> Geld{};
  std::string TrennerListe = kListe;
  std::string TrennerScore = kScore;
  std::string TrennerWert = kWert;
  engine::Text* HighscoreText = nullptr;

  static inline std::vector<std::string> Listen;
  static inline std::vector<std::string> Highscore;
  static inline std::vector<std::string> Werte;
  static inline bool HighscoreEintrag = false;
  // 0-based place of the last game entered, or 5 when it did not place.
  static inline int HighscorePlazierung = 0;
  static inline int Auswahl = 0;

  void Start() override;

  static void CreateHighScoreList();
  static void InitialisierenHighscore();
  // Loads the lists unless they are loaded already; creates the file when it is missing.
  static void EnsureLoaded();
  void Highscoreanzeige(int Anzeige);
  void HighscoreListeEintragen() { Eintragen(HighscoreText); }
  // Enters the current game into the list of its mode; `text` (may be null) gets the line
  // that tells the place.
  static void Eintragen(engine::Text* text);

  // Reads a highscore file text into three sound lists. A list that is whole is kept as it
  // stands; a damaged one is rebuilt from the entries that can still be read, topped up
  // with the built-in entries of its places. `damage` gets one line per fault found.
  static std::array<std::string, 3> ReadLists(std::string_view text, std::vector<std::string>* damage);
  static std::string FileText(const std::vector<std::string>& lists);

  static void ResetClassState();

 private:
  static void Write();
};

// Splits a text at every occurrence of a separator, keeping empty parts.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator);

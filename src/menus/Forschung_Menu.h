#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "state/Catalogue.h"

namespace engine {
class Text;
class Image;
class Button;
}  // namespace engine

// The research menu driven by the catalogue records: one line per page, its next step
// with price, days and bonus.
class Forschung_Menu : public engine::Component {
 public:
  std::vector<SO_Research> researchOptions;
  int MenuIndex = 0;
  engine::Text* Title = nullptr;
  engine::Text* Coast = nullptr;
  engine::Text* Duration = nullptr;
  engine::Text* Bonus = nullptr;
  engine::Text* Stage = nullptr;
  engine::Image* icon = nullptr;
  engine::Button* BuyButton = nullptr;
  engine::GameObject* durationIcon = nullptr;
  engine::GameObject* anim = nullptr;

  void OnEnable() override { RefreshScreen(); }
  // Money changes elsewhere (a purchase, a campaign) keep the buy control honest.
  void Update() override;
  void RefreshScreen();
  void Navigation(bool next);
  void BuyResearch();
  int getCurResearchIndex() const;
  // The level of a line by its index in the menu (0 productivity, 1 sales, 2 marketing,
  // 3 negotiation); 0 for any other index.
  static int LevelOf(int menuIndex);
  // What a step gives, in the current language.
  static std::string BonusText(const ResearchOBJ& step);
};

// The research menu with fixed texts: four line pages with their buy controls.
class Forschungs_Optionen : public engine::Component {
 public:
  engine::GameObject* Productivity = nullptr;
  engine::GameObject* Verhandlung = nullptr;
  engine::GameObject* Vermarktung = nullptr;
  engine::GameObject* Verkauf = nullptr;
  engine::GameObject* ProducitivityButton = nullptr;
  engine::GameObject* VerhandlungButton = nullptr;
  engine::GameObject* VermarktungButton = nullptr;
  engine::GameObject* VerkaufButton = nullptr;
  engine::Text* productivity_Beschreibung = nullptr;
  engine::Text* productivity_Title = nullptr;
  engine::Text* Verhandlung_Beschreibung = nullptr;
  engine::Text* Verhandlung_title = nullptr;
  engine::Text* Vermarktung_beschreibung = nullptr;
  engine::Text* Vermarktung_title = nullptr;
  engine::Text* Verkauf_beschreibung = nullptr;
  engine::Text* Verkauf_title = nullptr;
  int MenüINT = 1;

  void Start() override;
  void Update() override;
  void more();
  void less();
  void Forschungkaufen(const std::string& Forschung);
  // Fills the four pages' texts (once, at the start).
  void Zuordnung();
  void ButtonAusblenden();
  void Ausblenden();

  // Title and description of a line (0 productivity, 1 negotiation, 2 marketing,
  // 3 sales) at the current level.
  static void LineTexts(int line, std::string& title, std::string& description);
};

// Shows the research options while nothing runs, else the running research.
class laufende_Forschung_Script : public engine::Component {
 public:
  engine::GameObject* ForschungsOptionen = nullptr;
  engine::GameObject* laufendeForschung = nullptr;
  engine::Text* ForschungTitle = nullptr;
  engine::Text* ForschungText = nullptr;
  engine::Image* Forschungsbild = nullptr;
  std::array<std::string, 4> Forschungsbilder = {"research/productivity", "research/negotiation", "research/marketing",
                                                 "research/sales"};
  engine::Text* SliderText = nullptr;
  engine::Image* Slider = nullptr;

  void Update() override;
  // Days of the step `WelcheForschung`, or i when it names none.
  static int WieLangeForschen(int i);
};

// The progress of the running research: bar, days left and its name.
class Aktuelle_Forschung : public engine::Component {
 public:
  engine::Text* ForschungsText = nullptr;
  engine::Text* RestzeitText = nullptr;
  engine::Text* RestzeitText2 = nullptr;
  engine::Image* FortschrittSlider = nullptr;
  engine::Image* Fortschrittbalken2 = nullptr;
  engine::GameObject* Fortschrittbalken = nullptr;
  engine::GameObject* ForschungsAnim = nullptr;
  int GesammtForschungsdauer = 0;
  float ProzentErforscht = 0.0f;
  int Hilfsvariable = 0;

  void Start() override;
  void Update() override;
  void Forschungsanzeige();
  void RestzeitTextAnzeige();
  void NameText();
};

/*
 * Sells research steps through two menus and shows the one that runs. Both buying methods,
 * Forschung_Menu::BuyResearch and Forschungs_Optionen::Forschungkaufen, take the money and write
 * the same globals: the running flag, the step's id and its days. laufende_Forschung_Script reads
 * the flag in each Update to swap the options for the running view, while Aktuelle_Forschung draws
 * the progress from the id and the days left. A line's level doubles as the index of its next
 * step. The two menus number their lines differently, so an index of one must not go to the
 * other's helpers.
 */
#include "menus/Forschung_Menu.h"

#include "audio/SoundManager.h"
#include "engine/UI.h"
#include "frontend/Infobox.h"
#include "frontend/PagedMenu.h"
#include "state/Catalogue.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

// The catalogue's steps of a line of this menu (0 productivity, 1 negotiation, 2 marketing,
// 3 sales; the catalogue orders them productivity, sales, marketing, negotiation).
const std::vector<ResearchOBJ>& Ladder(int line) {
  static constexpr size_t kCatalogueLine[4] = {0, 3, 2, 1};
  return Catalogue::Research()[kCatalogueLine[line]].Objects;
}

// The level starts at 0 and is the index of the next step to buy, so a level equal to the ladder's
// size means a finished line. Numbers outside 0 to 2 fall to sales.
int& LevelOfLine(int line) {
  switch (line) {
    case 0:
      return GV::Forschung_Produktivität;
    case 1:
      return GV::Forschung_Verhandlungsgeschick;
    case 2:
      return GV::Forschung_Vermarktung;
    default:
      return GV::Forschung_Verkauf;
  }
}

// Negotiation steps alternate between naming the purchase discount (steps 1, 3, 5) and the
// customers' price tolerance (2, 4, 6) of the level they reach.
std::string Bonus(int line, int step) {
  switch (line) {
    case 0:
      return I18n::T("researchBonusNewUpgrades"_k);
    case 1: {
      // step counts from 0, but the bonus belongs to the level reached: step 0 reads level 1 and
      // names its purchase discount, step 1 reads level 2 and names its price tolerance.
      NegotiationBonus b = Catalogue::Negotiation(step + 1);
      if (step % 2 == 0) return I18n::Format("researchBonusPurchase"_k, {I18n::Percent(b.purchaseDiscount)});
      return I18n::Format("researchBonusCustomerPrice"_k, {I18n::Percent(b.priceTolerance)});
    }
    case 2:
      return I18n::T("researchBonusNewAdverts"_k);
    default:
      return I18n::T("researchBonusOneCup"_k);
  }
}

// The line of a running step, with the id of its first step.
struct Running {
  TextKey titleKey;
  TextKey textKey;
  // Index into laufende_Forschung_Script::Forschungsbilder, whose order must stay the same as
  // here.
  int picture;
  int first;
};
// Finds the line by fixed id ranges, which must agree with the ids in the catalogue. Ids 1 to 18
// have a row; 0 and others give null. The row is static, so the pointer stays valid and is not the
// caller's to free.
const Running* RunningOf(int id) {
  static constexpr Running kRunning[4] = {
      {"Produktivität"_k, "reSearchProduktiviät"_k, 0, 1},
      {"Verhandlungsgeschick"_k, "reSearchVerhandlungsgeschick"_k, 1, 5},
      {"Vermarktung"_k, "reSearchVermarktung"_k, 2, 11},
      {"Verkauf"_k, "reSearchVerkauf"_k, 3, 15},
  };
  if (id >= 1 && id <= 4) return &kRunning[0];
  if (id >= 5 && id <= 10) return &kRunning[1];
  if (id >= 11 && id <= 14) return &kRunning[2];
  if (id >= 15 && id <= 18) return &kRunning[3];
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- record-driven menu

std::string Forschung_Menu::BonusText(const ResearchOBJ& step) {
  const int id = step.Game_Var_Welche_Forschung;
  // Negotiation ids 5 to 10 become levels 1 to 6, so id 7 asks for level 3. Steps of other lines
  // use level 0, because the same four values are passed whatever the step.
  const int level = id >= 5 && id <= 10 ? id - 4 : 0;
  const NegotiationBonus b = Catalogue::Negotiation(level);
  // Sales ids 15 to 18 become 6 to 9 cups; other steps pass 0.
  const int cups = id >= 15 && id <= 18 ? id - 9 : 0;
  return I18n::Format(step.Bonus,
                      {I18n::Percent(b.purchaseDiscount), I18n::Percent(b.priceTolerance), level + 1, cups});
}

int Forschung_Menu::getCurResearchIndex() const { return LevelOf(MenuIndex); }

// researchOptions must be filled in this order, or a page shows one line with the level of
// another. LevelOfLine has sales and negotiation the other way round.
int Forschung_Menu::LevelOf(int menuIndex) {
  switch (menuIndex) {
    case 0:
      return GV::Forschung_Produktivität;
    case 1:
      return GV::Forschung_Verkauf;
    case 2:
      return GV::Forschung_Vermarktung;
    case 3:
      return GV::Forschung_Verhandlungsgeschick;
    default:
      return 0;
  }
}

// Redraws the page from MenuIndex and the line's level. On a line of 4 steps, level 1 offers the
// step at index 1 and shows the stage "1 / 4", which counts finished steps; level 4 has no next
// step, so button, days and bonus disappear.
void Forschung_Menu::RefreshScreen() {
  if (MenuIndex < 0 || MenuIndex >= static_cast<int>(researchOptions.size())) return;
  // Switched off here and on again at the end, so each refresh activates it anew even if it was
  // already on.
  if (anim) anim->SetActive(false);
  const SO_Research& line = researchOptions[static_cast<size_t>(MenuIndex)];
  int n = static_cast<int>(line.Objects.size());
  int k = getCurResearchIndex();
  if (Title) Title->text = I18n::T(line.ResearchName_Key);
  if (icon) icon->sprite = line.Icon;
  if (k >= 0 && k < n) {
    const ResearchOBJ& step = line.Objects[static_cast<size_t>(k)];
    if (Coast) Coast->text = I18n::Money(static_cast<float>(step.coast));
    if (BuyButton) {
      // A purchase or a finished line hides the button, so it has to be switched on again here.
      BuyButton->gameObject().SetActive(true);
      BuyButton->interactable = GV::Geld >= static_cast<float>(step.coast);
    }
    if (durationIcon) durationIcon->SetActive(true);
    if (Duration) Duration->text = I18n::Plural("daysCount"_plural, step.duration);
    if (Bonus) Bonus->text = BonusText(step);
  } else {
    if (BuyButton) BuyButton->gameObject().SetActive(false);
    if (durationIcon) durationIcon->SetActive(false);
    if (Bonus) Bonus->text.clear();
    if (Duration) Duration->text.clear();
  }
  if (Stage) Stage->text = std::to_string(k) + " / " + std::to_string(n);
  if (anim) anim->SetActive(true);
}

void Forschung_Menu::Update() {
  if (!BuyButton || MenuIndex < 0 || MenuIndex >= static_cast<int>(researchOptions.size())) return;
  const SO_Research& line = researchOptions[static_cast<size_t>(MenuIndex)];
  int k = getCurResearchIndex();
  // A finished line has no price to compare, so its hidden button is left alone.
  if (k >= 0 && k < static_cast<int>(line.Objects.size()))
    BuyButton->interactable = GV::Geld >= static_cast<float>(line.Objects[static_cast<size_t>(k)].coast);
}

void Forschung_Menu::Navigation(bool next) {
  // With no options the upper bound is -1; RefreshScreen's bounds check then stops before any
  // access.
  MenuIndex = paged::Step(MenuIndex, next, 0, static_cast<int>(researchOptions.size()) - 1);
  RefreshScreen();
}

// Starts the next step of the shown line. Every check comes before the first write, so a refused
// press changes nothing. The level is not raised here: only the id and the days are stored for the
// research to run.
void Forschung_Menu::BuyResearch() {
  if (MenuIndex < 0 || MenuIndex >= static_cast<int>(researchOptions.size())) return;
  const SO_Research& line = researchOptions[static_cast<size_t>(MenuIndex)];
  int k = getCurResearchIndex();
  if (k < 0 || k >= static_cast<int>(line.Objects.size())) return;
  const ResearchOBJ& step = line.Objects[static_cast<size_t>(k)];
  // Two presses can land in one frame, before the options give way to the running view:
  // only one research runs, and only money that is there is spent.
  if (GV::laufende_Forschung || GV::Geld < static_cast<float>(step.coast)) return;
  GV::laufende_Forschung = true;
  GV::Geld -= static_cast<float>(step.coast);
  // The event carries the change, not the balance: a cost of 200 is sent as -200.
  GameEvents::MoneyChanged.Raise(-static_cast<float>(step.coast));
  SoundManager::Play(Sfx::Purchase);
  GV::WelcheForschung = step.Game_Var_Welche_Forschung;
  GV::RestForschungsTage = step.duration;
  if (BuyButton) BuyButton->gameObject().SetActive(false);
}

// ---------------------------------------------------------------- fixed-text menu

void Forschungs_Optionen::LineTexts(int line, std::string& title, std::string& description) {
  const std::vector<ResearchOBJ>& ladder = Ladder(line);
  int steps = static_cast<int>(ladder.size());
  int level = LevelOfLine(line);
  // At level 2 of 4 the step at index 2 is described and the title gets 3 and 4, since it counts
  // the step on offer. A finished line falls through and gets 4 and 4.
  if (level >= 0 && level < steps) {
    const ResearchOBJ& s = ladder[static_cast<size_t>(level)];
    // The price shown is the price charged.
    description = I18n::Format("researchPanel"_k, {I18n::Money(static_cast<float>(s.coast)),
                                                   I18n::Plural("daysCount"_plural, s.duration), Bonus(line, level)});
    title = I18n::Format("researchLevelOf"_k, {level + 1, steps});
    return;
  }
  static constexpr TextKey kDone[4] = {"researchDoneProductivity"_k, "researchDoneNegotiation"_k,
                                       "researchDoneMarketing"_k, "researchDoneSales"_k};
  description = I18n::T(kDone[line]);
  title = I18n::Format("researchLevelOf"_k, {steps, steps});
}

void Forschungs_Optionen::Start() {
  MenüINT = 1;
  Zuordnung();
}

void Forschungs_Optionen::Zuordnung() {
  // Both arrays follow the numbering of LineTexts, negotiation before marketing and sales; a
  // different order would put texts on the wrong page. The texts show the levels at the time of
  // the call.
  engine::Text* const titles[4] = {productivity_Title, Verhandlung_title, Vermarktung_title, Verkauf_title};
  engine::Text* const texts[4] = {productivity_Beschreibung, Verhandlung_Beschreibung, Vermarktung_beschreibung,
                                  Verkauf_beschreibung};
  for (int line = 0; line < 4; ++line) {
    std::string title, text;
    LineTexts(line, title, text);
    if (titles[line]) titles[line]->text = title;
    if (texts[line]) texts[line]->text = text;
  }
}

void Forschungs_Optionen::Update() {
  engine::GameObject* pages[4] = {Productivity, Verhandlung, Vermarktung, Verkauf};
  // Paging only hides the pages, so this is where the chosen one appears. MenüINT counts from 1,
  // the array from 0.
  if (MenüINT >= 1 && MenüINT <= 4 && pages[MenüINT - 1]) pages[MenüINT - 1]->SetActive(true);
  ButtonAusblenden();
}

// The limits are the step counts of the lines, four, six, four and four, as in the id ranges of
// RunningOf. Buttons are only switched off here, so one hidden stays hidden until something else
// shows it.
void Forschungs_Optionen::ButtonAusblenden() {
  if (ProducitivityButton && GV::Forschung_Produktivität > 3) ProducitivityButton->SetActive(false);
  if (VerhandlungButton && GV::Forschung_Verhandlungsgeschick == 6) VerhandlungButton->SetActive(false);
  if (VerkaufButton && GV::Forschung_Verkauf == 4) VerkaufButton->SetActive(false);
  if (VermarktungButton && GV::Forschung_Vermarktung == 4) VermarktungButton->SetActive(false);
}

void Forschungs_Optionen::Ausblenden() {
  for (engine::GameObject* page : {Productivity, Verhandlung, Vermarktung, Verkauf})
    if (page) page->SetActive(false);
}

// "more" pages back and "less" forward, as the controls were named.
void Forschungs_Optionen::more() {
  // The bounds 1 and 4 belong to the four pages in Update; a new page needs both paging methods
  // changed.
  MenüINT = paged::Step(MenüINT, false, 1, 4);
  Ausblenden();
}

void Forschungs_Optionen::less() {
  MenüINT = paged::Step(MenüINT, true, 1, 4);
  Ausblenden();
}

// The argument must match a line's name exactly, capitals and umlaut included; an unknown name is
// ignored. As in the other menu, buying starts the research but leaves the level as it is.
void Forschungs_Optionen::Forschungkaufen(const std::string& Forschung) {
  int line = Forschung == "Produktivität"          ? 0
             : Forschung == "Verhandlungsgeschick" ? 1
             : Forschung == "Vermarktung"          ? 2
             : Forschung == "Verkauf"              ? 3
                                                   : -1;
  if (line < 0) return;
  const std::vector<ResearchOBJ>& ladder = Ladder(line);
  int level = LevelOfLine(line);
  if (level < 0 || level >= static_cast<int>(ladder.size())) return;
  const ResearchOBJ& s = ladder[static_cast<size_t>(level)];
  if (GV::laufende_Forschung) return;  // a second press within the frame of the first
  if (GV::Geld >= static_cast<float>(s.coast)) {
    // Flag, days, id and balance are all written before the event is raised, so a listener that
    // reads them finds the new research and the reduced money.
    GV::laufende_Forschung = true;
    GV::RestForschungsTage = s.duration;
    GV::WelcheForschung = s.Game_Var_Welche_Forschung;
    GV::Geld -= static_cast<float>(s.coast);
    GameEvents::MoneyChanged.Raise(-static_cast<float>(s.coast));
  } else if (line == 0) {
    Infobox::ShowWarning("warnungNichtgenugGeld"_k);
  }
}

// ---------------------------------------------------------------- running research

int laufende_Forschung_Script::WieLangeForschen(int i) {
  const ResearchOBJ* step = Catalogue::FindResearchStep(GV::WelcheForschung);
  return step ? step->duration : i;
}

void laufende_Forschung_Script::Update() {
  if (GV::laufende_Forschung) {
    if (ForschungsOptionen) ForschungsOptionen->SetActive(false);
    if (laufendeForschung) laufendeForschung->SetActive(true);
    // An id without a row leaves the previous title, text and picture in place.
    if (const Running* r = RunningOf(GV::WelcheForschung)) {
      if (ForschungTitle) ForschungTitle->text = I18n::T(r->titleKey);
      if (ForschungText) ForschungText->text = I18n::T(r->textKey);
      if (Forschungsbild) Forschungsbild->sprite = Forschungsbilder[static_cast<size_t>(r->picture)];
    }
  } else {
    if (ForschungsOptionen) ForschungsOptionen->SetActive(true);
    if (laufendeForschung) laufendeForschung->SetActive(false);
  }
}

void Aktuelle_Forschung::Start() {
  // Update compares the days left with this number and does not renew it, so it redraws in every
  // frame where the two differ, not once per change.
  Hilfsvariable = GV::RestForschungsTage;
  if (RestzeitText) RestzeitText->text.clear();
  if (RestzeitText2) RestzeitText2->text.clear();
  if (GV::RestForschungsTage != 0) {
    Forschungsanzeige();
    RestzeitTextAnzeige();
  } else {
    if (FortschrittSlider) FortschrittSlider->fillAmount = 0.0f;
    if (ForschungsAnim) ForschungsAnim->SetActive(false);
  }
  NameText();
}

void Aktuelle_Forschung::Update() {
  if (GV::RestForschungsTage != Hilfsvariable) {
    Forschungsanzeige();
    RestzeitTextAnzeige();
    NameText();
  }
  // Must follow the redraw above, which may just have written the days left. The id is zeroed
  // before NameText, which reads it to say that nothing runs. Since this repeats in each idle
  // frame, an id stored without the running flag is lost.
  if (!GV::laufende_Forschung) {
    if (RestzeitText) RestzeitText->text.clear();
    if (RestzeitText2) RestzeitText2->text.clear();
    GV::WelcheForschung = 0;
    NameText();
    if (FortschrittSlider) FortschrittSlider->fillAmount = 0.0f;
    if (Fortschrittbalken2) Fortschrittbalken2->fillAmount = 0.0f;
    if (Fortschrittbalken) Fortschrittbalken->SetActive(true);
    if (ForschungsAnim) ForschungsAnim->SetActive(false);
  }
}

void Aktuelle_Forschung::Forschungsanzeige() {
  // With nothing running the bars are left to Update, which empties them.
  if (!GV::laufende_Forschung) return;
  if (Fortschrittbalken) Fortschrittbalken->SetActive(true);
  if (ForschungsAnim) ForschungsAnim->SetActive(true);
  GesammtForschungsdauer = laufende_Forschung_Script::WieLangeForschen(GesammtForschungsdauer);
  // Whole percent per day, rounded down: 3 days give 33, so the bar stands at 0.99 with 3 days
  // left, 0.66 with 2 and 0.33 with 1. It shows the share still to come and shrinks. The test for
  // 0 avoids a division by zero before any total is known.
  int perDay = GesammtForschungsdauer != 0 ? 100 / GesammtForschungsdauer : 0;
  ProzentErforscht = static_cast<float>(static_cast<double>(perDay * GV::RestForschungsTage) / 100.0);
  if (FortschrittSlider) FortschrittSlider->fillAmount = ProzentErforscht;
  if (Fortschrittbalken2) Fortschrittbalken2->fillAmount = ProzentErforscht;
}

void Aktuelle_Forschung::RestzeitTextAnzeige() {
  const std::string text = I18n::Plural("researchDaysLeft"_plural, GV::RestForschungsTage);
  if (RestzeitText) RestzeitText->text = text;
  if (RestzeitText2) RestzeitText2->text = text;
}

void Aktuelle_Forschung::NameText() {
  if (!ForschungsText) return;
  int id = GV::WelcheForschung;
  // Each id from 1 to 18 has a row in RunningOf, so r needs no null test below; a wider range here
  // would need one.
  if (id < 0 || id > 18) return;
  if (id == 0) {
    ForschungsText->text = I18n::T("researchNone"_k);
    return;
  }
  const Running* r = RunningOf(id);
  // The step's number within its line: id 7 in the line starting at 5 gives 3.
  ForschungsText->text = I18n::Format("researchRunning"_k, {I18n::T(r->titleKey), id - r->first + 1});
}

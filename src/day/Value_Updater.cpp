#include "day/Value_Updater.h"

#include "day/Wetter.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

void Put(engine::Text* t, int value, int& shown, bool force) {
  if (!t || (!force && shown == value)) return;
  shown = value;
  t->text = std::to_string(value);
}

}  // namespace

void Value_Updater::Update() {
  bool force = !shown_.valid;
  shown_.valid = true;
  Put(Zitronen_Menge, GV::Menge_Zitronen, shown_.lemons, force);
  Put(Eis_Menge, GV::Menge_Eis, shown_.ice, force);
  Put(Zucker_Menge, GV::Menge_Zucker, shown_.sugar, force);
  Put(Becher_Menge, GV::Menge_Becher, shown_.cups, force);
  Put(Zufriedenheit_Menge, GV::Reputation, shown_.reputation, force);
  // The money's pattern is looked up again only when the text table changed: a search of
  // the table every frame costs more than the rest of the bar.
  if (Geld_Menge && (force || shown_.money != GV::Geld || shown_.table != I18n::Generation())) {
    const std::string& pattern = I18n::T("moneyPattern"_k);
    shown_.table = I18n::Generation();
    if (force || shown_.money != GV::Geld || shown_.pattern != pattern) {
      shown_.money = GV::Geld;
      shown_.pattern = pattern;
      Geld_Menge->text = I18n::Money(GV::Geld);
    }
  }
  WetterInt = GV::Wetter + 20;
  // The street shows the temperature in the unit the forecast uses, the one of the settings.
  if (Wetter && (force || shown_.weather != WetterInt || shown_.fahrenheit != GV::FahrenheitUnit)) {
    shown_.weather = WetterInt;
    shown_.fahrenheit = GV::FahrenheitUnit;
    Wetter->text = Wetter::tempUnit(WetterInt);
  }
}

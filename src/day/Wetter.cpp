/*
 * Keeps the coming day's weather as a kind and an offset from 20 °C in Game_Variables and writes
 * it to the forecast card. Start either shows a forecast that was kept or has WetterRandom draw
 * one; both end in ShowWeather, which stores the temperature that ShowText later reuses.
 * Reputation, day number and goal count are filled in beside it.
 */
#include "day/Wetter.h"

#include "engine/Engine.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "state/lvl_Parameter.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

struct Kind {
  TextKey forecast;  // the forecast sentence, with the temperature as {0}
  int lo, hi;        // temperature offset, both included
  int icon;
};
// The index is the weather kind. Rain takes two rows, a cold and a milder one with the same
// sentence and icon, so it comes up in two of six draws.
constexpr Kind kKinds[6] = {{"forecastSunny"_k, -5, 4, 0}, {"forecastCloudy"_k, -3, 3, 1},
                            {"forecastMild"_k, -5, 4, 2},  {"forecastRainy"_k, -10, -3, 3},
                            {"forecastRainy"_k, -3, 3, 3}, {"forecastHot"_k, 5, 10, 4}};

}  // namespace

TextKey Wetter::ForecastKey(int kind) { return kind >= 0 && kind < 6 ? kKinds[kind].forecast : kKinds[0].forecast; }
int Wetter::IconIndex(int kind) { return kind >= 0 && kind < 6 ? kKinds[kind].icon : 0; }

// Checks the pair and not just the kind: offset 4 is valid for kind 0 but not for kind 5, which
// starts at 5.
bool Wetter::IsForecast(int kind, int offset) {
  return kind >= 0 && kind < 6 && offset >= kKinds[kind].lo && offset <= kKinds[kind].hi;
}

void Wetter::Start() {
  // A kept pair that no draw could give is dropped in favour of a new one.
  if (ForecastKept && IsForecast(GV::WetterArt, GV::Wetter)) {
    ShowWeather(GV::WetterArt, GV::Wetter);
  } else {
    WetterRandom();
  }
  // Overwriting the flag uses it up, so a kept forecast survives one start unless this component
  // keeps its own for the next.
  ForecastKept = keepsForecast;
  ReputationsAnzeige();
  Tagesanzeige();
  GV::Season = Season;
}

void Wetter::Update() {
  if (GameGoalstext) GameGoalstext->text = I18n::Format("goalsCounter"_k, {GV::GameGoalsCounter, 20});
}

void Wetter::WetterRandom() {
  engine::Random& r = engine::Engine::Get().random();
  GV::WetterArt = r.Range(0, 6);
  const Kind& k = kKinds[GV::WetterArt];
  // Range leaves out its upper bound, hence the + 1: kind 5 draws 5 to 10, shown as 25 to 30 °C.
  GV::Wetter = r.Range(k.lo, k.hi + 1);
  ShowWeather(GV::WetterArt, GV::Wetter);
}

// Only displays: the global weather is left alone. An unknown kind falls back to row 0, and an
// icon list that is too short leaves the old picture.
void Wetter::ShowWeather(int kind, int offset) {
  const Kind& k = kKinds[kind >= 0 && kind < 6 ? kind : 0];
  if (Weather_Icon && k.icon < static_cast<int>(Weather_Icon_array.size()))
    Weather_Icon->sprite = Weather_Icon_array[static_cast<size_t>(k.icon)];
  temperatur = offset + 20;
  if (TemperaturText) TemperaturText->text = tempUnit(temperatur);
  if (WeaterForcast) WeaterForcast->text = I18n::Format(ForecastKey(kind), {tempUnit(temperatur)});
}

// Rewrites the texts in the current unit and language from the stored temperature, without a new
// draw.
void Wetter::ShowText() {
  if (TemperaturText) TemperaturText->text = tempUnit(temperatur);
  if (WeaterForcast) WeaterForcast->text = I18n::Format(ForecastKey(GV::WetterArt), {tempUnit(temperatur)});
}

// A no-break space keeps the number and its unit on one line.
std::string Wetter::CelsiusText(int temp) { return std::to_string(temp) + "\u00A0°C"; }

std::string Wetter::tempUnit(int temp) {
  if (!GV::FahrenheitUnit) return CelsiusText(temp);
  // 24 °C gives 75.2, shown as 75.
  float f = static_cast<float>(temp) * 1.8f + 32.0f;
  return std::to_string(Truncate(f)) + "\u00A0°F";
}

void Wetter::ReputationsAnzeige() {
  // Also loads the location's value into GV::Reputation, not just the display; without a field for
  // the location the old value stays.
  if (int* field = lvl_Parameter::ReputationField(GV::Season, GV::WelchesLVL)) GV::Reputation = *field;
  // The bar takes a share from 0 to 1, so a reputation of 79 fills 0.79.
  if (slider) slider->fillAmount = static_cast<float>(GV::Reputation) / 100.0f;
  if (Reputationstext)
    Reputationstext->text = I18n::Format("forecastReputation"_k, {I18n::Percent(static_cast<float>(GV::Reputation))});
}

void Wetter::Tagesanzeige() {
  if (Tag) Tag->text = I18n::Format("dayNumber"_k, {GV::Spieltag});
}

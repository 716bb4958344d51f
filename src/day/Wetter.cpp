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
  const char* key;
  int lo, hi;  // temperature offset, both included
  int icon;
};
constexpr Kind kKinds[6] = {{"sunny", -5, 4, 0},   {"cloudy", -3, 3, 1}, {"mild", -5, 4, 2},
                            {"rainy", -10, -3, 3}, {"rainy", -3, 3, 3},  {"hot", 5, 10, 4}};

}  // namespace

const char* Wetter::LabelKey(int kind) { return kind >= 0 && kind < 6 ? kKinds[kind].key : "sunny"; }
int Wetter::IconIndex(int kind) { return kind >= 0 && kind < 6 ? kKinds[kind].icon : 0; }

void Wetter::Start() {
  WetterRandom();
  ReputationsAnzeige();
  Tagesanzeige();
  GV::Season = Season;
}

void Wetter::Update() {
  if (GameGoalstext) GameGoalstext->text = I18n::T("Goals") + " " + std::to_string(GV::GameGoalsCounter) + " / 20";
}

void Wetter::WetterRandom() {
  engine::Random& r = engine::Engine::Get().random();
  GV::WetterArt = r.Range(0, 6);
  const Kind& k = kKinds[GV::WetterArt];
  GV::Wetter = r.Range(k.lo, k.hi + 1);
  WetterArt = I18n::T(k.key);
  if (Weather_Icon && k.icon < static_cast<int>(Weather_Icon_array.size()))
    Weather_Icon->sprite = Weather_Icon_array[static_cast<size_t>(k.icon)];
  temperatur = GV::Wetter + 20;
  ShowText();
}

void Wetter::ShowText() {
  if (TemperaturText) TemperaturText->text = tempUnit(temperatur);
  if (!WeaterForcast) return;
  if (GV::Language == "de") {
    WeaterForcast->text = "Heute wird ein " + WetterArt + " Tag \nmit Temperaturen bis zu \n" + tempUnit(temperatur);
  } else if (GV::Language == "en") {
    WeaterForcast->text = "today is a " + WetterArt + " day \nwith temperatures up to \n" + tempUnit(temperatur);
  }
}

std::string Wetter::tempUnit(int temp) {
  if (!GV::FahrenheitUnit) return std::to_string(temp) + " °c";
  float f = static_cast<float>(temp) * 1.8f + 32.0f;
  return std::to_string(Truncate(f)) + " °f";
}

void Wetter::ReputationsAnzeige() {
  if (int* field = lvl_Parameter::ReputationField(GV::Season, GV::WelchesLVL)) GV::Reputation = *field;
  if (slider) slider->fillAmount = static_cast<float>(GV::Reputation) / 100.0f;
  if (!Reputationstext) return;
  if (GV::Language == "de") {
    Reputationstext->text = "Du bist zu " + std::to_string(GV::Reputation) + " % Beliebt !";
  } else if (GV::Language == "en") {
    Reputationstext->text = "you are " + std::to_string(GV::Reputation) + " % poular !";
  }
}

void Wetter::Tagesanzeige() {
  if (!Tag) return;
  if (GV::Language == "de") {
    Tag->text = "Tag " + std::to_string(GV::Spieltag);
  } else if (GV::Language == "en") {
    Tag->text = "Day " + std::to_string(GV::Spieltag);
  }
}

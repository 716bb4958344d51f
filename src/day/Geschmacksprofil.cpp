/*
 * Keeps, for each location, a text profile of the ideal amounts the player has already hit. On the
 * street, Start runs WerteVergleichen, which compares the recipe with the ideal table, writes
 * matches back into the profile and leaves the last find in the static Wertgefunden.
 * GeschmacksFreischalter later turns that value into a hint and clears it, so it has to start
 * after the comparison. In the menu, the same component only displays the profile and redraws it
 * when WelchesLVL changes.
 */
#include "day/Geschmacksprofil.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progress/GameFlow.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

// Location indices run from 3 to 9, so index 5 gives LVL3Profil. The season plays no part in the
// choice. The result points at the global itself, so writing through it changes the game state;
// any other index gives nullptr.
std::string* ProfileField(int welchesLVL) {
  static std::string* const kProfiles[7] = {&GV::LVL1Profil, &GV::LVL2Profil, &GV::LVL3Profil, &GV::LVL4Profil,
                                            &GV::LVL5Profil, &GV::LVL6Profil, &GV::LVL7Profil};
  if (welchesLVL < 3 || welchesLVL > 9) return nullptr;
  return kProfiles[welchesLVL - 3];
}

// The ideal amounts by season and location index 3-9: lemon, sugar, ice.
constexpr int kIdeal[2][7][3] = {
    {{3, 4, 2}, {4, 2, 4}, {5, 5, 4}, {3, 6, 5}, {4, 4, 6}, {3, 6, 3}, {3, 3, 2}},
    {{3, 4, 1}, {5, 3, 4}, {3, 3, 2}, {4, 4, 3}, {3, 5, 5}, {4, 3, 4}, {5, 7, 4}},
};

// The range checks come before the table access, so a season or location outside the table gives
// the fallback.
int Ideal(int ingredient, int fallback) {
  int s = GV::Season, l = GV::WelchesLVL;
  int v = (s == 0 || s == 1) && l >= 3 && l <= 9 ? kIdeal[s][l - 3][ingredient] : fallback;
  engine::Log().debug("ideal value {}: {}", ingredient, v);
  return v;
}

struct LocationTexts {
  TextKey name;
  TextKey taste;
};
constexpr LocationTexts kTexts[2][7] = {
    {{"Nachbarschaft"_k, "LVL1Taste"_k},
     {"LVL2Name"_k, "LVL2Taste"_k},
     {"Innenstadt"_k, "LVL3Taste"_k},
     {"Mall"_k, "LVL4Taste"_k},
     {"Beach"_k, "LVL5Taste"_k},
     {"LVL6Name"_k, "LVL6Taste"_k},
     {"LVL7Name"_k, "LVL7Taste"_k}},
    {{"S2L1Name"_k, "LVLS2L1Taste"_k},
     {"S2L2Name"_k, "LVLS2L2Taste"_k},
     {"S2L3Name"_k, "LVLS2L3Taste"_k},
     {"S2L4Name"_k, "LVLS2L4Taste"_k},
     {"S2L5Name"_k, "LVLS2L5Taste"_k},
     {"S2L6Name"_k, "LVLS2L6Taste"_k},
     {"S2L7Name"_k, "LVLS2L7Taste"_k}},
};

}  // namespace

bool Geschmacksprofil::ParseProfile(const std::string& profile, std::array<int, 4>& out) {
  size_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    size_t end = profile.find('T', pos);
    // The first three parts must end in a "T" and the fourth must not: "1T3T4" fails at the third
    // part, "1T3T4T2T5" at the fourth.
    if ((i < 3) == (end == std::string::npos)) return false;
    if (end == std::string::npos) end = profile.size();
    if (!ParseIntText(std::string_view(profile).substr(pos, end - pos), out[static_cast<size_t>(i)])) return false;
    pos = end + 1;
  }
  return true;
}

std::string Geschmacksprofil::Wertholen(const std::string& Wert) {
  std::string* field = ProfileField(GV::WelchesLVL);
  return field ? *field : Wert;
}

void Geschmacksprofil::WerteSpeichern(const std::string& SaveString) {
  if (std::string* field = ProfileField(GV::WelchesLVL)) {
    *field = SaveString;
    engine::Log().debug("taste profile of location {} is now {}", GV::WelchesLVL, SaveString);
  }
}

int Geschmacksprofil::LVLWertZitrone(int fallback) { return Ideal(0, fallback); }
int Geschmacksprofil::LVLWertZucker(int fallback) { return Ideal(1, fallback); }
int Geschmacksprofil::LVLWertEis(int fallback) { return Ideal(2, fallback); }

void Geschmacksprofil::Start() {
  if (!ImMenu) {
    WerteVergleichen();
  } else {
    WerteAnzeigen();
    HinweisAnzeigeText();
    AktuellesLVL = GV::WelchesLVL;
  }
}

void Geschmacksprofil::Update() {
  // AktuellesLVL remembers the location last drawn, so the texts are rebuilt only after a change.
  if (!ImMenu || GV::WelchesLVL == AktuellesLVL) return;
  AktuellesLVL = GV::WelchesLVL;
  WerteAnzeigen();
  HinweisAnzeigeText();
}

void Geschmacksprofil::WerteVergleichen() {
  if (!ProfileField(GV::WelchesLVL)) {
    engine::Log().warn("location index {} has no taste profile", GV::WelchesLVL);
    return;
  }
  std::array<int, 4> v{};
  std::string profile = Wertholen("0T0T0T0");
  if (!ParseProfile(profile, v)) {
    // A damaged profile counts as empty, so the day can still reveal values.
    engine::Log().warn("taste profile '{}' of location {} is not readable; starting it afresh", profile,
                       GV::WelchesLVL);
    // ParseProfile may have filled some entries before it failed, so all four are reset.
    v = {0, 0, 0, 0};
  }
  // A slot of 0 means not found yet, and a match stores the amount itself. Values found earlier
  // are left alone and do not trigger the animation again. When several match on one day, the last
  // one stays in Wertgefunden.
  auto find = [this](int& slot, int recipe, int ideal, int which) {
    if (slot == 0 && recipe == ideal) {
      slot = recipe;
      Wertgefunden = which;
      if (flavbutton) flavbutton->SetTrigger("flavorcheck");
      engine::Log().info("Wert {} gefunden", which);
    }
  };
  // In season 0 at location 3 the ideal is 3, 4, 2. A recipe of 3, 5, 2 turns "0T0T0T0" into
  // "0T3T0T2" and leaves Wertgefunden at 3, for ice.
  find(v[1], GV::Rezept_Zitrone, LVLWertZitrone(0), 1);
  find(v[2], GV::Rezept_Zucker, LVLWertZucker(0), 2);
  find(v[3], GV::Rezept_Eis, LVLWertEis(0), 3);
  // The three values may come from different days. The marker is saved with the profile, so
  // PerfekteRezeptbool is set here only when the set becomes complete, not on each later day.
  if (v[0] <= 0 && v[1] > 0 && v[2] > 0 && v[3] > 0) {
    v[0] = 1;
    GV::PerfekteRezeptbool = true;
    engine::Log().info("PERFEKT");
  }
  WerteSpeichern(std::to_string(v[0]) + "T" + std::to_string(v[1]) + "T" + std::to_string(v[2]) + "T" +
                 std::to_string(v[3]));
}

void Geschmacksprofil::WerteAnzeigen() {
  std::string profile = Wertholen("0T0T0T0");
  // Starting at the first "T" skips the marker. Missing parts come out empty and show as "?", so a
  // short profile needs no special case: "0T3T0T2" shows 3, ?, 2.
  size_t pos = profile.find('T');
  for (size_t i = 0; i < 3; ++i) {
    size_t start = pos == std::string::npos ? profile.size() : pos + 1;
    pos = profile.find('T', start);
    std::string part = profile.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
    if (!TextWerte[i]) continue;
    if (part == "0" || part.empty()) {
      TextWerte[i]->text = "?";
      TextWerte[i]->color = engine::Color::White();
    } else {
      TextWerte[i]->text = part;
      TextWerte[i]->color = {0.0f, 1.0f, 0.0f, 1.0f};
    }
  }
}

void Geschmacksprofil::HinweisAnzeigeText() {
  int s = GV::Season, l = GV::WelchesLVL;
  if (s < 0 || s > 1 || l < 3 || l > 9) return;
  const LocationTexts& t = kTexts[s][l - 3];
  if (LVLText) LVLText->text = I18n::T(t.name);
  if (GeschmacksText) GeschmacksText->text = I18n::T(t.taste);
}

void Geschmacksprofil::GetValuesOnButtonPress() {
  WerteAnzeigen();
  HinweisAnzeigeText();
  engine::Log().debug("taste values shown for location {}", GV::WelchesLVL);
}

void Geschmacksprofil::StartTransition() { GameFlow::Leave(); }

std::string GeschmacksFreischalter::HintText(int found) {
  if (found <= 0) return I18n::T("InfoboxGeschmack0"_k);
  static constexpr TextKey kFound[] = {"tasteFoundLemons"_k, "tasteFoundSugar"_k, "tasteFoundIce"_k};
  return found <= 3 ? I18n::T(kFound[found - 1]) : std::string();
}

void GeschmacksFreischalter::Start() {
  std::string hint = HintText(Geschmacksprofil::Wertgefunden);
  // Cleared once read, so a later report without a new find does not repeat the hint.
  Geschmacksprofil::Wertgefunden = 0;
  if (InfoboxGeschmackText) InfoboxGeschmackText->text = hint;
}

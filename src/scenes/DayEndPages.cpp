#include "scenes/DayEndPages.h"

#include <initializer_list>

#include "engine/Log.h"
#include "engine/UI.h"
#include "progress/Benefit.h"
#include "progress/HighscoreScript.h"
#include "progress/freigeschalten_Logik.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

std::string T(const std::string& key) { return I18n::T(key); }
std::string N(int n) { return std::to_string(n); }

void SetText(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void SetIcon(const AnnouncementPageParts& page, int index) {
  if (!page.icon) return;
  const std::vector<std::string>& pictures = AnnouncementPictures();
  if (index >= 0 && index < static_cast<int>(pictures.size())) {
    page.icon->sprite = pictures[static_cast<size_t>(index)];
  } else {
    engine::Log().warn("no announcement picture {}", index);
  }
}

}  // namespace

const std::vector<std::string>& AnnouncementPictures() {
  static const std::vector<std::string> kPictures = {
      "announce/research_done",   // 0 spare
      "equip/juicer",             // 1
      "equip/boombox",            // 2
      "equip/till",               // 3
      "equip/filling",            // 4
      "equip/juicer_pro",         // 5
      "equip/filling_pro",        // 6
      "equip/icemachine_pro",     // 7
      "announce/discount",        // 8 cheaper supplies
      "announce/customer_price",  // 9 customers pay more
      "announce/discount",        // 10
      "announce/customer_price",  // 11
      "announce/discount",        // 12
      "announce/customer_price",  // 13
      "ad/socialmedia",           // 14
      "ad/newspaper",             // 15
      "ad/radio",                 // 16
      "ad/tv",                    // 17
      "announce/cups_plus",       // 18 more cups per pitcher
      "announce/cups_plus",       // 19
      "announce/cups_plus",       // 20
      "announce/cups_plus",       // 21
      "location/skatepark",       // 22
      "location/innenstadt",      // 23
      "location/mall",            // 24
      "location/beach",           // 25
      "announce/new_location",    // 26 food truck festival
      "announce/trophy",          // 27 goal reached
      "announce/research_done",   // 28 spare
      "location/halloween",       // 29
      "announce/perfect_recipe",  // 30
      "location/retro",           // 31
      "location/street",          // 32
      "location/subway",          // 33
      "location/park",            // 34
      "location/football",        // 35
      "location/marina",          // 36
      "location/arcade",          // 37
  };
  return kPictures;
}

void FillAnnouncementPage(const AnnouncementPageParts& page, int C) {
  const int area =
      (C == benefit::kVolleGebiete || C == benefit::kS2VolleGebiete) ? freigeschalten_Logik::VolleGebiete() : 0;
  {
    SetText(page.text, T("forschungabgeschlossen"));
    auto goal = [](const std::string& key) { return T("GoalReachtext") + T(key); };
    auto pick = [](int counter, std::initializer_list<const char*> keys) {
      int i = 1;
      for (const char* k : keys) {
        if (counter == i++) return T(k);
      }
      return std::string();
    };
    auto reward = [](int amount, const char* gap) { return T("GoalReachRepEarning") + gap + N(amount) + "$"; };
    auto show = [&](int icon, const std::string& text, const std::string& title) {
      SetIcon(page, icon);
      SetText(page.text, text);
      SetText(page.title, title);
    };
    static const char* kResearchTitles[22] = {
        "",
        "entsafter",
        nullptr,
        "kassensystem",
        "abfüllsystem",
        "highendentsafter",
        "highendabfüllsystem",
        "highendkühlschrank",
        "einkaufspreis5",
        "kundenpreis5",
        "einkaufspreis10",
        "kundenpreis10",
        "einkaufspreis15",
        "kundenpreis15",
        "socialmedia",
        "zeitungwerbung",
        "radio",
        "tv",
        "cupsperpitcher6",
        "cupsperpitcher7",
        "cupsperpitcher8",
        "cupsperpitcher9",
    };
    if (benefit::IsResearch(C)) {
      SetIcon(page, C);
      SetText(page.title, C == benefit::kBoomBox ? std::string("BoomBox Sound System") : T(kResearchTitles[C]));
    }
    switch (C) {
      case benefit::kSkatepark:
        show(22, T("lvlreperreicht"), T("skatepark"));
        break;
      case benefit::kInnenstadt:
        show(23, T("lvlreperreicht"), T("innenstadt"));
        break;
      case benefit::kEinkaufszentrum:
        show(24, T("lvlreperreicht"), T("einkaufszentrum"));
        break;
      case benefit::kStrand:
        show(25, T("lvlreperreicht"), T("strand"));
        break;
      case benefit::kFoodtruckfestival:
        show(26, T("lvlreperreicht"), T("foodtruckfestival"));
        break;
      case benefit::kHelloweenTown:
        show(29, T("secretLVLUnlockText1"), T("LVL6Name"));
        break;
      case benefit::kRetro:
        show(31, T("secretLVLUnlockText1"), T("LVL7Name"));
        break;
      case benefit::kS2Street:
      case benefit::kS2Subway:
      case benefit::kS2Park:
      case benefit::kS2Football:
      case benefit::kS2Marina:
        // Main street is location 2 of season 2, and its picture the first of season 2.
        show(32 + (C - benefit::kS2Street), T("lvlreperreicht"), T("S2L" + N(C - benefit::kS2Street + 2) + "Name"));
        break;
      case benefit::kS2Arcade:
        show(37, T("UnlockSecretS2"), T("S2L7Name"));
        break;
      case benefit::kVolleGebiete:
      case benefit::kS2VolleGebiete:
        show(27,
             T("GoalReachtext") + T("GoalReachRepText1") + " " + N(area) + " " +
                 (area < 2 ? T("GoalReachArea") : T("GoalReachAreas")),
             reward(50 * area, " "));
        break;
      case benefit::kEinnahmen:
        show(27, T("GoalReachtext") + pick(GV::Goal9_12, {"Goal9", "Goal10", "Goal11", "Goal12"}),
             reward(50 * GV::Goal9_12, " "));
        break;
      case benefit::kKundenBedient:
        show(27, T("GoalReachtext") + pick(GV::Goal14_16, {"Goal14", "Goal15", "Goal16"}),
             reward(50 * GV::Goal14_16, ""));
        break;
      case benefit::kKundenHappy:
        show(27, T("GoalReachtext") + pick(GV::Goal17_19, {"Goal17", "Goal18", "Goal19"}),
             reward(50 * GV::Goal17_19, ""));
        break;
      case benefit::kAlleZufrieden:
        show(27, goal("Goal13"), reward(100, ""));
        break;
      case benefit::kAlleUpgrades:
        show(27, goal("Goal7"), reward(100, ""));
        break;
      case benefit::kAlleStands:
        show(27, goal("Goal8"), reward(100, ""));
        break;
      case benefit::kPerfektesRezept:
        show(30, T("perfectRecipeGoal"), T("grats"));
        break;
      case benefit::kAllePerfektenRezepte:
        show(27, T("allPerfectRecipe"), T("GoalReachRepEarning") + "500$");
        break;
      case benefit::kAlleZiele:
        show(27, T("ReachAllGoals"), T("grats"));
        break;
      case benefit::kS2Einnahmen:
        show(27, T("GoalReachtext") + pick(GV::GoalS2_13_15, {"Goal9", "Goal11", "Goal12"}), T("Congratulations"));
        break;
      case benefit::kS2KundenHappy:
        show(27, T("GoalReachtext") + pick(GV::GoalS2_16_18, {"Goal17", "Goal18", "Goal19"}),
             reward(50 * GV::GoalS2_16_18, ""));
        break;
      case benefit::kS2ErstesUpgrade:
        show(27, goal("GoalS2_4"), T("GoalReachRepEarning") + " $50");
        break;
      case benefit::kS2ZehnUpgrades:
        show(27, goal("GoalS2_5"), T("GoalReachRepEarning") + " $250");
        break;
      case benefit::kS2ErsterStand:
        show(27, goal("GoalS2_6"), T("GoalReachRepEarning") + " $50");
        break;
      case benefit::kS2DreiStands:
        show(27, goal("GoalS2_7"), T("GoalReachRepEarning") + " $250");
        break;
      case benefit::kS2AlleForschung:
        show(27, goal("GoalS2_9"), T("GoalReachRepEarning") + " $250");
        break;
      case benefit::kS2AlleWerbung:
        show(27, goal("GoalS2_8"), T("GoalReachRepEarning") + " $50");
        break;
      case benefit::kS2HappyTag:
        show(27, goal("GoalS2_10"), T("GoalReachRepEarning") + " $25");
        break;
      case benefit::kS2HappyTage:
        show(27, goal("GoalS2_11"), T("GoalReachRepEarning") + " $100");
        break;
      case benefit::kS2GeheimerOrtGespielt:
        show(27, goal("GoalS2_20"), T("GoalReachRepEarning") + " $100");
        break;
      case benefit::kS2AlleZiele:
        // Shows the amount it credits.
        show(27, goal("GoalS2_19"), T("GoalReachRepEarning") + " $500");
        break;
      default:
        break;
    }
  }

  if (page.icon && page.back) page.back->sprite = page.icon->sprite;
}

void FillWinPanel(const WinPanelParts& panel, const char* key) {
  const std::string way = T(key);
  SetText(panel.title, way + " " + T("end"));
  if (HighscoreScript::HighscorePlazierung <= 4) {
    SetText(panel.highscoreLine, T("unterTop5") + " " + way + " " + T("liste"));
  } else {
    SetText(panel.highscoreLine, T("keinHighscore"));
  }
}

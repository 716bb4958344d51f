/*
 * Turns a day-end result into the words and pictures of a page that already exists.
 * FillAnnouncementPage takes a benefit code and works in layers: a default research text, then the
 * research picture and title, then a switch that overwrites all three parts for locations and
 * goals, and last the copy of the picture behind. FillWinPanel does the same for a won game from
 * the key that names the win. Both read progress from shared game state such as the Game_Variables
 * counters and the highscore place, so those must be up to date before the page is filled.
 */
#include "scenes/DayEndPages.h"

#include <initializer_list>

#include "engine/Log.h"
#include "engine/UI.h"
#include "progress/Benefit.h"
#include "progress/HighscoreScript.h"
#include "progress/freigeschalten_Logik.h"
#include "state/Catalogue.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using GV = Game_Variables;

namespace {

std::string T(TextKey key) { return I18n::T(key); }

// Page parts are optional: a null text is skipped, so callers can pass a page that lacks some
// lines.
void SetText(engine::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void SetIcon(const AnnouncementPageParts& page, int index) {
  if (!page.icon) return;
  const std::vector<std::string>& pictures = AnnouncementPictures();
  // An index outside the list only logs a warning, and the icon keeps the picture of the page
  // before it.
  if (index >= 0 && index < static_cast<int>(pictures.size())) {
    page.icon->sprite = pictures[static_cast<size_t>(index)];
  } else {
    engine::Log().warn("no announcement picture {}", index);
  }
}

}  // namespace

const std::vector<std::string>& AnnouncementPictures() {
  // The position in this list is the contract. Research codes are used directly as indexes, and
  // the season 2 locations are reached by an offset from 32, so an entry put in the middle would
  // shift the pictures of all that follow. The list is built on the first call and then shared,
  // which is why a reference can be returned.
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

// The order of the steps matters. The default text goes in first, the research block and the
// switch then replace what they need to, and the faint copy is taken at the end, when the picture
// is final. The number of full areas is asked for only with the two codes that show it and is 0
// for the others.
void FillAnnouncementPage(const AnnouncementPageParts& page, int C) {
  const int area =
      (C == benefit::kVolleGebiete || C == benefit::kS2VolleGebiete) ? freigeschalten_Logik::VolleGebiete() : 0;
  {
    // Research pages keep this line unless they belong to the three steps with a second unlock;
    // pages built by show() replace it.
    SetText(page.text, T("forschungabgeschlossen"_k));
    auto goal = [](TextKey key) { return T("GoalReachtext"_k) + T(key); };
    // The text of the step a goal counter has reached (1 for the first key), with the
    // takings it names.
    auto pick = [](int counter, std::initializer_list<TextKey> keys, const float* amounts = nullptr) {
      // Counts the keys from 1 until the counter matches. With the four income keys and a counter
      // of 3, "Goal11" is chosen and filled with amounts[2]. The amounts must therefore run
      // parallel to the keys. A counter of 0, or one past the last key, matches nothing and gives
      // an empty string, so only the lead-in text remains.
      int i = 1;
      for (TextKey k : keys) {
        if (counter == i++) {
          if (!amounts) return T(k);
          return I18n::Format(k, {TextValue::Sum(amounts[counter - 1])});
        }
      }
      return std::string();
    };
    auto reward = [](int amount) {
      // Only words the amount for the title line; showing a page pays out nothing here.
      return I18n::Format("GoalReachRepEarning"_k, {I18n::Money(static_cast<float>(amount))});
    };
    // Replaces picture, text and title together, so nothing of the previous page or the default
    // text is left over.
    auto show = [&](int icon, const std::string& text, const std::string& title) {
      SetIcon(page, icon);
      SetText(page.text, text);
      SetText(page.title, title);
    };
    // Code 2 is the music box, named as the equipment menu names it.
    static constexpr TextKey kResearchTitles[22] = {
        {},
        "entsafter"_k,
        "upgBoomBox"_k,
        "kassensystem"_k,
        "abfüllsystem"_k,
        "highendentsafter"_k,
        "highendabfüllsystem"_k,
        "highendkühlschrank"_k,
        "einkaufspreis5"_k,
        "kundenpreis5"_k,
        "einkaufspreis10"_k,
        "kundenpreis10"_k,
        "einkaufspreis15"_k,
        "kundenpreis15"_k,
        "socialmedia"_k,
        "zeitungwerbung"_k,
        "radio"_k,
        "tv"_k,
        "cupsperpitcher6"_k,
        "cupsperpitcher7"_k,
        "cupsperpitcher8"_k,
        "cupsperpitcher9"_k,
    };
    // The code serves as index into both the picture list and kResearchTitles, so the two must
    // stay in the order of the codes. A new research code needs its entry in each, and the title
    // array has room only up to code 21.
    if (benefit::IsResearch(C)) {
      SetIcon(page, C);
      // The second thing one research step brings is not a second research.
      if (C == benefit::kBoomBox || C == benefit::kAbfüllsystem || C == benefit::kHighendAbfüllsystem)
        SetText(page.text, T("researchAlsoUnlocked"_k));
      // The negotiation titles name the discount or the extra price of their level.
      if (C >= benefit::kEinkaufspreis5 && C <= benefit::kKundenpreis15) {
        // Turns the code into a negotiation level, counted from 1. The first code gives level 1
        // and the sixth level 6, which needs the six codes to follow one another.
        const NegotiationBonus b = Catalogue::Negotiation(C - benefit::kEinkaufspreis5 + 1);
        // Discounts and extra prices take turns, starting with a discount. An offset of 0 is even
        // and shows purchaseDiscount; an offset of 3, level 4, is odd and shows priceTolerance.
        const float shown = (C - benefit::kEinkaufspreis5) % 2 == 0 ? b.purchaseDiscount : b.priceTolerance;
        SetText(page.title, I18n::Format(kResearchTitles[C], {TextValue::Share(shown)}));
      } else {
        SetText(page.title, T(kResearchTitles[C]));
      }
    }
    // Research pages are complete by now and need no case of their own. What the cases show has to
    // agree with the rewards the rules give, since the amounts are written out here.
    switch (C) {
      case benefit::kSkatepark:
        show(22, T("lvlreperreicht"_k), T("skatepark"_k));
        break;
      case benefit::kInnenstadt:
        show(23, T("lvlreperreicht"_k), T("innenstadt"_k));
        break;
      case benefit::kEinkaufszentrum:
        show(24, T("lvlreperreicht"_k), T("einkaufszentrum"_k));
        break;
      case benefit::kStrand:
        show(25, T("lvlreperreicht"_k), T("strand"_k));
        break;
      case benefit::kFoodtruckfestival:
        show(26, T("lvlreperreicht"_k), T("foodtruckfestival"_k));
        break;
      case benefit::kHelloweenTown:
        show(29, T("secretLVLUnlockText1"_k), T("LVL6Name"_k));
        break;
      case benefit::kRetro:
        show(31, T("secretLVLUnlockText1"_k), T("LVL7Name"_k));
        break;
      case benefit::kS2Street:
      case benefit::kS2Subway:
      case benefit::kS2Park:
      case benefit::kS2Football:
      case benefit::kS2Marina:
        // Main street is location 2 of season 2, and its picture the first of season 2.
        static constexpr TextKey kNames[] = {"S2L2Name"_k, "S2L3Name"_k, "S2L4Name"_k, "S2L5Name"_k, "S2L6Name"_k};
        // One offset picks both picture and name, so the five codes must be consecutive and in the
        // order of kNames. Offset 2, for instance, gives picture 34, the park, and "S2L4Name".
        show(32 + (C - benefit::kS2Street), T("lvlreperreicht"_k), T(kNames[C - benefit::kS2Street]));
        break;
      case benefit::kS2Arcade:
        show(37, T("UnlockSecretS2"_k), T("S2L7Name"_k));
        break;
      case benefit::kVolleGebiete:
      case benefit::kS2VolleGebiete:
        // The same count goes into the sentence and the reward: 3 full areas read as 3 and bring
        // 150.
        show(27, T("GoalReachtext"_k) + I18n::Plural("GoalReachRepText1"_plural, area), reward(50 * area));
        break;
      case benefit::kEinnahmen:
        // The counter is the step reached, and the reward grows with it: step 2 shows "Goal10"
        // with kIncomeGoals[1] and a reward of 100.
        show(27,
             T("GoalReachtext"_k) + pick(GV::Goal9_12, {"Goal9"_k, "Goal10"_k, "Goal11"_k, "Goal12"_k},
                                         freigeschalten_Logik::kIncomeGoals),
             reward(50 * GV::Goal9_12));
        break;
      case benefit::kKundenBedient:
        // No amounts are passed, so the text of the step is shown as it is, without a sum put in.
        show(27, T("GoalReachtext"_k) + pick(GV::Goal14_16, {"Goal14"_k, "Goal15"_k, "Goal16"_k}),
             reward(50 * GV::Goal14_16));
        break;
      case benefit::kKundenHappy:
        show(27, T("GoalReachtext"_k) + pick(GV::Goal17_19, {"Goal17"_k, "Goal18"_k, "Goal19"_k}),
             reward(50 * GV::Goal17_19));
        break;
      case benefit::kAlleZufrieden:
        show(27, goal("Goal13"_k), reward(100));
        break;
      case benefit::kAlleUpgrades:
        show(27, goal("Goal7"_k), reward(100));
        break;
      case benefit::kAlleStands:
        show(27, goal("Goal8"_k), reward(100));
        break;
      case benefit::kPerfektesRezept:
        show(30, T("perfectRecipeGoal"_k), T("grats"_k));
        break;
      case benefit::kAllePerfektenRezepte:
        show(27, T("allPerfectRecipe"_k), reward(500));
        break;
      case benefit::kAlleZiele:
        show(27, T("ReachAllGoals"_k), T("grats"_k));
        break;
      // Season 2 has three income steps and leaves out "Goal10", so step 2 shows "Goal11" with the
      // second amount of its own table. The title congratulates instead of naming a reward.
      case benefit::kS2Einnahmen:
        show(27,
             T("GoalReachtext"_k) +
                 pick(GV::GoalS2_13_15, {"Goal9"_k, "Goal11"_k, "Goal12"_k}, freigeschalten_Logik::kIncomeGoalsS2),
             T("Congratulations"_k));
        break;
      case benefit::kS2KundenHappy:
        show(27, T("GoalReachtext"_k) + pick(GV::GoalS2_16_18, {"Goal17"_k, "Goal18"_k, "Goal19"_k}),
             reward(50 * GV::GoalS2_16_18));
        break;
      case benefit::kS2ErstesUpgrade:
        show(27, goal("GoalS2_4"_k), reward(50));
        break;
      case benefit::kS2ZehnUpgrades:
        show(27, goal("GoalS2_5"_k), reward(250));
        break;
      case benefit::kS2ErsterStand:
        show(27, goal("GoalS2_6"_k), reward(50));
        break;
      case benefit::kS2DreiStands:
        show(27, goal("GoalS2_7"_k), reward(250));
        break;
      case benefit::kS2AlleForschung:
        show(27, goal("GoalS2_9"_k), reward(250));
        break;
      case benefit::kS2AlleWerbung:
        show(27, goal("GoalS2_8"_k), reward(50));
        break;
      case benefit::kS2HappyTag:
        show(27, goal("GoalS2_10"_k), reward(25));
        break;
      case benefit::kS2HappyTage:
        show(27, goal("GoalS2_11"_k), reward(100));
        break;
      case benefit::kS2GeheimerOrtGespielt:
        show(27, goal("GoalS2_20"_k), reward(100));
        break;
      case benefit::kS2AlleZiele:
        // Shows the amount it credits.
        show(27, goal("GoalS2_19"_k), reward(500));
        break;
      default:
        break;
    }
  }

  // Has to come after the switch, or the copy would still show the previous announcement.
  if (page.icon && page.back) page.back->sprite = page.icon->sprite;
}

void FillWinPanel(const WinPanelParts& panel, TextKey key) {
  const std::string way = T(key);
  SetText(panel.title, I18n::Format("end"_k, {way}));
  // Places up to 4 count as placed. In that case placeLine is left alone, because the report gives
  // the same text to HighscoreScript for the entry. The place must be settled before this runs.
  if (HighscoreScript::HighscorePlazierung <= 4) {
    SetText(panel.highscoreLine, I18n::Format("unterTop5"_k, {way}));
  } else {
    // The entry's line would say the same again.
    SetText(panel.highscoreLine, T("keinHighscore"_k));
    SetText(panel.placeLine, "");
  }
}

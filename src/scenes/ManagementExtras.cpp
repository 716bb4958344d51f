// The further panels of the management scene: places, statistics, reputation per place,
// the goal checklist and the help.
#include <string>

#include "day/GameStats.h"
#include "engine/Animator.h"
#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "frontend/Infobox.h"
#include "frontend/MenuAnimator.h"
#include "frontend/PagedMenu.h"
#include "frontend/PanelMotion.h"
#include "frontend/UiKit.h"
#include "menus/Places_Menu.h"
#include "progress/GoalChecklist.h"
#include "progress/GoalsScript.h"
#include "progress/freigeschalten_Logik.h"
#include "scenes/ManagementParts.h"
#include "state/Catalogue.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using namespace engine;
using namespace widgets;
using namespace uikit;
using GV = Game_Variables;

namespace {

// Builds five panels of the management scene by code. Each builder asks Sheet for a panel,
// attaches the component that runs it, creates the controls and stores pointers to them in that
// component, which works on them later. Nothing is computed for display here beyond layout and the
// numbers inside goal and help texts. Handlers capture component or panel pointers instead of the
// Mgmt struct. The statistics panel opens the reputation panel by name through MenuAnimator, and
// the reputation panel looks up the statistics panel the same way to decide how it closes.
constexpr float kW = kSheetWidth;
constexpr float kIn = kSheetInner;

// A vertical scroll area with its content object ("View/Content") and a thumb that shows
// how far it is scrolled.
GameObject& Scroll(GameObject& parent, float x, float y, float w, float h, float contentHeight) {
  // Callers get the content object, not the view, so positions of what they add count from the top
  // of the scrolled area.
  GameObject& view = Box(parent, "View", x, y, w, h);
  auto& sv = view.AddComponent<ScrollView>();
  Image& hit = view.AddComponent<Image>();
  // Fully transparent, so the image draws nothing; it gives the view a surface for the pointer
  // where the content has gaps.
  hit.color = Color::Clear();
  GameObject& content = Box(view, "Content", 0.0f, 0.0f, w, contentHeight);
  sv.content = &content;
  AddScrollThumb(sv);
  return content;
}

}  // namespace

GameObject& BuildPlacesMenu(Mgmt& m) {
  GameObject& panel =
      Sheet(m, "PlacesMenu", "placesTitle"_k, "BuyMenu", "qPlaces"_k, freigeschalten_Logik::ReputationValues());
  auto& menu = panel.AddComponent<Places_Menu>();
  menu.Locations = Catalogue::Locations(m.season);
  // View and content are both 560 high, so there is nothing to scroll at first; the description,
  // the lowest item, ends at 408 + 140 = 548.
  GameObject& content = Scroll(panel, 16.0f, 64.0f, kIn, 560.0f, 560.0f);
  menu.content = &content;

  GameObject& card = Card(content, "Picture", 0.0f, 0.0f, kIn, 230.0f, palette::kSkyHorizon);
  auto& pop = card.AddComponent<Animator>();
  pop.unscaledTime = true;
  // Idle puts the scale back to exactly 1, whatever the pop left behind.
  pop.AddState({"Idle", 0.0f, false, [](GameObject& o, float) { o.localScale = {1.0f, 1.0f}; }, {}});
  pop.AddState({"Pop",
                0.25f,
                false,
                [](GameObject& o, float t) {
                  // Grows the card from 96% to full size: t = 0 gives 0.96, t = 0.5 gives 0.98 and
                  // t = 1 gives 1.0, which meets the scale of Idle without a jump.
                  float k = 0.96f + 0.04f * t;
                  o.localScale = {k, k};
                },
                {}});
  pop.AddTransition({"", "Pop", "anim", nullptr, false});
  pop.AddTransition({"Pop", "Idle", "", nullptr, true});
  menu.anim = &pop;
  menu.TitleImage = &Icon(card, "TitleImage", (kIn - 400.0f) * 0.5f, 5.0f, 400.0f, 220.0f, "");
  // Despite its name this is the whole overlay, as large as the picture card and created after the
  // picture. Showing or hiding it takes the lock icon and the title along.
  GameObject& locked = Card(card, "LockedText", 0.0f, 0.0f, kIn, 230.0f, palette::kInk.WithAlpha(0.6f));
  Icon(locked, "Lock", (kIn - 80.0f) * 0.5f, 50.0f, 80.0f, 80.0f, "icon/lock");
  Tr(Title(locked, "Text", 16.0f, 140.0f, kIn - 32.0f, 44.0f, "", 28.0f, true), "locked"_k);
  menu.LockedText = &locked;
  menu.TitleName = &Title(content, "TitleName", 0.0f, 240.0f, kIn, 48.0f, "", 30.0f);
  Text& stats = Label(content, "Stats", 8.0f, 292.0f, kIn - 16.0f, 110.0f, "", 17.0f, FontKind::Bold, HAlign::Left);
  stats.valign = VAlign::Top;
  stats.color = palette::kWoodShade;
  menu.Stats = &stats;
  Text& desc =
      Label(content, "Description", 8.0f, 408.0f, kIn - 16.0f, 140.0f, "", 17.0f, FontKind::Body, HAlign::Left);
  desc.valign = VAlign::Top;
  menu.Description = &desc;

  // The arrows, the marker and the select button share this pointer. The marker compares with an
  // offset of 3: Index 2 is the place in use when WelchesLVL is 5.
  Places_Menu* p = &menu;
  paged::Arrows(
      panel, 16.0f, 640.0f, kW - 32.0f, 60.0f, [p] { p->MoreLess(false); }, [p] { p->MoreLess(true); });
  // The place in use shows a marker where the select control would be.
  paged::StateMarker(
      panel, {"Current", 96.0f, 636.0f, kW - 192.0f, 66.0f, "Pin", "icon/map", "placesHere"_k, kW - 260.0f, 19.0f},
      [p] { return p->Index + 3 == GV::WelchesLVL; });
  // Takes the same rectangle as the marker, so only one of the two should be visible at a time.
  // Starting at 96 leaves 80 units at either end of the arrows' row, which begins at 16.
  Button& select = KeyButton(
      panel, "SelectButton", 96.0f, 636.0f, kW - 192.0f, 66.0f, "placesSelect"_k, Style::Primary,
      [p] { p->ChooseLvl(); }, 22.0f);
  menu.SelectButton = &select;
  return panel;
}

// GameStats sits on the card and writes its figures into the one large label. The name given to
// OpenExtra must match the one BuildReputationMenu gives its sheet.
GameObject& BuildStatsMenu(Mgmt& m) {
  GameObject& panel = Sheet(m, "StatsMenu", "statsTitle"_k);
  GameObject& card = Card(panel, "Card", 16.0f, 64.0f, kIn, 540.0f);
  Icon(card, "Chart", 16.0f, 16.0f, 56.0f, 56.0f, "icon/stats");
  Text& t = Label(card, "Statistikanzeige", 20.0f, 84.0f, kIn - 40.0f, 440.0f, "", 19.0f, FontKind::Body, HAlign::Left);
  t.valign = VAlign::Top;
  auto& stats = card.AddComponent<GameStats>();
  stats.Statistikanzeige = &t;
  KeyLabel(card, "Heading", 84.0f, 16.0f, kIn - 100.0f, 56.0f, "statsHeading"_k, 20.0f, FontKind::Bold, HAlign::Left);
  MenuAnimator* menu = m.menu;
  KeyButton(
      panel, "Reputation", 16.0f, 620.0f, kIn, 70.0f, "statsReputation"_k, Style::Secondary,
      [menu] { menu->OpenExtra("ReputationMenu"); }, 20.0f);
  return panel;
}

GameObject& BuildReputationMenu(Mgmt& m) {
  GameObject& panel = Sheet(m, "ReputationMenu", "reputationTitle"_k);
  auto& rep = panel.AddComponent<ReputationStats>();
  // The location list of the season must hold at least this many entries, since the loop indexes
  // it directly. Rows are 92 high at steps of 100, so the sixth ends at 66 + 500 + 92 = 658.
  int rows = m.season == 0 ? 5 : 6;
  for (int i = 0; i < rows; ++i) {
    GameObject& row = Card(panel, "Row" + std::to_string(i), 16.0f, 66.0f + static_cast<float>(i) * 100.0f, kIn, 92.0f);
    // Face, bar and text are each pushed once per row, so the same index means the same place in
    // all three lists.
    rep.RepSmiley.push_back(&Icon(row, "Face", 12.0f, 16.0f, 60.0f, 60.0f, "bubble/emotion_0"));
    KeyLabel(row, "Name", 84.0f, 8.0f, kIn - 100.0f, 32.0f,
             Catalogue::Locations(m.season)[static_cast<size_t>(i)].NameKey, 19.0f, FontKind::Bold, HAlign::Left);
    rep.RepBalken.push_back(&Bar(row, "Bar", 84.0f, 46.0f, kIn - 230.0f, 22.0f, palette::kPink));
    Text& percent = Label(row, "Text", kIn - 144.0f, 38.0f, 134.0f, 40.0f, "", 16.0f, FontKind::Body, HAlign::Right);
    percent.wrap = false;  // "100% reputation" on one line, as "83% reputation"
    rep.RepText.push_back(&percent);
  }
  // Opened from the statistics, its close control and the back key go back there.
  MenuAnimator* menu = m.menu;
  GameObject* self = &panel;
  // Evaluated at the tap or key press, not while building, so it sees the panels as they are then.
  // Both sheets must have "BuyMenu" set and the statistics must be active; without a "StatsMenu"
  // in the list the answer is false.
  auto overStats = [menu, self] {
    for (GameObject* p : menu->Extra) {
      if (p->name != "StatsMenu") continue;
      auto* stats = p->GetComponent<Animator>();
      auto* rep = self->GetComponent<Animator>();
      return p->activeSelf() && stats && stats->GetBool("BuyMenu") && rep && rep->GetBool("BuyMenu");
    }
    return false;
  };
  if (GameObject* close = panel.FindChild("Close")) {
    auto* b = close->GetComponent<Button>();
    // Drops the listeners the button already has, otherwise they would run along with the new one.
    b->onClick.clear();
    // Over the statistics only this sheet slides shut and the one beneath stays open. The back key
    // clicks this same button, so both ways of closing share one path.
    b->AddListener([menu, self, overStats] {
      if (overStats()) {
        SetSlideOpen(self->GetComponent<Animator>(), "BuyMenu", false);
      } else {
        menu->MainMenu_open();
      }
    });
    // Not the cart's reset of the other panels: that closes every panel.
    OnBack(
        panel, [b] { b->Click(); }, overStats);
  }
  return panel;
}

namespace {

// The numbers a goal's text names: full reputation or the takings to reach.
std::vector<TextValue> GoalValues(int season, int goal) {
  using L = freigeschalten_Logik;
  // Goals count from 0 here. In season 0, goal 9 takes kIncomeGoals[1]. Both seasons can share a
  // text with different sums: "Goal9" is goal 8 in season 0 and goal 12 in the other, and takes
  // the first entry of its own season's table.
  if (season == 0) {
    if (goal < 5) return {TextValue::Share(L::kFullReputation)};
    if (goal >= 8 && goal < 12) return {TextValue::Sum(L::kIncomeGoals[goal - 8])};
  } else {
    if (goal < 3) return {TextValue::Share(L::kFullReputation)};
    if (goal >= 12 && goal < 15) return {TextValue::Sum(L::kIncomeGoalsS2[goal - 12])};
  }
  // The remaining goals name no number, so their text gets no values.
  return {};
}

}  // namespace

// Lists twenty goals in a content of 20 * 56 = 1120 units behind a view of 640. GoalsScript
// receives the check boxes and the progress labels by goal index.
GameObject& BuildGoalsMenu(Mgmt& m) {
  GameObject& panel = Sheet(m, "GoalsMenu", "goalsTitle"_k, "BuyMenu", "qGoals"_k);
  auto& goals = panel.AddComponent<GoalsScript>();
  GameObject& content = Scroll(panel, 16.0f, 64.0f, kIn, 640.0f, 20.0f * 56.0f);
  // A goal that has an announcement is listed by the words of its announcement.
  static constexpr TextKey kGoals[2][20] = {
      {"goalS1_1"_k, "goalS1_2"_k, "goalS1_3"_k, "goalS1_4"_k, "goalS1_5"_k, "goalS1_6"_k, "Goal7"_k,
       "Goal8"_k,    "Goal9"_k,    "Goal10"_k,   "Goal11"_k,   "Goal12"_k,   "Goal13"_k,   "Goal14"_k,
       "Goal15"_k,   "Goal16"_k,   "Goal17"_k,   "Goal18"_k,   "Goal19"_k,   "goalS1_20"_k},
      {"goalS2_1"_k, "goalS2_2"_k, "goalS2_3"_k,  "GoalS2_4"_k,  "GoalS2_5"_k,  "GoalS2_6"_k, "GoalS2_7"_k,
       "GoalS2_8"_k, "GoalS2_9"_k, "GoalS2_10"_k, "GoalS2_11"_k, "goalS2_12"_k, "Goal9"_k,    "Goal11"_k,
       "Goal12"_k,   "Goal17"_k,   "Goal18"_k,    "Goal19"_k,    "GoalS2_19"_k, "GoalS2_20"_k}};
  // The index starts at 0 for the tables, GoalValues and the script's arrays, but object names and
  // GoalProgress count from 1. Mixing the two shifts a goal by one row.
  for (int i = 0; i < 20; ++i) {
    std::string name = "Goal" + std::to_string(i + 1);
    GameObject& row = Card(content, name + "Row", 0.0f, static_cast<float>(i) * 56.0f, kIn, 50.0f,
                           i % 2 ? palette::kPaper : palette::kPaperEdge.WithAlpha(0.5f));
    // A counted goal shows how far it has come at the right.
    const bool counted = GoalProgress(m.season == 0 ? 0 : 1, i + 1).has_value();
    constexpr float kCountW = 150.0f;
    // A counted goal gives up 150 units: its box ends at 8 + kIn - 166 = kIn - 158, exactly where
    // the progress label starts.
    Toggle& t = CheckBox(row, name, 8.0f, 4.0f, kIn - 16.0f - (counted ? kCountW : 0.0f), 42.0f, "");
    // A display only: the goals are reached by playing, not by tapping.
    t.interactable = false;
    Text* label = t.gameObject().FindChild("Label")->GetComponent<Text>();
    label->fontSize = 16.0f;
    Tr(*label, kGoals[m.season == 0 ? 0 : 1][i]);
    SetValues(*label, GoalValues(m.season, i));
    goals.GameGoals[static_cast<size_t>(i)] = &t;
    if (counted) {
      Text& count = Label(row, "Progress", kIn - 8.0f - kCountW, 4.0f, kCountW - 4.0f, 42.0f, "", 15.0f, FontKind::Bold,
                          HAlign::Right);
      count.color = palette::kWoodShade;
      // Filled for counted goals alone; the entries of the others are not touched here.
      goals.Fortschritt[static_cast<size_t>(i)] = &count;
    }
  }
  return panel;
}

// Helpbox gets the panel, the scrolled content and the text, so it can reach all three. The 1180
// units are the starting height of both content and label.
GameObject& BuildHelpMenu(Mgmt& m) {
  GameObject& panel = Sheet(m, "HelpMenu", "helpTitle"_k);
  auto& help = panel.AddComponent<Helpbox>();
  help.Panel = &panel;
  GameObject& content = Scroll(panel, 20.0f, 64.0f, kW - 40.0f, 640.0f, 1180.0f);
  help.ScrollviewContent = &content;
  // Narrower than its view by the scroll thumb.
  Text& t = Label(content, "HelpText", 0.0f, 0.0f, kW - 54.0f, 1180.0f, "", 18.0f, FontKind::Body, HAlign::Left);
  t.valign = VAlign::Top;
  // A long translation keeps its font size instead of being squeezed into the label's height, as
  // the panel can scroll.
  t.shrinkToFit = false;
  Tr(t, m.season == 0 ? "helpText"_k : "helpTextS2"_k);
  // The same values go to the places sheet, so both draw their reputation numbers from one source.
  SetValues(t, freigeschalten_Logik::ReputationValues());
  help.HelpText = &t;
  return panel;
}

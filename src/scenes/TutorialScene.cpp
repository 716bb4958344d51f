#include "scenes/TutorialScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ads/Ads_Manager.h"
#include "ads/SkipdaySetCostumer.h"
#include "audio/SoundManager.h"
#include "day/Geschmacksprofil.h"
#include "day/Ortsschild.h"
#include "day/Spielzeit.h"
#include "day/Wetter.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "frontend/MenuAnimator.h"
#include "frontend/PanelMotion.h"
#include "frontend/TransitionScript.h"
#include "frontend/Tutorial.h"
#include "frontend/UiEffects.h"
#include "frontend/UiKit.h"
#include "menus/Places_Menu.h"
#include "progress/GameFlow.h"
#include "progress/Unlocks.h"
#include "progress/freigeschalten_Logik.h"
#include "scenes/ManagementParts.h"
#include "scenes/ManagementScene.h"
#include "scenes/Street.h"
#include "scenes/StreetParts.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"
#include "state/SceneIndex.h"
#include "text/I18n.h"

using namespace engine;
using namespace widgets;
using namespace uikit;
using GV = Game_Variables;

namespace {

// What stands behind the lemon on a screen.
enum class Board {
  Welcome,   // the real screen under a dark veil, with the game's emblem
  Main,      // the management screen
  Shop,      // ... with its purchase panel
  Recipe,    // ... recipe and price
  Upgrades,  // ... upgrades (a tab is chosen per screen)
  Adverts,   // ... advertising
  Goals,     // ... the goal list
  Places,    // ... the places (paged per screen)
  Street,    // a busy street with the street's own controls
  Report,    // the street's report box
  News,      // a page of the day end
  Modes,     // the three ways to win
  Gift,      // the starting gift
  Farewell,  // the closing screen of the declined path
};

enum : int {
  kIdle = TutorialCharacter::kIdle,
  kWave = TutorialCharacter::kWave,
  kPoint = TutorialCharacter::kPoint,
  kCheer = TutorialCharacter::kCheer,
  kThink = TutorialCharacter::kThink,
  kPresent = TutorialCharacter::kPresent,
};

// Where the pointing hand stands beside its spot: the first side with room (Auto), or a
// side that keeps it off the texts around the spot.
enum class HandSide { Auto, Below, Above, Left, Right };

// One screen: its text key, its picture, what the spotlight shows (object paths joined by
// "|", or "rect:x,y,w,h" on the street picture; empty for none), the lemon's pose, the
// trigger fired on the lemon when the screen is left, and an extra step ("tab:PATH" taps a
// tab of the panel, "places:N" pages the places N times, "money" shows the video button).
struct Page {
  TextKey key;
  Board board;
  const char* spot;
  int pose;
  const char* leave;
  const char* extra;
  std::vector<TextValue> (*values)() = nullptr;  // what the text's placeholders show
  HandSide hand = HandSide::Auto;
  float handAlong = 0.5f;  // where along the spot's edge the hand points (0 left or top, 1 right or bottom)
};

// The numbers some pages name, from the rules that hold them.
std::vector<TextValue> StartMoney() { return {TextValue::Amount(GV::Geld)}; }
std::vector<TextValue> VideoBonus() { return {TextValue::Share(static_cast<float>(Ads_Manager::kDayBonusPercent))}; }
std::vector<TextValue> FirstIncomeGoal() { return {TextValue::Amount(freigeschalten_Logik::kIncomeGoals[0])}; }
std::vector<TextValue> UnlockReputation() {
  return {TextValue::Share(static_cast<float>(freigeschalten_Logik::kUnlockReputation))};
}
std::vector<TextValue> VideoMoney() { return {TextValue::Amount(Ads_Manager::kMoneyReward)}; }

constexpr const char* kTasks =
    "Screen/Button_task/Kaufen|Screen/Button_task/Rezept|Screen/Button_task/Upgrades|Screen/Button_task/Marketing";
constexpr const char* kForecast =
    "Screen/MainMenu/Forecast/IconBack|Screen/MainMenu/Forecast/Day|Screen/MainMenu/Forecast/Text|"
    "Screen/MainMenu/Forecast/Temperature";
constexpr const char* kShopTabs =
    "Screen/KaufMenu/Tabs/Zitrone|Screen/KaufMenu/Tabs/Zucker|Screen/KaufMenu/Tabs/Eis|Screen/KaufMenu/Tabs/Becher";
constexpr const char* kPacks =
    "Screen/KaufMenu/Zitronen_Menu/Zitronen1|Screen/KaufMenu/Zitronen_Menu/Zitronen2|"
    "Screen/KaufMenu/Zitronen_Menu/Zitronen3";
constexpr const char* kPrice =
    "Screen/RezeptMenu/Price/less|Screen/RezeptMenu/Price/Value|Screen/RezeptMenu/Price/more";
constexpr const char* kPlace =
    "Screen/PlacesMenu/View/Content/Picture|Screen/PlacesMenu/View/Content/TitleName|"
    "Screen/PlacesMenu/View/Content/Stats";
constexpr const char* kSmallButtons = "Screen/Button_task/Stats|Screen/Button_task/Settings|Screen/Button_task/Help";

// clang-format off
const std::array<Page, Tutorial_Manager::kScreens> kPages = {{
    {"tut00"_k, Board::Welcome, "", kWave, "Cheer", ""},
    // The planning screen.
    {"tut01"_k, Board::Main, "", kPresent, "", ""},
    {"tut02"_k, Board::Main, "Screen/TopBar/Coin|Screen/TopBar/Money", kPoint, "", "", &StartMoney},
    {"tut03"_k, Board::Main, "Screen/TopBar/Stock", kPoint, "", "", nullptr, HandSide::Below, 0.25f},
    {"tut04"_k, Board::Main, kForecast, kPoint, "", "", nullptr, HandSide::Below, 0.1f},
    {"tut05"_k, Board::Main, kForecast, kThink, "", "", nullptr, HandSide::Below, 0.1f},
    {"tut06"_k, Board::Main, "Screen/MainMenu/Forecast/Reputation", kPoint, "", "", nullptr, HandSide::Above, 0.8f},
    {"tut07"_k, Board::Main, "Screen/MainMenu/Forecast/Goals", kPoint, "", ""},
    {"tut08"_k, Board::Main, "Screen/MainMenu/Location", kPoint, "", ""},
    {"tut09"_k, Board::Main, "Screen/MainMenu/Location/Taste", kThink, "", "", nullptr, HandSide::Above},
    {"tut10"_k, Board::Main, "Screen/MainMenu/Location/Choose", kPoint, "", ""},
    {"tut11"_k, Board::Main, kTasks, kPoint, "Hop", "", nullptr, HandSide::Above},
    // Buying supplies.
    {"tut12"_k, Board::Shop, kShopTabs, kPoint, "", "tab:Screen/KaufMenu/Tabs/Zitrone", nullptr, HandSide::Below,
     0.6f},
    {"tut13"_k, Board::Shop, kPacks, kPoint, "", "tab:Screen/KaufMenu/Tabs/Zitrone", nullptr, HandSide::Above},
    {"tut14"_k, Board::Shop, "Screen/KaufMenu/Capacity", kPoint, "", "tab:Screen/KaufMenu/Tabs/Zitrone", nullptr,
     HandSide::Above},
    {"tut15"_k, Board::Shop, "Screen/KaufMenu/Overview", kPoint, "", "tab:Screen/KaufMenu/Tabs/Zitrone"},
    {"tut16"_k, Board::Shop, "Screen/KaufMenu/Tabs/Eis", kThink, "", "tab:Screen/KaufMenu/Tabs/Eis"},
    // Recipe and price.
    {"tut17"_k, Board::Recipe, "Screen/RezeptMenu/Recipe", kPoint, "", ""},
    {"tut18"_k, Board::Recipe, "Screen/RezeptMenu/Recipe", kThink, "", ""},
    {"tut19"_k, Board::Recipe, kPrice, kPoint, "", "", nullptr, HandSide::Above},
    {"tut20"_k, Board::Recipe, "Screen/RezeptMenu/Price/Description", kPoint, "", ""},
    // Upgrades and adverts.
    {"tut21"_k, Board::Upgrades, "Screen/UpgradeMenu/Tabs/Equipment", kPoint, "", "tab:Screen/UpgradeMenu/Tabs/Equipment"},
    {"tut22"_k, Board::Upgrades, "Screen/UpgradeMenu/Tabs/Research", kPoint, "", "tab:Screen/UpgradeMenu/Tabs/Research"},
    {"tut23"_k, Board::Upgrades, "Screen/UpgradeMenu/Tabs/Stands", kPoint, "", "tab:Screen/UpgradeMenu/Tabs/Stands"},
    {"tut24"_k, Board::Adverts, "Screen/MarketingMenu/Flyer", kPoint, "", ""},
    {"tut25"_k, Board::Adverts, "Screen/MarketingMenu/InADD", kPoint, "", "", &VideoBonus},
    {"tut26"_k, Board::Main, kSmallButtons, kPoint, "", ""},
    {"tut27"_k, Board::Main, "Screen/Button_task/StartDay", kPoint, "Hop", ""},
    // The day in the street.
    {"tut28"_k, Board::Street, "", kPresent, "", ""},
    {"tut29"_k, Board::Street, "rect:172,430,212,222", kPoint, "", ""},
    {"tut30"_k, Board::Street, "rect:290,508,176,206", kPoint, "", "", nullptr, HandSide::Above},
    {"tut31"_k, Board::Street, "StreetScreen/Pitcher", kPoint, "", ""},
    {"tut32"_k, Board::Street, "StreetPicture/Bubbles", kPoint, "", ""},
    {"tut33"_k, Board::Street, "StreetScreen/Buttons", kPoint, "", ""},
    // Where Skip leads: the short version, the report, the goals and what comes after.
    {"tut34"_k, Board::Main, kTasks, kPresent, "", "", nullptr, HandSide::Above},
    {"tut35"_k, Board::Report, "StreetScreen/Infobox/Crowd|StreetScreen/Infobox/Report", kPoint, "", "", nullptr,
     HandSide::Above, 0.8f},
    {"tut36"_k, Board::Report, "StreetScreen/Infobox/Counters", kPoint, "", "", nullptr, HandSide::Above, 0.47f},
    {"tut37"_k, Board::Report, "StreetScreen/Infobox/TasteHint", kThink, "", "", nullptr, HandSide::Below, 0.85f},
    {"tut38"_k, Board::News, "Canvas/Tutorial/News", kCheer, "", ""},
    {"tut39"_k, Board::Goals, "Screen/GoalsMenu/View/Content/Goal9Row|Screen/GoalsMenu/View/Content/Goal12Row", kPoint,
     "", "", &FirstIncomeGoal},
    {"tut40"_k, Board::Main, "Screen/MainMenu/Forecast/Goals", kPoint, "", ""},
    {"tut41"_k, Board::Places, kPlace, kPoint, "", "places:1", &UnlockReputation},
    {"tut42"_k, Board::Places, kPlace, kThink, "", "places:5"},
    {"tut43"_k, Board::Main, "Screen/TopBar/Money|Canvas/Tutorial/MoneyTip", kPoint, "", "money", &VideoMoney,
     HandSide::Below, 0.3f},
    {"tut44"_k, Board::Modes, "Canvas/Tutorial/Modes", kPresent, "", ""},
    {"tut45"_k, Board::Main, "", kCheer, "", ""},
    {"tut46"_k, Board::Main, "Screen/Button_task/Help", kPoint, "Cheer", ""},
    {"tut47"_k, Board::Gift, "Canvas/Tutorial/Gift", kCheer, "", ""},
}};
// clang-format on
const Page kDeclined = {"tutNo"_k, Board::Farewell, "", kWave, "", ""};

// The speech card and the spotlight's limits (view pixels).
constexpr float kBubbleX = 12.0f, kBubbleY = 584.0f, kBubbleW = 456.0f, kBubbleH = 204.0f;
constexpr float kHand = 56.0f;                           // the pointing hand's picture (square)
constexpr float kHandTip = 0.06f;                        // its fingertip, down the unturned picture (it points up)
constexpr float kShownBottom = kBubbleY - kHand + 4.0f;  // a spot is panned up to end above the
constexpr float kLemonTop = 424.0f;                      // card with room for the hand below it,
constexpr float kLemonRight = 156.0f;                    // or above the lemon where it stands
constexpr float kShownTop = 56.0f;                       // but its top stays in view
constexpr float kSpotPad = 8.0f;
constexpr float kVeil = 0.58f;
constexpr float kDarkVeil = 0.8f;  // under the welcome

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find(sep, start);
    if (end == std::string::npos) end = s.size();
    if (end > start) out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.w <= 0.0f && a.h <= 0.0f) return b;
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Lerp(const Rect& a, const Rect& b, float k) {
  return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.w + (b.w - a.w) * k, a.h + (b.h - a.h) * k};
}

// The pointing hand: where its tip is and how it is turned (counter-clockwise; unturned it
// points up).
struct HandPose {
  HandSide side = HandSide::Below;
  Vec2 tip;
  float rotation = 0.0f;
};

// The tip goes `depth` pixels into the spot from its edge on that side, so it touches the
// control (the spot is the control and a margin); the hand stays outside the spot.
HandPose HandAt(const Rect& spot, HandSide side, float depth, float across) {
  switch (side) {
    case HandSide::Auto:
    case HandSide::Below:
      return {side, {across, spot.y + spot.h - depth}, 0.0f};
    case HandSide::Above:
      return {side, {across, spot.y + depth}, 180.0f};
    case HandSide::Left:
      return {side, {spot.x + depth, across}, -90.0f};
    case HandSide::Right:
      return {side, {spot.x + spot.w - depth, across}, 90.0f};
  }
  return {};
}

// The box the turned hand covers.
Rect HandBox(const HandPose& h) {
  const float front = kHand * kHandTip, back = kHand - front, half = kHand * 0.5f;
  switch (h.side) {
    case HandSide::Auto:
    case HandSide::Below:
      return {h.tip.x - half, h.tip.y - front, kHand, kHand};
    case HandSide::Above:
      return {h.tip.x - half, h.tip.y - back, kHand, kHand};
    case HandSide::Left:
      return {h.tip.x - back, h.tip.y - half, kHand, kHand};
    case HandSide::Right:
      return {h.tip.x - front, h.tip.y - half, kHand, kHand};
  }
  return {};
}

constexpr float kTipNear = 3.0f, kTipFar = 9.0f;  // how far the bobbing tip goes into the spot

// Where the hand points from at a spot (as it will be once the picture has panned): below
// it pointing up where there is room, else above it pointing down, else beside it; never
// over the speech card or the lemon, never out of view. `across` is the tip's place along
// that edge.
HandSide HandSideFor(const Rect& spot, HandSide preferred, float along, float* across) {
  const Rect view{0.0f, 0.0f, kViewWidth, kViewHeight};
  const Rect card{kBubbleX, kBubbleY, kBubbleW, kBubbleH};
  const Rect lemon{0.0f, kLemonTop, kLemonRight, kBubbleY - kLemonTop};
  auto fits = [&](const HandPose& near, const HandPose& far) {
    const Rect box = Union(HandBox(near), HandBox(far));
    return box.x >= view.x && box.y >= view.y && box.x + box.w <= view.w && box.y + box.h <= view.h &&
           !box.Overlaps(card) && !box.Overlaps(lemon);
  };
  // Along a long edge the middle, or further right where the lemon stands in the way.
  const float lo = spot.x + std::min(16.0f, spot.w * 0.5f), hi = spot.x + spot.w - std::min(16.0f, spot.w * 0.5f);
  const float middle = std::clamp(spot.x + spot.w * along, lo, hi);
  const float clearOfLemon = std::clamp(kLemonRight + kHand * 0.5f + 4.0f, lo, hi);
  const float mid = spot.y + spot.h * along;
  struct Try {
    HandSide side;
    float at;
  };
  const Try kTries[] = {{HandSide::Below, middle},       {HandSide::Below, clearOfLemon}, {HandSide::Above, middle},
                        {HandSide::Above, clearOfLemon}, {HandSide::Right, mid},          {HandSide::Left, mid}};
  auto attempt = [&](const Try& t) {
    if (!fits(HandAt(spot, t.side, kTipNear, t.at), HandAt(spot, t.side, kTipFar, t.at))) return false;
    *across = t.at;
    return true;
  };
  // The page's side first, where it has room.
  for (const Try& t : kTries)
    if (t.side == preferred && attempt(t)) return t.side;
  for (const Try& t : kTries)
    if (attempt(t)) return t.side;
  *across = middle;
  return HandSide::Above;
}

// Runs the pictures behind the lemon: which board shows, which panel is open, where the
// spotlight is, how far the picture is panned, which controls show; and animates them.
class TutorialStage : public Component {
 public:
  Tutorial_Manager* manager = nullptr;
  TutorialCharacter* lemon = nullptr;
  MenuAnimator* menu = nullptr;
  Wetter* forecast = nullptr;         // the management screen's forecast card
  GameObject* screen = nullptr;       // "Screen": the management screen
  GameObject* info = nullptr;         // "Infobox": its boxes (panned with it)
  GameObject* street = nullptr;       // "StreetPicture"
  GameObject* streetHud = nullptr;    // "StreetScreen"
  GameObject* report = nullptr;       // the street's report box
  std::array<GameObject*, 4> dims{};  // the veil around the spot: top, bottom, left, right
  GameObject* ring = nullptr;
  GameObject* finger = nullptr;
  GameObject* curtain = nullptr;
  GameObject* bubbles = nullptr;  // the speech bubbles of the street picture
  GameObject* welcome = nullptr;
  GameObject* gift = nullptr;
  GameObject* news = nullptr;
  GameObject* modes = nullptr;
  GameObject* moneyTip = nullptr;
  Button* next = nullptr;
  Text* nextLabel = nullptr;
  GameObject* skip = nullptr;
  GameObject* back = nullptr;
  GameObject* watch = nullptr;
  GameObject* decline = nullptr;
  Image* progress = nullptr;
  std::vector<TutorialText_display*> texts;  // by screen; [48] the declined path's
  TutorialText_display* shown = nullptr;

  void Shown(int index);
  void Update() override;

 private:
  void Apply(Board board);
  void OpenPanel(const std::string& which);
  Rect SpotRect(const std::string& spot) const;
  void Place(const Rect& hole, float veil);

  Board board_ = Board::Welcome;
  bool boardSet_ = false;
  std::string panel_;
  std::string spot_;
  Rect target_{kViewWidth * 0.5f, 300.0f, 0.0f, 0.0f}, hole_ = target_;
  float veilTarget_ = kVeil, veil_ = kVeil;
  float panTarget_ = 0.0f, pan_ = 0.0f;
  float clock_ = 0.0f;
  float curtainTime_ = -1.0f;
  Board pending_ = Board::Welcome;
  int placesPage_ = -1;
  const Page* leaving_ = nullptr;  // the page shown, whose trigger fires when it is left
  bool cardSpot_ = false;          // the spot is a card of the tutorial: it shows over the veil
  bool pictureSpot_ = false;       // the spot is a place on the street picture (pans with it)
};

bool OnStreet(Board b) { return b == Board::Street || b == Board::Report || b == Board::News; }

void TutorialStage::OpenPanel(const std::string& which) {
  if (!menu || which == panel_) return;
  if (!panel_.empty()) menu->MainMenu_open();
  panel_ = which;
  if (which == "Shop") menu->Kaufmenu_open();
  if (which == "Recipe") menu->RezeptMenu_open();
  if (which == "Upgrades") menu->UpgradeMenu_open();
  if (which == "Adverts") menu->MarketingMenu_open();
  if (which == "Goals") menu->OpenExtra("GoalsMenu");
  if (which == "Places") menu->OpenExtra("PlacesMenu");
}

void TutorialStage::Apply(Board board) {
  board_ = board;
  const bool onStreet = OnStreet(board);
  if (screen) screen->SetActive(!onStreet);
  if (info) info->SetActive(!onStreet);
  if (street) street->SetActive(onStreet);
  if (streetHud) streetHud->SetActive(onStreet);
  // The street's bar shows the weather of the forecast (drawn when the scene started).
  if (onStreet && forecast && forecast->Weather_Icon)
    if (GameObject* icon = scene().Find("StreetScreen/TopBar/Weather/Icon"))
      if (auto* img = icon->GetComponent<Image>()) img->sprite = forecast->Weather_Icon->sprite;
}

Rect TutorialStage::SpotRect(const std::string& spot) const {
  Rect r{0.0f, 0.0f, 0.0f, 0.0f};
  if (StartsWith(spot, "rect:")) {
    std::vector<std::string> v = Split(spot.substr(5), ',');
    if (v.size() == 4) r = {std::stof(v[0]), std::stof(v[1]), std::stof(v[2]), std::stof(v[3])};
    // A place on the picture moves with it.
    if (street) r.y += street->localPosition.y;
    return r;
  }
  for (const std::string& path : Split(spot, '|')) {
    if (GameObject* o = scene().Find(path)) r = Union(r, ui::ScreenRect(*o));
  }
  return r;
}

void TutorialStage::Shown(int index) {
  const bool declined = index == Tutorial_Manager::kClosing && manager && manager->declined();
  const Page& page = declined ? kDeclined : kPages[static_cast<size_t>(std::clamp(index, 0, 47))];
  // The lemon acts out the page it leaves, whichever control left it (a press on the page
  // fires the same trigger once more, to no further effect).
  if (leaving_ && leaving_->leave[0] && lemon && lemon->anim) lemon->anim->SetTrigger(leaving_->leave);
  leaving_ = &page;
  shown = declined ? texts.back() : texts[static_cast<size_t>(std::clamp(index, 0, 47))];

  // The picture: a change of board runs behind a short curtain.
  if (!boardSet_) {
    boardSet_ = true;
    Apply(page.board);
  } else if (OnStreet(page.board) != OnStreet(board_)) {
    pending_ = page.board;
    curtainTime_ = 0.0f;
  } else {
    board_ = page.board;
  }
  switch (page.board) {
    case Board::Shop:
      OpenPanel("Shop");
      break;
    case Board::Recipe:
      OpenPanel("Recipe");
      break;
    case Board::Upgrades:
      OpenPanel("Upgrades");
      break;
    case Board::Adverts:
      OpenPanel("Adverts");
      break;
    case Board::Goals:
      OpenPanel("Goals");
      break;
    case Board::Places:
      OpenPanel("Places");
      break;
    default:
      OpenPanel("");
      if (menu && !panel_.empty()) menu->MainMenu_open();
      panel_.clear();
      break;
  }
  const std::string extra = page.extra;
  if (StartsWith(extra, "tab:")) {
    if (GameObject* tab = scene().Find(extra.substr(4)))
      if (auto* b = tab->GetComponent<Button>()) b->Click();
  }
  // The places panel shows its page once it is open (opening shows the place in use).
  placesPage_ = StartsWith(extra, "places:") ? std::stoi(extra.substr(7)) : -1;
  if (report) report->SetActive(page.board == Board::Report);
  if (welcome) welcome->SetActive(page.board == Board::Welcome);
  if (gift) gift->SetActive(page.board == Board::Gift);
  if (news) news->SetActive(page.board == Board::News);
  if (modes) modes->SetActive(page.board == Board::Modes);
  if (moneyTip) moneyTip->SetActive(extra == "money");

  // The spotlight, and the pan that brings it above the card.
  spot_ = page.spot;
  veilTarget_ = page.board == Board::Welcome ? kDarkVeil : !spot_.empty() ? kVeil : 0.0f;
  cardSpot_ = StartsWith(spot_, "Canvas/");
  pictureSpot_ = StartsWith(spot_, "rect:");
  if (spot_.empty() || cardSpot_) panTarget_ = 0.0f;

  // The lemon.
  if (lemon) lemon->SetPose(page.pose);
  if (shown) {
    shown->characterAnim = lemon ? lemon->anim : nullptr;
    shown->characterTrigger = page.leave;
  }

  // The controls of this screen.
  const bool question = index == 0 && !declined;
  if (watch) watch->SetActive(question);
  if (decline) decline->SetActive(question);
  if (next) {
    next->gameObject().SetActive(!question);
    if (auto* late = next->gameObject().GetComponent<FadeInTutorialButton>()) late->Rearm();
    if (nextLabel) nextLabel->text = I18n::T(index >= Tutorial_Manager::kClosing ? "tutStart"_k : "tutNext"_k);
  }
  if (skip) skip->SetActive(index >= 1 && index < Tutorial_Manager::kSkipTo);
  if (back) back->SetActive(!question);
  if (progress) progress->fillAmount = static_cast<float>(index) / static_cast<float>(Tutorial_Manager::kClosing);
}

void TutorialStage::Place(const Rect& hole, float veil) {
  const Color c = palette::kInk.WithAlpha(veil);
  const float x0 = hole.x, y0 = hole.y, x1 = hole.x + hole.w, y1 = hole.y + hole.h;
  const Rect parts[4] = {{0.0f, 0.0f, kViewWidth, y0},
                         {0.0f, y1, kViewWidth, kViewHeight - y1},
                         {0.0f, y0, x0, hole.h},
                         {x1, y0, kViewWidth - x1, hole.h}};
  for (size_t i = 0; i < 4; ++i) {
    if (!dims[i]) continue;
    dims[i]->localPosition = {parts[i].x, parts[i].y};
    dims[i]->size = {std::max(0.0f, parts[i].w), std::max(0.0f, parts[i].h)};
    if (auto* img = dims[i]->GetComponent<Image>()) img->color = c;
  }
}

void TutorialStage::Update() {
  const float dt = Time::unscaledDeltaTime();
  if (placesPage_ >= 0) {
    auto* places = scene().FindObjectOfType<Places_Menu>(true);
    if (!places) {
      placesPage_ = -1;
    } else if (places->gameObject().activeInHierarchy() && placesPage_ < static_cast<int>(places->Locations.size())) {
      places->Index = placesPage_;
      places->Refresh(places->Locations[static_cast<size_t>(placesPage_)]);
      placesPage_ = -1;
    }
  }
  clock_ += dt;
  const float k = 1.0f - std::exp(-dt * 10.0f);

  // The curtain between the planning screen and the street.
  if (curtainTime_ >= 0.0f) {
    float before = curtainTime_;
    curtainTime_ += dt;
    constexpr float kClose = 0.15f, kOpen = 0.3f;
    if (before < kClose && curtainTime_ >= kClose) {
      Apply(pending_);
      pan_ = panTarget_;
    }
    float a = curtainTime_ < kClose ? curtainTime_ / kClose : 1.0f - (curtainTime_ - kClose) / kOpen;
    if (curtain) {
      curtain->SetActive(true);
      if (auto* img = curtain->GetComponent<Image>()) img->color.a = std::clamp(a, 0.0f, 1.0f);
    }
    if (curtainTime_ >= kClose + kOpen) {
      curtainTime_ = -1.0f;
      if (curtain) curtain->SetActive(false);
    }
  }

  // Pan the picture.
  pan_ += (panTarget_ - pan_) * k;
  if (std::fabs(panTarget_ - pan_) < 0.5f) pan_ = panTarget_;
  const bool onStreet = OnStreet(board_);
  for (GameObject* o : {screen, info}) {
    if (o) o->localPosition.y = onStreet ? 0.0f : pan_;
  }
  for (GameObject* o : {street, streetHud}) {
    if (o) o->localPosition.y = onStreet ? pan_ : 0.0f;
  }

  // The spotlight follows its target (which moves while panels slide and the picture
  // pans), and the picture pans to bring it above the card and clear of the lemon.
  if (!spot_.empty() && !cardSpot_) {
    Rect r = SpotRect(spot_);
    if (r.w > 0.0f || r.h > 0.0f) {
      target_ = {r.x - kSpotPad, r.y - kSpotPad, r.w + 2.0f * kSpotPad, r.h + 2.0f * kSpotPad};
      const float top = target_.y - pan_, bottom = top + target_.h;
      const float limit = target_.x < kLemonRight ? kLemonTop : kShownBottom;
      float want = std::min(0.0f, limit - bottom);
      want = std::max(want, std::min(0.0f, kShownTop - top));
      panTarget_ = std::max(-340.0f, want);
    }
  } else {
    target_ = {kViewWidth * 0.5f, 300.0f, 0.0f, 0.0f};
  }
  hole_ = Lerp(hole_, target_, k);
  veil_ += (veilTarget_ - veil_) * k;
  Place(hole_, veil_);
  const bool lit = !spot_.empty() && !cardSpot_ && hole_.w > 4.0f;
  const float pulse = 0.5f + 0.5f * std::sin(clock_ * 5.0f);
  if (ring) {
    ring->SetActive(lit);
    float grow = 3.0f + 3.0f * pulse;
    ring->localPosition = {hole_.x - grow, hole_.y - grow};
    ring->size = {hole_.w + 2.0f * grow, hole_.h + 2.0f * grow};
    if (auto* img = ring->GetComponent<Image>()) img->outlineColor = palette::kLemon.WithAlpha(0.65f + 0.35f * pulse);
  }
  if (finger) {
    // The side is chosen for the spot as it will stand once panned, so the hand does not
    // jump sides while the picture moves; the tip bobs at the spot's edge.
    finger->SetActive(lit);
    if (lit) {
      Rect settled = target_;
      settled.y += panTarget_ - pan_;
      float across = 0.0f;
      const HandSide side = HandSideFor(settled, leaving_ ? leaving_->hand : HandSide::Auto,
                                        leaving_ ? leaving_->handAlong : 0.5f, &across);
      // Along the edge the tip keeps its share of the moving hole.
      const bool vertical = side == HandSide::Below || side == HandSide::Above;
      const float share = vertical ? (across - settled.x) / std::max(1.0f, settled.w)
                                   : (across - settled.y) / std::max(1.0f, settled.h);
      const float along = vertical ? hole_.x + hole_.w * share : hole_.y + hole_.h * share;
      const float depth = kTipNear + (kTipFar - kTipNear) * (0.5f + 0.5f * std::sin(clock_ * 6.0f));
      const HandPose pose = HandAt(hole_, side, depth, along);
      finger->rotation = pose.rotation;
      finger->localPosition = pose.tip;
    }
  }
  if (lemon) lemon->pointAt = {hole_.x + hole_.w * 0.5f, hole_.y + hole_.h * 0.5f};

  // The street's speech bubbles float a little.
  if (bubbles) {
    float n = 0.0f;
    for (const auto& child : bubbles->children()) {
      child->localPosition.y = 3.0f * std::sin(clock_ * 3.0f + n * 1.3f);
      n += 1.0f;
    }
  }
}

// ---------------------------------------------------------------- building

Image& Picture(GameObject& parent, const std::string& name, float x, float y, float w, float h,
               const std::string& sprite) {
  Image& img = Icon(parent, name, x, y, w, h, sprite);
  img.preserveAspect = false;
  return img;
}

// The lemon rig: body, eyes and mouth share the body's box, the arms turn at the
// shoulders. `feet` is where it stands, scaled from its 160 x 200 drawing.
TutorialCharacter& BuildLemon(GameObject& parent, Vec2 feet, float scale) {
  GameObject& rig = parent.CreateChild("Lemon");
  rig.pivot = {0.0f, 0.0f};
  rig.localPosition = feet;
  rig.localScale = {scale, scale};
  GameObject& body = rig.CreateChild("Body");
  body.pivot = {0.0f, 0.0f};
  // The parts are placed in the box with the feet at (0, 0).
  auto part = [&](const char* name, const std::string& sprite, float x, float y, float w, float h, Vec2 pivot) {
    GameObject& o = body.CreateChild(name);
    o.pivot = pivot;
    o.localPosition = {x, y};
    o.size = {w, h};
    Image& img = o.AddComponent<Image>(sprite);
    img.raycastTarget = false;
    return &img;
  };
  // Arms behind the body's edge first would hide the hands: they go over it.
  part("Figure", "tut/lemon_body", -80.0f, -192.0f, 160.0f, 200.0f, {0.0f, 0.0f});
  Image* eyes = part("Eyes", "tut/lemon_eyes_open", -80.0f, -192.0f, 160.0f, 200.0f, {0.0f, 0.0f});
  Image* mouth = part("Mouth", "tut/lemon_mouth_smile", -80.0f, -192.0f, 160.0f, 200.0f, {0.0f, 0.0f});
  // A shoulder at (20 | 140, 112) of the box; the arm's own shoulder at (15, 6) of 30 x 64.
  Image* left = part("ArmLeft", "tut/lemon_arm_l", -60.0f, -80.0f, 30.0f, 64.0f, {0.5f, 6.0f / 64.0f});
  Image* right = part("ArmRight", "tut/lemon_arm_r", 60.0f, -80.0f, 30.0f, 64.0f, {0.5f, 6.0f / 64.0f});
  auto& anim = rig.AddComponent<Animator>();
  anim.unscaledTime = true;
  auto& lemon = rig.AddComponent<TutorialCharacter>();
  lemon.anim = &anim;
  lemon.body = &body;
  lemon.armLeft = &left->gameObject();
  lemon.armRight = &right->gameObject();
  lemon.eyes = eyes;
  lemon.mouth = mouth;
  return lemon;
}

// A paper card of the overlay with a lemon title strip (no close control).
GameObject& OverlayCard(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                        TextKey titleKey) {
  GameObject& card = Panel(parent, name, x, y, w, h, "", false);
  if (GameObject* t = card.Find("Strip/Title")) Tr(*t->GetComponent<Text>(), titleKey);
  card.GetComponent<Image>()->raycastTarget = false;
  card.AddComponent<PopIn>();
  card.SetActive(false);
  return card;
}

void BuildWelcome(GameObject& overlay, TutorialStage& stage) {
  GameObject& w = Box(overlay, "Welcome", 0.0f, 30.0f, kViewWidth, 400.0f);
  Image& logo = Icon(w, "Logo", 150.0f, 20.0f, 180.0f, 180.0f, "ui/logo_lemon");
  auto& bob = logo.gameObject().AddComponent<ButtonWiggle>();
  bob.wiggleFactor = 0.94f;
  bob.wiggleSpeed = 1.2f;
  Text& title = Title(w, "Title", 20.0f, 206.0f, kViewWidth - 40.0f, 80.0f, "Lemonade", 60.0f, true);
  title.outlineWidth = 5.0f;
  title.wrap = false;
  Text& sub =
      KeyLabel(w, "Subtitle", 30.0f, 290.0f, kViewWidth - 60.0f, 44.0f, "tutWelcome"_k, 24.0f, FontKind::Display);
  sub.color = palette::kLemon;
  sub.outlineWidth = 3.0f;
  w.SetActive(false);
  stage.welcome = &w;
}

void BuildGift(GameObject& overlay, TutorialStage& stage) {
  GameObject& card = OverlayCard(overlay, "Gift", 40.0f, 40.0f, kViewWidth - 80.0f, 376.0f, "tutGiftTitle"_k);
  Image& box = Icon(card, "Box", (card.size.x - 120.0f) * 0.5f, 66.0f, 120.0f, 120.0f, "tut/gift");
  auto& wobble = box.gameObject().AddComponent<ButtonWiggle>();
  wobble.wiggleFactor = 0.92f;
  wobble.wiggleSpeed = 2.0f;
  // What the gift adds: the four supplies. The money is set to the start money, which a new
  // game already has, so it is no part of what is shown as given.
  const struct {
    const char* name;
    const char* icon;
    int amount;
  } kItems[] = {{"Zitronen", "icon/lemon", StartingGift::kZitronen},
                {"Zucker", "icon/sugar", StartingGift::kZucker},
                {"Eis", "icon/ice", StartingGift::kEis},
                {"Becher", "icon/cup", StartingGift::kBecher}};
  const float cw = (card.size.x - 40.0f - 3.0f * 10.0f) / 4.0f;
  for (int i = 0; i < 4; ++i) {
    GameObject& cell = Card(card, kItems[i].name, 20.0f + static_cast<float>(i) * (cw + 10.0f), 204.0f, cw, 140.0f);
    Icon(cell, "Icon", (cw - 64.0f) * 0.5f, 14.0f, 64.0f, 64.0f, kItems[i].icon);
    std::string amount(1, '+');
    amount += std::to_string(kItems[i].amount);
    Title(cell, "Amount", 0.0f, 84.0f, cw, 44.0f, amount, 28.0f);
  }
  stage.gift = &card;
}

// The first page of a day end as the day-end scene shows it.
void BuildNews(GameObject& overlay, TutorialStage& stage) {
  GameObject& card = OverlayCard(overlay, "News", 40.0f, 40.0f, kViewWidth - 80.0f, 376.0f, "reportTitle"_k);
  GameObject& halo = Box(card, "Halo", (card.size.x - 150.0f) * 0.5f, 64.0f, 150.0f, 150.0f);
  Image& glow = widgets::Shape(halo, palette::kLemon.WithAlpha(0.45f), 75.0f, 0.0f);
  glow.shape = engine::Shape::Circle;
  glow.raycastTarget = false;
  Icon(card, "Icon", (card.size.x - 120.0f) * 0.5f, 80.0f, 120.0f, 120.0f, "announce/trophy");
  KeyLabel(card, "Text", 20.0f, 226.0f, card.size.x - 40.0f, 44.0f, "perfectRecipeGoal"_k, 18.0f);
  KeyLabel(card, "Title", 20.0f, 268.0f, card.size.x - 40.0f, 44.0f, "grats"_k, 28.0f, FontKind::Display);
  GameObject& go = Box(card, "Continue", (card.size.x - 200.0f) * 0.5f, 318.0f, 200.0f, 50.0f);
  widgets::Shape(go, palette::kLeaf, 14.0f, 3.0f).bottomBand = 4.0f;
  Text& label = KeyLabel(go, "Label", 6.0f, 0.0f, 188.0f, 46.0f, "reportContinue"_k, 18.0f, FontKind::Bold);
  label.color = palette::kWhite;
  label.outlineWidth = 2.0f;
  stage.news = &card;
}

// The three ways to win, with the texts of the game-mode choice.
void BuildModes(GameObject& overlay, TutorialStage& stage) {
  GameObject& card = OverlayCard(overlay, "Modes", 24.0f, 40.0f, kViewWidth - 48.0f, 376.0f, "mmModeLabel"_k);
  const struct {
    const char* name;
    const char* icon;
    int mode;
  } kModes[] = {{"Reputation", "icon/heart", 0}, {"Money", "icon/coin", 1}, {"LemonHouse", "stand/lemonhouse", 2}};
  for (int i = 0; i < 3; ++i) {
    GameObject& row =
        Card(card, kModes[i].name, 16.0f, 64.0f + static_cast<float>(i) * 102.0f, card.size.x - 32.0f, 94.0f);
    Icon(row, "Icon", 12.0f, 11.0f, 72.0f, 72.0f, kModes[i].icon);
    Label(row, "Text", 96.0f, 6.0f, row.size.x - 108.0f, 82.0f, Spielmodie::WinningText(kModes[i].mode), 17.0f,
          FontKind::Bold, HAlign::Left);
  }
  stage.modes = &card;
}

// The money button as the management screen shows it when supplies cannot be paid.
void BuildMoneyTip(GameObject& overlay, TutorialStage& stage, Scene& scene) {
  Rect r{162.0f, 10.0f, 44.0f, 44.0f};
  if (GameObject* real = scene.Find("Screen/TopBar/MoneyPlusButton")) r = ui::ScreenRect(*real);
  GameObject& tip = Box(overlay, "MoneyTip", r.x, r.y, r.w, r.h);
  Image& round = widgets::Shape(tip, palette::kLeaf, r.w * 0.5f, 3.0f);
  round.shape = engine::Shape::Circle;
  round.bottomBand = 3.0f;
  round.raycastTarget = false;
  Icon(tip, "Icon", r.w * 0.18f, r.w * 0.18f - 1.0f, r.w * 0.64f, r.w * 0.64f, "icon/video");
  Icon(tip, "Plus", 26.0f, 26.0f, 22.0f, 22.0f, "icon/plus");
  tip.AddComponent<ButtonWiggle>().wiggleSpeed = 3.0f;
  tip.SetActive(false);
  stage.moneyTip = &tip;
}

// The street of a busy day: the picture, its speech bubbles, and the street's own screen
// with the report box filled as after a good day.
void BuildStreetBoard(Scene& scene, TutorialStage& stage) {
  GameObject& picture = CanvasRoot(scene, "StreetPicture", -20);
  Picture(picture, "Street", 0.0f, 0.0f, kViewWidth, kViewHeight, "tut/street");
  // Grass goes on below the picture, for when it is panned up.
  GameObject& grass = Box(picture, "Grass", 0.0f, kViewHeight - 2.0f, kViewWidth, 360.0f);
  widgets::Shape(grass, Color::Hex("#7BC86C"), 0.0f, 0.0f).raycastTarget = false;
  GameObject& bubbles = Box(picture, "Bubbles", 226.0f, 388.0f, 186.0f, 120.0f);
  const struct {
    float x, y;
    const char* emotion;
  } kBubbles[] = {
      {0.0f, 46.0f, "bubble/emotion_7"}, {60.0f, 20.0f, "bubble/emotion_2"}, {124.0f, 0.0f, "bubble/emotion_3"}};
  int n = 0;
  for (const auto& b : kBubbles) {
    GameObject& slot = Box(bubbles, "Bubble" + std::to_string(++n), b.x, 0.0f, 56.0f, 52.0f);
    GameObject& bubble = Box(slot, "Picture", 0.0f, b.y, 56.0f, 52.0f);
    bubble.AddComponent<Image>("bubble/bubble").raycastTarget = false;
    Picture(bubble, "Emotion", 10.0f, 3.0f, 36.0f, 36.0f, b.emotion);
  }
  picture.SetActive(false);
  stage.street = &picture;
  stage.bubbles = &bubbles;

  const StreetLocation* loc = StreetLocationOf(BuildIndex(SceneIndex::Nachbarschaft));
  if (!loc) return;
  street_parts::Hud hud = street_parts::BuildHud(scene, *loc);
  hud.canvas->name = "StreetScreen";
  // The place banner greets a real day only; the clock and the report's cards belong to
  // a day that runs.
  if (GameObject* banner = hud.canvas->FindChild("Location")) banner->SetActive(false);
  for (auto* c : scene.FindObjectsOfType<Tagesuhr>(true)) c->SetEnabled(false);
  // The report of a good first day: served with a taste score of 0 to 3, then gave up,
  // too expensive, out of stock, queue full; the takings are what the served paid at the
  // tutorial's price.
  constexpr std::array<int, 8> kCounts = {0, 1, 4, 9, 2, 1, 0, 0};
  constexpr int kServed = kCounts[0] + kCounts[1] + kCounts[2] + kCounts[3];
  constexpr int kBuyers = kServed + kCounts[4] + kCounts[5] + kCounts[6] + kCounts[7];
  constexpr float kReputation = 11.0f;
  for (auto* c : scene.FindObjectsOfType<SkipdaySetCostumer>(true)) {
    c->previewBuyers = kBuyers;
    c->previewCounts = kCounts;
  }
  for (size_t i = 0; i < kCounts.size(); ++i)
    if (hud.counters[i]) hud.counters[i]->text = std::to_string(kCounts[i]);
  if (hud.report)
    hud.report->text =
        Spielzeit::ReportHead(1, static_cast<float>(kServed) * Tutorial_Manager::kStartPrice, "", kServed, kBuyers) +
        I18n::T("Kundenallesgut"_k) + Spielzeit::ReportReputation(kReputation);
  if (hud.tasteHint) hud.tasteHint->text = GeschmacksFreischalter::HintText(3);
  // The money row adds up a day that ran (its rent and the supplies it used); a picture
  // has none, and empty captions would look broken.
  if (hud.infobox)
    if (GameObject* money = hud.infobox->FindChild("Money")) money->SetActive(false);
  hud.canvas->SetActive(false);
  stage.streetHud = hud.canvas;
  stage.report = hud.infobox;
}

}  // namespace

void BuildTutorialScene(Scene& scene) {
  // The real management screen, under the tutorial; its own name keeps "Canvas" for ours.
  // The lemon stripes of the management screen also under a panned screen.
  Picture(CanvasRoot(scene, "Backdrop", -30), "Picture", 0.0f, 0.0f, kViewWidth, kViewHeight, "ui/management_bg");
  Mgmt m = BuildManagementScreen(scene, 0);
  m.canvas->name = "Screen";
  // A picture of the screen with the first day's forecast (the management scene after the
  // tutorial shows the same) and no music of its own.
  if (m.weather) m.weather->keepsForecast = true;
  if (m.menu) m.menu->playsMusic = false;

  GameObject& logic = scene.CreateObject("Tutorial");
  auto& manager = logic.AddComponent<Tutorial_Manager>();
  manager.fadeSpeed = 0.1f;
  auto& stage = logic.AddComponent<TutorialStage>();
  stage.manager = &manager;
  stage.menu = m.menu;
  stage.forecast = m.weather;
  stage.screen = m.canvas;
  stage.info = scene.Find("Infobox");
  BuildStreetBoard(scene, stage);

  GameObject& canvas = CanvasRoot(scene, "Canvas", 700);
  GameObject& overlay = Box(canvas, "Tutorial", 0.0f, 0.0f, kViewWidth, kViewHeight);
  // Nothing of the pictures below can be pressed.
  GameObject& blocker = Box(overlay, "Blocker", 0.0f, 0.0f, kViewWidth, kViewHeight);
  blocker.AddComponent<Image>().color = Color::Clear();

  GameObject& veil = Box(overlay, "Veil", 0.0f, 0.0f, kViewWidth, kViewHeight);
  auto& group = veil.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  manager.cGroup = &group;
  const char* kDims[4] = {"Top", "Bottom", "Left", "Right"};
  for (size_t i = 0; i < 4; ++i) {
    GameObject& d = Box(veil, kDims[i], 0.0f, 0.0f, 0.0f, 0.0f);
    Image& img = d.AddComponent<Image>();
    img.shape = engine::Shape::RoundRect;
    img.cornerRadius = 0.0f;
    img.raycastTarget = false;
    stage.dims[i] = &d;
  }
  GameObject& ring = Box(veil, "Ring", 0.0f, 0.0f, 0.0f, 0.0f);
  Image& ringImg = widgets::Shape(ring, Color::Clear(), 16.0f, 5.0f);
  ringImg.raycastTarget = false;
  stage.ring = &ring;
  GameObject& finger = Box(veil, "Finger", 0.0f, 0.0f, kHand, kHand);
  finger.pivot = {0.5f, kHandTip};
  finger.AddComponent<Image>("tut/finger").raycastTarget = false;
  stage.finger = &finger;

  BuildWelcome(overlay, stage);
  BuildNews(overlay, stage);
  BuildModes(overlay, stage);
  BuildGift(overlay, stage);
  BuildMoneyTip(overlay, stage, scene);

  // Between two pictures, a short curtain.
  GameObject& curtain = Box(overlay, "Curtain", 0.0f, 0.0f, kViewWidth, kViewHeight);
  Image& cur = curtain.AddComponent<Image>();
  cur.shape = engine::Shape::RoundRect;
  cur.cornerRadius = 0.0f;
  cur.color = palette::kPaper.WithAlpha(0.0f);
  cur.raycastTarget = false;
  curtain.SetActive(false);
  stage.curtain = &curtain;

  // The lemon stands on the card's top left.
  TutorialCharacter& lemon = BuildLemon(overlay, {82.0f, kBubbleY + 10.0f}, 0.8f);
  stage.lemon = &lemon;

  // The speech card with one text per screen.
  GameObject& bubble = Box(overlay, "Bubble", kBubbleX, kBubbleY, kBubbleW, kBubbleH);
  Image& paper = widgets::Shape(bubble, palette::kPaper, 18.0f, 3.0f);
  paper.bottomBand = 5.0f;
  paper.raycastTarget = false;
  Image& track = Bar(bubble, "Progress", 150.0f, 10.0f, kBubbleW - 170.0f, 10.0f, palette::kLemon, 0.0f);
  stage.progress = &track;
  SoundManager* sfx = scene.FindObjectOfType<SoundManager>(true);
  auto makeScreen = [&](const std::string& name, const Page& page, bool decision) {
    const TextKey key = page.key;
    const std::vector<TextValue> values = page.values ? page.values() : std::vector<TextValue>{};
    GameObject& s = Box(bubble, name, 0.0f, 0.0f, kBubbleW, kBubbleH);
    Text& t = Label(s, "Text", 20.0f, 26.0f, kBubbleW - 40.0f, 112.0f, "", 18.0f, FontKind::Body, HAlign::Left);
    t.valign = VAlign::Top;
    auto& typing = t.gameObject().AddComponent<AudioSource>();
    typing.clip = "sfx/typing";
    auto& display = t.gameObject().AddComponent<TutorialText_display>();
    display.ID = key;
    display.Values = values;
    display.Text = &t;
    display.typing = &typing;
    display.entscheidung = decision;
    display.fadeIn = !decision;
    display.manager = &manager;
    s.SetActive(false);
    stage.texts.push_back(&display);
    return &s;
  };
  for (int i = 0; i < Tutorial_Manager::kScreens; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Screen%02d", i);
    manager.TutorialScreens.push_back(makeScreen(name, kPages[static_cast<size_t>(i)], i == 0));
  }
  manager.tutNo = makeScreen("ScreenNo", kDeclined, false);

  // A hand that taps, on the first screen, until the first press.
  GameObject* first = manager.TutorialScreens[1];
  // Beside the stand, clear of the cards' texts.
  GameObject& hint = Box(*first, "TapHint", kBubbleW - 90.0f, -96.0f, 60.0f, 60.0f);
  Image& ripple = widgets::Shape(hint, palette::kWhite.WithAlpha(0.5f), 30.0f, 3.0f);
  ripple.shape = engine::Shape::Circle;
  ripple.raycastTarget = false;
  auto& beat = hint.AddComponent<ButtonWiggle>();
  beat.wiggleFactor = 0.8f;
  beat.wiggleSpeed = 3.0f;
  Icon(hint, "Hand", 14.0f, 22.0f, 56.0f, 56.0f, "tut/finger");
  stage.texts[1]->MasterAnim = &hint;

  // The controls.
  TutorialStage* st = &stage;
  Tutorial_Manager* tm = &manager;
  auto late = [](GameObject& o) { o.AddComponent<FadeInTutorialButton>(); };
  Button& next = MakeButton(overlay, "Next", kBubbleX + kBubbleW - 170.0f, kBubbleY + kBubbleH - 66.0f, 154.0f, 54.0f,
                            "", Style::Primary, 20.0f);
  auto& weiter = next.gameObject().AddComponent<TutorialWeiter>();
  weiter.manager = &manager;
  weiter.sound = sfx;
  next.AddListener([&weiter] {
    weiter.PlaySound();
    weiter.NextScreen();
  });
  Icon(next.gameObject(), "Arrow", 118.0f, 13.0f, 26.0f, 26.0f, "icon/arrow_right");
  if (GameObject* l = next.gameObject().FindChild("Label")) {
    l->size.x = 106.0f;  // clear of the arrow
    stage.nextLabel = l->GetComponent<Text>();
    stage.nextLabel->wrap = false;
  }
  late(next.gameObject());
  stage.next = &next;

  Button& skip = KeyButton(
      overlay, "Skip", kBubbleX + 16.0f, kBubbleY + kBubbleH - 62.0f, 184.0f, 48.0f, "tutSkip"_k, Style::Paper,
      [tm, sfx] {
        if (sfx) sfx->FX(Sfx::TutorialPage);
        tm->fadeInBG();
        tm->SkipTut();
      },
      17.0f);
  Icon(skip.gameObject(), "Icon", 150.0f, 12.0f, 24.0f, 24.0f, "icon/skip");
  if (GameObject* l = skip.gameObject().FindChild("Label")) {
    l->size.x = 136.0f;  // clear of the icon
    l->GetComponent<Text>()->wrap = false;
  }
  stage.skip = &skip.gameObject();

  Button& back = PicButton(overlay, "Back", kBubbleX + kBubbleW - 232.0f, kBubbleY + kBubbleH - 64.0f, 52.0f,
                           "icon/arrow_left", Style::Paper, [tm, sfx] {
                             if (sfx) sfx->FX(Sfx::TutorialPage);
                             tm->fadeInBG();
                             tm->tutorialIndexMinus();
                           });
  stage.back = &back.gameObject();

  Button& watch = KeyButton(
      overlay, "Watch", kBubbleX + kBubbleW - 226.0f, kBubbleY + kBubbleH - 70.0f, 210.0f, 58.0f, "tutWatch"_k,
      Style::Primary,
      [tm, sfx] {
        if (sfx) sfx->FX(Sfx::TutorialPage);
        tm->fadeInBG();
        tm->entscheidungJA();
      },
      19.0f);
  late(watch.gameObject());
  stage.watch = &watch.gameObject();
  Button& decline = KeyButton(
      overlay, "Decline", kBubbleX + 16.0f, kBubbleY + kBubbleH - 70.0f, 196.0f, 58.0f, "tutDecline"_k, Style::Paper,
      [tm, sfx] {
        if (sfx) sfx->FX(Sfx::TutorialPage);
        tm->entscheidungNein();
      },
      19.0f);
  OneLine(decline);
  late(decline.gameObject());
  stage.decline = &decline.gameObject();
  // Keys land on the way on: the answer "yes", then Next on every page.
  watch.focusPriority = 1;
  next.focusPriority = 1;

  // The back key: at the question it says no, thanks (as a box closes); on a page it goes
  // back one page. The management screen below never hears it.
  Button* declineButton = &decline;
  Button* backButton = &back;
  OnBack(
      overlay,
      [declineButton, backButton] {
        if (Tutorial_Manager::TutorialIndex == 0) {
          declineButton->Click();
        } else if (Tutorial_Manager::TutorialIndex < Tutorial_Manager::kScreens) {
          backButton->Click();
        }
      },
      {}, 10);

  lemon.talking = [st] { return st->shown && st->shown->anzeigebool; };
  manager.onScreenShown = [st](int index) { st->Shown(index); };

  BuildTransition(scene);
}

void RegisterTutorialScene(Engine& engine) {
  engine.RegisterScene(BuildIndex(SceneIndex::Tutorial), "Tutorial", [](Scene& s) { BuildTutorialScene(s); });
}

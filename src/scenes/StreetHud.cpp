// The screen of a street scene, laid out for the 480 x 800 portrait view.
#include <algorithm>
#include <cmath>
#include <string>

#include "ads/InADDError.h"
#include "ads/SkipdaySetCostumer.h"
#include "day/Lemonade_anzeige.h"
#include "day/Ortsschild.h"
#include "day/Spielzeit.h"
#include "day/Value_Updater.h"
#include "day/VerkaufsScript.h"
#include "day/Wetter.h"
#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/UI.h"
#include "frontend/PanelMotion.h"
#include "frontend/Widgets.h"
#include "scenery/moneyflash.h"
#include "scenes/EventLinks.h"
#include "scenes/Street.h"
#include "scenes/StreetParts.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

namespace street_parts {

using engine::GameObject;
using engine::Text;
namespace pal = widgets::palette;

namespace {

// A text from the table, or the key itself when the table lacks it, so that a screen is
// never left blank by a missing line.
std::string Tr(TextKey key) { return I18n::Has(key) ? I18n::T(key) : key.str(); }

// Shows the cups left in the pitcher, or that a new one is being mixed.
class Krugtext : public engine::Component {
 public:
  Text* text = nullptr;
  void Update() override {
    if (!text) return;
    int cups = Game_Variables::Limonade, per = Game_Variables::CupsPerPitcher;
    bool mixing = VerkaufsScript::Limomachen;
    // The text is rewritten only when one of the three values changed. `known_` forces the first
    // pass: without it, values equal to the initial zeros would count as already shown and the
    // label would stay empty.
    if (mixing == shownMixing_ && cups == shownCups_ && per == shownPer_ && known_) return;
    known_ = true;
    shownMixing_ = mixing;
    shownCups_ = cups;
    shownPer_ = per;
    // Seven cups left of ten reads "7 / 10"; while mixing, a word replaces the numbers.
    text->text = mixing ? Tr("StreetMixing"_k) : std::to_string(cups) + " / " + std::to_string(per);
    // The word takes a smaller size than the count, so it fits the gauge in every language.
    text->fontSize = mixing ? 15.0f : 18.0f;
  }

 private:
  bool known_ = false, shownMixing_ = false;
  int shownCups_ = 0, shownPer_ = 0;
};

// Over the pitcher while the stand is closed for want of a supply: which one ran out.
class Ausverkauft : public engine::Component {
 public:
  Text* text = nullptr;
  engine::CanvasGroup* group = nullptr;
  void LateUpdate() override {
    TextKey key;
    // The key stays empty while the stand is open, and also when it is closed but none of the four
    // supplies is short. An empty key hides the label.
    if (Game_Variables::OutofBuisiness) {
      // The first shortage in this order is the one named. Cups count as gone at zero, the rest as
      // soon as they fall below the recipe: with 3 lemons left and 4 in the recipe, the label
      // reports lemons.
      if (Game_Variables::Menge_Becher <= 0)
        key = "StreetOutOfCups"_k;
      else if (Game_Variables::Menge_Eis < Game_Variables::Rezept_Eis)
        key = "StreetOutOfIce"_k;
      else if (Game_Variables::Menge_Zitronen < Game_Variables::Rezept_Zitrone)
        key = "StreetOutOfLemons"_k;
      else if (Game_Variables::Menge_Zucker < Game_Variables::Rezept_Zucker)
        key = "StreetOutOfSugar"_k;
    }
    // The label is hidden by alpha, not by SetActive, because this component sits on the same
    // object and has to keep updating to bring the label back.
    if (group) group->alpha = key.empty() ? 0.0f : 1.0f;
    if (text && !key.empty()) text->text = Tr(key);
  }
};

// Fades its group in whenever its object is shown.
class Einblenden : public engine::Component {
 public:
  // `time` must be above zero: with zero, Update returns at once and the group stays invisible.
  engine::CanvasGroup* group = nullptr;
  float time = 0.3f;
  void OnEnable() override {
    // Restarting the timer here makes the fade play on each showing, not just the first.
    t_ = 0.0f;
    if (group) group->alpha = 0.0f;
  }
  void Update() override {
    if (!group || t_ >= time) return;
    // Unscaled time keeps the fade moving even when the day's time scale is 0. After 0.15 of 0.3
    // seconds the alpha is 0.5, and the clamp stops it at 1.
    t_ += engine::Time::unscaledDeltaTime();
    group->alpha = std::min(1.0f, t_ / time);
  }

 private:
  float t_ = 0.0f;
};

// A number that pops up a little whenever it changes, so that no change goes unseen.
class Zahlenpuls : public engine::Component {
 public:
  Text* text = nullptr;
  void LateUpdate() override {
    if (!text) return;
    // The label's text is compared with the last one seen, so whoever writes a number need not
    // announce it. The first text starts no pop, since nothing was shown before; a change during a
    // pop starts it afresh.
    if (text->text != shown_) {
      if (!shown_.empty()) t_ = kTime;
      shown_ = text->text;
    }
    if (t_ <= 0.0f) return;
    t_ = std::max(0.0f, t_ - engine::Time::unscaledDeltaTime());
    // Half a sine wave over the countdown: the scale is 1 at the start, 1.3 at half time (t_ =
    // 0.125) and 1 again at the end. Clamping t_ to 0 makes the last step land on the normal size.
    float k = 1.0f + 0.3f * std::sin((1.0f - t_ / kTime) * 3.14159265f);
    gameObject().localScale = {k, k};
  }

 private:
  static constexpr float kTime = 0.25f;
  std::string shown_;
  float t_ = 0.0f;
};

// Grows from its middle when it pops.
void Pulsing(Text& t) {
  // Moving the pivot to the middle would shift the label, so its position moves by half its size
  // first: 22 and 16 for a label of 44 by 32. Call it once per label, as a second call would shift
  // it again.
  GameObject& o = t.gameObject();
  o.localPosition = o.localPosition + engine::Vec2{o.size.x * 0.5f, o.size.y * 0.5f};
  o.pivot = {0.5f, 0.5f};
  o.AddComponent<Zahlenpuls>().text = &t;
}

// A stock chip of the top bar: an icon and its number ("Value").
Text& Chip(GameObject& bar, const char* name, const char* icon, float x, float y, float w) {
  GameObject& chip = widgets::Box(bar, name, x, y, w, 32.0f);
  widgets::Icon(chip, "Icon", 0.0f, 2.0f, 28.0f, 28.0f, icon);
  // The number takes the width left beside the icon: a chip of 76 leaves 44. BuildHud gives the
  // returned text to Value_Updater.
  Text& value = widgets::Label(chip, "Value", 32.0f, 0.0f, w - 32.0f, 32.0f, "0", 20.0f, engine::FontKind::Display,
                               engine::HAlign::Left);
  Pulsing(value);
  return value;
}

// Kinds 3 and 4 share the rain icon, as they share the rain effect in the street. An unknown kind
// falls back to the sunny icon, while the street then shows no effect.
const char* WeatherIcon(int kind) {
  switch (kind) {
    case 1:
      return "weather_icon/cloudy";
    case 2:
      return "weather_icon/mild";
    case 3:
    case 4:
      return "weather_icon/rainy";
    case 5:
      return "weather_icon/hot";
    default:
      return "weather_icon/sunny";
  }
}

// The outcome counters in report order: the served by taste (happiest first), then
// those who walked away. The pictures are the customers' speech-bubble emotions.
constexpr int kServedOrder[4] = {3, 2, 1, 0};
// The position in this row also selects the caption from kLostCaption, so the two lists must be
// reordered together.
constexpr int kLostOrder[4] = {4, 5, 6, 7};
// Indexed by outcome number, not by screen position. From 4 on, the number in the picture's name
// differs from the outcome: 4 uses emotion_6, 5 uses emotion_7, 6 uses emotion_5 and 7 uses
// emotion_9.
constexpr const char* kCounterPicture[8] = {"bubble/emotion_0", "bubble/emotion_1", "bubble/emotion_2",
                                            "bubble/emotion_3", "bubble/emotion_6", "bubble/emotion_7",
                                            "bubble/emotion_5", "bubble/emotion_9"};

// At most this many customers come in a day: one card each.
constexpr int kCrowdCards = 70;

// The day's money in four figures under the report: takings, rent, supplies used, profit;
// money out in red, a profit in green and a loss in red.
class Tagesabrechnung : public engine::Component {
 public:
  const Spielzeit* day = nullptr;
  Text* values[4] = {};
  // Each opening of the report clears the flag, so the figures are filled in again.
  void OnEnable() override { shown_ = false; }
  void LateUpdate() override {
    // The day is looked up on first need and then kept.
    if (!day) day = scene().FindObjectOfType<Spielzeit>();
    // The report is built (and the advert bonus paid) in the frame the box opens.
    if (!day || shown_ || !day->infoboxActivate) return;
    shown_ = true;
    const Spielzeit::Bilanz b = day->Tagesbilanz();
    // Rent and supplies are negated so that they read as money out. The order of these four calls
    // must match the cells in BuildBalance.
    Put(values[0], b.takings, false);
    Put(values[1], -b.rent, false);
    Put(values[2], -b.supplies, false);
    Put(values[3], b.profit, true);
  }

 private:
  static void Put(Text* t, float amount, bool sum) {
    if (!t) return;
    t->text = I18n::Money(amount);
    // The second test matters for a rent of 0: negating it gives -0.0, whose sign bit is set, yet
    // it should stay in ink and not turn red. A profit of exactly 0 is coloured green like a gain.
    if (std::signbit(amount) && amount != 0.0f)
      t->color = pal::kRed;
    else if (sum)
      t->color = pal::kLeafShade;
    else
      t->color = pal::kInk;
  }
  bool shown_ = false;
};

void BuildBalance(GameObject& box, float x, float y) {
  GameObject& row = widgets::Box(box, "Money", x, y, 392.0f, 50.0f);
  widgets::Shape(row, pal::kPaperEdge.WithAlpha(0.5f), 12.0f, 0.0f).raycastTarget = false;
  auto& sheet = row.AddComponent<Tagesabrechnung>();
  static const struct {
    const char* name;
    TextKey label;
  } kCells[4] = {{"Takings", "reportMoneyTakings"_k},
                 {"Rent", "reportMoneyRent"_k},
                 {"Supplies", "reportMoneySupplies"_k},
                 {"Profit", "reportMoneyProfit"_k}};
  // Four cells of 98 fill the row's 392 exactly. Cell k feeds values[k], so the order of kCells
  // decides which figure stands under which label.
  for (int k = 0; k < 4; ++k) {
    GameObject& cell = widgets::Box(row, kCells[k].name, 98.0f * static_cast<float>(k), 2.0f, 98.0f, 46.0f);
    widgets::Label(cell, "Label", 2.0f, 0.0f, 94.0f, 20.0f, Tr(kCells[k].label), 16.0f, engine::FontKind::Bold,
                   engine::HAlign::Center, pal::kWoodShade);
    sheet.values[k] = &widgets::Label(cell, "Value", 2.0f, 20.0f, 94.0f, 26.0f, "", 19.0f, engine::FontKind::Display);
  }
}

// The note over the report when the booked video could not be shown; its OK hides it.
void BuildAdError(GameObject& box) {
  // The panel covers the whole view and is a child of the report box, so it can appear only while
  // the report is open.
  GameObject& panel = widgets::Box(box, "AdError", 0.0f, 0.0f, engine::kViewWidth, engine::kViewHeight);
  panel.AddComponent<InADDError>();
  widgets::Dimmer(panel, "Dim", 0.35f);
  GameObject& card = widgets::Panel(panel, "Card", 44.0f, 266.0f, 392.0f, 268.0f, Tr("adErrorTitle"_k), false);
  card.AddComponent<PopIn>();
  widgets::Icon(card, "Icon", 20.0f, 72.0f, 72.0f, 72.0f, "icon/video_off");
  widgets::Label(card, "Text", 104.0f, 62.0f, 272.0f, 124.0f, Tr("adErrorText"_k), 17.0f, engine::FontKind::Body,
                 engine::HAlign::Left);
  engine::Button& ok =
      widgets::MakeButton(card, "OK", 106.0f, 196.0f, 180.0f, 56.0f, Tr("boxOK"_k), widgets::Style::Primary, 20.0f);
  // The listener runs after this function has returned, so it keeps a copied pointer to the panel
  // instead of a reference to a local name.
  GameObject* self = &panel;
  ok.AddListener([self] { self->SetActive(false); });
  ok.focusPriority = 1;
  // The back key presses OK, so it closes the note first and not the report beneath it.
  engine::BackPresses(panel, ok);
}

}  // namespace

// Builds the screen from back to front: a later child lies over an earlier one, which is why the
// pause, the question and the report come last. The returned pointers belong to the scene, and
// BuildStreet uses them without null checks, so each one it reads has to be set here.
Hud BuildHud(engine::Scene& scene, const StreetLocation& location) {
  Hud hud;
  GameObject& canvas = widgets::CanvasRoot(scene, "Canvas", 0);
  hud.canvas = &canvas;

  // --- stock-and-money bar
  GameObject& top = widgets::Box(canvas, "TopBar", 6.0f, 6.0f, 468.0f, 78.0f);
  widgets::Shape(top, pal::kPaper, 16.0f, 3.0f).bottomBand = 4.0f;
  auto& values = top.AddComponent<Value_Updater>();
  values.Zitronen_Menge = &Chip(top, "Lemons", "icon/lemon", 10.0f, 6.0f, 76.0f);
  values.Zucker_Menge = &Chip(top, "Sugar", "icon/sugar", 84.0f, 6.0f, 76.0f);
  values.Eis_Menge = &Chip(top, "Ice", "icon/ice", 158.0f, 6.0f, 80.0f);
  values.Becher_Menge = &Chip(top, "Cups", "icon/cup", 238.0f, 6.0f, 76.0f);
  GameObject& moneyChip = widgets::Box(top, "MoneyChip", 314.0f, 4.0f, 146.0f, 36.0f);
  widgets::Shape(moneyChip, pal::kLemon, 12.0f, 3.0f).raycastTarget = false;
  widgets::Icon(moneyChip, "Icon", 4.0f, 4.0f, 28.0f, 28.0f, "icon/coin");
  Text& money = widgets::Label(moneyChip, "Money", 34.0f, 0.0f, 108.0f, 36.0f, "0", 20.0f, engine::FontKind::Display,
                               engine::HAlign::Center);
  auto& flash = money.gameObject().AddComponent<moneyflash>();
  // The hook's owner is the money label, which also carries the flash component captured by
  // reference.
  Hook(money.gameObject(), GameEvents::MoneyChanged, [&flash](float delta) { flash.Flash(delta); });
  values.Geld_Menge = &money;

  GameObject& weather = widgets::Box(top, "Weather", 10.0f, 42.0f, 88.0f, 30.0f);
  // The icon is chosen once, while the screen is built, so WetterArt must already hold the day's
  // weather by then.
  widgets::Icon(weather, "Icon", 0.0f, 0.0f, 30.0f, 30.0f, WeatherIcon(Game_Variables::WetterArt));
  values.Wetter = &widgets::Label(weather, "Value", 33.0f, 0.0f, 56.0f, 30.0f, Wetter::tempUnit(20), 18.0f,
                                  engine::FontKind::Bold, engine::HAlign::Left);

  GameObject& clock = widgets::Box(top, "DayClock", 104.0f, 42.0f, 260.0f, 30.0f);
  engine::Image& track = widgets::Bar(clock, "Bar", 14.0f, 9.0f, 232.0f, 12.0f, pal::kOrange, 0.0f);
  (void)track;
  GameObject& sun = widgets::Icon(clock, "Sun", 0.0f, 0.0f, 30.0f, 30.0f, "icon/star").gameObject();
  auto& uhr = clock.AddComponent<Tagesuhr>();
  // The path relies on the name "Bar" given above and on the "Fill" child of widgets::Bar;
  // renaming either would lose the bar.
  uhr.bar = clock.Find("Bar/Fill");
  uhr.marker = &sun;
  // The marker is 30 wide, so its middle travels from 15 to 245, close to the ends of the bar at
  // 14 and 246.
  uhr.markerFrom = 0.0f;
  uhr.markerTo = 230.0f;

  GameObject& rep = widgets::Box(top, "Reputation", 376.0f, 42.0f, 84.0f, 30.0f);
  widgets::Icon(rep, "Icon", 0.0f, 1.0f, 28.0f, 28.0f, "icon/heart");
  values.Zufriedenheit_Menge = &widgets::Label(rep, "Value", 32.0f, 0.0f, 52.0f, 30.0f, "0", 18.0f,
                                               engine::FontKind::Bold, engine::HAlign::Left);

  // --- location banner
  GameObject& banner = widgets::Box(canvas, "Location", 40.0f, 96.0f, 400.0f, 84.0f);
  widgets::Shape(banner, pal::kPaper.WithAlpha(0.94f), 16.0f, 3.0f).raycastTarget = false;
  auto& bannerGroup = banner.AddComponent<engine::CanvasGroup>();
  // The banner lies over the street but lets taps through.
  bannerGroup.blocksRaycasts = false;
  auto& schild = banner.AddComponent<Ortsschild>();
  schild.NameKey = location.nameKey;
  schild.HintKey = location.hintKey;
  schild.group = &bannerGroup;
  schild.Name = &widgets::Title(banner, "Name", 12.0f, 4.0f, 376.0f, 36.0f, "", 26.0f);
  schild.Hint = &widgets::Label(banner, "Hint", 12.0f, 40.0f, 376.0f, 38.0f, "", 16.0f);
  // A price tag hanging from the banner: what the morning's rent took.
  GameObject& rentTag = widgets::Box(banner, "Rent", 236.0f, 70.0f, 156.0f, 32.0f);
  widgets::Shape(rentTag, pal::kRed, 12.0f, 3.0f).raycastTarget = false;
  // As a child of the banner the tag fades with its group. It spans 70 to 102 in a banner 84 high,
  // so 18 of it hang below the edge.
  schild.RentBadge = &rentTag;
  schild.Rent = &widgets::Label(rentTag, "Value", 6.0f, 0.0f, 144.0f, 32.0f, "", 17.0f, engine::FontKind::Bold,
                                engine::HAlign::Center, engine::Color::White());

  // --- in-day controls
  GameObject& buttons = widgets::Box(canvas, "Buttons", 0.0f, 712.0f, 320.0f, 84.0f);
  hud.buttons = &buttons;
  hud.skip = &widgets::IconButton(buttons, "SkipDay", 14.0f, 8.0f, 64.0f, "icon/skip", widgets::Style::Secondary);
  // A tap settles the rest of the day by estimate, so a player's tap asks first: this
  // control lies over the skip and takes the pointer; "SkipDay" itself still skips at once.
  hud.skipAsk = &widgets::IconButton(buttons, "SkipDayAsk", 14.0f, 8.0f, 64.0f, "icon/skip", widgets::Style::Secondary);
  hud.speed =
      &widgets::MakeButton(buttons, "GameSpeed", 88.0f, 10.0f, 80.0f, 60.0f, ">", widgets::Style::Primary, 28.0f);
  // Finds the button's text by its child name "Label"; BuildStreet passes it to Game_Speed as the
  // speed display.
  hud.speedLabel = hud.speed->gameObject().Find("Label")->GetComponent<Text>();
  hud.pause = &widgets::IconButton(buttons, "Pause", 178.0f, 8.0f, 64.0f, "icon/pause", widgets::Style::Secondary);

  // --- pitcher gauge
  GameObject& pitcher = widgets::Box(canvas, "Pitcher", 330.0f, 714.0f, 144.0f, 78.0f);
  widgets::Shape(pitcher, pal::kPaper, 16.0f, 3.0f).bottomBand = 4.0f;
  // The liquid is made before the glass and so lies behind it. Both use the same rectangle with
  // the aspect lock off; if only one kept its proportions, the liquid would no longer fit the
  // glass.
  engine::Image& fill = widgets::Icon(pitcher, "Fill", 10.0f, 6.0f, 56.0f, 67.0f, "stand/pitcher_fill");
  fill.fillMethod = engine::FillMethod::Vertical;
  fill.fillOrigin = 0;
  fill.preserveAspect = false;
  engine::Image& glass = widgets::Icon(pitcher, "Glass", 10.0f, 6.0f, 56.0f, 67.0f, "stand/pitcher_glass");
  glass.preserveAspect = false;
  Text& cups = widgets::Label(pitcher, "Cups", 68.0f, 8.0f, 70.0f, 30.0f, "", 18.0f, engine::FontKind::Display);
  cups.wrap = false;
  cups.gameObject().AddComponent<Krugtext>().text = &cups;
  engine::Image& mixing = widgets::Bar(pitcher, "Mixing", 72.0f, 46.0f, 62.0f, 14.0f, pal::kLemon, 0.0f);
  GameObject& out = widgets::Box(canvas, "OutOfStock", 306.0f, 672.0f, 168.0f, 36.0f);
  auto& outGroup = out.AddComponent<engine::CanvasGroup>();
  // Starts invisible, so nothing flashes up before Ausverkauft has run for the first time.
  outGroup.alpha = 0.0f;
  outGroup.blocksRaycasts = false;
  widgets::Shape(out, pal::kRed, 12.0f, 3.0f).raycastTarget = false;
  auto& sold = out.AddComponent<Ausverkauft>();
  sold.group = &outGroup;
  sold.text = &widgets::Label(out, "Text", 6.0f, 0.0f, 156.0f, 36.0f, "", 17.0f, engine::FontKind::Bold,
                              engine::HAlign::Center, engine::Color::White());
  auto& gauge = pitcher.AddComponent<Lemonade_anzeige>();
  gauge.lemonadeImage = &fill;
  gauge.LimonadenFillSlider = &mixing;

  // --- pause overlay
  GameObject& blur = widgets::Box(canvas, "Blur", 0.0f, 0.0f, engine::kViewWidth, engine::kViewHeight);
  auto& dim = blur.AddComponent<engine::Image>();
  dim.shape = engine::Shape::RoundRect;
  dim.cornerRadius = 0.0f;
  dim.color = pal::kInk.WithAlpha(0.55f);
  widgets::Panel(blur, "Panel", 80.0f, 290.0f, 320.0f, 154.0f, Tr("StreetPaused"_k), false);
  widgets::Icon(blur, "Icon", 100.0f, 368.0f, 56.0f, 56.0f, "icon/pause");
  hud.resume = &widgets::MakeButton(blur, "Resume", 170.0f, 366.0f, 210.0f, 60.0f, Tr("StreetResume"_k),
                                    widgets::Style::Primary, 20.0f);
  hud.blur = &blur;
  // The overlay is complete but hidden; BuildStreet gives it to Game_Speed and lets the back key
  // press Resume on it.
  blur.SetActive(false);

  // --- the skip question
  GameObject& ask = widgets::Box(canvas, "SkipQuestion", 0.0f, 0.0f, engine::kViewWidth, engine::kViewHeight);
  widgets::Dimmer(ask, "Dim", 0.55f);
  widgets::Panel(ask, "Card", 50.0f, 270.0f, 380.0f, 250.0f, Tr("StreetSkipTitle"_k), false);
  Text& askText = widgets::Label(ask, "Text", 74.0f, 338.0f, 332.0f, 76.0f, Tr("StreetSkipText"_k), 18.0f);
  askText.color = pal::kInk;
  hud.skipYes = &widgets::MakeButton(ask, "Yes", 74.0f, 430.0f, 156.0f, 60.0f, Tr("StreetSkipYes"_k),
                                     widgets::Style::Danger, 20.0f);
  // No shares its wording with the Resume button of the pause, since both just continue the day.
  hud.skipNo = &widgets::MakeButton(ask, "No", 250.0f, 430.0f, 156.0f, 60.0f, Tr("StreetResume"_k),
                                    widgets::Style::Primary, 20.0f);
  hud.skipQuestion = &ask;
  ask.SetActive(false);

  // --- report box
  GameObject& box = widgets::Box(canvas, "Infobox", 0.0f, 0.0f, engine::kViewWidth, engine::kViewHeight);
  auto& boxGroup = box.AddComponent<engine::CanvasGroup>();
  // Sitting on the box itself, Einblenden is enabled together with it and fades the entire report
  // in.
  box.AddComponent<Einblenden>().group = &boxGroup;
  widgets::Dimmer(box, "Dim", 0.5f);
  widgets::Panel(box, "Card", 22.0f, 92.0f, 436.0f, 660.0f, Tr("StreetReportTitle"_k), false);
  // One card per buyer of the day, coloured by how the day ended for them.
  GameObject& crowd = widgets::Box(box, "Crowd", 44.0f, 156.0f, 392.0f, 34.0f);
  auto& cards = crowd.AddComponent<SkipdaySetCostumer>();
  // All cards are made in advance at the same corner and handed over in list order. Their names
  // count from 1 while the list counts from 0, so Card1 is Cards[0].
  for (int i = 0; i < kCrowdCards; ++i) {
    engine::Image& card = widgets::Icon(crowd, "Card" + std::to_string(i + 1), 0.0f, 0.0f, cards.cardWidth,
                                        cards.cardHeight, "ui/customer_token");
    card.raycastTarget = false;
    cards.Cards.push_back(&card.gameObject());
  }
  hud.report = &widgets::Label(box, "Report", 44.0f, 192.0f, 392.0f, 222.0f, "", 17.0f);
  BuildBalance(box, 44.0f, 416.0f);
  GameObject& counters = widgets::Box(box, "Counters", 44.0f, 472.0f, 392.0f, 160.0f);
  // Builds one labelled row of four counters. Without captions a cell is 40 high and has only
  // picture and number; with them it is 62 high.
  auto row = [&](const char* labelName, TextKey labelKey, const int(&order)[4], const TextKey* captions, float y) {
    widgets::Label(counters, labelName, 0.0f, y, 392.0f, 22.0f, Tr(labelKey), 16.0f, engine::FontKind::Bold,
                   engine::HAlign::Left, pal::kWoodShade);
    for (int k = 0; k < 4; ++k) {
      // The outcome number picks the picture and the counter, while k picks the column and the
      // caption. The first served cell has k = 0 and index 3, so it is named "3" and fills
      // hud.counters[3].
      int index = order[k];
      GameObject& cell = widgets::Box(counters, std::to_string(index), 98.0f * static_cast<float>(k), y + 24.0f, 98.0f,
                                      captions ? 62.0f : 40.0f);
      widgets::Icon(cell, "Icon", 10.0f, 0.0f, 40.0f, 40.0f, kCounterPicture[index]);
      hud.counters[index] = &widgets::Label(cell, "Count", 52.0f, 0.0f, 44.0f, 40.0f, "0", 20.0f,
                                            engine::FontKind::Display, engine::HAlign::Left);
      // What the picture means, so that "sold out" and "too dear" read apart.
      if (captions)
        widgets::Label(cell, "Caption", 0.0f, 42.0f, 98.0f, 20.0f, Tr(captions[k]), 16.0f, engine::FontKind::Body,
                       engine::HAlign::Center, pal::kInk);
    }
  };
  static const TextKey kLostCaption[4] = {"StreetLostWaited"_k, "StreetLostPrice"_k, "StreetLostStock"_k,
                                          "StreetLostQueue"_k};
  row("ServedLabel", "StreetServed"_k, kServedOrder, nullptr, 0.0f);
  // The first row ends at 64 (24 + 40), so this one starts at 70 and ends at 156 (70 + 24 + 62),
  // inside the 160 of the box.
  row("LostLabel", "StreetLost"_k, kLostOrder, kLostCaption, 70.0f);
  hud.tasteHint = &widgets::Label(box, "TasteHint", 44.0f, 634.0f, 392.0f, 42.0f, "", 16.0f, engine::FontKind::Bold,
                                  engine::HAlign::Center, pal::kLeafShade);
  hud.next = &widgets::MakeButton(box, "Continue", 130.0f, 682.0f, 220.0f, 56.0f, Tr("StreetContinue"_k),
                                  widgets::Style::Primary, 22.0f);
  // Added after everything else in the box, so that the note covers the report and its Continue
  // button.
  BuildAdError(box);
  hud.infobox = &box;
  // The box is hidden once it is complete; BuildStreet passes it to Spielzeit as the day's
  // Infobox.
  box.SetActive(false);
  return hud;
}

}  // namespace street_parts

/*
 * Assembles the management screen between two days from engine objects and registers it as one
 * scene per season. The non-visual components go first onto one logic object, then the canvas and
 * the info box, then the visible parts, because the later builders reach the earlier pieces
 * through the shared Mgmt pointers. The builders store the widgets they create in the fields of
 * the weather, taste, value and menu components, which are the link between game state and screen.
 * Button listeners mostly call the menu animator, which opens and closes the panels. The back key
 * is wired last, since it needs the finished main menu and the info box.
 */
#include "scenes/ManagementScene.h"

#include "ads/Ads_Manager.h"
#include "audio/SoundManager.h"
#include "day/Geschmacksprofil.h"
#include "day/Wetter.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "frontend/Infobox.h"
#include "frontend/MenuAnimator.h"
#include "frontend/MenuValues.h"
#include "frontend/PanelMotion.h"
#include "frontend/TransitionScript.h"
#include "frontend/UiKit.h"
#include "menus/BuyMenu_Logik.h"
#include "menus/Stands_Menu.h"
#include "menus/Start_Day.h"
#include "progress/summaryScript.h"
#include "scenery/moneyflash.h"
#include "scenes/DevConsole.h"
#include "scenes/EventLinks.h"
#include "scenes/InfoboxBuilder.h"
#include "scenes/ManagementParts.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/SceneIndex.h"
#include "state/lvl_Parameter.h"
#include "text/I18n.h"

using namespace engine;
using namespace widgets;
using namespace uikit;
using GV = Game_Variables;

// Panel supplies the frame, and the title is set afterwards through Tr with a text key instead of
// a fixed string. The sheet starts at y 70, below the 64 high top bar, and its height of
// kViewHeight - 78 ends it 8 above the bottom edge, matching the 8 left at each side. It needs
// m.canvas and m.menu, plus m.box when a question key is given.
GameObject& Sheet(Mgmt& m, const char* name, TextKey titleKey, const char* param, TextKey questionKey,
                  std::vector<TextValue> questionValues) {
  GameObject& panel = Panel(*m.canvas, name, 8.0f, 70.0f, kSheetWidth, kViewHeight - 78.0f, "", true);
  if (GameObject* title = panel.Find("Strip/Title")) Tr(*title->GetComponent<Text>(), titleKey);
  // The listeners here copy single pointers out of m rather than capturing m itself: they run long
  // after the build, when the Mgmt they were built from may be gone, while the components live on
  // in the scene.
  MenuAnimator* menu = m.menu;
  if (GameObject* close = panel.FindChild("Close"))
    close->GetComponent<Button>()->AddListener([menu] { menu->MainMenu_open(); });
  // The default key is empty, so a sheet built without a question gets no help control.
  if (!questionKey.empty()) {
    Infobox* box = m.box;
    TextKey key = questionKey;
    // At 44 wide and 100 from the right edge, the control ends 56 before that edge, which leaves
    // the corner to the close control. The values are copied into the listener because the
    // parameter ends with this call.
    PicButton(panel, "Question", panel.size.x - 100.0f, 8.0f, 44.0f, "icon/help", Style::Paper,
              [box, key, questionValues] { box->Question(key, questionValues); })
        .focusPriority = -1;
  }
  AddSlideMotion(panel, param);
  return panel;
}

namespace {

// The rent of the chosen place on a tag over the start button; orange with a warning when
// the money does not cover it (the day still starts: the money then goes below zero).
class Mietschild : public Component {
 public:
  Text* text = nullptr;
  Image* back = nullptr;
  void Update() override {
    const int rent = lvl_Parameter::Rent(GV::Season, GV::WelchesLVL);
    // Strictly greater: a rent of 20 with exactly 20 in hand still counts as covered, while 19.5
    // turns the tag orange.
    const bool shortOf = static_cast<float>(rent) > GV::Geld;
    const std::string& pattern = I18n::T("moneyPattern"_k);
    // Runs every frame, so the text is rebuilt only when something shown would differ. Money
    // itself is not compared, only whether it covers the rent, so a change from 50 to 40 with a
    // rent of 20 does nothing. The money pattern is compared because the amount is formatted with
    // it, and known_ forces the first pass even when the rent equals the initial 0.
    if (known_ && rent == rent_ && shortOf == short_ && pattern == pattern_) return;
    known_ = true;
    rent_ = rent;
    short_ = shortOf;
    pattern_ = pattern;
    // A free place shows no tag at all.
    if (text) text->text = rent > 0 ? I18n::T("reportMoneyRent"_k) + " " + I18n::Money(static_cast<float>(rent)) : "";
    if (back) {
      // The tag is hidden through alpha 0 and its object stays active, so the same branch brings
      // it back as soon as a place with a rent is chosen.
      back->color = (shortOf ? palette::kOrange : palette::kPaper).WithAlpha(rent > 0 ? 1.0f : 0.0f);
      back->outlineColor = palette::kInk.WithAlpha(rent > 0 ? 1.0f : 0.0f);
    }
  }

 private:
  bool known_ = false, short_ = false;
  int rent_ = 0;
  std::string pattern_;
};

// Needs m.menu, which receives the background's animator. The order of creation is also the order
// of drawing: sky, clouds, meadow, then the stand.
void BuildBackground(Mgmt& m) {
  GameObject& bg = Box(*m.canvas, "Background", 0.0f, 0.0f, kViewWidth, kViewHeight);
  auto& sky = bg.AddComponent<Image>("ui/management_bg");
  // The picture covers the whole view, so it is taken out of hit testing.
  sky.raycastTarget = false;
  const struct {
    const char* name;
    const char* picture;
    float x, y, w, h;
  } kClouds[] = {{"Cloud1", "weather/cloud_1", 30.0f, 300.0f, 160.0f, 80.0f},
                 {"Cloud22", "weather/cloud_2", 300.0f, 350.0f, 120.0f, 60.0f},
                 {"Cloud333", "weather/cloud_3", 180.0f, 420.0f, 200.0f, 90.0f}};
  for (const auto& c : kClouds) {
    Image& img = Icon(bg, c.name, c.x, c.y, c.w, c.h, c.picture);
    img.color = Color::White().WithAlpha(0.9f);
  }
  bg.AddComponent<Animator>();  // parameter "BgAnim" only
  bg.AddComponent<MenuBackground>();
  m.menu->BG_Anim = bg.GetComponent<Animator>();

  // The stand in use on a patch of meadow.
  GameObject& meadow = Box(*m.canvas, "Meadow", 110.0f, 548.0f, 260.0f, 52.0f);
  Image& grass = widgets::Shape(meadow, Color::Hex("#7BC86C"), 26.0f, 3.0f);
  grass.bottomBand = 6.0f;
  grass.raycastTarget = false;
  // The stand reaches down to y 592, inside the meadow's span of 548 to 600, so it appears to
  // stand on the grass. Move the two together.
  GameObject& stand = Box(*m.canvas, "Stand", 145.0f, 402.0f, 190.0f, 190.0f);
  auto& preview = stand.AddComponent<StandPreview>();
  // The four pictures share one 190 by 190 square and lie over each other, so their art must be
  // drawn to the same frame. The stand is handed over as an image, the extras as whole objects.
  preview.Stand = &Icon(stand, "Picture", 0.0f, 0.0f, 190.0f, 190.0f, "stand/wood");
  preview.Schirm = &Icon(stand, "Schirm", 0.0f, 0.0f, 190.0f, 190.0f, "stand/parasol").gameObject();
  preview.BoomBox = &Icon(stand, "BoomBox", 0.0f, 0.0f, 190.0f, 190.0f, "stand/boombox").gameObject();
  preview.Neon = &Icon(stand, "Neon", 0.0f, 0.0f, 190.0f, 190.0f, "stand/neon_sign").gameObject();
}

void BuildTopBar(Mgmt& m) {
  GameObject& bar = Box(*m.canvas, "TopBar", 0.0f, 0.0f, kViewWidth, 64.0f);
  Image& bg = widgets::Shape(bar, palette::kPaper, 0.0f, 0.0f);
  bg.bottomBand = 4.0f;
  bg.outlineWidth = 0.0f;
  GameObject& edge = Box(bar, "Edge", 0.0f, 60.0f, kViewWidth, 4.0f);
  widgets::Shape(edge, palette::kWoodShade, 0.0f, 0.0f).raycastTarget = false;
  auto& values = bar.AddComponent<MenuValues>();
  Icon(bar, "Coin", 8.0f, 12.0f, 40.0f, 40.0f, "icon/coin");
  Text& money = Title(bar, "Money", 50.0f, 8.0f, 112.0f, 48.0f, "", 24.0f);
  money.align = HAlign::Left;
  auto& flash = money.gameObject().AddComponent<moneyflash>();
  // The listener holds a reference to the flash component, which sits on the same object the hook
  // is given.
  Hook(money.gameObject(), GameEvents::MoneyChanged, [&flash](float delta) { flash.Flash(delta); });
  values.Geld = &money;
  Infobox* box = m.box;
  Button& plus = PicButton(bar, "MoneyPlusButton", 162.0f, 10.0f, 44.0f, "icon/video", Style::Primary, [box] {
    box->AdvertisingMain("boxMoneyAdText"_k, {TextValue::Amount(Ads_Manager::kMoneyReward)});
  });
  Icon(plus.gameObject(), "Plus", 26.0f, 26.0f, 22.0f, 22.0f, "icon/plus");
  m.menu->MoneyPlusButton = &plus.gameObject();
  // The button starts hidden and nothing in this builder shows it again; the menu animator got the
  // pointer just before for that reason.
  plus.gameObject().SetActive(false);

  // Room for three-digit stock, clear of the screen's edge.
  GameObject& stock = Box(bar, "Stock", 194.0f, 0.0f, 274.0f, 64.0f);
  // Each row holds the address of a MenuValues field, so the loop can both create a label and
  // store it where the component expects it. A new stock item needs a row, a field and a higher
  // loop limit.
  const struct {
    const char* name;
    const char* icon;
    Text** field;
  } kStock[] = {{"Zitronen", "icon/lemon", &values.Zitronen},
                {"Zucker", "icon/sugar", &values.Zucker},
                {"Eis", "icon/ice", &values.Eis},
                {"Becher", "icon/cup", &values.Becher}};
  // The columns start at 0, 68, 136 and 204; the last number ends at 204 + 29 + 38 = 271, just
  // inside the 274 wide box.
  for (int i = 0; i < 4; ++i) {
    float x = static_cast<float>(i) * 68.0f;
    Icon(stock, std::string(kStock[i].name) + "Icon", x, 16.0f, 28.0f, 28.0f, kStock[i].icon);
    Text& t = Label(stock, kStock[i].name, x + 29.0f, 8.0f, 38.0f, 44.0f, "0", 16.0f, FontKind::Bold, HAlign::Left);
    t.wrap = false;
    *kStock[i].field = &t;
  }
}

// Needs the weather and logic pointers, because the labels made here are stored in the components
// that fill them. The empty strings are placeholders until those components write.
void BuildMainMenu(Mgmt& m) {
  GameObject& main = Box(*m.canvas, "MainMenu", 0.0f, 64.0f, kViewWidth, 340.0f);
  m.menu->MainMenu = &main;
  AddDimMotion(main, "MenuOpend");
  MenuAnimator* menu = m.menu;
  Wetter* w = m.weather;

  // The forecast card.
  GameObject& fc = Card(main, "Forecast", 12.0f, 8.0f, kViewWidth - 24.0f, 200.0f);
  GameObject& sun = Box(fc, "IconBack", 14.0f, 14.0f, 104.0f, 104.0f);
  widgets::Shape(sun, palette::kSkyHorizon, 52.0f, 3.0f).shape = engine::Shape::Circle;
  w->Weather_Icon = &Icon(fc, "Icon", 22.0f, 22.0f, 88.0f, 88.0f, "weather_icon/sunny");
  w->TemperaturText = &Title(fc, "Temperature", 10.0f, 120.0f, 112.0f, 34.0f, "", 26.0f);
  Text& day = Title(fc, "Day", 132.0f, 10.0f, 150.0f, 36.0f, "", 26.0f);
  day.align = HAlign::Left;
  w->Tag = &day;
  Text& forecast = Label(fc, "Text", 132.0f, 48.0f, 310.0f, 92.0f, "", 17.0f, FontKind::Body, HAlign::Left);
  forecast.valign = VAlign::Top;
  w->WeaterForcast = &forecast;
  Button& goalsButton = MakeButton(fc, "Goals", 292.0f, 10.0f, 152.0f, 40.0f, "", Style::Secondary, 16.0f);
  goalsButton.AddListener([menu] { menu->OpenExtra("GoalsMenu"); });
  OneLine(goalsButton);
  // The label is moved right to make room for the icon: the icon spans 8 to 34, the text 39 to 144
  // of the 152 wide button. The weather component gets its goals text only if the label is found.
  if (GameObject* l = goalsButton.gameObject().FindChild("Label")) {
    l->localPosition.x = 39.0f;
    l->size.x = 105.0f;
    w->GameGoalstext = l->GetComponent<Text>();
  }
  Icon(goalsButton.gameObject(), "Icon", 8.0f, 6.0f, 26.0f, 26.0f, "icon/goal");

  // The reputation of the chosen place; tapping it shows every place.
  Button& rep = MakeButton(fc, "Reputation", 132.0f, 144.0f, 312.0f, 46.0f, "", Style::Paper, 16.0f);
  rep.AddListener([menu] { menu->OpenExtra("ReputationMenu"); });
  // The text takes the upper 24 of the button's 46, and the bar fills the space from 26 to 38
  // below it.
  if (GameObject* l = rep.gameObject().FindChild("Label")) {
    l->localPosition = {40.0f, 0.0f};
    l->size = {262.0f, 24.0f};
    Text* t = l->GetComponent<Text>();
    t->align = HAlign::Left;
    t->font = FontKind::Body;
    w->Reputationstext = t;
  }
  Icon(rep.gameObject(), "Heart", 8.0f, 8.0f, 28.0f, 28.0f, "icon/heart");
  w->slider = &Bar(rep.gameObject(), "Bar", 42.0f, 26.0f, 258.0f, 12.0f, palette::kPink);

  // The chosen place with the taste values found there.
  GameObject& lc = Card(main, "Location", 12.0f, 216.0f, kViewWidth - 24.0f, 116.0f);
  // This component goes on the logic object after the weather, so by the start order used in this
  // scene it starts later. Its text fields are filled in below.
  auto& taste = m.logic->AddComponent<Geschmacksprofil>();
  taste.ImMenu = true;
  Icon(lc, "Pin", 12.0f, 12.0f, 32.0f, 32.0f, "icon/map");
  Text& name = Title(lc, "Name", 50.0f, 8.0f, 230.0f, 40.0f, "", 24.0f);
  name.align = HAlign::Left;
  taste.LVLText = &name;
  Text& hint = Label(lc, "Hint", 14.0f, 52.0f, 260.0f, 56.0f, "", 16.0f, FontKind::Body, HAlign::Left);
  hint.valign = VAlign::Top;
  taste.GeschmacksText = &hint;
  const char* kTaste[3][2] = {{"Zitrone", "icon/lemon"}, {"Zucker", "icon/sugar"}, {"Eis", "icon/ice"}};
  GameObject& values = Card(lc, "Taste", 282.0f, 10.0f, 150.0f, 44.0f, palette::kInk.WithAlpha(0.85f));
  // Tapping the values explains them with the place's taste hint.
  Infobox* box = m.box;
  Geschmacksprofil* profile = &taste;
  values.AddComponent<Button>().AddListener([box, profile] {
    // The order matters: the values are fetched first, then the hint text is copied into the info
    // box, then the box is shown. Copying earlier could show the hint of the previous state.
    profile->GetValuesOnButtonPress();
    // If either text is absent the copy is skipped, and the box still opens with whatever text it
    // held.
    if (box->InfoboxGeschmackText && profile->GeschmacksText)
      box->InfoboxGeschmackText->text = I18n::T("tasteHintIntro"_k) + "\n\n" + profile->GeschmacksText->text;
    box->ShowTasteHint();
  });
  for (int i = 0; i < 3; ++i) {
    float x = 6.0f + static_cast<float>(i) * 48.0f;
    Icon(values, std::string(kTaste[i][0]) + "Icon", x, 8.0f, 26.0f, 26.0f, kTaste[i][1]);
    // The index fixes the meaning of each slot: 0 lemon, 1 sugar, 2 ice. The question mark stands
    // until a value is written.
    taste.TextWerte[static_cast<size_t>(i)] =
        &Label(values, kTaste[i][0], x + 24.0f, 2.0f, 20.0f, 40.0f, "?", 18.0f, FontKind::Bold);
  }
  KeyButton(
      lc, "Choose", 282.0f, 62.0f, 150.0f, 44.0f, "mgmtChangePlace"_k, Style::Secondary,
      [menu] { menu->OpenExtra("PlacesMenu"); }, 16.0f);
}

// Needs a Start_Day already on the logic object, and m.menu. The bar moves with two parameters,
// unlike the sheets, which follow one.
void BuildTaskBar(Mgmt& m) {
  GameObject& bar = Box(*m.canvas, "Button_task", 0.0f, 606.0f, kViewWidth, 194.0f);
  m.menu->Button_task = &bar;
  AddDropMotion(bar, "BuyMenu", "others");
  MenuAnimator* menu = m.menu;
  // The table pairs each button with a member function of the menu animator, so one loop serves
  // all four.
  const struct {
    const char* name;
    const char* icon;
    TextKey key;
    void (MenuAnimator::*open)();
  } kTasks[] = {{"Kaufen", "icon/cart", "taskBuy"_k, &MenuAnimator::Kaufmenu_open},
                {"Rezept", "icon/recipe", "taskRecipe"_k, &MenuAnimator::RezeptMenu_open},
                {"Upgrades", "icon/upgrade", "taskUpgrades"_k, &MenuAnimator::UpgradeMenu_open},
                {"Marketing", "icon/megaphone", "taskMarketing"_k, &MenuAnimator::MarketingMenu_open}};
  // With a step of 116 and a width of 108 the gaps are 8; the buttons start at 12, 128, 244 and
  // 360.
  for (int i = 0; i < 4; ++i) {
    float x = 12.0f + static_cast<float>(i) * 116.0f;
    // Copied out because the table is local to this call, while the listener runs later.
    auto open = kTasks[i].open;
    Button& b = MakeButton(bar, kTasks[i].name, x, 0.0f, 108.0f, 96.0f, "", Style::Paper, 16.0f);
    b.AddListener([menu, open] { (menu->*open)(); });
    Icon(b.gameObject(), "Icon", 28.0f, 8.0f, 52.0f, 52.0f, kTasks[i].icon);
    if (GameObject* l = b.gameObject().FindChild("Label")) {
      l->localPosition = {7.0f, 60.0f};
      l->size = {94.0f, 28.0f};
      Tr(*l->GetComponent<Text>(), kTasks[i].key);
    }
  }
  PicButton(bar, "Stats", 12.0f, 112.0f, 66.0f, "icon/stats", Style::Secondary,
            [menu] { menu->OpenExtra("StatsMenu"); });
  PicButton(bar, "Settings", 86.0f, 112.0f, 66.0f, "icon/settings", Style::Secondary, [menu] { menu->SettingsOpen(); });
  PicButton(bar, "Help", 160.0f, 112.0f, 66.0f, "icon/help", Style::Secondary, [menu] {
    menu->OpenExtra("HelpMenu");
    // Looked up on each press, since the panels are built after the task bar and a search now
    // would come too early. Without a Helpbox only the panel opens.
    if (auto* help = menu->scene().FindObjectOfType<Helpbox>(true)) help->ShowHelpBox("helpText", 0.0f);
  });
  // The start button calls through this pointer without a check, so the component must be added
  // before the task bar is built.
  Start_Day* start = m.logic->GetComponent<Start_Day>();
  Button& go = KeyButton(
      bar, "StartDay", 236.0f, 108.0f, 232.0f, 76.0f, "taskStartDay"_k, Style::Primary,
      [start] { start->kannstarten(); }, 24.0f);
  Icon(go.gameObject(), "Icon", 12.0f, 16.0f, 40.0f, 40.0f, "icon/play");
  OneLine(go);
  go.focusPriority = 1;
  if (GameObject* l = go.gameObject().FindChild("Label")) {
    l->localPosition.x = 58.0f;
    l->size.x = 166.0f;
  }
  // The tag spans y 96 to 122 and overlaps the top 14 of the start button at 108. It is created
  // after the button to draw over it, and its shape ignores taps so that they reach the button.
  GameObject& tag = Box(bar, "Rent", 300.0f, 96.0f, 160.0f, 26.0f);
  auto& schild = tag.AddComponent<Mietschild>();
  schild.back = &widgets::Shape(tag, palette::kPaper, 12.0f, 2.0f);
  schild.back->raycastTarget = false;
  schild.text = &Label(tag, "Value", 6.0f, 0.0f, 148.0f, 26.0f, "", 16.0f, FontKind::Bold);
}

// The back key: over an open panel it closes the panels (and empties the cart, as the
// purchase panel's reset does); on the main screen it asks whether to leave the game (the
// cart stays as it is until the answer).
void BuildBackKey(Mgmt& m, Infobox& infobox) {
  MenuAnimator* menu = m.menu;
  // The condition is asked at the time of the key press, so this handler applies only while a menu
  // is open; otherwise the key is left to the handler registered further down.
  OnBack(
      *menu->MainMenu, [menu] { menu->BackKey(); }, [menu] { return menu->AnyMenuOpen(); });

  ModalBox leave = Modal(infobox.gameObject(), "LeaveGame", 300.0f, "backLeaveTitle"_k);
  leave.card->AddComponent<PopIn>();
  const float w = leave.card->size.x;
  Icon(*leave.card, "Icon", (w - 56.0f) * 0.5f, 64.0f, 56.0f, 56.0f, "icon/home");
  KeyLabel(*leave.card, "Text", 20.0f, 124.0f, w - 40.0f, 72.0f, "mgmtBackToMenuHint"_k, 18.0f);
  GameObject* box = leave.box;
  // The two buttons share the width left after margins of 16 and a gap of 12. For a card 344 wide
  // each gets 150: the first covers 16 to 166, the second 178 to 328.
  Button& stay = KeyButton(
      *leave.card, "Stay", 16.0f, 220.0f, (w - 44.0f) * 0.5f, 60.0f, "backStay"_k, Style::Primary,
      [box] {
        SoundManager::Play(Clip(Sfx::MenuBack));
        box->SetActive(false);
      },
      18.0f);
  OneLine(stay);
  stay.focusPriority = 1;
  // The modal may come without a close control, hence the check. Closing it means staying, as the
  // Stay button does.
  if (leave.close) leave.close->AddListener([box] { box->SetActive(false); });
  auto& closer = box->AddComponent<closeGameHandler>();
  KeyButton(
      *leave.card, "Leave", 28.0f + (w - 44.0f) * 0.5f, 220.0f, (w - 44.0f) * 0.5f, 60.0f, "backLeave"_k,
      Style::Secondary,
      [box, &closer] {
        SoundManager::Play(Clip(Sfx::MenuChoice));
        box->SetActive(false);
        // The closer sits on the box that was just hidden, so this call runs on a component of an
        // inactive object.
        closer.resetGameStats();
      },
      18.0f);
  BackPresses(*box, stay);
  // The empty condition makes this handler apply at any time, and the screen layer sets it behind
  // the menu handler above. It only opens the question; nothing is reset until Leave is pressed.
  OnBack(
      *m.logic,
      [box] {
        box->SetActive(true);
        SoundManager::Play(Clip(Sfx::MenuBack));
      },
      {}, BackLayer::kScreen);
}

}  // namespace

// The sequence below is a chain of dependencies: logic components, canvas, info box, then the
// builders, which use these pointers unchecked. The returned Mgmt holds plain pointers to objects
// owned by the scene, so it must not be used after the scene is gone.
Mgmt BuildManagementScreen(Scene& scene, int season) {
  // Opened straight into the game (no main menu passed), the stored language applies.
  if (GV::Language == "nn") GV::Language = scene.engine().settings().GetString("lang", "en");
  scene.camera.background = palette::kSkyHorizon;

  Mgmt m;
  m.scene = &scene;
  m.season = season;
  // Creation order is start order: the day is counted before the forecast shows it, and
  // the forecast sets the season before anything reads it.
  GameObject& logic = scene.CreateObject("Logic");
  m.logic = &logic;
  logic.AddComponent<Start_Day>();
  auto& weather = logic.AddComponent<Wetter>();
  weather.Season = season;
  m.weather = &weather;
  // Each player has an output of its own.
  auto& sfx = scene.CreateObject("SFX").AddComponent<SoundManager>();
  scene.CreateObject("Music").AddComponent<Music_Manager>();
  Hook(logic, GameEvents::PurchaseRefused, [&sfx] { sfx.FX(Sfx::Refused); });
  Toast& toast = BuildToast(scene);
  Hook(logic, GameEvents::PackDoesNotFit,
       [&toast](int capacity) { toast.Show(I18n::Format("shopNoRoom"_k, {capacity})); });
  // Added before there is any canvas, so its panel pointers are empty at first and are filled in
  // by the builders and the assignments below.
  m.menu = &logic.AddComponent<MenuAnimator>();

  GameObject& canvas = CanvasRoot(scene, "Canvas", 0);
  m.canvas = &canvas;
  InfoboxParts boxes = BuildInfobox(scene, {&canvas});
  m.box = boxes.infobox;
  // The money button's video comes from the scene's advert manager.
  auto& adverts = logic.AddComponent<Ads_Manager>();
  // The info box gets the adverts as two callbacks, so it needs no pointer to the manager. Both
  // hold a reference to a component on the logic object.
  m.box->ShowRewardedAdvert = [&adverts] { return adverts.ShowmyRewardedAD(); };
  m.box->LoadRewardedAdvert = [&adverts] { adverts.ADD_Laden(); };

  // Later children draw on top: the screen, then the panels that slide over it.
  BuildBackground(m);
  BuildTopBar(m);
  BuildMainMenu(m);
  BuildTaskBar(m);
  m.menu->KaufMenu = &BuildKaufMenu(m);
  m.menu->RezeptMenu = &BuildRezeptMenu(m);
  m.menu->UpgradeMenu = &BuildUpgradeMenu(m);
  m.menu->MarketingMenu = &BuildMarketingMenu(m);
  m.menu->SettingsMenu = &BuildSettingsMenu(m);
  // A braced list is evaluated from left to right, so the panels are created, and therefore drawn,
  // in the order written. Buttons reach them through OpenExtra by name.
  m.menu->Extra = {&BuildPlacesMenu(m), &BuildStatsMenu(m), &BuildGoalsMenu(m), &BuildHelpMenu(m),
                   &BuildReputationMenu(m)};

  // The too-much-stock notice answers the stand menu.
  if (auto* stands = scene.FindObjectOfType<Stands_Menu>(true)) {
    Infobox* box = m.box;
    GameObject* notice = nullptr;
    if (GameObject* o = scene.Find("Infobox/ZuViel")) notice = o;
    // Both answers close the notice first and then pass on the decision: false keeps the present
    // stand, true switches.
    boxes.zuVielKeep->AddListener([box, notice, stands] {
      box->Close(notice);
      stands->Entscheidung(false);
    });
    boxes.zuVielSwitch->AddListener([box, notice, stands] {
      box->Close(notice);
      stands->Entscheidung(true);
    });
  }

  BuildBackKey(m, *boxes.infobox);
  return m;
}

// The returned Mgmt can be dropped, since the scene owns everything it points to.
void BuildManagementScene(Scene& scene, int season) {
  BuildManagementScreen(scene, season);
  BuildDevConsole(scene);
  BuildTransition(scene);
}

void RegisterManagementScenes(Engine& engine) {
  for (int season : {0, 1}) {
    // The season is captured by value, because the builder runs when the scene is loaded, long
    // after this loop has ended. Index, name and builder must agree on the same season.
    engine.RegisterScene(ManagementScene(season), season == 0 ? "Management" : "ManagementS2",
                         [season](Scene& s) { BuildManagementScene(s, season); });
  }
}

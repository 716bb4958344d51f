#include "scenes/DayEndReport.h"

#include <cmath>

#include "audio/SoundClips.h"
#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/UI.h"
#include "frontend/Infobox.h"
#include "frontend/Widgets.h"
#include "progress/GameFlow.h"
#include "progress/HighscoreScript.h"
#include "progress/freigeschalten_Logik.h"
#include "progress/summaryScript.h"
#include "scenery/LemonRain.h"
#include "scenes/EventLinks.h"
#include "state/GameEvents.h"
#include "text/I18n.h"

using namespace engine;
using namespace widgets;

namespace {

// A fixed label in the current language; it follows a change of language.
void Translate(GameObject& o, TextKey key) { o.AddComponent<I18nTextTranslator>(key); }

GameObject& Card(GameObject& layer, float x, float y, float w, float h, TextKey titleKey) {
  GameObject& card = Panel(layer, "Card", x, y, w, h, "", false);
  if (GameObject* title = card.Find("Strip/Title")) Translate(*title, titleKey);
  return card;
}

Button& Action(GameObject& parent, const std::string& name, float x, float y, float w, TextKey key,
               Style style = Style::Primary) {
  Button& b = MakeButton(parent, name, x, y, w, 54.0f, "", style);
  if (GameObject* label = b.gameObject().FindChild("Label")) Translate(*label, key);
  return b;
}

// Makes every announcement arrive: the picture pops in, its faint copy behind it turns
// slowly, and the pager tells how many pages the day brought.
class AnnouncementPage : public Component {
 public:
  GameObject* icon = nullptr;
  GameObject* back = nullptr;
  Text* pager = nullptr;
  freigeschalten_Logik* logic = nullptr;

  void OnEnable() override {
    t_ = 0.0f;
    Apply();
    if (pager && logic) {
      int total = 0;
      for (int code : logic->Benefits) {
        if (code == 0) break;
        ++total;
      }
      pager->text = total > 1 ? std::to_string(logic->BenefitsShowHelper + 1) + " / " + std::to_string(total) : "";
    }
  }
  void Update() override {
    t_ += Time::unscaledDeltaTime();
    Apply();
  }

 private:
  void Apply() {
    // Pops in with a little overshoot over a third of a second.
    const float k = std::min(t_ / 0.35f, 1.0f) - 1.0f;
    const float c1 = 1.70158f, c3 = c1 + 1.0f;
    const float s = 0.6f + 0.4f * (1.0f + c3 * k * k * k + c1 * k * k);
    if (icon) icon->localScale = {s, s};
    if (back) {
      // The faint copy behind breathes a little.
      back->rotation = std::sin(t_ * 1.3f) * 2.5f;
      const float b = 1.0f + 0.05f * std::sin(t_ * 2.1f);
      back->localScale = {b, b};
    }
  }
  float t_ = 0.0f;
};

// The back key on a modal page does what its safe control does, which the focus starts on.
void OnBackKey(GameObject& layer, Button& target) {
  BackPresses(layer, target);
  target.focusPriority = 1;
}

// A full-screen layer that dims the scene and holds one modal panel.
GameObject& Layer(GameObject& canvas, const std::string& name) {
  GameObject& o = Box(canvas, name, 0.0f, 0.0f, kViewWidth, kViewHeight);
  Image& dim = o.AddComponent<Image>();
  dim.shape = engine::Shape::RoundRect;
  dim.cornerRadius = 0.0f;
  dim.color = palette::kInk.WithAlpha(0.55f);
  o.SetActive(false);
  return o;
}

Text& Body(GameObject& parent, const std::string& name, float x, float y, float w, float h, float size) {
  Text& t = Label(parent, name, x, y, w, h, "", size);
  t.wrap = true;
  return t;
}

}  // namespace

freigeschalten_Logik& BuildDayEndReport(Scene& scene, GameObject* saveMenu) {
  GameObject& canvas = CanvasRoot(scene, "Report", 50);
  GameObject& holder = scene.CreateObject("DayEndProgress");
  auto& logic = holder.AddComponent<freigeschalten_Logik>();
  logic.SaveMenu = saveMenu;

  // --- the announcement page
  {
    GameObject& layer = Layer(canvas, "BenefitsMenu");
    Card(layer, 30.0f, 140.0f, 420.0f, 520.0f, "reportTitle"_k);
    GameObject& halo = Box(layer, "Halo", 135.0f, 207.0f, 210.0f, 210.0f);
    widgets::Shape(halo, palette::kLemon.WithAlpha(0.35f), 105.0f, 0.0f).shape = engine::Shape::Circle;
    halo.GetComponent<Image>()->raycastTarget = false;
    // Square pictures and the wide location postcards both fit this box.
    // The repeated picture behind is a soft lemon silhouette, so it reads as a glow.
    Image& back = Icon(layer, "Back", 0.0f, 0.0f, 340.0f, 200.0f, "");
    back.color = palette::kLemonShade.WithAlpha(0.22f);
    back.gameObject().pivot = {0.5f, 0.5f};
    back.gameObject().localPosition = {240.0f, 312.0f};
    Image& icon = Icon(layer, "Icon", 0.0f, 0.0f, 300.0f, 176.0f, "");
    icon.gameObject().pivot = {0.5f, 0.5f};
    icon.gameObject().localPosition = {240.0f, 312.0f};
    // The text line leads into the title line ("... opens a new location:" / "Skate Park").
    Text& text = Body(layer, "Text", 50.0f, 424.0f, 380.0f, 80.0f, 19.0f);
    Text& title = Title(layer, "Title", 50.0f, 506.0f, 380.0f, 52.0f, "", 28.0f);
    Text& pager = Label(layer, "Pager", 50.0f, 565.0f, 380.0f, 22.0f, "", 16.0f);
    pager.color = palette::kWoodShade;
    Button& next = Action(layer, "Continue", 120.0f, 592.0f, 240.0f, "reportContinue"_k);
    next.AddListener([&logic] { logic.Weiterschalten(); });
    OnBackKey(layer, next);

    auto& page = layer.AddComponent<AnnouncementPage>();
    page.icon = &icon.gameObject();
    page.back = &back.gameObject();
    page.pager = &pager;
    page.logic = &logic;
    logic.BenefitsMenu = &layer;
    // Each announcement fills the page and sounds as it comes up.
    const AnnouncementPageParts parts{&icon, &back, &text, &title};
    Hook(layer, GameEvents::AnnouncementShown, [parts](int code) {
      FillAnnouncementPage(parts, code);
      SoundManager::Play(Sfx::Announcement);
    });
  }

  // --- the game summary
  {
    GameObject& layer = Layer(canvas, "SpielfazitBox");
    Card(layer, 20.0f, 60.0f, 440.0f, 680.0f, "summaryTitle"_k);
    Text& heading = Title(layer, "Heading", 40.0f, 124.0f, 400.0f, 44.0f, "", 26.0f);
    GameObject& sheet = Box(layer, "Sheet", 40.0f, 176.0f, 400.0f, 330.0f);
    widgets::Shape(sheet, palette::kWhite, 12.0f, 2.0f).raycastTarget = false;
    Text& stats = Body(layer, "Stats", 58.0f, 188.0f, 368.0f, 310.0f, 18.0f);
    stats.align = HAlign::Left;
    stats.valign = VAlign::Top;
    Text& points = Title(layer, "Points", 40.0f, 520.0f, 400.0f, 44.0f, "", 28.0f);
    points.color = palette::kLeafShade;
    Text& place = Body(layer, "Highscore", 40.0f, 570.0f, 400.0f, 64.0f, 18.0f);
    Button& playOn = Action(layer, "PlayOn", 40.0f, 660.0f, 190.0f, "summaryPlayOn"_k, Style::Secondary);
    Button& close = Action(layer, "CloseGame", 250.0f, 660.0f, 190.0f, "closeGame"_k, Style::Danger);

    auto& hs = layer.AddComponent<HighscoreScript>();
    hs.HighscoreText = &place;
    auto& summary = layer.AddComponent<summaryScript>();
    summary.Ueberschrift = &heading;
    summary.StatsText = &stats;
    summary.Punkte = &points;
    summary.HighscoreText = &place;
    layer.AddComponent<closeGameHandler>();
    playOn.AddListener([&logic, &layer] {
      layer.SetActive(false);
      logic.OpenSaveMenu();
    });
    // The ended game keeps its last day in the slot. A failed save is told and the game
    // stays; told once, the next tap closes it without.
    close.AddListener([warned = false]() mutable {
      if (GameFlow::CloseFinishedGame()) return;
      if (warned) {
        GameFlow::CloseGame();
        return;
      }
      warned = true;
      Infobox::ShowWarning("warnungSpeichernFehlgeschlagen"_k);
    });
    OnBackKey(layer, playOn);
    logic.SpielfazitBox = &layer;
  }

  // --- the win panel
  {
    GameObject& layer = Layer(canvas, "Winning");
    // The lemons fall behind the card, so its lines stay readable.
    GameObject& rain = Box(layer, "LemonRain", 0.0f, 0.0f, kViewWidth, kViewHeight);
    auto& lemons = rain.AddComponent<LemonRain>();
    Card(layer, 30.0f, 150.0f, 420.0f, 500.0f, "winPanelTitle"_k);
    GameObject& halo = Box(layer, "Halo", 165.0f, 218.0f, 150.0f, 150.0f);
    widgets::Shape(halo, palette::kLemon.WithAlpha(0.45f), 75.0f, 0.0f).shape = engine::Shape::Circle;
    Icon(layer, "Trophy", 170.0f, 218.0f, 140.0f, 140.0f, "announce/trophy");
    Text& title = Title(layer, "Title", 50.0f, 380.0f, 380.0f, 50.0f, "", 30.0f);
    Text& line = Body(layer, "HighscoreLine", 50.0f, 436.0f, 380.0f, 60.0f, 19.0f);
    Text& place = Body(layer, "PlaceLine", 50.0f, 500.0f, 380.0f, 56.0f, 16.0f);
    place.color = palette::kWoodShade;
    Button& next = Action(layer, "Continue", 120.0f, 574.0f, 240.0f, "reportContinue"_k);

    auto& hs = layer.AddComponent<HighscoreScript>();
    hs.HighscoreText = &place;
    next.AddListener([&logic, &layer] {
      layer.SetActive(false);
      logic.S2UnlockCheck();
    });
    OnBackKey(layer, next);
    logic.Winning = &layer;
    logic.highscore = &hs;
    const WinPanelParts parts{&title, &line, &place};
    Hook(layer, GameEvents::GameWon, [parts, &lemons](TextKey key) {
      lemons.Play();
      FillWinPanel(parts, key);
    });
  }

  // --- season 2 is open
  {
    GameObject& layer = Layer(canvas, "S2UnlockedScreen");
    Card(layer, 30.0f, 190.0f, 420.0f, 420.0f, "S2UnlockedTitle"_k);
    Icon(layer, "Picture", 160.0f, 252.0f, 160.0f, 160.0f, "announce/season2");
    Text& text = Body(layer, "Text", 56.0f, 412.0f, 368.0f, 110.0f, 19.0f);
    Translate(text.gameObject(), "S2UnlockedText"_k);
    Button& next = Action(layer, "Continue", 120.0f, 534.0f, 240.0f, "reportContinue"_k);
    next.AddListener([&logic, &layer] {
      layer.SetActive(false);
      logic.OpenSaveMenu();
    });
    OnBackKey(layer, next);
    logic.S2UnlockedScreen = &layer;
  }
  return logic;
}

void SaveMenuContinue(freigeschalten_Logik& logic, const std::function<void()>& goOn) {
  logic.SpielgewonnenChecker();
  if (logic.Winning && logic.Winning->activeSelf()) {
    if (logic.SaveMenu) logic.SaveMenu->SetActive(false);
    return;
  }
  if (goOn) goOn();
}

/*
 * Creates the info boxes of a scene once, up front, on one canvas, and hands their objects and
 * texts to a single Infobox component, which then opens, fills and closes them. Each box is built
 * in its own block: a modal card, its texts, its buttons, with the button callbacks leading back
 * into that component. The too-much-stock notice is the exception: its two buttons get no action
 * here and go back to the caller in InfoboxParts, and closing it counts as pressing Keep. A last
 * pass sets the button on which key control starts in each box.
 */
#include "scenes/InfoboxBuilder.h"

#include "engine/Navigation.h"
#include "engine/Scene.h"
#include "frontend/Infobox.h"
#include "frontend/PanelMotion.h"
#include "frontend/UiKit.h"

using namespace engine;
using namespace widgets;
using namespace uikit;

namespace {

// Takes its width from the card, leaving 20 on either side, and starts empty because the Infobox
// component fills it later.
Text& BoxText(GameObject& card, const std::string& name, float y, float h, float size = 18.0f) {
  Text& t = Label(card, name, 20.0f, y, card.size.x - 40.0f, h, "", size);
  t.wrap = true;
  return t;
}

}  // namespace

InfoboxParts BuildInfobox(Scene& scene, std::vector<GameObject*> blocked) {
  GameObject& root = CanvasRoot(scene, "Infobox", 500);
  Infobox& box = root.AddComponent<Infobox>();
  box.Blocked = std::move(blocked);
  // The back key closes the box opened last.
  OnBack(
      root, [&box] { box.CloseTop(); }, [&box] { return box.AnyOpen(); });
  // Only the component is set here; both button pointers stay null until the too-much-stock block
  // fills them.
  InfoboxParts parts{&box};
  // The blocks below centre and split their controls by this width, while BoxText measures the
  // card itself, so it has to match the width Modal gives a card.
  float w = kViewWidth - 56.0f;

  // Gives a box its usual closing behaviour and its opening motion. The object pointer is copied
  // out of the ModalBox because that struct is gone when the block ends, while the listener runs
  // much later.
  auto closeWith = [&box](ModalBox& m) {
    GameObject* o = m.box;
    // A modal may come without a close button, hence the test.
    if (m.close) m.close->AddListener([&box, o] { box.Close(o); });
    m.card->AddComponent<PopIn>();
  };

  {  // warning
    ModalBox m = Modal(root, "Warning", 300.0f, "boxWarningTitle"_k);
    closeWith(m);
    box.Infobox_Warning = m.box;
    box.Infotext_Warning = &BoxText(*m.card, "Text", 66.0f, 150.0f, 20.0f);
    if (GameObject* title = m.card->Find("Strip/Title")) box.Infotitle_Warning = title->GetComponent<Text>();
    GameObject* o = m.box;
    KeyButton(*m.card, "OK", (w - 180.0f) * 0.5f, 226.0f, 180.0f, 56.0f, "boxOK"_k, Style::Primary,
              [&box, o] { box.Close(o); });
  }
  {  // question with a scrolling text
    ModalBox m = Modal(root, "Question", 560.0f, "boxQuestionTitle"_k);
    closeWith(m);
    box.Infobox_question = m.box;
    GameObject& view = Box(*m.card, "View", 16.0f, 66.0f, w - 32.0f, 400.0f);
    auto& sv = view.AddComponent<ScrollView>();
    // The content starts exactly as tall as its view, 400, and is also handed to the component,
    // which needs it to fit the height to a longer text.
    GameObject& content = Box(view, "Content", 0.0f, 0.0f, w - 32.0f, 400.0f);
    sv.content = &content;
    Text& t = Label(content, "Text", 4.0f, 0.0f, w - 40.0f, 400.0f, "", 18.0f, FontKind::Body, HAlign::Left);
    t.valign = VAlign::Top;
    box.Infotext_question = &t;
    box.ScrollviewContent = &content;
    GameObject* o = m.box;
    KeyButton(*m.card, "OK", (w - 180.0f) * 0.5f, 484.0f, 180.0f, 56.0f, "boxOK"_k, Style::Primary,
              [&box, o] { box.Close(o); });
  }
  {  // the video campaign's note before a rewarded video
    ModalBox m = Modal(root, "Advertising", 400.0f, "boxAdTitle"_k);
    closeWith(m);
    box.InfoBoxAdvertising = m.box;
    box.AdvertisingQuestion = &BoxText(*m.card, "Text", 66.0f, 170.0f);
    Toggle& dont = CheckBox(*m.card, "DontShow", 24.0f, 246.0f, w - 48.0f, 48.0f, "");
    if (GameObject* l = dont.gameObject().FindChild("Label")) Tr(*l->GetComponent<Text>(), "boxAdDontShow"_k);
    // The tick is passed on as it changes, so it counts even if the box is then closed by another
    // way than OK.
    dont.onValueChanged = [&box](bool on) { box.WerbungsWarnungsAnzeigedeaktivieren(on); };
    GameObject* o = m.box;
    KeyButton(*m.card, "OK", (w - 180.0f) * 0.5f, 320.0f, 180.0f, 56.0f, "boxOK"_k, Style::Primary,
              [&box, o] { box.Close(o); });
  }
  {  // the money advert offer
    ModalBox m = Modal(root, "AdvertisingMainMenu", 380.0f, "boxMoneyAdTitle"_k);
    closeWith(m);
    box.AdvertisingMainMenu = m.box;
    Icon(*m.card, "Picture", (w - 72.0f) * 0.5f, 64.0f, 72.0f, 72.0f, "icon/video");
    box.AdvertisingMainMenuQuestion = &BoxText(*m.card, "Text", 140.0f, 130.0f);
    GameObject* o = m.box;
    OneLine(KeyButton(*m.card, "NoThanks", 20.0f, 296.0f, (w - 56.0f) * 0.5f, 60.0f, "boxNoThanks"_k, Style::Neutral,
                      [&box, o] { box.Close(o); }));
    // Two equal buttons share the card: 20 margin, 16 gap and 20 margin make the 56 taken off, so
    // the second starts at 36 plus one button width and ends 20 before the edge. Unlike its
    // neighbour, this callback does not close the box itself.
    KeyButton(*m.card, "Watch", 36.0f + (w - 56.0f) * 0.5f, 296.0f, (w - 56.0f) * 0.5f, 60.0f, "boxWatch"_k,
              Style::Primary, [&box] { box.MainMenuWerbungschauen(); });
  }
  {  // purchase notice
    ModalBox m = Modal(root, "Gekauft", 440.0f, "boxBoughtTitle"_k);
    closeWith(m);
    box.gekauftMenu = m.box;
    box.gekauftMenuText = &BoxText(*m.card, "Text", 62.0f, 40.0f, 20.0f);
    // Glow and picture share a centre: 106 + 100 and 121 + 85 both give 206. Changing the size of
    // one means moving it too.
    GameObject& glow = Box(*m.card, "Glow", (w - 200.0f) * 0.5f, 106.0f, 200.0f, 200.0f);
    widgets::Shape(glow, palette::kLemon.WithAlpha(0.45f), 100.0f, 0.0f).shape = engine::Shape::Circle;
    box.IndexAnzeiger = &Icon(*m.card, "Picture", (w - 170.0f) * 0.5f, 121.0f, 170.0f, 170.0f, "");
    box.UpgradeName = &Title(*m.card, "Name", 20.0f, 310.0f, w - 40.0f, 44.0f, "", 26.0f);
    GameObject* o = m.box;
    KeyButton(*m.card, "OK", (w - 180.0f) * 0.5f, 366.0f, 180.0f, 56.0f, "boxGreat"_k, Style::Primary,
              [&box, o] { box.Close(o); });
    // Runs parallel to Keyindex below: the same index must name the same item in both, such as 4
    // for the ice machine's picture and name. Insert or reorder entries in both lists together.
    box.Bilderindex = {"equip/parasol",    "equip/juicer",     "equip/filling",     "equip/till",
                       "equip/icemachine", "equip/juicer_pro", "equip/filling_pro", "equip/icemachine_pro",
                       "stand/cool",       "stand/pavilion",   "stand/lemonhouse",  "equip/boombox",
                       "equip/neonsign"};
    box.Keyindex = {"upgParasol"_k,    "upgJuicer"_k,        "upgFilling"_k,        "upgTill"_k,
                    "upgIceMachine"_k, "upgHighendJuicer"_k, "upgHighendFilling"_k, "upgHighendIceMachine"_k,
                    "standCool"_k,     "standPavilion"_k,    "standLemonHouse"_k,   "upgBoomBox"_k,
                    "upgNeonSign"_k};
  }
  {  // too much stock for the chosen stand
    ModalBox m = Modal(root, "ZuViel", 460.0f, "boxZuVielTitle"_k);
    // Added by hand because closeWith is left out here: it would let the close button shut the box
    // without giving an answer.
    m.card->AddComponent<PopIn>();
    box.InfoboxzuViel = m.box;
    Text& t = BoxText(*m.card, "Text", 64.0f, 250.0f);
    t.align = HAlign::Left;
    box.InfoboxzuVielText = &t;
    // Created without an action; the caller attaches what keeping or switching does through the
    // returned parts.
    parts.zuVielKeep =
        &KeyButton(*m.card, "Keep", 20.0f, 326.0f, w - 40.0f, 52.0f, "boxZuVielKeep"_k, Style::Primary, nullptr);
    parts.zuVielSwitch =
        &KeyButton(*m.card, "Switch", 20.0f, 388.0f, w - 40.0f, 52.0f, "boxZuVielSwitch"_k, Style::Danger, nullptr);
    // Closing without an answer keeps the old stand.
    GameObject* o = m.box;
    Button* keep = parts.zuVielKeep;
    // Clicking Keep runs whatever the caller attached to it, so the close button needs no logic of
    // its own.
    if (m.close) m.close->AddListener([keep] { keep->Click(); });
    (void)o;
  }
  {  // taste hint
    ModalBox m = Modal(root, "Geschmack", 340.0f, "boxTasteTitle"_k);
    closeWith(m);
    box.InfoboxGeschmack = m.box;
    Icon(*m.card, "Picture", 24.0f, 70.0f, 72.0f, 72.0f, "icon/lemon");
    Text& t = Label(*m.card, "Text", 108.0f, 62.0f, w - 128.0f, 180.0f, "", 18.0f, FontKind::Body, HAlign::Left);
    box.InfoboxGeschmackText = &t;
    GameObject* o = m.box;
    KeyButton(*m.card, "OK", (w - 180.0f) * 0.5f, 262.0f, 180.0f, 56.0f, "boxOK"_k, Style::Primary,
              [&box, o] { box.Close(o); });
  }
  // Copies the button pointer rather than referring to parts, which is a local and ends with this
  // function.
  box.onZuVielDismissed = [keep = parts.zuVielKeep] { keep->Click(); };
  // Keys start on the answer that changes nothing.
  for (const char* path :
       {"Warning/Card/OK", "Question/Card/OK", "Advertising/Card/OK", "AdvertisingMainMenu/Card/NoThanks",
        "Gekauft/Card/OK", "ZuViel/Card/Keep", "Geschmack/Card/OK"}) {
    // The paths repeat the names given above. A renamed box or button is skipped silently here and
    // merely loses its starting focus.
    if (GameObject* o = root.Find(path))
      if (auto* b = o->GetComponent<Button>()) b->focusPriority = 1;
  }
  return parts;
}

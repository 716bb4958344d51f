/*
 * Builds the developer console on a canvas of its own and connects its controls to CheatConsole.
 * The command buttons, the Run button and the Enter key all end in CheatCommand, while the speed
 * slider is handed to the console as a whole. If the scene has a queue, a small display and a
 * checkbox for its slots are added. The panel starts hidden while the root stays active. A
 * separate builder hands the scene objects to the trailer script.
 */
#include "scenes/DevConsole.h"

#include "day/testScript.h"
#include "devtools/CheatConsole.h"
#include "engine/Scene.h"
#include "frontend/TextEntry.h"
#include "frontend/Widgets.h"
#include "state/NumberText.h"

using namespace engine;
using namespace widgets;

namespace {

constexpr int kConsoleOrder = 950;  // over the advert card, under the scene fades
constexpr float kMaxSpeed = 8.0f;

// The game-speed slider: a bar with a knob, 0 to 8 in steps of a quarter.
Slider& SpeedSlider(GameObject& parent, float x, float y, float w, Text& value) {
  GameObject& o = Box(parent, "Speed", x, y, w, 36.0f);
  Image& hit = o.AddComponent<Image>();
  // An invisible image over the full 36 high box, which gives the slider a larger area to grab
  // than the 16 high bar.
  hit.color = Color::Clear();
  auto& slider = o.AddComponent<Slider>();
  slider.minValue = 0.0f;
  slider.maxValue = kMaxSpeed;
  Image& fill = Bar(o, "Track", 0.0f, 10.0f, w, 16.0f, palette::kOrange);
  slider.fill = &fill.gameObject();
  // Starts half its width to the left, so that its centre sits on the bar's left end, where the
  // value is 0.
  GameObject& knob = Box(o, "Handle", -14.0f, 4.0f, 28.0f, 28.0f);
  Image& k = widgets::Shape(knob, palette::kLemon, 14.0f, 3.0f);
  k.shape = engine::Shape::Circle;
  k.raycastTarget = false;
  slider.handle = &knob;
  Text* shown = &value;
  slider.onValueChanged = [shown, &slider](float v) {
    // Quarter steps read better than a float's long tail.
    float q = static_cast<float>(static_cast<int>(v * 4.0f + 0.5f)) / 4.0f;
    // Rounds to the nearest quarter: 1.3 times 4 is 5.2, plus 0.5 is 5.7, cut to 5, which gives
    // 1.25. A value already on a step is not set again. Adding 0.5 before the cut rounds properly
    // only because the range starts at 0.
    if (q != v) {
      slider.SetValue(q, false);
      v = q;
    }
    const std::string number = FloatText(v);
    std::string label(1, 'x');
    label += number;
    shown->text = std::move(label);
  };
  return slider;
}

}  // namespace

// The queue may be null, for scenes without one; then both the display and its checkbox are left
// out and the rest of the console is the same.
CheatConsole& BuildDevConsole(Scene& scene, testScript* queue) {
  GameObject& root = CanvasRoot(scene, "Console", kConsoleOrder);
  auto& console = root.AddComponent<CheatConsole>();
  root.AddComponent<ConsoleOpener>().console = &console;

  // The queue slots of a street, in a corner, while the toggle below is on.
  GameObject* queueDisplay = nullptr;
  Text* queueText = nullptr;
  if (queue) {
    GameObject& box = Box(root, "QueueDisplay", 8.0f, 96.0f, 132.0f, 124.0f);
    Image& bg = widgets::Shape(box, palette::kInk.WithAlpha(0.7f), 10.0f, 0.0f);
    bg.raycastTarget = false;
    queueText =
        &Label(box, "Text", 10.0f, 4.0f, 116.0f, 116.0f, "", 16.0f, FontKind::Bold, HAlign::Left, palette::kWhite);
    box.SetActive(false);
    queueDisplay = &box;
  }

  GameObject& panel = Box(root, "Panel", 0.0f, 0.0f, kViewWidth, kViewHeight);
  Dimmer(panel, "Dim", 0.55f);
  // The controls sit beside the card, not in it, so that their paths stay short.
  Panel(panel, "Card", 12.0f, 70.0f, kViewWidth - 24.0f, 650.0f, "Developer console", false);
  CheatConsole* c = &console;
  Button& close = IconButton(panel, "Close", kViewWidth - 24.0f - 40.0f, 78.0f, 44.0f, "icon/close", Style::Danger);
  close.AddListener([c] { c->ToggleConsole(false); });

  GameObject& replyBox = Box(panel, "ReplyBox", 28.0f, 136.0f, kViewWidth - 56.0f, 48.0f);
  widgets::Shape(replyBox, palette::kWhite, 10.0f, 3.0f).raycastTarget = false;
  Text& reply = Label(panel, "Reply", 40.0f, 136.0f, kViewWidth - 80.0f, 48.0f, CheatConsole::kIdleReply, 18.0f,
                      FontKind::Bold, HAlign::Left);
  reply.wrap = false;
  console.CommandText = &reply;

  GameObject& commands = Box(panel, "Commands", 28.0f, 196.0f, kViewWidth - 56.0f, 330.0f);
  // Three columns with two gaps of 8 between them fill the width.
  const float bw = (commands.size.x - 16.0f) / 3.0f;
  for (size_t i = 0; i < CheatConsole::kCommands.size(); ++i) {
    // Each listener keeps its own copy of the word, since this one ends with the loop pass.
    std::string word = CheatConsole::kCommands[i];
    // Fills row by row: the fifth command, i = 4, lands in the second column of the second row, at
    // x = bw + 8 and y = 54.
    float x = static_cast<float>(i % 3) * (bw + 8.0f);
    float y = static_cast<float>(i / 3) * 54.0f;
    Style style = word == "ad" ? Style::Secondary : Style::Paper;
    Button& b = MakeButton(commands, word, x, y, bw, 46.0f, word, style, 15.0f);
    b.AddListener([c, word] { c->CheatCommand(word); });
  }

  Label(panel, "SpeedLabel", 28.0f, 526.0f, 150.0f, 36.0f, "Game speed", 17.0f, FontKind::Bold, HAlign::Left);
  Text& speedValue =
      Label(panel, "SpeedValue", kViewWidth - 108.0f, 526.0f, 80.0f, 36.0f, "x1", 18.0f, FontKind::Bold, HAlign::Right);
  console.GamespeedSlider = &SpeedSlider(panel, 44.0f, 562.0f, kViewWidth - 88.0f, speedValue);

  InputField& word = TextField(panel, "Word", 28.0f, 610.0f, kViewWidth - 176.0f, 52.0f, {});
  word.placeholder = "type a command";
  word.characterLimit = 20;
  InputField* w = &word;
  Button& run = MakeButton(panel, "Run", kViewWidth - 140.0f, 610.0f, 112.0f, 52.0f, "Run", Style::Primary, 18.0f);
  // Enter or Run: a field that is being typed into runs its word when the typing ends.
  word.onEndEdit = [c](const std::string& text) {
    // Leaving the field empty is no command, so closing the keyboard without typing does nothing.
    if (!text.empty()) c->CheatCommand(text);
  };
  run.AddListener([c, w] {
    // Exactly one branch may run the word. Ending the entry already does so through onEndEdit, and
    // a direct call on top would run the command twice.
    if (w->focused) {
      EndTextEntry(*w);
    } else {
      c->CheatCommand(w->text);
    }
  });

  if (queueDisplay) {
    Toggle& show = CheckBox(panel, "Queue", 28.0f, 668.0f, 260.0f, 36.0f, "Show the queue slots");
    testScript* registry = queue;
    GameObject* box = queueDisplay;
    Text* text = queueText;
    // The callback keeps plain pointers, so the queue script and the display must live as long as
    // the checkbox.
    show.onValueChanged = [registry, box, text](bool on) {
      box->SetActive(on);
      // The text is set before DebugText is called, so that the display is filled at once and not
      // only at the next change. Switching off takes the text away from the queue script again.
      registry->Debugtext = on ? text : nullptr;
      if (on) registry->DebugText();
    };
  }

  console.CheatConsoleUI = &panel;
  // Only the panel is switched off. CheatConsole and ConsoleOpener sit on the root, which must
  // stay active for the console to be opened.
  panel.SetActive(false);
  return console;
}

// The objects are passed on as they are, null included; the script does not own them.
void BuildTrailerKeys(Scene& scene, GameObject* parasol, GameObject* musicBox, GameObject* stand1, GameObject* stand2) {
  auto& trailer = scene.CreateObject("TrailerMaking").AddComponent<TrailerMakingScript>();
  trailer.Zitronenschirm = parasol;
  trailer.Radio = musicBox;
  trailer.Stand1 = stand1;
  trailer.Stand2 = stand2;
}

/*
 * Plays a text script against a running engine, one command per line. Run reads the lines and
 * hands them to Execute, which splits off the command word, checks its arguments, acts on the
 * engine, the game's fields or the stored settings, and writes a result line. The first line that
 * fails ends the script with its number and reason. Game time stands still between commands: it
 * passes only where a command steps frames, so a script decides exactly how many frames lie
 * between two actions. The helpers above the class code parse words and numbers, compare fields
 * and choose the type of a stored setting.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <type_traits>
#include <variant>
#include <vector>

#include "ads/AdvertService.h"
#include "engine/Engine.h"
#include "engine/Navigation.h"
#include "engine/Render.h"
#include "engine/UI.h"
#include "persist/SaveLoadScript.h"
#include "persist/SlotSummary.h"
#include "state/GameFields.h"
#include "state/NumberText.h"

namespace {

// How the game reads a stored setting: what `setting KEY VALUE` writes for it.
enum class SettingKind { Unknown, Int, Float, Text };

// The type comes from the key and not from the value: "setting Music 1" must store a float,
// although "1" also reads as an int. Unknown leaves the choice to the caller. A setting the game
// starts to read belongs in one of these lists, or a script may store it with another type.
SettingKind GameSettingKind(const std::string& key) {
  for (const char* k : {"Music", "SFX"})
    if (key == k) return SettingKind::Float;
  for (const char* k :
       {"lang", ads::AdSettings::kRewardedUnit, ads::AdSettings::kInterstitialUnit, ads::AdSettings::kBannerUnit})
    if (key == k) return SettingKind::Text;
  for (const std::string& slot : SaveLoadScript::kSlots)
    if (key == slot) return SettingKind::Text;
  for (const char* k :
       {"firstStart", "SettingsStoreSave", "UnlockedSeasons", "Fahrenheit", "BG_Anim", ads::AdSettings::kAllFail,
        "Fullscreen", "WindowX", "WindowY", "WindowWidth", "WindowHeight", "WindowMaximized"})
    if (key == k) return SettingKind::Int;
  return SettingKind::Unknown;
}

// What is neither text nor float counts as Int.
SettingKind KindOf(const engine::SettingsStore::Value& v) {
  if (std::holds_alternative<std::string>(v)) return SettingKind::Text;
  return std::holds_alternative<float>(v) ? SettingKind::Float : SettingKind::Int;
}

// Splits off the first word; the rest keeps its inner blanks.
std::string NextWord(std::string_view& rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  // Without a further blank this is npos, and substr then takes all that is left.
  size_t end = rest.find_first_of(" \t");
  std::string word(rest.substr(0, end));
  // The blank that ended the word stays in the rest. The commands that take free text rely on this
  // and drop exactly one character before they read it. npos is turned into the size because
  // remove_prefix must not go past the end.
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
  return word;
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// Digits only, so signs, blanks and fractions are refused. Nine digits at most keep the value
// within a 32-bit long (999999999 is below 2147483647), so stol cannot overflow. On failure `out`
// is left as it was.
bool ParseCount(const std::string& s, long& out) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  out = std::stol(s);
  return true;
}

// The upper limit of a million seconds still means 60 million frames for `run`.
bool ParseSeconds(const std::string& s, double& out) {
  if (!ParseDoubleText(s, out) || out < 0 || out > 1e6) return false;
  return true;
}

// Compares a field with a value as numbers when both are numbers, else as texts.
bool Holds(const GameField& f, const std::string& op, const std::string& value, std::string& error) {
  // The field is compared through its text form, the same one that `get` prints.
  std::string current = FieldText(f);
  bool numeric = f.type == FieldType::Int || f.type == FieldType::Float || f.type == FieldType::Double;
  if (numeric) {
    double a = 0, b = 0;
    // A false result alone only means that the comparison does not hold; a filled `error` tells
    // the caller that it can never be made.
    if (!ParseDoubleText(current, a) || !ParseDoubleText(value, b)) {
      error = "'" + value + "' is not a number";
      return false;
    }
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
  } else {
    std::string want = value;
    if (f.type == FieldType::Bool) {
      bool v;
      if (!ParseBoolText(value, v)) {
        error = "'" + value + "' is not True or False";
        return false;
      }
      // Brings the accepted spellings of a flag to the two words the field's own text is compared
      // with.
      want = v ? "True" : "False";
    }
    if (op == "==") return current == want;
    if (op == "!=") return current != want;
    error = "only == and != compare a " + std::string(f.type == FieldType::Bool ? "flag" : "text");
    return false;
  }
  // Reached by a numeric field whose operator matched none of those above.
  error = "unknown comparison '" + op + "' (use == != < <= > >=)";
  return false;
}

}  // namespace

// The renderer may be null, as it is for the setup lines of a windowed game; then only
// `screenshot` fails. The console is set separately and may be left out too.
ScriptRunner::ScriptRunner(engine::Engine& engine, engine::OffscreenRenderer* renderer, std::ostream& out,
                           std::ostream& err)
    : engine_(engine), renderer_(renderer), out_(out), err_(err) {}

// Returns 0 when the script ran to its end or the game quit, 1 at the first failing line.
// RunScript passes this on as its exit status, where 2 already means a script that cannot be read.
int ScriptRunner::Run(std::istream& in) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank lines and notes count too, so the number in a message matches the line in the script.
    ++number;
    // getline removes only the line feed; the carriage return of a Windows text file would
    // otherwise stick to the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string error;
    if (!Execute(line, error)) {
      // The results so far go out before the error, so the two appear in order when both streams
      // share a terminal.
      out_.flush();
      err_ << "line " << number << ": " << error << "\n";
      return 1;
    }
    // The game ended itself (its quit question): the rest of the script has no game.
    if (engine_.QuitRequested()) {
      out_ << "quit\n";
      break;
    }
  }
  out_.flush();
  return 0;
}

// Each frame gets the same fixed time whatever the real speed, so a script plays out alike on a
// slow and a fast machine.
void ScriptRunner::Advance(long frames) {
  for (long i = 0; i < frames; ++i) engine_.Frame(kFrameTime);
}

// Returns true when the line was carried out, or false with the reason in `error`. The words are
// taken from `rest` one after another, so their order in the code is their order in the script.
bool ScriptRunner::Execute(const std::string& raw, std::string& error) {
  std::string_view rest = raw;
  std::string command = NextWord(rest);
  if (command.empty() || command.front() == '#') return true;
  auto fail = [&](const std::string& message) {
    error = message;
    return false;
  };
  // Looks at what is left at the moment of the call, so it must come after the arguments have been
  // taken.
  auto noMore = [&]() { return TrimLeft(rest).empty(); };
  auto sceneLine = [&]() {
    engine::Scene* s = engine_.ActiveScene();
    return s ? "scene=" + std::to_string(s->buildIndex()) + " " + s->name() : std::string("scene=none");
  };

  if (command == "seed") {
    long n = 0;
    std::string arg = NextWord(rest);
    if (!ParseCount(arg, n) || !noMore()) return fail("usage: seed N (N a whole number from 0)");
    engine_.Seed(static_cast<uint64_t>(n));
    out_ << "seed=" << n << "\n";
    return true;
  }
  if (command == "scene") {
    long n = 0;
    std::string arg = NextWord(rest);
    if (!ParseCount(arg, n) || !noMore()) return fail("usage: scene N");
    if (!engine_.HasScene(static_cast<int>(n))) return fail("scene " + arg + " does not exist");
    engine_.LoadSceneNow(static_cast<int>(n));
    // One frame runs so that the next command meets a scene that has already had a step.
    Advance(1);
    out_ << sceneLine() << "\n";
    return true;
  }
  if (command == "load") {
    long n = 0;
    std::string arg = NextWord(rest);
    if (!ParseCount(arg, n) || n < 1 || n > 3 || !noMore()) return fail("usage: load N (a slot from 1 to 3)");
    // As the load list's button does: in the current save mode, only a slot that holds a
    // game the program can read.
    SlotSummary slot = SummariseSlot(static_cast<int>(n));
    if (slot.status == SlotStatus::Empty) return fail("load: slot " + arg + " is empty");
    if (slot.status == SlotStatus::Damaged) return fail("load: slot " + arg + " is damaged (" + slot.error + ")");
    // Slots are counted from 1 in scripts and from 0 in the table: slot 2 is kSlots[1].
    if (!SaveLoadScript::LoadGame(SaveLoadScript::kSlots[static_cast<size_t>(n - 1)]))
      return fail("load: slot " + arg + " could not be loaded");
    // Loading a game may leave a scene change waiting. It is made at once here, so the line
    // printed below names the scene the game goes on in; a negative number means none is waiting.
    int next = engine_.PendingScene();
    if (next >= 0) {
      engine_.LoadSceneNow(next);
      Advance(1);
    }
    out_ << "load " << arg << ": " << sceneLine() << "\n";
    return true;
  }
  if (command == "scene?") {
    if (!noMore()) return fail("usage: scene?");
    out_ << sceneLine() << "\n";
    return true;
  }
  if (command == "frames") {
    long n = 0;
    std::string arg = NextWord(rest);
    if (!ParseCount(arg, n) || !noMore()) return fail("usage: frames N");
    Advance(n);
    out_ << "frames=" << n << " " << sceneLine() << "\n";
    return true;
  }
  if (command == "run") {
    double seconds = 0;
    std::string arg = NextWord(rest);
    if (!ParseSeconds(arg, seconds) || !noMore()) return fail("usage: run SECONDS");
    // A started frame counts as a whole one: 0.51 seconds is 30.6 frames and runs 31, while 0.5
    // runs 30. The small amount taken off keeps a product that rounding put just above a whole
    // number from costing an extra frame.
    auto frames = static_cast<long>(std::ceil(seconds * 60.0 - 1e-9));
    Advance(frames);
    out_ << "run=" << arg << " frames=" << frames << " " << sceneLine() << "\n";
    return true;
  }
  if (command == "until") {
    // The declarations are carried out from left to right, so the words arrive in this order. The
    // value is a single word; a text with blanks cannot be waited for.
    std::string field = NextWord(rest), op = NextWord(rest), value = NextWord(rest), maxArg = NextWord(rest);
    if (field.empty() || op.empty() || value.empty() || !noMore())
      return fail("usage: until FIELD OP VALUE [MAXFRAMES]");
    const GameField* f = FindGameField(field);
    if (!f) return fail("unknown field '" + field + "'");
    long maxFrames = 100000;
    if (!maxArg.empty() && !ParseCount(maxArg, maxFrames)) return fail("MAXFRAMES must be a whole number");
    std::string why;
    long frames = 0;
    // The test comes before the first frame, so a condition that already holds reports frames=0.
    // With a limit of 2 it is tested after 0, 1 and 2 frames, then the command fails.
    while (true) {
      bool holds = Holds(*f, op, value, why);
      // Without this check a misspelt operator or value would run through all the frames before
      // failing.
      if (!why.empty()) return fail(why);
      if (holds) break;
      if (frames >= maxFrames) {
        return fail("until " + field + " " + op + " " + value + ": not reached within " + std::to_string(maxFrames) +
                    " frames (" + field + "=" + FieldText(*f) + ")");
      }
      Advance(1);
      ++frames;
    }
    out_ << "until " << field << " " << op << " " << value << " frames=" << frames << "\n";
    return true;
  }
  if (command == "get") {
    std::string field = NextWord(rest);
    if (field.empty() || !noMore()) return fail("usage: get FIELD");
    const GameField* f = FindGameField(field);
    if (!f) return fail("unknown field '" + field + "'");
    out_ << field << "=" << FieldText(*f) << "\n";
    return true;
  }
  if (command == "set") {
    std::string field = NextWord(rest);
    if (field.empty()) return fail("usage: set FIELD VALUE");
    const GameField* f = FindGameField(field);
    if (!f) return fail("unknown field '" + field + "'");
    // Only the one blank after the field name is dropped, so a text may begin with blanks. The
    // empty case is kept apart because substr(1) throws on an empty view.
    std::string_view value = rest.empty() ? rest : rest.substr(1);
    // A text field may be set to nothing, which clears it; the other types need a value.
    if (f->type != FieldType::String && TrimLeft(value).empty()) return fail("usage: set FIELD VALUE");
    // The setter has filled in the reason itself.
    if (!SetFieldText(*f, value, &error)) return false;
    // Reads the field back instead of echoing the argument, so the script sees what was really
    // stored.
    out_ << field << "=" << FieldText(*f) << "\n";
    return true;
  }
  if (command == "setting") {
    // A stored setting: read, or written with the type the game reads it as; a key the
    // game does not read keeps the type it has, and a new one takes an int, a number or a
    // text by the look of the value.
    std::string key = NextWord(rest);
    if (key.empty()) return fail("usage: setting KEY [VALUE]");
    std::string value(TrimLeft(rest));
    engine::SettingsStore& store = engine_.settings();
    std::optional<engine::SettingsStore::Value> held = store.Find(key);
    // Without a value the setting is only read, so this command cannot store an empty text.
    if (!value.empty()) {
      int i = 0;
      float x = 0.0f;
      bool isInt = ParseIntText(value, i), isFloat = ParseFloatText(value, x);
      SettingKind kind = GameSettingKind(key);
      // The game's own type goes first, then the type already held, and the look of the value
      // last. A new key given 2.5 becomes a float; giving it "abc" later fails, because by then it
      // holds a number.
      if (kind == SettingKind::Unknown && held) kind = KindOf(*held);
      if (kind == SettingKind::Unknown)
        kind = isInt ? SettingKind::Int : isFloat ? SettingKind::Float : SettingKind::Text;
      if (kind == SettingKind::Text) {
        store.SetString(key, value);
      } else if (kind == SettingKind::Float) {
        if (!isFloat) return fail("setting: " + key + " holds a number, not '" + value + "'");
        store.SetFloat(key, x);
      } else {
        if (!isInt) return fail("setting: " + key + " holds a whole number, not '" + value + "'");
        store.SetInt(key, i);
      }
      // `held` was taken before the write, so it is fetched again for the line printed below.
      held = store.Find(key);
    }
    out_ << key << "=";
    // A key that is not stored prints as "KEY=" with nothing after it, and the command still
    // succeeds.
    if (held) {
      std::visit(
          [this](const auto& v) {
            // Floats use the game's number text, as a stream would by default round them to six
            // digits.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
              out_ << FloatText(v);
            } else {
              out_ << v;
            }
          },
          *held);
    }
    out_ << "\n";
    return true;
  }
  if (command == "state") {
    if (!noMore()) return fail("usage: state");
    out_ << StateJson() << "\n";
    return true;
  }
  if (command == "ui") {
    std::string prefix(TrimLeft(rest));
    engine::Scene* s = engine_.ActiveScene();
    if (!s) return fail("no scene is loaded");
    for (const std::string& l : engine::ui::Describe(*s)) {
      // An empty prefix lists everything; a line shorter than the prefix simply does not match.
      if (prefix.empty() || l.compare(0, prefix.size(), prefix) == 0) out_ << l << "\n";
    }
    return true;
  }
  if (command == "tap") {
    // The path is the whole rest of the line, so object names with blanks work here, unlike in
    // `type` and `wheel`, where the path ends at the first blank.
    std::string path(TrimLeft(rest));
    if (path.empty()) return fail("usage: tap PATH");
    engine::Scene* s = engine_.ActiveScene();
    if (!s) return fail("no scene is loaded");
    engine::GameObject* o = s->Find(path);
    if (!o) return fail("tap: no object '" + path + "' in scene " + std::to_string(s->buildIndex()));
    std::string why;
    // The engine decides whether the control can be pressed and says why not. This command steps
    // no frame of its own, so a script adds `frames` where the scene needs time to answer.
    if (!engine_.Tap(*o, &why)) return fail("tap: '" + path + "' " + why);
    out_ << "tapped " << path << "\n";
    return true;
  }
  if (command == "type") {
    std::string path = NextWord(rest);
    std::string text(rest.empty() ? rest : rest.substr(1));
    if (path.empty()) return fail("usage: type PATH TEXT");
    engine::Scene* s = engine_.ActiveScene();
    if (!s) return fail("no scene is loaded");
    engine::GameObject* o = s->Find(path);
    if (!o) return fail("type: no object '" + path + "'");
    if (!o->activeInHierarchy()) return fail("type: '" + path + "' is not active");
    // The first kind found decides how the text is read: as it stands for an input field, as a
    // number for a slider, as a label or position for a dropdown.
    if (auto* field = o->GetComponent<engine::InputField>()) {
      if (!field->IsInteractable()) return fail("type: '" + path + "' is not interactable");
      field->SetText(text, true);
    } else if (auto* slider = o->GetComponent<engine::Slider>()) {
      float v;
      if (!slider->IsInteractable()) return fail("type: '" + path + "' is not interactable");
      if (!ParseFloatText(text, v)) return fail("type: a slider takes a number");
      slider->SetValue(v);
    } else if (auto* dd = o->GetComponent<engine::Dropdown>()) {
      if (!dd->IsInteractable()) return fail("type: '" + path + "' is not interactable");
      int index = -1;
      // Labels are tried before positions, so an option labelled "2" is chosen by "2" wherever it
      // stands. Of two equal labels the later one wins.
      for (size_t i = 0; i < dd->options.size(); ++i) {
        if (dd->options[i] == text) index = static_cast<int>(i);
      }
      if (index < 0 && !ParseIntText(text, index)) return fail("type: no option '" + text + "'");
      // Positions count from 0: a list of three takes 0 to 2.
      if (index < 0 || index >= static_cast<int>(dd->options.size())) return fail("type: no option " + text);
      dd->SetValue(index);
    } else {
      return fail("type: '" + path + "' takes no text");
    }
    out_ << "typed " << path << "\n";
    return true;
  }
  if (command == "key") {
    std::string name = NextWord(rest);
    engine::Key key;
    if (name.empty() || !noMore()) return fail("usage: key NAME");
    if (!engine::ParseKey(name, key)) return fail("unknown key '" + name + "' (" + engine::KeyNames() + ")");
    // Press and release are both queued before the one frame that follows, so the key is not left
    // held down for later commands.
    engine_.input().QueueKey(key, true);
    engine_.input().QueueKey(key, false);
    Advance(1);
    out_ << "key " << name << "\n";
    return true;
  }
  if (command == "text") {
    // Letters typed on the keyboard, into the text field that takes them.
    std::string text(rest.empty() ? rest : rest.substr(1));
    if (text.empty()) return fail("usage: text TEXT");
    engine::Scene* scene = engine_.ActiveScene();
    bool taking = false;
    // `type` writes into a field by its path, but this text goes through the keyboard input, so
    // without a focused field it would have nowhere to go and the script would not notice.
    if (scene)
      for (auto* field : scene->FindObjectsOfType<engine::InputField>()) taking = taking || field->focused;
    if (!taking) return fail("text: no text field takes the keyboard");
    engine_.input().QueueText(text);
    Advance(1);
    out_ << "text " << text << "\n";
    return true;
  }
  if (command == "focus") {
    if (!noMore()) return fail("usage: focus");
    engine::Component* c = engine::ui::FocusedComponent();
    // Focus that is held but not shown is reported as none, which is what a person at the screen
    // would see.
    out_ << "focus=" << (c && engine::ui::FocusVisible() ? c->gameObject().Path() : std::string("none")) << "\n";
    return true;
  }
  if (command == "wheel") {
    std::string path = NextWord(rest), amount = NextWord(rest);
    double notches = 0;
    if (path.empty() || amount.empty() || !noMore() || !ParseDoubleText(amount, notches) || std::fabs(notches) > 1000)
      return fail("usage: wheel PATH NOTCHES (positive scrolls down)");
    engine::Scene* scene = engine_.ActiveScene();
    engine::GameObject* o = scene ? scene->Find(path) : nullptr;
    if (!o) return fail("no object at '" + path + "'");
    if (!o->activeInHierarchy()) return fail("wheel: '" + path + "' is not shown");
    engine::Rect r = engine::ui::ScreenRect(*o);
    // The pointer goes to the middle of the object first, so that the wheel turns over it: an
    // object at 100, 40 of size 200 by 60 puts it at 200, 70. It stays there after the command.
    engine_.input().QueuePointerMove({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    engine_.input().QueueWheel({0.0f, static_cast<float>(notches)});
    Advance(1);
    out_ << "wheel " << path << " " << amount << "\n";
    return true;
  }
  if (command == "cheat") {
    std::string word = NextWord(rest);
    if (word.empty() || !noMore()) return fail("usage: cheat WORD");
    // Setup lines run without a console, so cheats fail there.
    if (!console_) return fail("cheat: the developer console is not available");
    // No reply means that the console does not know the word; a known one always gives a text to
    // print.
    std::optional<std::string> reply = console_(word);
    if (!reply) return fail("cheat: unknown command '" + word + "'");
    out_ << "cheat " << word << ": " << *reply << "\n";
    return true;
  }
  if (command == "screenshot") {
    std::string file(TrimLeft(rest));
    // Five characters are the shortest name with something before the ending. Testing the length
    // first also keeps size() - 4 from wrapping round on a short name. The ending must be in small
    // letters.
    if (file.size() < 5 || file.substr(file.size() - 4) != ".png") return fail("usage: screenshot FILE.png");
    if (!renderer_) return fail("screenshot: no renderer is available");
    // The picture is built from the scene as it stands, without stepping a frame, so taking one
    // does not change how the script goes on.
    if (!renderer_->SavePng(engine_.BuildDrawList(), file)) return fail("screenshot: could not write " + file);
    out_ << "screenshot " << file << "\n";
    return true;
  }
  // Every command above returns from its own block, so only an unknown word gets here.
  return fail("unknown command '" + command + "'");
}

/*
 * Turns command words into direct changes of the global state, the stored settings and the game
 * speed. Run does the work without needing a console; CheatCommand and Execute add the slider's
 * speed and write the answer to the console's text. The last reply is shared by the whole class.
 * ConsoleOpener watches keys and taps to toggle the console, and TrailerMakingScript switches
 * street objects by key on its own.
 */
#include "devtools/CheatConsole.h"

#include "ads/Ads_Manager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "persist/StoredSettings.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"

using GV = Game_Variables;

// An empty result means the word is unknown; lastReply is then left untouched, and the callers
// that show text fill it with UnknownReply.
std::optional<std::string> CheatConsole::Run(const std::string& command, float speed) {
  engine::Engine& e = engine::Engine::Get();
  // Sets balance and total earnings to the amount, whereas "Money" adds to both.
  auto earn = [](float amount) {
    GV::Gesammteinnahmen = amount;
    GV::Geld = amount;
  };
  std::optional<std::string> reply;
  if (command == "Money") {
    GV::Geld += 100.0f;
    GV::Gesammteinnahmen += 100.0f;
    reply = FloatText(GV::Geld) + " + 100 Geld";
  } else if (command == "Rep") {
    GV::Reputation = 79;
    GV::ReputationsSaldo = 79.0f;
    reply = "Rep 79 cur lvl";
  } else if (command == "Research") {
    GV::RestForschungsTage = 1;
    reply = "Research 1 day left";
  } else if (command == "earn1") {
    earn(999.0f);
    reply = "999 earned";
  } else if (command == "earn2") {
    earn(4999.0f);
    reply = "4999 earned";
  } else if (command == "earn3") {
    earn(9999.0f);
    reply = "9999 earned";
  } else if (command == "satis100" || command == "satis500" || command == "satis1000") {
    // The number follows the five letters of "satis", so "satis500" gives 500. The branch admits
    // three fixed words, so stoi always finds digits.
    GV::KundenHappy = std::stoi(command.substr(5));
    reply = command.substr(5) + " happy";
  } else if (command == "changeSpeed") {
    e.SetTimeScale(speed);
    reply = "Speed = " + FloatText(speed);
  } else if (command == "UnlockSeason1" || command == "UnlockSeason2" || command == "UnlockSeason3") {
    int season = command.back() - '0';
    // The setting counts from 0: "UnlockSeason3" stores 2.
    e.settings().SetInt("UnlockedSeasons", season - 1);
    // The game takes the stored value at once, as the next load of the settings would: a
    // season card that says "unlocked" and stays locked would contradict the reply.
    GV::UnlockedSeasons = StoredSettings::ReadUnlockedSeasons();
    // Raised after the global value is refreshed, so that listeners reading it find the new season
    // count.
    GameEvents::SeasonsChanged.Raise();
    reply = "Season " + std::to_string(season) + " unlocked";
  } else if (command == "day99") {
    GV::Spieltag = 99;
    reply = "Tag 99";
  } else if (command == "ad") {
    if (Ads_Manager* adverts = Ads_Manager::Find()) {
      adverts->ShowMyInterstitialAD();
    } else {
      engine::Log().error("Interstitial ad is not ready yet.");
    }
    reply = "AD_SHOW";
  } else if (command == "allLVL") {
    GV::LVL_Freigeschalten = 7;
    reply = "All lvl unlocked";
  } else if (command == "DebugText") {
    GV::ColoredStrings = !GV::ColoredStrings;
    // Repeating the last reply marks the word as known while the shown text stays the same.
    reply = lastReply;
  }
  if (reply) lastReply = *reply;
  return reply;
}

std::optional<std::string> CheatConsole::Execute(const std::string& command) {
  engine::Scene* scene = engine::Engine::Get().ActiveScene();
  if (CheatConsole* console = scene ? scene->FindObjectOfType<CheatConsole>(true) : nullptr) {
    std::optional<std::string> reply;
    if (console->GamespeedSlider) {
      reply = Run(command, console->GamespeedSlider->value);
    } else {
      reply = Run(command, engine::Time::timeScale());
    }
    // The text reports the unknown word, but the caller still receives the empty result and can
    // tell the failure from a reply.
    if (!reply) lastReply = UnknownReply(command);
    if (console->CommandText) console->CommandText->text = lastReply;
    return reply;
  }
  return Run(command, engine::Time::timeScale());
}

void CheatConsole::Start() {
  GV::Playtest = false;
  // Starts the slider at the running speed, so "changeSpeed" with an untouched slider changes
  // nothing.
  if (GamespeedSlider) GamespeedSlider->SetValue(engine::Time::timeScale());
}

bool CheatConsole::IsOpen() const { return CheatConsoleUI && CheatConsoleUI->activeSelf(); }

// The captured key holds a callback to this object, so it must be given back before an open
// console goes away.
void CheatConsole::OnDestroy() {
  if (IsOpen()) engine::Engine::Get().input().ReleaseKey(engine::Key::Escape);
}

// Both key steps must come before SetActive, because IsOpen reads the panel's active state:
// afterwards it would already report the new state, and the key would be neither captured nor
// released. Opening an open console captures nothing twice. The slider is set again on opening
// since the speed may have changed meanwhile.
void CheatConsole::ToggleConsole(bool toggler) {
  engine::Input& input = engine::Engine::Get().input();
  // While it shows, the back key closes the console and nothing beneath it.
  if (toggler && !IsOpen()) input.CaptureKey(engine::Key::Escape, [this] { ToggleConsole(false); });
  if (!toggler && IsOpen()) input.ReleaseKey(engine::Key::Escape);
  if (CheatConsoleUI) CheatConsoleUI->SetActive(toggler);
  if (toggler && GamespeedSlider) GamespeedSlider->SetValue(engine::Time::timeScale());
  lastReply = kIdleReply;
  if (CommandText) CommandText->text = lastReply;
}

void CheatConsole::CheatCommand(const std::string& command) {
  // A word the console does not know changes nothing, but says so.
  if (!Run(command, GamespeedSlider ? GamespeedSlider->value : engine::Time::timeScale()))
    lastReply = UnknownReply(command);
  if (CommandText) CommandText->text = lastReply;
}

std::string CheatConsole::UnknownReply(const std::string& command) {
  std::string reply = "<color=red>unknown command '";
  reply += command;
  reply += "'</color>";
  return reply;
}

namespace {

// True while a text field takes the keyboard: typed keys belong to it.
bool Typing(engine::Scene& scene) {
  for (engine::InputField* f : scene.FindObjectsOfType<engine::InputField>()) {
    if (f->focused) return true;
  }
  return false;
}

}  // namespace

void ConsoleOpener::Update() {
  if (!console) return;
  engine::Input& input = engine::Engine::Get().input();
  // Real time, so a paused or sped-up game does not alter the tap window.
  since_ += engine::Time::unscaledDeltaTime();
  bool toggle = input.GetKeyDown(engine::Key::Backquote) && !Typing(scene());
  if (input.GetPointerDown()) {
    engine::Vec2 at = input.PointerPosition();
    if (at.x >= 0.0f && at.y >= 0.0f && at.x < kCorner && at.y < kCorner) {
      // The window runs from the first tap of a series. Taps at 0, 0.4, 0.8, 1.2 and 1.6 seconds
      // toggle the console; if the fifth came at 2.3, it would count as the first of a new series.
      // A press outside the corner also ends the series.
      if (taps_ == 0 || since_ > kTapWindow) {
        taps_ = 0;
        since_ = 0.0f;
      }
      if (++taps_ >= kTaps) {
        taps_ = 0;
        toggle = true;
      }
    } else {
      taps_ = 0;
    }
  }
  if (toggle) console->ToggleConsole(!console->IsOpen());
}

// GetKey reports a held key, so the calls repeat every frame while it is down. Releasing it calls
// nothing, and the objects stay as they were last set.
void TrailerMakingScript::Update() {
  engine::Input& input = engine::Engine::Get().input();
  if (input.GetKey(engine::Key::Y) && Zitronenschirm) Zitronenschirm->SetActive(true);
  if (input.GetKey(engine::Key::X) && Radio) Radio->SetActive(true);
  if (input.GetKey(engine::Key::C)) {
    if (Stand1) Stand1->SetActive(false);
    if (Stand2) Stand2->SetActive(true);
  }
}

#include "devtools/CheatConsole.h"

#include "ads/Ads_Manager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"

using GV = Game_Variables;

std::optional<std::string> CheatConsole::Run(const std::string& command, float speed) {
  engine::Engine& e = engine::Engine::Get();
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
    GV::KundenHappy = std::stoi(command.substr(5));
    reply = command.substr(5) + " happy";
  } else if (command == "changeSpeed") {
    e.SetTimeScale(speed);
    reply = "Speed = " + FloatText(speed);
  } else if (command == "UnlockSeason1" || command == "UnlockSeason2" || command == "UnlockSeason3") {
    int season = command.back() - '0';
    e.settings().SetInt("UnlockedSeasons", season - 1);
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
    reply = lastReply;
  }
  if (reply) lastReply = *reply;
  return reply;
}

void CheatConsole::Start() { GV::Playtest = false; }

void CheatConsole::ToggleConsole(bool toggler) {
  if (CheatConsoleUI) CheatConsoleUI->SetActive(toggler);
  lastReply = "<color=red>command....</color>";
  if (CommandText) CommandText->text = lastReply;
}

void CheatConsole::CheatCommand(const std::string& command) {
  if (Run(command, GamespeedSlider ? GamespeedSlider->value : 1.0f) && CommandText) CommandText->text = lastReply;
}

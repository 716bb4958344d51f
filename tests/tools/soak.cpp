// The soak: whole games played by the built-in player in one process, day after day, with
// the game's invariants checked after every frame, and the memory in use watched from game
// to game. Built under the sanitizers it also finds leaks and undefined behaviour.
//
//   lemonade_soak [--days N] [--games-of D] [--seed S]
//
// N days in all (default 2000), in games of D days (default 100) that alternate between
// played and skipped days. Prints one line per game and a summary; exits 1 when an invariant
// broke or the memory kept growing.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Simulate.h"
#include "day/ManMovement.h"
#include "day/testScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/GameEvents.h"
#include "state/Game_Variables.h"
#include "state/SceneIndex.h"

using GV = Game_Variables;

namespace {

long ResidentKb() {
  std::ifstream in("/proc/self/status");
  std::string key;
  long value = 0;
  while (in >> key) {
    if (key == "VmRSS:") {
      in >> value;
      return value;
    }
    in.ignore(1 << 12, '\n');
  }
  return 0;
}

// The invariants of a running game. Each broken one is counted and its first few are told.
class Invariants {
 public:
  Invariants() {
    money_ = GameEvents::MoneyChanged.Connect([this](float delta) {
      pending_ += delta;
      ++changes_;
    });
  }

  void NewGame() {
    lastMoney_.reset();
    lastDay_ = -1;
  }

  void Check(engine::Engine& e) {
    ++frames_;
    const int day = GV::Spieltag;
    // Stock is never negative.
    const std::pair<const char*, int> stock[] = {{"Menge_Zitronen", GV::Menge_Zitronen},
                                                 {"Menge_Zucker", GV::Menge_Zucker},
                                                 {"Menge_Eis", GV::Menge_Eis},
                                                 {"Menge_Becher", GV::Menge_Becher},
                                                 {"Limonade", GV::Limonade}};
    for (const auto& [name, v] : stock) {
      if (v < 0) Broken(std::string(name) + " is " + std::to_string(v));
    }
    // Reputation stays within 0 to 100, overall and at every location.
    const std::pair<const char*, int> reputation[] = {{"Reputation", GV::Reputation},
                                                      {"Rep_Nachbarschaft", GV::Rep_Nachbarschaft},
                                                      {"Rep_Skatepark", GV::Rep_Skatepark},
                                                      {"Rep_Innenstadt", GV::Rep_Innenstadt},
                                                      {"Rep_Einkaufszentrum", GV::Rep_Einkaufszentrum},
                                                      {"Rep_Strand", GV::Rep_Strand},
                                                      {"Rep_HelloweenTown", GV::Rep_HelloweenTown},
                                                      {"Rep_Retro", GV::Rep_Retro},
                                                      {"Rep_School", GV::Rep_School},
                                                      {"Rep_Street", GV::Rep_Street},
                                                      {"Rep_Subway", GV::Rep_Subway},
                                                      {"Rep_Park", GV::Rep_Park},
                                                      {"Rep_Football", GV::Rep_Football},
                                                      {"Rep_Marina", GV::Rep_Marina},
                                                      {"Rep_Arcade", GV::Rep_Arcade}};
    for (const auto& [name, v] : reputation) {
      if (v < 0 || v > 100) Broken(std::string(name) + " is " + std::to_string(v));
    }
    engine::Scene* scene = e.ActiveScene();
    int season = 0, location = 0;
    const bool street = scene && LocationOfStreet(scene->buildIndex(), season, location);
    if (street) CheckStreet(*scene);
    // Money changes only by its causes, each of which tells its amount. A closed game
    // starts again from its reset money.
    if (lastMoney_ && day >= lastDay_) {
      const double change = static_cast<double>(GV::Geld) - static_cast<double>(*lastMoney_);
      const double slack = 1e-3 + 2e-7 * (std::fabs(GV::Geld) + std::fabs(*lastMoney_)) * (changes_ + 1);
      if (std::fabs(change - pending_) > slack) {
        Broken("the money changed by " + std::to_string(change) + " but its causes add up to " +
               std::to_string(pending_) + " (day " + std::to_string(day) + ", scene " +
               std::to_string(scene ? scene->buildIndex() : -1) + ")");
      }
    }
    lastMoney_ = GV::Geld;
    lastDay_ = day;
    pending_ = 0.0;
    changes_ = 0;
  }

  long frames() const { return frames_; }
  long broken() const { return broken_; }
  const std::map<std::string, long>& kinds() const { return kinds_; }

 private:
  void CheckStreet(engine::Scene& scene) {
    const auto& live = ManMovement::Registry();
    // The street counts exactly the people in it (one made this frame is in the scene
    // already, though not yet started).
    const size_t present = scene.FindObjectsOfType<ManMovement>(true).size();
    if (GV::Npcs_aktuell_imLVL != static_cast<int>(present)) {
      Broken("Npcs_aktuell_imLVL is " + std::to_string(GV::Npcs_aktuell_imLVL) + " with " + std::to_string(present) +
             " people in the street");
    }
    // No customer holds two places, every customer queueing holds its own, and (while the
    // stand sells) every place held belongs to a customer in the street.
    const auto& places = testScript::Warteschlange;
    for (size_t i = 0; i < places.size(); ++i) {
      if (places[i] <= 0) continue;
      for (size_t k = i + 1; k < places.size(); ++k) {
        if (places[k] == places[i]) Broken("customer " + std::to_string(places[i]) + " holds two places");
      }
      if (!GV::OutofBuisiness && !ManMovement::ById(places[i]))
        Broken("place " + std::to_string(i) + " is held by customer " + std::to_string(places[i]) +
               ", who is not in the street");
    }
    for (const auto& [id, man] : live) {
      if (man->NpcState != ManMovement::kQueueing || !man->stehtAn) continue;
      const int p = man->PositionInSchlange;
      if (p < 0 || p >= 5 || places[static_cast<size_t>(p)] != id)
        Broken("customer " + std::to_string(id) + " queues at place " + std::to_string(p) + ", which is not theirs");
    }
  }

  void Broken(const std::string& what) {
    ++broken_;
    std::string kind = what.substr(0, what.find_first_of("0123456789"));
    if (kinds_[kind]++ < 3) std::fprintf(stderr, "invariant broken (frame %ld): %s\n", frames_, what.c_str());
  }

  Connection money_;
  std::optional<float> lastMoney_;
  int lastDay_ = -1;
  double pending_ = 0.0;
  int changes_ = 0;
  long frames_ = 0;
  long broken_ = 0;
  std::map<std::string, long> kinds_;
};

}  // namespace

int main(int argc, char** argv) {
  int days = 2000, perGame = 100;
  uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--days")) days = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--games-of")) perGame = std::atoi(argv[i + 1]);
    if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  if (days < 1 || perGame < 1) {
    std::fprintf(stderr, "usage: lemonade_soak [--days N] [--games-of D] [--seed S]\n");
    return 2;
  }
  engine::LogOptions quiet;
  quiet.consoleLevel = spdlog::level::err;
  engine::ConfigureLog(quiet);

  Invariants invariants;
  SimulateOptions o;
  o.days = perGame;
  o.seed = seed;
  o.progress = false;
  o.assetRoot = engine::Resources::FindAssetRoot(argv[0]);
  o.everyFrame = [&invariants](engine::Engine& e) { invariants.Check(e); };
  std::vector<long> rss;
  int played = 0, game = 0;
  while (played < days) {
    o.skip = game % 2 == 1;
    o.days = std::min(perGame, days - played);
    invariants.NewGame();
    std::string summary = PlayGame(o, game, {});
    played += o.days;
    rss.push_back(ResidentKb());
    std::printf("game %d (%s, %d days): %ld KB resident, %ld invariants broken so far\n%s\n", game + 1,
                o.skip ? "skipped" : "played", o.days, rss.back(), invariants.broken(), summary.c_str());
    std::fflush(stdout);
    ++game;
  }
  // Flat memory: after the first games have warmed the caches, the last game needs no more
  // than a tenth above the lowest in between.
  long settled = rss.size() > 4 ? rss[3] : rss.front();
  for (size_t i = 3; i < rss.size(); ++i) settled = std::min(settled, rss[i]);
  const bool grows = rss.size() > 4 && rss.back() > settled + settled / 10;
  std::printf(
      "soak: %d days in %d games, %ld frames checked, %ld invariants broken, memory %ld KB after game 4, "
      "%ld KB at the end%s\n",
      played, game, invariants.frames(), invariants.broken(), rss.size() > 3 ? rss[3] : rss.front(), rss.back(),
      grows ? " (GROWING)" : "");
  for (const auto& [kind, n] : invariants.kinds()) std::printf("  %ld x %s\n", n, kind.c_str());
  return invariants.broken() > 0 || grows ? 1 : 0;
}

/*
 * Plays whole games headless, one after another in this process or spread over forked workers, and
 * writes a JSON line per game and then a totals line. RunSimulate checks the options and hands
 * each game to Play, which sets up an engine, starts a new game and runs frames until the wanted
 * days are done or something stops it. Game state lives in process-wide statics, so Play resets it
 * first and games played at once need separate processes. Workers report through pipes in
 * tab-separated lines, which the parent decodes and holds until they can be printed in game order.
 */
#include "app/Simulate.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include "app/Player.h"
#include "app/ProcessState.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "menus/Start_Day.h"
#include "persist/SaveLoadScript.h"
#include "progress/GameFlow.h"
#include "progress/HighscoreScript.h"
#include "scenes/Scenes.h"
#include "state/Catalogue.h"
#include "state/Game_Variables.h"
#include "state/lvl_Parameter.h"

namespace fs = std::filesystem;

namespace {

using GV = Game_Variables;

// A day that has not ended after this many frames (about ten minutes of play) means the
// player is stuck; the game stops there.
constexpr long kFramesPerDayLimit = 36000;

// What the totals line adds up, besides the summary line itself.
struct Record {
  // Zero-based; the data folder and the save name show it plus one.
  int game = 0;
  bool won = false;
  int day = 0;
  double money = 0.0;
  long points = 0;
  int goals = 0;
  // The game was cut short but still has a full summary; `failed` means its worker ended without
  // delivering one.
  bool stopped = false;
  bool failed = false;
  std::string json;
};

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Money(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// JSON keys by season, then by location: column i belongs to location index i + 3, which is how
// Summary looks up the value.
const char* const kRepFields[2][7] = {
    {"Rep_Nachbarschaft", "Rep_Skatepark", "Rep_Innenstadt", "Rep_Einkaufszentrum", "Rep_Strand", "Rep_HelloweenTown",
     "Rep_Retro"},
    {"Rep_School", "Rep_Street", "Rep_Subway", "Rep_Park", "Rep_Football", "Rep_Marina", "Rep_Arcade"},
};

int Owned(std::initializer_list<bool> flags) {
  int n = 0;
  for (bool f : flags) n += f ? 1 : 0;
  return n;
}

// Reads the end state from the globals, so it must run before another game resets them. It fills
// the numbers Totals needs and keeps the JSON text in r.json. An empty `stopped` means the game
// ran its full length.
std::string Summary(const SimulateOptions& o, int game, long frames, const Player& player, int wonDay,
                    const std::string& stopped, Record& r) {
  r.game = game;
  // Spieltag is the day now due, so one fewer is finished: 101 gives 100. The lower bound keeps a
  // Spieltag of 0 from giving -1.
  r.day = std::max(0, GV::Spieltag - 1);
  r.won = GV::Spielgewonnen;
  r.money = GV::Geld;
  r.points = GV::GamePoints;
  r.goals = GV::GameGoalsCounter;
  r.stopped = !stopped.empty();
  std::ostringstream j;
  // The seed printed is the game's own: base seed 5 and game 2 give 7, the value Play also puts
  // into the engine config.
  j << "{\"game\":" << game << ",\"seed\":" << (o.seed + static_cast<uint64_t>(game))
    << ",\"strategy\":" << Quoted(o.strategy) << ",\"mode\":" << o.mode << ",\"mode_now\":" << GV::Spielmodi
    << ",\"season\":" << o.season << ",\"skip\":" << (o.skip ? "true" : "false") << ",\"day\":" << r.day
    << ",\"money\":" << Money(GV::Geld) << ",\"income\":" << Money(GV::Gesammteinnahmen)
    << ",\"points\":" << GV::GamePoints << ",\"goals\":" << GV::GameGoalsCounter << ",\"reputation\":{";
  // Keeps the season within the two rows of kRepFields.
  int season = std::clamp(GV::Season, 0, 1);
  for (int i = 0; i < 7; ++i) {
    // A null field prints as 0, so all seven keys are present in each summary.
    const int* rep = lvl_Parameter::ReputationField(season, i + 3);
    j << (i ? "," : "") << Quoted(kRepFields[season][i]) << ":" << (rep ? *rep : 0);
  }
  j << "},\"locations\":" << GV::LVL_Freigeschalten << ",\"perfect_recipes\":" << GV::PerfekteRezepte
    << ",\"research\":{\"productivity\":" << GV::Forschung_Produktivität
    << ",\"negotiation\":" << GV::Forschung_Verhandlungsgeschick << ",\"marketing\":" << GV::Forschung_Vermarktung
    << ",\"sales\":" << GV::Forschung_Verkauf << "},\"equipment\":"
    << Owned({GV::Sonnenschirm, GV::Eismaschiene, GV::BoomBox, GV::Entsafter, GV::Abfüllsystem, GV::Kassensystem,
              GV::HighendEntsafter, GV::HighendAbfüllsystem, GV::HighendEismaschiene})
    << ",\"stand\":" << GV::WelcherStand << ",\"served\":" << GV::Kunden_Bedient << ",\"happy\":" << GV::KundenHappy
    << ",\"won\":" << (GV::Spielgewonnen ? "true" : "false") << ",\"won_on_day\":";
  if (wonDay > 0) {
    j << wonDay;
  } else {
    j << "null";
  }
  j << ",\"seasons_open\":" << (GV::UnlockedSeasons + 1) << ",\"frames\":" << frames << ",\"taps\":" << player.taps()
    << ",\"missed_taps\":" << player.missedTaps();
  if (!stopped.empty()) j << ",\"stopped\":" << Quoted(stopped);
  j << "}";
  r.json = j.str();
  return r.json;
}

// The morning of a day, as the management screen shows it.
void Trace(int game) {
  // Goes to standard error, which keeps the JSON on standard output parseable.
  std::fprintf(stderr,
               "game %d day %d: location %d, money %.2f, reputation %d, stock %d/%d/%d/%d, yesterday %d of %d "
               "served for %.2f\n",
               game, GV::Spieltag, GV::WelchesLVL - 2, static_cast<double>(GV::Geld), GV::Reputation,
               GV::Menge_Zitronen, GV::Menge_Zucker, GV::Menge_Eis, GV::Menge_Becher, GV::bedienteKunden,
               GV::PotentielleKunden, static_cast<double>(GV::Einnahmen));
}

// Out of stock for a day and out of money to buy it: the game cannot go on (the money
// button's rewarded advert has no advertising service to come from here).
bool Bankrupt() {
  if (Start_Day::Hindernis().empty()) return false;
  const int stock[] = {GV::Menge_Zitronen, GV::Menge_Zucker, GV::Menge_Eis, GV::Menge_Becher};
  float need = 0.0f;
  for (int s = 0; s < 4; ++s) {
    // Packs lie three to a supply in the order of `stock`, so s * 3 picks the first pack of each:
    // 0, 3, 6 or 9. With sugar and cups at zero, `need` is the price of packs 3 and 9 together.
    if (stock[s] < 1) need += Catalogue::Packs()[static_cast<size_t>(s * 3)].price;
  }
  return GV::Geld < need;
}

// A new game, as the main menu's new-game panel starts one: named, saved into the first
// slot at once, and opened in the management scene of its season.
void NewGame(const SimulateOptions& o, int game) {
  // Loading comes first so that it cannot overwrite the values set below.
  SaveLoadScript::LoadFromSettingsStore();
  GV::Language = "en";
  GV::Spielmodi = o.mode;
  GV::Season = o.season;
  SaveLoadScript::setSaveGamenr(SaveLoadScript::kSlots[0]);
  GV::Spielstand = SaveLoadScript::kSlots[0];
  GV::SaveGameName = "Simulation " + std::to_string(game + 1);
  GameFlow::StartNewGame();
  GameFlow::Save();
}

// Where a game's temporary data folder goes: memory when the machine offers it (a game
// saves every day, and a disk's sync costs more than the day), else the temporary folder.
fs::path TemporaryRoot() {
  std::error_code ec;
  // A TMPDIR in the environment wins over the memory folder, because temp_directory_path honours
  // it.
  if (!std::getenv("TMPDIR") && fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

// Runs one game from reset state to its end. `onDay` may be empty; otherwise it gets the number of
// finished days at each change of day.
Record Play(const SimulateOptions& o, int game, const std::function<void(int)>& onDay) {
  ResetProcessState();
  fs::path dir;
  bool temporary = o.dataDir.empty();
  if (temporary) {
    std::string pattern = (TemporaryRoot() / "lemonade-sim-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable copy that ends in a zero
    // byte.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder");
    dir = buf.data();
  } else {
    // A game of its own, from a clean folder, so that a run repeats exactly.
    dir = fs::path(o.dataDir) / ("game-" + std::to_string(game + 1));
    // Deletes whatever an earlier run left in this game's subfolder; the rest of dataDir is
    // untouched.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  Record r;
  {
    // The inner block destroys the engine before its data folder is removed below. The platform is
    // declared before the engine that is given its address, so it also outlives it.
    engine::HeadlessPlatform platform;
    engine::EngineConfig config;
    config.dataDir = dir.string();
    config.assetRoot = o.assetRoot;
    config.seed = o.seed + static_cast<uint64_t>(game);
    engine::Engine engine(config, &platform);
    RegisterScenes(engine);
    HighscoreScript::EnsureLoaded();
    NewGame(o, game);
    // Runs after NewGame, so the new game's starting values cannot replace what the hook changes.
    if (o.setup) o.setup();
    // The player gets the game's seed, so its choices repeat along with the game.
    std::unique_ptr<Player> player = MakePlayer(o.strategy, config.seed, o.location);

    long frames = 0, sinceDay = 0;
    int lastDay = GV::Spieltag, wonDay = -1;
    // Scene-load counts remembered from the last skip and the last look at the scene's kind. A
    // different count reveals a fresh scene even when it is of the same kind as the one before.
    uint64_t skippedLoad = 0, kindLoad = 0;
    SceneKind kind = SceneKind::Other;
    std::string stopped;
    while (true) {
      // The time step is fixed and not taken from a clock, so the machine's speed does not affect
      // the result.
      engine.Frame(engine::HeadlessPlatform::kFrameTime);
      ++frames;
      player->Act(engine);
      if (o.everyFrame) o.everyFrame(engine);
      engine::Scene* scene = engine.ActiveScene();
      if (!scene) {
        stopped = "no scene is loaded";
        break;
      }
      // What a scene is stays so while it is loaded (looking costs a few path searches).
      if (kindLoad != engine.SceneLoads()) {
        kindLoad = engine.SceneLoads();
        kind = KindOf(*scene);
      }
      if (o.skip && kind == SceneKind::Street && skippedLoad != engine.SceneLoads()) {
        // The load count is stored only after a successful tap: a button that is not ready is
        // tried again next frame, and one that was tapped is left alone until another scene loads.
        if (engine::GameObject* b = scene->Find("Canvas/Buttons/SkipDay"); b && engine.Tap(*b))
          skippedLoad = engine.SceneLoads();
      }
      if (GV::Spielgewonnen && wonDay < 0) wonDay = GV::Spieltag;
      // A change of Spieltag means a day is over: moving from 4 to 5 reports 4 finished days.
      if (GV::Spieltag != lastDay) {
        lastDay = GV::Spieltag;
        if (o.trace) Trace(game);
        sinceDay = 0;
        if (onDay) onDay(std::max(0, lastDay - 1));
      }
      // A full run ends back in the management scene: with 100 days wanted, once Spieltag is 101.
      if (kind == SceneKind::Management && GV::Spieltag > o.days) break;
      if (kind == SceneKind::Management && frames % 60 == 0) {
        if (Bankrupt()) {
          stopped = "out of money for the stock a day needs";
          break;
        }
      }
      if (!player->stuck().empty()) {
        stopped = player->stuck();
        break;
      }
      // The count restarts at each change of day, and the game stops when it reaches 36001.
      if (++sinceDay > kFramesPerDayLimit) {
        stopped = "no day ended within " + std::to_string(kFramesPerDayLimit) + " frames (in scene " +
                  std::to_string(scene->buildIndex()) + ")";
        break;
      }
    }
    // Still inside the block, because the summary reads the player's tap counts.
    Summary(o, game, frames, *player, wonDay, stopped, r);
  }
  if (temporary) {
    std::error_code ec;
    // With an error code instead of an exception, a folder that cannot be removed does not lose
    // the finished game's record.
    fs::remove_all(dir, ec);
  }
  return r;
}

// ------------------------------------------------------------------ output and progress

class Progress {
 public:
  // Draws only if asked to and standard error is a terminal, so redirected output gets no control
  // sequences. `games` is widened before the multiplication to keep a large product from
  // overflowing an int.
  Progress(const SimulateOptions& o, std::ostream& err)
      : err_(err),
        on_(o.progress && isatty(STDERR_FILENO)),
        total_(static_cast<long>(o.games) * o.days),
        games_(o.games) {}
  // Stores the latest count per game instead of adding to a sum, so games may report in any order.
  void Day(int game, int day) {
    days_[game] = day;
    Draw(false);
  }
  // Replaces the game's count with its final one; a failed game passes 0, which takes its days off
  // the bar again.
  void Done(int game, int days) {
    days_[game] = days;
    ++done_;
    Draw(false);
  }
  void Finish() {
    if (on_) err_ << "\r\033[K" << std::flush;
  }

 private:
  // Redraws at most about ten times a second unless forced. The bar has 30 cells: 150 of 300 days
  // give a share of 0.5 and 15 filled cells.
  void Draw(bool force) {
    if (!on_) return;
    auto now = std::chrono::steady_clock::now();
    if (!force && now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    long days = 0;
    for (const auto& [g, d] : days_) days += d;
    double share = total_ > 0 ? std::min(1.0, static_cast<double>(days) / static_cast<double>(total_)) : 1.0;
    int filled = static_cast<int>(share * 30.0);
    err_ << "\r[" << std::string(static_cast<size_t>(filled), '#') << std::string(static_cast<size_t>(30 - filled), '.')
         << "] " << done_ << "/" << games_ << " games, " << days << "/" << total_ << " days" << std::flush;
  }
  std::ostream& err_;
  bool on_;
  long total_;
  int games_;
  int done_ = 0;
  std::map<int, int> days_;
  std::chrono::steady_clock::time_point last_{};
};

std::string Totals(const std::vector<Record>& records) {
  int wins = 0, stopped = 0, failed = 0;
  long days = 0, points = 0, goals = 0;
  double money = 0.0;
  for (const Record& r : records) {
    wins += r.won ? 1 : 0;
    stopped += r.stopped ? 1 : 0;
    failed += r.failed ? 1 : 0;
    days += r.day;
    points += r.points;
    goals += r.goals;
    money += r.money;
  }
  // Avoids dividing by zero for an empty list. Failed games count in the means with zeros: one
  // game with 100 money and one failed give a mean of 50.
  double n = records.empty() ? 1.0 : static_cast<double>(records.size());
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"totals\":{\"games\":%zu,\"days\":%ld,\"wins\":%d,\"stopped\":%d,\"failed\":%d,\"mean_money\":%.2f,"
                "\"mean_points\":%.1f,\"mean_goals\":%.2f}}",
                records.size(), days, wins, stopped, failed, money / n, static_cast<double>(points) / n,
                static_cast<double>(goals) / n);
  return buf;
}

// A game's record as one line through a worker's pipe.
std::string Encode(const Record& r) {
  std::ostringstream s;
  // The JSON goes last because it may contain spaces, and the reader takes everything up to the
  // line's end.
  s << "result\t" << r.won << "\t" << r.day << "\t" << Money(r.money) << "\t" << r.points << "\t" << r.goals << "\t"
    << r.stopped << "\t" << r.json << "\n";
  return s.str();
}

// Reverses Encode and returns false for a line with another tag. The game number is not in the
// line; the caller sets it.
bool Decode(const std::string& line, Record& r) {
  std::istringstream s(line);
  std::string tag, money;
  if (!std::getline(s, tag, '\t') || tag != "result") return false;
  s >> r.won >> r.day >> money >> r.points >> r.goals >> r.stopped;
  // Drops the one tab before the JSON, so that getline takes the rest unchanged.
  s.get();
  std::getline(s, r.json);
  r.money = std::strtod(money.c_str(), nullptr);
  return !s.fail() || !r.json.empty();
}

// The parent's view of a running child. It owns the read end `fd`, and `buffer` keeps an
// unfinished line until its newline arrives.
struct Worker {
  pid_t pid;
  int fd;
  int game;
  std::string buffer;
  bool gotResult = false;
};

// A pipe may accept only part of the text, so this loops until all is written. An interrupted
// write is repeated; another error ends the attempt silently.
void WriteAll(int fd, const std::string& s) {
  size_t off = 0;
  while (off < s.size()) {
    ssize_t n = ::write(fd, s.data() + off, s.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    off += static_cast<size_t>(n);
  }
}

// The child's whole life after the fork. If Play throws, no result line is sent, and the parent
// turns the exit status into a failed record.
[[noreturn]] void RunWorker(const SimulateOptions& o, int game, int fd) {
  int status = 0;
  try {
    Record r = Play(o, game, [fd](int day) { WriteAll(fd, "day\t" + std::to_string(day) + "\n"); });
    WriteAll(fd, Encode(r));
  } catch (const std::exception& e) {
    engine::Log().error("game {} stopped: {}", game + 1, e.what());
    status = 1;
  }
  ::close(fd);
  // A normal exit, so that leak checkers see the worker's end.
  std::exit(status);
}

}  // namespace

// Passes the options on unchecked, so the caller must supply a known strategy and valid ranges.
std::string PlayGame(const SimulateOptions& options, int game, const std::function<void(int day)>& day) {
  return Play(options, game, day).json;
}

int RunSimulate(const SimulateOptions& o, std::ostream& out, std::ostream& err) {
  auto bad = [&](const std::string& why) {
    err << "simulate: " << why << "\n";
    return 2;
  };
  if (o.games < 1) return bad("--games must be at least 1");
  if (o.days < 1) return bad("--days must be at least 1");
  if (o.mode < 0 || o.mode > 2) return bad("--mode must be 0, 1 or 2");
  if (o.season < 0 || o.season > 1) return bad("--season must be 0 or 1");
  if (o.jobs < 1) return bad("--jobs must be at least 1");
  // MakePlayer gives null for an unknown name, so a throwaway player tests the strategy before a
  // game starts.
  if (!MakePlayer(o.strategy, 0)) {
    std::string names;
    for (const std::string& n : StrategyNames()) names += (names.empty() ? "" : ", ") + n;
    return bad("unknown strategy '" + o.strategy + "' (" + names + ")");
  }

  Progress progress(o, err);
  std::vector<Record> records;
  int status = 0;
  if (o.jobs == 1) {
    for (int g = 0; g < o.games; ++g) {
      Record r = Play(o, g, [&](int day) { progress.Day(g, day); });
      progress.Done(g, r.day);
      out << r.json << "\n" << std::flush;
      records.push_back(std::move(r));
    }
  } else {
    // Results waiting for earlier games: if game 2 ends first, it stays here until games 0 and 1
    // are printed.
    std::map<int, Record> finished;
    std::vector<Worker> workers;
    int next = 0, printed = 0;
    while (printed < o.games) {
      while (static_cast<int>(workers.size()) < o.jobs && next < o.games) {
        int fds[2];
        if (::pipe(fds) != 0) return bad(std::string("cannot make a pipe: ") + std::strerror(errno));
        // Text still buffered at the fork would be copied into the child and written a second time
        // when it exits.
        out.flush();
        err.flush();
        std::cout.flush();
        std::cerr.flush();
        pid_t pid = ::fork();
        if (pid < 0) return bad(std::string("cannot start a worker: ") + std::strerror(errno));
        if (pid == 0) {
          ::close(fds[0]);
          for (const Worker& w : workers) ::close(w.fd);
          RunWorker(o, next, fds[1]);
        }
        ::close(fds[1]);
        // The parent has closed its write end, so the worker holds the only one and its exit shows
        // as end of file here.
        workers.push_back(Worker{pid, fds[0], next, {}, false});
        ++next;
      }
      std::vector<pollfd> polls;
      for (const Worker& w : workers) polls.push_back(pollfd{w.fd, POLLIN, 0});
      // An interrupted poll is harmless: revents stay 0 and the loop comes round again.
      if (::poll(polls.data(), polls.size(), 200) < 0 && errno != EINTR) return bad("poll failed");
      // `i` moves on only past a live worker. An ended one is erased from both vectors, which
      // keeps polls[i] matched to workers[i].
      for (size_t i = 0; i < workers.size();) {
        Worker& w = workers[i];
        bool ended = false;
        if (polls[i].revents & (POLLIN | POLLHUP | POLLERR)) {
          char buf[4096];
          ssize_t n = ::read(w.fd, buf, sizeof buf);
          if (n > 0) {
            w.buffer.append(buf, static_cast<size_t>(n));
          } else if (n == 0 || errno != EINTR) {
            // A hang-up can leave unread data in the pipe, so the worker counts as ended only at
            // end of file or on a real read error.
            ended = true;
          }
          size_t nl;
          // One read may bring several lines or part of one; complete lines are handled and the
          // remainder waits.
          while ((nl = w.buffer.find('\n')) != std::string::npos) {
            std::string line = w.buffer.substr(0, nl);
            w.buffer.erase(0, nl + 1);
            Record r;
            if (line.rfind("day\t", 0) == 0) {
              progress.Day(w.game, std::atoi(line.c_str() + 4));
            } else if (Decode(line, r)) {
              r.game = w.game;
              w.gotResult = true;
              progress.Done(w.game, r.day);
              finished[w.game] = std::move(r);
            }
          }
        }
        if (!ended) {
          ++i;
          continue;
        }
        ::close(w.fd);
        int ws = 0;
        ::waitpid(w.pid, &ws, 0);
        // A worker without a result still needs a record, or `printed` could not pass its game and
        // the loop would not end.
        if (!w.gotResult) {
          Record r;
          r.game = w.game;
          r.failed = true;
          std::string why = WIFSIGNALED(ws) ? "the game crashed (signal " + std::to_string(WTERMSIG(ws)) + ")"
                                            : "the game ended with status " + std::to_string(WEXITSTATUS(ws));
          r.json = "{\"game\":" + std::to_string(w.game) +
                   ",\"seed\":" + std::to_string(o.seed + static_cast<uint64_t>(w.game)) + ",\"error\":" + Quoted(why) +
                   "}";
          progress.Done(w.game, 0);
          finished[w.game] = std::move(r);
        }
        workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
        polls.erase(polls.begin() + static_cast<std::ptrdiff_t>(i));
      }
      // Summaries go out in game order, as soon as the games before them are done.
      while (finished.count(printed)) {
        Record& r = finished[printed];
        out << r.json << "\n" << std::flush;
        records.push_back(std::move(r));
        finished.erase(printed);
        ++printed;
      }
    }
  }
  progress.Finish();
  // One failed game makes the status 1, whatever follows it; a game that merely stopped does not.
  for (const Record& r : records) status = r.failed ? 1 : status;
  out << Totals(records) << "\n" << std::flush;
  return status;
}

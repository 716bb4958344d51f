// The crash test: a process that saves all the time is killed at random moments, again and
// again, in both save modes. After every kill each slot holds a complete save, the one
// that was there before the save in flight or the one it was writing, and nothing half
// written is left once the game starts again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/ProcessState.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "persist/SaveLoadScript.h"
#include "state/Game_Variables.h"

namespace {

namespace fs = std::filesystem;
using GV = Game_Variables;

// How many kills per save mode; LEMONADE_CRASH_KILLS asks for a longer run.
int Kills() {
  const char* env = std::getenv("LEMONADE_CRASH_KILLS");
  int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 60;
}

struct Child {
  pid_t pid = -1;
  int out = -1;
};

Child StartSaver(const fs::path& dir, const char* mode) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeFds[1], 1);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    ::execl(LEMONADE_SAVE_LOOP, LEMONADE_SAVE_LOOP, dir.c_str(), mode, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

// Waits (up to ten seconds) until the saver is about to write its first save, so that the
// kill lands among the saves however slowly the program starts (under the sanitizers, say).
// Returns what it read.
std::string AwaitFirstSave(int fd) {
  std::string text;
  pollfd p{fd, POLLIN, 0};
  while (text.find('\n') == std::string::npos && ::poll(&p, 1, 10000) > 0) {
    char c;
    if (::read(fd, &c, 1) != 1) break;
    text += c;
  }
  return text;
}

// Everything the saver printed: for each slot, the last save it completed and the save it
// was writing when it was killed (0: none in this run).
void ReadSaves(int fd, std::string text, std::array<int, 3>& done, std::array<int, 3>& writing) {
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  std::istringstream lines(text);
  std::string what;
  int generation = 0, slot = 0;
  writing.fill(0);
  while (lines >> what >> generation >> slot) {
    if (slot < 1 || slot > 3) continue;
    auto s = static_cast<size_t>(slot - 1);
    if (what == "w") writing[s] = generation;
    if (what == "d") done[s] = generation, writing[s] = 0;
  }
}

// A game started on the folder, as after the crash.
std::unique_ptr<engine::Engine> StartGame(const fs::path& dir, engine::HeadlessPlatform& platform) {
  ResetProcessState();
  engine::EngineConfig config;
  config.dataDir = dir.string();
  return std::make_unique<engine::Engine>(config, &platform);
}

TEST(CrashSave, EverySlotHoldsTheOldOrTheNewSaveAfterAKill) {
  std::mt19937 rng(20240613);
  engine::HeadlessPlatform platform;
  for (const char* mode : {"file", "settings"}) {
    SCOPED_TRACE(mode);
    fs::path dir = fs::temp_directory_path() / ("lemonade-crash-" + std::to_string(::getpid()) + "-" + mode);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::array<int, 3> done{};  // the generation each slot had completed before the kill
    int kills = Kills(), kept = 0;
    for (int k = 0; k < kills; ++k) {
      Child child = StartSaver(dir, mode);
      ASSERT_GT(child.pid, 0);
      std::string first = AwaitFirstSave(child.out);
      std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
      ::kill(child.pid, SIGKILL);
      int status = 0;
      ::waitpid(child.pid, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself (a save failed)";
      std::array<int, 3> before = done, writing{};
      ReadSaves(child.out, first, done, writing);
      ::close(child.out);

      // Read every slot as a fresh game would.
      auto game = StartGame(dir, platform);
      GV::SettingsStoreSave = std::string(mode) == "settings" ? 1 : 0;
      for (size_t s = 0; s < 3; ++s) {
        std::optional<std::string> text = SaveLoadScript::ReadSlot(SaveLoadScript::kSlots[s]);
        if (done[s] == 0 && (!text || text->empty())) continue;  // not written yet
        ASSERT_TRUE(text.has_value()) << "slot " << s + 1 << " is gone after kill " << k;
        std::string why;
        ASSERT_TRUE(SaveLoadScript::ApplySaveText(*text, &why))
            << "slot " << s + 1 << " after kill " << k << ": " << why;
        // The last complete save, or the one in flight if it landed; nothing else.
        EXPECT_TRUE(GV::Spieltag == done[s] || (writing[s] != 0 && GV::Spieltag == writing[s]))
            << "slot " << s + 1 << " holds save " << GV::Spieltag << ", not " << done[s] << " or " << writing[s];
        EXPECT_EQ(GV::SaveGameName, "game " + std::to_string(GV::Spieltag) + std::string(GV::Spieltag % 50, 'x'));
        EXPECT_FLOAT_EQ(GV::Geld, static_cast<float>(GV::Spieltag) * 1.5f);
        done[s] = GV::Spieltag;
      }
      kept += done != before;
    }
    EXPECT_GT(kept, kills / 4) << "the saver hardly ever got to save before it was killed";
    // The next start clears what the killed writes left behind.
    auto game = StartGame(dir, platform);
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " was left behind";
    }
    game.reset();
    fs::remove_all(dir);
  }
}

}  // namespace

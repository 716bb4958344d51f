// The file layer under stress: two processes on one file, files that are not files, writes
// interrupted by a dead process, one game per data folder, and a log that is on disk the
// moment a line is logged.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshDir(const std::string& name) {
  fs::path p = fs::path(::testing::TempDir()) / ("lemonade-files-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the game's program with its standard input from `input`; returns the exit status and
// fills `err` with what it wrote on standard error.
int RunProgram(const std::vector<std::string>& args, const std::string& input, std::string* err) {
  fs::path dir = FreshDir("run");
  std::ofstream(dir / "in.txt", std::ios::binary) << input;
  std::string cmd = std::string("SDL_AUDIODRIVER=dummy DISPLAY= '") + LEMONADE_BINARY + "'";
  for (const std::string& a : args) cmd += " '" + a + "'";
  cmd += " <'" + (dir / "in.txt").string() + "' >/dev/null 2>'" + (dir / "err.txt").string() + "'";
  int status = std::system(cmd.c_str());
  if (err) *err = ReadFile(dir / "err.txt");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DataFolder, TwoProcessesWritingOneFileNeitherFailNorMix) {
  fs::path dir = FreshDir("two");
  engine::DataFolder data(dir.string());
  const std::string a(3000, 'a'), b(5000, 'b');
  ASSERT_TRUE(data.WriteText("/SaveGame1.sav", a));
  std::vector<pid_t> writers;
  for (const std::string* text : {&a, &b}) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failed = 0;
      for (int i = 0; i < 300; ++i) failed += !data.WriteText("/SaveGame1.sav", *text);
      ::_exit(failed == 0 ? 0 : 1);
    }
    writers.push_back(pid);
  }
  // Meanwhile every read sees one whole version or the other.
  std::set<std::string> seen;
  bool running = true;
  while (running) {
    std::optional<std::string> now = data.ReadText("/SaveGame1.sav");
    ASSERT_TRUE(now.has_value());
    ASSERT_TRUE(*now == a || *now == b) << "a read saw " << now->size() << " bytes of a mixed or cut file";
    seen.insert(*now);
    running = ::waitpid(writers[0], nullptr, WNOHANG) == 0 || ::waitpid(writers[1], nullptr, WNOHANG) == 0;
  }
  for (pid_t pid : writers) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer saw failed saves";
  }
  for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), "SaveGame1.sav");
}

TEST(DataFolder, OnlyRegularFilesUpToTheSizeCapAreRead) {
  fs::path dir = FreshDir("kinds");
  engine::DataFolder data(dir.string());
  // A pipe in place of a slot: the read must give up at once instead of waiting for a writer.
  ASSERT_EQ(::mkfifo((dir / "SaveGame1.sav").c_str(), 0644), 0);
  auto read = std::async(std::launch::async, [&] { return data.ReadText("/SaveGame1.sav"); });
  bool answered = read.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  if (!answered) {
    // Let the stuck reader go, so that the test can end.
    int fd = ::open((dir / "SaveGame1.sav").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  EXPECT_TRUE(answered) << "reading a pipe hangs";
  EXPECT_FALSE(read.get().has_value());
  EXPECT_FALSE(data.Exists("/SaveGame1.sav"));

  fs::create_symlink("/dev/zero", dir / "SaveGame2.sav");  // endless
  fs::create_symlink("/dev/null", dir / "SaveGame3.sav");  // a device that reads as empty
  fs::create_directory(dir / "Highscore.sav");
  std::ofstream(dir / "settings.txt").close();
  fs::resize_file(dir / "settings.txt", engine::kMaxStoredFileSize + 1);  // sparse, too large
  std::ofstream(dir / "ok.sav") << "fine";
  fs::create_symlink(dir / "ok.sav", dir / "link.sav");
  for (const char* name : {"/SaveGame2.sav", "/SaveGame3.sav", "/Highscore.sav", "/settings.txt"}) {
    SCOPED_TRACE(name);
    std::string why;
    EXPECT_FALSE(data.ReadText(name, &why).has_value());
    EXPECT_FALSE(why.empty());
  }
  EXPECT_EQ(data.ReadText("/ok.sav").value_or(""), "fine");
  EXPECT_EQ(data.ReadText("/link.sav").value_or(""), "fine");  // a link to a file is a file
}

TEST(DataFolder, TemporariesOfDeadWritersGoAtStart) {
  fs::path dir = FreshDir("stale");
  engine::DataFolder data(dir.string());
  // A process number that has just ended, one that is alive, and the old fixed name.
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = ".SaveGame1.sav.tmp-" + std::to_string(gone) + "-0";
  const std::string alive = ".SaveGame2.sav.tmp-" + std::to_string(::getppid()) + "-3";
  for (const std::string& name : {dead, alive, std::string("SaveGame3.sav.tmp"), std::string("SaveGame3.sav")})
    std::ofstream(dir / name) << "partial";
  auto old = fs::last_write_time(dir / "SaveGame3.sav.tmp") - std::chrono::hours(2);
  fs::last_write_time(dir / "SaveGame3.sav.tmp", old);
  EXPECT_EQ(data.RemoveStaleTemporaries(), 2);
  EXPECT_FALSE(fs::exists(dir / dead));
  EXPECT_FALSE(fs::exists(dir / "SaveGame3.sav.tmp"));
  EXPECT_TRUE(fs::exists(dir / alive)) << "a living writer keeps its file";
  EXPECT_TRUE(fs::exists(dir / "SaveGame3.sav"));
}

TEST(DataFolderLock, OneGamePerFolderWhileScriptsMayShareOne) {
  using Mode = engine::DataFolderLock::Mode;
  fs::path dir = FreshDir("lock");
  std::string why;
  {
    auto game = engine::DataFolderLock::Acquire(dir.string(), Mode::Exclusive, &why);
    ASSERT_TRUE(game.has_value()) << why;
    EXPECT_FALSE(engine::DataFolderLock::Acquire(dir.string(), Mode::Exclusive, &why).has_value());
    EXPECT_NE(why.find("in use by another copy"), std::string::npos) << why;
    EXPECT_NE(why.find(std::to_string(::getpid())), std::string::npos) << "names the holder: " << why;
    EXPECT_FALSE(engine::DataFolderLock::Acquire(dir.string(), Mode::Shared, &why).has_value());

    // The program: a second game and a script run both say so and end without touching
    // the folder.
    std::string err;
    EXPECT_EQ(RunProgram({"--data-dir", dir.string()}, "", &err), 3);
    EXPECT_NE(err.find("in use by another copy of the game"), std::string::npos) << err;
    EXPECT_EQ(RunProgram({"--data-dir", dir.string(), "script", "-"}, "get Geld\n", &err), 3);
    EXPECT_NE(err.find("in use"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir / "settings.txt"));
    EXPECT_FALSE(fs::exists(dir / "lemonade.log"));
  }
  auto script1 = engine::DataFolderLock::Acquire(dir.string(), Mode::Shared, &why);
  auto script2 = engine::DataFolderLock::Acquire(dir.string(), Mode::Shared, &why);
  EXPECT_TRUE(script1 && script2) << why;
  EXPECT_FALSE(engine::DataFolderLock::Acquire(dir.string(), Mode::Exclusive, &why).has_value());
  std::string err;
  EXPECT_EQ(RunProgram({"--data-dir", dir.string(), "script", "-"}, "get Geld\n", &err), 0) << err;
  script1.reset();
  script2.reset();
  // The lock goes with its holder, however it ends.
  pid_t child = ::fork();
  if (child == 0) {
    auto held = engine::DataFolderLock::Acquire(dir.string(), Mode::Exclusive, nullptr);
    ::pause();
    ::_exit(0);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(engine::DataFolderLock::Acquire(dir.string(), Mode::Exclusive, &why).has_value()) << why;
}

// A folder that cannot be used says so, with its own exit status; "another copy" is said
// only when one holds the lock.
TEST(DataFolderLock, AFolderThatCannotBeUsedIsNotTakenForAnotherCopy) {
  using Refusal = engine::DataFolderLock::Refusal;
  fs::path dir = FreshDir("unusable");
  std::ofstream(dir / "afile") << "not a folder";
  struct Case {
    fs::path folder;
    const char* reason;
  } cases[] = {{dir / "afile", "Not a directory"},
               {dir / "afile" / "below", "Not a directory"},
               {"/proc/lemonade-no-such/x", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string());
    std::string why;
    Refusal refusal = Refusal::InUse;
    EXPECT_FALSE(
        engine::DataFolderLock::Acquire(c.folder.string(), engine::DataFolderLock::Mode::Shared, &why, &refusal)
            .has_value());
    EXPECT_EQ(refusal, Refusal::Unusable);
    EXPECT_EQ(why.rfind("cannot use " + c.folder.string() + " as the data folder: ", 0), 0u) << why;
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    std::string err;
    for (auto args : {std::vector<std::string>{"--data-dir", c.folder.string(), "script", "-"},
                      std::vector<std::string>{"--data-dir", c.folder.string()}}) {
      EXPECT_EQ(RunProgram(args, "get Geld\n", &err), 4) << err;
      EXPECT_NE(err.find("cannot use " + c.folder.string() + " as the data folder"), std::string::npos) << err;
      EXPECT_EQ(err.find("other copy"), std::string::npos) << err;
    }
  }
}

TEST(Log, EveryLineIsInTheFileAtOnceWithoutMarkupAndRepeatsFolded) {
  fs::path dir = FreshDir("log");
  fs::path file = dir / "lemonade.log";
  engine::ConfigureLog({spdlog::level::off, file.string(), spdlog::level::debug});
  engine::Log().info("<color=yellow> mit neon sign : 56</color>");
  for (int i = 0; i < 5; ++i) engine::Log().error("text key not found: Days");
  engine::Log().warn("a <b>bold</b> <size=20>word</size> and <notmarkup> stay readable");
  // Read while the log is still open, as after a kill.
  std::string text = ReadFile(file);
  engine::ConfigureLog({});
  EXPECT_EQ(text,
            "[info]  mit neon sign : 56\n"
            "[error] text key not found: Days\n"
            "[error] (the line above came 4 more times)\n"
            "[warning] a bold word and <notmarkup> stay readable\n");
}

// Days go by without the log repeating itself: no line comes back day after day.
TEST(Log, AWeekOfPlayRepeatsNoLineDaily) {
  fs::path dir = FreshDir("week");
  std::string err;
  ASSERT_EQ(RunProgram({"--data-dir", dir.string(), "simulate", "--days", "7", "--no-progress"}, "", &err), 0) << err;
  std::ifstream in(dir / "lemonade.log");
  std::map<std::string, int> seen;
  for (std::string line; std::getline(in, line);) {
    if (line.find("(the line above came") == std::string::npos) ++seen[line];
  }
  ASSERT_FALSE(seen.empty());
  for (const auto& [line, n] : seen) EXPECT_LT(n, 5) << line;
}

TEST(Log, TheGamesLogSurvivesAKill) {
  fs::path dir = FreshDir("killed");
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(input[0], 0);
    ::close(input[1]);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("LEMONADE_LOG_LEVEL", "debug", 1);  // the scene lines are debug lines
    ::execl(LEMONADE_BINARY, LEMONADE_BINARY, "--data-dir", dir.c_str(), "script", "-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  const std::string lines = "scene 3\nrun 1\n";
  ASSERT_EQ(::write(input[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  // The game goes on waiting for more lines; its log must already hold the street.
  std::string text;
  for (int i = 0; i < 200 && text.find("scene 3 (LVL1) loads") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    text = ReadFile(dir / "lemonade.log");
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(input[1]);
  text = ReadFile(dir / "lemonade.log");
  EXPECT_NE(text.find("scene 3 (LVL1) loads"), std::string::npos) << text;
  EXPECT_NE(text.find("neon sign"), std::string::npos) << text;
  EXPECT_EQ(text.find("<color"), std::string::npos) << text;
}

}  // namespace

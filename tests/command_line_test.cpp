// The program's command line: what --version and --help claim is what the program does,
// and a wrong command line ends with a clear message and status 2.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "Fixture.h"
#include "persist/SaveLoadScript.h"

namespace {

namespace fs = std::filesystem;

// Runs the real binary through a shell and compares its exit status and its output with what the
// test process knows by itself. Program() gathers both into a Result, and the tests then search
// the text for phrases or take numbers out of it. Standard output comes through a pipe and
// standard error through a file in the test's folder, so the two stay apart.
class CommandLineTest : public GameTest {
 protected:
  struct Result {
    int status;
    std::string out, err;
  };
  // Runs the program with `args` (already quoted for the shell) in the test's folder.
  Result Program(const std::string& args, const std::string& env = "") {
    fs::path errFile = Dir() / "stderr.txt";
    // The variables in `env` stand right before the binary and hold for this run only. Input from
    // /dev/null gives a program that reads standard input its end at once. The paths must hold no
    // single quote, as that would end the quoting.
    std::string cmd = "cd '" + Dir().string() + "' && " + env + " SDL_AUDIODRIVER=dummy '" + LEMONADE_BINARY + "' " +
                      args + " 2>'" + errFile.string() + "' </dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    Result r{-1, "", ""};
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    // The pipe is read to its end before this wait, since a child facing a full pipe would never
    // finish. Only after the wait is the error file complete.
    int status = pclose(pipe);
    // This is the shell's status, which passes on that of its last command; -1 stands for a shell
    // that did not exit normally.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
  }
};

TEST_F(CommandLineTest, VersionNamesTheSaveFormatTheGameWrites) {
  Result r = Program("--version");
  ASSERT_EQ(r.status, 0) << r.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex("^lemonade [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << r.out;
  ASSERT_TRUE(
      std::regex_search(r.out, m, std::regex("save format: one line of ([0-9]+) values separated by \"([^\"]+)\"")))
      << r.out;
  // Count the values of a real save text.
  const std::string text = SaveLoadScript::SaveText(), separator = m[2];
  // Values are one more than separators: two separators make 3. The pattern above takes only a
  // separator of at least one character, so each search moves on and the loop ends.
  size_t values = 1;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + separator.size()))
    ++values;
  EXPECT_EQ(separator, SaveLoadScript::Trenner);
  EXPECT_EQ(std::to_string(values), m[1].str());
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST_F(CommandLineTest, HelpShowsTheFoldersAndTheSeedTheProgramUses) {
  // A program in its build tree plays the source tree's assets; LEMONADE_ASSETS comes first.
  fs::path own = Dir() / "own-assets";
  fs::create_directories(own / "I18n");
  fs::create_directories(own / "sprites");
  struct Case {
    std::string env, assets;
  };
  for (const Case& c : {Case{"", fs::canonical(LEMONADE_ASSETS_DIR).string()},
                        Case{"LEMONADE_ASSETS='" + own.string() + "'", own.string()}}) {
    Result r = Program("--help", "XDG_DATA_HOME='" + Dir().string() + "' " + c.env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("(default: " + c.assets + ")"), std::string::npos) << r.out;
    // XDG_DATA_HOME points at the test's folder, so the default data folder must lie right below
    // it.
    EXPECT_NE(r.out.find("(default: " + Dir().string() + "/lemonade;"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("a fresh seed each start of the window"), std::string::npos) << r.out;
  }
}

TEST_F(CommandLineTest, AWrongCommandLineSaysWhatIsWrongWithStatus2) {
  struct Case {
    const char* args;
    const char* says;
  };
  // The relative names resolve in the test's folder, because Program() changes into it first; "."
  // is therefore a folder without assets. --assets is tried both before and after the word
  // `script`.
  for (const Case& c : {Case{"--bogus", "--bogus"}, Case{"--seed lots", "--seed"},
                        Case{"script missing.txt", "cannot read script missing.txt"},
                        Case{"--assets /nonexistent script -", "no game assets in /nonexistent"},
                        Case{"script --assets . -", "no game assets in ."}}) {
    Result r = Program(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
}

}  // namespace

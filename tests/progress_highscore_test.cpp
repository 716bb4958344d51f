// The highscore file: the built-in lists, entering games, showing a list, and damaged files.
#include <cstdlib>
#include <fstream>

#include "Fixture.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "progress/HighscoreScript.h"
#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;

// Three lists joined by %Liste%, one per game mode in the order 0, 1, 2. Entries are joined by
// %Score%, and each holds name, points and money joined by %Wert%. This text has no separator
// after a list's last entry, whereas a list rewritten after a new entry ends with %Score%; both
// forms must read as five entries.
const char* kBuiltInFile =
    "Sveno%Wert%19871%Wert%19582%Score%Lenz%Wert%17853%Wert%19411%Score%Bodric%Wert%17027%Wert%19009%Score%"
    "Runa%Wert%15411%Wert%17889%Score%Wendla%Wert%14989%Wert%15000"
    "%Liste%"
    "Wilke%Wert%209%Wert%15000%Score%Runa%Wert%141%Wert%17889%Score%Tavi%Wert%135%Wert%19009%Score%"
    "Bodric%Wert%121%Wert%19411%Score%Jorin%Wert%110%Wert%19582"
    "%Liste%"
    "Quirin%Wert%209%Wert%15000%Score%Pim%Wert%141%Wert%17889%Score%Fenja%Wert%135%Wert%19009%Score%"
    "Ilvy%Wert%121%Wert%19411%Score%Emmet%Wert%110%Wert%19582";

// The file of earlier versions, whose money and lemon-house lists rose from place 1 to 5.
const char* kRisingFile =
    "Sveno%Wert%19871%Wert%19582%Score%Lenz%Wert%17853%Wert%19411%Score%Bodric%Wert%17027%Wert%19009%Score%"
    "Runa%Wert%15411%Wert%17889%Score%Wendla%Wert%14989%Wert%15000"
    "%Liste%"
    "Jorin%Wert%110%Wert%19582%Score%Bodric%Wert%121%Wert%19411%Score%Tavi%Wert%135%Wert%19009%Score%"
    "Runa%Wert%141%Wert%17889%Score%Wilke%Wert%209%Wert%15000"
    "%Liste%"
    "Emmet%Wert%110%Wert%19582%Score%Ilvy%Wert%121%Wert%19411%Score%Fenja%Wert%135%Wert%19009%Score%"
    "Pim%Wert%141%Wert%17889%Score%Quirin%Wert%209%Wert%15000";

}  // namespace

class HighscoreTest : public GameTest {
 protected:
  // The marker text keeps a missing file apart from an empty one, which would read as "".
  std::string File() { return E().data().ReadText(HighscoreScript::FileName).value_or("<missing>"); }
  // A failed ASSERT leaves just this helper, not the test that called it, so a test would run on
  // with the old file.
  void WriteFile(const std::string& text) { ASSERT_TRUE(E().data().WriteText(HighscoreScript::FileName, text)); }

  // A highscore panel as the main menu has it: title, five names and five point texts.
  HighscoreScript& Panel(bool mainMenu) {
    engine::Scene& s = *E().ActiveScene();
    engine::GameObject& root = s.CreateObject("Highscores");
    auto& hs = root.AddComponent<HighscoreScript>();
    // Decides whether the panel loads and mends the file when it starts. The start happens in the
    // next frame, so tests that need the lists call Frames(1) after this helper.
    hs.ImMainMenu = mainMenu;
    hs.Title = &root.CreateChild("Title").AddComponent<engine::Text>();
    hs.HighscoreText = &root.CreateChild("Line").AddComponent<engine::Text>();
    for (size_t i = 0; i < 5; ++i) {
      hs.Namen[i] = &root.CreateChild("Name" + std::to_string(i)).AddComponent<engine::Text>();
      hs.Punkte[i] = &root.CreateChild("Points" + std::to_string(i)).AddComponent<engine::Text>();
    }
    return hs;
  }

  void SetUp() override {
    GameTest::SetUp();
    // An empty scene brings no highscore panel of its own, so nothing creates or mends the file
    // before the test does.
    E().RegisterScene(40, "Empty", [](engine::Scene& s) { s.CreateObject("Nothing"); });
    Load(40);
  }

  // Enters a game with these points in this mode.
  void Enter(int mode, int points, const std::string& name = "Me", float money = 250.0f) {
    // Entering takes its values from the game's static fields, so these must be set before the
    // call. The mode also selects the list.
    GV::Spielmodi = mode;
    GV::GamePoints = points;
    GV::SaveGameName = name;
    GV::Geld = money;
    // No panel is needed to enter a game; the tests of the place line go through
    // HighscoreListeEintragen on a panel instead.
    HighscoreScript::Eintragen(nullptr);
  }

  static std::vector<std::string> Entries(int list) {
    std::vector<std::string> e = SplitAt(HighscoreScript::Listen[static_cast<size_t>(list)], "%Score%");
    // A rewritten list ends with %Score%, so splitting it leaves an empty last piece. Dropping it
    // keeps the count at 5 instead of 6.
    if (!e.empty() && e.back().empty()) e.pop_back();
    return e;
  }
};

TEST_F(HighscoreTest, AFreshDataFolderGetsTheBuiltInListsByteForByte) {
  EXPECT_FALSE(E().data().Exists(HighscoreScript::FileName));
  HighscoreScript& hs = Panel(true);
  Frames(1);
  EXPECT_EQ(File(), kBuiltInFile);
  // Writing the loaded lists back gives the same bytes, so loading loses nothing of the format.
  EXPECT_EQ(HighscoreScript::FileText(HighscoreScript::Listen), kBuiltInFile);
  hs.Highscoreanzeige(0);
  EXPECT_EQ(hs.Title->text, "Top 5 · 100 days");
  EXPECT_EQ(hs.Namen[0]->text, "Sveno");
  EXPECT_EQ(hs.Punkte[0]->text, "Points:\n19871");
  EXPECT_EQ(hs.Namen[4]->text, "Wendla");
  // Every list shows its most points first.
  for (int list : {1, 2}) {
    hs.Highscoreanzeige(list);
    EXPECT_EQ(hs.Punkte[0]->text, "Points:\n209");
    EXPECT_EQ(hs.Punkte[4]->text, "Points:\n110");
  }
  // The title is still that of list 2, the last one the loop showed.
  EXPECT_EQ(hs.Title->text, "Top 5 · 300 days");
}

TEST_F(HighscoreTest, TheMainMenuCreatesTheFileInAFreshDataFolder) {
  std::filesystem::path data = Dir() / "fresh";
  // Runs the real program with a one-line script on its standard input. The dummy audio driver
  // lets it run on a machine without sound, and the quotes keep paths with spaces whole. The data
  // folder is not created here, so the program has to make it.
  std::string cmd = "echo 'scene 0' | SDL_AUDIODRIVER=dummy '" + std::string(LEMONADE_BINARY) + "' --data-dir '" +
                    data.string() + "' script - >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  // Binary mode keeps the bytes as they are, since the comparison is exact.
  std::ifstream in(data / "Highscore.sav", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, kBuiltInFile);
}

TEST_F(HighscoreTest, TheGameStartCreatesTheFile) {
  // A game entered before any main menu ran (a script that starts in a street) makes the
  // file on the way.
  HighscoreScript::EnsureLoaded();
  EXPECT_EQ(File(), kBuiltInFile);
  // An instance outside the main menu does not touch the file when it starts.
  WriteFile(std::string(kBuiltInFile) + "x");
  Panel(false);
  Frames(1);
  EXPECT_EQ(File(), std::string(kBuiltInFile) + "x");
}

TEST_F(HighscoreTest, EnteringAGame) {
  struct Case {
    const char* what;
    int mode, points;
    int place;  // 5: not placed
    std::vector<std::string> top;
  };
  // The place counts from 0. In the money list 111 points beat the last entry's 110 but not 121,
  // which gives place 4 and drops the old last entry. Equal points rank behind the older entry, so
  // 14989 and 110 miss their lists altogether.
  const Case cases[] = {
      {"equal points do not displace",
       0,
       19871,
       1,
       {"Sveno%Wert%19871%Wert%19582", "Me%Wert%19871%Wert%250.0", "Lenz%Wert%17853%Wert%19411",
        "Bodric%Wert%17027%Wert%19009", "Runa%Wert%15411%Wert%17889"}},
      {"one point more takes the top",
       0,
       19872,
       0,
       {"Me%Wert%19872%Wert%250.0", "Sveno%Wert%19871%Wert%19582", "Lenz%Wert%17853%Wert%19411",
        "Bodric%Wert%17027%Wert%19009", "Runa%Wert%15411%Wert%17889"}},
      {"too few points",
       0,
       14989,
       5,
       {"Sveno%Wert%19871%Wert%19582", "Lenz%Wert%17853%Wert%19411", "Bodric%Wert%17027%Wert%19009",
        "Runa%Wert%15411%Wert%17889", "Wendla%Wert%14989%Wert%15000"}},
      {"the money list ranks by points too",
       1,
       111,
       4,
       {"Wilke%Wert%209%Wert%15000", "Runa%Wert%141%Wert%17889", "Tavi%Wert%135%Wert%19009",
        "Bodric%Wert%121%Wert%19411", "Me%Wert%111%Wert%250.0"}},
      {"lemon-house list",
       2,
       110,
       5,
       {"Quirin%Wert%209%Wert%15000", "Pim%Wert%141%Wert%17889", "Fenja%Wert%135%Wert%19009",
        "Ilvy%Wert%121%Wert%19411", "Emmet%Wert%110%Wert%19582"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lists are static and loaded once. Without this reset the entry would go into the lists
    // of the previous row instead of the file written next.
    HighscoreScript::ResetClassState();
    WriteFile(kBuiltInFile);
    Enter(c.mode, c.points);
    EXPECT_EQ(HighscoreScript::HighscorePlazierung, c.place);
    EXPECT_EQ(Entries(c.mode), c.top);
    if (c.place == 5) {
      EXPECT_EQ(File(), kBuiltInFile) << "the file stays as it was";
    } else {
      // The rewritten list ends with the entry separator and reads back the same.
      EXPECT_EQ(File(), HighscoreScript::FileText(HighscoreScript::Listen));
      EXPECT_TRUE(HighscoreScript::Listen[static_cast<size_t>(c.mode)].ends_with("%Score%"));
      // Clearing the memory forces the lists to come from disk again, which tests the written file
      // rather than the lists that produced it.
      HighscoreScript::ResetClassState();
      HighscoreScript::InitialisierenHighscore();
      EXPECT_EQ(Entries(c.mode), c.top);
      EXPECT_EQ(File(), HighscoreScript::FileText(HighscoreScript::Listen)) << "a rewritten file is not 'repaired'";
    }
  }
}

// A file of an earlier version, whose money and lemon-house lists began with their fewest
// points, reads highest first: a game with 111 points no longer takes place 1 there.
TEST_F(HighscoreTest, AnOldRisingListReadsHighestFirst) {
  WriteFile(kRisingFile);
  HighscoreScript& hs = Panel(true);
  Frames(1);
  EXPECT_EQ(Entries(1).front(), "Wilke%Wert%209%Wert%15000");
  EXPECT_EQ(Entries(1).back(), "Jorin%Wert%110%Wert%19582");
  hs.Highscoreanzeige(1);
  EXPECT_EQ(hs.Namen[0]->text, "Wilke");
  EXPECT_EQ(hs.Namen[4]->text, "Jorin");
  // Mode 2 uses the other reversed list. Ranked from the top, 111 beats just the last entry's 110,
  // so the game lands at index 4 and 209 stays first.
  Enter(2, 111);
  EXPECT_EQ(HighscoreScript::HighscorePlazierung, 4);
  EXPECT_EQ(Entries(2).front(), "Quirin%Wert%209%Wert%15000");
}

TEST_F(HighscoreTest, ThePlaceLine) {
  HighscoreScript& hs = Panel(true);
  Frames(1);
  GV::Spielmodi = 0;
  // 18000 lies between 19871 and 17853, so the index is 1 and the text shows it as place 2. The
  // days in the line come from Spieltag.
  GV::GamePoints = 18000;
  GV::Spieltag = 64;
  hs.HighscoreListeEintragen();
  EXPECT_EQ(hs.HighscoreText->text, "You took place 2 of the highscore list after 64 days – well done!");
  // The second call on the same panel has to replace both the text and the place of the first.
  GV::GamePoints = 3;
  hs.HighscoreListeEintragen();
  EXPECT_EQ(hs.HighscoreText->text, "Not enough points for the highscore list this time.");
  EXPECT_EQ(HighscoreScript::HighscorePlazierung, 5);
}

TEST_F(HighscoreTest, NamesAndMoneyAreWrittenSafely) {
  WriteFile(kBuiltInFile);
  // Separators inside a name would split the entry or even the list when read back, so they are
  // taken out and the plain parts joined. The money is written with one decimal and no leading
  // zero: 0.5 becomes .5, and 12345.67 below becomes 12345.7.
  Enter(1, 5000, "Evil%Score%Name%Liste%x%Wert%", 0.5f);
  EXPECT_EQ(Entries(1)[0], "EvilNamex%Wert%5000%Wert%.5");
  Enter(1, 6000, "Rich", 12345.67f);
  EXPECT_EQ(Entries(1)[0], "Rich%Wert%6000%Wert%12345.7");
  // The file still has three lists of five.
  std::vector<std::string> damage;
  // ReadLists reports what it had to mend through the vector, so an empty one means the file was
  // read as it stands.
  HighscoreScript::ReadLists(File(), &damage);
  EXPECT_TRUE(damage.empty());
}

// The points and money of an entry keep the rules of GamePoints and Geld: the writer keeps
// to them and the reader takes nothing beyond them; an editor's line end and byte-order
// mark change nothing.
TEST_F(HighscoreTest, EntriesKeepTheRulesOfPointsAndMoney) {
  WriteFile(kBuiltInFile);
  // The money is above the limit and is written as 1000000000.0, so the reader accepts the entry
  // instead of treating it as damage.
  Enter(0, 30000, "Tycoon", 1.5e9f);
  std::vector<std::string> damage;
  HighscoreScript::ReadLists(File(), &damage);
  EXPECT_TRUE(damage.empty()) << File();
  EXPECT_EQ(Entries(0)[0], "Tycoon%Wert%30000%Wert%1000000000.0");

  // One value is the largest 32-bit int and the other is negative. Both parse as whole numbers, so
  // it is their range that makes the reader refuse them.
  for (const char* points : {"2147483647", "-5"}) {
    SCOPED_TRACE(points);
    std::string text = kBuiltInFile;
    text.replace(text.find("19871"), 5, points);
    // The vector is shared by the checks, so it is emptied first; an old report would make this
    // one pass for the wrong reason.
    damage.clear();
    HighscoreScript::ReadLists(text, &damage);
    EXPECT_FALSE(damage.empty());
  }
  for (const std::string& edited :
       {std::string(kBuiltInFile) + "\r\n", "\xEF\xBB\xBF" + std::string(kBuiltInFile) + "\n"}) {
    damage.clear();
    std::array<std::string, 3> lists = HighscoreScript::ReadLists(edited, &damage);
    EXPECT_TRUE(damage.empty());
    // Reading and writing back restores the exact text, so neither the line end nor the byte-order
    // mark ends up in an entry.
    EXPECT_EQ(HighscoreScript::FileText({lists.begin(), lists.end()}), kBuiltInFile);
  }
}

TEST_F(HighscoreTest, AModeWithoutAListEntersNothing) {
  WriteFile(kBuiltInFile);
  // Starts from a real place, so the 5 shows that a refused entry also clears the result of an
  // earlier game.
  HighscoreScript::HighscorePlazierung = 2;
  for (int mode : {3, -1, 100}) {
    // A new capture for each mode, so a message logged for the previous mode cannot satisfy the
    // check.
    engine::LogCapture log;
    // These points would lead any of the lists, so the mode alone can be the reason for the
    // refusal.
    Enter(mode, 999999);
    EXPECT_EQ(HighscoreScript::HighscorePlazierung, 5) << mode;
    EXPECT_TRUE(log.Contains("no highscore list for game mode")) << mode;
  }
  EXPECT_EQ(File(), kBuiltInFile);
  HighscoreScript& hs = Panel(false);
  hs.Highscoreanzeige(3);
  hs.Highscoreanzeige(-1);
  EXPECT_EQ(hs.Title->text, "");
}

TEST_F(HighscoreTest, DamagedFilesAreRebuiltKeepingWhatCanBeRead) {
  // The intact lists 1 and 2 are put behind the broken list 0 in one of the rows, which limits the
  // damage there to a single list.
  const std::string list1 = SplitAt(kBuiltInFile, "%Liste%")[1];
  const std::string list2 = SplitAt(kBuiltInFile, "%Liste%")[2];
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> list0;  // expected entries of list 0
  };
  // Readable entries stay, built-in ones fill the places still missing, and the result is sorted
  // by points. With "lots" and "1e5" refused, three entries remain (20000, 100 and 99); the
  // built-in places 4 and 5 (15411 and 14989) are added and rank second and third.
  const Case cases[] = {
      {"empty",
       "",
       {"Sveno%Wert%19871%Wert%19582", "Lenz%Wert%17853%Wert%19411", "Bodric%Wert%17027%Wert%19009",
        "Runa%Wert%15411%Wert%17889", "Wendla%Wert%14989%Wert%15000"}},
      {"truncated in the second entry",
       "Ada%Wert%30000%Wert%1.0%Score%Lenz%Wert%178",
       {"Ada%Wert%30000%Wert%1.0", "Lenz%Wert%17853%Wert%19411", "Bodric%Wert%17027%Wert%19009",
        "Runa%Wert%15411%Wert%17889", "Wendla%Wert%14989%Wert%15000"}},
      {"one list only",
       "Ada%Wert%30000%Wert%1.0%Score%Bo%Wert%20000%Wert%2.0%Score%",
       {"Ada%Wert%30000%Wert%1.0", "Bo%Wert%20000%Wert%2.0", "Bodric%Wert%17027%Wert%19009",
        "Runa%Wert%15411%Wert%17889", "Wendla%Wert%14989%Wert%15000"}},
      {"points that are no number",
       "Ada%Wert%lots%Wert%1.0%Score%Bo%Wert%20000%Wert%2.0%Score%Cy%Wert%1e5%Wert%3%Score%Di%Wert%100%Wert%4%"
       "Score%Ed%Wert%99%Wert%5%Liste%" +
           list1 + "%Liste%" + list2,
       // The places topped up from the built-in list rank by their points too.
       {"Bo%Wert%20000%Wert%2.0", "Runa%Wert%15411%Wert%17889", "Wendla%Wert%14989%Wert%15000", "Di%Wert%100%Wert%4",
        "Ed%Wert%99%Wert%5"}},
      {"four lists",
       std::string(kBuiltInFile) + "%Liste%junk",
       {"Sveno%Wert%19871%Wert%19582", "Lenz%Wert%17853%Wert%19411", "Bodric%Wert%17027%Wert%19009",
        "Runa%Wert%15411%Wert%17889", "Wendla%Wert%14989%Wert%15000"}},
      {"binary junk",
       std::string("\0\xff%Wert%%Score%%%Liste%", 20),
       {"Sveno%Wert%19871%Wert%19582", "Lenz%Wert%17853%Wert%19411", "Bodric%Wert%17027%Wert%19009",
        "Runa%Wert%15411%Wert%17889", "Wendla%Wert%14989%Wert%15000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HighscoreScript::ResetClassState();
    WriteFile(c.text);
    // The capture must exist before the panel starts, because the damage is reported during that
    // first frame.
    engine::LogCapture log;
    HighscoreScript& hs = Panel(true);
    Frames(1);
    EXPECT_TRUE(log.Contains("highscore file was damaged"));
    EXPECT_EQ(Entries(0), c.list0);
    EXPECT_EQ(Entries(1).size(), 5u);
    EXPECT_EQ(Entries(2).size(), 5u);
    // The rebuilt file is sound: reading it again finds nothing to mend.
    std::vector<std::string> damage;
    HighscoreScript::ReadLists(File(), &damage);
    EXPECT_TRUE(damage.empty()) << File();
    EXPECT_EQ(File(), HighscoreScript::FileText(HighscoreScript::Listen));
    hs.Highscoreanzeige(0);
    // The name is the part of an entry before its first percent sign.
    EXPECT_EQ(hs.Namen[0]->text, c.list0[0].substr(0, c.list0[0].find('%')));
    // And a later game still gets in.
    Enter(0, 40000, "Later");
    // 40000 is above every top entry in the table, the highest of which is 30000, so the game must
    // take the first place whatever was rebuilt.
    EXPECT_EQ(HighscoreScript::HighscorePlazierung, 0);
    EXPECT_EQ(Entries(0)[0], "Later%Wert%40000%Wert%250.0");
    EXPECT_EQ(File(), HighscoreScript::FileText(HighscoreScript::Listen));
  }
}

TEST_F(HighscoreTest, AnEntryBeforeAnyLoadReadsTheFileFirst) {
  std::string kept = std::string("Zed%Wert%50000%Wert%9.0%Score%") + kBuiltInFile;
  // Six entries in list 0 is a damaged list; the first five readable ones stay.
  WriteFile(kept);
  // Nothing has loaded the lists yet, so the entry itself must read the file. Of the six entries
  // the last, with 14989, is dropped; 19000 then ranks behind 50000 and 19871 at index 2 and
  // pushes out 15411, which leaves five.
  Enter(0, 19000);
  EXPECT_EQ(Entries(0)[0], "Zed%Wert%50000%Wert%9.0");
  EXPECT_EQ(Entries(0)[2], "Me%Wert%19000%Wert%250.0");
  EXPECT_EQ(Entries(0).size(), 5u);
}

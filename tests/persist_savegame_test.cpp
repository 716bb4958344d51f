// The save text: its 120 values, both storage modes, loading with full checks first,
// damaged texts, separators in names, atomic replacement, new games and float lists.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "DiskFull.h"
#include "Fixture.h"
#include "SaveTextHelpers.h"
#include "engine/Log.h"
#include "persist/LoadButtonScript.h"
#include "persist/SaveLoadScript.h"
#include "persist/SlotRecord.h"
#include "state/GameFields.h"
#include "state/Game_Variables.h"

namespace {

using GV = Game_Variables;

// A game in the middle of play: every saved field off its default.
void PlayedState() {
  GV::Rezept_Zitrone = 4, GV::Rezept_Zucker = 6, GV::Rezept_Eis = 2;
  GV::Menge_Zitronen = 17, GV::Menge_Zucker = 23, GV::Menge_Eis = 41, GV::Menge_Becher = 55;
  GV::Werbung = 9, GV::Reputation = 47, GV::Limo_Quali = 2, GV::Freundlichkeit = 3;
  GV::Serving_Speed = 8.0f, GV::gesammtbediendauer = 0.7f, GV::GeduldUpgrades = 2.0f;
  GV::Geld = 1234.56f, GV::PreisproBecher = 1.3f, GV::Limonade = 4, GV::Spieltag = 17, GV::Language = "de";
  GV::Flyerleft = 1, GV::SocialMedialeft = 2, GV::Newspaperleft = 3, GV::Radioleft = 4, GV::TVleft = 5;
  GV::Entsafter = GV::Sonnenschirm = GV::Abfüllsystem = GV::Kassensystem = true;
  GV::Eismaschiene = GV::HighendEntsafter = GV::HighendAbfüllsystem = GV::HighendEismaschiene = true;
  GV::WelchesLVL = 6, GV::Forschung_MarktAnalyse = 1, GV::Forschung_Produktivität = 3;
  GV::Forschung_Verhandlungsgeschick = 5, GV::Forschung_Vermarktung = 2, GV::Forschung_Verkauf = 1;
  GV::WelcherStand = 3, GV::CoolerStand = GV::PavillonStand = GV::ZitronenHaus = GV::FoodTruck = true;
  GV::laufende_Forschung = true, GV::WelcheForschung = 12, GV::RestForschungsTage = 3;
  GV::LVL_Freigeschalten = 5;
  GV::Rep_Nachbarschaft = 100, GV::Rep_Skatepark = 90, GV::Rep_Innenstadt = 80, GV::Rep_Einkaufszentrum = 70;
  GV::Rep_Strand = 60, GV::Rep_HelloweenTown = 50, GV::Rep_Retro = 40;
  GV::SaveGameName = "Sunny Days", GV::CupsPerPitcher = 6, GV::WerbungsWarnungsAnzeigeDeaktivieren = true;
  GV::Kunden_Bedient = 321, GV::Kunden_Warten = 12, GV::Kunden_zuTeuer = 5, GV::GesammtzufriedenheitsCounter = 700;
  GV::Gesammteinnahmen = 4567.25f, GV::Goal1_6 = 2, GV::Goal9_12 = 3, GV::Goal14_16 = 1, GV::Goal17_19 = 2;
  GV::AlleUpgrades = GV::AlleStands = GV::Allezufrieden = true, GV::KundenHappy = 111, GV::alleAchivements = true;
  GV::GamePoints = 4321, GV::AbgeschlosseneForschung = 7, GV::gekaufteUpgrades = 8, GV::gekaufteStands = 3;
  GV::geschmolzenesEis = 99, GV::geschalteneWerbung = 14, GV::Werbevideo = 2, GV::GameGoalsCounter = 11;
  GV::SecretsUnlocked = 1, GV::ZitronenMaxMenge = 60, GV::ZuckerMaxMenge = 60, GV::EisMaxMenge = 230;
  GV::BecherMaxMenge = 100, GV::PerfekteRezepte = 3, GV::alleRezepte = true;
  GV::LVL1Profil = "1T3T4T2", GV::LVL2Profil = "0T4T0T0", GV::LVL3Profil = "0T0T5T0", GV::LVL4Profil = "0T0T0T5";
  GV::LVL5Profil = "0T4T4T0", GV::LVL6Profil = "0T3T0T3", GV::LVL7Profil = "0T0T3T2";
  GV::BoomBox = true, GV::Season = 1, GV::Rep_School = 11, GV::Rep_Street = 12, GV::Rep_Subway = 13;
  GV::Rep_Park = 14, GV::Rep_Football = 15, GV::Rep_Marina = 16, GV::Rep_Arcade = 17;
  GV::GoalS2_1_3 = 1, GV::GoalsS2_4_5 = 2, GV::GoalsS2_6_7 = 1, GV::GoalS2_10_12 = 2, GV::GoalS2_13_15 = 3;
  GV::GoalS2_16_18 = 1, GV::AllResearch = true, GV::AllAdvertisingOneDay = true, GV::HappyInARow = 2;
  GV::GoalS2_12_13 = 1, GV::SecretLvlPlayed = true, GV::SecretLvl2Unlocked = true, GV::MenuSpeed = 1.5f;
  GV::NeonSign = false;
}

class SaveGameTest : public GameTest {
 protected:
  std::string SlotFile(const std::string& slot = "/SaveGame1.sav") {
    std::ifstream in(Dir() / slot.substr(1), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteSlot(const std::string& text, const std::string& slot = "/SaveGame1.sav") {
    std::ofstream(Dir() / slot.substr(1), std::ios::binary) << text;
  }
};

TEST_F(SaveGameTest, NewGameWritesTheStartingValues) {
  GV::Language = "en";
  SaveLoadScript menu;
  SaveLoadScript::setSaveGamenr("/SaveGame2.sav");
  menu.SaveGamename("Lemon Lisa");
  menu.NeuesSpiel();
  EXPECT_EQ(GV::Spielstand, "/SaveGame2.sav");
  std::vector<std::string> p = Pieces(SlotFile("/SaveGame2.sav"));
  ASSERT_EQ(p.size(), 120u);
  // The first new game of a run starts as every later one: 0.80 a cup, no neon sign (the
  // process start holds 0.90 and a sign).
  const std::map<size_t, std::string> expected = {{0, "3"},    {1, "3"},       {2, "3"},           {14, "30"},
                                                  {15, "0.8"}, {18, "en"},     {56, "Lemon Lisa"}, {97, "False"},
                                                  {118, "1"},  {119, "False"}, {17, "0"}};
  for (const auto& [index, value] : expected) EXPECT_EQ(p[index], value) << "piece " << index;
  for (size_t i = 90; i <= 96; ++i) EXPECT_EQ(p[i], "0T0T0T0") << "piece " << i;
  // The four research levels are written twice, in two orders.
  EXPECT_EQ(p[34], "0");
  EXPECT_EQ(p[46], "0");
  EXPECT_EQ(E().PendingScene(), E().HasScene(10) ? 10 : 1);
}

TEST_F(SaveGameTest, EverySavedFieldSurvivesARestart) {
  PlayedState();
  std::map<std::string, std::string> before = SavedFields();
  GV::Spielstand = "/SaveGame3.sav";
  ASSERT_TRUE(SaveLoadScript::SaveGame());

  // A fresh process on the same data folder.
  ResetProcessState();
  StartEngine();
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame3.sav"));
  EXPECT_EQ(SavedFields(), before);
  EXPECT_EQ(GV::Spielstand, "/SaveGame3.sav");
  EXPECT_EQ(E().PendingScene(), 11);  // the loaded game is in season 2
}

TEST_F(SaveGameTest, FloatsComeBackRoundedToSevenDigits) {
  GV::Geld = 12345678.0f;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  EXPECT_EQ(Pieces(SlotFile())[14], "1.234568E+07");
  GV::Geld = 0.0f;
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  EXPECT_EQ(GV::Geld, 12345680.0f);
}

TEST_F(SaveGameTest, OlderGenerationsAndRepeatedResearchLevels) {
  PlayedState();
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  std::vector<std::string> p = Pieces(SlotFile());
  struct Case {
    size_t pieces;
    bool boomBox;
  } cases[] = {{97, false}, {98, true}};
  for (const Case& c : cases) {
    GV::Season = 1;
    GV::BoomBox = !c.boomBox;
    WriteSlot(Join(p, c.pieces));
    ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav")) << c.pieces;
    EXPECT_EQ(GV::BoomBox, c.boomBox) << c.pieces;
    EXPECT_EQ(GV::Season, 0) << c.pieces;
    EXPECT_EQ(E().PendingScene(), 1) << c.pieces;
  }
  // The second copy of the research levels wins.
  p[34] = "1", p[35] = "1", p[36] = "1", p[37] = "1";
  p[46] = "4", p[47] = "6", p[48] = "3", p[49] = "2";
  WriteSlot(Join(p, 120));
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  EXPECT_EQ(GV::Forschung_Produktivität, 4);
  EXPECT_EQ(GV::Forschung_Verhandlungsgeschick, 6);
  EXPECT_EQ(GV::Forschung_Verkauf, 3);
  EXPECT_EQ(GV::Forschung_Vermarktung, 2);
}

// A damaged text changes nothing, loads no scene and says why in the log.
TEST_F(SaveGameTest, DamagedTextsLoadNothing) {
  PlayedState();
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  const std::vector<std::string> good = Pieces(SlotFile());
  ResetProcessState();
  StartEngine();
  GV::Geld = 77.0f;
  const std::map<std::string, std::string> before = SavedFields();

  auto with = [&](size_t index, const std::string& value) {
    std::vector<std::string> p = good;
    p[index] = value;
    return Join(p, 120);
  };
  struct Case {
    const char* what;
    std::string text;
  };
  std::vector<Case> cases = {
      {"one value", "3"},
      {"96 values", Join(good, 96)},
      {"99 values", Join(good, 99)},
      {"119 values", Join(good, 119)},
      {"a word for money", with(14, "lots")},
      {"a fraction for an int", with(0, "3.5")},
      {"an empty int", with(17, "")},
      {"yes for a flag", with(24, "yes")},
      {"an int beyond its range", with(3, "99999999999")},
      {"a huge int", with(17, "2147483647")},
      {"a huge float", with(14, "3e9")},
      {"a float beyond its range", with(63, "1e39")},
      {"infinity", with(14, "Infinity")},
      {"not a number", with(15, "NaN")},
      {"a damaged last value", with(119, "Tru")},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    WriteSlot(c.text);
    EXPECT_FALSE(SaveLoadScript::LoadGame("/SaveGame1.sav")) << c.what;
    EXPECT_EQ(SavedFields(), before) << c.what;
    EXPECT_EQ(E().PendingScene(), -1) << c.what;
    EXPECT_TRUE(log.Contains("is damaged")) << c.what;
  }
}

// Cut at any point, a text never half-loads: it either loads as a whole (an older
// generation's length) or not at all.
TEST_F(SaveGameTest, ATextCutAnywhereNeverHalfLoads) {
  PlayedState();
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  const std::string text = SlotFile();
  ResetProcessState();
  StartEngine();
  const std::map<std::string, std::string> before = SavedFields();
  for (size_t cut = 0; cut < text.size(); cut += 7) {
    std::string error;
    bool loaded = SaveLoadScript::ApplySaveText(text.substr(0, cut), &error);
    size_t pieces = Pieces(text.substr(0, cut)).size();
    if (loaded) {
      EXPECT_TRUE(pieces == 97 || pieces == 98) << "cut at " << cut;
      ResetProcessState();
      StartEngine();
    } else {
      ASSERT_EQ(SavedFields(), before) << "cut at " << cut << ": " << error;
    }
  }
}

TEST_F(SaveGameTest, EmptyOrMissingSlots) {
  GV::Geld = 55.0f;
  const std::map<std::string, std::string> before = SavedFields();
  {  // file mode: no file, nothing loads and no scene opens
    engine::LogCapture log;
    EXPECT_FALSE(SaveLoadScript::LoadGame("/SaveGame2.sav"));
    EXPECT_EQ(E().PendingScene(), -1);
    EXPECT_TRUE(log.Contains("could not be read"));
  }
  {  // an empty text loads nothing but opens the season's management scene
    engine::LogCapture log;
    WriteSlot("");
    EXPECT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
    EXPECT_EQ(SavedFields(), before);
    EXPECT_EQ(E().PendingScene(), 1);
    EXPECT_TRUE(log.Contains("is empty"));
  }
}

TEST_F(SaveGameTest, StoredSettingsModeKeepsSavesOutOfFiles) {
  GV::SettingsStoreSave = 1;
  GV::Spielstand = "/SaveGame2.sav";
  GV::Geld = 88.5f;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  EXPECT_FALSE(std::filesystem::exists(Dir() / "SaveGame2.sav"));
  EXPECT_EQ(Pieces(E().settings().GetString("/SaveGame2.sav")).size(), 120u);

  // It survives a restart of the store, and loads from there.
  ResetProcessState();
  StartEngine();
  GV::SettingsStoreSave = 1;
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame2.sav"));
  EXPECT_EQ(GV::Geld, 88.5f);

  // A missing slot string loads nothing, but still opens the season's scene.
  GV::Geld = 1.0f;
  E().LoadSceneNow(1);
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame3.sav"));
  EXPECT_EQ(GV::Geld, 1.0f);
  EXPECT_EQ(E().PendingScene(), 1);
}

TEST_F(SaveGameTest, AFailedWriteLeavesThePreviousSaveWhole) {
  GV::Geld = 10.0f;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  const std::string previous = SlotFile();
  // The disk is full: the write fails before the old file is touched.
  GV::Geld = 999.0f;
  engine::LogCapture log;
  {
    DiskFull full;
    EXPECT_FALSE(SaveLoadScript::SaveGame());
  }
  EXPECT_EQ(SlotFile(), previous);
  EXPECT_TRUE(log.Contains("could not be saved"));
  // So does a save in the stored settings, which keeps the slot it had.
  GV::SettingsStoreSave = 1;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  GV::Geld = 5.0f;
  {
    DiskFull full;
    EXPECT_FALSE(SaveLoadScript::SaveGame());
  }
  E().settings().Reload();
  std::string stored = E().settings().GetString("/SaveGame1.sav");
  EXPECT_NE(stored.find("%SAVE%999%SAVE%"), std::string::npos);
}

// A separator inside a stored text would shift every later value.
TEST_F(SaveGameTest, SeparatorsNeverReachTheText) {
  const char* names[] = {"a%SAVE%b", "Lisa%SAVE", "%SA%SAVE%VE%", "x%Wert%y%Score", "100% Lemon"};
  for (const char* name : names) {
    PlayedState();
    GV::SaveGameName = name;
    ASSERT_TRUE(SaveLoadScript::SaveGame()) << name;
    std::vector<std::string> p = Pieces(SlotFile());
    ASSERT_EQ(p.size(), 120u) << name;
    EXPECT_EQ(p[57], "6") << name;  // CupsPerPitcher stays in its place
    GV::CupsPerPitcher = 5;
    ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav")) << name;
    EXPECT_EQ(GV::CupsPerPitcher, 6) << name;
    EXPECT_EQ(GV::SaveGameName.find("%SAVE"), std::string::npos) << name;
  }
  EXPECT_EQ(SaveLoadScript::StoredName("a%SAVE%b"), "ab");
  EXPECT_EQ(SaveLoadScript::StoredName("%SA%SAVE%VE%"), "");
  EXPECT_EQ(SaveLoadScript::StoredName("100% Lemon"), "100% Lemon");
}

TEST_F(SaveGameTest, NewGameAndStoredSettings) {
  GV::Season = 1;
  SaveLoadScript::NewGame("/SaveGame3.sav");
  EXPECT_EQ(GV::Spielstand, "/SaveGame3.sav");
  EXPECT_EQ(E().PendingScene(), 11);
  EXPECT_FALSE(std::filesystem::exists(Dir() / "SaveGame3.sav"));  // saves nothing

  SaveLoadScript::LoadFromSettingsStore();
  EXPECT_EQ(GV::Language, "en");
  EXPECT_EQ(GV::SettingsStoreSave, 0);
  EXPECT_EQ(GV::UnlockedSeasons, 0);
  GV::Language = "de";
  GV::SettingsStoreSave = 1;
  SaveLoadScript::SaveToSettingsStore();
  E().settings().SetInt("UnlockedSeasons", 1);
  SaveLoadScript::killSeasonProgress();
  GV::Language = "xx";
  SaveLoadScript::LoadFromSettingsStore();
  EXPECT_EQ(GV::Language, "de");
  EXPECT_EQ(GV::SettingsStoreSave, 1);
  EXPECT_EQ(GV::UnlockedSeasons, 0);
}

// The way to win chosen at the start and the won flag belong to the game: they are kept
// beside the save text, whose 120 values stay as they were, in both save modes.
TEST_F(SaveGameTest, TheModeAndTheWonFlagComeBackWithTheGame) {
  for (int settingsMode : {0, 1}) {
    SCOPED_TRACE("save mode " + std::to_string(settingsMode));
    ResetProcessState();
    StartEngine();
    GV::SettingsStoreSave = settingsMode;
    GV::Language = "en";
    GV::Spielstand = "/SaveGame2.sav";
    const std::string plain = SaveLoadScript::SaveText();
    GV::Spielmodi = 1;
    GV::Spielgewonnen = true;
    ASSERT_TRUE(SaveLoadScript::SaveGame());
    const std::string stored = settingsMode ? E().settings().GetString("/SaveGame2.sav") : SlotFile("/SaveGame2.sav");
    EXPECT_EQ(stored, plain);  // nothing of it in the save text

    ResetProcessState();
    StartEngine();
    GV::SettingsStoreSave = settingsMode;
    GV::Spielmodi = 2;  // what the new-game menu showed last
    ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame2.sav"));
    EXPECT_EQ(GV::Spielmodi, 1);
    EXPECT_TRUE(GV::Spielgewonnen);
  }
}

// A record that does not belong to the slot's save text, or that is damaged, is not
// taken: the game loads as a save without one, a reputation game not yet won.
TEST_F(SaveGameTest, ARecordOfAnotherSaveOrADamagedOneIsNotTaken) {
  GV::Spielmodi = 2;
  GV::Spielgewonnen = true;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  // The slot changed without its record (an older version saved it, or the game stopped
  // between the two writes).
  GV::Geld = 77.0f;
  WriteSlot(SaveLoadScript::SaveText());
  GV::Geld = 0.0f;
  ASSERT_TRUE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  EXPECT_EQ(GV::Geld, 77.0f);
  EXPECT_EQ(GV::Spielmodi, 0);
  EXPECT_FALSE(GV::Spielgewonnen);

  const std::string save = SaveLoadScript::SaveText();
  GV::Spielmodi = 2;
  const std::string good = slot_record::Text(save, false);
  const struct {
    std::string record;
    bool taken;
  } cases[] = {
      {good, true},
      {"\xEF\xBB\xBF" + good + "\r\n", true},
      {good + "LaterField=anything\n", true},
      {"", false},
      {"garbage", false},
      {"Spielmodi=2\n", false},  // names no save
      {good + "Spielmodi=7\n", false},
      {good + "Spielgewonnen=maybe\n", false},
      {good + "WetterArt=3\nWetter=x\n", false},
      {slot_record::Text(save + "x", false), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    GV::Spielmodi = 1;
    GV::Spielgewonnen = true;
    std::string why;
    EXPECT_EQ(slot_record::ApplyText(c.record, save, &why), c.taken) << why;
    EXPECT_EQ(GV::Spielmodi, c.taken ? 2 : 0);
    EXPECT_EQ(GV::Spielgewonnen, false);
  }
}

// The record goes with its slot: emptied stored-settings saves and saves kept aside as
// damaged leave none behind.
TEST_F(SaveGameTest, TheRecordGoesWithItsSlot) {
  GV::Spielmodi = 1;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  ASSERT_TRUE(std::filesystem::exists(Dir() / "SaveGame1.sav.game"));
  WriteSlot("damaged");
  EXPECT_FALSE(SaveLoadScript::LoadGame("/SaveGame1.sav"));
  EXPECT_TRUE(std::filesystem::exists(Dir() / "SaveGame1.sav.damaged"));
  EXPECT_FALSE(std::filesystem::exists(Dir() / "SaveGame1.sav.game"));

  GV::SettingsStoreSave = 1;
  ASSERT_TRUE(SaveLoadScript::SaveGame());
  ASSERT_FALSE(E().settings().GetString("/SaveGame1.sav.game").empty());
  LoadButtonScript::KillAllSettingsStoreSaves();
  EXPECT_EQ(E().settings().GetString("/SaveGame1.sav.game"), "");
}

TEST_F(SaveGameTest, FloatListText) {
  std::array<float, 100> values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i) * 0.25f - 3.0f;
  std::string text = SaveLoadScript::saveFloatArray(values.data(), values.size());
  EXPECT_EQ(text.substr(0, 13), "-3%sfa%-2.75%");
  EXPECT_EQ(SaveLoadScript::loadFloatArray(text), values);

  SaveLoadScript::TestSaveLoadFloatArray();
  EXPECT_EQ(GV::moneyIncome[13], 13.3f);
  EXPECT_EQ(GV::moneyIncome[99], 1.2f);
}

}  // namespace

// Text tables (loading, fallback, lookup, language display) and the stored-settings
// operations of the save component.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "Fixture.h"
#include "audio/SoundManager.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/UI.h"
#include "persist/SaveLoadScript.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

namespace {

using GV = Game_Variables;

TEST(TextTable, LinesAreKeyEqualsTextWithCommentsAndLineBreaks) {
  std::map<std::string, std::string> t;
  std::string error;
  ASSERT_TRUE(I18n::Parse("# note=with equals\ntitle=Hello World\r\nx=1=2\n\nno equals here\ngreeting = Hi\nab=A\\nB\n",
                          t, &error, false));
  EXPECT_EQ(t.size(), 4u);
  EXPECT_EQ(t["title"], "Hello World");
  EXPECT_EQ(t["x"], "1=2");
  EXPECT_EQ(t["greeting "], " Hi");  // blanks around "=" belong to key and text
  EXPECT_EQ(t["ab"], "A\nB");
  EXPECT_EQ(t.count("# note"), 0u);
}

TEST(TextTable, ARepeatedKeyStopsLoadingAndKeepsTheLinesBefore) {
  std::map<std::string, std::string> t;
  std::string error;
  EXPECT_FALSE(I18n::Parse("a=1\nb=2\na=3\nc=4\n", t, &error, false));
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(t["a"], "1");
  EXPECT_NE(error.find("'a'"), std::string::npos);
}

TEST(TextTable, TheDeveloperFlagWrapsEveryTextInRed) {
  std::map<std::string, std::string> t;
  ASSERT_TRUE(I18n::Parse("k=v\n", t, nullptr, true));
  EXPECT_EQ(t["k"], "<color=red>v</color>");
}

class TextTest : public GameTest {};

TEST_F(TextTest, ALanguageWithoutATableFallsBackToEnglishAndGermanLoadsGerman) {
  GV::Language = "xx";
  EXPECT_EQ(I18n::T("Lemons"), "lemons");
  GV::Language = "de";
  I18n::Laden();
  EXPECT_EQ(I18n::T("Lemons"), "Zitronen");
  // Changing the language by other means does not reload the table.
  GV::Language = "en";
  EXPECT_EQ(I18n::T("Lemons"), "Zitronen");
}

TEST_F(TextTest, AMissingKeyShowsTheEnglishTextOrTheKeyAndIsLoggedOnce) {
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(I18n::T("no such key"), "no such key");
  EXPECT_EQ(log.Count("no such key"), 1u);
  // A language that lacks a key shows its English text.
  GV::Language = "de";
  I18n::Laden();
  I18n::Fields().erase("Lemons");
  EXPECT_EQ(I18n::T("Lemons"), "lemons");
  EXPECT_FALSE(I18n::Has("Lemons"));
}

TEST_F(TextTest, TheDeviceLanguageMapsToItsCode) {
  struct Case {
    const char* locale;
    const char* code;
  };
  for (const Case& c : {Case{"de_DE.UTF-8", "de"}, Case{"be_BY", "by"}, Case{"he_IL", "iw"}, Case{"id_ID", "in"},
                        Case{"sr_RS", "sh"}, Case{"hi_IN", "en"}, Case{"C", "en"}, Case{"nb_NO", "no"}}) {
    I18n::deviceLocale = c.locale;
    EXPECT_EQ(I18n::GetLanguage(), c.code) << c.locale;
  }
}

TEST_F(TextTest, ATranslatedTextFollowsALanguageChangeWithinOneFrame) {
  engine::Text* text = nullptr;
  engine::Text* iso = nullptr;
  E().RegisterScene(60, "text", [&](engine::Scene& s) {
    engine::GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& label = canvas.CreateChild("Label");
    text = &label.AddComponent<engine::Text>();
    label.AddComponent<I18nTextTranslator>("Lemons");
    engine::GameObject& code = canvas.CreateChild("Code");
    iso = &code.AddComponent<engine::Text>();
    code.AddComponent<I18nTextTranslator>("ISOCode");
  });
  I18n::deviceLocale = "de_AT";
  GV::Language = "en";
  Load(60);
  EXPECT_EQ(text->text, "lemons");
  EXPECT_EQ(iso->text, "de");
  GV::Language = "de";
  I18n::Laden();
  Frames(1);
  EXPECT_EQ(text->text, "Zitronen");
}

// --- the shipped tables

using Table = std::map<std::string, std::string>;

// What code relies on when it joins a text with numbers and other texts: the blanks and
// line breaks at both ends, the number of line breaks, and every placeholder and markup tag.
struct TextShape {
  std::string lead, trail;
  long breaks = 0;
  std::multiset<std::string> tokens;
  bool operator==(const TextShape&) const = default;
};

TextShape ShapeOf(const std::string& text) {
  TextShape shape;
  size_t first = text.find_first_not_of(" \n");
  shape.lead = text.substr(0, first);
  if (first != std::string::npos) shape.trail = text.substr(text.find_last_not_of(" \n") + 1);
  shape.breaks = std::count(text.begin(), text.end(), '\n');
  static const std::regex kToken(R"(\{[0-9]+\}|%[0-9.]*[sdfiu]|<[^<>]*>)");
  for (std::sregex_iterator it(text.begin(), text.end(), kToken), end; it != end; ++it) shape.tokens.insert(it->str());
  return shape;
}

// Every way a translated table differs from the English one, one line each.
std::vector<std::string> DifferencesFromEnglish(const Table& english, const Table& other) {
  std::vector<std::string> found;
  for (const auto& [key, text] : english) {
    auto it = other.find(key);
    if (it == other.end()) {
      found.push_back("lacks " + key);
    } else if (!(ShapeOf(it->second) == ShapeOf(text))) {
      found.push_back("placeholders, tags or line breaks of " + key + " differ from English");
    }
  }
  for (const auto& [key, text] : other) {
    if (!english.count(key)) found.push_back("has " + key + ", which English lacks");
  }
  return found;
}

// Whether the bytes are well-formed UTF-8: lead bytes, continuation bytes, no cut-off character.
bool ValidUtf8(const std::string& s) {
  int follow = 0;
  for (unsigned char c : s) {
    if (follow > 0) {
      if ((c & 0xC0) != 0x80) return false;
      --follow;
    } else if ((c & 0xE0) == 0xC0) {
      follow = 1;
    } else if ((c & 0xF0) == 0xE0) {
      follow = 2;
    } else if ((c & 0xF8) == 0xF0) {
      follow = 3;
    } else if (c >= 0x80) {
      return false;
    }
  }
  return follow == 0;
}

std::string ReadTable(const std::string& code) {
  std::ifstream in(std::string(LEMONADE_ASSETS_DIR) + "/I18n/" + code + ".txt", std::ios::binary);
  EXPECT_TRUE(in) << "no table for " << code;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Table ParseTable(const std::string& code) {
  Table t;
  std::string error;
  EXPECT_TRUE(I18n::Parse(ReadTable(code), t, &error, false)) << code << ": " << error;
  return t;
}

TEST(TextTable, TheCheckFindsMissingAndExtraKeysAndChangedPlaceholders) {
  const Table english = {{"a", "\nServed {0} of {1}"},
                         {"b", "Reward: "},
                         {"c", "<color=red>Hot</color>"},
                         {"d", "two\nlines"},
                         {"e", "Days"}};
  EXPECT_TRUE(DifferencesFromEnglish(english, english).empty());
  const Table good = {{"a", "\n{1} : {0} servis"},
                      {"b", "Nagroda: "},
                      {"c", "<color=red>Chaud</color>"},
                      {"d", "zwei\nZeilen"},
                      {"e", "dni"}};
  EXPECT_TRUE(DifferencesFromEnglish(english, good).empty());
  const Table bad = {
      {"a", "Served {0}"}, {"b", "Nagroda:"}, {"c", "<color=blue>Chaud</color>"}, {"d", "zwei Zeilen"}, {"f", "x"}};
  const std::vector<std::string> expected = {"placeholders, tags or line breaks of a differ from English",
                                             "placeholders, tags or line breaks of b differ from English",
                                             "placeholders, tags or line breaks of c differ from English",
                                             "placeholders, tags or line breaks of d differ from English",
                                             "lacks e",
                                             "has f, which English lacks"};
  EXPECT_EQ(DifferencesFromEnglish(english, bad), expected);
  EXPECT_TRUE(ValidUtf8("Zażółć gęślą jaźń, œuvre, ¡Hola!"));
  EXPECT_FALSE(ValidUtf8("caf\xe9"));
  EXPECT_FALSE(ValidUtf8("end\xc5"));
}

// Every language of the options menu, each held to English.
class LanguageTable : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguageTable, HasTheKeysAndPlaceholdersOfEnglish) {
  const std::string code = GetParam();
  EXPECT_TRUE(ValidUtf8(ReadTable(code))) << code << " is not UTF-8";
  for (const std::string& d : DifferencesFromEnglish(ParseTable("en"), ParseTable(code)))
    ADD_FAILURE() << code << " " << d;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTable, ::testing::Values("en", "de", "in", "es", "it", "pl", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The game on an asset folder whose English table is empty or missing altogether: every
// scene is still built whole, showing keys, the day starts and runs, and the log names
// each missing key once instead of growing every frame.
TEST(MissingTexts, ScenesAreBuiltWholeAndTheDayRuns) {
  namespace fs = std::filesystem;
  for (bool tableFileExists : {true, false}) {
    SCOPED_TRACE(tableFileExists ? "empty English table" : "no text tables at all");
    ResetProcessState();
    fs::path root = fs::path(::testing::TempDir()) / ("lemonade-notext-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets" / "I18n");
    for (const auto& entry : fs::directory_iterator(LEMONADE_ASSETS_DIR))
      if (entry.path().filename() != "I18n")
        fs::create_directory_symlink(entry.path(), root / "assets" / entry.path().filename());
    if (tableFileExists) std::ofstream(root / "assets" / "I18n" / "en.txt").close();
    engine::LogCapture log;
    engine::HeadlessPlatform platform;
    engine::EngineConfig config;
    config.dataDir = (root / "data").string();
    config.assetRoot = (root / "assets").string();
    engine::Engine e(config, &platform);
    RegisterScenes(e);
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) e.Frame(engine::HeadlessPlatform::kFrameTime);
    };
    ASSERT_TRUE(e.LoadSceneNow(1));
    frames(2);
    EXPECT_FALSE(log.Contains("stopped")) << "a scene builder or component gave up";
    GV::Menge_Zitronen = GV::Menge_Zucker = GV::Menge_Eis = GV::Menge_Becher = 30;
    engine::GameObject* start = e.ActiveScene()->Find("Canvas/Button_task/StartDay");
    ASSERT_NE(start, nullptr) << "the management scene was left half built";
    ASSERT_TRUE(e.Tap(*start));
    for (int i = 0; i < 600 && e.ActiveScene()->buildIndex() != 3; ++i) frames(1);
    ASSERT_EQ(e.ActiveScene()->buildIndex(), 3) << "the day did not start";
    frames(600);
    EXPECT_GT(GV::PotentielleKunden + GV::Npcs_aktuell_imLVL, 0) << "no customers came";
    EXPECT_FALSE(log.Contains("stopped"));
    // Each missing key once; a running street adds no line per frame.
    size_t before = log.Lines().size();
    frames(300);
    EXPECT_LT(log.Lines().size() - before, 30u);
    std::set<std::string> keys;
    for (const std::string& l : log.Lines()) {
      if (l.rfind("text key not found: ", 0) != 0) continue;
      EXPECT_TRUE(keys.insert(l).second) << "logged twice: " << l;
    }
    EXPECT_FALSE(keys.empty());
  }
}

class StoredSettingsTest : public GameTest {};

TEST_F(StoredSettingsTest, AnEmptyStoreGivesTheDefaults) {
  SaveLoadScript::LoadFromSettingsStore();
  EXPECT_EQ(GV::Language, "en");
  EXPECT_EQ(GV::SettingsStoreSave, 0);
  EXPECT_EQ(GV::UnlockedSeasons, 0);
}

TEST_F(StoredSettingsTest, StoredValuesSurviveARestart) {
  GV::Language = "de";
  GV::SettingsStoreSave = 1;
  SaveLoadScript::SaveToSettingsStore();
  E().settings().SetInt("UnlockedSeasons", 1);
  StartEngine();
  GV::Language = "nn";
  SaveLoadScript::LoadFromSettingsStore();
  EXPECT_EQ(GV::Language, "de");
  EXPECT_EQ(GV::SettingsStoreSave, 1);
  EXPECT_EQ(GV::UnlockedSeasons, 1);
  // Dropping the season progress changes only the store; the live value follows on the
  // next load.
  SaveLoadScript::killSeasonProgress();
  EXPECT_EQ(GV::UnlockedSeasons, 1);
  SaveLoadScript::LoadFromSettingsStore();
  EXPECT_EQ(GV::UnlockedSeasons, 0);
}

TEST(StoredSettingsFile, NaNAndInfinityAreNeitherStoredNorRead) {
  std::map<std::string, engine::SettingsStore::Value> values;
  EXPECT_FALSE(engine::SettingsStore::Parse(
      "# lemonade stored settings v1\nf\tSFX\tnan\nf\tMusic\t-inf\nf\tx\t1e39\nf\tok\t0.5\n", values));
  EXPECT_EQ(values.size(), 1u);
  EXPECT_EQ(values.count("ok"), 1u);
  engine::SettingsStore store;
  store.SetFloat("SFX", 0.3f);
  for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
    EXPECT_FALSE(store.SetFloat("SFX", bad));
    EXPECT_FLOAT_EQ(store.GetFloat("SFX", 1.0f), 0.3f);
  }
}

TEST_F(StoredSettingsTest, VolumesOutsideTheirRangeAreMendedAndStayChangeable) {
  struct Case {
    const char* stored;  // as in the settings file
    float read;
  };
  const Case cases[] = {{"0.7", 0.7f},
                        {"-7.4505806e-08", -7.4505806e-08f},
                        {"1.0000001", 1.0000001f},
                        {"-5", 0.0f},
                        {"7", 1.0f},
                        {"nan", 1.0f},
                        {"inf", 1.0f},
                        {"-3.4e38", 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    std::ofstream(E().settings().FilePath(), std::ios::binary)
        << "# lemonade stored settings v1\nf\tSFX\t" << c.stored << "\nf\tMusic\t" << c.stored << "\n";
    E().settings().Reload();
    E().RegisterScene(61, "sound", [](engine::Scene& s) {
      s.CreateObject("SFX").AddComponent<SoundManager>();
      s.CreateObject("Music").AddComponent<Music_Manager>();
    });
    E().LoadSceneNow(61);
    EXPECT_FLOAT_EQ(GV::FX_Sound, c.read);
    EXPECT_FLOAT_EQ(GV::Music_Sound, c.read);
  }
  // A volume set by hand to NaN still moves with the steps, and the store never gets it.
  SoundManager* sfx = S().FindObjectOfType<SoundManager>();
  Music_Manager* music = S().FindObjectOfType<Music_Manager>();
  for (const char* step : {"-", "+"}) {
    SCOPED_TRACE(step);
    GV::FX_Sound = GV::Music_Sound = std::nanf("");
    sfx->SFX_vol(step);
    music->Music_vol(step);
    EXPECT_FLOAT_EQ(GV::FX_Sound, step[0] == '-' ? 0.9f : 1.0f);
    EXPECT_FLOAT_EQ(GV::Music_Sound, step[0] == '-' ? 0.9f : 1.0f);
    EXPECT_TRUE(std::isfinite(E().settings().GetFloat("SFX", 0.0f)));
  }
  // Ten steps down end a hair below 0, as the steps always have, and ten up return to 1.
  GV::FX_Sound = 1.0f;
  for (int i = 0; i < 11; ++i) sfx->SFX_vol("-");
  EXPECT_FLOAT_EQ(E().settings().GetFloat("SFX", 1.0f), -7.4505806e-08f);
  for (int i = 0; i < 10; ++i) sfx->SFX_vol("+");
  EXPECT_EQ(GV::FX_Sound, 1.0f);
}

}  // namespace

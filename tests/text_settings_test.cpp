// Text tables (loading, fallback, lookup, language display) and the stored-settings
// operations of the save component.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <span>
#include <tuple>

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
  EXPECT_EQ(I18n::T("Lemons"_k), "Lemons");
  GV::Language = "de";
  I18n::Laden();
  EXPECT_EQ(I18n::T("Lemons"_k), "Zitronen");
  // Changed by other means (a script, a loaded game), the table follows at its next use,
  // and so do the plural rules.
  GV::Language = "en";
  EXPECT_EQ(I18n::T("Lemons"_k), "Lemons");
  GV::Language = "pl";
  EXPECT_EQ(I18n::Plural("countLemons"_plural, 5), "5 cytryn");
  EXPECT_EQ(I18n::TableLanguage(), "pl");
  GV::Language = "xx";
  EXPECT_EQ(I18n::Plural("countLemons"_plural, 1), "1 lemon");
  EXPECT_EQ(I18n::TableLanguage(), "en");
}

// A table short of a plural form shows its own general form, else the English form of
// the same count: a count never shows as its key.
TEST_F(TextTest, APluralFormTheTableLacksFallsBackAndNeverShowsTheKey) {
  GV::Language = "pl";
  I18n::Fields().erase("countLemons.many");
  engine::LogCapture log;
  EXPECT_EQ(I18n::Plural("countLemons"_plural, 5), "5 lemons");
  EXPECT_EQ(I18n::Plural("countLemons"_plural, 3), "3 cytryny") << "the forms it has stay";
  EXPECT_EQ(log.Count("countLemons"), 1u);
  GV::Language = "de";
  I18n::Fields().erase("daysCount.one");
  EXPECT_EQ(I18n::Plural("daysCount"_plural, 1), "1 Tage");
}

TEST_F(TextTest, AMissingKeyShowsTheEnglishTextOrTheKeyAndIsLoggedOnce) {
  GV::Language = "en";
  I18n::Fields().erase("boxOK");  // English itself lacks a key of the registry
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(I18n::T("boxOK"_k), "boxOK");
  EXPECT_EQ(log.Count("boxOK"), 1u);
  // A language that lacks a key shows its English text.
  GV::Language = "de";
  I18n::Laden();
  I18n::Fields().erase("Lemons");
  EXPECT_EQ(I18n::T("Lemons"_k), "Lemons");
  EXPECT_FALSE(I18n::Has("Lemons"_k));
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
    label.AddComponent<I18nTextTranslator>("Lemons"_k);
    engine::GameObject& code = canvas.CreateChild("Code");
    iso = &code.AddComponent<engine::Text>();
    code.AddComponent<I18nTextTranslator>("ISOCode"_k);
  });
  I18n::deviceLocale = "de_AT";
  GV::Language = "en";
  Load(60);
  EXPECT_EQ(text->text, "Lemons");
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

// The plural categories a language's rule gives to counts.
std::set<std::string> CategoriesOf(const std::string& language) {
  std::set<std::string> found;
  for (int n = 0; n <= 1000; ++n) found.insert(std::string(I18n::PluralCategory(language, n)));
  return found;
}

// An amount of money or a percentage written into a text instead of a placeholder.
bool WritesANumberWithItsSign(const std::string& text) {
  // The gap may be a blank or a no-break space (two bytes in UTF-8).
  static const std::regex kHandWritten("[0-9](?: |\xC2\xA0)?[%$]|[$](?: |\xC2\xA0)?[0-9]");
  return std::regex_search(text, kHandWritten);
}

// Every way a table differs from what the registry asks of the language, one line each: a
// key it lacks or has in vain, a text whose shape is not English's (a plural form is held
// to English's "other" form), an amount written by hand.
std::vector<std::string> DifferencesFromRegistry(std::span<const TextKeyEntry> registry, const Table& english,
                                                 const Table& other, const std::string& language) {
  std::vector<std::string> found;
  std::set<std::string> expected;
  const std::set<std::string> categories = CategoriesOf(language);
  for (const TextKeyEntry& e : registry) {
    const std::string name(e.name);
    std::vector<std::pair<std::string, std::string>> keys;  // the key and English's key to match
    if (e.form == TextForm::Plain) keys = {{name, name}};
    if (e.form == TextForm::Plural)
      for (const std::string& c : categories) keys.push_back({name + "." + c, name + ".other"});
    for (const auto& [key, reference] : keys) {
      expected.insert(key);
      auto it = other.find(key);
      auto en = english.find(reference);
      if (it == other.end()) {
        found.push_back("lacks " + key);
      } else if (en != english.end() && !(ShapeOf(it->second) == ShapeOf(en->second))) {
        found.push_back("placeholders, tags or line breaks of " + key + " differ from English");
      } else if (WritesANumberWithItsSign(it->second)) {
        found.push_back(key + " writes an amount or a percentage by hand");
      }
    }
  }
  for (const auto& [key, text] : other) {
    if (!expected.count(key)) found.push_back("has " + key + ", which no code uses");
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
  const TextKeyEntry registry[] = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"n", TextForm::Plural}, {"iso", TextForm::Code}};
  const Table english = {{"a", "\nServed {0} of {1}"}, {"b", "Reward: {0}"}, {"c", "<color=red>Hot</color>"},
                         {"d", "two\nlines"},          {"e", "Days"},        {"n.one", "{0} day"},
                         {"n.other", "{0} days"}};
  EXPECT_TRUE(DifferencesFromRegistry(registry, english, english, "en").empty());
  const Table good = {{"a", "\n{1} : {0} servis"}, {"b", "Nagroda: {0}"}, {"c", "<color=red>Chaud</color>"},
                      {"d", "zwei\nZeilen"},       {"e", "dni"},          {"n.one", "{0} dzień"},
                      {"n.few", "{0} dni"},        {"n.many", "{0} dni"}};
  EXPECT_TRUE(DifferencesFromRegistry(registry, english, good, "pl").empty());
  const Table bad = {{"a", "Served {0}"},
                     {"b", "Nagroda: 50 $"},
                     {"c", "<color=blue>Chaud</color>"},
                     {"d", "zwei Zeilen"},
                     {"f", "x"},
                     {"n.one", "{0} dzień"},
                     {"n.other", "{0} dni"},
                     {"n.many", "dni"}};
  const std::vector<std::string> expected = {"placeholders, tags or line breaks of a differ from English",
                                             "placeholders, tags or line breaks of b differ from English",
                                             "placeholders, tags or line breaks of c differ from English",
                                             "placeholders, tags or line breaks of d differ from English",
                                             "lacks e",
                                             "lacks n.few",
                                             "placeholders, tags or line breaks of n.many differ from English",
                                             "has f, which no code uses",
                                             "has n.other, which no code uses"};
  EXPECT_EQ(DifferencesFromRegistry(registry, english, bad, "pl"), expected);
  EXPECT_TRUE(WritesANumberWithItsSign("Earn $1000"));
  EXPECT_TRUE(WritesANumberWithItsSign("35 % more"));
  EXPECT_TRUE(WritesANumberWithItsSign("0,90\u00a0$"));
  EXPECT_FALSE(WritesANumberWithItsSign("Earn {0} in total, 100 customers"));
  EXPECT_TRUE(ValidUtf8("Zażółć gęślą jaźń, œuvre, ¡Hola!"));
  EXPECT_FALSE(ValidUtf8("caf\xe9"));
  EXPECT_FALSE(ValidUtf8("end\xc5"));
}

// Every language of the options menu, each held to English.
class LanguageTable : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguageTable, HasTheKeysAndPlaceholdersOfEnglish) {
  const std::string code = GetParam();
  EXPECT_TRUE(ValidUtf8(ReadTable(code))) << code << " is not UTF-8";
  for (const std::string& d : DifferencesFromRegistry(text_keys::kAll, ParseTable("en"), ParseTable(code), code))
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

// The key literals ("name"_k, "name"_plural) of a source text, comments left out.
std::set<std::string> KeyLiteralsIn(const std::string& source) {
  std::set<std::string> keys;
  static const std::regex kToken(
      R"re(//[^\n]*|/\*[\s\S]*?\*/|"((?:[^"\\\n]|\\.)*)"(_k|_plural)?|'(?:[^'\\\n]|\\.)*')re");
  for (std::sregex_iterator it(source.begin(), source.end(), kToken), end; it != end; ++it) {
    if ((*it)[2].matched) keys.insert((*it)[1].str());
  }
  return keys;
}

TEST(TextKeys, TheScanFindsKeyLiteralsOutsideComments) {
  const std::string source = R"src(T("a"_k); // "b"_k
    std::string x = "// not a comment" + "c"_k;  /* "d"_k */
    char q = '"'; Tr("e"_k, "f"); "g\"h"_k; Plural("i"_plural, 2);)src";
  EXPECT_EQ(KeyLiteralsIn(source), (std::set<std::string>{"a", "c", "e", "g\\\"h", "i"}));
}

// Every key of the registry is looked up somewhere in the code, so no table carries a text
// nobody sees (the literal's suffix is how a key is written in code, and a literal that
// names no key does not compile).
TEST(TextKeys, EveryKeyOfTheRegistryIsUsedInTheCode) {
  std::set<std::string> used;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LEMONADE_SOURCE_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& k : KeyLiteralsIn(text)) used.insert(k);
  }
  std::set<std::string> registered;
  for (const TextKeyEntry& e : text_keys::kAll) {
    EXPECT_TRUE(registered.insert(std::string(e.name)).second) << e.name << " is registered twice";
    EXPECT_TRUE(used.count(std::string(e.name))) << e.name << " is registered but no code looks it up";
  }
}

TEST(TextFormats, PluralCategoriesByLanguage) {
  struct Case {
    const char* language;
    std::vector<int> counts;
    const char* category;
  } cases[] = {
      {"en", {1}, "one"},
      {"en", {0, 2, 11, 21, 100}, "other"},
      {"de", {1}, "one"},
      {"de", {0, 2, 101}, "other"},
      {"fr", {0, 1}, "one"},
      {"fr", {2, 10, 100}, "other"},
      {"in", {0, 1, 2, 5}, "other"},
      {"pl", {1}, "one"},
      {"pl", {2, 3, 4, 22, 23, 24, 102, 1004}, "few"},
      {"pl", {0, 5, 11, 12, 13, 14, 21, 25, 111, 112, 1000}, "many"},
  };
  for (const Case& c : cases)
    for (int n : c.counts) EXPECT_EQ(I18n::PluralCategory(c.language, n), c.category) << c.language << " " << n;
}

class TextFormatTest : public GameTest {};

TEST_F(TextFormatTest, MoneyPercentPlaceholdersAndPlurals) {
  struct Money {
    float amount;
    const char* shown;
  } amounts[] = {{30.0f, "30.00$"}, {0.9f, "0.90$"}, {0.0f, "0.00$"}, {-5.0f, "-5.00$"}, {12999.0f, "12999.00$"}};
  for (const Money& m : amounts) EXPECT_EQ(I18n::Money(m.amount), m.shown);
  EXPECT_EQ(I18n::Percent(35.0f), "35%");
  EXPECT_EQ(I18n::Percent(2.5f), "2.5%");
  // Placeholders in any order; a brace that names no value stays as it is.
  EXPECT_EQ(I18n::Fill("{1} of {0}, {2} {x} {", {"a", 7}), "7 of a, {2} {x} {");
  // The form that fits the count, in the language of the table.
  for (const auto& [language, one, few, many] :
       {std::tuple<const char*, const char*, const char*, const char*>{"en", "1 day", "3 days", "5 days"},
        {"pl", "1 dzień", "3 dni", "5 dni"},
        {"fr", "1 jour", "3 jours", "5 jours"},
        {"in", "1 hari", "3 hari", "5 hari"}}) {
    GV::Language = language;
    I18n::Laden();
    EXPECT_EQ(I18n::Plural("daysCount"_plural, 1), one) << language;
    EXPECT_EQ(I18n::Plural("daysCount"_plural, 3), few) << language;
    EXPECT_EQ(I18n::Plural("daysCount"_plural, 5), many) << language;
  }
  GV::Language = "pl";
  I18n::Laden();
  EXPECT_EQ(I18n::Plural("HighscoreYes"_plural, 22, {2, 22}), "Miejsce 2 w rankingu po 22 dniach – brawo!");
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

TEST(StoredSettingsFile, FloatsComeBackAsWrittenButNeverAsNaNOrInfinity) {
  std::map<std::string, engine::SettingsStore::Value> values;
  EXPECT_FALSE(engine::SettingsStore::Parse(
      "# lemonade stored settings v1\nf\tSFX\tnan\nf\tMusic\t-inf\nf\tx\t1e39\nf\tok\t0.5\n", values));
  EXPECT_EQ(values.size(), 1u);
  EXPECT_EQ(values.count("ok"), 1u);
  // Large and small numbers come back as they were written (%g writes "e+10").
  std::map<std::string, engine::SettingsStore::Value> wide = {{"a", 5.5555555e10f}, {"b", -3e-20f}, {"c", 1e38f}};
  std::map<std::string, engine::SettingsStore::Value> back;
  EXPECT_TRUE(engine::SettingsStore::Parse(engine::SettingsStore::Serialize(wide), back));
  EXPECT_EQ(back, wide);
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
  // Within the rule as they are; beyond it the nearest bound (0 and 1 with the steps'
  // drift); what the file cannot hold as a number, the default.
  const Case cases[] = {{"0.7", 0.7f},
                        {"-7.4505806e-08", -7.4505806e-08f},
                        {"1.0000001", 1.0000001f},
                        {"-5", -0.001f},
                        {"7", 1.001f},
                        {"nan", 1.0f},
                        {"inf", 1.0f},
                        {"-3.4e38", -0.001f}};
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

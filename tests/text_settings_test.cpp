// Text tables (loading, fallback, lookup, language display) and the stored-settings
// operations of the save component.
#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "Fixture.h"
#include "engine/Log.h"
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

TEST_F(TextTest, AMissingKeyFailsTheLookupWithALogLine) {
  engine::LogCapture log;
  EXPECT_THROW(I18n::T("no such key"), MissingTextKey);
  EXPECT_TRUE(log.Contains("no such key"));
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

}  // namespace

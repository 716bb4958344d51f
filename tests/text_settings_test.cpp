// Text tables (loading, fallback, lookup, language display) and the stored-settings
// operations of the save component.
#include <fstream>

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

TEST_F(TextTest, EveryKeyOfTheEnglishTableExistsInGerman) {
  auto load = [](const char* code) {
    std::ifstream in(std::string(LEMONADE_ASSETS_DIR) + "/I18n/" + code + ".txt");
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> t;
    std::string error;
    EXPECT_TRUE(I18n::Parse(content, t, &error, false)) << code << ": " << error;
    return t;
  };
  auto en = load("en"), de = load("de");
  for (const auto& [key, text] : en) EXPECT_TRUE(de.count(key)) << "German lacks " << key;
  for (const auto& [key, text] : de) EXPECT_TRUE(en.count(key)) << "English lacks " << key;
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

}  // namespace

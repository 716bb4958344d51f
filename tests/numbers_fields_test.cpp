// Number formats, rounding, and the text forms of the global record's fields.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <set>

#include "state/GameFields.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"

namespace {

// Halves such as 2.5 and 3.5 are exact in binary, so these are real ties: 2.5 goes down to 2 and
// 3.5 up to 4. Truncation just drops the fraction, so -0.6 rounds to -1 but truncates to 0.
TEST(Rounding, HalvesGoToTheEvenNeighbourAndTruncationGoesTowardZero) {
  struct Case {
    float in;
    int rounded;
    int truncated;
  };
  for (const Case& c : {Case{2.5f, 2, 2}, Case{3.5f, 4, 3}, Case{-2.5f, -2, -2}, Case{-3.5f, -4, -3}, Case{0.5f, 0, 0},
                        Case{1.49f, 1, 1}, Case{-0.6f, -1, 0}, Case{99.5f, 100, 99}, Case{98.5f, 98, 98},
                        Case{7.2f, 7, 7}, Case{10.5f, 10, 10}, Case{11.5f, 12, 11}}) {
    EXPECT_EQ(RoundHalfEven(c.in), c.rounded) << c.in;
    EXPECT_EQ(Truncate(c.in), c.truncated) << c.in;
  }
  // Too large for an int, where a plain cast would be undefined; the result is held at the largest
  // int.
  EXPECT_EQ(Truncate(3e10f), INT_MAX);
}

TEST(Formats, EachFormatOnKnownValues) {
  // The members stand for the patterns 0.00, .00, 00.00, 00 and .0. Those starting with the point
  // drop a lone leading zero, and the padded ones put the minus sign before the zeros, as in
  // -05.00.
  struct Case {
    float in;
    const char* f0_00;
    const char* dot00;
    const char* f00_00;
    const char* f00;
    const char* dot0;
  };
  // Ties go to the even neighbour here too: with no decimals 0.5 gives 00 and 1234.5 gives 1234,
  // while 12.75 is no tie and gives 13.
  for (const Case& c :
       {Case{0.5f, "0.50", ".50", "00.50", "00", ".5"}, Case{30.0f, "30.00", "30.00", "30.00", "30", "30.0"},
        Case{-5.0f, "-5.00", "-5.00", "-05.00", "-05", "-5.0"}, Case{0.0f, "0.00", ".00", "00.00", "00", ".0"},
        Case{83.3333f, "83.33", "83.33", "83.33", "83", "83.3"}, Case{5.0f, "5.00", "5.00", "05.00", "05", "5.0"},
        Case{12.75f, "12.75", "12.75", "12.75", "13", "12.8"},
        Case{1234.5f, "1234.50", "1234.50", "1234.50", "1234", "1234.5"}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Format0_00(c.in), c.f0_00);
    EXPECT_EQ(FormatDot00(c.in), c.dot00);
    EXPECT_EQ(Format00_00(c.in), c.f00_00);
    EXPECT_EQ(Format00(c.in), c.f00);
    EXPECT_EQ(FormatDot0(c.in), c.dot0);
  }
  // The price after 41 presses of "more" from 0.90 shows as 5.00.
  float price = 0.9f;
  // 0.1 has no exact float form, so the sum drifts a little from 5; two decimals hide that.
  for (int i = 0; i < 41; ++i) price += 0.1f;
  EXPECT_EQ(Format0_00(price), "5.00");
}

TEST(Formats, TheSaveFileFloatTextHasSevenSignificantDigits) {
  struct Case {
    float in;
    const char* text;
  };
  // The eight digits of 12345678 are cut to seven and need an exponent, while 9999999 still fits
  // as it is. On the small side 0.00001 stays plain and 0.000001 turns to 1E-06.
  for (const Case& c :
       {Case{30.0f, "30"}, Case{0.9f, "0.9"}, Case{27.3f, "27.3"}, Case{12345678.0f, "1.234568E+07"},
        Case{0.0001f, "0.0001"}, Case{0.00001f, "0.00001"}, Case{0.000001f, "1E-06"}, Case{1234567.0f, "1234567"},
        Case{1.0f / 3.0f, "0.3333333"}, Case{0.0f, "0"}, Case{9999999.0f, "9999999"}, Case{-12.5f, "-12.5"}}) {
    EXPECT_EQ(FloatText(c.in), c.text);
    float back = 0;
    // Asks only that the text is accepted. The value may differ, as 1.234568E+07 reads back as
    // 12345680.
    ASSERT_TRUE(ParseFloatText(c.text, back)) << c.text;
  }
  // Ten volume steps down from 1.0 end marginally below zero.
  float volume = 1.0f;
  // Each step is rounded to a float, and the errors add up to a tiny negative number instead of 0.
  for (int i = 0; i < 10; ++i) volume = volume - 0.1f;
  EXPECT_EQ(FloatText(volume), "-7.450581E-08");
  EXPECT_EQ(ShortText(2.0f), "2");
  EXPECT_EQ(ShortText(2.5f), "2.5");
}

TEST(Parsers, AcceptTheirFormAndRefuseEverythingElse) {
  int i = 0;
  float f = 0;
  bool b = false;
  EXPECT_TRUE(ParseIntText(" -42 ", i));
  EXPECT_EQ(i, -42);
  // 2147483648 is one above the largest int, so it is refused rather than wrapped or held at the
  // limit.
  for (const char* bad : {"", "-", "4x", "1.5", "2147483648", "0x10", "1e3"}) EXPECT_FALSE(ParseIntText(bad, i)) << bad;
  EXPECT_TRUE(ParseFloatText("1.234568E+07", f));
  EXPECT_FLOAT_EQ(f, 12345680.0f);
  // 1e39 is beyond the range of a float, and a decimal comma is refused whatever the player's
  // language.
  for (const char* bad : {"", "abc", "nan", "inf", "1e39", "0,9", "1.2.3", "--1"})
    EXPECT_FALSE(ParseFloatText(bad, f)) << bad;
  EXPECT_TRUE(ParseBoolText("tRuE", b));
  EXPECT_TRUE(b);
  EXPECT_FALSE(ParseBoolText("yes", b));
}

TEST(GameFields, EveryFieldIsNamedOnceInDeclarationOrder) {
  auto fields = GameFields();
  // The count and the three positions pin the order, so a field added or moved has to be matched
  // here.
  ASSERT_EQ(fields.size(), 170u);
  EXPECT_STREQ(fields[0].name, "Playtest");
  EXPECT_STREQ(fields[78].name, "Forschung_Produktivität");
  EXPECT_STREQ(fields[169].name, "SkipdayAdCounter");
  std::set<std::string> names;
  // insert reports false for a name already in the set, which catches a duplicate.
  for (const auto& f : fields) EXPECT_TRUE(names.insert(f.name).second) << f.name;
}

TEST(GameFields, SetAssignsOnlyValuesOfTheFieldsType) {
  // The variables are global to the process, so the test resets them before it starts and again at
  // the end, to leave nothing behind for other tests.
  Game_Variables::ResetToProcessStart();
  const GameField* geld = FindGameField("Geld");
  const GameField* neon = FindGameField("NeonSign");
  const GameField* stock = FindGameField("Menge_Zitronen");
  ASSERT_TRUE(geld && neon && stock);
  std::string error;
  // A refused text leaves the field at its old value, 30 from the reset, and the error names the
  // field.
  EXPECT_FALSE(SetFieldText(*geld, "lots", &error));
  EXPECT_NE(error.find("Geld"), std::string::npos);
  EXPECT_EQ(Game_Variables::Geld, 30.0f);
  // A whole-number field refuses a fraction instead of truncating it to 2. The error argument may
  // be left out.
  EXPECT_FALSE(SetFieldText(*stock, "2.5"));
  EXPECT_EQ(Game_Variables::Menge_Zitronen, 0);
  // NeonSign is true after a reset, so reading false proves that the text was assigned.
  EXPECT_TRUE(SetFieldText(*neon, "False"));
  EXPECT_FALSE(Game_Variables::NeonSign);
  EXPECT_EQ(FieldText(*FindGameField("PreisproBecher")), "0.9");
  EXPECT_EQ(FindGameField("nope"), nullptr);
  Game_Variables::ResetToProcessStart();
}

TEST(GameFields, TheStateIsOneJsonObjectWithProcessStartDefaults) {
  Game_Variables::ResetToProcessStart();
  std::string json = StateJson();
  EXPECT_EQ(json.front(), '{');
  EXPECT_EQ(json.back(), '}');
  EXPECT_EQ(json.find('\n'), std::string::npos);
  // The comma closing each part shows that the value ends there: 30.5 would not match. Numbers and
  // booleans stand bare, strings are quoted, and the ü is written as it is, without an escape.
  for (const char* part :
       {"\"Geld\":30,", "\"PreisproBecher\":0.9,", "\"NeonSign\":true,", "\"Language\":\"nn\",",
        "\"Spielstand\":\"/SaveGame1.sav\",", "\"Forschung_Produktivität\":0,", "\"LVL1Profil\":\"0T0T0T0\","}) {
    EXPECT_NE(json.find(part), std::string::npos) << part;
  }
}

}  // namespace

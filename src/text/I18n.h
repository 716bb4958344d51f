#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "text/TextKeys.h"

// A number of the game put into a placeholder, shown the way the current language shows
// it (a money amount, a percentage, or a plain number).
struct TextValue {
  enum class Kind { Number, Money, Percent, Sum };
  Kind kind = Kind::Number;
  float value = 0.0f;
  static TextValue Amount(float v) { return {Kind::Money, v}; }
  // A sum of money a goal names: "1000$" when it is whole, else with its cents.
  static TextValue Sum(float v) { return {Kind::Sum, v}; }
  static TextValue Share(float v) { return {Kind::Percent, v}; }
  static TextValue Count(float v) { return {Kind::Number, v}; }
  std::string Shown() const;
};

// The process-wide text table: key -> text in the current language, filled from the text
// resource "I18n/<Language>" (falling back to "I18n/en") the first time it is used. It
// always holds the texts of the current Language: when Language changes by any way, the
// next use reads the table again, so texts and plural rules never mix two languages.
class I18n {
 public:
  static std::map<std::string, std::string>& Fields();
  // Reloads the table for the current Language.
  static void Laden();
  // The language whose texts the table holds ("en" when Language has no resource).
  static const std::string& TableLanguage();
  // The device language's two-letter code in lower case ("de"); logs "Lang: DE".
  static std::string GetLanguage();

  // The text for a key. A key the table lacks shows its English text, or the key itself
  // when English lacks it too; it is logged once per key, and whatever asked goes on (a
  // scene is always built whole).
  static const std::string& T(TextKey key);
  static bool Has(TextKey key);

  // A value put into a text's placeholder {0}, {1}, ...
  struct Arg {
    std::string text;
    Arg(std::string s) : text(std::move(s)) {}  // NOLINT(google-explicit-constructor)
    Arg(const char* s) : text(s) {}             // NOLINT(google-explicit-constructor)
    Arg(int n) : text(std::to_string(n)) {}     // NOLINT(google-explicit-constructor)
  };
  // The text of a key with each {i} replaced by args[i].
  static std::string Format(TextKey key, std::initializer_list<Arg> args);
  // The same with the game's numbers, each shown as the language shows it.
  static std::string Format(TextKey key, const std::vector<TextValue>& values);
  // The form of a plural key that fits `count` in the table's language, with {0} the count,
  // or with each {i} replaced by args[i] when there are any. A form the table lacks falls
  // back to its "other" form, then to the English form for the count.
  static std::string Plural(PluralKey key, int count, std::initializer_list<Arg> args = {});
  // The plural category of a count in a language: "one", "few", "many" or "other".
  static std::string_view PluralCategory(std::string_view language, int count);
  // Replaces every {i} of a pattern by args[i]; other braces stay as they are.
  static std::string Fill(std::string_view pattern, std::initializer_list<Arg> args);

  // Every amount of money on screen: two decimals with "." and the table's pattern
  // ("moneyPattern", "{0}$"): 30 -> "30.00$", 0.9 -> "0.90$", -5 -> "-5.00$".
  static std::string Money(float amount);
  // A round sum without cents ("1000$"); other amounts as Money.
  static std::string Sum(float amount);
  // Every percentage on screen: the value in its shortest form in the table's pattern
  // ("percentPattern", "{0}%"): 35 -> "35%", 2.5 -> "2.5%".
  static std::string Percent(float value);

  // Parses a text resource into `out`. Returns false at a repeated key (the lines before
  // it stay) and sets `error`.
  static bool Parse(std::string_view text, std::map<std::string, std::string>& out, std::string* error, bool colored);

  // The device language as a locale name ("de_DE.UTF-8"); read from the environment
  // unless a test sets it.
  static std::string deviceLocale;
  // Forgets the table, so the next use loads it again (tests, scene 0 restarts).
  static void Unload();
  // Changes whenever the table is loaded or forgotten: a text made from the table holds
  // while it stays the same. Asking follows a change of Language first.
  static unsigned Generation();

 private:
  static bool loaded_;
  static unsigned generation_;
  static std::string loadedFor_;  // the Language the table was read for
  static std::string tableLanguage_;
};

// Puts the text of a key into the text element of its object and follows language
// changes.
class I18nTextTranslator : public engine::Component {
 public:
  I18nTextTranslator() = default;
  explicit I18nTextTranslator(TextKey id) : TextId(id) {}

  TextKey TextId;  // the key to show, or "ISOCode" for the device's language code
  std::string TextSprache;
  std::vector<TextValue> Values;  // what the text's placeholders {0}, {1}... show

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Apply();
};

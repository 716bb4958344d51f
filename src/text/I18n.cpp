/*
 * Loads the text table of the current language and turns keys into shown text, with numbers,
 * amounts and plural forms filled in. Lookups pass through Fields, which reloads the table when
 * Game_Variables::Language has changed since the last load. A key the table lacks is taken from
 * the English table, or failing that shown as itself, and the answer is kept until the next load.
 * The translator component writes the result into its object's Text and repeats that when the
 * language changes. The tables are shared static state without locking.
 */
#include "text/I18n.h"

#include <cstdlib>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"

std::string I18n::deviceLocale;
bool I18n::loaded_ = false;
// Goes up with each load and unload and is never set back, so a caller that kept the old number
// can tell that its texts are out of date.
unsigned I18n::generation_ = 0;
// The language asked for, while tableLanguage_ names the table used; they differ when English
// stands in for a missing file.
std::string I18n::loadedFor_;
std::string I18n::tableLanguage_;

namespace {

std::map<std::string, std::string>& Table() {
  static std::map<std::string, std::string> table;
  return table;
}

// What a missing key shows, found once per key (so it is logged once).
std::map<std::string, std::string>& Missing() {
  static std::map<std::string, std::string> missing;
  return missing;
}

// The English table, read only when another language lacks a key.
struct EnglishTable {
  std::map<std::string, std::string> fields;
  bool read = false;
};
EnglishTable& EnglishCache() {
  static EnglishTable english;
  return english;
}
const std::map<std::string, std::string>& English() {
  EnglishTable& english = EnglishCache();
  if (!english.read) {
    // Set before the read, so that a missing file is not looked for again at each missing key.
    english.read = true;
    if (std::optional<std::string> text = engine::Engine::Get().resources().Text("I18n/en")) {
      std::string error;
      // Parsed without the colour tags, so a text borrowed from English stays plain even when
      // ColoredStrings is on.
      I18n::Parse(*text, english.fields, &error, false);
    }
  }
  return english.fields;
}

}  // namespace

// Reads one key=value pair per line and adds it to out, which is not cleared first. A repeated key
// ends the reading with false, and the pairs before it stay in out.
bool I18n::Parse(std::string_view text, std::map<std::string, std::string>& out, std::string* error, bool colored) {
  text = engine::WithoutByteOrderMark(text);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The first equals sign divides the line, so a value may contain more of them. Blanks around
    // it are not trimmed and become part of the key or value.
    size_t eq = line.find('=');
    if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
    std::string key(line.substr(0, eq));
    std::string value;
    std::string_view raw = line.substr(eq + 1);
    value.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
      // Backslash and n become a line break; a backslash before anything else stays as it is.
      if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
        value += '\n';
        ++i;
      } else {
        value += raw[i];
      }
    }
    if (colored) value = "<color=red>" + value + "</color>";
    if (out.count(key)) {
      if (error) *error = "repeated text key '" + key + "'";
      return false;
    }
    out.emplace(std::move(key), std::move(value));
  }
  return true;
}

void I18n::Laden() {
  auto& table = Table();
  table.clear();
  Missing().clear();  // what a missing key shows depends on the table
  // Marked as loaded before any file is read. If both files are missing, the table stays empty and
  // lookups show their keys, instead of searching for the files at each call.
  loaded_ = true;
  ++generation_;
  const std::string& language = Game_Variables::Language;
  loadedFor_ = language;
  tableLanguage_ = language;
  engine::Log().info("Language : {}", language);
  const engine::Resources& res = engine::Engine::Get().resources();
  std::optional<std::string> text = res.Text("I18n/" + language);
  if (!text) {
    text = res.Text("I18n/en");
    tableLanguage_ = "en";
  }
  if (!text) {
    engine::Log().error("File not found for I18n: Assets/Resources/I18n/{}.txt", language);
    return;
  }
  std::string error;
  if (!Parse(*text, table, &error, Game_Variables::ColoredStrings)) {
    engine::Log().error("text table {}: {}; loading stopped there", language, error);
  }
}

std::map<std::string, std::string>& I18n::Fields() {
  // A loaded game, a script or a test may set Language without asking for the table.
  if (!loaded_ || loadedFor_ != Game_Variables::Language) Laden();
  return Table();
}

unsigned I18n::Generation() {
  // Called first, so that a pending language change is loaded and counted before the number is
  // returned.
  Fields();
  return generation_;
}

const std::string& I18n::TableLanguage() {
  Fields();
  return tableLanguage_;
}

void I18n::Unload() {
  Table().clear();
  Missing().clear();
  EnglishCache() = {};
  loaded_ = false;
  ++generation_;
  loadedFor_.clear();
  tableLanguage_.clear();
}

// Asks the loaded table alone: a key that would be shown in English still gives false.
bool I18n::Has(TextKey key) { return Fields().count(key.str()) != 0; }

namespace {

// The reference points into a map and holds until the next load or unload clears it; later
// additions do not move map entries.
const std::string& Lookup(const std::string& key) {
  auto& table = I18n::Fields();
  auto it = table.find(key);
  if (it != table.end()) return it->second;
  auto& missing = Missing();
  if (auto m = missing.find(key); m != missing.end()) return m->second;
  const auto& english = English();
  auto en = english.find(key);
  // When the table itself is English there is nothing to fall back on, so the key is shown.
  if (en != english.end() && I18n::TableLanguage() != "en") {
    engine::Log().error("text key not found: {} (the English text is shown)", key);
    return missing.emplace(key, en->second).first->second;
  }
  engine::Log().error("text key not found: {} (the key is shown)", key);
  return missing.emplace(key, key).first->second;
}

}  // namespace

const std::string& I18n::T(TextKey key) { return Lookup(key.str()); }

// Replaces {0} to {99} by the argument of that number in a single pass, so braces inside an
// inserted text are not filled again.
std::string I18n::Fill(std::string_view pattern, std::initializer_list<Arg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i + 1);
      size_t index = 0;
      // Allows one or two digits: in "{12}" the closing brace lies 3 places after the opening one.
      // "{}" fails because nothing stands between them.
      bool number = close != std::string_view::npos && close > i + 1 && close - i <= 3;
      for (size_t j = i + 1; number && j < close; ++j) {
        if (pattern[j] < '0' || pattern[j] > '9') number = false;
        index = index * 10 + static_cast<size_t>(pattern[j] - '0');
      }
      // A mark without a matching argument falls through and is copied as it stands.
      if (number && index < args.size()) {
        out += (args.begin() + index)->text;
        i = close;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string I18n::Format(TextKey key, std::initializer_list<Arg> args) { return Fill(T(key), args); }

std::string I18n::Format(TextKey key, const std::vector<TextValue>& values) {
  std::string out = T(key);
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string mark = std::string("{") + std::to_string(i) + "}";
    const std::string shown = values[i].Shown();
    // The search goes on behind the inserted text, so a value that contained its own mark could
    // not loop forever.
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + shown.size()))
      out.replace(at, mark.size(), shown);
  }
  return out;
}

std::string TextValue::Shown() const {
  switch (kind) {
    case Kind::Money:
      return I18n::Money(value);
    case Kind::Sum:
      return I18n::Sum(value);
    case Kind::Percent:
      return I18n::Percent(value);
    case Kind::Number:
      break;
  }
  return ShortText(value);
}

// Names the plural form of a count, ignoring its sign. In Polish 2 to 4 at the end give "few"
// except after a ten: 22 is "few", while 12 and 25 are "many". French counts 0 as "one", and "in"
// has a single form.
std::string_view I18n::PluralCategory(std::string_view language, int count) {
  const int n = count < 0 ? -count : count;
  if (language == "in") return "other";
  if (language == "fr") return n <= 1 ? "one" : "other";
  if (language == "pl") {
    if (n == 1) return "one";
    const int tens = n % 100, units = n % 10;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return "few";
    return "many";
  }
  return n == 1 ? "one" : "other";
}

std::string I18n::Plural(PluralKey key, int count, std::initializer_list<Arg> args) {
  const auto& table = Fields();
  const std::string base = std::string(key.name()) + ".";
  std::string name = base + std::string(PluralCategory(tableLanguage_, count));
  // A table short of a form: its "other" form is the general one; without that, the
  // English form for the count (the lookup logs it), never the key itself.
  if (!table.count(name)) {
    if (table.count(base + "other"))
      name = base + "other";
    else
      name = base + std::string(PluralCategory("en", count));
  }
  const std::string& pattern = Lookup(name);
  // Without arguments the count itself fills {0}; a caller that passes its own must include the
  // count if the pattern shows it.
  if (args.size() == 0) return Fill(pattern, {count});
  return Fill(pattern, args);
}

std::string I18n::Money(float amount) { return Fill(T("moneyPattern"_k), {Format0_00(amount)}); }

std::string I18n::Sum(float amount) {
  const float whole = std::round(amount);
  // 12 shows as "12", while 12.5 goes to Money and shows as "12.50". Very large amounts also go
  // there.
  if (whole != amount || std::fabs(whole) > 1e9f) return Money(amount);
  return Fill(T("moneyPattern"_k), {std::to_string(static_cast<long long>(whole))});
}

std::string I18n::Percent(float value) { return Fill(T("percentPattern"_k), {ShortText(value)}); }

// Gives the language of the device, not the one chosen in the game: deviceLocale if set, otherwise
// the first non-empty environment variable. The result is a lower-case code, "en" for a locale
// that is not in the list.
std::string I18n::GetLanguage() {
  if (!loaded_) Laden();
  std::string locale = deviceLocale;
  if (locale.empty()) {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(var);
      if (v && *v) {
        locale = v;
        break;
      }
    }
  }
  // Cuts off region, encoding and variant: "de_DE.UTF-8" becomes "de".
  std::string iso = locale.substr(0, locale.find_first_of("_.@-"));
  for (char& c : iso) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  struct Pair {
    const char* iso;
    const char* code;
  };
  // Several locales may share one code, and the code can differ from the locale: "nb" and "nn"
  // give "NO", "he" gives "IW".
  static constexpr Pair kCodes[] = {
      {"af", "AF"}, {"ar", "AR"}, {"eu", "EU"}, {"be", "BY"}, {"bg", "BG"}, {"ca", "CA"}, {"zh", "ZH"}, {"cs", "CS"},
      {"da", "DA"}, {"nl", "NL"}, {"en", "EN"}, {"et", "ET"}, {"fo", "FO"}, {"fi", "FI"}, {"fr", "FR"}, {"de", "DE"},
      {"el", "EL"}, {"he", "IW"}, {"iw", "IW"}, {"hu", "HU"}, {"is", "IS"}, {"id", "IN"}, {"in", "IN"}, {"it", "IT"},
      {"ja", "JA"}, {"ko", "KO"}, {"lv", "LV"}, {"lt", "LT"}, {"no", "NO"}, {"nb", "NO"}, {"nn", "NO"}, {"pl", "PL"},
      {"pt", "PT"}, {"ro", "RO"}, {"ru", "RU"}, {"sh", "SH"}, {"sr", "SH"}, {"hr", "SH"}, {"bs", "SH"}, {"sk", "SK"},
      {"sl", "SL"}, {"es", "ES"}, {"sv", "SV"}, {"th", "TH"}, {"tr", "TR"}, {"uk", "UK"}, {"vi", "VI"}};
  std::string code = "EN";
  for (const Pair& p : kCodes) {
    if (iso == p.iso) code = p.code;
  }
  engine::Log().info("Lang: {}", code);
  std::string lower = code;
  // Works without a check because the codes in the list are all capital letters.
  for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Writes the text for TextId, or the device's language code for the key ISOCode. The language is
// noted even when the object has no Text, so Update does not try again each frame.
void I18nTextTranslator::Apply() {
  if (auto* text = gameObject().GetComponent<engine::Text>()) {
    text->text = TextId == "ISOCode"_k ? I18n::GetLanguage() : I18n::Format(TextId, Values);
  }
  TextSprache = Game_Variables::Language;
}

// A box shown in the middle of a frame draws that frame already in the language.
void I18nTextTranslator::OnEnable() {
  if (TextSprache != Game_Variables::Language) Apply();
}

// Applies whatever TextSprache says, so the text is also set when the language has not changed.
void I18nTextTranslator::Start() { Apply(); }

void I18nTextTranslator::Update() {
  if (TextSprache == Game_Variables::Language) return;
  TextSprache = Game_Variables::Language;  // a missing key must not be retried every frame
  Apply();
  engine::Log().info("Sprache wurde geändert ! {}", TextId == "ISOCode"_k ? TextId.str() : I18n::T(TextId));
}

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Object.h"

// The process-wide text table: key -> text in the current language, filled from the text
// resource "I18n/<Language>" (falling back to "I18n/en") the first time it is used.
class I18n {
 public:
  static std::map<std::string, std::string>& Fields();
  // Reloads the table for the current Language.
  static void Laden();
  // The device language's two-letter code in lower case ("de"); logs "Lang: DE".
  static std::string GetLanguage();

  // The text for a key. A key the table lacks shows its English text, or the key itself
  // when English lacks it too; it is logged once per key, and whatever asked goes on (a
  // scene is always built whole).
  static const std::string& T(const std::string& key);
  static bool Has(const std::string& key);

  // Parses a text resource into `out`. Returns false at a repeated key (the lines before
  // it stay) and sets `error`.
  static bool Parse(std::string_view text, std::map<std::string, std::string>& out, std::string* error, bool colored);

  // The device language as a locale name ("de_DE.UTF-8"); read from the environment
  // unless a test sets it.
  static std::string deviceLocale;
  // Forgets the table, so the next use loads it again (tests, scene 0 restarts).
  static void Unload();

 private:
  static bool loaded_;
};

// Puts the text of a key into the text element of its object and follows language
// changes.
class I18nTextTranslator : public engine::Component {
 public:
  I18nTextTranslator() = default;
  explicit I18nTextTranslator(std::string id) : TextId(std::move(id)) {}

  std::string TextId;
  std::string TextSprache;

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Apply();
};

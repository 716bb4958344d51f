#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "state/Game_Variables.h"

// Names every field of Game_Variables by its string name, for the script runner's get,
// set and state commands and for the save file. The table is generated from
// GameFieldList.h.
enum class FieldType { Int, Float, Double, Bool, String, FloatArray };

// The saved column of GameFieldList.h.
enum class SaveFlag { NotSaved, Saved };

// The rule column of GameFieldList.h: the values a field may hold. A number field keeps
// within [lowest, highest] and is always finite; other types ignore it. Any sets no bound
// beyond the field's type. The readers of stored text (save text, stored settings,
// highscores) refuse what lies outside, the script runner's set refuses it, and the writers
// clamp into it, so nothing is ever written that a reader would refuse.
struct FieldRule {
  double lowest = -std::numeric_limits<double>::infinity();
  double highest = std::numeric_limits<double>::infinity();
};

namespace field_rule {
inline constexpr FieldRule Any{};
constexpr FieldRule Range(double lowest, double highest) { return {lowest, highest}; }
}  // namespace field_rule

// The field type of a C++ type of the list; another type does not compile.
template <typename T>
constexpr FieldType FieldTypeOf() {
  if constexpr (std::is_same_v<T, int>) {
    return FieldType::Int;
  } else if constexpr (std::is_same_v<T, float>) {
    return FieldType::Float;
  } else if constexpr (std::is_same_v<T, double>) {
    return FieldType::Double;
  } else if constexpr (std::is_same_v<T, bool>) {
    return FieldType::Bool;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return FieldType::String;
  } else {
    static_assert(std::is_same_v<T, FloatList>, "a field type the table cannot read or write");
    return FieldType::FloatArray;
  }
}

// One field of Game_Variables as the table names it; `ptr` points at the field itself.
struct GameField {
  const char* name;
  FieldType type;
  void* ptr;
  bool saved;  // carried by the save file
  FieldRule rule;
};

// All 170 fields in declaration order.
std::span<const GameField> GameFields();
const GameField* FindGameField(std::string_view name);

// The field's value in its save-file text form (ints decimal, floats with 7 significant
// digits, "True"/"False", strings unchanged, float lists as "v%sfa%v%sfa%...").
std::string FieldText(const GameField& field);
// Assigns a value given in that text form. On a text that is not of the field's type, or
// a number outside the field's rule, nothing changes and `error` says why.
bool SetFieldText(const GameField& field, std::string_view text, std::string* error = nullptr);
// The same check without assigning anything.
bool CheckFieldText(const GameField& field, std::string_view text, std::string* error = nullptr);
// The field's value in the text form a writer stores: FieldText, with a number brought
// into the field's rule first (NaN becomes the bound nearest 0). `clamped` (may be null)
// tells whether the value had to be brought in.
std::string StoredFieldText(const GameField& field, bool* clamped = nullptr);

// Whether a number keeps the rule (finite and within its bounds).
bool WithinRule(const FieldRule& rule, double value);
// The number brought into the rule.
double ClampToRule(const FieldRule& rule, double value);
// The value as a JSON value.
std::string FieldJson(const GameField& field);
// The whole record as one JSON object on one line, keys exactly the field names.
std::string StateJson();

// The float-list text: every value's float text followed by "%sfa%".
std::string FloatListText(const float* values, size_t count);

#pragma once

#include <span>
#include <string>
#include <string_view>

// Names every field of Game_Variables by its string name, for the script runner's get,
// set and state commands and for the save file.
enum class FieldType { Int, Float, Double, Bool, String, FloatArray };

struct GameField {
  const char* name;
  FieldType type;
  void* ptr;
  bool saved;  // carried by the save file
};

// All 170 fields in declaration order.
std::span<const GameField> GameFields();
const GameField* FindGameField(std::string_view name);

// The field's value in its save-file text form (ints decimal, floats with 7 significant
// digits, "True"/"False", strings unchanged, float lists as "v%sfa%v%sfa%...").
std::string FieldText(const GameField& field);
// Assigns a value given in that text form. On a text that is not of the field's type,
// nothing changes and `error` says why.
bool SetFieldText(const GameField& field, std::string_view text, std::string* error = nullptr);
// The value as a JSON value.
std::string FieldJson(const GameField& field);
// The whole record as one JSON object on one line, keys exactly the field names.
std::string StateJson();

// The float-list text: every value's float text followed by "%sfa%".
std::string FloatListText(const float* values, size_t count);

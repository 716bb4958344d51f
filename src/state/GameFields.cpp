/*
 * Turns fields into text and JSON and reads text back into them, working on untyped pointers whose
 * type tag picks the cast in each switch. The pointers lead to the live variables, so a read shows
 * the value of that moment and a set takes effect at once. Incoming text goes through one shared
 * reader that parses, checks the rule and only then assigns. Outgoing text comes either as the raw
 * value or clamped for storage, while JSON shows the raw value.
 */
#include "state/GameFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/TextEscape.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"

// Scans the table for an exact, case-sensitive match. The pointer leads into the static table, so
// it stays valid and must not be freed; an unknown name gives null.
const GameField* FindGameField(std::string_view name) {
  for (const GameField& f : GameFields()) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

std::string FloatListText(const float* values, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += FloatText(values[i]) + "%sfa%";
  return out;
}

// The casts hold because the table derives each tag from the field's declared type. No rule is
// applied here.
std::string FieldText(const GameField& f) {
  switch (f.type) {
    case FieldType::Int:
      return std::to_string(*static_cast<int*>(f.ptr));
    case FieldType::Float:
      return FloatText(*static_cast<float*>(f.ptr));
    case FieldType::Double:
      return DoubleText(*static_cast<double*>(f.ptr));
    case FieldType::Bool:
      return *static_cast<bool*>(f.ptr) ? "True" : "False";
    case FieldType::String:
      return *static_cast<std::string*>(f.ptr);
    case FieldType::FloatArray: {
      auto& a = *static_cast<std::array<float, 100>*>(f.ptr);
      return FloatListText(a.data(), a.size());
    }
  }
  return {};
}

bool WithinRule(const FieldRule& rule, double value) {
  // The finite test matters for Any: its highest bound is infinity, so infinity would pass the
  // comparisons alone.
  return std::isfinite(value) && value >= rule.lowest && value <= rule.highest;
}

double ClampToRule(const FieldRule& rule, double value) {
  // NaN compares false with both bounds, so clamp would return it unchanged. Starting from 0, a
  // range of 1 to 5 turns NaN into 1.
  if (std::isnan(value)) value = 0.0;
  return std::clamp(value, rule.lowest, rule.highest);
}

namespace {

// A float field is held to its bounds in float precision (1.001 as a float lies a hair
// above the decimal 1.001), so the bound itself is always a value it may keep.
FieldRule RuleOf(const GameField& f) {
  if (f.type != FieldType::Float) return f.rule;
  return {static_cast<double>(static_cast<float>(f.rule.lowest)),
          static_cast<double>(static_cast<float>(f.rule.highest))};
}

}  // namespace

namespace {

std::string RangeText(const FieldRule& rule) {
  auto bound = [](double v) { return DoubleText(v); };
  return bound(rule.lowest) + " to " + bound(rule.highest);
}

// Reads a text in the field's form and checks it against the rule; assigns it when
// `assign` is set and everything is sound.
bool ReadFieldText(const GameField& f, std::string_view text, std::string* error, bool assign) {
  // Returns false so a case can report and leave in one statement. The quoted text is cut to 40
  // characters to keep the message short.
  auto fail = [&](const std::string& what) {
    if (error)
      *error = std::string("'") + std::string(text.substr(0, 40)) + "' is not " + what + " (field " + f.name + ")";
    return false;
  };
  auto inRule = [&](double v) {
    // The test uses the float-rounded bounds, while the message shows the bounds as the table
    // gives them.
    if (WithinRule(RuleOf(f), v)) return true;
    if (error) {
      *error = std::string("'") + std::string(text.substr(0, 40)) + "' is outside " + RangeText(f.rule) + " (field " +
               f.name + ")";
    }
    return false;
  };
  switch (f.type) {
    case FieldType::Int: {
      int v;
      if (!ParseIntText(text, v)) return fail("an int");
      if (!inRule(v)) return false;
      if (assign) *static_cast<int*>(f.ptr) = v;
      return true;
    }
    case FieldType::Float: {
      float v;
      if (!ParseFloatText(text, v)) return fail("a float");
      if (!inRule(v)) return false;
      if (assign) *static_cast<float*>(f.ptr) = v;
      return true;
    }
    case FieldType::Double: {
      double v;
      if (!ParseDoubleText(text, v)) return fail("a number");
      if (!inRule(v)) return false;
      if (assign) *static_cast<double*>(f.ptr) = v;
      return true;
    }
    case FieldType::Bool: {
      bool v;
      if (!ParseBoolText(text, v)) return fail("True or False");
      if (assign) *static_cast<bool*>(f.ptr) = v;
      return true;
    }
    case FieldType::String:
      if (assign) *static_cast<std::string*>(f.ptr) = std::string(text);
      return true;
    case FieldType::FloatArray: {
      // Values gather in a local array, so a bad entry leaves the field untouched. Entries the
      // text doesn't supply stay 0, and an empty text gives all zeros.
      std::array<float, 100> values{};
      size_t i = 0, pos = 0;
      while (pos < text.size() && i < values.size()) {
        size_t end = text.find("%sfa%", pos);
        // The last value may lack its separator: in "1%sfa%2" the second search finds nothing, so
        // the value runs to the end.
        if (end == std::string_view::npos) end = text.size();
        if (!ParseFloatText(text.substr(pos, end - pos), values[i])) return fail("a float list");
        ++i;
        // Skips the five characters of the separator. After a closing separator this equals the
        // text size, so no empty value is parsed.
        pos = end + 5;
      }
      if (assign) *static_cast<std::array<float, 100>*>(f.ptr) = values;
      return true;
    }
  }
  return false;
}

}  // namespace

bool SetFieldText(const GameField& f, std::string_view text, std::string* error) {
  return ReadFieldText(f, text, error, true);
}

bool CheckFieldText(const GameField& f, std::string_view text, std::string* error) {
  return ReadFieldText(f, text, error, false);
}

// Works on a copy of the number; the field itself keeps its value even when it lies outside the
// rule.
std::string StoredFieldText(const GameField& f, bool* clamped) {
  if (clamped) *clamped = false;
  auto bring = [&](double v) {
    double in = ClampToRule(RuleOf(f), v);
    // With a range of 0 to 10, a 12 becomes 10 and sets the flag. NaN equals nothing, so it sets
    // the flag too.
    if (clamped && !(in == v)) *clamped = true;
    return in;
  };
  switch (f.type) {
    case FieldType::Int:
      return std::to_string(static_cast<int>(bring(*static_cast<int*>(f.ptr))));
    case FieldType::Float:
      // The bounds are round numbers, so rounding to seven digits never carries a value
      // past one.
      return FloatText(static_cast<float>(bring(*static_cast<float*>(f.ptr))));
    case FieldType::Double:
      return DoubleText(bring(*static_cast<double*>(f.ptr)));
    default:
      return FieldText(f);
  }
}

namespace {

std::string JsonString(std::string_view s) {
  return std::string("\"") + engine::EscapeText(s, engine::EscapeFor::Json) + "\"";
}

std::string JsonNumber(double v, bool isDouble) {
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(v)) return "null";
  return isDouble ? DoubleText(v) : FloatText(static_cast<float>(v));
}

}  // namespace

std::string FieldJson(const GameField& f) {
  switch (f.type) {
    case FieldType::Int:
      return std::to_string(*static_cast<int*>(f.ptr));
    case FieldType::Float:
      return JsonNumber(*static_cast<float*>(f.ptr), false);
    case FieldType::Double:
      return JsonNumber(*static_cast<double*>(f.ptr), true);
    case FieldType::Bool:
      return *static_cast<bool*>(f.ptr) ? "true" : "false";
    case FieldType::String:
      return JsonString(*static_cast<std::string*>(f.ptr));
    case FieldType::FloatArray: {
      auto& a = *static_cast<std::array<float, 100>*>(f.ptr);
      std::string out = "[";
      // The comma goes before each value except the first, so none trails.
      for (size_t i = 0; i < a.size(); ++i) out.append(i ? "," : "").append(JsonNumber(a[i], false));
      return out + "]";
    }
  }
  return "null";
}

std::string StateJson() {
  std::string out = "{";
  bool first = true;
  for (const GameField& f : GameFields()) {
    if (!first) out += ",";
    first = false;
    out += JsonString(f.name) + ":" + FieldJson(f);
  }
  return out + "}";
}

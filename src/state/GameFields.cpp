#include "state/GameFields.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/TextEscape.h"
#include "state/Game_Variables.h"
#include "state/NumberText.h"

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

bool SetFieldText(const GameField& f, std::string_view text, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string("'") + std::string(text) + "' is not " + what + " (field " + f.name + ")";
    return false;
  };
  switch (f.type) {
    case FieldType::Int: {
      int v;
      if (!ParseIntText(text, v)) return fail("an int");
      *static_cast<int*>(f.ptr) = v;
      return true;
    }
    case FieldType::Float: {
      float v;
      if (!ParseFloatText(text, v)) return fail("a float");
      *static_cast<float*>(f.ptr) = v;
      return true;
    }
    case FieldType::Double: {
      double v;
      if (!ParseDoubleText(text, v)) return fail("a number");
      *static_cast<double*>(f.ptr) = v;
      return true;
    }
    case FieldType::Bool: {
      bool v;
      if (!ParseBoolText(text, v)) return fail("True or False");
      *static_cast<bool*>(f.ptr) = v;
      return true;
    }
    case FieldType::String:
      *static_cast<std::string*>(f.ptr) = std::string(text);
      return true;
    case FieldType::FloatArray: {
      std::array<float, 100> values{};
      size_t i = 0, pos = 0;
      while (pos < text.size() && i < values.size()) {
        size_t end = text.find("%sfa%", pos);
        if (end == std::string_view::npos) end = text.size();
        if (!ParseFloatText(text.substr(pos, end - pos), values[i])) return fail("a float list");
        ++i;
        pos = end + 5;
      }
      *static_cast<std::array<float, 100>*>(f.ptr) = values;
      return true;
    }
  }
  return false;
}

namespace {

std::string JsonString(std::string_view s) { return "\"" + engine::EscapeText(s, engine::EscapeFor::Json) + "\""; }

std::string JsonNumber(double v, bool isDouble) {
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
      for (size_t i = 0; i < a.size(); ++i) out += (i ? "," : "") + JsonNumber(a[i], false);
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

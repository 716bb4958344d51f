// The save-text reader: a text it refuses changes no field; a text it takes keeps every
// field's rule and is written back by the writer in a form that reads back to the very same
// text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persist/SaveLoadScript.h"
#include "state/GameFields.h"
#include "state/Game_Variables.h"

namespace {

std::string SavedState() {
  std::string out;
  for (const GameField& f : GameFields())
    if (f.saved) out += FieldText(f) + '\n';
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Game_Variables::ResetToProcessStart();
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string before = SavedState();
  std::string error;
  if (!SaveLoadScript::ApplySaveText(text, &error)) {
    if (SavedState() != before || error.empty()) std::abort();
    return 0;
  }
  // What the reader takes keeps every field's rule.
  for (const GameField& f : GameFields()) {
    if (!f.saved) continue;
    if (f.type == FieldType::Int && !WithinRule(f.rule, *static_cast<int*>(f.ptr))) std::abort();
    if (f.type == FieldType::Float && !std::isfinite(*static_cast<float*>(f.ptr))) std::abort();
  }
  std::string written = SaveLoadScript::SaveText();
  if (!SaveLoadScript::ApplySaveText(written, &error)) std::abort();
  if (SaveLoadScript::SaveText() != written) std::abort();
  return 0;
}

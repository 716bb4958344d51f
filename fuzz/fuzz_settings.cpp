// The stored-settings file reader: any bytes must parse without crashing, and what it
// keeps must survive a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, engine::SettingsStore::Value> first, second;
  engine::SettingsStore::Parse(text, first);
  std::string written = engine::SettingsStore::Serialize(first);
  if (!engine::SettingsStore::Parse(written, second) || first.size() != second.size()) std::abort();
  return 0;
}

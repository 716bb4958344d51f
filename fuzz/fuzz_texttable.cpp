// The text-table reader: any bytes must parse without crashing.
#include <cstdint>
#include <string>

#include "text/I18n.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> table;
  std::string error;
  I18n::Parse(text, table, &error, size % 2 == 0);
  return 0;
}

// The highscore file reader: whatever the file holds, the lists it yields are sound (three
// lists of five readable entries), and reading them again finds nothing to mend.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "progress/HighscoreScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> damage;
  std::array<std::string, 3> lists = HighscoreScript::ReadLists(text, &damage);
  std::string file = HighscoreScript::FileText({lists.begin(), lists.end()});
  std::vector<std::string> again;
  std::array<std::string, 3> reread = HighscoreScript::ReadLists(file, &again);
  if (!again.empty() || reread != lists) std::abort();
  for (const std::string& list : lists) {
    std::vector<std::string> entries = SplitAt(list, HighscoreScript::kScore);
    if (!entries.empty() && entries.back().empty()) entries.pop_back();
    if (entries.size() != 5) std::abort();
  }
  return 0;
}

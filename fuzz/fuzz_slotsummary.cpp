// The slot summary reader of the slot lists: whatever a slot holds, it is sorted into
// empty, stored or damaged, never more: a stored slot is one the loader takes, and a
// damaged one says why.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzEngine.h"
#include "app/ProcessState.h"
#include "persist/SaveLoadScript.h"
#include "persist/SlotSummary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzEngine("slots", false);
  ResetProcessState();
  std::string text(reinterpret_cast<const char*>(data), size);
  SlotSummary s = SummariseSlot(std::optional<std::string>(text));
  switch (s.status) {
    case SlotStatus::Empty:
      if (!text.empty()) std::abort();
      break;
    case SlotStatus::Stored:
      if (!SaveLoadScript::CheckSaveText(text, nullptr) || s.summary.empty()) std::abort();
      break;
    case SlotStatus::Damaged:
      if (s.error.empty() || SaveLoadScript::CheckSaveText(text, nullptr)) std::abort();
      break;
  }
  return 0;
}

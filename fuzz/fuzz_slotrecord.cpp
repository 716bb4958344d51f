// The record a game keeps beside its save: whatever it holds, it is taken whole or not at
// all. Taken, the state keeps the fields' rules; refused, the game has the defaults. The
// input is the record, read against the save text of a fresh game; "save=this" in it
// stands for that save's checksum, so the fuzzer gets past it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzEngine.h"
#include "app/ProcessState.h"
#include "day/Wetter.h"
#include "persist/SaveLoadScript.h"
#include "persist/SlotRecord.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzEngine("slotrecord", false);
  ResetProcessState();
  GV::Language = "en";
  const std::string save = SaveLoadScript::SaveText();
  std::string record(reinterpret_cast<const char*>(data), size);
  const std::string own = slot_record::Text(save, false);
  if (size_t at = record.find("save=this"); at != std::string::npos)
    record.replace(at, 9, own.substr(0, own.find('\n')));
  GV::Spielmodi = 2;
  GV::Spielgewonnen = true;
  const bool taken = slot_record::ApplyText(record, save);
  if (GV::Spielmodi < 0 || GV::Spielmodi > 2) std::abort();
  if (!taken && (GV::Spielmodi != 0 || GV::Spielgewonnen || Wetter::ForecastKept)) std::abort();
  // What was taken is written back the same way.
  if (taken) {
    const bool forecast = Wetter::ForecastKept;
    const int mode = GV::Spielmodi;
    const bool won = GV::Spielgewonnen;
    const std::string again = slot_record::Text(save, forecast);
    GV::Spielmodi = 0;
    if (!slot_record::ApplyText(again, save) || GV::Spielmodi != mode || GV::Spielgewonnen != won) std::abort();
  }
  return 0;
}

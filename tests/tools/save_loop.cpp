// Saves the game into all three slots over and over, for the crash test to kill at any
// moment: generation g writes Spieltag g and a name and money that grow with it. Before a
// slot is saved it prints "w g slot", after it "d g slot", so the test knows which save was
// in flight and which were complete. It goes on from the generations it finds in the slots.
//
//   lemonade_save_loop DATA_DIR file|settings
#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "persist/SaveLoadScript.h"
#include "state/Game_Variables.h"

using GV = Game_Variables;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lemonade_save_loop DATA_DIR file|settings\n");
    return 2;
  }
  engine::HeadlessPlatform platform;
  engine::EngineConfig config;
  config.dataDir = argv[1];
  engine::Engine engine(config, &platform);
  GV::SettingsStoreSave = std::string(argv[2]) == "settings" ? 1 : 0;
  int generation = 0;
  for (const std::string& slot : SaveLoadScript::kSlots) {
    std::optional<std::string> text = SaveLoadScript::ReadSlot(slot);
    if (text && !text->empty() && SaveLoadScript::ApplySaveText(*text, nullptr))
      generation = std::max(generation, GV::Spieltag);
  }
  for (;;) {
    ++generation;
    for (size_t k = 0; k < SaveLoadScript::kSlots.size(); ++k) {
      GV::Spielstand = SaveLoadScript::kSlots[k];
      GV::Spieltag = generation;
      GV::Geld = static_cast<float>(generation) * 1.5f;
      // Texts of changing length, so a cut file would show.
      GV::SaveGameName = "game " + std::to_string(generation) + std::string(generation % 50, 'x');
      std::printf("w %d %zu\n", generation, k + 1);
      std::fflush(stdout);
      if (!SaveLoadScript::SaveGame()) return 1;
      std::printf("d %d %zu\n", generation, k + 1);
      std::fflush(stdout);
    }
  }
}

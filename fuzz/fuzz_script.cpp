// Script lines, with scenes loaded: any line must either run or fail with a message, never
// crash, whichever scene it meets.
#include <cstdint>
#include <string_view>

#include "FuzzEngine.h"
#include "ScriptInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& engine = FuzzEngine("script", true);
  // Every input starts without a scene, as a script does.
  engine.UnloadScene();
  RunScriptInput(engine, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

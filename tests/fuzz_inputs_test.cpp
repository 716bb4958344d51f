// The fuzz targets reach what they are meant to: the script target runs control commands
// with real scenes loaded.
#include "Fixture.h"
#include "ScriptInput.h"

namespace {

class FuzzInputTest : public GameTest {};

TEST_F(FuzzInputTest, ScriptInputsLoadScenesAndPressTheirControls) {
  const char* input =
      "scene 1\n"
      "ui\n"
      "tap Canvas/Button_task/Kaufen\n"
      "frames 100000\n"
      "key escape\n"
      "scene 3\n"
      "until Spielzeit < 0\n"
      "run 999\n"
      "type Canvas/Nothing x\n"
      "screenshot /tmp/never.png\n";
  ScriptInputStats stats = RunScriptInput(E(), input);
  EXPECT_EQ(stats.lines, 10);
  EXPECT_EQ(stats.scenes, 2);
  EXPECT_EQ(stats.controlLines, 4);
  EXPECT_LT(E().FrameCount(), 200u) << "time commands are cut short";
  EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
}

}  // namespace

#include "Fixture.h"
#include "state/Game_Variables.h"

// The fixture itself: a fresh process state and an engine with the game's scenes.
TEST_F(GameTest, StartsFromProcessDefaults) {
  EXPECT_EQ(Game_Variables::Geld, 30.0f);
  EXPECT_TRUE(Game_Variables::NeonSign);
  EXPECT_EQ(Game_Variables::Language, "nn");
}

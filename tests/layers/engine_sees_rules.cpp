// The engine that includes the game must not compile.
#include "state/Game_Variables.h"

// A rule may include the rules and the engine.
#include "day/Spielzeit.h"
#include "engine/Object.h"
#include "progress/GameFlow.h"
#include "state/GameEvents.h"

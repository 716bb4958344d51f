// A rule that includes the presentation must not compile.
#include "audio/SoundManager.h"

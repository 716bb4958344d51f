// The presentation that includes the app must not compile.
#include "app/App.h"

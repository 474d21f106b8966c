// Gives the test programs' shared precompiled header a target of its own.
#include "TestPrecompiled.h"

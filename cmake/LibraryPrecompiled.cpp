// Gives the libraries' shared precompiled header a target of its own.
#include "LibraryPrecompiled.h"

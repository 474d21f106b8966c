// The main window's side: Synchronisation.
#include "mainwin/MainWin.h"

void MainWin::setUpSynchronisation() {}

// The main window's side: Database file commands.
#include "mainwin/MainWin.h"

void MainWin::setUpDatabaseFiles() {}

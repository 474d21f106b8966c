// The main window's side: Help menu and help file.
#include "mainwin/MainWin.h"

void MainWin::setUpHelp() {}

// The main window's side: Import commands.
#include "mainwin/MainWin.h"

void MainWin::setUpImports() {}

// The main window's side: Printing, preview and page setup.
#include "mainwin/MainWin.h"

void MainWin::setUpPrinting() {}

// The main window's side: Word publishing, tools and the stress test.
#include "mainwin/MainWin.h"

void MainWin::setUpTools() {}

// The main window's side: Sending and publishing the database.
#include "mainwin/MainWin.h"

void MainWin::setUpSending() {}

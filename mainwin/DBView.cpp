// The navigation pane: every member is inline until the document list arrives.
#include "mainwin/DBView.h"

DBView::DBView(QWidget *parent) : QWidget(parent) {}

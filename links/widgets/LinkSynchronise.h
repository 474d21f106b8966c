// The synchronisation of a linked database as the database control starts it:
// the synchronisation window shown over its owner, the run on the outside
// application's file beside the database, and the database reopened when the
// run wrote anything, so that every bound control shows the new documents.
#pragma once

#include <QtGlobal>

class DBCC;

// isNewIngredient is neither read nor written; owner is the window to centre
// over (0: the control's own window).
void ShowLinkDataForm(DBCC &control, bool isUpdateAll, bool isNewIngredient, qintptr owner);

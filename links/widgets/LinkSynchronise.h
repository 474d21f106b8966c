// The synchronisation window as the link runs it: shown topmost over its owner
// without taking the focus, the run on the outside data file, then hidden and
// unloaded. The program installs it with LinkAppClass::SetSynchroniseWindow.
#pragma once

#include <QString>

class DBClass;
class QWidget;

// updated says whether the run wrote anything (the link then reopens the database).
void ShowLinkDataForm(QWidget *owner, DBClass &session, const QString &dataPath, bool isUpdateAll, bool &updated);

// Window icons from the program's icon resources. "AAA" is the program's own
// icon, drawn at every size from 16 to 256 pixels.
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace SetAppIconModule {

// The icon of that resource name (any case); a null icon for a name the program
// does not hold.
QIcon AppIcon(const QString &resourceName);

// Gives the window the icon, and with alsoOwner its top owner too (the window
// itself when it has none). An unknown name clears the icons.
void SetAppIcon(QWidget *window, const QString &resourceName, bool alsoOwner);

} // namespace SetAppIconModule

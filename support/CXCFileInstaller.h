// Installing a cabinet file (".CXC") of databases and data sources. Cabinets are
// not installed by this build yet: every cabinet gets "Components not installed"
// under the installer's title and nothing is changed.
#pragma once

#include <QString>

namespace CXCFileInstaller {

inline constexpr char InstallerTitle[] = "Cibolux Cabinet Installer";

// Returns the path of an installed database, "" when none was installed.
QString InstallCabinetFile(const QString &cabinetPath, bool offerToOpen);

} // namespace CXCFileInstaller

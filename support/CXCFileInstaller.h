// Installing a cabinet file (".CXC") that another user packed: its "Data" folder's
// data sources go into the common data folder (a newer or equal revision of the
// same data source replaces the installed one, another data source of the same
// name is never overwritten) and its "Databases" folder's database goes where the
// user saves it, never over an existing file. The cabinet is extracted by the
// calculation library into a private temporary folder that is removed at the end;
// a cabinet the library refuses, or one carrying a damaged data source or
// database or a database packed beside a journal of a change under way,
// installs nothing and is named with the cause.
#pragma once

#include <QString>

namespace CXCFileInstaller {

inline constexpr char InstallerTitle[] = "Cibolux Cabinet Installer";
inline constexpr char ComponentTitle[] = "Install Cibolux Component";

// The whole installation with its closing message, which names the files put in
// place. With offerToOpen, an installed database is offered to open in a new
// instance of the program. Returns whether the installation succeeded (the
// loader's exit status).
bool InstallCabinetFile(const QString &path, bool offerToOpen);

// The installation without closing messages: every failure is reported by its own
// message, success by none. databasePath receives the installed database's path,
// "" when none was installed. Returns whether it succeeded: not when a file
// failed, nor when the cabinet had nothing to install or none of it was
// installed.
bool ExtractAndInstall(const QString &path, QString &databasePath);

// Copies the data-source files of an extracted "Data" folder into the destination
// folder. Returns false when a file is of another type or could not be
// installed; each such file, and another data source's of the same name, is
// named in a message and the others are still installed.
bool InstallDataSources(const QString &sourceFolder, const QString &destinationFolder);

// The program a database offered to open is started with: "cx" beside the
// running executable, else the running executable itself.
QString NewInstanceProgram();

} // namespace CXCFileInstaller

// The folders the program reads from and writes to: the program's data folder and
// its fixed subfolders, the per-user temporary, data and autosave folders, the
// default database path and documents folder.
// Paths are Linux paths; no returned folder ends in "/" except the temporary folder.
#pragma once

#include <QString>

namespace GlobalX {
// The installed data folder "beside the program": the folder of the executable in
// a build tree, <prefix>/share/cibolux when installed.
QString ProgramFolder();
QString DataFolder();
QString TemplatesFolder();
QString WordPublisherFolder();
// Machine-wide and per-user data folders under "Ombrix Software/<product title>",
// every missing level created.
QString CommonDataFolder();
QString AutoSaveFolder();
// The same folder's path with nothing created, for those who only look in it.
QString AutoSaveFolderPath();
// The root those folders lie under (per user), nothing created.
QString DataRoot();
// The per-user temporary folder without its trailing "/".
QString TemporaryFolderPath();

// Tests point these folders elsewhere; an empty text goes back to the real one.
// The data root stands for the machine-wide and the per-user application data
// folders alike (Linux has no machine-wide folder a user may write).
void SetProgramFolderOverride(const QString &folder);
void SetDataRootOverride(const QString &folder);
} // namespace GlobalX

namespace Win32API {
// The per-user temporary folder (mode 0700, under the system's temporary
// location), created on demand and refused when another user owns it; with its
// trailing "/". "" when no safe folder can be had.
QString TempFolder();
// Trims blanks at both ends, then drops one trailing "/" or "\".
QString StripTrailingBackslash(const QString &path);
// "CXB" for Cibolux, "MVB" for Menuvo, without the dot.
QString DatabaseExtension();
// The default database ("DatabasePath" at the settings key, per user, else
// machine-wide), completed with the variant's extension; "" when none is set.
QString DefaultDatabasePath();
// The default documents folder ("DefaultFolder" under the product key, per user,
// else machine-wide, else the user's documents folder), without a trailing "/".
QString DefaultFolder(void *ownerWindow = nullptr);

bool FolderExists(const QString &path);
// One level: the parent must exist. With quiet, every error is ignored; without,
// a failure raises a CxError.
void CreateFolder(const QString &path, bool quiet = false);
// The last component of an existing folder's path.
QString FolderName(const QString &path);
// Raises a CxError when the source is missing or the destination exists without overwrite.
void CopyFile(const QString &source, const QString &destination, bool overwrite);
} // namespace Win32API

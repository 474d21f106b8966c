// Testing and deleting files and taking paths apart and putting them together.
// Paths are Linux paths; the Windows forms the system's texts may still hold
// (drive letters, "\" separators, shares) are taken apart by the same rules, so
// "/" and "\" both separate folders. Positions are 1-based.
#pragma once

#include <QString>

namespace GlobalX {

// True for an existing file (not a folder); false for "" and any error.
bool FileExists(const QString &path);
// Deletes a file, or every file matching "*" and "?" in the name part. A missing
// file is no error; any other failure raises a CxError (70, 76, 75).
void DeleteFile(const QString &path);

QString FileBaseName(const QString &path);
QString FileExtension(const QString &path);
int ExtensionDotPosition(const QString &path);
// The last folder separator ("/" or "\"); 0 when there is none.
int LastBackslashPosition(const QString &path);
// Folder, separator (unless the folder ends in one), name, "." and extension.
QString MakeFilePath(const QString &folder, const QString &name, const QString &extension);
QString FolderOfPath(const QString &path);
QString FolderOfFile(const QString &path);
// Linux keeps no short (8.3) names: the name and the full path as they are.
QString ShortFileName(const QString &path);
QString ShortFolderPath(const QString &path);
QString MyDocumentsFolder(void *ownerWindow = nullptr);

// A database path in the form it is kept in the settings and the recent list:
// a file path relative to the working folder made absolute, so that the entry
// finds the file from whatever folder the program starts in next time. Server
// and web addresses, Windows forms ("C:\...", "\\share") and "" come back
// as they are.
QString AbsoluteDatabasePath(const QString &path);

// A file or folder the system names itself ("Nutrients.MDB", "cx.ini", "Data")
// often arrives from Windows in another letter case: its path in the folder by
// exact name first, else by a case-insensitive match; "" when neither exists.
QString LocateNamedFile(const QString &folder, const QString &name);

// Tests point the documents folder elsewhere; "" goes back to the real one.
void SetDocumentsFolderOverride(const QString &folder);

} // namespace GlobalX

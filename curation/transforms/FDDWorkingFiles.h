// The files of a developer's transform run: the settings that name them, the
// refresh of a working file from its source, and the time-stamped backup beside
// the source. A working file is a program database: a genuine Access source is
// converted into one, never copied byte for byte, and a file that replaces
// another is written whole under a temporary name first and then renamed.
#pragma once

#include <QDateTime>
#include <QString>

namespace FDDWorkingFiles {

// The setting's value; raises (380, naming the setting) when it is empty, so an
// operation fails before it touches any file.
QString Required(const QString &value, const char *settingName);

// The file of that name in the folder: the exact name, else one that differs
// only in letter case (such files come from Windows), else the exact name.
QString InFolder(const QString &folder, const QString &name);

// Puts a copy of `source` in the place of `destination`, which may exist. A
// missing source raises 53 before the destination is touched; a genuine Access
// source becomes a database file of the program's own kind.
void CopyOver(const QString &source, const QString &destination);

// folder + "/" + base + suffix + "." + extension of the path (without the dot
// when the path has no extension): "kelmora2009.mdb" with "fixed" gives
// "kelmora2009fixed.mdb" beside it.
QString WithNameSuffix(const QString &path, const QString &suffix);
// The source's name with "_" and the local time as ddmmyy_hhmm: "tolm.mdb" at
// 15:45 on 16 December 2024 gives "tolm_161224_1545.mdb" beside it.
QString BackupName(const QString &sourcePath, const QDateTime &when);

// Copies the working file to the backup name; an existing file of that name is
// never replaced (58).
void CopyToBackup(const QString &workingPath, const QString &backupPath);

} // namespace FDDWorkingFiles

// The files of a developer's transform run: settings, refreshed working copies
// and the backup beside the source.
#include "curation/transforms/FDDWorkingFiles.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "data/access/AccessDriver.h"
#include "data/access/DAODBEngine.h"
#include "session/DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>

namespace FDDWorkingFiles {

namespace {

// A name beside the destination that nothing has yet: the copy is written
// there whole before it takes the destination's place.
QString workingFilesFreeTemporaryName(const QString &destination)
{
    const QFileInfo fi(destination);
    // Numbers start at 1, so for "kelmora2009.mdb" the first try is ".kelmora2009.mdb.copy1.tmp",
    // in the destination's own folder so that the later rename stays within one file system.
    for (int n = 1;; ++n) {
        const QString candidate =
            fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".copy%1.tmp").arg(n);
        // A candidate counts as taken when either it or its part name exists; the loop then goes
        // on to the next number.
        if (!QFileInfo::exists(candidate) && !QFileInfo::exists(DatabaseFiles::PartName(candidate)))
            return candidate;
    }
}

} // namespace

QString Required(const QString &value, const char *settingName)
{
    if (value.isEmpty())
        throw CxError(CxErr::InvalidPropertyValue,
                      QStringLiteral("%1 is not set: the transforms need it to find their files.")
                          .arg(QString::fromLatin1(settingName)));
    return value;
}

QString InFolder(const QString &folder, const QString &name)
{
    const QString found = GlobalX::LocateNamedFile(folder, name);
    // When nothing is found, the path returned names a file that may not exist, so opening or
    // copying it is where the failure shows.
    return found.isEmpty() ? folder + QLatin1Char('/') + name : found;
}

void CopyOver(const QString &source, const QString &destinationIn)
{
    if (!QFileInfo(source).isFile())
        throw CxError(CxErr::FileNotFound, QStringLiteral("The file to copy, \"%1\", does not exist.").arg(source));
    // Resolved before the temporary name is chosen, so that the temporary lies beside the file
    // that is really replaced.
    const QString destination = DatabaseFiles::ResolvedPath(destinationIn);
    const QString temporary = workingFilesFreeTemporaryName(destination);
    try {
        if (DAODBEngine::KindOfFile(source) == DAODBEngine::FileKind::Access)
            AccessEngine::ConvertToDatabaseFile(source, temporary);
        else
            DatabaseFiles::CopyToNewFile(source, temporary);
        // Reached only once the temporary is complete; a failed conversion or copy leaves the old
        // destination in place.
        DatabaseFiles::ReplaceAtomically(destination, temporary);
    } catch (...) {
        // Removing a temporary that was never created merely returns false, so the first error is
        // still the one passed on.
        QFile::remove(temporary);
        throw;
    }
}

QString WithNameSuffix(const QString &path, const QString &suffix)
{
    const QString extension = GlobalX::FileExtension(path);
    QString name = GlobalX::FolderOfFile(path) + QLatin1Char('/') + GlobalX::FileBaseName(path) + suffix;
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

QString BackupName(const QString &sourcePath, const QDateTime &when)
{
    // In Qt's format MM is the month and mm the minutes. The stamp has no seconds, so two runs
    // within one minute get the same name and the second backup is refused.
    return WithNameSuffix(sourcePath, QLatin1Char('_') + when.toString(QStringLiteral("ddMMyy_HHmm")));
}

void CopyToBackup(const QString &workingPath, const QString &backupPath)
{
    DatabaseFiles::CopyToNewFile(workingPath, backupPath);
}

} // namespace FDDWorkingFiles

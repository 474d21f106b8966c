// File tests, deletion and path texts.
#include "common/FilesAndPaths.h"

#include "common/CommandLine.h"
#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/Publics.h"
#include "common/ServerAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace GlobalX {

namespace {

// Holds for the whole process; while it is empty, MyDocumentsFolder looks for the folder itself.
QString gDocumentsOverride;

// Both separators count on every platform, since stored paths may be in Windows or Linux form.
bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// A drive prefix "X:" as Windows texts carry it.
bool hasDrive(const QString &path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}

qsizetype firstSeparator(const QString &path)
{
    for (qsizetype i = 0; i < path.size(); ++i)
        if (isSeparator(path.at(i)))
            return i;
    return -1;
}

qsizetype lastSeparator(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path.at(i)))
            return i;
    return -1;
}

bool hasWildcards(const QString &name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// A file that is already gone counts as removed, for instance when another process deleted it
// first. Only a file that still exists after the failed attempt raises error 70.
void removeOne(const QString &path)
{
    QFile f(path);
    if (f.remove())
        return;
    if (!QFileInfo::exists(path))
        return;
    throw CxError(CxErr::PermissionDenied, QString(), QString());
}

} // namespace

// Resolves a relative path against the current folder: in /home/u/jobs, "../a.cxb" becomes
// "/home/u/a.cxb". Addresses and absolute paths come back exactly as given, outer blanks included.
// Drive and backslash forms are tested by hand because Qt on Linux takes them for relative paths.
QString AbsoluteDatabasePath(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() || IsServerPath(trimmed) || MainModule::IsUrl(trimmed) || hasDrive(trimmed) ||
        trimmed.startsWith(QLatin1Char('\\')) || !QDir::isRelativePath(trimmed))
        return path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(trimmed));
}

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// A missing folder raises error 76, but a missing file, or a pattern that matches nothing, passes
// silently.
void DeleteFile(const QString &path)
{
    if (path.isEmpty())
        return;
    const qsizetype sep = lastSeparator(path);
    const QString folder = sep >= 0 ? path.left(sep + 1) : QString();
    const QString name = path.mid(sep + 1);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        throw CxError(CxErr::PathNotFound);
    if (!hasWildcards(name)) {
        if (FileExists(path))
            removeOne(path);
        return;
    }
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // The names are collected before the first removal. Folders are not listed, and Qt matches the
    // pattern without regard to case, so "*.tmp" also takes "A.TMP". The first file that cannot be
    // removed throws and leaves the later matches in place.
    const QStringList matches = dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &match : matches)
        removeOne(dir.filePath(match));
}

// Counts from 1, with 0 for no separator: "/a/b.c" gives 3. The result is therefore also the
// 0-based index at which the file name starts.
int LastBackslashPosition(const QString &path)
{
    return static_cast<int>(lastSeparator(path)) + 1;
}

// Also counts from 1, with 0 for no extension. A dot that lies in a folder name does not count: in
// "a.b/c" the dot is at 2 and the separator at 4, so the result is 0.
int ExtensionDotPosition(const QString &path)
{
    const int from = std::max(LastBackslashPosition(path), 1);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot + 1 >= from ? static_cast<int>(dot) + 1 : 0;
}

QString FileExtension(const QString &path)
{
    const int dot = ExtensionDotPosition(path);
    // The dot's position counted from 1 is the 0-based index of the character after it: "x.cxb"
    // gives 2, and mid(2) is "cxb".
    return dot > 0 ? path.mid(dot) : QString();
}

// Only the last extension is cut: "C:\Data\job.v2.cxb" gives "job.v2". A name that is nothing but
// an extension, such as ".cfg", gives an empty text. A server address has no base name, and
// outside developer mode asking for one is reported.
QString FileBaseName(const QString &path)
{
    if (IsServerPath(path)) {
        if (DebugMod::DeveloperMode) {
            if (DebugMod::IdeMode)
                Publics::BreakInIDE();
        } else {
            WER::ReportAssert(false, QStringLiteral("GX82738271837"));
        }
        return QString();
    }
    if (path.trimmed().isEmpty())
        return QString();
    qsizetype start = lastSeparator(path) + 1;
    // In "C:job.cxb" no separator ends the folder part, so the name starts after the colon.
    if (start == 0 && hasDrive(path))
        start = 2;
    const int dot = ExtensionDotPosition(path);
    const qsizetype end = dot > 0 ? dot - 1 : path.size();
    return end > start ? path.mid(start, end - start) : QString();
}

// The extension is passed without its dot: "C:\Data", "job" and "cxb" give "C:\Data\job.cxb". A
// folder that already ends in a separator gets no second one.
QString MakeFilePath(const QString &folder, const QString &name, const QString &extension)
{
    WER::ReportAssert(!name.trimmed().isEmpty(), QStringLiteral("GL0911"));
    WER::ReportAssert(!folder.trimmed().isEmpty(), QStringLiteral("GL0911"));
    QString path = folder.trimmed();
    if (path.isEmpty() || !isSeparator(path.back())) {
        // A folder written in Windows form keeps its own separator.
        const bool windowsForm = path.contains(QLatin1Char('\\')) && !path.contains(QLatin1Char('/'));
        path += windowsForm ? QLatin1Char('\\') : QLatin1Char('/');
    }
    path += name;
    const QString ext = extension.trimmed();
    if (!ext.isEmpty())
        path += QLatin1Char('.') + ext;
    return path;
}

// Works on the text alone and returns the folder without its closing separator: "/home/a/x.cxb"
// gives "/home/a", "C:\x.cxb" gives "C:", "/x" gives "/", and a bare name gives an empty text.
QString FolderOfPath(const QString &path)
{
    qsizetype end = firstSeparator(path);
    if (end < 0) {
        if (!hasDrive(path))
            return QString();
        // In "C:name" the colon ends the folder part, so the result is "C:".
        end = 1;
    }
    const qsizetype last = lastSeparator(path);
    if (last > end)
        end = last;
    QString folder = path.left(end + 1);
    // The Linux root is a folder of its own; a Windows text "\name" has none.
    if (folder == QLatin1String("/"))
        return folder;
    // A single character here is a lone backslash, from a text such as "\name".
    const bool longEnough = folder.size() > 1;
    WER::ReportAssert(longEnough, QStringLiteral("GL9091"));
    if (!longEnough)
        return QString();
    if (isSeparator(folder.back()))
        folder.chop(1);
    return folder;
}

// An existing file gets its absolute folder even when the path is relative; otherwise the folder
// is cut from the text, so a bare name that does not exist gives an empty result.
QString FolderOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        return info.absolutePath();
    return FolderOfPath(path);
}

// Keeps the extension, unlike FileBaseName, and demands an existing file.
QString ShortFileName(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw CxError(CxErr::FileNotFound);
    return info.fileName();
}

QString ShortFolderPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        throw CxError(CxErr::PathNotFound);
    return info.absoluteFilePath();
}

QString MyDocumentsFolder(void *)
{
    if (!gDocumentsOverride.isEmpty())
        return gDocumentsOverride;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Many Linux accounts have no documents folder; the home folder stands in.
    if (!docs.isEmpty() && QFileInfo(docs).isDir())
        return docs;
    return QDir::homePath();
}

// An empty text takes the override away again.
void SetDocumentsFolderOverride(const QString &folder)
{
    gDocumentsOverride = folder;
}

// Finds a file whose stored name may differ in case, as Linux tells "Job.cxb" from "job.CXB". The
// exact name wins; otherwise the first entry in the listing's order that matches is returned with
// its spelling on disk. Subfolders match too, and an empty result means nothing was found.
QString LocateNamedFile(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    if (!dir.exists())
        return QString();
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

} // namespace GlobalX

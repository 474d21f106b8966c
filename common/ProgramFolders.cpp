// Program, data, autosave and temporary folders and the default database path.
#include "common/ProgramFolders.h"

#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace GlobalX {

namespace {

// Works out where the program finds its files and where it writes, and holds the folder and file
// helpers these paths rest on. Data and Templates hang off ProgramFolder; the common data and
// autosave folders hang off the data root, under the product title, and are created when asked
// for. Temporary files go to a folder private to the user. Both overrides are process-wide and
// read anew at each call, so they must be set before a path is asked for and kept.
QString gProgramFolderOverride;
QString gDataRootOverride;

QString installedDataFolder()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    // Installed as <prefix>/bin/cibolux: the data lives in <prefix>/share/cibolux.
    if (QFileInfo(exeDir).fileName() == QLatin1String("bin")) {
        const QString share = QDir(exeDir).absoluteFilePath(QStringLiteral("../share/cibolux"));
        if (QFileInfo(share).isDir())
            return QDir::cleanPath(share);
    }
    return exeDir;
}

// A folder the system names itself, found in any letter case; the exact name
// when no such entry exists yet.
QString namedSubfolder(const QString &folder, const QString &name)
{
    const QString found = LocateNamedFile(folder, name);
    return found.isEmpty() ? folder + QLatin1Char('/') + name : found;
}

QString dataRoot()
{
    if (!gDataRootOverride.isEmpty())
        return gDataRootOverride;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The test comes first because CreateFolder, when not quiet, throws for a folder that already
// exists. It makes one level only, so the parent must be there.
QString ensureLevel(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        Win32API::CreateFolder(folder, false);
    return folder;
}

// The root is made with all its parents, the levels below it one by one from the top, and a
// failure there throws to the caller. The title is one of the levels, so each variant has its own
// tree, such as "Ombrix Software/Menuvo/AutoSave" under the root.
QString productDataFolder(const QString &leaf, const QString &emptyTag, const QString &missingTag)
{
    const QString root = dataRoot();
    WER::ReportAssert(!root.isEmpty(), emptyTag);
    QDir().mkpath(root);
    WER::ReportAssert(QFileInfo(root).isDir(), missingTag);
    QString folder = ensureLevel(root + QStringLiteral("/Ombrix Software"));
    folder = ensureLevel(folder + QLatin1Char('/') + ProductTitle());
    return ensureLevel(folder + QLatin1Char('/') + leaf);
}

} // namespace

void SetProgramFolderOverride(const QString &folder)
{
    gProgramFolderOverride = folder;
}

void SetDataRootOverride(const QString &folder)
{
    gDataRootOverride = folder;
}

QString ProgramFolder()
{
    QString folder = gProgramFolderOverride.isEmpty() ? installedDataFolder() : gProgramFolderOverride;
    WER::ReportAssert(!folder.isEmpty(), QStringLiteral("CXG7676"));
    // The size test keeps a bare "/" from becoming an empty path.
    if (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    if (DebugMod::IdeMode && LocateNamedFile(folder, QStringLiteral("Data")).isEmpty()) {
        // A development run from a build folder takes the release folder beside it,
        // when there is one.
        QDir dir(folder);
        // Two levels up, then down: from /src/build/debug the folder tried is /src/release. If
        // that is no directory, the first choice stands.
        if (dir.cdUp() && dir.cdUp()) {
            const QString release = dir.absoluteFilePath(QStringLiteral("release"));
            if (QFileInfo(release).isDir())
                folder = release;
        }
    }
    return folder;
}

QString DataFolder()
{
    return namedSubfolder(ProgramFolder(), QStringLiteral("Data"));
}

QString TemplatesFolder()
{
    return namedSubfolder(ProgramFolder(), QStringLiteral("Templates"));
}

QString WordPublisherFolder()
{
    if (DebugMod::IdeMode)
        return ProgramFolder() + QStringLiteral("/Word97Publisher");
    return ProgramFolder();
}

QString CommonDataFolder()
{
    return productDataFolder(QStringLiteral("Data"), QStringLiteral("GX9849843"), QStringLiteral("GX9849843345"));
}

QString AutoSaveFolder()
{
    return productDataFolder(QStringLiteral("AutoSave"), QStringLiteral("GX98498433"),
                             QStringLiteral("GX98498433454"));
}

// Names the same folder as AutoSaveFolder without creating or checking anything, so asking for it
// leaves the disk untouched.
QString AutoSaveFolderPath()
{
    return dataRoot() + QStringLiteral("/Ombrix Software/") + ProductTitle() + QStringLiteral("/AutoSave");
}

QString DataRoot()
{
    return dataRoot();
}

QString TemporaryFolderPath()
{
    QString folder = Win32API::TempFolder();
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace GlobalX

namespace Win32API {

namespace {

// A folder is ours when it is a real directory (not a link) owned by this user;
// it is then made private to us.
bool claimPrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is let through here, as it may be ours from an earlier run; the checks
    // below decide.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    // lstat describes the entry itself, so a link to a directory fails the S_ISDIR test; stat
    // would follow the link.
    if (::lstat(native.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // Only the group and other bits count: 0755 leaves 0055 and is tightened, 0700 leaves 0 and
    // needs no chmod.
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

// Remembers the fallback folder made for each temporary base, so later calls in the same run get
// the same folder.
std::map<QString, QString> &privateFallbacks()
{
    static std::map<QString, QString> m;
    return m;
}

} // namespace

QString TempFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty())
        return QString();
    const QString preferred = base + QStringLiteral("/cibolux-") + QString::number(::geteuid());
    if (claimPrivateFolder(preferred))
        return preferred + QLatin1Char('/');
    // Someone else holds that name: a fresh private folder for this run instead.
    auto &fallbacks = privateFallbacks();
    auto it = fallbacks.find(base);
    // The remembered folder is claimed again at each use: if it was removed meanwhile, the claim
    // makes it anew, and if the claim fails, a new folder takes its place in the map.
    if (it != fallbacks.end() && claimPrivateFolder(it->second))
        return it->second + QLatin1Char('/');
    // mkdtemp writes the name it chose over the six X characters, so it needs this writable
    // buffer, which is then decoded as the result.
    QByteArray pattern = QFile::encodeName(preferred + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(pattern.data()) == nullptr)
        return QString();
    const QString made = QFile::decodeName(pattern);
    fallbacks[base] = made;
    return made + QLatin1Char('/');
}

QString StripTrailingBackslash(const QString &path)
{
    QString p = path.trimmed();
    // At most one separator goes, and a lone "/" stays: "/a/" gives "/a", "/a//" gives "/a/".
    if (p.size() > 1 && (p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/'))))
        p.chop(1);
    return p;
}

QString DatabaseExtension()
{
    return MainModule::ProductId() == MainModule::CiboluxProductId ? QStringLiteral("CXB") : QStringLiteral("MVB");
}

QString DefaultDatabasePath()
{
    QString path = ReadSetting(QString(), QStringLiteral("DatabasePath"), Variant(QString()), SettingType::Text);
    if (path.isEmpty())
        path = ReadMachineSetting(QString(), QStringLiteral("DatabasePath"), QString());
    if (path.isEmpty() || !GlobalX::FileExtension(path).isEmpty())
        return path;
    // A path that names a file without an extension only gains the product's: "/d/food" becomes
    // "/d/food.CXB" for Cibolux.
    if (!GlobalX::FileBaseName(path).isEmpty())
        return path + QLatin1Char('.') + DatabaseExtension();
    const QChar separator = path.back();
    path.chop(1);
    return path + separator + QStringLiteral("Menuvo.") + DatabaseExtension();
}

// The first non-empty answer wins: the user's setting, then the machine's, then the documents
// folder.
QString DefaultFolder(void *ownerWindow)
{
    QString folder = GetRegValue(RegRoot::CurrentUser, ProductKey(), QStringLiteral("DefaultFolder"), Variant(QString()))
                         .ToString();
    if (folder.isEmpty())
        folder = GetRegValue(RegRoot::LocalMachine, ProductKey(), QStringLiteral("DefaultFolder"), Variant(QString()))
                     .ToString();
    if (folder.isEmpty())
        folder = GlobalX::MyDocumentsFolder(ownerWindow);
    return StripTrailingBackslash(folder);
}

bool FolderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// An existing folder counts as a failure, because mkdir refuses it. When not quiet, the error
// tells a missing parent (PathNotFound) from other causes; when quiet, the caller must check for
// itself.
void CreateFolder(const QString &path, bool quiet)
{
    if (QDir().mkdir(path))
        return;
    if (quiet)
        return;
    const QFileInfo info(path);
    if (info.exists())
        throw CxError(CxErr::PathFileAccessError);
    if (!QFileInfo(info.absolutePath()).isDir())
        throw CxError(CxErr::PathNotFound);
    throw CxError(CxErr::PathFileAccessError);
}

QString FolderName(const QString &path)
{
    // The separator must go first, as QFileInfo gives an empty fileName for a path ending in one.
    const QFileInfo info(StripTrailingBackslash(path));
    if (!info.isDir()) {
        WER::ReportAssert(false, QStringLiteral("FS988-") + CxError::StandardDescription(CxErr::PathNotFound));
        return QString();
    }
    return info.fileName();
}

void CopyFile(const QString &source, const QString &destination, bool overwrite)
{
    QFile in(source);
    if (!QFileInfo(source).isFile())
        throw CxError(CxErr::FileNotFound);
    if (QFileInfo::exists(destination) && !overwrite)
        throw CxError(CxErr::FileAlreadyExists);
    if (!in.open(QIODevice::ReadOnly))
        throw CxError(CxErr::PermissionDenied);
    // The copy replaces the destination only once it is complete.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        throw CxError(CxErr::PathFileAccessError);
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // read returns an empty block on an error as well as at the end, so the error state tells
        // them apart.
        if (chunk.isEmpty() && in.error() != QFile::NoError)
            throw CxError(CxErr::DeviceIOError);
        if (out.write(chunk) != chunk.size())
            throw CxError(CxErr::DeviceIOError);
    }
    // Until commit the data sits in a temporary file; a throw before this point discards it and
    // leaves an existing destination as it was.
    if (!out.commit())
        throw CxError(CxErr::DeviceIOError);
}

} // namespace Win32API

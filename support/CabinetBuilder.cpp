// A build in the order the user sees it on the build page: the tree prepared,
// each chosen file copied in, the cabinet packed next to its target, read back
// and renamed over the target, so that a cabinet that failed never replaces
// one that stood, and the tree and the unfinished cabinet go whatever happens.
#include "support/CabinetBuilder.h"

#include "calcbinding/CalcLib.h"
#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "support/CabinetWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kCabinetDataFolder = QStringLiteral("Data");
const QString kCabinetDatabasesFolder = QStringLiteral("Databases");

// The runtime's error for a failed file operation, by the system's error code.
CxError cabinetFileError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return CxError(CxErr::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
        return CxError(CxErr::PermissionDenied);
    case ENOSPC:
    case EDQUOT:
        return CxError(CxErr::DiskFull);
    default:
        return CxError(CxErr::PathFileAccessError);
    }
}

// Why no new file can be made in the folder.
CxError cabinetFolderError(const QString &folder)
{
    const QByteArray native = QFile::encodeName(folder);
    if (!QFileInfo(folder).isDir())
        return CxError(CxErr::PathNotFound);
    if (::access(native.constData(), W_OK | X_OK) != 0)
        return cabinetFileError(errno);
    return CxError(CxErr::PathFileAccessError);
}

// The mode a new cabinet gets: that of the file it replaces, else what the
// user's file-creation mask leaves of read and write for everyone.
mode_t cabinetFileMode(const QString &target)
{
    struct stat existing {};
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 0777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folders a cabinet's read-back lists ("Data\;Databases\;"), by name.
QStringList cabinetFolderParts(const QString &list)
{
    QStringList folders;
    for (QString part : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        while (part.endsWith(QLatin1Char('\\')) || part.endsWith(QLatin1Char('/')))
            part.chop(1);
        folders << part;
    }
    return folders;
}

bool cabinetListsFolder(const QStringList &parts, const QString &folder)
{
    for (const QString &part : parts)
        if (part.compare(folder, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString componentSourcePath(const CabinetComponent &component)
{
    const QString file = CabinetBuilder::ComponentEntryName(component.name);
    const QString found = GlobalX::LocateNamedFile(component.folder, file);
    return found.isEmpty() ? QDir(component.folder).filePath(file) : found;
}

} // namespace

QString CabinetBuilder::TargetPath(const QString &cabinetPath)
{
    if (GlobalX::FileExtension(cabinetPath).compare(QLatin1String("CXC"), Qt::CaseInsensitive) == 0)
        return cabinetPath;
    return cabinetPath + QStringLiteral(".CXC");
}

QString CabinetBuilder::ComponentEntryName(const QString &componentName)
{
    return componentName + QStringLiteral(".CXS");
}

QString CabinetBuilder::DatabaseEntryName(const QString &databasePath)
{
    return GlobalX::FileBaseName(databasePath) + QStringLiteral(".CXB");
}

void CabinetBuilder::AddDatabaseFile(const QString &path)
{
    databases_.push_back({path, true});
    WER::ReportAssert(databases_.size() == 1, QStringLiteral("CSW981"));
}

void CabinetBuilder::BuildComponentCabinet(const QString &componentName, const QString &path)
{
    components_ = {{componentName, GlobalX::CommonDataFolder(), true, 0}};
    databases_.clear();
    cabinetPath_ = path;
    BuildCabinet();
}

void CabinetBuilder::changed()
{
    if (host_)
        host_->BuildPageChanged(page_);
}

void CabinetBuilder::advance()
{
    page_.progress = std::min(page_.progress + 1, CabinetBuildPage::ProgressMax);
}

void CabinetBuilder::copyIntoTree(const QString &source, const QString &treeFolder, const QString &name)
{
    try {
        Win32API::CopyFile(source, QDir(treeFolder).filePath(name), true);
    } catch (const CxError &e) {
        // The runtime's text alone would not say which file was missing.
        throw CxError(e.Number(), e.Description() + QStringLiteral(": ") + source, e.Source());
    }
}

void CabinetBuilder::BuildCabinet()
{
    QWidget *busyWindow = host_ ? host_->BusyWindow() : nullptr;
    GlobalX::SetBusy(busyWindow, true);
    // A build that raises still gives the hourglass and the buttons back, so the
    // wizard can be closed.
    struct Ending {
        CabinetBuilder *builder;
        QWidget *busyWindow;
        bool done = false;
        ~Ending()
        {
            if (done)
                return;
            GlobalX::SetBusy(busyWindow, false);
            builder->page_.status.clear();
            builder->page_.cancelEnabled = false;
            builder->page_.nextCaption = QStringLiteral("&Close");
            builder->page_.nextEnabled = true;
            builder->changed();
        }
    } ending{this, busyWindow};

    if (host_)
        host_->ShowBuildPage();
    page_.nextEnabled = page_.previousEnabled = page_.finishEnabled = page_.cancelEnabled = false;
    page_.nextCaption.clear();
    page_.status = QStringLiteral("Preparing data...");
    page_.progressShown = true;
    page_.progress = 0;
    changed();

    const QString temporaryFolder = Win32API::StripTrailingBackslash(Win32API::TempFolder());
    if (temporaryFolder.isEmpty())
        throw CxError(CxErr::PathNotFound, QStringLiteral("No temporary folder can take the cabinet's files."));
    // A tree of its own for every build, readable by this user only.
    QTemporaryDir tree(temporaryFolder + QStringLiteral("/CXXXXXXX"));
    if (!tree.isValid())
        throw cabinetFolderError(temporaryFolder);
    advance();
    const QString dataFolder = tree.filePath(kCabinetDataFolder);
    const QString databasesFolder = tree.filePath(kCabinetDatabasesFolder);
    QDir().mkdir(dataFolder);
    QDir().mkdir(databasesFolder);

    std::vector<CabinetWriter::Entry> entries;
    const auto addEntry = [&entries](const QString &folderName, const QString &name, const QString &treePath) {
        const std::string stored = (folderName + QLatin1Char('\\') + name).toStdString();
        for (const CabinetWriter::Entry &entry : entries)
            if (entry.name == stored)
                return; // copied over the earlier file of that name
        entries.push_back({stored, QFile::encodeName(treePath).toStdString()});
    };
    bool withData = false;
    bool withDatabases = false;
    for (const CabinetComponent &component : std::as_const(components_)) {
        if (!component.selected)
            continue;
        // Only data sources are packed; a recipe folder has no file to copy.
        WER::ReportAssert(component.itemData == 0, QStringLiteral("X93441"));
        if (component.itemData != 0)
            continue;
        page_.status = QStringLiteral("Copying ") + component.name + QStringLiteral("...");
        changed();
        const QString name = ComponentEntryName(component.name);
        copyIntoTree(componentSourcePath(component), dataFolder, name);
        addEntry(kCabinetDataFolder, name, QDir(dataFolder).filePath(name));
        withData = true;
        advance();
        changed();
    }
    for (const CabinetDatabase &database : std::as_const(databases_)) {
        if (database.selected) {
            page_.status = QStringLiteral("Copying ") + GlobalX::FileBaseName(database.path) + QStringLiteral("...");
            changed();
            const QString name = DatabaseEntryName(database.path);
            copyIntoTree(database.path, databasesFolder, name);
            addEntry(kCabinetDatabasesFolder, name, QDir(databasesFolder).filePath(name));
            withDatabases = true;
        }
        advance();
        changed();
    }

    if (entries.empty()) {
        ending.done = true;
        GlobalX::SetBusy(busyWindow, false);
        page_.status = QStringLiteral("No files were found: cabinet file cannot be built.");
        page_.progressShown = false;
        page_.nextCaption = QStringLiteral("&Finish");
        page_.nextEnabled = true;
        page_.cancelEnabled = true;
        changed();
        return;
    }

    page_.status = QStringLiteral("Building cabinet file...");
    changed();
    const QString target = TargetPath(cabinetPath_);
    const bool built = packInPlace(entries, target, withData, withDatabases);
    tree.remove();
    page_.status.clear();
    changed();

    if (built && host_ && host_->IsBuildShown())
        GlobalX::InformationBox(QStringLiteral("Cibolux cabinet file ") + GlobalX::FileBaseName(target) +
                                QStringLiteral(" created in ") + GlobalX::FolderOfFile(target) + QLatin1Char('.'));
    ending.done = true;
    page_.cancelEnabled = false;
    page_.nextCaption = QStringLiteral("&Close");
    page_.nextEnabled = true;
    GlobalX::SetBusy(busyWindow, false);
    changed();
}

// The cabinet is written under a fresh name beside its target, so the rename
// that puts it in place stays on one file system and replaces the target in
// one step. Failures are told here, with their reason; false then.
bool CabinetBuilder::packInPlace(const std::vector<CabinetWriter::Entry> &entries, const QString &target,
                                 bool withData, bool withDatabases)
{
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    QTemporaryFile part(folder + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    if (!part.open()) {
        GlobalX::ErrorBox(cabinetFolderError(folder).Description());
        return false;
    }
    const std::string failure = CabinetWriter::WriteMszip(part.handle(), entries);
    if (!failure.empty()) {
        GlobalX::ErrorBox(QStringLiteral("The cabinet file could not be written: ") + QString::fromStdString(failure));
        return false;
    }
    if (::fchmod(part.handle(), cabinetFileMode(target)) != 0 || ::fsync(part.handle()) != 0) {
        GlobalX::ErrorBox(cabinetFileError(errno).Description());
        return false;
    }
    page_.progress = page_.progress >= CabinetBuildPage::ProgressMax - 1 ? CabinetBuildPage::ProgressMax
                                                                          : CabinetBuildPage::ProgressMax - 1;
    changed();

    // Read back as the installer will read it.
    int16_t count = 0;
    int16_t code = 0;
    QString list;
    QString text;
    try {
        CalcLib::CABGetFolders(part.fileName(), count, list, code, text);
    } catch (const CxError &e) {
        GlobalX::ErrorBox(QStringLiteral("The cabinet file could not be read back: ") + e.Description());
        return false;
    }
    const QStringList parts = cabinetFolderParts(list);
    if (code != 0 || (withData && !cabinetListsFolder(parts, kCabinetDataFolder)) ||
        (withDatabases && !cabinetListsFolder(parts, kCabinetDatabasesFolder))) {
        const QString reason = code != 0 ? text.trimmed() : QStringLiteral("its folders are not those packed.");
        GlobalX::ErrorBox(QStringLiteral("The cabinet file could not be read back: ") + reason);
        return false;
    }

    part.close();
    if (::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        GlobalX::ErrorBox(cabinetFileError(errno).Description());
        return false;
    }
    part.setAutoRemove(false);
    advance();
    changed();
    return true;
}

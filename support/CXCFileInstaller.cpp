// The cabinet installer. A cabinet is extracted whole into a fresh folder (mode
// 0700) in the per-user temporary folder before anything is copied into place, so
// an entry the library refuses (an absolute name, one that climbs out) stops the
// run before any file is installed; a database's journal packed beside it is
// judged, every data source is then read through in bounded memory and every
// database checked, so that a damaged one, or one packed in the middle of a
// change, is refused before anything of the cabinet is installed. Folder names and extensions ignore letter case, since
// cabinets come from Windows. A file of another type, or another data source's
// name, is named in a message and the run goes on with the others, but the
// installation then counts as failed, so it is never announced as a success.
#include "support/CXCFileInstaller.h"

#include "calcbinding/CalcLib.h"
#include "common/CxError.h"
#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/ShellServices.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "datasources/ExtDir.h"
#include "datasources/cxsdrv.h"
#include "session/DatabaseFiles.h"
#include "support/InstallerDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace CXCFileInstaller {

namespace {

const QString kCabinstBlankLine = QStringLiteral("\r\n\r\n");
// Ordinary and hidden files: nothing the cabinet carried is passed over unseen.
constexpr int16_t kCabinstListedFiles = 2;

QString cabinstComponentTitle()
{
    return GlobalX::SubstituteProductName(QString::fromLatin1(ComponentTitle));
}

bool cabinstHasExtension(const QString &path, const char *extension)
{
    return QFileInfo(path).suffix().compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

// A folder of the extraction folder by its exact name, else in any letter case;
// "" when there is none.
QString cabinstNamedFolder(const QString &parent, const QString &name)
{
    const QString found = GlobalX::LocateNamedFile(parent, name);
    return !found.isEmpty() && QFileInfo(found).isDir() ? found : QString();
}

QStringList cabinstFilesOf(const QString &folder)
{
    ExtDir files;
    files.FindFor(folder, QStringLiteral("*"), kCabinstListedFiles);
    QStringList paths;
    for (int16_t i = 0; i < files.count(); ++i)
        paths << files.file(i);
    return paths;
}

void cabinstRefuseFileType(const QString &name)
{
    GlobalX::ShowError(name + QStringLiteral(" cannot be installed.") + kCabinstBlankLine +
                       QStringLiteral("This version of the installer ") +
                       QStringLiteral("does not support files of this type."));
}

void cabinstReportFailedFile(const QString &name, const CxError &error)
{
    GlobalX::ShowError(name + QStringLiteral(" could not be installed.") + kCabinstBlankLine + error.Description());
}

bool cabinstNameIsTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

struct CabinstDataSourceFacts {
    int32_t id = 0;
    int16_t revision = 0;
};

// Reading raises a CxError for a file that is no data source.
CabinstDataSourceFacts cabinstReadFacts(const QString &path)
{
    cxsdrv reader;
    reader.Init(path, false, false);
    return {reader.id(), reader.Revision()};
}

// The cabinet's data source, read a piece at a time as the check read it, so
// that its facts cost no more memory than the check did.
CabinstDataSourceFacts cabinstCheckedFacts(const QString &path)
{
    cxsdrv reader;
    reader.InitChecked(path);
    return {reader.id(), reader.Revision()};
}

QString cabinstFactsText(const CabinstDataSourceFacts &facts)
{
    return QStringLiteral("ID %1, revision %2.").arg(facts.id).arg(facts.revision);
}

// Another data source has the file's name: the installed file is never
// overwritten and this one is not installed.
void cabinstRefuseOtherDataSource(const QString &name, const CabinstDataSourceFacts &installed,
                                  const CabinstDataSourceFacts &incoming)
{
    const QString crlf = QStringLiteral("\r\n");
    GlobalX::ShowError(QStringLiteral("The data source ") + name + QStringLiteral(" cannot be installed.") +
                       kCabinstBlankLine + QStringLiteral("Another data source with the same name ") + crlf +
                       QStringLiteral("but with a different ID is already installed.") + crlf +
                       QStringLiteral("Installed: ") + cabinstFactsText(installed) + crlf +
                       QStringLiteral("In the cabinet: ") + cabinstFactsText(incoming));
}

enum class CabinstPlaced { Copied, NewerKept, Refused };

// One data-source file into the destination; Refused when another data source
// has its name. Errors of the copy or of reading either file reach the caller.
CabinstPlaced cabinstInstallDataSource(const QString &source, const QString &destinationFolder)
{
    const QString name = QFileInfo(source).fileName();
    const QString target = destinationFolder + QLatin1Char('/') + name;
    if (!GlobalX::FileExists(target)) {
        Win32API::CopyFile(source, target, true);
        return CabinstPlaced::Copied;
    }
    const CabinstDataSourceFacts installed = cabinstReadFacts(target);
    const CabinstDataSourceFacts incoming = cabinstCheckedFacts(source);
    if (installed.id != incoming.id) {
        cabinstRefuseOtherDataSource(name, installed, incoming);
        return CabinstPlaced::Refused;
    }
    // The same data source: an older revision never replaces a newer one, which
    // stays installed.
    if (incoming.revision < installed.revision)
        return CabinstPlaced::NewerKept;
    Win32API::CopyFile(source, target, true);
    return CabinstPlaced::Copied;
}

// What one cabinet's installation came to: how many of its components are now
// in place, and their files, for the closing message to name.
struct CabinstCount {
    int installed = 0;
    QStringList copied;    // data sources and the database, by file name
    QStringList newerKept; // data sources already installed in a newer revision
};

bool cabinstInstallDataSources(const QString &sourceFolder, const QString &destinationFolder, CabinstCount &count)
{
    bool allInstalled = true;
    for (const QString &file : cabinstFilesOf(sourceFolder)) {
        const QString name = QFileInfo(file).fileName();
        if (!cabinstHasExtension(file, "CXS")) {
            cabinstRefuseFileType(name);
            allInstalled = false;
            continue;
        }
        try {
            switch (cabinstInstallDataSource(file, destinationFolder)) {
            case CabinstPlaced::Copied:
                ++count.installed;
                count.copied << name;
                break;
            case CabinstPlaced::NewerKept:
                ++count.installed;
                count.newerKept << name;
                break;
            case CabinstPlaced::Refused: break;
            }
        } catch (const CxError &error) {
            cabinstReportFailedFile(name, error);
            allInstalled = false;
        }
    }
    return allInstalled;
}

// A data source is read through, every food's record included, a piece at a
// time, whatever size it has or its fields claim; the reader's error, which
// names the data source, is raised for any damage, and for records that are
// not what its header declares.
void cabinstReadWhole(const QString &file)
{
    cxsdrv reader;
    reader.InitChecked(file);
}

// A database is opened read-only and checked whole by the data layer, as an open
// that offers the repair checks it; 3049 or 3343 for any damage.
void cabinstCheckDatabase(const QString &file)
{
    const std::shared_ptr<MyDatabase> database = DAODBEngine::OpenDatabase(file, false, true);
    try {
        database->CheckIntegrity();
    } catch (...) {
        database->CloseDB();
        throw;
    }
    database->CloseDB();
}

// What SQLite keeps beside a database file while it changes it: the journal
// of what a change replaced, the write-ahead log of changes not yet written
// into the file, and the log's index.
constexpr const char *kCabinstCompanions[] = {"-journal", "-wal", "-shm"};

// Whether an open of the database would play the companion into it: a journal
// that is not empty and whose header is not zeroed (SQLite takes one that
// begins with a zero byte for no journal at all), a log with more than its
// 32-byte header.
bool cabinstHoldsAChange(const QString &file, const char *suffix)
{
    if (qstrcmp(suffix, "-wal") == 0)
        return QFileInfo(file).size() > 32;
    if (qstrcmp(suffix, "-journal") != 0)
        return false;
    QFile bytes(file);
    char first = 0;
    // One that cannot be read is taken for one that holds a change: nothing of
    // the database is then installed that might be half of one.
    if (!bytes.open(QIODevice::ReadOnly))
        return true;
    return bytes.read(&first, 1) == 1 && first != 0;
}

// A journal or log beside a database of the cabinet is no component: it is
// never installed, nor left beside the database for the check's open to meet.
// One that holds a change means the database was packed in the middle of it,
// so that the file as packed may hold only part of the change: the cabinet is
// refused, naming both, before anything is installed. One that holds nothing
// is let go, and the database is checked and installed as it stands.
bool cabinstSettleCompanions(const QString &cabinetPath, const QString &databasesFolder)
{
    const QStringList files = cabinstFilesOf(databasesFolder);
    for (const QString &database : files) {
        if (!cabinstHasExtension(database, "CXB"))
            continue;
        const QString name = QFileInfo(database).fileName();
        for (const char *suffix : kCabinstCompanions) {
            const QString companionName = name + QLatin1String(suffix);
            for (const QString &file : files) {
                if (QFileInfo(file).fileName().compare(companionName, Qt::CaseInsensitive) != 0)
                    continue;
                const QString found = QFileInfo(file).fileName();
                if (cabinstHoldsAChange(file, suffix)) {
                    const bool journal = qstrcmp(suffix, "-journal") == 0;
                    const QString said =
                        journal ? QStringLiteral(" was packed in the middle of a change: the journal ") + found +
                                      QStringLiteral(" beside it holds what the change replaced.")
                                : QStringLiteral(" was packed with changes not yet written into it: they are in "
                                                 "the log ") +
                                      found + QStringLiteral(" beside it.");
                    const QString why = journal ? QStringLiteral("As packed, the database may hold only part of "
                                                                 "that change.")
                                                : QStringLiteral("Without them, the database is not as its sender "
                                                                 "left it.");
                    GlobalX::ShowError(name + QStringLiteral(" in the cabinet ") + cabinetPath + said +
                                           QStringLiteral(" Nothing was installed.") + kCabinstBlankLine + why +
                                           QStringLiteral(" Ask the sender to open the database in Cibolux once "
                                                          "and close it, then to pack the cabinet again."),
                                       cabinstComponentTitle());
                    return false;
                }
                if (!QFile::remove(file)) {
                    GlobalX::ShowError(found + QStringLiteral(" in the cabinet ") + cabinetPath +
                                           QStringLiteral(" could not be set apart from its database. Nothing "
                                                          "was installed."),
                                       cabinstComponentTitle());
                    return false;
                }
            }
        }
    }
    return true;
}

// Every data source and database the cabinet would install, checked before any
// is: the first damaged one is named with its cause, and nothing is installed.
// Files of other types are left to the installation, which refuses them.
bool cabinstAllSound(const QString &cabinetPath, const QString &dataFolder, const QString &databasesFolder)
{
    struct Kind {
        const QString &folder;
        const char *extension;
        void (*check)(const QString &);
    };
    const Kind kinds[] = {{dataFolder, "CXS", cabinstReadWhole}, {databasesFolder, "CXB", cabinstCheckDatabase}};
    for (const Kind &kind : kinds) {
        if (kind.folder.isEmpty())
            continue;
        for (const QString &file : cabinstFilesOf(kind.folder)) {
            if (!cabinstHasExtension(file, kind.extension))
                continue;
            try {
                kind.check(file);
            } catch (const CxError &error) {
                // The engine names the file by its place in the extraction folder,
                // which the user never sees: it is the cabinet's file to them.
                const QString name = QFileInfo(file).fileName();
                QString cause = error.Description();
                cause.replace(file, name);
                GlobalX::ShowError(name + QStringLiteral(" in the cabinet ") + cabinetPath +
                                       QStringLiteral(" is damaged. Nothing was installed.") + kCabinstBlankLine +
                                       cause,
                                   cabinstComponentTitle());
                return false;
            }
        }
    }
    return true;
}

// What the closing message adds to its text: the files the installation put in
// place, and those it left because a newer revision is installed.
QString cabinstInstalledDetails(const CabinstCount &count)
{
    const QString crlf = QStringLiteral("\r\n");
    QStringList parts;
    if (!count.copied.isEmpty())
        parts << QStringLiteral("Installed: ") + count.copied.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (!count.newerKept.isEmpty())
        parts << QStringLiteral("Already installed in a newer revision, kept: ") +
                     count.newerKept.join(QStringLiteral(", ")) + QLatin1Char('.');
    return parts.join(crlf);
}

// The user names the database's new file; "" when cancelled. A name that exists
// is refused and the dialog shown again on it.
QString cabinstChooseDatabasePath(const QString &cabinetPath)
{
    InstallerDlg::SaveRequest request;
    request.folder = Win32API::DefaultFolder();
    request.proposedName = QFileInfo(cabinetPath).completeBaseName();
    request.filter = GlobalX::FileDialogFilter(GlobalX::FileKind::CiboluxDatabase);
    request.defaultExtension = QStringLiteral("CXB");
    QString chosen = InstallerDlg::ShowSave(request);
    while (!chosen.isEmpty() && cabinstNameIsTaken(chosen)) {
        GlobalX::ErrorBox(QStringLiteral("A file with this name already exists."));
        const QFileInfo refused(chosen);
        request.folder = refused.absolutePath();
        request.proposedName = refused.fileName();
        chosen = InstallerDlg::ShowSave(request);
    }
    return chosen;
}

// Each file of the "Databases" folder in turn; the last one decides the outcome.
bool cabinstInstallDatabases(const QString &folder, const QString &cabinetPath, QString &databasePath,
                             CabinstCount &count)
{
    bool succeeded = false;
    for (const QString &file : cabinstFilesOf(folder)) {
        const QString name = QFileInfo(file).fileName();
        if (!cabinstHasExtension(file, "CXB")) {
            cabinstRefuseFileType(name);
            succeeded = false;
            continue;
        }
        const QString chosen = cabinstChooseDatabasePath(cabinetPath);
        if (chosen.isEmpty()) {
            succeeded = false;
            continue;
        }
        try {
            DatabaseFiles::CopyToNewFile(file, chosen);
        } catch (const CxError &error) {
            cabinstReportFailedFile(name, error);
            succeeded = false;
            continue;
        }
        succeeded = true;
        ++count.installed;
        count.copied << QFileInfo(chosen).fileName();
        databasePath = chosen;
    }
    return succeeded;
}

bool cabinstExtractAndInstall(const QString &path, QString &databasePath, CabinstCount &count);

bool cabinstInstall(const QString &path, QString &databasePath, CabinstCount &count)
{
    const bool succeeded = cabinstExtractAndInstall(path, databasePath, count);
    // A cabinet whose every component was refused installed nothing: that is
    // no success, though each refusal alone does not fail the others.
    return succeeded && count.installed > 0;
}

} // namespace

bool InstallDataSources(const QString &sourceFolder, const QString &destinationFolder)
{
    CabinstCount count;
    return cabinstInstallDataSources(sourceFolder, destinationFolder, count);
}

bool ExtractAndInstall(const QString &path, QString &databasePath)
{
    CabinstCount count;
    return cabinstInstall(path, databasePath, count);
}

namespace {

bool cabinstExtractAndInstall(const QString &path, QString &databasePath, CabinstCount &count)
{
    databasePath.clear();
    const QString title = cabinstComponentTitle();
    if (path.trimmed().isEmpty()) {
        GlobalX::ShowError(QStringLiteral("No cabinet file was specified."), title);
        return false;
    }
    if (!GlobalX::FileExists(path)) {
        GlobalX::ShowError(QStringLiteral("Cannot install components.") + kCabinstBlankLine + QStringLiteral("File ") +
                               path + QStringLiteral(" not found."),
                           title);
        return false;
    }

    const QString unableToInstall = QStringLiteral("Unable to install component: ");
    const QString temporaryFolder = GlobalX::TemporaryFolderPath();
    if (temporaryFolder.isEmpty()) {
        GlobalX::ErrorBox(unableToInstall + CxError(CxErr::PathNotFound).Description());
        return false;
    }
    // Removed with everything extracted into it when the installation ends.
    QTemporaryDir extraction(temporaryFolder + QStringLiteral("/cabinet-XXXXXX"));
    if (!extraction.isValid()) {
        GlobalX::ErrorBox(unableToInstall + CxError(CxErr::PathFileAccessError).Description());
        return false;
    }
    const QString root = extraction.path();

    int16_t code = 0;
    QString errorText;
    try {
        CalcLib::CABExtract(path, root + QLatin1Char('/'), code, errorText);
    } catch (const CxError &error) {
        GlobalX::ErrorBox(unableToInstall + error.Description());
        return false;
    }
    if (code != 0) {
        // The code alone names no cause: the library's text says what in the
        // cabinet failed, and the cabinet is named where that text does not.
        QString cause = errorText.trimmed();
        if (!cause.isEmpty() && !cause.endsWith(QLatin1Char('.')))
            cause += QLatin1Char('.');
        const QString named = QStringLiteral("The cabinet ") + path + QStringLiteral(" cannot be installed.");
        const QString details =
            cause.contains(path) ? cause : named + (cause.isEmpty() ? QString() : QLatin1Char(' ') + cause);
        GlobalX::ShowError(QStringLiteral("Error installing components (") + QString::number(code) +
                               QLatin1Char(')') + kCabinstBlankLine + details,
                           title);
        return false;
    }

    const QString data = cabinstNamedFolder(root, QStringLiteral("Data"));
    const QString databases = cabinstNamedFolder(root, QStringLiteral("Databases"));
    const auto holdsFiles = [](const QString &folder) {
        return !folder.isEmpty() && !cabinstFilesOf(folder).isEmpty();
    };
    if (!holdsFiles(data) && !holdsFiles(databases)) {
        // Only the files of the two folders are installed; a cabinet without
        // them (a file named "Data", say) has nothing to install, which is no
        // success.
        GlobalX::ShowError(QStringLiteral("The cabinet ") + path + QStringLiteral(" holds nothing to install.") +
                               kCabinstBlankLine +
                               QStringLiteral("It has no folder \"Data\" of data sources and no folder "
                                              "\"Databases\" of databases."),
                           title);
        return false;
    }
    if (!databases.isEmpty() && !cabinstSettleCompanions(path, databases))
        return false;
    if (!cabinstAllSound(path, data, databases))
        return false;

    bool dataInstalled = true;
    if (!data.isEmpty()) {
        if (!GlobalX::AskYesNo(QStringLiteral("Ready to install Cibolux data. Continue?"), title))
            return false;
        try {
            dataInstalled = cabinstInstallDataSources(data, GlobalX::CommonDataFolder(), count);
        } catch (const CxError &error) {
            // No common data folder could be had: nothing of "Data" was installed.
            GlobalX::ShowError(QStringLiteral("Cannot install components.") + kCabinstBlankLine +
                                   error.Description(),
                               title);
            dataInstalled = false;
        }
    }

    if (databases.isEmpty())
        return dataInstalled;
    const bool databaseInstalled = cabinstInstallDatabases(databases, path, databasePath, count);
    return dataInstalled && databaseInstalled;
}

} // namespace

QString NewInstanceProgram()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cx"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QCoreApplication::applicationFilePath();
}

bool InstallCabinetFile(const QString &path, bool offerToOpen)
{
    WER::ReportAssert(cabinstHasExtension(path, "CXC"), QStringLiteral("MM983983984"));
    QString databasePath;
    CabinstCount count;
    const bool succeeded = cabinstInstall(path, databasePath, count);
    const QString title = GlobalX::SubstituteProductName(QString::fromLatin1(InstallerTitle));
    // The closing text says what is now in place, so that neither outcome hides
    // what was copied before a later failure or what was left as it was.
    const QString details = cabinstInstalledDetails(count);
    const QString withDetails = details.isEmpty() ? QString() : kCabinstBlankLine + details;
    if (!succeeded) {
        GlobalX::InformationBox(QStringLiteral("Components not installed") + withDetails, title);
    } else if (databasePath.isEmpty()) {
        const QString text = count.copied.isEmpty() ? QStringLiteral("No components were installed.")
                                                    : QStringLiteral("Successfuly installed components.");
        GlobalX::InformationBox(text + withDetails, title);
    } else if (offerToOpen) {
        QString name = QFileInfo(databasePath).completeBaseName();
        const QString question = QStringLiteral("Successfully installed Cibolux database.") +
                                 QStringLiteral("\r\n") + QStringLiteral(" Do you want to open ") +
                                 GlobalX::SentenceCase(name) + QStringLiteral(" now?");
        if (GlobalX::AskYesNo(question)) {
            const QString program = NewInstanceProgram();
            if (!Win32API::StartProgram(program, {databasePath}))
                GlobalX::ErrorBox(QStringLiteral("Unable to start ") + program + QLatin1Char('.'));
        }
    }
    return succeeded;
}

} // namespace CXCFileInstaller

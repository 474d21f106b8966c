// Work on the database file as a whole: saving a copy under another name,
// compact and repair, conversion, and the compaction of a closed file into a
// finished file beside it that then takes its place in one step. Each closes
// the session first and opens it again afterwards, except the backup copy,
// which the engine takes from the open file.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "session/DatabaseDialogs.h"
#include "session/DatabaseFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// A name beside the file `path` names (a link's target, so that the link
// stays) that no file has: folder + "/." + base + tag + random + ".tmp".
QString freeNameBeside(const QString &path, const QString &tag)
{
    const QFileInfo fi(DatabaseFiles::ResolvedPath(path));
    QString name;
    do {
        name = fi.absolutePath() + QStringLiteral("/.") + fi.completeBaseName() + tag +
               QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
    } while (QFileInfo::exists(name));
    return name;
}

// Error 0x8004270F: the database could not be opened again after its compaction.
constexpr int32_t kReopenFailed = static_cast<int32_t>(0x8004270F);

} // namespace

void DBClass::CopyDatabase(const QString &newdb, bool &success, bool IsReadOnly)
{
    (void)IsReadOnly;
    success = false;
    // The copy replaces newdb only once it is complete; a file another running
    // copy of the program (or another session) holds open is left alone.
    if (QFileInfo::exists(newdb) && DatabaseFiles::IsInUse(newdb)) {
        const CxError inUse(CxErr::PermissionDenied);
        GlobalX::ErrorBox(QStringLiteral("Unable to replace file ") + newdb + QStringLiteral(": ") +
                          inUse.Description() + QStringLiteral(" - the file is in use by another application"));
        return;
    }
    CloseDB(false);
    WER::ReportAssert(GlobalX::FileExtension(mDatabasePath).compare(QLatin1String("CXZ"), Qt::CaseInsensitive) != 0,
                      QStringLiteral("DBC672372637"));
    const QString temporary = freeNameBeside(newdb, QStringLiteral("-copy-"));
    try {
        DatabaseFiles::CopyToNewFile(mDatabasePath, temporary);
        DatabaseFiles::ReplaceAtomically(newdb, temporary);
        success = true;
    } catch (const CxError &e) {
        if (QFileInfo::exists(temporary))
            QFile::remove(temporary);
        QString text = QStringLiteral("Unable to copy database: ") + e.Description();
        if (e.Number() == CxErr::PermissionDenied)
            text += QStringLiteral(" - the file is in use by another application");
        GlobalX::ErrorBox(text);
    }
    OpenDB2(mDatabasePath);
}

bool DBClass::WriteBackupCopy(const QString &target)
{
    // The engine reads the whole database within one read transaction, so no
    // write of this session, another session or another program is half in
    // it; a plain copy of the file could catch one mid-write. The snapshot is
    // made in the per-user temporary folder and only then copied under the
    // backup's name, which must still be free.
    const QString temporaryFolder = Win32API::TempFolder();
    QString snapshot;
    do {
        snapshot = temporaryFolder.isEmpty()
                       ? freeNameBeside(target, QStringLiteral("-backup-"))
                       : temporaryFolder + QStringLiteral("backup-") +
                             QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".tmp");
    } while (QFileInfo::exists(snapshot));
    bool written = false;
    try {
        const QString source = LocalPath();
        if (source.isEmpty())
            throw CxError(CxErr::FileNotFound);
        DAODBEngine::CompactDatabase(source, snapshot);
        DatabaseFiles::CopyToNewFile(snapshot, target);
        written = true;
    } catch (const CxError &e) {
        GlobalX::ErrorBox(e.Number() == CxErr::FileAlreadyExists
                              ? DatabaseFiles::BackupNameTakenMessage(target)
                              : QStringLiteral("Unable to copy database: ") + e.Description());
    }
    QFile::remove(snapshot);
    return written;
}

bool DBClass::Compact(bool isshowprogress, QObject *window)
{
    (void)isshowprogress;
    (void)window; // the windows repaint themselves
    const QString crlf = QStringLiteral("\r\n");
    const QString question = QStringLiteral("Cibolux is ready to compact and repair this database.") + crlf + crlf +
                             QStringLiteral("This operation may take a long time to complete. No other ") +
                             QStringLiteral("user can open this database during this operation.") + crlf + crlf +
                             QStringLiteral("Continue?") + crlf;
    if (GlobalX::AskYesNoCancel(question, QStringLiteral("Compact and Repair Database")) != GlobalX::Msg::ResultYes)
        return false;
    CloseDB(false);
    // The compaction puts another file in the database's place; a refused or
    // failed one leaves the file as it was.
    const QString before = DatabaseFiles::FileStateText(mDatabasePath);
    InstalledDatabaseDialogs().CompactAndRepairDatabase(*this, mDatabasePath, true);
    const bool compacted = !before.isEmpty() && DatabaseFiles::FileStateText(mDatabasePath) != before;
    bool opened = false;
    OpenDb1(mDatabasePath, opened, false);
    WER::ReportAssert(opened, QStringLiteral("DBCC5452"));
    return compacted && opened;
}

void DBClass::ConvertToLatestVersion()
{
    CompactAndReopen(true);
}

bool DBClass::CompactAndReopen(bool IsConvert)
{
    const int32_t options = IsConvert && IsCX3Compatible() ? 64 : 0;
    const QString path = LocalPath();
    CloseDB(false);
    try {
        CompactDatabaseFile(path, options);
    } catch (const CxError &e) {
        GlobalX::InformationBox(QStringLiteral("Unable to compact database.\r\n") + e.Description());
    }
    bool opened = false;
    OpenDb1(mDatabasePath, opened, false);
    WER::ReportAssert(opened, QStringLiteral("DBCC5452"));
    if (!opened)
        throw CxError(kReopenFailed, QStringLiteral("The database could not be opened again after it was compacted."));
    return false;
}

void DBClass::CompactDatabaseFile(const QString &path, int32_t options, bool showProgress, const QString &text,
                                  QObject *owner)
{
    (void)showProgress;
    (void)text;
    (void)owner;
    // The compacted file is made beside the database, so that it can take the
    // database's place in one step. It carries the in-use mark until it has
    // taken that place, so that the open of another run never takes it for
    // what a killed compaction left, and an unmarked one always is.
    const QString temporary = freeNameBeside(path, QStringLiteral("-compact-"));
    std::optional<DatabaseFiles::MarkedNewFile> work;
    try {
        work.emplace(temporary);
    } catch (const CxError &e) {
        GlobalX::ErrorBox(QStringLiteral("Unable to compact database.\r\r") + e.Description());
        return;
    }
    std::optional<CxError> failure;
    try {
        if (options != 0)
            DAODBEngine::CompactDatabase(path, temporary, {}, Variant(options));
        else
            DAODBEngine::CompactDatabase(path, temporary);
    } catch (const CxError &) {
        try {
            // The engine leaves the marked file, emptied, for the second try.
            const QString connect = mDatabasePassword.isEmpty() ? QString() : QStringLiteral(";pwd=") + mDatabasePassword;
            DAODBEngine::CompactDatabase(path, temporary, {}, Variant(options), Variant(connect));
        } catch (const CxError &e) {
            failure = e;
        }
    }
    if (failure) {
        QFile::remove(temporary);
        GlobalX::ErrorBox(QStringLiteral("Unable to compact database.\r\r") + failure->Description());
        return;
    }
    QString notKept;
    try {
        notKept = ReplaceDatabaseFile(path, temporary, QString(),
                                      QStringLiteral("The compacted database ") + QDir::toNativeSeparators(path));
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    // As a repair's report says it: the compacted file is another file, which
    // this account may not have been able to give the database's owner.
    if (!notKept.isEmpty())
        GlobalX::InformationBox(notKept);
}

QString DBClass::ReplaceDatabaseFile(const QString &target, const QString &replacement, const QString &backup,
                                     const QString &what)
{
    WER::ReportAssert(QFileInfo::exists(target), QStringLiteral("DBCC545"));
    WER::ReportAssert(QFileInfo::exists(replacement), QStringLiteral("DBCC545"));
    if (!backup.isEmpty()) {
        // An earlier backup of that name stays; this one takes the next free name.
        QString name = backup;
        const QFileInfo fi(backup);
        for (int serial = 2; QFileInfo::exists(name); ++serial)
            name = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral("_%1.").arg(serial) +
                   fi.suffix();
        DatabaseFiles::CopyToNewFile(target, name, true);
    }
    const QString notKept = DatabaseFiles::ReplaceAtomically(target, replacement, what);
    if (QFileInfo::exists(replacement)) {
        try {
            GlobalX::DeleteFile(replacement);
        } catch (const CxError &e) {
            GlobalX::InformationBox(QStringLiteral("Could not delete file ") + replacement + QStringLiteral("\r\n") +
                                    e.Description());
        }
    }
    return notKept;
}

bool DBClass::TableHasField(MyTableDef &table, const QString &name)
{
    return GlobalDBFunctions::TableFieldExists(table, name);
}

QString DBClass::CommonFieldList(MyTableDef &first, MyTableDef &second)
{
    auto fields = first.Fields();
    const int n = fields->count();
    WER::ReportAssert(n > 0, QStringLiteral("DBCC4343243"));
    QStringList names;
    for (int i = 0; i < n; ++i) {
        const QString name = fields->Item(Variant(int32_t(i)))->name();
        if (name.startsWith(QLatin1String("gen_"), Qt::CaseInsensitive) ||
            name.startsWith(QLatin1String("s_"), Qt::CaseInsensitive))
            continue;
        if (GlobalDBFunctions::TableFieldExists(second, name))
            names << QLatin1Char('[') + name + QLatin1Char(']');
    }
    return names.join(QLatin1Char(','));
}

// The database object: opening with the repair offer, the CloseDB notice, the
// depth count of the workspace transactions begun through it, and the questions
// about its engine.
#include "data/access/MyDatabase.h"

#include "common/CommandLine.h"
#include "common/FileOwnership.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ServerAddress.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/DeclaredSchema.h"
#include "data/access/JetDdl.h"
#include "data/access/JetSql.h"
#include "data/access/MyProperties.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "data/access/SqliteListOfTables.h"
#include "data/access/Workspace.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

int32_t LiveDatabaseCount = 0;

namespace {

constexpr int32_t kTraceInit = 91001;
constexpr int32_t kTraceDatabaseClose = 91002;

uint64_t integrityChecksRun = 0;

} // namespace

MyDatabase::MyDatabase()
{
    if (!DebugMod::ReportingOrClosing) {
        ++LiveDatabaseCount;
        counted_ = true;
    }
}

MyDatabase::~MyDatabase()
{
    if (DebugMod::ReportingOrClosing)
        return;
    try {
        if (IsOpen())
            CloseDB();
    } catch (...) {
        // Closing on destruction never raises; the engine has released the file.
    }
    WER::ReportAssert(!driver_, QStringLiteral("MDB-DestroyedOpen"));
    WER::ReportAssert(mTransactionDepth == 0, QStringLiteral("MDB-TransDepth"));
    if (counted_)
        --LiveDatabaseCount;
}

void MyDatabase::checkEngine() const
{
    if (!driver_) {
        WER::ReportAssert(false, QStringLiteral("MDB-NoEngine"));
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    }
}

EngineDriver &MyDatabase::Engine() const
{
    checkEngine();
    return *driver_;
}

void MyDatabase::Init(const QString &name0, bool exclusive, bool ReadOnly, bool isattemptrepair, bool OpenAsDAO)
{
    (void)OpenAsDAO; // every engine is reached the same way
    DebugMod::TraceText(kTraceInit, QStringLiteral("INIT ") + name0);
    WER::ReportAssert(!IsOpen(), QStringLiteral("MDB-InitOpen"));
    if (IsOpen())
        DaoErrors::Raise(DaoErr::InvalidOperation);
    mIsWebAddress = false;
    if (MainModule::IsUrl(name0)) {
        WER::ReportFatal(QStringLiteral("MDB-WebAddress"));
        mIsWebAddress = true;
    }
    openEngine(name0, exclusive, ReadOnly, isattemptrepair, nullptr);
}

void MyDatabase::Init(const QString &name0, bool exclusive, bool ReadOnly, bool isattemptrepair, bool OpenAsDAO,
                      const ServerLogin &login)
{
    (void)OpenAsDAO;
    DebugMod::TraceText(kTraceInit, QStringLiteral("INIT ") + name0);
    WER::ReportAssert(!IsOpen(), QStringLiteral("MDB-InitOpen"));
    if (IsOpen())
        DaoErrors::Raise(DaoErr::InvalidOperation);
    mIsWebAddress = false;
    openEngine(name0, exclusive, ReadOnly, isattemptrepair, &login);
}

void MyDatabase::openEngine(const QString &path, bool exclusive, bool readOnly, bool attemptRepair,
                            const ServerLogin *login)
{
    mIsCompactFile = false;
    // A caller that offers the repair has the whole file checked, so that damage
    // anywhere in it is found now and offered for repair, not met by a later read.
    auto open = [&] {
        auto driver = DAODBEngine::OpenDriver(path, exclusive, readOnly, login);
        if (attemptRepair) {
            ++integrityChecksRun;
            driver->CheckIntegrity();
        }
        return driver;
    };
    try {
        driver_ = open();
    } catch (const CxError &e) {
        // Only a file can be repaired (a pipe or a device is no database at all).
        const bool aFile = attemptRepair && !GlobalX::IsServerPath(path) && QFileInfo(path).isFile();
        // An unrecognised format is a file in which no page of a database can
        // be found, or no row of its list of tables (one whose first bytes
        // were changed is damage): a repair would read nothing, so none is
        // offered, and the user is told what the file's pages show.
        if (aFile && e.Number() == DaoErr::UnrecognisedFormat) {
            QString shows = SqliteEngine::ListOfTables::WhatThePagesShow(SqliteEngine::ListOfTables::Find(path));
            shows[0] = shows[0].toUpper();
            throw CxError(e.Number(),
                          e.Description() + QLatin1Char(' ') + shows +
                              QStringLiteral(", so there is nothing a repair could recover."),
                          e.Source());
        }
        if (!(aFile && e.Number() == DaoErr::Corrupt))
            throw;
        if (GlobalX::AskYesNo(e.Description() + QStringLiteral("\r\n\r\nAttempt to recover database?")))
            RepairDatabase(path);
        driver_ = open();
    }
    mIsCompactFile = driver_->Kind() == EngineKind::CompactFile;
}

uint64_t MyDatabase::IntegrityChecksRun()
{
    return integrityChecksRun;
}

void MyDatabase::CheckIntegrity()
{
    ++integrityChecksRun;
    Engine().CheckIntegrity();
}

// Copies what can be read into a new file beside the damaged one, keeps the
// damaged file as a backup under a name no earlier backup has, and puts the
// copy in its place.
bool MyDatabase::RepairDatabase(const QString &path)
{
    const QFileInfo fi(path);
    QTemporaryFile temp(fi.absolutePath() + QStringLiteral("/.repair-XXXXXX"));
    temp.setAutoRemove(false);
    if (!temp.open()) {
        GlobalX::InformationBox(QStringLiteral("Unable to repair database\r\n\r\n") + temp.errorString());
        return false;
    }
    const QString tempPath = temp.fileName();
    temp.close();
    QFile::remove(tempPath);
    QStringList losses;
    QStringList refusals;
    const DeclaredSchema *schema = InstalledDeclaredSchema();
    try {
        losses = DAODBEngine::RepairDatabase(path, tempPath, schema);
        // The copy must open whole, and as a database the program opens, or
        // it is no repair.
        auto check = DAODBEngine::OpenDatabase(tempPath, true, false, false);
        check->CheckIntegrity();
        if (schema) {
            refusals = schema->Refusals(*check);
            // What the program would open it must also be able to start on:
            // the start-up ends the program where no template is left.
            if (refusals.isEmpty())
                losses << schema->MakeStartable(*check);
        }
        check->CloseDB();
    } catch (const CxError &e) {
        QFile::remove(tempPath);
        GlobalX::InformationBox(QStringLiteral("Unable to repair database\r\n\r\n") + e.Description());
        return false;
    }
    if (!refusals.isEmpty()) {
        QFile::remove(tempPath);
        QString text = QStringLiteral("Unable to repair database\r\n\r\nWhat could be read of ") +
                       QDir::toNativeSeparators(path) + QStringLiteral(" does not make a database Cibolux can open: ") +
                       refusals.join(QStringLiteral("; ")) + QLatin1Char('.');
        if (!losses.isEmpty())
            text += QStringLiteral("\r\n\r\nWhat could not be read:\r\n") + losses.join(QStringLiteral("\r\n"));
        GlobalX::InformationBox(text + QStringLiteral("\r\n\r\nThe database has not been changed."));
        return false;
    }
    // The backup is the file as the open found it: where the engine played a
    // journal or log of the file's own into it, the copy taken before that,
    // with the journal or log beside it again.
    const std::optional<DAODBEngine::FileAsFound> found = DAODBEngine::KeptFileAsFound(path);
    const QString companionSuffix = found ? found->suffix : QString();
    QString backup;
    const QString stem = fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral("_backup") +
                         QDate::currentDate().toString(QStringLiteral("ddMMyy"));
    do {
        backup = stem + QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(101), 2, 10, QLatin1Char('0')) +
                 QLatin1Char('.') + fi.suffix();
    } while (QFileInfo::exists(backup) || (found && QFileInfo::exists(backup + companionSuffix)));
    const bool backedUp = found ? QFile::copy(found->database, backup) &&
                                      QFile::copy(found->companion, backup + companionSuffix)
                                : QFile::copy(path, backup);
    DAODBEngine::ForgetFileAsFound(path);
    // The repaired file and its backup are read by whoever could read the
    // damaged one, and by no one else.
    const std::optional<FileOwnership::Owner> owner = FileOwnership::Of(path);
    bool ownerKept = true;
    for (const QString &file : {tempPath, backup, found ? backup + companionSuffix : QString()}) {
        if (owner && !file.isEmpty() && QFileInfo::exists(file))
            ownerKept = FileOwnership::Keep(file, *owner).All() && ownerKept;
    }
    if (!backedUp || !QFile::remove(path) || !QFile::rename(tempPath, path)) {
        QFile::remove(tempPath);
        GlobalX::InformationBox(QStringLiteral("Unable to repair database\r\n\r\nThe repaired copy could not replace the file."));
        return false;
    }
    QString done = QStringLiteral("A backup copy of your database file has been created.\r\n") + backup;
    if (const std::optional<FileOwnership::Owner> now = FileOwnership::Of(path); owner && now && !ownerKept)
        done += QStringLiteral("\r\n\r\n") +
                FileOwnership::NotKeptText(QStringLiteral("The repaired database and its backup"), *owner, *now);
    // What the damage took is said, so that the user knows what to look for in the backup.
    if (!losses.isEmpty())
        done += QStringLiteral("\r\n\r\nThe repaired database holds everything that could be read, except:\r\n") +
                losses.join(QStringLiteral("\r\n"));
    GlobalX::InformationBox(done);
    return true;
}

QString MyDatabase::name() const
{
    return Engine().Name();
}

bool MyDatabase::Updatable() const
{
    return Engine().Updatable();
}

QString MyDatabase::version() const
{
    return Engine().Version();
}

std::shared_ptr<MyRecordset> MyDatabase::OpenRecordset(const QString &source, int32_t RSType, bool LockEdit)
{
    checkEngine();
    auto rs = std::make_shared<MyRecordset>();
    rs->Init(shared_from_this(), source, RSType, LockEdit);
    return rs;
}

std::shared_ptr<MyRecordset> MyDatabase::OpenRecordset(const QString &statement, const QVector<Variant> &values)
{
    checkEngine();
    auto rs = std::make_shared<MyRecordset>();
    rs->InitBound(shared_from_this(), statement, values);
    return rs;
}

std::shared_ptr<MyTableDefs> MyDatabase::TableDefs()
{
    checkEngine();
    auto t = std::make_shared<MyTableDefs>();
    t->Init(shared_from_this());
    return t;
}

std::shared_ptr<MyTableDef> MyDatabase::CreateTableDef(const QString &name)
{
    checkEngine();
    auto defs = std::make_shared<MyTableDefs>();
    defs->Init(shared_from_this());
    auto t = std::make_shared<MyTableDef>();
    t->Init2(defs, QString());
    if (!name.isEmpty())
        t->setName(name);
    return t;
}

Variant MyDatabase::LookupValue(const QString &statement, const QVector<Variant> &parameters)
{
    checkEngine();
    const RowSet rows = driver_->QueryBound(statement, parameters);
    if (rows.RowCount() == 0 || rows.columns.isEmpty())
        return {};
    return rows.Cell(0, 0);
}

void MyDatabase::Execute(const QString &statement, const Variant &Options)
{
    Execute(statement, Options, {});
}

void MyDatabase::Execute(const QString &statement, const Variant &Options, const QVector<Variant> &parameters)
{
    checkEngine();
    int32_t options = 0;
    if (!Options.IsEmpty() && !Options.IsNull())
        options = Options.ToInt32();
    const bool failOnError = (options & 128) != 0;
    if (JetSql::KindOf(statement) == JetSql::StatementKind::Other) {
        // A table statement changes the catalog as the table definitions do, so
        // that the table lands in the database with the layer's record of it;
        // any other statement no engine would carry out the same way is refused.
        const auto tableStatement = JetDdl::Parse(statement);
        if (!tableStatement)
            DaoErrors::Raise(DaoErr::InvalidStatement);
        if (!parameters.isEmpty())
            DaoErrors::Raise(DaoErr::TooFewParameters, {QStringLiteral("0")});
        ChangeTable(tableStatement->table, [&](EngineDriver &engine) { JetDdl::Run(*tableStatement, engine); });
        recordsAffected_ = 0;
        return;
    }
    try {
        recordsAffected_ = driver_->Execute(statement, parameters, failOnError);
    } catch (const CxError &e) {
        // The table a statement writes comes first in it (UPDATE t, INSERT
        // INTO t, DELETE FROM t).
        const JetSql::StatementKind kind = JetSql::KindOf(statement);
        if (kind == JetSql::StatementKind::Insert || kind == JetSql::StatementKind::Update ||
            kind == JetSql::StatementKind::Delete) {
            QString table;
            try {
                table = JetSql::Translate(statement, JetSql::SqliteDialect()).tables.value(0);
            } catch (const CxError &) {
            }
            noteRefusal(table, e);
        }
        throw;
    }
}

void MyDatabase::ChangeTable(const QString &table, const std::function<void(EngineDriver &)> &change)
{
    checkEngine();
    try {
        change(*driver_);
    } catch (const CxError &e) {
        noteRefusal(table, e);
        throw;
    }
}

void MyDatabase::noteRefusal(const QString &table, const CxError &error)
{
    lastRefusal_ = {table, error.Number(), error.Description()};
}

QString MyDatabase::TableOfRefusal(const CxError &error) const
{
    return error.Number() == lastRefusal_.number && error.Description() == lastRefusal_.description
               ? lastRefusal_.table
               : QString();
}

void MyDatabase::CloseDB()
{
    DebugMod::TraceText(kTraceDatabaseClose, QStringLiteral("CLOSEDB ") + (driver_ ? driver_->Name() : QString()));
    checkEngine();
    // A handler may unsubscribe itself: walk a copy.
    const auto handlers = closeHandlers_;
    for (const auto &h : handlers)
        h.second();
    auto d = std::move(driver_);
    d->Close();
}

void MyDatabase::NewPassword(const QString &oldPassword, const QString &newPassword)
{
    checkEngine();
    if (oldPassword.isEmpty() && newPassword.isEmpty())
        return;
    DaoErrors::Raise(DaoErr::NotSupported, {}, QStringLiteral("Database files carry no password."));
}

std::shared_ptr<MyProperties> MyDatabase::Properties()
{
    auto p = std::make_shared<MyProperties>();
    p->Init(shared_from_this());
    return p;
}

void MyDatabase::CreateProperty(const QString &name, const Variant &ptype, const QString &value, const Variant &ddl)
{
    checkEngine();
    (void)value;
    (void)ddl;
    // A property made this way is not appended: the database keeps what it had.
    if (!ptype.IsEmpty() && !ptype.IsNull() && !DaoType::IsKnown(ptype.ToInt32()))
        DaoErrors::Raise(DaoErr::BadFieldType);
    if (name.trimmed().isEmpty())
        DaoErrors::Raise(DaoErr::InvalidOperation);
}

void MyDatabase::BeginTrans()
{
    checkEngine();
    ++mTransactionDepth;
    try {
        Workspace::BeginTrans();
    } catch (...) {
        --mTransactionDepth;
        throw;
    }
}

void MyDatabase::BeginWriteTrans()
{
    checkEngine();
    ++mTransactionDepth;
    try {
        Workspace::BeginWriteTrans(driver_->Writer());
    } catch (...) {
        --mTransactionDepth;
        throw;
    }
}

void MyDatabase::Rollback()
{
    checkEngine();
    --mTransactionDepth;
    Workspace::Rollback();
}

void MyDatabase::CommitTrans()
{
    checkEngine();
    --mTransactionDepth;
    Workspace::CommitTrans();
}

bool MyDatabase::isDAO() const
{
    return Engine().Kind() == EngineKind::File;
}

bool MyDatabase::isADO() const
{
    return !isDAO();
}

int32_t MyDatabase::DatabaseType() const
{
    if (!driver_) {
        WER::ReportFatal(QStringLiteral("MDB-DatabaseType"));
        return 0;
    }
    return static_cast<int32_t>(driver_->Kind());
}

bool MyDatabase::IsSqlServerCompactDatabase() const
{
    return isADO() && mIsCompactFile;
}

bool MyDatabase::IsSQLServerDatabase() const
{
    return Engine().Kind() == EngineKind::Server;
}

bool MyDatabase::IsAccessDatabase() const
{
    return isDAO();
}

bool MyDatabase::CanCompactDatabase() const
{
    return IsAccessDatabase() && Engine().CanCompact();
}

bool MyDatabase::CanBackupDatabase() const
{
    return IsAccessDatabase();
}

void MyDatabase::SynchCommit()
{
    WER::ReportFatal(QStringLiteral("MDB-SynchCommit"));
}

void MyDatabase::SyncCommit()
{
    WER::ReportFatal(QStringLiteral("MDB-SyncCommit"));
}

void MyDatabase::SyncUpdate()
{
    WER::ReportFatal(QStringLiteral("MDB-SyncUpdate"));
}

void MyDatabase::SyncRebuildCache()
{
    WER::ReportFatal(QStringLiteral("MDB-SyncRebuildCache"));
}

int MyDatabase::SubscribeCloseDB(std::function<void()> handler)
{
    const int token = nextToken_++;
    closeHandlers_.emplace_back(token, std::move(handler));
    return token;
}

void MyDatabase::UnsubscribeCloseDB(int token)
{
    closeHandlers_.erase(std::remove_if(closeHandlers_.begin(), closeHandlers_.end(),
                                        [token](const auto &h) { return h.first == token; }),
                         closeHandlers_.end());
}

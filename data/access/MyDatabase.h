// MyDatabase: the program's one handle on an open database, shaped after DAO's
// Database: recordsets, action statements, table definitions, properties and the
// workspace's transactions, plus questions about the kind of database behind it.
// The engine is an EngineDriver chosen when the database opens (a SQLite file, a
// PostgreSQL server, a read-only Access file); nothing above asks which.
#pragma once

#include "common/CxError.h"
#include "common/Variant.h"
#include "data/access/EngineDriver.h"
#include "data/access/ServerLogin.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MyRecordset;
class MyTableDefs;
class MyTableDef;
class MyProperties;

// Program-wide count of live database objects (not counted while an error report
// or a forced close is under way).
extern int32_t LiveDatabaseCount;

class MyDatabase : public CxObject, public std::enable_shared_from_this<MyDatabase> {
public:
    MyDatabase();
    ~MyDatabase() override;
    MyDatabase(const MyDatabase &) = delete;
    MyDatabase &operator=(const MyDatabase &) = delete;

    // Opens the path: a server address "cxserver::<server>.<catalog>", or a file
    // whose first bytes say its kind. Errors carry the source "DAO".
    void Init(const QString &name0, bool exclusive = false, bool ReadOnly = false, bool isattemptrepair = false,
              bool OpenAsDAO = true);
    void Init(const QString &name0, bool exclusive, bool ReadOnly, bool isattemptrepair, bool OpenAsDAO,
              const ServerLogin &login);

    QString name() const;
    bool Updatable() const;
    QString version() const;
    // Damage anywhere in the file raises 3049 (an open that offers the repair has
    // checked already).
    void CheckIntegrity();
    // How many whole-file checks (this one and the open's) this process has run.
    static uint64_t IntegrityChecksRun();
    // Compacts a damaged, closed file into a new one that replaces it, the damaged
    // file kept as a backup beside it; each outcome is told in a box. A new file
    // the program would not open (see DeclaredSchema) replaces nothing. True
    // when the file was replaced.
    static bool RepairDatabase(const QString &path);

    // RSType 1 table, 2 dynaset, 4 snapshot; 0 (omitted) takes a table for the
    // name of a local table and a dynaset otherwise.
    std::shared_ptr<MyRecordset> OpenRecordset(const QString &source, int32_t RSType = 0, bool LockEdit = false);
    // A snapshot of a SELECT whose "?" marks take the values, bound, never
    // spliced in; Requery reads it again with the same values.
    std::shared_ptr<MyRecordset> OpenRecordset(const QString &statement, const QVector<Variant> &values);
    std::shared_ptr<MyTableDefs> TableDefs();
    std::shared_ptr<MyTableDef> CreateTableDef(const QString &name = {});
    // Options 128 (fail on error): the statement completes or changes nothing and
    // raises the engine's error. Without it, a row-level error changes nothing and
    // is not raised. Jet's table statements (CREATE and DROP of a TABLE or an
    // INDEX, ALTER TABLE ... ADD or DROP) change the catalog as TableDefs do and
    // always raise their errors; a statement of any other kind raises 3129.
    void Execute(const QString &statement, const Variant &Options = {});
    // The same with values for the statement's "?" marks, bound, never spliced in.
    void Execute(const QString &statement, const Variant &Options, const QVector<Variant> &parameters);
    // The first column of the first row of a SELECT whose "?" marks take the
    // values, bound, never spliced in; Empty when no row comes back.
    Variant LookupValue(const QString &statement, const QVector<Variant> &parameters);
    int64_t RecordsAffected() const { return recordsAffected_; }
    // The table whose change raised the error: a change of its definition (the
    // table made, renamed or dropped, a field or an index added, changed or
    // dropped) or a statement that writes its rows, so that a run of changes
    // can say which table it could not change. Empty when the last change the
    // engine refused did not raise this error.
    QString TableOfRefusal(const CxError &error) const;
    void CloseDB();
    // Database files carry no password: only an empty password can be "changed" to empty.
    void NewPassword(const QString &oldPassword, const QString &newPassword);
    std::shared_ptr<MyProperties> Properties();
    void CreateProperty(const QString &name, const Variant &ptype, const QString &value, const Variant &ddl = {});

    void BeginTrans();
    // A transaction that is to write this database: it begins as a writer, before
    // anything is read, so that it waits its turn behind another process's write
    // (a server's rows wait as the server makes them wait). Nested, it is a
    // level like any other.
    void BeginWriteTrans();
    void Rollback();
    void CommitTrans();
    int32_t TransactionDepth() const { return mTransactionDepth; }

    bool isDAO() const;
    bool isADO() const;
    // 0 a database file, 1 a server database, 2 a Compact file.
    int32_t DatabaseType() const;
    bool IsSqlServerCompactDatabase() const;
    bool IsSQLServerDatabase() const;
    bool IsAccessDatabase() const;
    bool CanCompactDatabase() const;
    bool CanBackupDatabase() const;
    bool IsWebDatabase() const { return mIsWebAddress; }
    // Synchronisation with a server copy: not provided by any engine; each makes
    // the internal-error report and does nothing.
    void SynchCommit();
    void SyncCommit();
    void SyncUpdate();
    void SyncResolveConflicts() {}
    void SyncRebuildCache();

    bool IsOpen() const { return driver_ != nullptr; }

    // The CloseDB notice: raised once at the start of every CloseDB.
    int SubscribeCloseDB(std::function<void()> handler);
    void UnsubscribeCloseDB(int token);

    // The engine behind the database (data-access layer only).
    EngineDriver &Engine() const;
    // Runs a change of the table's definition on the engine, noting the table
    // where the engine refuses it (data-access layer only).
    void ChangeTable(const QString &table, const std::function<void(EngineDriver &)> &change);

private:
    void checkEngine() const;
    void openEngine(const QString &path, bool exclusive, bool readOnly, bool attemptRepair, const ServerLogin *login);

    std::unique_ptr<EngineDriver> driver_;
    int32_t mTransactionDepth = 0;
    bool mIsCompactFile = false;
    bool mIsWebAddress = false;
    bool counted_ = false;
    int64_t recordsAffected_ = 0;
    struct Refusal {
        QString table;
        int32_t number = 0;
        QString description;
    };
    Refusal lastRefusal_;
    void noteRefusal(const QString &table, const CxError &error);
    std::vector<std::pair<int, std::function<void()>>> closeHandlers_;
    int nextToken_ = 1;
};

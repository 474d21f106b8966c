// SQLite connections of the workspace. Every file the program opens is attached
// to one shared connection, so that a transaction covers all of them and their
// commit is atomic across files (SQLite's super-journal; the shared connection's
// main file lives in the per-user data folder so that it survives a crash). A
// file opened while a transaction runs, or beyond SQLite's attachment limit,
// gets a connection of its own that still joins the workspace's transactions.
// Each connection carries the engine's Jet rules: the case-insensitive collation
// CXNOCASE, Jet's LIKE, and the functions the translator calls.
#pragma once

#include "common/Variant.h"
#include "data/access/JetValues.h"
#include "data/access/SqliteDialect.h"
#include "data/access/TableSchema.h"
#include "data/access/Workspace.h"

#include <QHash>
#include <QString>
#include <list>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
class DeclaredSchema;

namespace SqliteEngine {

class Connection;
class Catalog;

// A prepared statement borrowed from a connection's cache; reset when released.
class Statement {
public:
    Statement(Connection &c, sqlite3_stmt *s, bool cached, const QString &shownAs = {})
        : c_(&c), s_(s), cached_(cached), shownAs_(shownAs)
    {
    }
    Statement(Statement &&o) noexcept : c_(o.c_), s_(o.s_), cached_(o.cached_), shownAs_(std::move(o.shownAs_))
    {
        o.s_ = nullptr;
    }
    Statement(const Statement &) = delete;
    ~Statement();

    sqlite3_stmt *get() const { return s_; }
    Connection &connection() const { return *c_; }
    void Bind(int index, const JetValues::Stored &value);
    // One step: true while a row is there. Errors are raised as engine errors.
    bool Step(BusyMeans busy = BusyMeans::Read);
    void Run(BusyMeans busy = BusyMeans::Write);

private:
    Connection *c_;
    sqlite3_stmt *s_;
    bool cached_;
    QString shownAs_;
};

class Connection : public Workspace::Participant {
public:
    // Opens the main file (created when missing) with the engine's functions.
    Connection(const QString &mainPath, bool readOnly, bool createMain);
    ~Connection() override;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *db() const { return db_; }
    // Runs statements without results; errors raised as engine errors.
    void Exec(const QString &sql, BusyMeans busy = BusyMeans::Write);
    // A cached prepared statement (the cache keeps the most used ones). A syntax
    // error quotes `shownAs`, the statement as the caller wrote it, where one is
    // given, rather than the engine's text.
    Statement Prepare(const QString &sql, BusyMeans busy = BusyMeans::Read, const QString &shownAs = {});
    // A statement prepared once and not kept (statements with a changing text).
    Statement PrepareOnce(const QString &sql, BusyMeans busy = BusyMeans::Read, const QString &shownAs = {});
    int64_t Changes() const;
    int64_t LastInsertRowId() const;
    void SetBusyTimeout(int milliseconds);
    // Drops every cached statement (before a DETACH or a schema rebuild).
    void ClearCache();

    // Inside a transaction of the engine (the workspace's or the layer's own).
    bool InTransaction() const;
    // A savepoint of the layer's own around work that must be whole; it nests
    // inside a running workspace transaction.
    void Savepoint(const QString &name);
    void Release(const QString &name);
    void RollbackTo(const QString &name);

    // Workspace participation.
    void BeginLevel(int level) override;
    void BeginReadLevel(int level) override;
    // BEGIN IMMEDIATE: the write lock of every writable file on the connection is
    // taken at the begin, waiting out the busy timeout for another process's
    // write, since SQLite does not wait to turn a read it holds into a write.
    void BeginWriteLevel(int level) override;
    void CommitLevel(int level) override;
    void RollbackLevel(int level) override;

    // The engine error of the last call, as callers see it: a damaged, foreign or
    // unreadable file is named by its path (the file the statement `sql` names
    // first), a syntax error quotes `shownAs` or else `sql`.
    [[noreturn]] void Fail(int rc, BusyMeans busy, const QString &sql = {}, const QString &shownAs = {});

private:
    friend class Statement;
    void recycle(sqlite3_stmt *s);

    sqlite3 *db_ = nullptr;
    QString mainPath_;
    struct Cached {
        sqlite3_stmt *statement = nullptr;
        std::list<QString>::iterator use; // its place in order_
    };
    QHash<QString, Cached> cache_;
    std::list<QString> order_; // least recently used first
};

// The shared connection of the workspace, created on first use.
Connection &Shared();
// Whether the shared connection exists (tests and shutdown ask).
bool HasShared();

// A file made available as a schema of a connection.
struct Attachment {
    Connection *connection = nullptr;
    QString schema;       // "cxdb1" ... on the shared connection, "main" on an own one
    QString path;         // canonical path
    bool readOnly = false;
    bool exclusive = false;
    bool ownConnection = false;
    std::shared_ptr<Catalog> catalog; // the catalog of the file, shared by every driver on it
    ~Attachment();
};

// Opens (or shares) the file: 3024 for a missing file, 3343 for one that is no
// database, 3049 for a damaged one, 3051 when another process holds it or it
// cannot be read or written as asked.
std::shared_ptr<Attachment> Attach(const QString &path, bool exclusive, bool readOnly);

// Reads every page of an attached file: the structure of every table and index,
// and whether each index holds exactly its table's rows; 3049 naming the file
// when any of it is damaged.
void CheckIntegrity(const Attachment &a, const QString &path);

// Creates a new, empty database file; 3044 when the folder is missing, 3010 style
// error (file exists) as the caller decides: here an existing file is refused.
void CreateFile(const QString &path);

// Copies a database file into a new one with its free space dropped (the file
// need not be attached). The destination is new or an empty file of the
// caller's (which stays, emptied, when the copy fails). The copy must pass the
// whole integrity check: a file whose damage leaves every row readable (an
// index) is made again from its rows instead; any other damage fails the copy
// with 3049 and a text that says the database is still damaged and unchanged.
void CompactFile(const QString &source, const QString &destination);

// What a rebuild made of a damaged file: what it could not keep, one text
// each (nothing when it kept everything), and the program's tables for the
// file's version where the program declared them (see DeclaredSchema).
struct Rebuilt {
    QStringList lost;
    QList<TableSchema> declared;
};

// Makes a new file (or fills the caller's empty one) from the rows of every
// table of `source` that can be read and are the table's own (see RowFit and
// IndexWitnesses; no clash with a unique index), the indexes, views and
// triggers made anew; the damaged file is only read, as its whole pages and as
// far as they go when it was cut short. A declared table whose statement lacks
// one of its fields is made from the declaration, its rows carried across where
// the columns match. What was lost is counted against what the table's indexes
// say it held, and a table whose pages lie where pages were cut out of the
// file is named (see CutPages). 3049 naming the source when nothing can be
// read, or when not even the list of tables can be read whole and the program
// declares no tables for the file.
QStringList RebuildFile(const QString &source, const QString &destination);
Rebuilt RebuildFile(const QString &source, const QString &destination, const DeclaredSchema *schema);

// The repair of a damaged file: the rebuild, which never copies an index as it
// stands (one that names rows its table no longer holds would stay damaged).
QStringList RepairFile(const QString &source, const QString &destination);
Rebuilt RepairFile(const QString &source, const QString &destination, const DeclaredSchema *schema);

// A test hook, null in the program: called now and then while a copy or a
// rebuild writes its new file; a test may end the process there.
extern void (*CopyTestHook)(const QString &destination);

// The first bytes of an SQLite file.
bool HasSqliteHeader(const QByteArray &head);

} // namespace SqliteEngine

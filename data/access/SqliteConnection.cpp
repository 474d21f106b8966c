// The SQLite connections, their statement cache, the Jet functions registered on
// every connection, the attachment of files and the translation of SQLite's
// result codes into the engine error numbers of the one error table.
#include "data/access/SqliteConnection.h"

#include "data/access/DaoErrors.h"
#include "data/access/DeclaredSchema.h"
#include "data/access/JetText.h"
#include "data/access/SqliteCompanions.h"
#include "data/access/SqliteCutPages.h"
#include "data/access/SqliteDialect.h"
#include "data/access/SqliteFileHeader.h"
#include "data/access/SqliteLeafOwners.h"
#include "data/access/SqliteListOfTables.h"
#include "data/access/SqlitePreparedStatement.h"
#include "data/access/SqliteRowChecks.h"
#include "data/access/SqliteWholePages.h"
#include "data/access/TableSchema.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <sqlite3.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>
#include <unistd.h>

namespace SqliteEngine {

namespace {

constexpr int kCacheSize = 96;
constexpr int kBusyTimeoutMs = DaoErrors::LockWaitMs;
constexpr int kOpenProbeTimeoutMs = 250;

QString fromUtf8(const unsigned char *p, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(p), bytes);
}

QString argText(sqlite3_value *v)
{
    return fromUtf8(sqlite3_value_text(v), sqlite3_value_bytes(v));
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

int collateNoCase(void *, int la, const void *a, int lb, const void *b)
{
    return JetText::CompareUtf8(static_cast<const char *>(a), la, static_cast<const char *>(b), lb);
}

void deletePattern(void *p)
{
    delete static_cast<JetText::LikePattern *>(p);
}

// like(pattern, text[, escape]): Jet's LIKE, letter case ignored.
void jetLike(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto *pattern = static_cast<JetText::LikePattern *>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        pattern = new JetText::LikePattern(argText(argv[0]));
        sqlite3_set_auxdata(ctx, 0, pattern, deletePattern);
        pattern = static_cast<JetText::LikePattern *>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            // The engine declined to keep it; match with a pattern of this call.
            sqlite3_result_int(ctx, JetText::Like(argText(argv[1]), argText(argv[0])) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(ctx, pattern->Matches(argText(argv[1])) ? 1 : 0);
}

void jetNow(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void jetToday(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
}

void jetTime(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, QStringLiteral("1899-12-30 ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void jetGuid(sqlite3_context *ctx, int, sqlite3_value **)
{
    resultText(ctx, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
}

void jetUpper(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).toUpper());
}

void jetLower(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).toLower());
}

void jetRight(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).right(std::max(0, sqlite3_value_int(argv[1]))));
}

void jetInstr(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    for (int i = 0; i < 3; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(ctx);
    const int start = std::max(1, sqlite3_value_int(argv[0])) - 1;
    sqlite3_result_int(ctx, static_cast<int>(argText(argv[1]).indexOf(argText(argv[2]), start, Qt::CaseInsensitive) + 1));
}

void jetVal(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QString s = argText(argv[0]).trimmed();
    int len = 0;
    while (len < s.size() && (s[len].isDigit() || s[len] == u'.' || (len == 0 && (s[len] == u'-' || s[len] == u'+'))))
        ++len;
    bool ok = false;
    const double d = s.left(len).toDouble(&ok);
    sqlite3_result_double(ctx, ok ? d : 0.0);
}

// Jet's "&": each operand as text, a Null one as no text, and Null only when
// every operand is Null. A number is written as Jet writes it, without a
// trailing ".0" (2 rather than SQLite's 2.0).
void jetJoin(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    QString joined;
    bool anyValue = false;
    for (int i = 0; i < argc; ++i) {
        switch (sqlite3_value_type(argv[i])) {
        case SQLITE_NULL:
            continue;
        case SQLITE_INTEGER:
            joined += QString::number(sqlite3_value_int64(argv[i]));
            break;
        case SQLITE_FLOAT:
            joined += QString::number(sqlite3_value_double(argv[i]), 'g', 15).toUpper();
            break;
        default:
            joined += argText(argv[i]);
            break;
        }
        anyValue = true;
    }
    if (!anyValue)
        return sqlite3_result_null(ctx);
    resultText(ctx, joined);
}

struct Kept {
    sqlite3_value *value = nullptr;
    bool seen = false;
};

void firstStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    auto *k = static_cast<Kept *>(sqlite3_aggregate_context(ctx, sizeof(Kept)));
    if (k && !k->seen) {
        k->value = sqlite3_value_dup(argv[0]);
        k->seen = true;
    }
}

void lastStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    auto *k = static_cast<Kept *>(sqlite3_aggregate_context(ctx, sizeof(Kept)));
    if (k) {
        sqlite3_value_free(k->value);
        k->value = sqlite3_value_dup(argv[0]);
        k->seen = true;
    }
}

void keptFinal(sqlite3_context *ctx)
{
    auto *k = static_cast<Kept *>(sqlite3_aggregate_context(ctx, 0));
    if (k && k->value) {
        sqlite3_result_value(ctx, k->value);
        sqlite3_value_free(k->value);
        k->value = nullptr;
    } else {
        sqlite3_result_null(ctx);
    }
}

void registerJetRules(sqlite3 *db)
{
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const int vol = SQLITE_UTF8 | SQLITE_INNOCUOUS;
    sqlite3_create_collation_v2(db, "CXNOCASE", SQLITE_UTF8, nullptr, collateNoCase, nullptr);
    sqlite3_create_function_v2(db, "like", 2, det, nullptr, jetLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "like", 3, det, nullptr, jetLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_now", 0, vol, nullptr, jetNow, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_today", 0, vol, nullptr, jetToday, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_time", 0, vol, nullptr, jetTime, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_genguid", 0, vol, nullptr, jetGuid, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_upper", 1, det, nullptr, jetUpper, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_lower", 1, det, nullptr, jetLower, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_right", 2, det, nullptr, jetRight, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_instr", 3, det, nullptr, jetInstr, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_val", 1, det, nullptr, jetVal, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_jetjoin", -1, det, nullptr, jetJoin, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "cx_first", 1, det, nullptr, nullptr, firstStep, keptFinal, nullptr);
    sqlite3_create_function_v2(db, "cx_last", 1, det, nullptr, nullptr, lastStep, keptFinal, nullptr);
}

// Where the statement names the schema: at a word's start, before a dot.
qsizetype schemaUse(const QString &sql, const QString &schema)
{
    const QString prefix = schema + QLatin1Char('.');
    for (qsizetype at = sql.indexOf(prefix); at >= 0; at = sql.indexOf(prefix, at + 1)) {
        const QChar before = at > 0 ? sql.at(at - 1) : QChar(u' ');
        if (!before.isLetterOrNumber() && before != u'_' && before != u'$' && before != u'"')
            return at;
    }
    return -1;
}

// The file a failed statement was about, as errors name it: the file of the
// schema the statement names first; with none named, the one attached file, or
// else the connection's main file (on a connection of its own, the database).
QString databaseOf(sqlite3 *db, const QString &sql)
{
    if (!db)
        return {};
    QString named, attached, main;
    qsizetype first = -1;
    int attachedCount = 0;
    for (int i = 0; const char *schema = sqlite3_db_name(db, i); ++i) {
        const QString name = QString::fromUtf8(schema);
        const QString file = QString::fromUtf8(sqlite3_db_filename(db, schema));
        if (name == QLatin1String("temp") || file.isEmpty())
            continue;
        if (name == QLatin1String("main")) {
            main = file;
        } else {
            attached = file;
            ++attachedCount;
        }
        const qsizetype at = schemaUse(sql, name);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            named = file;
        }
    }
    if (!named.isEmpty())
        return named;
    return attachedCount == 1 ? attached : main;
}

} // namespace

Statement::~Statement()
{
    if (!s_)
        return;
    if (cached_)
        c_->recycle(s_);
    else
        sqlite3_finalize(s_);
}

void Statement::Bind(int index, const JetValues::Stored &v)
{
    switch (v.kind) {
    case JetValues::Stored::Null:
        sqlite3_bind_null(s_, index);
        break;
    case JetValues::Stored::Integer:
        sqlite3_bind_int64(s_, index, v.i);
        break;
    case JetValues::Stored::Real:
        sqlite3_bind_double(s_, index, v.d);
        break;
    case JetValues::Stored::Text: {
        const QByteArray b = v.text.toUtf8();
        sqlite3_bind_text(s_, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        break;
    }
    case JetValues::Stored::Blob:
        sqlite3_bind_blob(s_, index, v.blob.constData(), static_cast<int>(v.blob.size()), SQLITE_TRANSIENT);
        break;
    }
}

bool Statement::Step(BusyMeans busy)
{
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(s_);
    c_->Fail(rc, busy, QString::fromUtf8(sqlite3_sql(s_)), shownAs_);
}

void Statement::Run(BusyMeans busy)
{
    while (Step(busy)) {
    }
}

Connection::Connection(const QString &mainPath, bool readOnly, bool createMain) : mainPath_(mainPath)
{
    int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    flags |= readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (createMain)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray p = QFile::encodeName(mainPath);
    const int rc = sqlite3_open_v2(p.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (auto e = ErrorOfCode(rc, msg, BusyMeans::OpenFile, [&mainPath] { return mainPath; }))
            throw *e;
        DaoErrors::Raise(DaoErr::Corrupt, {mainPath}, msg);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    registerJetRules(db_);
    Workspace::Join(this);
}

Connection::~Connection()
{
    Workspace::Leave(this);
    ClearCache();
    sqlite3_close_v2(db_);
}

void Connection::ClearCache()
{
    for (const Cached &s : std::as_const(cache_))
        sqlite3_finalize(s.statement);
    cache_.clear();
    order_.clear();
}

void Connection::recycle(sqlite3_stmt *s)
{
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

Statement Connection::Prepare(const QString &sql, BusyMeans busy, const QString &shownAs)
{
    auto it = cache_.find(sql);
    // A statement made before this connection changed a table's columns still
    // names the old ones until its next step: it is made anew, so that a
    // read of every column sees the table as it is.
    if (it != cache_.end() && sqlite3_expired(it->statement)) {
        sqlite3_finalize(it->statement);
        order_.erase(it->use);
        cache_.erase(it);
        it = cache_.end();
    }
    if (it != cache_.end()) {
        // Bulk writes reuse a few statements thousands of times: moving the
        // entry to the back is one splice, not a search of the whole list.
        order_.splice(order_.end(), order_, it->use);
        return Statement(*this, it->statement, true, shownAs);
    }
    sqlite3_stmt *s = nullptr;
    const QByteArray b = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(db_, b.constData(), static_cast<int>(b.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK)
        Fail(rc, busy, sql, shownAs);
    if (cache_.size() >= kCacheSize) {
        const QString oldest = order_.front();
        order_.pop_front();
        sqlite3_finalize(cache_.take(oldest).statement);
    }
    order_.push_back(sql);
    cache_.insert(sql, Cached{s, std::prev(order_.end())});
    return Statement(*this, s, true, shownAs);
}

Statement Connection::PrepareOnce(const QString &sql, BusyMeans busy, const QString &shownAs)
{
    sqlite3_stmt *s = nullptr;
    const QByteArray b = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, b.constData(), static_cast<int>(b.size()), &s, nullptr);
    if (rc != SQLITE_OK)
        Fail(rc, busy, sql, shownAs);
    return Statement(*this, s, false, shownAs);
}

void Connection::Exec(const QString &sql, BusyMeans busy)
{
    const QByteArray b = sql.toUtf8();
    const int rc = sqlite3_exec(db_, b.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Fail(rc, busy, sql);
}

int64_t Connection::Changes() const
{
    return sqlite3_changes64(db_);
}

int64_t Connection::LastInsertRowId() const
{
    return sqlite3_last_insert_rowid(db_);
}

void Connection::SetBusyTimeout(int ms)
{
    sqlite3_busy_timeout(db_, ms);
}

bool Connection::InTransaction() const
{
    return sqlite3_get_autocommit(db_) == 0;
}

void Connection::Savepoint(const QString &name)
{
    Exec(QStringLiteral("SAVEPOINT ") + name);
}

void Connection::Release(const QString &name)
{
    Exec(QStringLiteral("RELEASE ") + name);
}

void Connection::RollbackTo(const QString &name)
{
    Exec(QStringLiteral("ROLLBACK TO ") + name + QStringLiteral("; RELEASE ") + name);
}

void Connection::BeginLevel(int level)
{
    Exec(level == 1 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT cx_ws%1").arg(level));
}

// Deferred whatever a plain begin takes: a read takes no write lock, and holds
// its shared one (its snapshot) from its first read to its end.
void Connection::BeginReadLevel(int level)
{
    Exec(level == 1 ? QStringLiteral("BEGIN DEFERRED") : QStringLiteral("SAVEPOINT cx_ws%1").arg(level));
}

void Connection::BeginWriteLevel(int level)
{
    if (level > 1)
        return BeginLevel(level);
    Exec(QStringLiteral("BEGIN IMMEDIATE"));
}

void Connection::CommitLevel(int level)
{
    if (level > 1) {
        Exec(QStringLiteral("RELEASE cx_ws%1").arg(level));
        return;
    }
    if (!InTransaction())
        return;
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // A commit that cannot finish is rolled back, so that no half-open
        // transaction stays behind the workspace's back.
        const int ext = sqlite3_extended_errcode(db_);
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
        if (InTransaction())
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (auto e = ErrorOfCode(ext, msg, BusyMeans::Write, [this] { return databaseOf(db_, QString()); }))
            throw *e;
        DaoErrors::Raise(DaoErr::DiskError, {}, msg);
    }
}

void Connection::RollbackLevel(int level)
{
    if (level > 1) {
        Exec(QStringLiteral("ROLLBACK TO cx_ws%1; RELEASE cx_ws%1").arg(level));
        return;
    }
    if (InTransaction())
        Exec(QStringLiteral("ROLLBACK"));
}

void Connection::Fail(int rc, BusyMeans busy, const QString &sql, const QString &shownAs)
{
    const int ext = db_ ? sqlite3_extended_errcode(db_) : rc;
    const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
    RaiseStatementError(ext, msg, busy, [&] { return databaseOf(db_, sql); }, sql, shownAs);
}

namespace {

QString workspaceMainPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share");
    folder += QStringLiteral("/workspace");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Main files of processes that ended without tidying up are of no use; their
    // super-journals ("-mj...") stay, for files that still need them to recover.
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("workspace-*.cxw")}, QDir::Files)) {
        bool ok = false;
        const pid_t pid = name.mid(10, name.size() - 14).toInt(&ok);
        if (ok && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) {
            QFile::remove(dir.filePath(name));
            QFile::remove(dir.filePath(name + QStringLiteral("-journal")));
        }
    }
    return folder + QStringLiteral("/workspace-%1.cxw").arg(::getpid());
}

struct SharedHolder {
    std::unique_ptr<Connection> connection;
    QString path;
    ~SharedHolder()
    {
        connection.reset();
        if (!path.isEmpty()) {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-journal"));
        }
    }
};

SharedHolder &holder()
{
    static SharedHolder h;
    return h;
}

struct Registry {
    QHash<QString, std::weak_ptr<Attachment>> byPath;
    int nextSchema = 1;
    QStringList pendingDetach; // schemas that a running transaction still holds
};

Registry &registry()
{
    static Registry *r = new Registry; // outlives the attachments released at exit
    return *r;
}

void detachPending()
{
    Registry &r = registry();
    if (!HasShared() || Shared().InTransaction())
        return;
    for (auto it = r.pendingDetach.begin(); it != r.pendingDetach.end();) {
        const QByteArray sql = QStringLiteral("DETACH DATABASE %1").arg(*it).toUtf8();
        if (sqlite3_exec(Shared().db(), sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
            it = r.pendingDetach.erase(it);
        else
            ++it;
    }
}

int attachedCount(sqlite3 *db)
{
    int n = 0;
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW)
            ++n;
        sqlite3_finalize(s);
    }
    return n - 2; // main and temp
}

// A file released by its last user while a transaction still held it stays
// attached until that ends.
bool attachedStill(const QString &path)
{
    if (!HasShared())
        return false;
    sqlite3 *db = Shared().db();
    for (int i = 0; const char *schema = sqlite3_db_name(db, i); ++i) {
        if (QString::fromUtf8(sqlite3_db_filename(db, schema)) == path)
            return true;
    }
    return false;
}

// A database file is whole pages. One cut inside its last page would read the
// missing tail as zeros and hand back altered values, so it is damaged. Asked
// while a read holds the file: SQLite has then rolled back any hot journal,
// which is the one sound reason for a file of another size.
void requireWholePages(Connection &c, const QString &schema, const QString &path)
{
    sqlite3_file *file = nullptr;
    const QByteArray name = schema.toUtf8();
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(c.db(), name.constData(), SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        DaoErrors::Raise(DaoErr::CannotOpenFile, {path});
    Statement s = c.PrepareOnce(QStringLiteral("PRAGMA %1.page_size").arg(schema), BusyMeans::OpenFile);
    const sqlite3_int64 page = s.Step(BusyMeans::OpenFile) ? sqlite3_column_int64(s.get(), 0) : 0;
    if (page <= 0 || size % page != 0)
        DaoErrors::Raise(DaoErr::Corrupt, {path});
}

// Reads the file's schema once, so that a file that is no database, a damaged one
// or one held by another process is refused at open; then takes the lock that an
// exclusive open asks for.
void probe(Connection &c, const QString &schema, const QString &path, bool exclusive, bool readOnly)
{
    c.SetBusyTimeout(kOpenProbeTimeoutMs);
    struct Restore {
        Connection &c;
        ~Restore() { c.SetBusyTimeout(kBusyTimeoutMs); }
    } restore{c};
    {
        // The statement keeps the file read-locked until it is finalised.
        Statement read = c.PrepareOnce(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(schema),
                                       BusyMeans::OpenFile);
        read.Step(BusyMeans::OpenFile);
        requireWholePages(c, schema, path);
    }
    if (!readOnly && sqlite3_db_readonly(c.db(), schema.toUtf8().constData()) == 1)
        DaoErrors::Raise(DaoErr::CannotOpenFile, {path});
    if (exclusive) {
        c.Exec(QStringLiteral("PRAGMA %1.locking_mode=EXCLUSIVE").arg(schema), BusyMeans::OpenFile);
        if (readOnly) {
            c.PrepareOnce(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(schema), BusyMeans::OpenFile)
                .Step(BusyMeans::OpenFile);
        } else {
            // A write of the file's own version number takes the exclusive lock,
            // which the exclusive locking mode then keeps.
            int version = 0;
            {
                Statement s = c.PrepareOnce(QStringLiteral("PRAGMA %1.user_version").arg(schema), BusyMeans::OpenFile);
                if (s.Step(BusyMeans::OpenFile))
                    version = sqlite3_column_int(s.get(), 0);
            }
            c.Exec(QStringLiteral("PRAGMA %1.user_version=%2").arg(schema).arg(version), BusyMeans::OpenFile);
        }
    }
}

} // namespace

Connection &Shared()
{
    SharedHolder &h = holder();
    if (!h.connection) {
        h.path = workspaceMainPath();
        QFile::remove(h.path);
        h.connection = std::make_unique<Connection>(h.path, false, true);
        sqlite3_limit(h.connection->db(), SQLITE_LIMIT_ATTACHED, 125);
    }
    return *h.connection;
}

bool HasShared()
{
    return holder().connection != nullptr;
}

Attachment::~Attachment()
{
    if (ownConnection) {
        delete connection;
        return;
    }
    if (!HasShared())
        return;
    Connection &c = Shared();
    c.ClearCache();
    registry().pendingDetach << schema;
    detachPending();
}

bool HasSqliteHeader(const QByteArray &head)
{
    return head.startsWith(FileHeader::Magic());
}

std::shared_ptr<Attachment> Attach(const QString &pathIn, bool exclusive, bool readOnly)
{
    const QFileInfo fi(pathIn);
    if (!fi.exists()) {
        if (!fi.absoluteDir().exists())
            DaoErrors::Raise(DaoErr::BadPath, {pathIn});
        DaoErrors::Raise(DaoErr::FileNotFound, {pathIn});
    }
    // Anything but a file is refused before it is opened: opening a pipe to read
    // waits for a writer.
    if (fi.isDir())
        DaoErrors::Raise(DaoErr::CannotOpenFile, {pathIn});
    if (!fi.isFile())
        DaoErrors::Raise(DaoErr::UnrecognisedFormat, {pathIn});
    const QString path = fi.canonicalFilePath();
    Registry &r = registry();
    detachPending();
    const std::shared_ptr<Attachment> existing = r.byPath.value(path).lock();
    {
        // Unbuffered: a buffered read of the header allocates a read buffer of
        // its own at every open.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            DaoErrors::Raise(DaoErr::CannotOpenFile, {pathIn});
        const QByteArray header = f.read(FileHeader::Size);
        if (!HasSqliteHeader(header)) {
            // A file whose first bytes were changed still shows its pages:
            // damage a repair reads past, not another kind of file.
            const QByteArray start = header + f.read(65536 - header.size());
            const auto read = [&f](qint64 at, char *to, qint64 count) { return f.seek(at) ? f.read(to, count) : -1; };
            if (ListOfTables::IsDatabaseWithoutItsMagic(start, read, f.size()))
                DaoErrors::Raise(DaoErr::Corrupt, {pathIn});
            DaoErrors::Raise(DaoErr::UnrecognisedFormat, {pathIn});
        }
        // A journal or log beside the file is played in at the first read
        // below (the repair's too); once this process holds the file, SQLite
        // has settled it.
        if (!existing && !attachedStill(path) &&
            Companions::Settle(path, header, f.handle(), readOnly) == Companions::Beside::OwnJournalNotPlayableHere)
            throw Companions::LeftMidChange(pathIn);
        // SQLite would refuse such a header with words of its own, or read
        // the file by it wrongly: it is damage, which a repair can mend.
        if (FileHeader::IsDamaged(header))
            DaoErrors::Raise(DaoErr::Corrupt, {pathIn});
    }
    if (existing && (readOnly || !existing->readOnly))
        return existing;

    auto a = std::make_shared<Attachment>();
    a->path = path;
    a->readOnly = readOnly;
    a->exclusive = exclusive;
    // Errors of the open name the file, not the statement that met them.
    auto renamed = [&pathIn](const CxError &e) -> CxError {
        switch (e.Number()) {
        case DaoErr::CannotOpenFile:
        case DaoErr::UnrecognisedFormat:
        case DaoErr::Corrupt:
            return DaoErrors::Make(e.Number(), {pathIn});
        default:
            return e;
        }
    };
    Connection &shared = Shared();
    const bool canAttach = Workspace::Level() == 0 && !shared.InTransaction() &&
                           attachedCount(shared.db()) < sqlite3_limit(shared.db(), SQLITE_LIMIT_ATTACHED, -1);
    if (canAttach) {
        a->connection = &shared;
        a->schema = QStringLiteral("cxdb%1").arg(r.nextSchema++);
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(readOnly ? QStringLiteral("mode=ro") : QStringLiteral("mode=rw"));
        try {
            shared.SetBusyTimeout(kOpenProbeTimeoutMs);
            Statement s = shared.PrepareOnce(QStringLiteral("ATTACH DATABASE ? AS %1").arg(a->schema), BusyMeans::OpenFile);
            s.Bind(1, JetValues::Stored::TextValue(url.toString(QUrl::FullyEncoded)));
            s.Run(BusyMeans::OpenFile);
            shared.SetBusyTimeout(kBusyTimeoutMs);
        } catch (const CxError &e) {
            shared.SetBusyTimeout(kBusyTimeoutMs);
            throw renamed(e);
        }
        try {
            probe(shared, a->schema, pathIn, exclusive, readOnly);
        } catch (const CxError &e) {
            shared.ClearCache();
            const QByteArray sql = QStringLiteral("DETACH DATABASE %1").arg(a->schema).toUtf8();
            sqlite3_exec(shared.db(), sql.constData(), nullptr, nullptr, nullptr);
            a->connection = nullptr;
            a->schema.clear();
            throw renamed(e);
        }
    } else {
        a->ownConnection = true;
        a->schema = QStringLiteral("main");
        a->connection = new Connection(path, readOnly, false);
        try {
            probe(*a->connection, a->schema, pathIn, exclusive, readOnly);
        } catch (const CxError &e) {
            delete a->connection;
            a->connection = nullptr;
            a->ownConnection = false;
            throw renamed(e);
        }
    }
    r.byPath.insert(path, a);
    return a;
}

namespace {
bool holdsACopyOfAnotherTablesPage(const QString &path);
} // namespace

void CheckIntegrity(const Attachment &a, const QString &path)
{
    QString answer;
    try {
        // The full check, not the quick one: an index page copied over another
        // leaves every page well formed, and only comparing each index with its
        // rows finds it, before a read through the index meets rows it lacks.
        Statement s = a.connection->PrepareOnce(QStringLiteral("PRAGMA %1.integrity_check(1)").arg(a.schema));
        if (s.Step())
            answer = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s.get(), 0)));
    } catch (const CxError &e) {
        if (e.Number() != DaoErr::Corrupt && e.Number() != DaoErr::UnrecognisedFormat)
            throw;
    }
    // A page of one table written over another's leaves every page well
    // formed, and where its index page went with it, every index agreeing
    // with its rows; the table's leaves still show whose rows they hold.
    if (answer != QLatin1String("ok") || holdsACopyOfAnotherTablesPage(path))
        DaoErrors::Raise(DaoErr::Corrupt, {path});
}

void (*CopyTestHook)(const QString &destination) = nullptr;

namespace {

bool isDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A read that met a page it cannot read, or one cut off at the end of the file.
bool isReadFault(int code)
{
    return isDamage(code) || (code & 0xff) == SQLITE_IOERR;
}

QByteArray quotedName(const QByteArray &name)
{
    QByteArray q = name;
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

// Calls the test hook now and then while a copy is written.
int copyProgress(void *destination)
{
    if (CopyTestHook)
        CopyTestHook(*static_cast<const QString *>(destination));
    return 0;
}

// A file the caller made empty for the copy stays (emptied); one the copy
// made goes.
void discardCopy(const QString &destination, bool callersFile)
{
    if (callersFile)
        QFile::resize(destination, 0);
    else
        QFile::remove(destination);
}


// The rebuild of a file from its rows: every table made anew from its
// statement with its unique indexes, and filled with the rows that can be read
// and are its own, then the other indexes, views and triggers made anew, all in
// one transaction of the new file. The damaged file is read on a connection of
// its own, within one read transaction (a read that meets damage would fail a
// transaction that spans both files), as its whole pages only and as far as
// they go; its indexes are read only as witnesses of their tables' rows, never
// copied.
class Rebuild {
public:
    Rebuild(const QString &source, const QString &destination, const DeclaredSchema *schema)
        : source_(source), destination_(destination), schema_(schema)
    {
    }
    ~Rebuild()
    {
        sqlite3_close_v2(db_);
        sqlite3_close_v2(src_);
    }

    // Whether a leaf of one table's tree is a copy of a page of another's,
    // whose rows it holds, as a sound file never has. Nothing is written.
    bool HoldsACopyOfAnotherTablesPage()
    {
        src_ = open(source_, SQLITE_OPEN_READONLY, WholePagesFileSystem());
        // This read does not wait for an open that holds the file alone:
        // it then says nothing of the file.
        sqlite3_busy_timeout(src_, 0);
        if (!exec(src_, "BEGIN"))
            fail(src_);
        declared_ = declaredTables();
        std::vector<std::pair<QByteArray, int64_t>> roots;
        {
            PreparedStatement s(src_, "SELECT name, rootpage FROM sqlite_schema WHERE type = 'table' AND "
                                      "substr(name, 1, 7) <> 'sqlite_' AND coalesce(sql, '') <> ''");
            if (!s.ok)
                fail(src_);
            while (sqlite3_step(s.s) == SQLITE_ROW)
                roots.emplace_back(column(s.s, 0), sqlite3_column_int64(s.s, 1));
        }
        judgeLeaves(roots, true);
        return owners_->AnyCopyOfAnothersPage();
    }

    Rebuilt Run()
    {
        src_ = open(source_, SQLITE_OPEN_READONLY, WholePagesFileSystem());
        // A file cut short still states its whole length in its header, which
        // a read then refuses at once; this lets the read go as far as the
        // pages that are there. The connection cannot write.
        exec(src_, "PRAGMA writable_schema=ON");
        // A cell pointer that points past its page would have the engine read
        // memory beyond the page, which differs from run to run: each page is
        // checked whole as it is read, so a damaged one is damage every time.
        exec(src_, "PRAGMA cell_size_check=ON");
        db_ = open(destination_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_progress_handler(db_, 1000, copyProgress, &destination_);
        // One view of the damaged file throughout, whoever else writes it.
        if (!exec(src_, "BEGIN"))
            fail(src_);
        // A damaged list of tables fails its first read; the engine then keeps
        // the tables it read before the damage (writable_schema lets it), and
        // the reads after it find those.
        if (!exec(src_, "SELECT count(*) FROM sqlite_schema") && !isReadFault(sqlite3_extended_errcode(src_)))
            fail(src_);
        // The page size and the vacuum mode take effect only before the first table.
        exec(db_, "PRAGMA main.page_size=" + QByteArray::number(pragma("page_size")));
        exec(db_, "PRAGMA main.auto_vacuum=" + QByteArray::number(pragma("auto_vacuum")));
        if (!exec(db_, "BEGIN IMMEDIATE"))
            fail(db_);

        struct Entry {
            QByteArray type, name, table, sql;
            int64_t root = 0;
        };
        std::vector<Entry> schema;
        bool listedWhole = true;
        {
            PreparedStatement s(src_, "SELECT type, name, tbl_name, sql, rootpage FROM sqlite_schema");
            if (!s.ok)
                fail(src_);
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(s.s)) == SQLITE_ROW)
                schema.push_back({column(s.s, 0), column(s.s, 1), column(s.s, 2), column(s.s, 3),
                                  sqlite3_column_int64(s.s, 4)});
            listedWhole = step == SQLITE_DONE;
            if (!listedWhole && !isReadFault(step))
                fail(src_);
        }
        if (schema.empty())
            nothingRead();
        // A list read from its leaves in place of a damaged page 1 may lack
        // the rows of leaves that were lost with it.
        if (const ListOfTables::Shown *shown = ListOfTablesReadInPlace(src_); shown && shown->unnamedTables > 0)
            lost(QStringLiteral("The file's first page could not be read, and its list of tables was read from its "
                                "other pages: %1 whose pages are still in the file %2 not named there, and %3 rows "
                                "could not be read.")
                     .arg(shown->unnamedTables == 1 ? QStringLiteral("1 table")
                                                    : QStringLiteral("%1 tables").arg(shown->unnamedTables),
                          shown->unnamedTables == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                          shown->unnamedTables == 1 ? QStringLiteral("its") : QStringLiteral("their")));
        declared_ = declaredTables();
        // Without the whole list of tables nothing can be said to be kept,
        // unless the program's declaration of the file's tables says what the
        // file held; those the list lost are made from it.
        if (!listedWhole) {
            if (declared_.isEmpty())
                fail(src_);
            lost(QStringLiteral("The list of the file's tables could not be read whole: the tables it names after "
                                "the damage could not be read."));
        }
        {
            std::vector<std::pair<int64_t, bool>> roots;
            for (const Entry &e : schema)
                if (e.type == "table" || e.type == "index")
                    roots.emplace_back(e.root, e.type == "index");
            cut_.emplace(source_, int(pragma("page_size")), roots);
        }
        auto internal = [](const Entry &e) { return e.name.startsWith("sqlite_") || e.sql.isEmpty(); };
        std::vector<const Entry *> tables;
        for (const Entry &e : schema) {
            if (e.type != "table" || internal(e))
                continue;
            // A declared table whose statement lacks one of its fields is
            // made from the program's declaration instead.
            const TableSchema *declared = declaredTable(text(e.name));
            std::optional<Remade> remade = declared ? remakeOf(e.name, e.sql, *declared) : std::nullopt;
            if (exec(db_, remade ? remade->statement : e.sql)) {
                tables.push_back(&e);
                if (remade)
                    remade_.emplace(e.name, std::move(*remade));
            } else {
                lost(QStringLiteral("Table %1 could not be made again (%2).").arg(text(e.name), error(db_)));
            }
        }
        // A unique index is made before the rows, so that a row that clashes with
        // one already kept (a page of another table read as this one's) is
        // refused, not kept at the price of the index.
        std::vector<const Entry *> made;
        for (const Entry &e : schema) {
            if (e.type == "index" && !internal(e) && unique(e.table, e.name) && exec(db_, e.sql))
                made.push_back(&e);
        }
        {
            std::vector<std::pair<QByteArray, int64_t>> roots;
            for (const Entry *table : tables)
                roots.emplace_back(table->name, table->root);
            judgeLeaves(roots);
        }
        for (const Entry *table : tables)
            copyRows(table->name, declaredTable(text(table->name)), table->root);
        copyCounters();
        for (const char *kind : {"index", "view", "trigger"}) {
            for (const Entry &e : schema) {
                if (e.type != kind || internal(e) || std::find(made.begin(), made.end(), &e) != made.end() ||
                    exec(db_, e.sql))
                    continue;
                requireTransaction();
                // What belongs to a declared table that could not be made is
                // made with the table, from its declaration.
                if (std::none_of(tables.begin(), tables.end(), [&](const Entry *t) { return t->name == e.table; }) &&
                    declaredTable(text(e.table)))
                    continue;
                if (e.type == "index")
                    lost(QStringLiteral("Index %1 of table %2 could not be made again (%3).")
                             .arg(text(e.name), text(e.table), error(db_)));
                else
                    lost(QStringLiteral("The %1 %2 could not be made again (%3).")
                             .arg(QString::fromLatin1(e.type), text(e.name), error(db_)));
            }
        }
        for (const char *name : {"user_version", "application_id"})
            exec(db_, QByteArray("PRAGMA main.") + name + '=' + QByteArray::number(pragma(name)));
        if (!exec(db_, "COMMIT"))
            fail(db_);
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
        return {lost_, declared_};
    }

private:
    sqlite3 *open(const QString &path, int flags, const char *fileSystem = nullptr)
    {
        sqlite3 *db = nullptr;
        const QByteArray p = QFile::encodeName(path);
        const int rc = sqlite3_open_v2(p.constData(), &db, flags, fileSystem);
        if (rc != SQLITE_OK) {
            const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_close_v2(db);
            raise(rc, msg, path);
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        registerJetRules(db);
        return db;
    }

    static QByteArray column(sqlite3_stmt *s, int i)
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
        return p ? QByteArray(p, sqlite3_column_bytes(s, i)) : QByteArray();
    }
    static QString text(const QByteArray &utf8) { return QString::fromUtf8(utf8); }
    static QString error(sqlite3 *db) { return QString::fromUtf8(sqlite3_errmsg(db)); }
    void lost(const QString &what) { lost_ << what; }

    static bool exec(sqlite3 *db, const QByteArray &sql)
    {
        return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // Whether the damaged file's schema declares the index unique.
    bool unique(const QByteArray &table, const QByteArray &index)
    {
        PreparedStatement s(src_, "SELECT 1 FROM pragma_index_list(?1) WHERE name = ?2 AND \"unique\"");
        if (!s.ok)
            return false;
        sqlite3_bind_text(s.s, 1, table.constData(), int(table.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s.s, 2, index.constData(), int(index.size()), SQLITE_TRANSIENT);
        return sqlite3_step(s.s) == SQLITE_ROW;
    }

    int64_t pragma(const char *name)
    {
        PreparedStatement s(src_, QByteArray("PRAGMA ") + name);
        if (!s.ok || sqlite3_step(s.s) != SQLITE_ROW)
            fail(src_);
        return sqlite3_column_int64(s.s, 0);
    }

    // The engine's error, with the file it came from named: a fault of the
    // damaged file is damage, one of the new file a failure to write it.
    [[noreturn]] void raise(int code, const QString &msg, const QString &path)
    {
        if (auto e = ErrorOfCode(code, msg, BusyMeans::OpenFile, [&path] { return path; }))
            throw *e;
        if (path == destination_)
            DaoErrors::Raise(DaoErr::DiskError, {}, msg);
        DaoErrors::Raise(DaoErr::Corrupt, {source_});
    }
    // The rebuild cannot go on.
    [[noreturn]] void fail(sqlite3 *db)
    {
        raise(sqlite3_extended_errcode(db), error(db), db == db_ ? destination_ : source_);
    }

    // A failed write may end the new file's transaction with it (for a want of
    // memory or of disk space): then nothing is kept.
    void requireTransaction()
    {
        if (sqlite3_get_autocommit(db_))
            fail(db_);
    }

    // Nothing of the file could be read: it names no table at all.
    [[noreturn]] void nothingRead()
    {
        QFile f(source_);
        const QByteArray head = f.open(QIODevice::ReadOnly) ? f.read(18) : QByteArray();
        const int stated = head.size() == 18 ? (uint8_t(head[16]) << 8 | uint8_t(head[17])) : 0;
        const qint64 page = stated == 1 ? 65536 : stated;
        const bool cutInFirstPage = page >= 512 && f.size() < page;
        QString why = QStringLiteral("the file ends inside its first page");
        if (!cutInFirstPage) {
            // What the pages show, where none of them holds a row of the list.
            const ListOfTables::Shown shown = ListOfTables::Find(source_);
            why = QStringLiteral("its list of tables cannot be read");
            if (shown.rows == 0)
                why += QStringLiteral("; ") + ListOfTables::WhatThePagesShow(shown);
        }
        throw CxError(DaoErr::Corrupt,
                      QStringLiteral("Nothing could be read from %1: %2. The database has not been changed.")
                          .arg(QDir::toNativeSeparators(source_), why),
                      DaoErrors::Source());
    }

    // The program's tables for the file's version, by the first field that
    // states a version the program knows: the table's own rows first, and
    // where those cannot be read, an index that holds the field.
    QList<TableSchema> declaredTables()
    {
        if (!schema_)
            return {};
        for (const auto &[table, field] : schema_->VersionFields()) {
            for (const char *through : {" NOT INDEXED", ""}) {
                PreparedStatement s(src_, "SELECT " + quotedName(field.toUtf8()) + " FROM " + quotedName(table.toUtf8()) + through);
                while (s.ok && sqlite3_step(s.s) == SQLITE_ROW) {
                    const int64_t version = sqlite3_column_int64(s.s, 0);
                    if (sqlite3_column_type(s.s, 0) != SQLITE_INTEGER || version < 1 ||
                        version > std::numeric_limits<int>::max())
                        continue;
                    const QList<TableSchema> tables = schema_->TablesAt(int(version));
                    if (!tables.isEmpty())
                        return tables;
                }
            }
        }
        return {};
    }

    // A declared table whose statement in the file lacks one of the fields
    // the program declares for it (a name in the statement changed), made
    // again with the program's fields: each of the file's columns of a
    // declared field's name fills that field; the columns left fill the
    // fields left, in turn, where they match in number and kind, and
    // otherwise fill none.
    struct Remade {
        QByteArray statement;
        QHash<QByteArray, QByteArray> readAs; // a column of the file (lower case): the field it fills
        QStringList lacked;                   // the fields the file's statement lacks
        QStringList renamed;                  // the file's columns that fill one of those
        QStringList dropped;                  // the file's columns that fill no field
        QStringList unfed;                    // fields every row holds that no column fills
    };
    std::map<QByteArray, Remade> remade_;

    // The kinds of value that a column of the file can bring to a field.
    static int kindOf(int32_t type)
    {
        switch (type) {
        case DaoType::Byte:
        case DaoType::Integer:
        case DaoType::Long:
        case DaoType::BigInt:
            return 1;
        case DaoType::Currency:
        case DaoType::Single:
        case DaoType::Double:
        case DaoType::Numeric:
        case DaoType::Decimal:
            return 2;
        case DaoType::Text:
        case DaoType::Memo:
            return 3;
        default:
            return 100 + type;
        }
    }

    std::optional<Remade> remakeOf(const QByteArray &table, const QByteArray &statement, const TableSchema &declared)
    {
        struct Column {
            QByteArray name;
            QString type;
        };
        std::vector<Column> file;
        {
            PreparedStatement info(src_, "SELECT name, type FROM pragma_table_info(?1)");
            if (!info.ok)
                return std::nullopt;
            info.bind(1, table);
            while (sqlite3_step(info.s) == SQLITE_ROW)
                file.push_back({info.text(0), text(info.text(1))});
        }
        if (file.empty())
            return std::nullopt;
        std::vector<int> fieldOf(file.size(), -1);
        std::vector<int> missing;
        for (int f = 0; f < int(declared.fields.size()); ++f) {
            const QString &name = declared.fields[f].name;
            const auto at = std::find_if(file.begin(), file.end(), [&](const Column &c) {
                return text(c.name).compare(name, Qt::CaseInsensitive) == 0;
            });
            if (at == file.end())
                missing.push_back(f);
            else
                fieldOf[size_t(at - file.begin())] = f;
        }
        if (missing.empty())
            return std::nullopt;
        std::vector<size_t> left;
        for (size_t i = 0; i < file.size(); ++i)
            if (fieldOf[i] < 0)
                left.push_back(i);
        bool paired = left.size() == missing.size();
        for (size_t k = 0; paired && k < left.size(); ++k)
            paired = kindOf(FieldFromDeclaredType(text(file[left[k]].name), file[left[k]].type).type) ==
                     kindOf(declared.fields[missing[k]].type);
        Remade r;
        for (size_t k = 0; k < left.size(); ++k) {
            if (paired) {
                fieldOf[left[k]] = missing[k];
                r.renamed << QStringLiteral("its column %1 read as %2")
                                 .arg(text(file[left[k]].name), declared.fields[missing[k]].name);
            } else {
                r.dropped << text(file[left[k]].name);
            }
        }
        for (int f : missing)
            r.lacked << declared.fields[f].name;
        static const QRegularExpression shared(QStringLiteral("\\bCOLLATE\\s+\"?NOCASE\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QString collation = shared.match(text(statement)).hasMatch() ? SharedCollation() : ProgramCollation();
        const QStringList filled = schema_ ? schema_->FilledFields(declared.name) : QStringList();
        // The fields keep the places of the file's columns; a field no column
        // fills takes the place of a column that fills none, in turn, and the
        // fields left follow.
        QStringList definitions;
        std::vector<int> order;
        std::vector<bool> placed(size_t(declared.fields.size()), false);
        for (int f : fieldOf)
            if (f >= 0)
                placed[size_t(f)] = true;
        std::vector<int> unplaced;
        for (int f = 0; f < int(declared.fields.size()); ++f)
            if (!placed[size_t(f)])
                unplaced.push_back(f);
        size_t next = 0;
        for (size_t i = 0; i < file.size(); ++i) {
            if (fieldOf[i] >= 0)
                order.push_back(fieldOf[i]);
            else if (next < unplaced.size())
                order.push_back(unplaced[next++]);
        }
        for (; next < unplaced.size(); ++next)
            order.push_back(unplaced[next]);
        try {
            for (int at : order) {
                FieldSchema f = declared.fields[at];
                const auto own = std::find(fieldOf.begin(), fieldOf.end(), at);
                if (own != fieldOf.end()) {
                    const QByteArray &column = file[size_t(own - fieldOf.begin())].name;
                    // A column of the field's name keeps its own spelling.
                    if (f.name.compare(text(column), Qt::CaseInsensitive) == 0)
                        f.name = text(column);
                    r.readAs.insert(column.toLower(), f.name.toUtf8());
                } else if (RowFit::MustBeFilled(declared, filled, f.name)) {
                    r.unfed << f.name;
                }
                definitions << ColumnDefinition(f, collation);
            }
        } catch (const CxError &) {
            return std::nullopt;
        }
        r.statement = "CREATE TABLE " + quotedName(table) + " (" + definitions.join(QStringLiteral(", ")).toUtf8() + ')';
        return r;
    }

    const TableSchema *declaredTable(const QString &name) const
    {
        for (const TableSchema &t : declared_)
            if (t.name.compare(name, Qt::CaseInsensitive) == 0)
                return &t;
        return nullptr;
    }

    // How a table's rows are read and written: the new file's value of each
    // of `insert`'s parameters is that column of `select`; the values of the
    // `dropped` columns fill no field. With `keep` false nothing is written:
    // the rows that would have been kept are counted.
    struct Copy {
        PreparedStatement *select = nullptr;
        PreparedStatement *insert = nullptr;
        bool rowids = false;
        const RowFit *fit = nullptr;
        const LeafOwners::Reading *leaves = nullptr; // whose rows the table's leaves hold
        std::vector<int> sources;
        std::vector<int> dropped;
        bool keep = true;
    };

    // One read of a table's rows into the new file, and what it kept.
    struct Pass {
        int64_t kept = 0;
        int64_t unkept = 0;       // rows that fit, not written (the copy keeps none)
        int64_t droppedValues = 0; // rows kept whose dropped columns held a value
        int64_t refused = 0; // rows the new file refused (a clash with a unique index)
        QString refusal;
        int64_t strangers = 0; // rows read from the table's pages that are not its own
        QString strangeness;
        // Rows read from a leaf of another table's: by what that leaf is
        // (Theirs, or Both and kept), the table, and whether its own tree
        // holds them too.
        std::map<std::tuple<int, QByteArray, bool>, int64_t> foreign;
        int64_t foreignRows = 0; // of them, the rows refused
        bool damaged = false;
        bool unreadable = false; // an error that is no damage ended the read
        std::vector<IndexWitnesses::Vouch> keptVouching;
    };

    // Every row of the table that can be read and is its own, with its own
    // row id; with `filter`, only the rows a trusted index knows. Where a page
    // cannot be read the copy goes on from the first row after it that can:
    // the row ids are sought, doubling the step past the damage, then halving
    // it back to where the rows read again. The next read starts past every
    // row id read, so the copy ends, however the damage orders the rows.
    Pass copyPass(const Copy &copy, IndexWitnesses *witnesses, bool filter)
    {
        PreparedStatement &select = *copy.select;
        PreparedStatement &insert = *copy.insert;
        const bool rowids = copy.rowids;
        const RowFit &fit = *copy.fit;
        Pass p;
        // The row id the next read starts from; none once the last possible one was read.
        std::optional<int64_t> from = std::numeric_limits<int64_t>::min();
        std::optional<int64_t> last; // the row id last kept
        // Which leaf each row comes from, the read starting again at the first.
        std::optional<LeafOwners::Reading> leaves;
        if (copy.leaves)
            leaves.emplace(*copy.leaves);
        static const LeafOwners::Verdict ownLeaf;
        for (;;) {
            sqlite3_reset(select.s);
            if (rowids)
                sqlite3_bind_int64(select.s, 1, *from);
            int rc = SQLITE_ROW;
            while ((rc = sqlite3_step(select.s)) == SQLITE_ROW) {
                int64_t id = 0;
                const LeafOwners::Verdict *leaf = &ownLeaf;
                if (rowids) {
                    // Along a sound table the row ids only grow: a row that
                    // does not follow the last one kept is damage (a page cut
                    // off reads as cells of row id 0).
                    id = sqlite3_column_int64(select.s, 0);
                    if (leaves)
                        leaf = &leaves->Of(id);
                    if (last && id <= *last) {
                        p.damaged = true;
                        // Still a witness of which indexes hold the table's
                        // rows: the rows before it may be another table's.
                        if (witnesses && !filter && fit.Misfit(select.s).isEmpty())
                            witnesses->See(witnesses->Vouching(id, select.s));
                        continue;
                    }
                    if (from && id >= *from)
                        from = id < std::numeric_limits<int64_t>::max() ? std::optional<int64_t>(id + 1) : std::nullopt;
                }
                // A row of another table's page is that table's, however
                // well it fits this one; the indexes that hold it are that
                // table's too.
                if (leaf->kind == LeafOwners::Verdict::Theirs) {
                    ++p.foreign[{leaf->kind, leaf->other, leaf->heldThere}];
                    ++p.foreignRows;
                    if (witnesses && !filter)
                        witnesses->SeeStranger(witnesses->Vouching(id, select.s));
                    continue;
                }
                if (const QString why = fit.Misfit(select.s); !why.isEmpty()) {
                    ++p.strangers;
                    p.strangeness = why;
                    continue;
                }
                const IndexWitnesses::Vouch vouching =
                    witnesses ? witnesses->Vouching(id, select.s) : IndexWitnesses::Vouch{};
                if (witnesses && !filter)
                    witnesses->See(vouching);
                if (filter && witnesses->Refuses(vouching)) {
                    ++p.strangers;
                    if (p.strangeness.isEmpty())
                        p.strangeness = QStringLiteral("the table's indexes do not hold them");
                    continue;
                }
                if (rowids)
                    last = id;
                if (!copy.keep) {
                    ++p.unkept;
                    continue;
                }
                for (size_t i = 0; i < copy.sources.size(); ++i)
                    sqlite3_bind_value(insert.s, int(i) + 1, sqlite3_column_value(select.s, copy.sources[i]));
                if (sqlite3_step(insert.s) == SQLITE_DONE) {
                    ++p.kept;
                    if (leaf->kind == LeafOwners::Verdict::Both)
                        ++p.foreign[{leaf->kind, leaf->other, leaf->heldThere}];
                    p.keptVouching.push_back(vouching);
                    if (std::any_of(copy.dropped.begin(), copy.dropped.end(),
                                    [&](int at) { return sqlite3_column_type(select.s, at) != SQLITE_NULL; }))
                        ++p.droppedValues;
                } else {
                    ++p.refused;
                    p.refusal = error(db_);
                    requireTransaction();
                }
                sqlite3_reset(insert.s);
            }
            if (rc == SQLITE_DONE)
                break;
            if (!isReadFault(rc)) {
                p.unreadable = true;
                break;
            }
            p.damaged = true;
            if (!rowids || !from)
                break;
            from = readableFrom(select, *from);
            if (!from)
                break;
        }
        sqlite3_reset(select.s);
        return p;
    }

    // How a table's rows are read: all its columns, after its row id where
    // it has one, and the field each column fills (an empty name: none).
    struct Reading {
        std::unique_ptr<PreparedStatement> select;
        bool rowids = true;
        QByteArrayList readAs; // the columns after the row id
        const Remade *remade = nullptr;
    };
    Reading readingOf(const QByteArray &table)
    {
        const QByteArray q = quotedName(table);
        Reading r;
        r.select = std::make_unique<PreparedStatement>(src_, "SELECT _rowid_, * FROM " + q + " NOT INDEXED WHERE _rowid_ >= ?1");
        if (!r.select->ok) {
            r.rowids = false;
            r.select = std::make_unique<PreparedStatement>(src_, "SELECT * FROM " + q + " NOT INDEXED");
        }
        if (!r.select->ok) {
            r.select.reset();
            return r;
        }
        const auto found = remade_.find(table);
        r.remade = found == remade_.end() ? nullptr : &found->second;
        for (int i = r.rowids ? 1 : 0; i < sqlite3_column_count(r.select->s); ++i) {
            const QByteArray name(sqlite3_column_name(r.select->s, i));
            r.readAs << (r.remade ? r.remade->readAs.value(name.toLower()) : name);
        }
        return r;
    }

    // The one check of a row of the table, for the copy and for the verdict
    // on its leaves alike.
    std::unique_ptr<RowFit> fitOf(const QByteArray &table, const TableSchema *declared, const Reading &r) const
    {
        return std::make_unique<RowFit>(
            src_, table, r.select->s, r.rowids ? 1 : 0, declared,
            schema_ && declared ? schema_->FilledFields(declared->name) : QStringList(),
            r.remade ? r.readAs : QByteArrayList(),
            schema_ && declared ? schema_->WrittenValues(declared->name) : QList<DeclaredSchema::Written>());
    }

    // Whose rows each table's leaves hold, read before any is copied, since
    // a leaf of one table may stand in another's tree.
    void judgeLeaves(const std::vector<std::pair<QByteArray, int64_t>> &tables, bool copiesOnly = false)
    {
        std::vector<Reading> readings;
        std::vector<std::unique_ptr<RowFit>> fits;
        std::vector<LeafOwners::Table> trees;
        for (const auto &[name, root] : tables) {
            Reading r = readingOf(name);
            if (!r.select || !r.rowids)
                continue;
            fits.push_back(fitOf(name, declaredTable(text(name)), r));
            trees.push_back({name, root, fits.back().get()});
            readings.push_back(std::move(r));
        }
        owners_.emplace(source_, int(pragma("page_size")), trees, copiesOnly);
    }

    // Every row of the table that can be read and is its own. Where rows of
    // another table were kept (a page of it read in place of the table's
    // own), the copy is made again without them, since rows they stood
    // before were taken for damage.
    void copyRows(const QByteArray &table, const TableSchema *declared, int64_t root)
    {
        const QByteArray q = quotedName(table);
        Reading reading = readingOf(table);
        if (!reading.select) {
            lost(QStringLiteral("The rows of table %1 could not be read (%2).").arg(text(table), error(src_)));
            return;
        }
        PreparedStatement *select = reading.select.get();
        const bool rowids = reading.rowids;
        const int n = sqlite3_column_count(select->s);
        const Remade *remade = reading.remade;
        Copy copy;
        copy.select = select;
        copy.rowids = rowids;
        QByteArrayList columns;
        QByteArrayList marks;
        for (int i = 0; i < n; ++i) {
            if (rowids && i == 0) {
                columns << QByteArray("_rowid_");
            } else {
                const QByteArray as = reading.readAs.value(i - (rowids ? 1 : 0));
                if (as.isEmpty()) {
                    copy.dropped.push_back(i);
                    continue;
                }
                columns << quotedName(as);
            }
            copy.sources.push_back(i);
            marks << "?";
        }
        PreparedStatement insert(db_, "INSERT INTO " + q + " (" + columns.join(',') + ") VALUES (" + marks.join(',') + ')');
        if (!insert.ok) {
            lost(QStringLiteral("The rows of table %1 could not be copied (%2).").arg(text(table), error(db_)));
            return;
        }
        copy.insert = &insert;
        const std::unique_ptr<RowFit> fitted = fitOf(table, declared, reading);
        const RowFit &fit = *fitted;
        const LeafOwners::Reading leaves = owners_ ? owners_->Read(table) : LeafOwners::Reading();
        copy.leaves = &leaves;
        copy.fit = &fit;
        // Without a value for a field every row holds, no row can be kept.
        copy.keep = !remade || remade->unfed.isEmpty();
        std::optional<IndexWitnesses> witnesses;
        if (rowids)
            witnesses.emplace(src_, table, select->s, 1, &fit);
        Pass p = copyPass(copy, witnesses ? &*witnesses : nullptr, false);
        if (witnesses) {
            witnesses->Decide();
            if (std::any_of(p.keptVouching.begin(), p.keptVouching.end(),
                            [&](const IndexWitnesses::Vouch &v) { return witnesses->Refuses(v); })) {
                if (!exec(db_, "DELETE FROM main." + q))
                    fail(db_);
                p = copyPass(copy, &*witnesses, true);
            }
        }
        if (remade)
            lostFields(table, *remade, p);
        // A table whose tree reaches where pages were cut out of the file may
        // have read another's pages there, as cleanly as its own: it is named
        // even where nothing else says it lost rows.
        const qsizetype said = lost_.size();
        const auto named = qScopeGuard([&] {
            if (lost_.size() == said && cut_ && cut_->Reaches(root))
                lost(QStringLiteral("Table %1: %2 rows kept; pages were cut out of the file before or among its "
                                    "own, so it may have held rows that could not be read.")
                         .arg(text(table))
                         .arg(p.kept));
        });
        if (p.unreadable) {
            lost(QStringLiteral("The rows of table %1 could not all be read (%2).").arg(text(table), error(src_)));
            return;
        }
        // What the table held, where its indexes still say, against what was
        // kept: the rows neither kept nor refused could not be read.
        const std::optional<int64_t> held = witnesses ? witnesses->Held() : std::nullopt;
        if (!copy.keep) {
            lost(QStringLiteral("Table %1: 0 rows kept, %2 could not be kept without a value of %3.")
                     .arg(text(table))
                     .arg(held ? std::max(*held, p.unkept) : p.unkept)
                     .arg(remade->unfed.join(QStringLiteral(", "))));
            if (p.strangers > 0)
                lost(QStringLiteral("Table %1: %2 rows read from its pages are not its own (%3).")
                         .arg(text(table))
                         .arg(p.strangers)
                         .arg(p.strangeness));
            lostToOthers(table, p);
            return;
        }
        const int64_t unread = held ? *held - p.kept - p.refused : -1;
        if (unread > 0)
            lost(QStringLiteral("Table %1: %2 rows kept, %3 could not be read.")
                     .arg(text(table))
                     .arg(p.kept)
                     .arg(unread));
        else if (unread < 0 && (p.damaged || p.strangers > 0 || p.foreignRows > 0))
            lost(QStringLiteral("Table %1: %2 rows kept; the rows on its damaged pages could not be read.")
                     .arg(text(table))
                     .arg(p.kept));
        if (p.refused > 0)
            lost(QStringLiteral("Table %1: %2 rows could not be written again (%3).")
                     .arg(text(table))
                     .arg(p.refused)
                     .arg(p.refusal));
        if (p.strangers > 0)
            lost(QStringLiteral("Table %1: %2 rows read from its pages are not its own (%3).")
                     .arg(text(table))
                     .arg(p.strangers)
                     .arg(p.strangeness));
        lostToOthers(table, p);
    }

    // What the report says of the rows read from the table's pages that are
    // another table's: refused, or kept where they fit both tables alike.
    void lostToOthers(const QByteArray &table, const Pass &p)
    {
        for (const auto &[whose, rows] : p.foreign) {
            const auto &[kind, other, heldThere] = whose;
            const bool one = rows == 1;
            QString line;
            if (kind == LeafOwners::Verdict::Both)
                line = one ? QStringLiteral("Table %1: %2 row read from its pages is also a row of table %3, on a page "
                                            "that both tables hold; it fits both, and has been kept in both.")
                           : QStringLiteral("Table %1: %2 rows read from its pages are also rows of table %3, on a page "
                                            "that both tables hold; they fit both, and have been kept in both.");
            else if (heldThere)
                line = one ? QStringLiteral("Table %1: %2 row read from its pages is not its own: it is a row of "
                                            "table %3, which holds it too.")
                           : QStringLiteral("Table %1: %2 rows read from its pages are not its own: they are rows of "
                                            "table %3, which holds them too.");
            else
                line = one ? QStringLiteral("Table %1: %2 row read from its pages is not its own: with the rows of its "
                                            "page it fits table %3, which does not hold it.")
                           : QStringLiteral("Table %1: %2 rows read from its pages are not its own: they fit table "
                                            "%3, which does not hold them.");
            lost(line.arg(text(table)).arg(rows).arg(text(other)));
        }
    }

    // What the report says of a table made again with the program's fields.
    void lostFields(const QByteArray &table, const Remade &r, const Pass &p)
    {
        auto list = [](const QStringList &names) {
            return names.size() < 2 ? names.join(QString())
                                    : names.mid(0, names.size() - 1).join(QStringLiteral(", ")) +
                                          QStringLiteral(" and ") + names.last();
        };
        QString line = QStringLiteral("Table %1 lacked the %2 %3 of the program's schema: it has been made again with "
                                      "the program's fields")
                           .arg(text(table), r.lacked.size() == 1 ? QStringLiteral("field") : QStringLiteral("fields"),
                                list(r.lacked));
        if (!r.renamed.isEmpty())
            line += QStringLiteral(", ") + list(r.renamed);
        if (!r.dropped.isEmpty()) {
            line += QStringLiteral("; its %1 %2 %3 none of them")
                        .arg(r.dropped.size() == 1 ? QStringLiteral("column") : QStringLiteral("columns"),
                             list(r.dropped), r.dropped.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
            if (p.droppedValues > 0)
                line += QStringLiteral(", and %1 values in %2 rows could not be kept")
                            .arg(r.dropped.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"))
                            .arg(p.droppedValues);
        }
        lost(line + QLatin1Char('.'));
    }

    // Whether the rows from the row id on can be read (or there are none): the
    // first of them reads, and is not one of the rows before.
    static bool readsFrom(PreparedStatement &select, int64_t from)
    {
        sqlite3_reset(select.s);
        sqlite3_bind_int64(select.s, 1, from);
        const int rc = sqlite3_step(select.s);
        const bool reads = rc == SQLITE_DONE || (rc == SQLITE_ROW && sqlite3_column_int64(select.s, 0) >= from);
        sqlite3_reset(select.s);
        return reads;
    }

    // The first row id from `failed` on from which the rows read again; none
    // when there is no such row id. A read that starts there copies at least
    // one row or ends, so the copy always goes on.
    static std::optional<int64_t> readableFrom(PreparedStatement &select, int64_t failed)
    {
        if (readsFrom(select, failed))
            return failed;
        int64_t low = failed;
        std::optional<int64_t> high;
        for (int bit = 0; bit < 63; ++bit) {
            const int64_t step = int64_t(1) << bit;
            if (failed > std::numeric_limits<int64_t>::max() - step)
                break;
            const int64_t probe = failed + step;
            if (readsFrom(select, probe)) {
                high = probe;
                break;
            }
            low = probe;
        }
        if (!high)
            return std::nullopt;
        while (*high - low > 1) {
            const int64_t middle = low + (*high - low) / 2;
            if (readsFrom(select, middle))
                high = middle;
            else
                low = middle;
        }
        return high;
    }

    // The next numbers of counter columns, as the damaged file kept them.
    void copyCounters()
    {
        PreparedStatement own(db_, "SELECT 1 FROM sqlite_schema WHERE name='sqlite_sequence'");
        if (!own.ok || sqlite3_step(own.s) != SQLITE_ROW)
            return;
        PreparedStatement read(src_, "SELECT name, seq FROM sqlite_sequence");
        PreparedStatement write(db_, "INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2 WHERE ?1 IN (SELECT name FROM "
                        "sqlite_schema WHERE type='table') AND ?1 NOT IN (SELECT name FROM sqlite_sequence)");
        PreparedStatement lift(db_, "UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1");
        if (!read.ok || !write.ok || !lift.ok)
            return;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(read.s)) == SQLITE_ROW) {
            for (PreparedStatement *s : {&write, &lift}) {
                sqlite3_bind_value(s->s, 1, sqlite3_column_value(read.s, 0));
                sqlite3_bind_value(s->s, 2, sqlite3_column_value(read.s, 1));
                sqlite3_step(s->s);
                sqlite3_reset(s->s);
            }
        }
        requireTransaction();
        if (rc != SQLITE_DONE)
            lost(QStringLiteral("The next numbers of counter columns could not all be read; those go on from the "
                                "highest number kept."));
    }

    QString source_;
    QString destination_;
    const DeclaredSchema *schema_ = nullptr;
    QList<TableSchema> declared_;
    std::optional<CutPages> cut_;
    std::optional<LeafOwners> owners_;
    sqlite3 *src_ = nullptr;
    sqlite3 *db_ = nullptr;
    QStringList lost_;
};

} // namespace

namespace {

bool holdsACopyOfAnotherTablesPage(const QString &path)
{
    try {
        return Rebuild(path, QString(), InstalledDeclaredSchema()).HoldsACopyOfAnotherTablesPage();
    } catch (const CxError &e) {
        if (e.Number() == DaoErr::Corrupt || e.Number() == DaoErr::UnrecognisedFormat)
            return true;
        return false;
    }
}

} // namespace

QStringList RebuildFile(const QString &source, const QString &destination)
{
    return RebuildFile(source, destination, nullptr).lost;
}

Rebuilt RebuildFile(const QString &source, const QString &destination, const DeclaredSchema *schema)
{
    const bool callersFile = QFileInfo::exists(destination);
    try {
        Rebuild rebuild(source, destination, schema);
        return rebuild.Run();
    } catch (...) {
        discardCopy(destination, callersFile);
        QFile::remove(destination + QStringLiteral("-journal"));
        throw;
    }
}

namespace {

// Whether SQLite finds nothing wrong anywhere in the file, an index that does
// not agree with its table included.
bool passesIntegrityCheck(const QString &path)
{
    sqlite3 *db = nullptr;
    bool sound = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        registerJetRules(db);
        PreparedStatement check(db, "PRAGMA integrity_check(1)");
        sound = check.ok && sqlite3_step(check.s) == SQLITE_ROW &&
                QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(check.s, 0))) == "ok";
    }
    sqlite3_close_v2(db);
    return sound;
}

} // namespace

void CompactFile(const QString &source, const QString &destination)
{
    // A destination that exists is the caller's empty file, made (and marked
    // as in use) for the copy.
    const bool callersFile = QFileInfo::exists(destination);
    sqlite3 *db = nullptr;
    const QByteArray p = QFile::encodeName(source);
    int rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    auto fail = [&](int code) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        const int ext = sqlite3_extended_errcode(db);
        sqlite3_close_v2(db);
        discardCopy(destination, callersFile);
        if (auto e = ErrorOfCode(ext ? ext : code, msg, BusyMeans::OpenFile, [&source] { return source; }))
            throw *e;
        DaoErrors::Raise(DaoErr::DiskError, {}, msg);
    };
    if (rc != SQLITE_OK)
        fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    registerJetRules(db);
    QString hooked = destination;
    sqlite3_progress_handler(db, 1000, copyProgress, &hooked);
    sqlite3_stmt *s = nullptr;
    rc = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &s, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
    const QByteArray d = QFile::encodeName(destination);
    sqlite3_bind_text(s, 1, d.constData(), static_cast<int>(d.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(s);
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE && !isDamage(sqlite3_extended_errcode(db)))
        fail(rc);
    sqlite3_close_v2(db);
    // A compaction copies each index as it stands: damage inside one stops it,
    // or, where the index's pages still read, comes across into the copy. The
    // file is then made again from its rows instead; when that keeps
    // everything and is whole, the copy is as good as a compaction.
    if (rc == SQLITE_DONE && passesIntegrityCheck(destination))
        return;
    discardCopy(destination, true);
    QFile::remove(destination + QStringLiteral("-journal"));
    QStringList losses;
    try {
        losses = RebuildFile(source, destination);
    } catch (const CxError &e) {
        losses << e.Description();
    }
    if (losses.isEmpty() && passesIntegrityCheck(destination))
        return;
    discardCopy(destination, callersFile);
    if (losses.isEmpty())
        losses << QStringLiteral("Its rows, made into a new file, do not pass the check of a sound database.");
    throw CxError(DaoErr::Corrupt,
                  QStringLiteral("The database is still damaged: ") + losses.join(QLatin1Char(' ')) +
                      QStringLiteral("\r\rThe database has not been changed."),
                  DaoErrors::Source());
}

QStringList RepairFile(const QString &source, const QString &destination)
{
    return RepairFile(source, destination, nullptr).lost;
}

Rebuilt RepairFile(const QString &source, const QString &destination, const DeclaredSchema *schema)
{
    // The rows are the truth of a damaged file: an index, or a compaction that
    // copies one, may name rows that are gone or miss rows that are there.
    return RebuildFile(source, destination, schema);
}

void CreateFile(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.absoluteDir().exists())
        DaoErrors::Raise(DaoErr::BadPath, {path});
    if (fi.exists())
        DaoErrors::Raise(DaoErr::DatabaseExists);
    sqlite3 *db = nullptr;
    const QByteArray p = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        DaoErrors::Raise(DaoErr::CannotOpenFile, {path});
    }
    // A file of at least one page, so that its header marks it as a database.
    const int erc = sqlite3_exec(db, "PRAGMA user_version=0; CREATE TABLE IF NOT EXISTS MSysCxCreated(x); DROP TABLE MSysCxCreated;",
                                 nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    if (erc != SQLITE_OK)
        DaoErrors::Raise(DaoErr::DiskError);
}

} // namespace SqliteEngine

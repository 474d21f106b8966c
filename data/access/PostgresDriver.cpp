// The PostgreSQL driver. Statements go through the translator's server dialect;
// names are resolved to the exact case the server keeps; text columns made by the
// layer compare without letter case (a nondeterministic ICU collation); the rules
// Jet kept for a field are constraints of the server (sizes, NOT NULL, checks
// named after the error they stand for), and what the server has no place for is
// kept in the same MSysCx tables as in a database file. Rows are addressed by
// their ctid, which an update gives anew.
#include "data/access/PostgresDriver.h"

#include "common/SettingsStore.h"
#include "data/access/DaoErrors.h"
#include "data/access/DriverCommon.h"
#include "data/access/JetSql.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"
#include "data/access/MetadataStore.h"
#include "data/access/PostgresDialect.h"
#include "data/access/Workspace.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <libpq-fe.h>

namespace PostgresEngine {

namespace {

// Quoted names keep their letter case; the server would fold an unquoted name to lower case and
// miss a table called Orders. Names put into SQL text should therefore pass through here in the
// exact spelling that exactTable() or a TableSchema gives.
QString q(const QString &name)
{
    return JetSql::QuoteIdentifier(name);
}

// One server result, cleared when it goes.
class Result {
public:
    // Takes over the PGresult, so nothing else may clear it. A default Result holds null, which
    // libpq reads as no rows and no columns.
    explicit Result(PGresult *r = nullptr) : r_(r) {}
    Result(Result &&o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    // The swap hands the old result to the moved-from object, whose destructor clears it. Nothing
    // is freed twice, and assigning over a filled Result leaks nothing.
    Result &operator=(Result &&o) noexcept
    {
        std::swap(r_, o.r_);
        return *this;
    }
    // PQclear accepts null, so an empty or moved-from Result needs no test here.
    ~Result() { PQclear(r_); }
    PGresult *get() const { return r_; }
    int rows() const { return PQntuples(r_); }
    int columns() const { return PQnfields(r_); }
    bool null(int row, int column) const { return PQgetisnull(r_, row, column) != 0; }
    // A Null comes back as an empty string, just as an empty text does; a caller that must tell
    // them apart asks null() first. The text is copied, so it may outlive the Result.
    QString text(int row, int column) const
    {
        return QString::fromUtf8(PQgetvalue(r_, row, column), PQgetlength(r_, row, column));
    }

private:
    PGresult *r_;
};

// The server takes text as C strings: a NUL would end a value or a statement
// there, and the shorter text would be stored, or searched for, in its place.
void refuseNul(const QString &text)
{
    if (text.contains(QChar(0)))
        DaoErrors::Raise(DaoErr::ConversionError, {},
                         QStringLiteral("(A database server takes no text holding a NUL character.)"));
}

// A bound value in the server's text form; nullopt for Null.
std::optional<QByteArray> parameterText(const JetValues::Stored &s)
{
    // Blobs go in the server's hex form: the bytes 0A FF become \x0aff. Seventeen significant
    // digits bring a double back to the same value, and QByteArray::number writes a point whatever
    // the user's locale is.
    switch (s.kind) {
    case JetValues::Stored::Null:
        return std::nullopt;
    case JetValues::Stored::Integer:
        return QByteArray::number(static_cast<qlonglong>(s.i));
    case JetValues::Stored::Real:
        return QByteArray::number(s.d, 'g', 17);
    case JetValues::Stored::Text:
        refuseNul(s.text);
        return s.text.toUtf8();
    case JetValues::Stored::Blob:
        return QByteArrayLiteral("\\x") + s.blob.toHex();
    }
    return std::nullopt;
}

// How long one statement may run on the server, from the setting
// Server\StatementTimeout (seconds; 0 for no limit).
int32_t statementTimeoutSeconds()
{
    // A setting below zero or above one day (86400 seconds) is replaced by the default rather than
    // clamped: 90000 gives 60, while 86400 itself is still taken. The constructor turns the
    // seconds into milliseconds, so 60 is sent as 60000.
    constexpr int32_t kDefault = 60;
    const int32_t seconds = Win32API::ReadSettingLong(QStringLiteral("Server"), QStringLiteral("StatementTimeout"), kDefault);
    return seconds < 0 || seconds > 24 * 3600 ? kDefault : seconds;
}

class Driver;

// Gives the translator the server's spelling of names from the driver's maps. It holds a reference
// to the driver and is made anew for each translation, so it sees the names as they are at that
// moment.
class Names : public JetSql::NameResolver {
public:
    explicit Names(Driver &d) : d_(d) {}
    QString Table(const QString &name, bool &renamed) const override;
    std::optional<QString> Column(const QString &name) const override;

private:
    Driver &d_;
};

// One connection and all that is known about its catalog. It serves as engine driver, as
// participant in the workspace's transactions, and, privately, as the connection its own metadata
// store works through. Jet SQL goes through translate() and guarded(); catalog queries and schema
// statements are written in the server's SQL and go to exec() directly.
class Driver final : public EngineDriver, public Workspace::Participant, private StoreConnection {
public:
    Driver(const QString &address, const ServerLogin *login) : address_(address)
    {
        const QString body = address.mid(QStringLiteral("cxserver::").size());
        // The split is at the last dot, so a server name may hold dots itself: the body
        // alpha.beta.sales gives the server alpha.beta and the catalog sales. Without a dot the
        // catalog stays empty and the address is refused.
        const int dot = body.lastIndexOf(QLatin1Char('.'));
        const QString server = dot >= 0 ? body.left(dot) : body;
        const QString catalog = dot >= 0 ? body.mid(dot + 1) : QString();
        if (server.isEmpty() || catalog.isEmpty())
            DaoErrors::Raise(DaoErr::ServerConnectFailed, {address});
        // Keywords and values apart: nothing in the address can become a
        // connection option of its own.
        std::vector<QByteArray> keys = {"host", "dbname", "application_name", "connect_timeout", "client_encoding"};
        std::vector<QByteArray> values = {server.toUtf8(), catalog.toUtf8(), "Cibolux", "10", "UTF8"};
        if (login && !login->user.isEmpty()) {
            keys.push_back("user");
            values.push_back(login->user.toUtf8());
        }
        // This copy shares its bytes with the entry in `values`. Filling that entry detaches it
        // and leaves the first buffer with `password`, which is why both are overwritten after the
        // connect.
        QByteArray password;
        if (login && !login->password.isEmpty()) {
            keys.push_back("password");
            password = login->password.toUtf8();
            values.push_back(password);
        }
        // libpq wants two parallel arrays that end in null. The pointers lead into the byte arrays
        // of `keys` and `values`, so neither list may change between here and the connect.
        std::vector<const char *> k, v;
        for (size_t i = 0; i < keys.size(); ++i) {
            k.push_back(keys[i].constData());
            v.push_back(values[i].constData());
        }
        k.push_back(nullptr);
        v.push_back(nullptr);
        // The last argument, 0, keeps libpq from expanding dbname: a catalog name that looks like
        // a connection string is still taken as a plain name.
        conn_ = PQconnectdbParams(k.data(), v.data(), 0);
        // The password lives no longer than the connect.
        for (QByteArray &b : values)
            b.fill('\0');
        password.fill('\0');
        // The message belongs to the connection, so it is read before PQfinish. A null conn_ means
        // that libpq could not even allocate one; PQfinish accepts that too.
        if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
            const QString why = conn_ ? QString::fromUtf8(PQerrorMessage(conn_)).trimmed() : QString();
            PQfinish(conn_);
            conn_ = nullptr;
            DaoErrors::Raise(DaoErr::ServerConnectFailed, {server + QLatin1Char('.') + catalog},
                             why.isEmpty() ? QString() : QStringLiteral("(%1)").arg(why));
        }
        // A statement that runs away (a search the server cannot do cheaply) is
        // stopped by the server itself, even once this program has gone.
        exec(QStringLiteral("SET DateStyle = ISO, MDY; SET standard_conforming_strings = on; "
                            "SET client_min_messages = warning; SET extra_float_digits = 3; "
                            "SET statement_timeout = %1")
                 .arg(qint64(statementTimeoutSeconds()) * 1000));
        {
            // One query learns two separate things: whether the server has ICU's root collation,
            // and whether the layer's own collation was already made in this database. Either row
            // may be missing, and the rows come in no set order, so each is tested for both names.
            Result r = exec(QStringLiteral("SELECT collname FROM pg_collation WHERE collname IN ($1, $2)"),
                            {JetValues::Stored::TextValue(PostgresEngine::Dialect::IcuCollation()),
                             JetValues::Stored::TextValue(PostgresEngine::Dialect::IgnoreCaseCollation())});
            for (int i = 0; i < r.rows(); ++i) {
                if (r.text(i, 0) == PostgresEngine::Dialect::IcuCollation()) {
                    dialect_.UseLikeCollation(PostgresEngine::Dialect::IcuCollation());
                    // Remembered apart from the dialect because ensureCollation() tries to make
                    // the layer's collation only where ICU's is present.
                    icu_ = true;
                }
                if (r.text(i, 0) == PostgresEngine::Dialect::IgnoreCaseCollation())
                    dialect_.UseIgnoreCaseCollation(true);
            }
        }
        {
            Result r = exec(QStringLiteral("SHOW server_version"));
            version_ = r.rows() > 0 ? r.text(0, 0) : QString();
            // libpq gives the version as one number, the major version times 10000 plus the minor
            // from version 10 on: 11.0 is 110000, and any 10.x stays below it.
            dialect_.UsePlainSearch(PQserverVersion(conn_) >= 110000);
        }
        Workspace::Join(this);
        loadNames();
    }

    // The call is qualified because a destructor runs the class's own version in any case. Close()
    // does nothing the second time, so an explicit Close() before this is fine.
    ~Driver() override { Driver::Close(); }

    QString Name() const override { return address_; }
    QString Version() const override { return version_; }
    bool Updatable() const override { return true; }
    EngineKind Kind() const override { return EngineKind::Server; }

    // --- statements ---------------------------------------------------------------

    Result exec(const QString &sql, const std::vector<JetValues::Stored> &params = {}, const QString &context = {})
    {
        // After Close() the object may still be held by a caller; using it then gives an engine
        // error instead of a call into libpq with a null connection.
        if (!conn_)
            DaoErrors::Raise(DaoErr::ObjectInvalid);
        refuseNul(sql);
        // `texts` gets its full size at once, so the pointers kept in `values` stay good while the
        // loop runs. A Null leaves its pointer null, which is how libpq is told of NULL; an empty
        // text is a pointer to an empty string.
        std::vector<QByteArray> texts(params.size());
        std::vector<const char *> values(params.size(), nullptr);
        for (size_t i = 0; i < params.size(); ++i)
            if (auto t = parameterText(params[i])) {
                texts[i] = *t;
                values[i] = texts[i].constData();
            }
        const QByteArray s = sql.toUtf8();
        // PQexec accepts several statements in one string, which the SET list of the constructor
        // and RollbackLevel() depend on; PQexecParams takes a single statement. Text holding more
        // than one statement must therefore come without parameters. The final 0 asks for results
        // in text form, which readRows() parses.
        Result r(params.empty() ? PQexec(conn_, s.constData())
                                : PQexecParams(conn_, s.constData(), static_cast<int>(params.size()), nullptr,
                                               values.data(), nullptr, nullptr, 0));
        // Any other status counts as a failure, a null result and an empty statement included.
        // fail() does not return; the Result is cleared as the exception leaves this method.
        const ExecStatusType st = PQresultStatus(r.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            fail(r.get(), context.isEmpty() ? sql : context);
        return r;
    }

    // A statement inside a running transaction stands in a savepoint of its own, so
    // that its failure leaves the transaction usable, as the engine of a file does.
    // A syntax error quotes `shownAs`, the statement as the caller wrote it.
    Result guarded(const QString &sql, const std::vector<JetValues::Stored> &params = {}, const QString &shownAs = {})
    {
        // Outside a workspace transaction the server commits or undoes the statement by itself, so
        // no savepoint is needed, and the server would refuse one there.
        if (level_ == 0)
            return exec(sql, params, shownAs);
        exec(QStringLiteral("SAVEPOINT cx_stmt"));
        try {
            Result r = exec(sql, params, shownAs);
            exec(QStringLiteral("RELEASE cx_stmt"));
            return r;
        } catch (...) {
            // After an error the server refuses everything but a rollback. ROLLBACK TO undoes the
            // work yet keeps the savepoint, so RELEASE removes it; otherwise one would pile up for
            // each failure. PQexec is called directly because exec() could raise a second error
            // here and hide the first.
            PQclear(PQexec(conn_, "ROLLBACK TO cx_stmt; RELEASE cx_stmt"));
            throw;
        }
    }

    // Work of several statements inside a running transaction stands in one
    // savepoint, as a single statement does in guarded().
    template <class F>
    bool guardedWork(F work)
    {
        // With no transaction running, the work goes straight through and its result is handed
        // back unchanged. Inside one, the value is kept until the savepoint is released, so a
        // failing RELEASE still leads to the rollback below.
        if (level_ == 0)
            return work();
        exec(QStringLiteral("SAVEPOINT cx_stmt"));
        try {
            const bool done = work();
            exec(QStringLiteral("RELEASE cx_stmt"));
            return done;
        } catch (...) {
            PQclear(PQexec(conn_, "ROLLBACK TO cx_stmt; RELEASE cx_stmt"));
            throw;
        }
    }

    // Reads everything it needs into strings before raising, since the result is cleared during
    // the unwinding. With no result at all, the message comes from the connection and the other
    // parts stay empty.
    [[noreturn]] void fail(PGresult *r, const QString &context)
    {
        const auto field = [r](int code) { return QString::fromUtf8(r ? PQresultErrorField(r, code) : nullptr); };
        ServerError e;
        e.answered = r != nullptr;
        e.state = field(PG_DIAG_SQLSTATE);
        e.message = r ? field(PG_DIAG_MESSAGE_PRIMARY) : QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        e.table = field(PG_DIAG_TABLE_NAME);
        e.column = field(PG_DIAG_COLUMN_NAME);
        e.constraint = field(PG_DIAG_CONSTRAINT_NAME);
        RaiseServerError(e, [this](const QString &table) { return cachedTable(table); }, context);
    }

    // Looks only into schemas_ and never asks the server: fail() uses it when the running
    // transaction may already refuse queries. Execute() calls Table() beforehand so that the
    // tables it writes are found here.
    std::optional<TableSchema> cachedTable(const QString &name) const
    {
        const QString exact = exactTable(name);
        auto it = schemas_.constFind(exact);
        if (it == schemas_.constEnd())
            return std::nullopt;
        return it.value();
    }

    // The name of a type with its size, asked of the server once per pair of type and modifier.
    // For example 1043 with 24 has the key "1043/24" and gives "character varying(20)", the server
    // counting four bytes of header in the modifier.
    QString typeName(uint32_t oid, int mod)
    {
        const QString key = QString::number(oid) + QLatin1Char('/') + QString::number(mod);
        auto it = typeNames_.constFind(key);
        if (it != typeNames_.constEnd())
            return it.value();
        Result t = exec(QStringLiteral("SELECT format_type($1, $2)"), {JetValues::Stored::Int(oid), JetValues::Stored::Int(mod)});
        const QString name = t.rows() ? t.text(0, 0) : QString();
        typeNames_.insert(key, name);
        return name;
    }

    // --- names ----------------------------------------------------------------------

    void loadNames()
    {
        // Rebuilds the maps of names from the current schema: tables, views, partitioned tables,
        // materialized views and foreign tables. It must run after anything that makes, renames or
        // drops a table or column, because names are resolved from these maps and not on the
        // server.
        tables_.clear();
        columns_.clear();
        Result r = exec(QStringLiteral(
            "SELECT c.relname, a.attname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
            "LEFT JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
            "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'v', 'p', 'm', 'f')"));
        for (int i = 0; i < r.rows(); ++i) {
            const QString t = r.text(i, 0);
            tables_.insert(t.toLower(), t);
            // The left join keeps a table that has no columns; its column name is Null then and is
            // passed over, while the table itself is still known.
            if (!r.null(i, 1)) {
                const QString c = r.text(i, 1);
                columns_.insert(c.toLower(), c);
            }
        }
        // Declarations and object ids are kept under exact names, which may now mean another
        // object or none. They are read again when next asked for.
        schemas_.clear();
        oids_.clear();
    }
    // Gives an empty string for an unknown name, which callers test with isEmpty(). "ORDERS" and
    // "orders" both give "Orders" if that is how the server keeps it.
    QString exactTable(const QString &name) const { return tables_.value(name.toLower()); }
    // Statements name a column without its table, so the catalog keeps one
    // spelling of each name: a new column takes the spelling the name already
    // has (as a table or a column elsewhere), or "ID" of one table and "Id" of
    // another could not both be reached.
    QString catalogSpelling(const QString &name) const
    {
        const QString lower = name.toLower();
        const QString table = tables_.value(lower);
        if (!table.isEmpty())
            return table;
        const QString column = columns_.value(lower);
        return column.isEmpty() ? name : column;
    }
    // Tables are looked up before columns, in the same order as in catalogSpelling(), so a name
    // used for both gets one spelling. nullopt means that the catalog knows no such name.
    std::optional<QString> columnText(const QString &name) const
    {
        const QString lower = name.toLower();
        auto t = tables_.constFind(lower);
        if (t != tables_.constEnd())
            return q(t.value());
        auto c = columns_.constFind(lower);
        if (c != columns_.constEnd())
            return q(c.value());
        return std::nullopt;
    }

    // `parameters` must be the values that are bound afterwards, since the translation may mark
    // positions for patterns and bind() converts exactly those.
    JetSql::Translation translate(const QString &jet, const QVector<Variant> *parameters = nullptr)
    {
        Names names(*this);
        return JetSql::Translate(jet, dialect_.Rules(), &names, parameters);
    }

    // Turns each value into the form its place in the translated statement expects: the plain text
    // of a simple pattern, a regular expression for other patterns, or the value itself. A Null or
    // Empty pattern takes the last branch. PlainLike's result is used without a test, so a
    // position listed as plain must hold a value for which it gives one; both callers translate
    // with the same values they bind.
    std::vector<JetValues::Stored> bind(const JetSql::Translation &tr, const QVector<Variant> &values)
    {
        std::vector<JetValues::Stored> out;
        for (int i = 0; i < values.size(); ++i) {
            if (tr.plainLikeParameters.contains(i))
                out.push_back(JetValues::Stored::TextValue(JetText::PlainLike(values[i].ToString())->text));
            else if (tr.likeParameters.contains(i) && !values[i].IsNull() && !values[i].IsEmpty())
                out.push_back(JetValues::Stored::TextValue(JetText::LikeToRegex(values[i].ToString())));
            else
                out.push_back(JetValues::ToStoredLoose(values[i]));
        }
        return out;
    }

    // --- rows -----------------------------------------------------------------------

    uint32_t oidOf(const QString &table)
    {
        // Gives 0, the server's invalid id, for a table the catalog does not know; readRows()
        // never matches a column against 0. The name is quoted inside the parameter because
        // regclass folds an unquoted name to lower case.
        const QString exact = exactTable(table);
        if (exact.isEmpty())
            return 0;
        auto it = oids_.constFind(exact);
        if (it != oids_.constEnd())
            return it.value();
        Result r = exec(QStringLiteral("SELECT $1::regclass::oid"), {JetValues::Stored::TextValue(q(exact))});
        const uint32_t oid = r.rows() ? r.text(0, 0).toUInt() : 0;
        oids_.insert(exact, oid);
        return oid;
    }

    // Columns are kept by attnum because libpq names the origin of a result column by table id and
    // column number.
    struct TableByOid {
        QString name;
        QHash<int, QString> columns; // attnum to name
    };
    // The reference leads into byOid_ and may dangle once another table is inserted, so it must be
    // used before the next call. readRows() keeps it just for the column at hand.
    const TableByOid &tableByOid(uint32_t oid)
    {
        auto it = byOid_.find(oid);
        if (it != byOid_.end())
            return it.value();
        TableByOid t;
        Result r = exec(QStringLiteral("SELECT c.relname, a.attnum, a.attname FROM pg_class c JOIN pg_attribute a ON "
                                       "a.attrelid = c.oid WHERE c.oid = $1 AND a.attnum > 0 AND NOT a.attisdropped"),
                        {JetValues::Stored::Int(oid)});
        for (int i = 0; i < r.rows(); ++i) {
            t.name = r.text(i, 0);
            t.columns.insert(r.text(i, 1).toInt(), r.text(i, 2));
        }
        return byOid_.insert(oid, t).value();
    }

    // Turns a result into a RowSet. The first `identities` columns are row identities and get no
    // ColumnInfo, but their cells still stand at the front of each row. The rest are typed by the
    // declared field they come from, or else by the server's type. `bases` names the tables the
    // identities belong to, in the same order.
    RowSet readRows(const Result &r, int identities, const QStringList &bases)
    {
        RowSet rs;
        rs.bases = bases;
        std::vector<uint32_t> baseOids;
        for (const QString &b : bases)
            baseOids.push_back(oidOf(b));
        const int n = r.columns();
        std::vector<int32_t> types;
        std::vector<bool> infer;
        for (int c = identities; c < n; ++c) {
            ColumnInfo ci;
            ci.name = QString::fromUtf8(PQfname(r.get(), c));
            const Oid table = PQftable(r.get(), c);
            const int attnum = PQftablecol(r.get(), c);
            bool known = false;
            // An expression has no table of origin and a system column has a number below 1;
            // neither can be traced to a declared field.
            if (table != InvalidOid && attnum > 0) {
                const TableByOid &t = tableByOid(table);
                const QString origin = t.columns.value(attnum);
                const auto schema = Table(t.name);
                const FieldSchema *f = schema ? schema->Field(origin) : nullptr;
                if (f) {
                    ci.field = *f;
                    known = true;
                    // A column under its own name takes the declared spelling, whatever case the
                    // server returned. A name that differs from the origin is an alias and stays
                    // as the query gave it.
                    if (JetText::Equal(ci.name, origin))
                        ci.name = f->name;
                    ci.baseColumn = f->name;
                    int match = -1;
                    for (size_t b = 0; b < baseOids.size(); ++b)
                        if (baseOids[b] == table)
                            match = match < 0 ? static_cast<int>(b) : -2;
                    ci.base = match >= 0 ? match : -1;
                }
            }
            if (!known) {
                // An expression: typed by the server's type of the result.
                ci.field = PostgresEngine::Dialect::FieldFromServerType(ci.name, typeName(PQftype(r.get(), c), PQfmod(r.get(), c)));
                if (ci.field.type == DaoType::Integer && PQftype(r.get(), c) == 20)
                    ci.field.type = DaoType::Long;
            }
            ci.type = ci.field.type;
            ci.size = ci.field.EffectiveSize();
            types.push_back(ci.type);
            infer.push_back(!known);
            rs.columns.push_back(ci);
        }
        const int rows = r.rows();
        for (int row = 0; row < rows; ++row) {
            // Identities are kept as text, the form in which UpdateRow() and ReadRow() hand them
            // back to be cast to tid.
            for (int c = 0; c < identities; ++c)
                rs.cells.push_back(Variant(r.text(row, c)));
            for (int c = identities; c < n; ++c) {
                if (r.null(row, c)) {
                    rs.cells.PushNull();
                    continue;
                }
                // The pointer belongs to the result and is good only as long as `r` lives; each
                // branch below must copy or convert what it points to.
                const char *p = PQgetvalue(r.get(), row, c);
                const int bytes = PQgetlength(r.get(), row, c);
                // `types` starts at the first column after the identities: with two identities,
                // result column 2 uses types[0].
                const int32_t type = types[c - identities];
                switch (type) {
                case DaoType::Text:
                case DaoType::Memo:
                case DaoType::GUID:
                    rs.cells.PushUtf8(p, bytes);
                    break;
                case DaoType::Long:
                    rs.cells.PushInt32(static_cast<int32_t>(std::strtol(p, nullptr, 10)));
                    break;
                case DaoType::Double: {
                    // Not strtod: the user's numeric locale may want a comma.
                    double value = 0;
                    // from_chars takes no leading plus sign, so one is stepped over. Text it
                    // cannot read leaves the 0 set above.
                    const char *begin = p + (bytes > 0 && p[0] == '+' ? 1 : 0);
                    std::from_chars(begin, p + bytes, value);
                    rs.cells.PushDouble(value);
                    break;
                }
                case DaoType::Boolean:
                    // Covers both ways a Yes/No field is stored: the server's boolean gives "t" or
                    // "f", a numeric column gives "0", "1" or "-1". Just a lone "0" or "f" reads
                    // as False.
                    rs.cells.PushBool(!(bytes == 1 && (p[0] == '0' || p[0] == 'f')));
                    break;
                case DaoType::Date:
                    // A date the parser does not accept is passed on as text, so the row can still
                    // be read.
                    if (auto d = JetValues::ParseDateUtf8(p, bytes))
                        rs.cells.PushDate(d->serial);
                    else
                        rs.cells.PushUtf8(p, bytes);
                    break;
                case DaoType::Binary:
                case DaoType::LongBinary: {
                    size_t len = 0;
                    // PQunescapeBytea allocates the buffer. QByteArray copies from it, and it goes
                    // back through PQfreemem, since libpq's memory must be freed by libpq.
                    unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(p), &len);
                    rs.cells.push_back(JetValues::BytesToVariant(QByteArray(reinterpret_cast<const char *>(raw), static_cast<qsizetype>(len))));
                    PQfreemem(raw);
                    break;
                }
                default:
                    rs.cells.push_back(JetValues::FromText(QString::fromUtf8(p, bytes), type));
                }
            }
        }
        (void)infer;
        return rs;
    }

    RowSet Query(const QString &jetSql, bool withIdentities) override
    {
        QString jet = jetSql;
        QStringList bases;
        int identities = 0;
        if (withIdentities) {
            const JetSql::SelectShape shape = JetSql::AnalyzeSelect(jetSql);
            // Identities are added only to a plain select with a known place to put them. For any
            // other shape the rows come without identities and `bases` stays empty.
            if (shape.plain && shape.insertAt >= 0) {
                QStringList exprs;
                for (const auto &t : shape.tables) {
                    if (exactTable(t.name).isEmpty())
                        continue;
                    const QString qual = t.alias.isEmpty() ? t.name : t.alias;
                    // The table's alias wins over its name, because a table that has an alias can
                    // be reached only by that. For SELECT * FROM Orders AS o this puts the
                    // identity of [o] AS [cx$rid0] in front of the star. identities++ and bases
                    // grow together, so identity n belongs to bases[n].
                    exprs << DriverCommon::JetName(qual) + QLatin1Char('.') + dialect_.RowIdentity() +
                             QStringLiteral(" AS [cx$rid%1]").arg(identities++);
                    bases << t.name;
                }
                if (!exprs.isEmpty())
                    jet = jet.left(shape.insertAt) + QLatin1Char(' ') + exprs.join(QStringLiteral(", ")) + QLatin1Char(',') +
                          jet.mid(shape.insertAt);
            }
        }
        const JetSql::Translation tr = translate(jet);
        if (tr.kind != JetSql::StatementKind::Select)
            DaoErrors::Raise(DaoErr::InvalidOperation);
        // The caller's own text goes along, so that a syntax error quotes that and not the
        // translated statement with its added columns.
        Result r = guarded(tr.sql, {}, jetSql);
        return readRows(r, identities, bases);
    }

    RowSet QueryBound(const QString &jetSql, const QVector<Variant> &parameters) override
    {
        const JetSql::Translation tr = translate(jetSql, &parameters);
        if (tr.kind != JetSql::StatementKind::Select)
            DaoErrors::Raise(DaoErr::InvalidOperation);
        // Checked before anything is sent; the error names the number of parameters the statement
        // wants.
        if (tr.parameters != parameters.size())
            DaoErrors::Raise(DaoErr::TooFewParameters, {QString::number(tr.parameters)});
        Result r = guarded(tr.sql, bind(tr, parameters), jetSql);
        return readRows(r, 0, {});
    }

    RowSet OpenTable(const QString &table) override
    {
        const QString exact = exactTable(table);
        if (exact.isEmpty())
            DaoErrors::Raise(DaoErr::TableNotFound, {table});
        // Goes through Query() so that the rows carry their identity and can be updated. The exact
        // name is used, so the translator finds the table again at once.
        return Query(QStringLiteral("SELECT * FROM [%1]").arg(exact), true);
    }

    int64_t Execute(const QString &jetSql, const QVector<Variant> &parameters, bool failOnError) override
    {
        const JetSql::Translation tr = translate(jetSql, &parameters);
        if (tr.kind == JetSql::StatementKind::Select)
            DaoErrors::Raise(DaoErr::SelectNotExecutable);
        if (tr.parameters != parameters.size())
            DaoErrors::Raise(DaoErr::TooFewParameters, {QString::number(tr.parameters)});
        // The declarations of the tables written are at hand before the statement
        // runs: a failed statement can ask the server nothing more.
        for (const QString &t : tr.tables)
            (void)Table(t);
        try {
            Result r = guarded(tr.sql, bind(tr, parameters), jetSql);
            // The server reports the count as text. It is empty for statements that touch no rows,
            // which reads as 0.
            return QByteArray(PQcmdTuples(r.get())).toLongLong();
        } catch (const CxError &e) {
            // With failOnError off, an error about a row counts as nothing done. That is true of
            // the server as well: it undid the whole statement, and guarded() has already brought
            // a running transaction back to a usable state.
            if (!failOnError && DriverCommon::IsRowLevelError(e.Number()))
                return 0;
            throw;
        }
    }

    // Converts values to the stored form of their fields, in the order of `columns`, so that the
    // position in the result matches the $n that the callers write. columns and values must be
    // equally long.
    std::vector<JetValues::Stored> stored(const TableSchema &t, const QStringList &columns, const QVector<Variant> &values)
    {
        std::vector<JetValues::Stored> out;
        for (int i = 0; i < columns.size(); ++i) {
            const FieldSchema &f = DriverCommon::RequireField(t, columns[i]);
            JetValues::Stored s = JetValues::ToStored(values[i], f.type);
            // A Yes/No field of the server's own boolean type takes true and false.
            if (f.type == DaoType::Boolean && booleanColumn(t.name, f.name) && s.kind == JetValues::Stored::Integer)
                s = JetValues::Stored::TextValue(s.i ? QStringLiteral("true") : QStringLiteral("false"));
            out.push_back(s);
        }
        return out;
    }

    // Asks the server for the type the column really has, since the declared type says just Yes/No
    // for either way of storing it. Both answers are kept, so the question is put once per column.
    bool booleanColumn(const QString &table, const QString &column)
    {
        const QString key = table.toLower() + QLatin1Char('.') + column.toLower();
        auto it = nativeBool_.constFind(key);
        if (it != nativeBool_.constEnd())
            return it.value();
        Result r = exec(QStringLiteral("SELECT format_type(atttypid, atttypmod) FROM pg_attribute WHERE attrelid = $1::regclass "
                                       "AND attname = $2"),
                        {JetValues::Stored::TextValue(q(exactTable(table))), JetValues::Stored::TextValue(column)});
        const bool b = r.rows() && r.text(0, 0) == QLatin1String("boolean");
        nativeBool_.insert(key, b);
        return b;
    }

    Variant InsertRow(const QString &table, const QStringList &columns, const QVector<Variant> &values) override
    {
        const TableSchema t = DriverCommon::RequireTable(*this, table);
        QStringList names, marks;
        for (int i = 0; i < columns.size(); ++i) {
            names << q(DriverCommon::RequireField(t, columns[i]).name);
            marks << QStringLiteral("$%1").arg(i + 1);
        }
        // With no columns, DEFAULT VALUES is needed because the server accepts no empty lists.
        // RETURNING gives the identity of the new row in the same statement, so no second query
        // has to find it.
        const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING %2").arg(q(t.name), dialect_.RowIdentity())
                                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                                                  .arg(q(t.name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')), dialect_.RowIdentity());
        Result r = guarded(sql, stored(t, columns, values));
        return Variant(r.text(0, 0));
    }

    Variant UpdateRow(const QString &table, const Variant &identity, const QStringList &columns,
                      const QVector<Variant> &values) override
    {
        // With nothing to set there is no valid UPDATE to send; the row stays where it is and so
        // does its identity.
        if (columns.isEmpty())
            return identity;
        const TableSchema t = DriverCommon::RequireTable(*this, table);
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i)
            sets << q(DriverCommon::RequireField(t, columns[i]).name) + QStringLiteral("=$%1").arg(i + 1);
        auto params = stored(t, columns, values);
        // The identity comes after the values: with two columns they are $1 and $2 and the
        // identity is $3. The order of `params` must follow these numbers.
        params.push_back(JetValues::Stored::TextValue(identity.ToString()));
        Result r = guarded(QStringLiteral("UPDATE %1 SET %2 WHERE %4 = $%3::tid RETURNING %4")
                               .arg(q(t.name), sets.join(QLatin1Char(',')))
                               .arg(columns.size() + 1)
                               .arg(dialect_.RowIdentity()),
                           params);
        // An update moves a row to a new ctid, so no match means that the row was deleted or
        // changed since it was read. For the same reason the caller must go on with the identity
        // returned here; the old one no longer finds the row.
        if (r.rows() == 0)
            DaoErrors::Raise(DaoErr::RecordDeleted);
        return Variant(r.text(0, 0));
    }

    QVector<Variant> ReadRow(const QString &table, const Variant &identity, const QStringList &columns) override
    {
        const TableSchema t = DriverCommon::RequireTable(*this, table);
        QStringList names;
        for (const QString &c : columns)
            names << q(DriverCommon::RequireField(t, c).name);
        Result r = exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = $1::tid").arg(names.join(QLatin1Char(',')), q(t.name), dialect_.RowIdentity()),
                        {JetValues::Stored::TextValue(identity.ToString())});
        if (r.rows() == 0)
            DaoErrors::Raise(DaoErr::RecordDeleted);
        // Read through readRows() so that the values get the same types as in a query. There are
        // no identities in this result, so column c of the row is columns[c].
        RowSet rs = readRows(r, 0, {});
        QVector<Variant> out;
        for (int c = 0; c < columns.size(); ++c)
            out << rs.Cell(0, c);
        return out;
    }

    int64_t UpdateByKey(const QString &table, const QStringList &keyColumns, const QVector<Variant> &keyValues,
                        const QStringList &columns, const QVector<Variant> &values) override
    {
        const TableSchema t = DriverCommon::RequireTable(*this, table);
        // Without a key the statement would have no condition, so it is refused before any SQL is
        // built.
        if (keyColumns.isEmpty())
            DaoErrors::Raise(DaoErr::NotUpdatableQuery);
        QStringList sets, where;
        // One counter runs through both lists: two columns and one key give $1 and $2 for the
        // values and $3 for the key, and the parameters are joined in that order. A Null key value
        // matches no row, because = is never true for NULL in SQL.
        int at = 1;
        for (const QString &c : columns)
            sets << q(DriverCommon::RequireField(t, c).name) + QStringLiteral("=$%1").arg(at++);
        for (const QString &c : keyColumns)
            where << q(DriverCommon::RequireField(t, c).name) + QStringLiteral("=$%1").arg(at++);
        auto params = stored(t, columns, values);
        const auto keys = stored(t, keyColumns, keyValues);
        params.insert(params.end(), keys.begin(), keys.end());
        Result r = guarded(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(q(t.name), sets.join(QLatin1Char(',')), where.join(QStringLiteral(" AND "))),
                           params);
        return QByteArray(PQcmdTuples(r.get())).toLongLong();
    }

    // --- catalog --------------------------------------------------------------------

    bool hasMeta()
    {
        // Looked up once in the loaded names and then remembered; ensureMeta() sets it when it
        // makes the tables.
        if (!hasMeta_)
            hasMeta_ = !exactTable(QStringLiteral("MSysCxFields")).isEmpty();
        return *hasMeta_;
    }

    void ensureMeta()
    {
        if (hasMeta())
            return;
        // The collation comes first, so that the dialect already knows whether it can declare text
        // without letter case when tables are made. loadNames() follows the new tables, which the
        // maps do not hold yet.
        ensureCollation();
        store_.Create();
        hasMeta_ = true;
        loadNames();
    }

    // The collation that makes text compare without letter case (ICU, level 2).
    void ensureCollation()
    {
        // Nothing to do if the collation exists already, and no use in trying where the server has
        // no ICU collation.
        if (dialect_.IgnoresCase() || !icu_)
            return;
        try {
            exec(PostgresEngine::Dialect::CreateIgnoreCaseCollation());
            dialect_.UseIgnoreCaseCollation(true);
        } catch (const CxError &) {
            // Without ICU the server compares text with letter case.
        }
    }

    QStringList TableNames() override
    {
        QStringList n = tables_.values();
        std::sort(n.begin(), n.end(), [](const QString &a, const QString &b) { return JetText::Compare(a, b) < 0; });
        return n;
    }

    std::optional<TableSchema> Table(const QString &name) override
    {
        // Builds the declaration from two sources: the layer's metadata for fields declared there,
        // the server's catalog for the rest. Which columns exist, their order and their spelling
        // come from the server in either case. The finished schema is kept until loadNames() or a
        // commit clears it.
        const QString exact = exactTable(name);
        if (exact.isEmpty())
            return std::nullopt;
        auto it = schemas_.constFind(exact);
        if (it != schemas_.constEnd())
            return it.value();
        TableSchema t;
        t.name = exact;
        QHash<QString, FieldSchema> declared;
        if (hasMeta())
            for (const FieldSchema &f : store_.Fields(exact))
                declared.insert(f.name.toLower(), f);
        Result cols = exec(QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, "
                                          "pg_get_expr(d.adbin, d.adrelid), a.attidentity FROM pg_attribute a "
                                          "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
                                          "WHERE a.attrelid = $1::regclass AND a.attnum > 0 AND NOT a.attisdropped "
                                          "ORDER BY a.attnum"),
                           {JetValues::Stored::TextValue(q(exact))});
        for (int i = 0; i < cols.rows(); ++i) {
            const QString colName = cols.text(i, 0);
            const auto d = declared.constFind(colName.toLower());
            if (d != declared.constEnd()) {
                // The declaration holds what the server's type cannot say, so it wins; just the
                // name is taken from the server, because statements must quote it exactly.
                FieldSchema f = d.value();
                f.name = colName;
                t.fields << f;
                continue;
            }
            FieldSchema f = PostgresEngine::Dialect::FieldFromServerType(colName, cols.text(i, 1));
            f.required = cols.text(i, 2) == QLatin1String("t");
            if (!cols.null(i, 3))
                f.defaultValue = cols.text(i, 3);
            // Identity columns have a letter in attidentity; older serial columns show themselves
            // by a default that starts with nextval(. Both number themselves and so count as
            // AutoNumber.
            if (!cols.text(i, 4).isEmpty() || f.defaultValue.startsWith(QLatin1String("nextval(")))
                f.attributes |= DaoAttr::AutoIncrField;
            t.fields << f;
        }
        bool indexesDeclared = false;
        // A table with at least one declared field takes its indexes from the metadata too. The
        // server's own list is read just for tables the layer did not declare.
        if (!declared.isEmpty()) {
            t.indexes = store_.Indexes(exact);
            indexesDeclared = true;
        }
        if (!indexesDeclared) {
            // WITH ORDINALITY keeps the columns in the order of the key, not of the table: an
            // index on b and then a arrives as "b;a". A key part that is an expression has no
            // attribute and does not appear.
            Result r = exec(QStringLiteral("SELECT i.relname, ix.indisprimary, ix.indisunique, "
                                           "array_to_string(ARRAY(SELECT a.attname FROM unnest(ix.indkey) WITH ORDINALITY AS k(n, o) "
                                           "JOIN pg_attribute a ON a.attrelid = ix.indrelid AND a.attnum = k.n ORDER BY k.o), ';') "
                                           "FROM pg_index ix JOIN pg_class i ON i.oid = ix.indexrelid "
                                           "WHERE ix.indrelid = $1::regclass"),
                            {JetValues::Stored::TextValue(q(exact))});
            for (int i = 0; i < r.rows(); ++i) {
                IndexSchema x;
                x.engineName = r.text(i, 0);
                x.primary = r.text(i, 1) == QLatin1String("t");
                x.unique = r.text(i, 2) == QLatin1String("t");
                x.required = x.primary;
                x.name = x.primary ? QStringLiteral("PrimaryKey") : x.engineName;
                x.columns = IndexSchema::ParseFieldsText(r.text(i, 3));
                t.indexes << x;
            }
        }
        schemas_.insert(exact, t);
        return t;
    }

    void writeMeta(const TableSchema &t)
    {
        // Does nothing when the tables exist, as they do once the schema methods have called
        // ensureMeta() before ddl().
        ensureMeta();
        store_.Write(t);
    }

    // Work on the catalog runs whole: in a savepoint within a running transaction,
    // in a transaction of its own otherwise.
    template <class F>
    void ddl(F work)
    {
        // A BEGIN made here is not counted in level_, so the work inside uses exec() and leaves it
        // to ddl() to undo everything on an error. The savepoint has a name of its own, apart from
        // those of the workspace's levels and of single statements.
        const bool own = level_ == 0;
        exec(own ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT cx_ddl"));
        try {
            work();
            exec(own ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE cx_ddl"));
        } catch (...) {
            PQclear(PQexec(conn_, own ? "ROLLBACK" : "ROLLBACK TO cx_ddl; RELEASE cx_ddl"));
            // The work may have failed after the maps were reloaded or the caches filled, so they
            // are read again from the state the rollback restored before the error goes on.
            loadNames();
            throw;
        }
        loadNames();
    }

    QString columnDefinition(const FieldSchema &f) { return dialect_.ColumnDefinition(f); }

    QString defaultSql(const FieldSchema &f)
    {
        return JetSql::DefaultExpression(f.DefaultExpression(), dialect_.Rules());
    }

    // The checks of a field that are made anew when it changes: its column's
    // type keeps its size, and Required is kept on its own (NOT NULL when the
    // table is made, a check when the rule comes later).
    QStringList checks(const TableSchema &t, const FieldSchema &f)
    {
        return dialect_.Checks(t, f, {DaoErr::ZeroLength, DaoErr::ValidationRule});
    }

    // A check added to a table that holds rows: the stored rows are not tested against it.
    void addCheck(const QString &table, const QString &check)
    {
        // NOT VALID spares just the rows already stored: rows inserted or updated later are
        // tested, an old row that is updated included.
        exec(QStringLiteral("ALTER TABLE %1 ADD %2 NOT VALID").arg(q(table), check));
    }

    // Makes the index on the server and writes the name it got into x.engineName, so it must run
    // before writeMeta() stores the declaration. Each column of the index must exist in `t`; its
    // spelling is taken from the field, not from the index.
    void createEngineIndex(const TableSchema &t, IndexSchema &x)
    {
        QStringList cols;
        for (const IndexColumn &c : x.columns)
            cols << q(t.Field(c.name)->name) + (c.descending ? QStringLiteral(" DESC") : QString());
        if (x.primary) {
            // The server cuts names that are too long. The cut is made here so that engineName is
            // the name the server keeps, by which DropIndex() finds it.
            x.engineName = (t.name + QStringLiteral("$pk")).left(63);
            exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)")
                     .arg(q(t.name), q(x.engineName), cols.join(QLatin1Char(','))));
            // A primary key makes its columns NOT NULL on the server, so the checks added below
            // for other indexes are not needed.
            return;
        }
        x.engineName = freeIndexName(t.name + QLatin1Char('$') + x.name);
        exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                 .arg(x.unique ? QStringLiteral("UNIQUE ") : QString(), q(x.engineName), q(t.name), cols.join(QLatin1Char(','))));
        for (const FieldRules::Rule &r : FieldRules::OfIndex(t, x, dialect_))
            addCheck(t.name, dialect_.Check(r));
    }

    QString freeIndexName(const QString &wanted)
    {
        // The cut leaves room for a number within the server's limit. Indexes share their names
        // with tables, so all of pg_class is searched: if Orders$ByDate is taken, Orders$ByDate2
        // is tried, then Orders$ByDate3.
        const QString base = wanted.left(56);
        QString name = base;
        for (int n = 2;; ++n) {
            Result r = exec(QStringLiteral("SELECT 1 FROM pg_class WHERE relname = $1"), {JetValues::Stored::TextValue(name)});
            if (r.rows() == 0)
                return name;
            name = base + QString::number(n);
        }
    }

    // `as` is the name to create, which MoveField() gives as a temporary one; the definitions
    // still come from `t`. An AutoNumber gets no default, since the identity supplies its values.
    // Checks made here are part of the table from the start and hold for every row put in.
    void createTable(TableSchema &t, const QString &as)
    {
        QStringList defs;
        for (const FieldSchema &f : t.fields) {
            QString d = columnDefinition(f);
            if (!f.IsAutoIncrement() && !f.defaultValue.trimmed().isEmpty())
                d += QStringLiteral(" DEFAULT ") + defaultSql(f);
            defs << d;
            defs << checks(t, f);
        }
        exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(q(as), defs.join(QStringLiteral(", "))));
    }

    void CreateTable(const TableSchema &tIn) override
    {
        TableSchema t = tIn;
        // The spelling is settled first, so that the table, its indexes and the metadata all use
        // the same one. If another table has "ID", a new field "Id" becomes "ID".
        for (FieldSchema &f : t.fields)
            f.name = catalogSpelling(f.name);
        if (t.IsLinked())
            DaoErrors::Raise(DaoErr::NotSupported, {}, QStringLiteral("A server database links no tables of files."));
        if (t.name.trimmed().isEmpty())
            DaoErrors::Raise(DaoErr::InvalidOperation);
        if (!exactTable(t.name).isEmpty())
            DaoErrors::Raise(DaoErr::TableExists, {t.name});
        DriverCommon::CheckTable(t);
        // Done before ddl() opens its transaction: a collation the server refuses is passed over
        // in ensureCollation(), but inside that transaction the failed statement would block all
        // that follows.
        ensureMeta();
        ddl([&] {
            createTable(t, t.name);
            for (IndexSchema &x : t.indexes)
                createEngineIndex(t, x);
            writeMeta(t);
        });
    }

    void DropTable(const QString &name) override
    {
        const QString exact = exactTable(name);
        if (exact.isEmpty())
            DaoErrors::Raise(DaoErr::ItemNotFound);
        ddl([&] {
            exec(QStringLiteral("DROP TABLE %1").arg(q(exact)));
            if (hasMeta())
                store_.Forget(exact);
        });
    }

    void RenameTable(const QString &from, const QString &to) override
    {
        const QString exact = exactTable(from);
        if (exact.isEmpty())
            DaoErrors::Raise(DaoErr::ItemNotFound);
        // A change of letter case alone is allowed; the test for an existing table would otherwise
        // find the table being renamed.
        if (!JetText::Equal(from, to) && !exactTable(to).isEmpty())
            DaoErrors::Raise(DaoErr::TableExists, {to});
        ddl([&] {
            exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(exact), q(to)));
            if (hasMeta())
                store_.Rename(exact, to);
        });
    }

    // Drops and makes again the checks of a table's fields.
    void replaceChecks(const TableSchema &t)
    {
        Result r = exec(QStringLiteral("SELECT conname FROM pg_constraint WHERE conrelid = $1::regclass AND contype = 'c'"),
                        {JetValues::Stored::TextValue(q(t.name))});
        for (int i = 0; i < r.rows(); ++i) {
            const QString n = r.text(i, 0);
            // The rule's name without a field serves as the prefix that all checks of that rule
            // begin with. Checks for other rules, and those made outside the layer, do not match
            // and stay.
            if (n.startsWith(PostgresEngine::Dialect::RuleName(DaoErr::ZeroLength, {})) || n.startsWith(PostgresEngine::Dialect::RuleName(DaoErr::ValidationRule, {})))
                exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(q(t.name), q(n)));
        }
        for (const FieldSchema &f : t.fields)
            for (const QString &c : checks(t, f))
                addCheck(t.name, c);
    }

    // The declaration is read before the metadata tables are made, so a table the layer has not
    // declared yet is described from the server. Writing the changed copy afterwards puts it under
    // the layer's metadata.
    TableSchema managed(const QString &table)
    {
        TableSchema t = DriverCommon::RequireTable(*this, table);
        ensureMeta();
        return t;
    }

    void AddField(const QString &table, const FieldSchema &fIn) override
    {
        FieldSchema f = fIn;
        f.name = catalogSpelling(f.name);
        TableSchema t = managed(table);
        DriverCommon::CheckNewField(t, f);
        TableSchema changed = t;
        changed.fields << f;
        ddl([&] {
            // The column is added without Required because the rows already there hold Null in it
            // and NOT NULL would refuse them. The rule follows as a check that does not test
            // stored rows.
            FieldSchema bare = f;
            bare.required = false;
            // Rows already there take no default, and a Yes/No field reads False.
            exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(q(t.name), columnDefinition(bare)));
            if (f.type == DaoType::Boolean)
                exec(QStringLiteral("UPDATE %1 SET %2 = 0").arg(q(t.name), q(f.name)));
            // Set in a statement of its own: a default given with ADD COLUMN would fill the
            // existing rows, while SET DEFAULT counts for later rows alone.
            if (!f.IsAutoIncrement() && !f.defaultValue.trimmed().isEmpty())
                exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 SET DEFAULT %3").arg(q(t.name), q(f.name), defaultSql(f)));
            for (const QString &c : dialect_.Checks(changed, f, {DaoErr::ZeroLength, DaoErr::ValidationRule, DaoErr::RequiredField}))
                addCheck(t.name, c);
            writeMeta(changed);
        });
    }

    void DropField(const QString &table, const QString &field) override
    {
        TableSchema t = managed(table);
        const int at = DriverCommon::RequireFieldIndex(t, field);
        // Refused before anything is changed. The server would drop the index together with the
        // column without asking.
        for (const IndexSchema &x : t.indexes)
            if (x.UsesField(field))
                DaoErrors::Raise(DaoErr::FieldInIndex);
        TableSchema changed = t;
        changed.fields.removeAt(at);
        ddl([&] {
            exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(q(t.name), q(t.fields[at].name)));
            writeMeta(changed);
        });
    }

    void ChangeField(const QString &table, const QString &field, const FieldSchema &wanted) override
    {
        TableSchema t = managed(table);
        const int at = DriverCommon::RequireFieldIndex(t, field);
        const FieldSchema old = t.fields[at];
        DriverCommon::CheckFieldChange(old, wanted);
        FieldSchema f = wanted;
        // A new name takes the catalog's spelling. When only the letter case changes, the caller's
        // spelling stands, since the catalog would give the old one back.
        if (!JetText::Equal(f.name, old.name))
            f.name = catalogSpelling(f.name);
        TableSchema changed = t;
        changed.fields[at] = f;
        if (f.name != old.name)
            DriverCommon::FollowFieldRename(changed, at, old.name);
        ddl([&] {
            // The rename comes first because the statements after it use the new name. The
            // comparison minds letter case, so "Id" to "ID" is a rename here too.
            if (f.name != old.name)
                exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(q(t.name), q(old.name), q(f.name)));
            if (f.defaultValue != old.defaultValue) {
                if (f.defaultValue.trimmed().isEmpty())
                    exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 DROP DEFAULT").arg(q(t.name), q(f.name)));
                else
                    exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 SET DEFAULT %3").arg(q(t.name), q(f.name), defaultSql(f)));
            }
            if (f.required != old.required) {
                // Required may be kept by a check or by NOT NULL, depending on when the rule came,
                // so taking it away removes both. The check is looked for under the old field
                // name, by which it was made.
                exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT IF EXISTS %2").arg(q(t.name), q(PostgresEngine::Dialect::RuleName(DaoErr::RequiredField, old.name))));
                if (!f.required)
                    exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 DROP NOT NULL").arg(q(t.name), q(f.name)));
                else
                    for (const QString &c : dialect_.Checks(changed, f, {DaoErr::RequiredField}))
                        addCheck(t.name, c);
            }
            // The checks of all fields are made again, not just those of this one, because a rule
            // may name a field that was renamed above.
            replaceChecks(changed);
            writeMeta(changed);
        });
    }

    void MoveField(const QString &table, const QString &field, int position) override
    {
        TableSchema t = managed(table);
        const std::optional<TableSchema> moved = DriverCommon::WithFieldMoved(t, field, position);
        // No result means that there is nothing to move, and the table is left alone without being
        // rebuilt.
        if (!moved)
            return;
        TableSchema changed = *moved;
        // The server cannot reorder columns: the table is made anew in the new order.
        ddl([&] {
            const QString tmp = (QStringLiteral("cx$rebuild$") + t.name).left(63);
            createTable(changed, tmp);
            QStringList cols;
            for (const FieldSchema &f : changed.fields)
                cols << q(f.name);
            // Both lists have the same order, so values go by name and not by position. OVERRIDING
            // SYSTEM VALUE lets the copied AutoNumbers stand where the identity would otherwise
            // refuse given values.
            exec(QStringLiteral("INSERT INTO %1 (%2) OVERRIDING SYSTEM VALUE SELECT %2 FROM %3")
                     .arg(q(tmp), cols.join(QLatin1Char(',')), q(t.name)));
            exec(QStringLiteral("DROP TABLE %1").arg(q(t.name)));
            exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(q(tmp), q(t.name)));
            // The new table's sequence has not counted the copied rows. The false makes the given
            // number the next one handed out: a highest value of 41 gives 42, an empty table gives
            // 1. The function parses its first argument as an identifier, so the table is quoted
            // twice, but takes the column name as it is.
            if (const FieldSchema *a = changed.AutoIncrementField())
                exec(QStringLiteral("SELECT setval(pg_get_serial_sequence(%1, %2), COALESCE((SELECT max(%3) FROM %4), 0) + 1, false)")
                         .arg(JetSql::Quote(q(t.name)), JetSql::Quote(a->name), q(a->name), q(t.name)));
            // Indexes come after the old table is dropped, because until then their names, such as
            // the one of the primary key, are still in use. Each gets its engineName anew, which
            // writeMeta() then stores.
            for (IndexSchema &x : changed.indexes)
                createEngineIndex(changed, x);
            writeMeta(changed);
        });
    }

    void CreateIndex(const QString &table, const IndexSchema &xIn) override
    {
        TableSchema t = managed(table);
        IndexSchema x = xIn;
        DriverCommon::CheckNewIndex(t, x);
        TableSchema changed = t;
        ddl([&] {
            // createEngineIndex() fills in engineName, so the index joins the declaration
            // afterwards.
            createEngineIndex(changed, x);
            changed.indexes << x;
            writeMeta(changed);
        });
    }

    void DropIndex(const QString &table, const QString &index) override
    {
        TableSchema t = managed(table);
        const int at = t.IndexPosition(index);
        if (at < 0)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        const IndexSchema x = t.indexes[at];
        TableSchema changed = t;
        changed.indexes.removeAt(at);
        ddl([&] {
            // A primary key is a constraint, and the server refuses DROP INDEX for an index that a
            // constraint owns. An index without an engine name has nothing on the server to drop.
            if (x.primary)
                exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(q(t.name), q(x.engineName)));
            else if (!x.engineName.isEmpty())
                exec(QStringLiteral("DROP INDEX %1").arg(q(x.engineName)));
            // The checks that kept Null out of the index's columns are objects of their own and do
            // not go with the index. IF EXISTS covers columns that never had one.
            for (const IndexColumn &c : x.columns)
                exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT IF EXISTS %2").arg(q(t.name), q(PostgresEngine::Dialect::RuleName(DaoErr::NullInIndex, c.name))));
            writeMeta(changed);
        });
    }

    void RefreshLink(const QString &table) override
    {
        (void)table;
        DaoErrors::Raise(DaoErr::InvalidOperation);
    }

    QList<StoredProperty> Properties() override
    {
        // Reading does not create the metadata tables; a database without them simply has no
        // stored properties.
        if (!hasMeta())
            return {};
        return store_.Properties();
    }

    void SetProperty(const StoredProperty &p) override
    {
        ensureMeta();
        guardedWork([&] {
            store_.SetProperty(p);
            return true;
        });
    }

    void DeleteProperty(const QString &name) override
    {
        // Without metadata tables the right side is not run. A missing store and a missing
        // property both end in the same error.
        if (!hasMeta() || !guardedWork([&] { return store_.DeleteProperty(name); }))
            DaoErrors::Raise(DaoErr::ItemNotFound);
    }

    // StoreConnection
    const EngineDialect &Dialect() const override { return dialect_; }
    std::unique_ptr<StoreStatement> Prepare(const QString &sql, StoreWork work) override;
    QString TableText(const QString &table) const override { return q(table); }

    // --- transactions ---------------------------------------------------------------

    void BeginLevel(int level) override
    {
        // Level 1 is a real transaction; deeper ones are savepoints numbered by level, so level 3
        // is cx_ws3. level_ changes only after the server has agreed, so a failed start leaves the
        // old level in force.
        exec(level == 1 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT cx_ws%1").arg(level));
        level_ = level;
    }
    // Read committed would let another session's commit show between two
    // statements; a repeatable read sees the state of its first statement.
    void BeginReadLevel(int level) override
    {
        // The isolation can be set only where the transaction starts. A deeper level is a plain
        // savepoint and sees what the outer transaction sees.
        exec(level == 1 ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ")
                        : QStringLiteral("SAVEPOINT cx_ws%1").arg(level));
        level_ = level;
    }
    void CommitLevel(int level) override
    {
        // Set before the statement runs: a COMMIT that fails ends the transaction on the server
        // all the same, and the driver must not go on as if it were open.
        level_ = level - 1;
        exec(level == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE cx_ws%1").arg(level));
        schemas_.clear();
    }
    void RollbackLevel(int level) override
    {
        level_ = level - 1;
        // ROLLBACK TO leaves its savepoint standing, so the deeper levels release it too. Both
        // statements travel in one string, which works because no parameters are bound.
        exec(level == 1 ? QStringLiteral("ROLLBACK") : QStringLiteral("ROLLBACK TO cx_ws%1; RELEASE cx_ws%1").arg(level));
        // Schema work inside the transaction went with it.
        loadNames();
    }

    void Close() override
    {
        // Makes a second call harmless. The driver leaves the workspace while the connection still
        // exists; the server then rolls back whatever transaction was open.
        if (!conn_)
            return;
        Workspace::Leave(this);
        PQfinish(conn_);
        conn_ = nullptr;
    }

    void invalidate() { schemas_.clear(); }

private:
    friend class Names;
    QString address_;
    QString version_;
    PGconn *conn_ = nullptr;
    // Written with its namespace because, inside this class, Dialect alone names the method.
    PostgresEngine::Dialect dialect_;
    // The store writes through this driver's own Prepare(), so its work belongs to whatever
    // transaction or savepoint is open on the connection.
    MetadataStore store_{*this};
    bool icu_ = false;
    // Depth of the workspace's transactions, 0 for none. guarded(), guardedWork() and ddl() choose
    // between a savepoint and a statement or transaction of its own by it.
    int level_ = 0;
    // Unset until hasMeta() is first asked, because the names must be loaded before the answer can
    // be known.
    std::optional<bool> hasMeta_;
    QHash<QString, QString> tables_;  // lower case to exact
    QHash<QString, QString> columns_; // lower case to exact
    QHash<QString, TableSchema> schemas_;
    // Exact table name to the server's object id.
    QHash<QString, uint32_t> oids_;
    QHash<uint32_t, TableByOid> byOid_;
    // Key is table.column in lower case; true where the column has the server's own boolean type.
    QHash<QString, bool> nativeBool_;
    QHash<QString, QString> typeNames_;
};

// A statement of the metadata store: run when first stepped, its rows read from the result.
class ServerStatement final : public StoreStatement {
public:
    // Holds the driver by reference and keeps its own copy of the SQL, so it must not outlive the
    // driver but may outlive the caller's string.
    ServerStatement(Driver &d, const QString &sql) : d_(d), sql_(sql) {}
    void Bind(int index, const JetValues::Stored &value) override
    {
        // Positions count from 1, like the $n they stand for. Values may be bound in any order,
        // and the list grows to the highest position used.
        if (params_.size() < size_t(index))
            params_.resize(size_t(index));
        params_[size_t(index) - 1] = value;
    }
    bool Step() override
    {
        // The first call runs the statement and stands on row 0; later calls move on by one. A
        // statement that returns no rows gives false at once but has run all the same. It is never
        // run twice, so values bound after the first Step() have no effect.
        if (!ran_) {
            r_ = d_.exec(sql_, params_);
            ran_ = true;
            row_ = 0;
        } else {
            ++row_;
        }
        return row_ < r_.rows();
    }
    // The reading methods use the current row, so they may be called only after a Step() that gave
    // true.
    int64_t Int(int column) const override { return r_.text(row_, column).toLongLong(); }
    QString Text(int column) const override { return r_.text(row_, column); }
    bool IsNull(int column) const override { return r_.null(row_, column); }
    int64_t Changes() const override { return QByteArray(PQcmdTuples(r_.get())).toLongLong(); }

private:
    Driver &d_;
    QString sql_;
    std::vector<JetValues::Stored> params_;
    Result r_;
    bool ran_ = false;
    int row_ = 0;
};

std::unique_ptr<StoreStatement> Driver::Prepare(const QString &sql, StoreWork work)
{
    (void)work;
    return std::make_unique<ServerStatement>(*this, sql);
}

QString Names::Table(const QString &name, bool &renamed) const
{
    renamed = false;
    // A name the catalog does not know is quoted as it was written, so that the server itself
    // reports it as missing.
    const QString exact = d_.exactTable(name);
    return q(exact.isEmpty() ? name : exact);
}

std::optional<QString> Names::Column(const QString &name) const
{
    return d_.columnText(name);
}

} // namespace

std::unique_ptr<EngineDriver> Open(const QString &address, const ServerLogin *login)
{
    // The constructor connects and loads the names, raising an engine error if it cannot, so a
    // driver that is returned is ready for use.
    return std::make_unique<Driver>(address, login);
}

} // namespace PostgresEngine

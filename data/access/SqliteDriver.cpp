// The SQLite file driver: queries through the translator, rows read whole and
// typed by the catalog, single-row writes by rowid, and the catalog kept as data
// in the file's MSysCx tables. Schema changes SQLite cannot make in place (a new
// default, a dropped or reordered field, an auto-number added later) rebuild the
// table inside a savepoint, keeping its rows and their rowids.
#include "data/access/SqliteDriver.h"

#include "data/access/DaoErrors.h"
#include "data/access/DriverCommon.h"
#include "data/access/JetSql.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"
#include "data/access/SqliteCatalog.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace SqliteEngine {

namespace {

// The opener is allocated once and not deleted, so it can still be reached while static objects
// are being destroyed. It is empty until SetLinkOpener runs, and linkHost tests for that before
// calling it.
LinkOpener &linkOpener()
{
    static auto *opener = new LinkOpener;
    return *opener;
}

QHash<QString, std::function<std::optional<TableSchema>(const QString &)>> &catalogs()
{
    // Kept until the process ends: catalogs unregister from static destructors.
    static auto *c = new QHash<QString, std::function<std::optional<TableSchema>(const QString &)>>;
    return *c;
}

QString q(const QString &name)
{
    return Dialect::Get().Name(name);
}

QString columnText(sqlite3_stmt *s, int column)
{
    // The text is fetched before its length: sqlite3_column_text may convert the value to UTF-8,
    // and sqlite3_column_bytes then gives the size of that form. Passing the length also keeps
    // text that has a zero byte inside it.
    const auto *p = sqlite3_column_text(s, column);
    return QString::fromUtf8(reinterpret_cast<const char *>(p), sqlite3_column_bytes(s, column));
}

} // namespace

void SetLinkOpener(LinkOpener opener)
{
    linkOpener() = std::move(opener);
}

// The function is stored as it stands and called on a later lookup, so the owner must unregister
// it before whatever it refers to goes away. A second registration under the same key replaces the
// first.
void RegisterCatalog(const QString &key, std::function<std::optional<TableSchema>(const QString &)> catalog)
{
    catalogs().insert(key.toLower(), std::move(catalog));
}

void UnregisterCatalog(const QString &key)
{
    catalogs().remove(key.toLower());
}

// The key is the connection's address as a decimal number and the schema in lower case: address
// 4096 with schema Main gives "4096:main". It is good for as long as the connection object lives,
// since a later object may get the same address.
QString CatalogKey(const Connection &connection, const QString &schema)
{
    return QString::number(reinterpret_cast<quintptr>(&connection)) + QLatin1Char(':') + schema.toLower();
}

QString TempCatalogKey(const QString &prefix)
{
    return QStringLiteral("temp:") + prefix.toLower();
}

// Finds the declaration behind a table as SQLite names it. The temp schema is shared by several
// owners, so its tables carry a prefix: temp with "p1$Orders" looks up "Orders" under the key
// "temp:p1". The cut is at the first dollar sign, so a prefix must not contain one, while the rest
// of the name may.
std::optional<TableSchema> LookupCatalog(const Connection &connection, const QString &schema, const QString &table)
{
    QString key = CatalogKey(connection, schema);
    QString name = table;
    if (schema.compare(QLatin1String("temp"), Qt::CaseInsensitive) == 0) {
        const int cut = table.indexOf(QLatin1Char('$'));
        // A temp table without a prefix belongs to no registered catalog, so its columns are typed
        // from what SQLite itself declares.
        if (cut < 0)
            return std::nullopt;
        key = TempCatalogKey(table.left(cut));
        name = table.mid(cut + 1);
    }
    const auto it = catalogs().constFind(key.toLower());
    if (it == catalogs().constEnd())
        return std::nullopt;
    return it.value()(name);
}

// Reads the whole result. The first `identities` columns are row identities: they are stored at
// the front of each row of cells but get no entry in rs.columns. `bases` and `baseKeys` run in
// parallel, one entry per table, with keys in the form engineKey builds. Column types are settled
// before the first step, except for expressions, whose types are inferred from the cells
// afterwards.
RowSet ReadRows(Statement &st, int identities, const QStringList &bases, const QStringList &baseKeys)
{
    sqlite3_stmt *s = st.get();
    const int n = sqlite3_column_count(s);
    RowSet rs;
    rs.bases = bases;
    std::vector<int32_t> types;
    std::vector<bool> infer;
    // Each table's catalog entry is looked up once per statement, not once per
    // column: a wide table would otherwise copy its whole schema for every field.
    QHash<QString, std::optional<TableSchema>> schemas;
    for (int c = identities; c < n; ++c) {
        ColumnInfo ci;
        ci.name = QString::fromUtf8(sqlite3_column_name(s, c));
        const char *db = sqlite3_column_database_name(s, c);
        const char *table = sqlite3_column_table_name(s, c);
        const char *origin = sqlite3_column_origin_name(s, c);
        bool known = false;
        // SQLite gives null for these names when a result column is an expression and not a plain
        // column. Such a column stays unknown, with type 0, until its values have been read.
        if (db && table && origin) {
            const QString tableName = QString::fromUtf8(table);
            const QString originName = QString::fromUtf8(origin);
            // This must be spelt exactly as engineKey spells it, schema, line feed, table, in
            // lower case, or the column is not matched to its row and has no base.
            const QString key = (QString::fromUtf8(db) + QLatin1Char('\n') + tableName).toLower();
            auto cached = schemas.find(key);
            if (cached == schemas.end())
                cached = schemas.insert(key, LookupCatalog(st.connection(), QString::fromUtf8(db), tableName));
            const std::optional<TableSchema> &schema = cached.value();
            const FieldSchema *f = schema ? schema->Field(originName) : nullptr;
            if (f) {
                ci.field = *f;
            } else {
                // With no declaration to go by, the type is read from the words in CREATE TABLE. A
                // column declared without a type has a null decltype, which is passed on as an
                // empty string.
                const char *decl = sqlite3_column_decltype(s, c);
                ci.field = FieldFromDeclaredType(originName, decl ? QString::fromUtf8(decl) : QString());
            }
            // A result column that merely repeats the field name in other letter case takes the
            // declared spelling: "qty" from a field Qty is shown as Qty. A real alias such as
            // Total is left alone, while baseColumn still names the field.
            if (JetText::Equal(ci.name, originName))
                ci.name = ci.field.name;
            ci.baseColumn = ci.field.name;
            int match = -1;
            for (int b = 0; b < baseKeys.size(); ++b)
                if (baseKeys[b] == key) {
                    match = match < 0 ? b : -2; // the same table twice: which row is not known
                }
            ci.base = match >= 0 ? match : -1;
            known = true;
        }
        ci.type = known ? ci.field.type : 0;
        ci.size = known ? ci.field.EffectiveSize() : 0;
        types.push_back(ci.type);
        infer.push_back(!known);
        rs.columns.push_back(ci);
    }
    const int columns = n - identities;
    while (st.Step(BusyMeans::Read)) {
        // Identities travel as Double, which holds whole numbers exactly up to 2^53. UpdateRow and
        // ReadRow turn them back into 64-bit integers when they bind them.
        for (int c = 0; c < identities; ++c)
            rs.cells.PushDouble(static_cast<double>(sqlite3_column_int64(s, c)));
        for (int c = 0; c < columns; ++c) {
            sqlite3_value *v = sqlite3_column_value(s, c + identities);
            const int32_t type = types[c];
            // SQLite types values and not columns, so the storage class of each cell is asked for
            // anew: a Long column may hold text in one row and an integer in the next. The field's
            // type then decides what the value is turned into.
            switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER: {
                const int64_t i = sqlite3_value_int64(v);
                // The frequent case avoids building a Variant. An integer outside 32 bits, such as
                // 3000000000, does not fit a Long cell and goes through FromInteger instead, as do
                // the other field types.
                if ((type == DaoType::Long || type == 0) && i >= INT32_MIN && i <= INT32_MAX)
                    rs.cells.PushInt32(static_cast<int32_t>(i));
                else if (type == DaoType::Boolean)
                    rs.cells.PushBool(i != 0);
                else
                    rs.cells.push_back(JetValues::FromInteger(i, type));
                break;
            }
            case SQLITE_FLOAT:
                if (type == DaoType::Double || type == 0)
                    rs.cells.PushDouble(sqlite3_value_double(v));
                else
                    rs.cells.push_back(JetValues::FromReal(sqlite3_value_double(v), type));
                break;
            case SQLITE_TEXT: {
                const char *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
                const int bytes = sqlite3_value_bytes(v);
                if (type == 0 || type == DaoType::Text || type == DaoType::Memo) {
                    rs.cells.PushUtf8(p, bytes);
                } else if (type == DaoType::Date) {
                    // Text in a date column that does not parse as a date is kept as text, so the
                    // reader still sees what the file holds.
                    if (auto d = JetValues::ParseDateUtf8(p, bytes))
                        rs.cells.PushDate(d->serial);
                    else
                        rs.cells.PushUtf8(p, bytes);
                } else {
                    rs.cells.push_back(JetValues::FromText(QString::fromUtf8(p, bytes), type));
                }
                break;
            }
            case SQLITE_BLOB: {
                // For an empty blob SQLite returns a null pointer and a length of 0, from which
                // QByteArray makes an empty array.
                const QByteArray b(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
                rs.cells.push_back(JetValues::FromBlob(b, type));
                break;
            }
            default:
                rs.cells.PushNull();
            }
        }
    }
    // Expressions take the type of what they hold.
    const int stride = rs.Stride();
    // The widest kind found wins: text over bytes over Double over Long. A column with 1 and 2.5
    // becomes Double, one with 1 and "a" becomes Text, and one string of more than 255 characters
    // makes it Memo. A column that is empty or holds just Nulls becomes Text. The cells themselves
    // are not converted, so a Text column may still hold numbers.
    for (int c = 0; c < columns; ++c) {
        if (!infer[c])
            continue;
        bool text = false, real = false, whole = false, bytes = false, longText = false;
        for (size_t r = 0; r * stride < rs.cells.size(); ++r) {
            // Cells lie row after row, so column c of row r is at r * stride + identities + c.
            // With one identity and three columns the stride is 4, and column 1 of row 2 is cell 2
            // * 4 + 1 + 1 = 10.
            const Variant v = rs.cells.Get(r * stride + identities + c);
            switch (v.Type()) {
            case VarType::String:
                text = true;
                longText = longText || v.ToString().size() > 255;
                break;
            case VarType::Double:
                real = true;
                break;
            case VarType::Long:
                whole = true;
                break;
            case VarType::Array:
                bytes = true;
                break;
            default:
                break;
            }
        }
        ColumnInfo &ci = rs.columns[c];
        ci.type = text ? (longText ? DaoType::Memo : DaoType::Text)
                       : bytes ? DaoType::LongBinary
                               : real ? DaoType::Double : whole ? DaoType::Long : DaoType::Text;
        ci.size = DaoType::DefaultSize(ci.type);
        ci.field.name = ci.name;
        ci.field.type = ci.type;
    }
    return rs;
}

namespace {

class FileDriver;

// Lets the translator ask the driver for the engine's spelling of a table. It holds a plain
// reference and is made on the stack for one translation. An error raised for a broken link passes
// out through the translator to the caller.
class Resolver : public JetSql::NameResolver {
public:
    explicit Resolver(FileDriver &d) : d_(d) {}
    QString Table(const QString &name, bool &renamed) const override;

private:
    FileDriver &d_;
};

// Notes whether the statement named a linked table.
class LinkNoticingResolver : public Resolver {
public:
    using Resolver::Resolver;
    QString Table(const QString &name, bool &renamed) const override
    {
        QString text = Resolver::Table(name, renamed);
        linked = linked || renamed;
        return text;
    }
    // Set once and not reset, so one linked table among several marks the whole statement. It is
    // mutable because the translator calls Table through a const interface.
    mutable bool linked = false;
};

// A translation with the catalog generation it was made under. It may be used just while the
// catalog still reports that same number, because table names and links may have changed since.
struct ExecutedTranslation {
    uint64_t generation = 0;
    JetSql::Translation translation;
};
// A bound on memory. At 64 entries the whole map is emptied before the next insert, which spares
// any record of age; the statements still in use are simply translated again.
constexpr int kExecutedKept = 64;

// The number of the value is the first character of a row plan's key, so the three kinds of work
// on the same columns do not share an entry.
enum class RowWork { Insert, Update, Read };
struct RowPlan {
    uint64_t generation = 0;
    QString sql;
    QVector<int32_t> types; // of the columns, in the caller's order
};
constexpr int kRowPlansKept = 64;

// One open file, seen both as an engine of its own and as the host of tables that other files link
// to. Statements go through the translator with Resolver, single-row writes through cached plans,
// and design changes through a DdlScope that ends in commitTable. Close lets go of the attachment,
// after which c() raises ObjectInvalid.
class FileDriver : public EngineDriver, public SharedTableHost {
public:
    FileDriver(std::shared_ptr<Attachment> a, const QString &path, bool compact)
        : a_(std::move(a)), path_(QFileInfo(path).absoluteFilePath()), compact_(compact)
    {
        // The catalog belongs to the attachment, so drivers given the same attachment see the same
        // declarations and the same generation number.
        if (!a_->catalog)
            a_->catalog = std::make_shared<Catalog>(*a_);
    }
    // The call is qualified because virtual dispatch in a destructor stops at this class anyway. A
    // driver that was closed before is closed again without effect.
    ~FileDriver() override { FileDriver::Close(); }

    // SharedTableHost
    std::optional<QString> SharedTableText(const QString &table) override
    {
        // SQLite can name a table in a statement only if its file is attached to that statement's
        // connection. A file with ownConnection set therefore gives no text: tableText turns that
        // into TableNotFound, engineKey into an empty key.
        if (!a_ || a_->ownConnection)
            return std::nullopt;
        bool renamed = false;
        return tableText(table, renamed);
    }
    EngineDriver &Driver() override { return *this; }

    QString Name() const override { return path_; }
    QString Version() const override { return QStringLiteral("4.0"); }
    bool Updatable() const override { return a_ && !a_->readOnly; }
    EngineKind Kind() const override { return compact_ ? EngineKind::CompactFile : EngineKind::File; }
    bool SnapshotsWalkACache() const override { return compact_; }
    bool WritesEditsByKey() const override { return compact_; }
    bool CanCompact() const override { return true; }
    void CheckIntegrity() override
    {
        if (!a_)
            DaoErrors::Raise(DaoErr::ObjectInvalid);
        SqliteEngine::CheckIntegrity(*a_, path_);
    }
    Workspace::Participant *Writer() override { return a_ && !a_->readOnly ? a_->connection : nullptr; }

    Connection &c() const
    {
        if (!a_)
            DaoErrors::Raise(DaoErr::ObjectInvalid);
        return *a_->connection;
    }
    Catalog &cat() const { return *a_->catalog; }
    const QString &schema() const { return a_->schema; }

    // The engine text of a table named in a statement.
    QString tableText(const QString &name, bool &renamed)
    {
        // A link is resolved by its host, which answers with the table's name on the connection. A
        // link without a source name reads the table of its own name there. The host uses this
        // same method, so a link to a link is followed too.
        if (const Catalog::Link *l = cat().LinkOf(name)) {
            auto host = linkHost(*l);
            const auto text = host->SharedTableText(l->source.isEmpty() ? l->name : l->source);
            if (!text)
                DaoErrors::Raise(DaoErr::TableNotFound, {name});
            renamed = true;
            return *text;
        }
        renamed = false;
        // The schema is spelt out because SQLite searches temp and the other attached files for a
        // bare name, and could find a table of the same name there.
        return schema() + QLatin1Char('.') + q(name);
    }

    RowSet Query(const QString &jetSql, bool withIdentities) override
    {
        cat().Refresh();
        QString jet = jetSql;
        QStringList bases, keys;
        int identities = 0;
        if (withIdentities) {
            const JetSql::SelectShape shape = JetSql::AnalyzeSelect(jetSql);
            // Identities can be added only where a result row stands for known table rows. For
            // other statements the count stays 0 and the base lists stay empty, so ReadRows gives
            // each column the base -1.
            if (shape.plain && shape.insertAt >= 0) {
                QStringList exprs;
                for (const auto &t : shape.tables) {
                    // Once a table has an alias, SQL no longer accepts its own name as a
                    // qualifier, so the alias must be used. Two uses of one table are told apart
                    // by it as well.
                    const QString qual = t.alias.isEmpty() ? t.name : t.alias;
                    exprs << DriverCommon::JetName(qual) + QLatin1Char('.') + Dialect::Get().RowIdentity() +
                             QStringLiteral(" AS [cx$rid%1]").arg(identities++);
                    bases << t.name;
                    // The three lists grow together: the table at position 1 has its identity in
                    // cx$rid1, its name in bases[1] and its key in keys[1]. ReadRows relies on
                    // that order.
                    keys << engineKey(t.name);
                }
                // The identities go in front of the caller's own columns, at the place in the Jet
                // text where the select list starts. ReadRows expects them first and takes off
                // exactly `identities` of them.
                jet = jet.left(shape.insertAt) + QLatin1Char(' ') + exprs.join(QStringLiteral(", ")) + QLatin1Char(',') +
                      jet.mid(shape.insertAt);
            }
        }
        Resolver r(*this);
        const JetSql::Translation tr = JetSql::Translate(jet, Dialect::Get().Rules(), &r);
        if (tr.kind != JetSql::StatementKind::Select)
            DaoErrors::Raise(DaoErr::InvalidOperation);
        Statement s = c().Prepare(tr.sql, BusyMeans::Read, jetSql);
        return ReadRows(s, identities, bases, keys);
    }

    RowSet QueryBound(const QString &jetSql, const QVector<Variant> &parameters) override
    {
        cat().Refresh();
        Resolver r(*this);
        const JetSql::Translation tr = JetSql::Translate(jetSql, Dialect::Get().Rules(), &r, &parameters);
        if (tr.kind != JetSql::StatementKind::Select)
            DaoErrors::Raise(DaoErr::InvalidOperation);
        // SQLite reads a parameter that was not bound as Null, without an error, so the count is
        // compared here first. A surplus of values is refused with the same error.
        if (tr.parameters != parameters.size())
            DaoErrors::Raise(DaoErr::TooFewParameters, {QString::number(tr.parameters)});
        Statement s = c().Prepare(tr.sql, BusyMeans::Read, jetSql);
        // SQLite numbers parameters from 1. The loose conversion is used because a parameter in a
        // free statement has no field whose type could guide it.
        for (int i = 0; i < parameters.size(); ++i)
            s.Bind(i + 1, JetValues::ToStoredLoose(parameters[i]));
        return ReadRows(s, 0, {}, {});
    }

    RowSet OpenTable(const QString &table) override
    {
        cat().Refresh();
        const auto t = Table(table);
        if (!t)
            DaoErrors::Raise(DaoErr::TableNotFound, {table});
        return Query(QStringLiteral("SELECT * FROM ") + DriverCommon::JetName(t->name), true);
    }

    int64_t Execute(const QString &jetSql, const QVector<Variant> &parameters, bool failOnError) override
    {
        cat().Refresh();
        // Refresh has to come before this call: the cached translation is judged by the catalog's
        // generation, which must be the current one.
        const JetSql::Translation tr = executable(jetSql);
        if (tr.kind == JetSql::StatementKind::Select)
            DaoErrors::Raise(DaoErr::SelectNotExecutable);
        if (tr.parameters != parameters.size())
            DaoErrors::Raise(DaoErr::TooFewParameters, {QString::number(tr.parameters)});
        Statement s = c().Prepare(tr.sql, BusyMeans::Write, jetSql);
        for (int i = 0; i < parameters.size(); ++i)
            s.Bind(i + 1, JetValues::ToStoredLoose(parameters[i]));
        try {
            s.Run(BusyMeans::Write);
        } catch (const CxError &e) {
            // Without failOnError a rule broken by a row's data is reported as 0 rows changed.
            // Errors that IsRowLevelError does not accept still reach the caller.
            if (!failOnError && DriverCommon::IsRowLevelError(e.Number()))
                return 0;
            throw;
        }
        // The count belongs to the connection's last write, so it has to be read before another
        // statement runs there.
        return c().Changes();
    }

    // A bulk write runs one statement with new values thousands of times: its
    // translation is kept while the catalog stays as it was. One that names a
    // linked table is worked out each time, as the link's host may move.
    JetSql::Translation executable(const QString &jetSql)
    {
        const uint64_t generation = cat().Generation();
        // The key is the exact text, so the same statement with other spacing is a separate entry.
        // Callers gain from this by passing new values as parameters and not writing them into the
        // statement.
        if (const auto it = executed_.constFind(jetSql); it != executed_.cend() && it->generation == generation)
            return it->translation;
        LinkNoticingResolver r(*this);
        JetSql::Translation tr = JetSql::Translate(jetSql, Dialect::Get().Rules(), &r);
        if (!r.linked) {
            if (executed_.size() >= kExecutedKept)
                executed_.clear();
            executed_.insert(jetSql, ExecutedTranslation{generation, tr});
        }
        return tr;
    }

    // The statement that inserts, updates or reads these columns of a row, with
    // the columns' types, worked out once while the catalog stays as it was:
    // a bulk write asks for the same one for every row.
    const RowPlan &rowPlan(RowWork work, const QString &table, const QStringList &columns)
    {
        const uint64_t generation = cat().Generation();
        QString key;
        key.reserve(table.size() + 2 + columns.size() * 12);
        // Example: an update of Name and Qty in Orders has the key "1Orders", then U+001F, "Name",
        // U+001F, "Qty". The separator keeps the columns "ab","c" apart from "a","bc". The order
        // of the columns counts, because the parameters and types follow it.
        key += QChar(u'0' + static_cast<int>(work));
        key += table;
        for (const QString &col : columns) {
            key += QChar(0x1f);
            key += col;
        }
        if (const auto it = rowPlans_.constFind(key); it != rowPlans_.cend() && it->generation == generation)
            return *it;
        const TableSchema t = DriverCommon::RequireTable(*this, table);
        RowPlan plan;
        // The number was read before the table was looked up. Should the catalog move on during
        // the lookup, the plan carries the old number and is worked out again next time.
        plan.generation = generation;
        QStringList names;
        for (const QString &col : columns) {
            const FieldSchema &f = DriverCommon::RequireField(t, col);
            names << q(f.name);
            plan.types << f.type;
        }
        switch (work) {
        case RowWork::Insert:
            // SQLite has no empty column list, so a row without values needs DEFAULT VALUES. The
            // strings are filled in by one call of arg, which replaces in a single pass: a name
            // that itself contains "%1" is left as it is.
            plan.sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1.%2 DEFAULT VALUES").arg(schema(), q(t.name))
                                       : QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4)")
                                             .arg(schema(), q(t.name), names.join(QLatin1Char(',')),
                                                  QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
            break;
        case RowWork::Update:
            // Joining with "=?," and adding a last "=?" turns A and B into "A"=?,"B"=?. The row
            // identity is then parameter 3, one past the columns, which is where UpdateRow binds
            // it. There must be at least one column.
            plan.sql = QStringLiteral("UPDATE %1.%2 SET %3 WHERE %4=?")
                           .arg(schema(), q(t.name), names.join(QStringLiteral("=?,")) + QStringLiteral("=?"),
                                Dialect::Get().RowIdentity());
            break;
        case RowWork::Read:
            plan.sql = QStringLiteral("SELECT %3 FROM %1.%2 WHERE %4=?")
                           .arg(schema(), q(t.name), names.join(QLatin1Char(',')), Dialect::Get().RowIdentity());
            break;
        }
        if (rowPlans_.size() >= kRowPlansKept)
            rowPlans_.clear();
        // The reference points into the map, and a later insert or clear may make it invalid. The
        // callers therefore take a copy of the plan before they run anything else.
        return *rowPlans_.insert(key, std::move(plan));
    }

    // A linked table's writes go to the file it lives in.
    EngineDriver *linkedDriver(const QString &table, QString &source)
    {
        cat().Refresh();
        if (const Catalog::Link *l = cat().LinkOf(table)) {
            source = l->source.isEmpty() ? l->name : l->source;
            // The pointer is borrowed from the host kept in links_, and stays good while that
            // entry does. A null result means the table is not a link, and `source` is then left
            // untouched.
            return &linkHost(*l)->Driver();
        }
        return nullptr;
    }

    void requireWritable() const
    {
        if (!Updatable())
            DaoErrors::Raise(DaoErr::ReadOnly);
    }

    Variant InsertRow(const QString &table, const QStringList &columns, const QVector<Variant> &values) override
    {
        QString source;
        // The link is followed before the check for writing, so it is the file the table lives in
        // that decides whether the row may be written, not the file that holds the link.
        if (EngineDriver *d = linkedDriver(table, source))
            return d->InsertRow(source, columns, values);
        requireWritable();
        const RowPlan plan = rowPlan(RowWork::Insert, table, columns);
        Statement s = c().Prepare(plan.sql, BusyMeans::Write);
        for (int i = 0; i < columns.size(); ++i)
            s.Bind(i + 1, JetValues::ToStored(values[i], plan.types[i]));
        s.Run(BusyMeans::Write);
        // The new row's rowid is its identity for UpdateRow and ReadRow. It must be read before
        // another insert on this connection.
        return Variant(static_cast<double>(c().LastInsertRowId()));
    }

    Variant UpdateRow(const QString &table, const Variant &identity, const QStringList &columns,
                      const QVector<Variant> &values) override
    {
        QString source;
        if (EngineDriver *d = linkedDriver(table, source))
            return d->UpdateRow(source, identity, columns, values);
        requireWritable();
        // Nothing to set is a success. It is caught here because the plan would otherwise hold an
        // UPDATE with a broken SET list.
        if (columns.isEmpty())
            return identity;
        const RowPlan plan = rowPlan(RowWork::Update, table, columns);
        Statement s = c().Prepare(plan.sql, BusyMeans::Write);
        for (int i = 0; i < columns.size(); ++i)
            s.Bind(i + 1, JetValues::ToStored(values[i], plan.types[i]));
        s.Bind(static_cast<int>(columns.size()) + 1, JetValues::Stored::Int(static_cast<int64_t>(identity.ToDouble())));
        s.Run(BusyMeans::Write);
        // SQLite counts a row that matched even if the new values equal the old ones, so 0 can
        // only mean that no row has this rowid any more.
        if (c().Changes() == 0)
            DaoErrors::Raise(DaoErr::RecordDeleted);
        return identity;
    }

    QVector<Variant> ReadRow(const QString &table, const Variant &identity, const QStringList &columns) override
    {
        QString source;
        if (EngineDriver *d = linkedDriver(table, source))
            return d->ReadRow(source, identity, columns);
        const RowPlan plan = rowPlan(RowWork::Read, table, columns);
        const QVector<int32_t> &types = plan.types;
        Statement s = c().Prepare(plan.sql);
        s.Bind(1, JetValues::Stored::Int(static_cast<int64_t>(identity.ToDouble())));
        if (!s.Step())
            DaoErrors::Raise(DaoErr::RecordDeleted);
        QVector<Variant> out;
        sqlite3_stmt *st = s.get();
        for (int i = 0; i < columns.size(); ++i) {
            // As in ReadRows, the stored class of the value picks the conversion and the field's
            // type the result. Null has no case of its own and falls to the default.
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER:
                out << JetValues::FromInteger(sqlite3_column_int64(st, i), types[i]);
                break;
            case SQLITE_FLOAT:
                out << JetValues::FromReal(sqlite3_column_double(st, i), types[i]);
                break;
            case SQLITE_TEXT:
                out << JetValues::FromText(columnText(st, i), types[i]);
                break;
            case SQLITE_BLOB:
                out << JetValues::FromBlob(
                    QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)), types[i]);
                break;
            default:
                out << Variant::Null();
            }
        }
        return out;
    }

    int64_t UpdateByKey(const QString &table, const QStringList &keyColumns, const QVector<Variant> &keyValues,
                        const QStringList &columns, const QVector<Variant> &values) override
    {
        QString source;
        if (EngineDriver *d = linkedDriver(table, source))
            return d->UpdateByKey(source, keyColumns, keyValues, columns, values);
        requireWritable();
        const TableSchema t = DriverCommon::RequireTable(*this, table);
        // Without a key there is nothing to put after WHERE that would pick out the row, so the
        // update is refused.
        if (keyColumns.isEmpty())
            DaoErrors::Raise(DaoErr::NotUpdatableQuery);
        QStringList sets, where;
        for (const QString &col : columns)
            sets << q(DriverCommon::RequireField(t, col).name) + QStringLiteral("=?");
        // A comparison with "=" is not true for Null in SQL, so a Null among the key values
        // matches no row and the method returns 0.
        for (const QString &col : keyColumns)
            where << q(DriverCommon::RequireField(t, col).name) + QStringLiteral("=?");
        Statement s = c().Prepare(QStringLiteral("UPDATE %1.%2 SET %3 WHERE %4")
                                      .arg(schema(), q(t.name), sets.join(QLatin1Char(',')),
                                           where.join(QStringLiteral(" AND "))),
                                  BusyMeans::Write);
        // Parameters run on from the new values to the key values: with two columns and one key
        // column, 1 and 2 are the values and 3 is the key. The fields were found by RequireField
        // above, so the lookups below do not return null.
        int at = 1;
        for (int i = 0; i < columns.size(); ++i)
            s.Bind(at++, JetValues::ToStored(values[i], t.Field(columns[i])->type));
        for (int i = 0; i < keyColumns.size(); ++i)
            s.Bind(at++, JetValues::ToStored(keyValues[i], t.Field(keyColumns[i])->type));
        s.Run(BusyMeans::Write);
        // Unlike UpdateRow, a count of 0 is not an error here, and it may exceed 1 if the key
        // columns are not unique. What that means is left to the caller.
        return c().Changes();
    }

    QStringList TableNames() override
    {
        cat().Refresh();
        return cat().Names();
    }

    std::optional<TableSchema> Table(const QString &name) override
    {
        cat().Refresh();
        auto t = cat().Table(name);
        if (t && t->IsLinked()) {
            // A link shows the fields of the table it reads.
            try {
                QString source;
                EngineDriver *d = linkedDriver(name, source);
                if (d) {
                    if (auto target = d->Table(source)) {
                        // The fields are put into the copy that is returned. They are read from
                        // the source again on each call, so a change of design over there shows
                        // here.
                        t->fields = target->fields;
                        t->indexes = target->indexes;
                    }
                }
            } catch (const CxError &) {
                // An unreachable file leaves the link without fields until RefreshLink says why.
            }
        }
        return t;
    }

    // --- schema changes -------------------------------------------------------------

    struct DdlScope {
        Connection &c;
        bool done = false;
        // Opens the savepoint that a design change runs in. Unless commit is reached, leaving the
        // scope takes back the statements, the written declarations and the triggers together, so
        // file and catalog stay in step.
        explicit DdlScope(Connection &conn) : c(conn) { c.Savepoint(QStringLiteral("cx_ddl")); }
        void commit()
        {
            c.Release(QStringLiteral("cx_ddl"));
            // Set after the release, so that if releasing fails the destructor still rolls back.
            done = true;
        }
        ~DdlScope()
        {
            if (!done) {
                // A destructor must not let an exception out: during the unwinding of another
                // error that would end the process. The first error is the one the caller gets.
                try {
                    c.RollbackTo(QStringLiteral("cx_ddl"));
                } catch (...) {
                }
            }
        }
    };

    void writeMeta(const TableSchema &t)
    {
        // A file made by another program has no tables for declarations yet, so they are made
        // before the first one is written.
        cat().EnsureMeta();
        cat().Store().Write(t);
    }

    void deleteMeta(const QString &table)
    {
        if (cat().HasMeta())
            cat().Store().Forget(table);
    }

    void dropTriggers(const QString &table)
    {
        c().Exec(Dialect::Get().DropRuleTriggers(schema(), table), BusyMeans::Schema);
    }

    // The rules Jet kept for each field, as triggers that raise its error numbers.
    void createTriggers(const TableSchema &t)
    {
        // Dropping first lets this run on a table that has its triggers already, and clears them
        // when the changed table has no rules left.
        dropTriggers(t.name);
        const QString sql = Dialect::Get().RuleTriggers(schema(), t.name, FieldRules::Of(t, Dialect::Get()));
        if (!sql.isEmpty())
            c().Exec(sql, BusyMeans::Schema);
    }

    QString freeIndexName(const QString &table, const QString &index)
    {
        // Jet names indexes per table, SQLite per file and together with its tables, so the
        // table's name is put in front. Index ByDate of Orders becomes "Orders$ByDate"; if that is
        // taken, "Orders$ByDate2" and then "Orders$ByDate3" are tried. Letter case is ignored
        // because SQLite ignores it in such names.
        QString base = table + QLatin1Char('$') + index;
        QString name = base;
        for (int n = 2;; ++n) {
            Statement s = c().Prepare(
                QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name=? COLLATE NOCASE").arg(schema()));
            s.Bind(1, JetValues::Stored::TextValue(name));
            if (!s.Step() || sqlite3_column_int(s.get(), 0) == 0)
                return name;
            name = base + QString::number(n);
        }
    }

    // Creates the engine's index for a declared one; an index on the auto-number
    // alone needs none, since SQLite keys rows by it already.
    void createEngineIndex(const TableSchema &t, IndexSchema &i)
    {
        if (i.columns.size() == 1) {
            const FieldSchema *f = t.Field(i.columns[0].name);
            if (f && f->IsAutoIncrement()) {
                // An empty engine name records that the file holds no index for this declaration,
                // and DropIndex then has just the declaration to remove.
                i.engineName.clear();
                return;
            }
        }
        // The name is written into the caller's index, so this must run before the declaration is
        // saved; otherwise DropIndex could not find the engine's index later. The index's columns
        // must be fields of t, as they are looked up without a test.
        i.engineName = freeIndexName(t.name, i.name);
        QStringList cols;
        for (const IndexColumn &col : i.columns)
            cols << q(t.Field(col.name)->name) + (col.descending ? QStringLiteral(" DESC") : QString());
        // SQLite takes the schema in front of the index name and does not allow it after ON. A
        // primary key is made as a plain unique index, which accepts Nulls in SQLite, so Nulls
        // have to be kept out by other means.
        c().Exec(QStringLiteral("CREATE %1INDEX %2.%3 ON %4 (%5)")
                     .arg(i.unique || i.primary ? QStringLiteral("UNIQUE ") : QString(), schema(), q(i.engineName),
                          q(t.name), cols.join(QLatin1Char(','))),
                 BusyMeans::Schema);
    }

    QString createSql(const TableSchema &t, const QString &name)
    {
        // The table's name is passed apart from its declaration, because rebuild makes the new
        // form under a passing name first.
        QStringList defs;
        for (const FieldSchema &f : t.fields)
            defs << ColumnDefinition(f, cat().TextCollation());
        return QStringLiteral("CREATE TABLE %1.%2 (%3)").arg(schema(), q(name), defs.join(QStringLiteral(", ")));
    }

    // Writes down a managed table's new declaration and triggers and ends the change.
    void commitTable(DdlScope &scope, const TableSchema &t)
    {
        // Declarations and triggers are written inside the savepoint, so they stand or fall with
        // the change itself. The catalog is marked stale after the commit, when the file holds
        // what is to be read again.
        writeMeta(t);
        createTriggers(t);
        scope.commit();
        cat().Invalidate();
    }

    void CreateTable(const TableSchema &tIn) override
    {
        requireWritable();
        cat().Refresh();
        TableSchema t = tIn;
        if (t.name.trimmed().isEmpty())
            DaoErrors::Raise(DaoErr::InvalidOperation);
        // Links are entries of the catalog as well, so a table cannot take the name of a link, nor
        // a link that of a table.
        if (!cat().ExactName(t.name).isEmpty())
            DaoErrors::Raise(DaoErr::TableExists, {t.name});
        DdlScope scope(c());
        cat().EnsureMeta();
        if (t.IsLinked()) {
            cat().Store().AddLink(t);
            // checkLink finds the link through the catalog, so the entry must be committed and the
            // catalog marked stale before it is called.
            scope.commit();
            cat().Invalidate();
            checkLink(t.name);
            return;
        }
        DriverCommon::CheckTable(t);
        c().Exec(createSql(t, t.name), BusyMeans::Schema);
        // The loop works on the local copy by reference, so the engine names given here are in the
        // declaration that commitTable writes.
        for (IndexSchema &i : t.indexes)
            createEngineIndex(t, i);
        commitTable(scope, t);
    }

    // The table as the layer manages it: its declarations written down first when
    // the table was made by another program. A read-only file changes no table.
    TableSchema managedTable(const QString &name)
    {
        requireWritable();
        cat().Refresh();
        TableSchema t = DriverCommon::RequireTable(*this, name);
        // A link's design belongs to the file the table lives in, so it cannot be changed from
        // here.
        if (t.IsLinked())
            DaoErrors::Raise(DaoErr::NotSupported);
        return t;
    }

    void DropTable(const QString &name) override
    {
        requireWritable();
        cat().Refresh();
        const auto t = cat().Table(name);
        if (!t)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        DdlScope scope(c());
        // For a link just the entry goes, and the table it reads stays in its own file. For a real
        // table SQLite removes the indexes and triggers along with it.
        if (!t->IsLinked())
            c().Exec(QStringLiteral("DROP TABLE %1.%2").arg(schema(), q(t->name)), BusyMeans::Schema);
        deleteMeta(t->name);
        scope.commit();
        cat().Invalidate();
        // The host is kept under the link's name. Left behind, it would serve a later link of the
        // same name that points to a different file.
        links_.remove(t->name.toLower());
    }

    void RenameTable(const QString &from, const QString &to) override
    {
        requireWritable();
        cat().Refresh();
        const auto t = cat().Table(from);
        if (!t)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        if (to.trimmed().isEmpty())
            DaoErrors::Raise(DaoErr::InvalidOperation);
        if (!JetText::Equal(from, to) && !cat().ExactName(to).isEmpty())
            DaoErrors::Raise(DaoErr::TableExists, {to});
        DdlScope scope(c());
        if (t->IsLinked()) {
            cat().Store().Rename(t->name, to);
        } else {
            TableSchema renamed = *t;
            // This has to be asked before deleteMeta removes the answer. A table that had no
            // declarations of the layer gets none by being renamed, and no triggers either.
            const bool managed = cat().Managed(t->name);
            // Trigger names are built from the table's name, as in "Orders$cxins", and SQLite does
            // not change them with the table. They are dropped while the old name still leads to
            // them.
            dropTriggers(t->name);
            c().Exec(QStringLiteral("ALTER TABLE %1.%2 RENAME TO %3").arg(schema(), q(t->name), q(to)), BusyMeans::Schema);
            // The engine names of the indexes are kept as they were, since renaming a table in
            // SQLite leaves the names of its indexes alone.
            renamed.name = to;
            deleteMeta(t->name);
            if (managed) {
                writeMeta(renamed);
                createTriggers(renamed);
            }
        }
        scope.commit();
        cat().Invalidate();
    }

    // Copies the table into a new declaration: fields of the new form take the
    // old field named in sourceOf, new ones start empty.
    void rebuild(const TableSchema &old, TableSchema t, const QHash<QString, QString> &sourceOf)
    {
        // Makes the new form as cx$rebuild, copies the rows, drops the old table, gives the new
        // one its name and makes the indexes and triggers again. `sourceOf` goes from the new
        // field name in lower case to the old field: for Qty renamed to Amount it holds "amount"
        // to "Qty". An error at any step leaves the old table as it was.
        DdlScope scope(c());
        dropTriggers(old.name);
        const QString tmp = QStringLiteral("cx$rebuild");
        c().Exec(QStringLiteral("DROP TABLE IF EXISTS %1.%2").arg(schema(), q(tmp)), BusyMeans::Schema);
        c().Exec(createSql(t, tmp), BusyMeans::Schema);
        QStringList into, from;
        bool aliasCopied = false;
        for (const FieldSchema &f : t.fields) {
            const QString src = sourceOf.value(f.name.toLower());
            if (!src.isEmpty()) {
                into << q(f.name);
                from << q(src);
                if (f.IsAutoIncrement())
                    aliasCopied = true;
            } else if (!f.IsAutoIncrement()) {
                into << q(f.name);
                // The value is given explicitly because a column left out of the INSERT would be
                // filled with its new default, also in old rows. A new auto-number is the
                // exception: it is left out above, and SQLite numbers the rows itself.
                from << (f.type == DaoType::Boolean && !f.defaultValue.isEmpty() ? QStringLiteral("0") : QStringLiteral("NULL"));
            }
        }
        // Without an auto-number the rowid is copied explicitly, since SQLite would hand out new
        // ones and identities held by open record sets would point to other rows. An auto-number
        // is itself the rowid, so naming both would set it twice.
        if (!aliasCopied && !t.AutoIncrementField()) {
            into.prepend(Dialect::Get().RowIdentity());
            from.prepend(Dialect::Get().RowIdentity());
        }
        c().Exec(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %4 FROM %1.%5")
                     .arg(schema(), q(tmp), into.join(QLatin1Char(',')), from.join(QLatin1Char(',')), q(old.name)),
                 BusyMeans::Schema);
        c().Exec(QStringLiteral("DROP TABLE %1.%2").arg(schema(), q(old.name)), BusyMeans::Schema);
        c().Exec(QStringLiteral("ALTER TABLE %1.%2 RENAME TO %3").arg(schema(), q(tmp), q(t.name)), BusyMeans::Schema);
        // The indexes come after the old table is dropped, because its indexes go with it and free
        // their names. Made earlier, "Orders$ByDate" would still be taken and the new one would
        // become "Orders$ByDate2".
        for (IndexSchema &i : t.indexes)
            createEngineIndex(t, i);
        commitTable(scope, t);
    }

    QHash<QString, QString> sameFields(const TableSchema &t)
    {
        // A map in which fields keep their own data. It may hold fields the new form lacks:
        // rebuild goes through the new fields and does not look at the others.
        QHash<QString, QString> m;
        for (const FieldSchema &f : t.fields)
            m.insert(f.name.toLower(), f.name);
        return m;
    }

    void AddField(const QString &table, const FieldSchema &fIn) override
    {
        TableSchema t = managedTable(table);
        FieldSchema f = fIn;
        if (f.name.trimmed().isEmpty())
            DaoErrors::Raise(DaoErr::InvalidOperation);
        DriverCommon::CheckNewField(t, f);
        TableSchema changed = t;
        changed.fields << f;
        bool constant = true;
        // Called just for what it reports in `constant`; the translated text is not used here.
        if (!f.defaultValue.trimmed().isEmpty())
            JetSql::DefaultExpression(f.DefaultExpression(), Dialect::Get().Rules(), &constant);
        // SQLite's ADD COLUMN accepts neither a primary key, which an auto-number is, nor a
        // default that must be worked out for each row, such as the current time. Both need the
        // rebuild.
        if (f.IsAutoIncrement() || !constant) {
            rebuild(t, changed, sameFields(t));
            return;
        }
        DdlScope scope(c());
        dropTriggers(t.name);
        c().Exec(QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3").arg(schema(), q(t.name), ColumnDefinition(f, cat().TextCollation())),
                 BusyMeans::Schema);
        // Rows already there take no default (Jet fills defaults into new rows only);
        // a Yes/No field is never Null, so those rows read False.
        if (!f.defaultValue.trimmed().isEmpty())
            c().Exec(QStringLiteral("UPDATE %1.%2 SET %3=%4")
                         .arg(schema(), q(t.name), q(f.name),
                              f.type == DaoType::Boolean ? QStringLiteral("0") : QStringLiteral("NULL")),
                     BusyMeans::Schema);
        commitTable(scope, changed);
    }

    void DropField(const QString &table, const QString &field) override
    {
        TableSchema t = managedTable(table);
        const int at = DriverCommon::RequireFieldIndex(t, field);
        for (const IndexSchema &i : t.indexes)
            if (i.UsesField(field))
                DaoErrors::Raise(DaoErr::FieldInIndex);
        // A table must keep at least one column, so the last one cannot be dropped.
        if (t.fields.size() == 1)
            DaoErrors::Raise(DaoErr::InvalidOperation);
        TableSchema changed = t;
        changed.fields.removeAt(at);
        rebuild(t, changed, sameFields(changed));
    }

    void ChangeField(const QString &table, const QString &field, const FieldSchema &wanted) override
    {
        TableSchema t = managedTable(table);
        const int at = DriverCommon::RequireFieldIndex(t, field);
        const FieldSchema old = t.fields[at];
        DriverCommon::CheckFieldChange(old, wanted);
        FieldSchema f = wanted;
        // Whether a field counts by itself is taken from the old field, whatever the caller asks
        // for; the other attributes come from the new one. An auto-number passed in without that
        // attribute thus stays an auto-number.
        f.attributes = (old.attributes & DaoAttr::AutoIncrField) | (wanted.attributes & ~DaoAttr::AutoIncrField);
        TableSchema changed = t;
        changed.fields[at] = f;
        // The comparison heeds letter case, so "qty" to "Qty" is a rename too and gets its own
        // path below.
        const bool renamed = f.name != old.name;
        if (renamed) {
            if (f.name.trimmed().isEmpty())
                DaoErrors::Raise(DaoErr::InvalidOperation);
            DriverCommon::FollowFieldRename(changed, at, old.name);
        }
        if (f.defaultValue != old.defaultValue) {
            // The changed field reads from its old name. For Qty renamed to Amount the entry "qty"
            // is replaced by "amount" to "Qty"; without it the rebuild would take Amount for a new
            // field and empty it.
            QHash<QString, QString> src = sameFields(t);
            src.remove(old.name.toLower());
            src.insert(f.name.toLower(), old.name);
            rebuild(t, changed, src);
            return;
        }
        // The steps from here alter at most the column's name. Other changes, such as a size or a
        // rule, reach the file through the declarations and triggers that commitTable writes.
        DdlScope scope(c());
        dropTriggers(t.name);
        if (renamed && !JetText::Equal(f.name, old.name))
            c().Exec(QStringLiteral("ALTER TABLE %1.%2 RENAME COLUMN %3 TO %4").arg(schema(), q(t.name), q(old.name), q(f.name)),
                     BusyMeans::Schema);
        else if (renamed) {
            // Only the letter case changes: SQLite keeps the name as first written.
            c().Exec(QStringLiteral("ALTER TABLE %1.%2 RENAME COLUMN %3 TO %4")
                         .arg(schema(), q(t.name), q(old.name), q(QStringLiteral("cx$renaming"))),
                     BusyMeans::Schema);
            c().Exec(QStringLiteral("ALTER TABLE %1.%2 RENAME COLUMN %3 TO %4")
                         .arg(schema(), q(t.name), q(QStringLiteral("cx$renaming")), q(f.name)),
                     BusyMeans::Schema);
        }
        commitTable(scope, changed);
    }

    void MoveField(const QString &table, const QString &field, int position) override
    {
        TableSchema t = managedTable(table);
        const std::optional<TableSchema> moved = DriverCommon::WithFieldMoved(t, field, position);
        // No result means there is nothing to move, and the costly copy of the table is spared.
        if (moved)
            rebuild(t, *moved, sameFields(t));
    }

    void CreateIndex(const QString &table, const IndexSchema &iIn) override
    {
        TableSchema t = managedTable(table);
        IndexSchema i = iIn;
        DriverCommon::CheckNewIndex(t, i);
        // A unique index in SQLite lets Nulls in, so creating it would not show rows that break a
        // primary or required index. They are counted beforehand, and one Null in one of the
        // columns is enough to refuse.
        if (i.primary || i.required) {
            QStringList nulls;
            for (const IndexColumn &col : i.columns)
                nulls << q(t.Field(col.name)->name) + QStringLiteral(" IS NULL");
            bool hasNull = false;
            {
                Statement s = c().Prepare(QStringLiteral("SELECT count(*) FROM %1.%2 WHERE %3")
                                              .arg(schema(), q(t.name), nulls.join(QStringLiteral(" OR "))));
                hasNull = s.Step() && sqlite3_column_int(s.get(), 0) > 0;
            }
            if (hasNull)
                DaoErrors::Raise(DaoErr::NullInIndex);
        }
        DdlScope scope(c());
        TableSchema changed = t;
        createEngineIndex(changed, i);
        changed.indexes << i;
        commitTable(scope, changed);
    }

    void DropIndex(const QString &table, const QString &index) override
    {
        TableSchema t = managedTable(table);
        const int at = t.IndexPosition(index);
        if (at < 0)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        DdlScope scope(c());
        const IndexSchema i = t.indexes[at];
        if (!i.engineName.isEmpty()) {
            // An index of a table made by another program may belong to its table
            // declaration (a PRIMARY KEY or UNIQUE clause): that needs a rebuild.
            bool own = false;
            {
                Statement s = c().Prepare(
                    QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type='index' AND name=?").arg(schema()));
                s.Bind(1, JetValues::Stored::TextValue(i.engineName));
                // SQLite keeps no SQL text for an index that it made itself for a PRIMARY KEY or
                // UNIQUE clause, and it refuses to drop such an index. The block ends the query
                // before the drop, which a statement still reading could hold up.
                own = s.Step() && sqlite3_column_type(s.get(), 0) != SQLITE_NULL;
            }
            if (own)
                c().Exec(QStringLiteral("DROP INDEX %1.%2").arg(schema(), q(i.engineName)), BusyMeans::Schema);
            else {
                TableSchema changed = t;
                changed.indexes.removeAt(at);
                // Nothing has been changed yet. This savepoint is ended first because rebuild
                // opens and commits one of its own under the same name.
                scope.commit();
                rebuild(t, changed, sameFields(t));
                return;
            }
        }
        // Also reached when the engine name is empty, as for an index on the auto-number: then
        // just the declaration changes.
        TableSchema changed = t;
        changed.indexes.removeAt(at);
        commitTable(scope, changed);
    }

    void checkLink(const QString &table)
    {
        QString source;
        EngineDriver *d = linkedDriver(table, source);
        // Asking the host for the table opens the linked file if it is not open yet, so this tests
        // the path and the table together.
        if (!d || !d->Table(source))
            DaoErrors::Raise(DaoErr::TableNotFound, {source});
    }

    void RefreshLink(const QString &table) override
    {
        cat().Refresh();
        const auto t = cat().Table(table);
        if (!t)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        if (!t->IsLinked())
            DaoErrors::Raise(DaoErr::InvalidOperation);
        // Forgetting the host makes checkLink open the file afresh, which is how a link recovers
        // after its file was moved back or replaced.
        links_.remove(t->name.toLower());
        checkLink(t->name);
    }

    QList<StoredProperty> Properties() override
    {
        // Reading creates nothing, so looking at the properties of another program's file leaves
        // it unchanged. SetProperty is what makes the tables when they are needed.
        if (!cat().HasMeta())
            return {};
        return cat().Store().Properties();
    }

    void SetProperty(const StoredProperty &p) override
    {
        requireWritable();
        cat().EnsureMeta();
        cat().Store().SetProperty(p);
    }

    void DeleteProperty(const QString &name) override
    {
        requireWritable();
        if (!cat().HasMeta() || !cat().Store().DeleteProperty(name))
            DaoErrors::Raise(DaoErr::ItemNotFound);
    }

    void Close() override
    {
        // The driver gives up its share of the hosts and then of the attachment. Both are shared
        // pointers, so a file stays open while someone else still holds it. Calling this twice
        // does no harm.
        links_.clear();
        a_.reset();
    }

    // The catalog key of a table's engine home, for matching columns to their rows.
    QString engineKey(const QString &table)
    {
        if (const Catalog::Link *l = cat().LinkOf(table)) {
            auto host = linkHost(*l);
            const auto text = host->SharedTableText(l->source.isEmpty() ? l->name : l->source);
            if (!text)
                return {};
            // "schema"."table" or temp."prefix$table"
            static const QRegularExpression re(QStringLiteral("^\"?([^\".]+)\"?\\.\"((?:[^\"]|\"\")*)\"$"));
            // The text comes from tableText and is taken apart again: temp."p1$Orders" gives the
            // key "temp", line feed, "p1$orders". Quotes doubled inside a name are made single,
            // because SQLite reports the bare name to ReadRows. A text of another form gives an
            // empty key, which equals no key built there, since those contain a line feed.
            const auto m = re.match(*text);
            if (!m.hasMatch())
                return {};
            return (m.captured(1) + QLatin1Char('\n') + m.captured(2).replace(QLatin1String("\"\""), QLatin1String("\"")))
                .toLower();
        }
        const auto t = cat().Table(table);
        return (schema() + QLatin1Char('\n') + (t ? t->name : table)).toLower();
    }

    std::shared_ptr<SharedTableHost> linkHost(const Catalog::Link &l)
    {
        const QString path = LinkedDatabasePath(l.connect);
        const QString key = l.name.toLower();
        auto it = links_.find(key);
        // One host per link is kept until the link is dropped or refreshed or the driver is
        // closed, so the file is not opened again for each statement.
        if (it != links_.end())
            return it.value();
        if (path.isEmpty() || !linkOpener())
            DaoErrors::Raise(DaoErr::TableNotFound, {l.name});
        auto host = linkOpener()(path);
        // Stored after the opener has returned: if it raises an error nothing is kept, and the
        // next use of the link tries again.
        links_.insert(key, host);
        return host;
    }

    // Null once the driver is closed, which is what the tests for a_ in the methods above look
    // for.
    std::shared_ptr<Attachment> a_;
    QHash<QString, ExecutedTranslation> executed_;
    QHash<QString, RowPlan> rowPlans_;
    QString path_;
    // Changes just what the driver says of itself in Kind, SnapshotsWalkACache and
    // WritesEditsByKey; statements are built in the same way for both kinds.
    bool compact_;
    QHash<QString, std::shared_ptr<SharedTableHost>> links_;
};

QString Resolver::Table(const QString &name, bool &renamed) const
{
    return d_.tableText(name, renamed);
}

} // namespace

std::unique_ptr<EngineDriver> OpenFile(const QString &path, bool exclusive, bool readOnly, bool compactFile)
{
    return std::make_unique<FileDriver>(Attach(path, exclusive, readOnly), path, compactFile);
}

std::shared_ptr<SharedTableHost> OpenFileAsHost(const QString &path)
{
    // Opened shared and for writing, because rows changed through a link are written by this
    // driver.
    return std::make_shared<FileDriver>(Attach(path, false, false), path, false);
}

void CreateFileForOtherPrograms(const QString &path)
{
    // This stands outside the try block, so a failure to create the file does not delete whatever
    // is at that path already.
    CreateFile(path);
    try {
        FileDriver file(Attach(path, true, false), path, false);
        // The declarations are made with SQLite's own collation. Another program could not compare
        // or sort a text column that names CXNOCASE, as its connection does not have it.
        file.cat().EnsureMeta(SharedCollation());
        file.Close();
    } catch (...) {
        // By now unwinding has destroyed the driver, which gave up its hold on the file; on
        // Windows a file that is still open could not be removed. A half-made file is not left
        // behind.
        QFile::remove(path);
        throw;
    }
}

} // namespace SqliteEngine

namespace SqliteEngine {

namespace {

bool hasTrigger(FileDriver &file, const QString &name)
{
    Statement s = file.c().Prepare(
        QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type='trigger' AND name=?").arg(file.schema()));
    s.Bind(1, JetValues::Stored::TextValue(name));
    return s.Step() && sqlite3_column_int(s.get(), 0) > 0;
}

// The engine index the layer made for a table's index, where it still stands.
QString standingIndex(FileDriver &file, const QString &table, const QString &index)
{
    // Looks for the name that freeIndexName tries first, such as "Orders$ByDate". The table is
    // compared letter by letter, so it must be passed as the file spells it, which is what
    // ExactName returns.
    Statement s = file.c().Prepare(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='index' AND "
                                                  "tbl_name=? AND name=? COLLATE NOCASE")
                                       .arg(file.schema()));
    s.Bind(1, JetValues::Stored::TextValue(table));
    s.Bind(2, JetValues::Stored::TextValue(table + QLatin1Char('$') + index));
    return s.Step() ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s.get(), 0))) : QString();
}

// One declared table made whole in a rebuilt file: made as CreateTable makes
// it when the file lacks it; else the declaration of each declared field the
// file's declarations lost written again (the file's own stay, and so do its
// columns beyond the declaration), each declared index it lacks made, and the
// rules' triggers made where they are missing.
void makeDeclaredTableWhole(FileDriver &file, const TableSchema &declared, QStringList &report, QStringList &redeclared)
{
    Catalog &cat = file.cat();
    cat.Refresh();
    const QString exact = cat.ExactName(declared.name);
    if (exact.isEmpty()) {
        file.CreateTable(declared);
        report << QStringLiteral("Table %1 was missing: it has been made again, empty.").arg(declared.name);
        return;
    }
    const std::optional<TableSchema> has = cat.Table(exact);
    if (!has || has->IsLinked())
        return;
    // Fields whose declaration survived in the file. They are left alone below, so a change the
    // user made to them is not overwritten by the program's schema.
    QSet<QString> kept;
    for (const FieldSchema &f : cat.Store().Fields(exact))
        kept.insert(f.name.toLower());
    TableSchema want = *has;
    // Indexes the file's declarations lost are read from the engine's own
    // list, under its names: the declared ones stand for them.
    QList<IndexSchema> inferred;
    const bool managed = cat.Managed(exact);
    // The indexes are set aside and not discarded: those that no declared index turns out to stand
    // for are put back further down.
    if (!managed)
        inferred = std::exchange(want.indexes, {});
    bool changed = false;
    for (FieldSchema &f : want.fields) {
        const FieldSchema *d = declared.Field(f.name);
        if (!d || kept.contains(f.name.toLower()))
            continue;
        // The column keeps the file's spelling, since the declaration has to match the column as
        // it is, even where the program's schema writes it in other letter case.
        const QString name = f.name;
        f = *d;
        f.name = name;
        changed = true;
    }
    for (const IndexSchema &d : declared.indexes) {
        // An index the file still declares is left as it is, and one that needs a column the file
        // lacks cannot be made, so both are passed over.
        if (want.Index(d.name) || std::any_of(d.columns.begin(), d.columns.end(),
                                              [&](const IndexColumn &c) { return !want.Field(c.name); }))
            continue;
        IndexSchema i = d;
        i.engineName = standingIndex(file, exact, d.name);
        if (i.engineName.isEmpty()) {
            try {
                // Rows in a rescued file may break the index, for instance duplicates under a
                // unique one. That index is then reported and left undeclared, and work goes on
                // with the next.
                file.createEngineIndex(want, i);
            } catch (const CxError &e) {
                report << QStringLiteral("Index %1 of table %2 could not be made again (%3).")
                              .arg(d.name, exact, e.Description());
                continue;
            }
        }
        want.indexes << i;
        changed = true;
    }
    for (const IndexSchema &i : inferred)
        if (std::none_of(want.indexes.begin(), want.indexes.end(), [&](const IndexSchema &d) {
                // Example: the file has "Orders$ByDate" without a declaration, so it was read as
                // an index of that name. The declared ByDate has the same engine name and stands
                // for it, so the inferred one is not added a second time.
                return d.engineName.compare(i.engineName, Qt::CaseInsensitive) == 0;
            }))
            want.indexes << i;
    if (changed) {
        FileDriver::DdlScope scope(file.c());
        file.commitTable(scope, want);
        redeclared << exact;
    } else if (!hasTrigger(file, exact + QStringLiteral("$cxins")) ||
               !hasTrigger(file, exact + QStringLiteral("$cxupd"))) {
        // Reached when the declarations were whole but a trigger is missing. A table without rules
        // comes here too, and createTriggers then writes none.
        FileDriver::DdlScope scope(file.c());
        file.createTriggers(want);
        scope.commit();
    }
    cat.Invalidate();
}

} // namespace

QStringList MakeDeclaredTablesWhole(const QString &path, const QList<TableSchema> &declared)
{
    QStringList report;
    FileDriver file(Attach(path, true, false), path, false);
    // A file whose declarations were lost with their tables gets them again.
    file.cat().Store().Create();
    // The catalog may have noted that the file had no declarations, so it is made to look again
    // now that their tables exist.
    file.cat().Invalidate();
    // Collected over the whole run so that the report names these tables in one sentence, such as
    // "tables Orders, Items", while missing tables and failed indexes get a line of their own.
    QStringList redeclared;
    for (const TableSchema &t : declared)
        makeDeclaredTableWhole(file, t, report, redeclared);
    file.Close();
    if (!redeclared.isEmpty())
        report << QStringLiteral("The field and index definitions of %1 %2 were made again from the program's schema.")
                      .arg(redeclared.size() == 1 ? QStringLiteral("table") : QStringLiteral("tables"),
                           redeclared.join(QStringLiteral(", ")));
    return report;
}

} // namespace SqliteEngine

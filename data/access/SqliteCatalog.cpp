// The catalog of one SQLite file, read from the layer's MSysCx tables and from
// SQLite's own lists for tables that other programs made.
#include "data/access/SqliteCatalog.h"

#include "data/access/JetSql.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"
#include "data/access/SqliteDriver.h"

#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>
#include <tuple>
#include <vector>

namespace SqliteEngine {

namespace {

QString q(const QString &name)
{
    return JetSql::QuoteIdentifier(name);
}

// The text is fetched before its length: sqlite3_column_text may convert the value to UTF-8, and
// sqlite3_column_bytes then counts the converted bytes. A NULL gives no pointer and a length of 0,
// so it reads as an empty string; callers that must tell the two apart check the column type
// first.
QString columnText(sqlite3_stmt *s, int column)
{
    const auto *p = sqlite3_column_text(s, column);
    return QString::fromUtf8(reinterpret_cast<const char *>(p), sqlite3_column_bytes(s, column));
}

BusyMeans busyMeans(StoreWork work)
{
    switch (work) {
    case StoreWork::Write: return BusyMeans::Write;
    case StoreWork::Schema: return BusyMeans::Schema;
    case StoreWork::Read: break;
    }
    return BusyMeans::Read;
}

// Carries a prepared statement to the metadata store behind the engine-neutral interface. It keeps
// the busy handling chosen at Prepare, so that each Step waits on a locked file in the same way.
class FileStatement final : public StoreStatement {
public:
    FileStatement(Statement s, BusyMeans busy) : s_(std::move(s)), busy_(busy) {}
    void Bind(int index, const JetValues::Stored &value) override { s_.Bind(index, value); }
    bool Step() override { return s_.Step(busy_); }
    int64_t Int(int column) const override { return sqlite3_column_int64(s_.get(), column); }
    QString Text(int column) const override { return columnText(s_.get(), column); }
    bool IsNull(int column) const override { return sqlite3_column_type(s_.get(), column) == SQLITE_NULL; }
    int64_t Changes() const override { return s_.connection().Changes(); }

private:
    Statement s_;
    BusyMeans busy_;
};

} // namespace

std::unique_ptr<StoreStatement> Catalog::Prepare(const QString &sql, StoreWork work)
{
    const BusyMeans busy = busyMeans(work);
    return std::make_unique<FileStatement>(c().Prepare(sql, busy), busy);
}

QString Catalog::TableText(const QString &table) const
{
    return schema() + QLatin1Char('.') + q(table);
}

const EngineDialect &Catalog::Dialect() const
{
    // Qualified, since a plain Dialect inside this class names the method itself.
    return SqliteEngine::Dialect::Get();
}

// Gives the program's collation except while EnsureMeta creates the layer's tables, when
// storeCollation_ briefly holds the one the caller asked for.
QString Catalog::KeyTextType() const
{
    return QStringLiteral("TEXT COLLATE ") + storeCollation_;
}

// Names compare as the program compares them even where the file declares
// SQLite's own collation for other programs.
QString Catalog::KeyEquals(const QString &column, const QString &value) const
{
    return QStringLiteral("%1 = %2 COLLATE %3").arg(column, value, ProgramCollation());
}

// The registered callback holds this object's address, which is why the destructor must unregister
// the key and why a catalog cannot be copied. The store gets a reference to a catalog still under
// construction.
Catalog::Catalog(Attachment &a) : a_(a), key_(CatalogKey(*a.connection, a.schema)), store_(*this)
{
    RegisterCatalog(key_, [this](const QString &t) { return Table(t); });
}

Catalog::~Catalog()
{
    UnregisterCatalog(key_);
}

// SQLite moves schema_version when the schema changes and data_version when another connection
// commits; this connection's own row writes move neither. The versions are stored after Invalidate
// because that sets both to -1.
void Catalog::Refresh()
{
    const int64_t sv = pragma(QStringLiteral("schema_version"));
    const int64_t dv = pragma(QStringLiteral("data_version"));
    if (sv != schemaVersion_ || dv != dataVersion_) {
        Invalidate();
        schemaVersion_ = sv;
        dataVersion_ = dv;
    }
}

void Catalog::Invalidate()
{
    ++generation_;
    tables_.clear();
    links_.reset();
    names_.reset();
    hasMeta_.reset();
    collation_.reset();
    // No version read from the file equals -1, so the next Refresh invalidates once more and the
    // generation rises a second time.
    schemaVersion_ = dataVersion_ = -1;
}

// The fields table alone stands for the whole set of the layer's tables. The answer, a no
// included, is kept until Invalidate.
bool Catalog::HasMeta()
{
    if (!hasMeta_) {
        Statement s = c().Prepare(
            QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type='table' AND name='MSysCxFields'").arg(schema()));
        hasMeta_ = s.Step() && sqlite3_column_int(s.get(), 0) > 0;
    }
    return *hasMeta_;
}

// Does nothing where the tables exist already, and the collation passed is then ignored.
void Catalog::EnsureMeta(const QString &collation)
{
    if (HasMeta())
        return;
    storeCollation_ = collation;
    // The requested collation must be put back on both ways out, or later key columns would be
    // declared with it. After a failure hasMeta_ stays false, so the next call tries again.
    try {
        store_.Create();
    } catch (...) {
        storeCollation_ = ProgramCollation();
        throw;
    }
    storeCollation_ = ProgramCollation();
    // HasMeta has just cached a no, which must be overwritten here for the new tables to be seen.
    hasMeta_ = true;
    collation_ = collation;
}

// Nothing records the collation separately: it is found in the CREATE TABLE text of the fields
// table. A column declared COLLATE NOCASE, quoted or not, means the shared collation; a file
// without the layer's tables gets the program's.
QString Catalog::TextCollation()
{
    if (!collation_) {
        collation_ = ProgramCollation();
        if (HasMeta()) {
            Statement s = c().Prepare(
                QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type='table' AND name='MSysCxFields'").arg(schema()));
            static const QRegularExpression shared(QStringLiteral("\\bCOLLATE\\s+\"?NOCASE\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
            if (s.Step() && shared.match(columnText(s.get(), 0)).hasMatch())
                collation_ = SharedCollation();
        }
    }
    return *collation_;
}

const QHash<QString, Catalog::Link> &Catalog::Links()
{
    if (!links_) {
        links_.emplace();
        if (HasMeta())
            for (const TableSchema &l : store_.Links())
                links_->insert(l.name.toLower(), {l.name, l.connect, l.sourceTableName});
    }
    return *links_;
}

// The pointer leads into the cached map, so it must not be kept across an Invalidate or a Refresh.
const Catalog::Link *Catalog::LinkOf(const QString &name)
{
    const auto &l = Links();
    const auto it = l.constFind(name.toLower());
    return it == l.constEnd() ? nullptr : &it.value();
}

// Linked tables are listed beside the file's own, and the layer's MSysCx tables are not filtered
// out.
QStringList Catalog::Names()
{
    if (!names_) {
        QStringList n;
        Statement s = c().Prepare(
            QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='table' AND substr(name,1,7) <> 'sqlite_' "
                           "AND name <> 'cx$rebuild'")
                .arg(schema()));
        while (s.Step())
            n << columnText(s.get(), 0);
        for (const Link &l : Links())
            n << l.name;
        std::sort(n.begin(), n.end(), [](const QString &a, const QString &b) { return JetText::Compare(a, b) < 0; });
        names_ = n;
    }
    return *names_;
}

QString Catalog::ExactName(const QString &name)
{
    for (const QString &n : Names())
        if (JetText::Equal(n, name))
            return n;
    return {};
}

bool Catalog::Managed(const QString &table)
{
    // The store is asked only once its tables are known to exist.
    return HasMeta() && store_.Declares(table);
}

// Only tables that were found are cached; an unknown name goes through load at each call, though
// against the name list already held.
std::optional<TableSchema> Catalog::Table(const QString &name)
{
    const QString key = name.toLower();
    const auto it = tables_.constFind(key);
    if (it != tables_.constEnd())
        return it.value();
    auto t = load(name);
    if (t)
        tables_.insert(key, *t);
    return t;
}

int64_t Catalog::pragma(const QString &name)
{
    Statement s = c().Prepare(QStringLiteral("PRAGMA %1.%2").arg(schema(), name));
    return s.Step() ? sqlite3_column_int64(s.get(), 0) : -1;
}

std::optional<TableSchema> Catalog::load(const QString &name)
{
    // Links are looked up first, so a link hides a table of the same name. It comes back without
    // fields or indexes.
    if (const Link *l = LinkOf(name)) {
        TableSchema t;
        t.name = l->name;
        t.connect = l->connect;
        t.sourceTableName = l->source;
        return t;
    }
    const QString exact = ExactName(name);
    if (exact.isEmpty())
        return std::nullopt;
    TableSchema t;
    t.name = exact;
    QHash<QString, FieldSchema> declared;
    if (HasMeta())
        for (const FieldSchema &f : store_.Fields(exact))
            declared.insert(f.name.toLower(), f);
    int pkColumns = 0;
    QString rowidAlias;
    {
        Statement s = c().PrepareOnce(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema(), q(exact)));
        std::vector<std::tuple<QString, QString, bool, QString, int>> cols;
        while (s.Step()) {
            sqlite3_stmt *st = s.get();
            // table_info gives name, type, not-null flag, default and place in the primary key,
            // which counts from 1 and is 0 outside it. A missing default stays a null string.
            cols.emplace_back(columnText(st, 1), columnText(st, 2), sqlite3_column_int(st, 3) != 0,
                              sqlite3_column_type(st, 4) == SQLITE_NULL ? QString() : columnText(st, 4),
                              sqlite3_column_int(st, 5));
        }
        for (const auto &[colName, type, notNull, dflt, pk] : cols) {
            if (pk > 0)
                ++pkColumns;
            const auto d = declared.constFind(colName.toLower());
            // SQLite decides which columns exist, their order and their spelling; the layer's
            // declaration supplies the rest. A declared column skips the guesses below, so it
            // never becomes rowidAlias.
            if (d != declared.constEnd()) {
                FieldSchema f = d.value();
                f.name = colName;
                t.fields << f;
                continue;
            }
            FieldSchema f = FieldFromDeclaredType(colName, type);
            f.required = notNull;
            f.defaultValue = dflt;
            if (pk > 0 && type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                rowidAlias = colName;
            t.fields << f;
        }
    }
    // Only a sole INTEGER key column stands for the rowid and numbers itself. With PRIMARY KEY(a,
    // b), pkColumns is 2 and neither column is marked.
    if (pkColumns == 1 && !rowidAlias.isEmpty())
        t.Field(rowidAlias)->attributes |= DaoAttr::AutoIncrField;
    // One declared column is enough for the layer's own index list to be used instead of SQLite's.
    if (!declared.isEmpty()) {
        t.indexes = store_.Indexes(exact);
    } else {
        inferIndexes(t, rowidAlias);
    }
    return t;
}

void Catalog::inferIndexes(TableSchema &t, const QString &rowidAlias)
{
    // A key that is the rowid has no index of its own, so index_list does not report it and an
    // entry is made here.
    if (!rowidAlias.isEmpty()) {
        IndexSchema pk;
        pk.name = QStringLiteral("PrimaryKey");
        pk.columns << IndexColumn{rowidAlias, false};
        pk.primary = pk.unique = pk.required = true;
        t.indexes << pk;
    }
    std::vector<std::tuple<QString, bool, QString>> list;
    {
        Statement s = c().PrepareOnce(QStringLiteral("PRAGMA %1.index_list(%2)").arg(schema(), q(t.name)));
        while (s.Step())
            list.emplace_back(columnText(s.get(), 1), sqlite3_column_int(s.get(), 2) != 0, columnText(s.get(), 3));
    }
    for (const auto &[engineName, unique, origin] : list) {
        IndexSchema i;
        i.engineName = engineName;
        i.unique = unique;
        // The origin is "pk" for an index SQLite made for a PRIMARY KEY, "u" for a UNIQUE
        // constraint and "c" for CREATE INDEX.
        i.primary = origin == QLatin1String("pk");
        i.required = i.primary;
        i.name = i.primary ? QStringLiteral("PrimaryKey") : engineName;
        Statement s = c().PrepareOnce(QStringLiteral("PRAGMA %1.index_xinfo(%2)").arg(schema(), q(engineName)));
        // index_xinfo also lists the columns SQLite appends to reach the row. An index on b of an
        // ordinary table yields b with key flag 1 and the rowid with 0, so only b is kept. Column
        // 3 tells whether it is descending.
        while (s.Step())
            if (sqlite3_column_int(s.get(), 5) != 0) // a key column
                i.columns << IndexColumn{columnText(s.get(), 2), sqlite3_column_int(s.get(), 3) != 0};
        t.indexes << i;
    }
}

} // namespace SqliteEngine

// The catalog of one SQLite file, read from the layer's MSysCx tables and from
// SQLite's own lists for tables that other programs made.
#include "data/access/SqliteCatalog.h"

#include "data/access/JetSql.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"
#include "data/access/SqliteDriver.h"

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

QString columnText(sqlite3_stmt *s, int column)
{
    const auto *p = sqlite3_column_text(s, column);
    return QString::fromUtf8(reinterpret_cast<const char *>(p), sqlite3_column_bytes(s, column));
}

} // namespace

Catalog::Catalog(Attachment &a) : a_(a), key_(CatalogKey(*a.connection, a.schema))
{
    RegisterCatalog(key_, [this](const QString &t) { return Table(t); });
}

Catalog::~Catalog()
{
    UnregisterCatalog(key_);
}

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
    tables_.clear();
    links_.reset();
    names_.reset();
    hasMeta_.reset();
    schemaVersion_ = dataVersion_ = -1;
}

bool Catalog::HasMeta()
{
    if (!hasMeta_) {
        Statement s = c().Prepare(
            QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type='table' AND name='MSysCxFields'").arg(schema()));
        hasMeta_ = s.Step() && sqlite3_column_int(s.get(), 0) > 0;
    }
    return *hasMeta_;
}

void Catalog::EnsureMeta()
{
    if (HasMeta())
        return;
    const QString s = schema();
    c().Exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS %1.MSysCxFields(TableName TEXT NOT NULL COLLATE CXNOCASE, FieldName TEXT NOT NULL "
        "COLLATE CXNOCASE, Ordinal INTEGER, Type INTEGER, Size INTEGER, Attributes INTEGER, Required INTEGER, "
        "AllowZeroLength INTEGER, DefaultValue TEXT, ValidationRule TEXT, ValidationText TEXT, "
        "PRIMARY KEY(TableName, FieldName));"
        "CREATE TABLE IF NOT EXISTS %1.MSysCxIndexes(TableName TEXT NOT NULL COLLATE CXNOCASE, IndexName TEXT NOT NULL "
        "COLLATE CXNOCASE, EngineName TEXT, Fields TEXT, IsPrimary INTEGER, IsUnique INTEGER, IsRequired INTEGER, "
        "IgnoreNulls INTEGER, Ordinal INTEGER, PRIMARY KEY(TableName, IndexName));"
        "CREATE TABLE IF NOT EXISTS %1.MSysCxTables(TableName TEXT NOT NULL PRIMARY KEY COLLATE CXNOCASE, Connect TEXT, "
        "SourceTableName TEXT, Attributes INTEGER);"
        "CREATE TABLE IF NOT EXISTS %1.MSysCxProperties(Name TEXT NOT NULL PRIMARY KEY COLLATE CXNOCASE, Type INTEGER, "
        "Value TEXT);")
                 .arg(s),
             BusyMeans::Schema);
    hasMeta_ = true;
}

const QHash<QString, Catalog::Link> &Catalog::Links()
{
    if (!links_) {
        links_.emplace();
        if (HasMeta()) {
            Statement s = c().Prepare(QStringLiteral("SELECT TableName, Connect, SourceTableName FROM %1.MSysCxTables "
                                                     "WHERE Connect IS NOT NULL AND Connect <> ''")
                                          .arg(schema()));
            while (s.Step())
                links_->insert(columnText(s.get(), 0).toLower(),
                               {columnText(s.get(), 0), columnText(s.get(), 1), columnText(s.get(), 2)});
        }
    }
    return *links_;
}

const Catalog::Link *Catalog::LinkOf(const QString &name)
{
    const auto &l = Links();
    const auto it = l.constFind(name.toLower());
    return it == l.constEnd() ? nullptr : &it.value();
}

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
    if (!HasMeta())
        return false;
    Statement s = c().Prepare(QStringLiteral("SELECT count(*) FROM %1.MSysCxFields WHERE TableName=?").arg(schema()));
    s.Bind(1, JetValues::Stored::TextValue(table));
    return s.Step() && sqlite3_column_int(s.get(), 0) > 0;
}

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
    if (HasMeta()) {
        Statement s = c().Prepare(QStringLiteral("SELECT FieldName, Type, Size, Attributes, Required, AllowZeroLength, "
                                                 "DefaultValue, ValidationRule, ValidationText FROM %1.MSysCxFields "
                                                 "WHERE TableName=? ORDER BY Ordinal")
                                      .arg(schema()));
        s.Bind(1, JetValues::Stored::TextValue(exact));
        while (s.Step()) {
            sqlite3_stmt *st = s.get();
            FieldSchema f;
            f.name = columnText(st, 0);
            f.type = sqlite3_column_int(st, 1);
            f.size = sqlite3_column_int(st, 2);
            f.attributes = sqlite3_column_int(st, 3);
            f.required = sqlite3_column_int(st, 4) != 0;
            f.allowZeroLength = sqlite3_column_int(st, 5) != 0;
            f.defaultValue = columnText(st, 6);
            f.validationRule = columnText(st, 7);
            f.validationText = columnText(st, 8);
            declared.insert(f.name.toLower(), f);
        }
    }
    int pkColumns = 0;
    QString rowidAlias;
    {
        Statement s = c().PrepareOnce(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema(), q(exact)));
        std::vector<std::tuple<QString, QString, bool, QString, int>> cols;
        while (s.Step()) {
            sqlite3_stmt *st = s.get();
            cols.emplace_back(columnText(st, 1), columnText(st, 2), sqlite3_column_int(st, 3) != 0,
                              sqlite3_column_type(st, 4) == SQLITE_NULL ? QString() : columnText(st, 4),
                              sqlite3_column_int(st, 5));
        }
        for (const auto &[colName, type, notNull, dflt, pk] : cols) {
            if (pk > 0)
                ++pkColumns;
            const auto d = declared.constFind(colName.toLower());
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
    if (pkColumns == 1 && !rowidAlias.isEmpty())
        t.Field(rowidAlias)->attributes |= DaoAttr::AutoIncrField;
    if (!declared.isEmpty()) {
        Statement s = c().Prepare(QStringLiteral("SELECT IndexName, EngineName, Fields, IsPrimary, IsUnique, IsRequired, "
                                                 "IgnoreNulls FROM %1.MSysCxIndexes WHERE TableName=? ORDER BY Ordinal")
                                      .arg(schema()));
        s.Bind(1, JetValues::Stored::TextValue(exact));
        while (s.Step()) {
            sqlite3_stmt *st = s.get();
            IndexSchema i;
            i.name = columnText(st, 0);
            i.engineName = columnText(st, 1);
            i.columns = IndexSchema::ParseFieldsText(columnText(st, 2));
            i.primary = sqlite3_column_int(st, 3) != 0;
            i.unique = sqlite3_column_int(st, 4) != 0;
            i.required = sqlite3_column_int(st, 5) != 0;
            i.ignoreNulls = sqlite3_column_int(st, 6) != 0;
            t.indexes << i;
        }
    } else {
        inferIndexes(t, rowidAlias);
    }
    return t;
}

void Catalog::inferIndexes(TableSchema &t, const QString &rowidAlias)
{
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
        i.primary = origin == QLatin1String("pk");
        i.required = i.primary;
        i.name = i.primary ? QStringLiteral("PrimaryKey") : engineName;
        Statement s = c().PrepareOnce(QStringLiteral("PRAGMA %1.index_xinfo(%2)").arg(schema(), q(engineName)));
        while (s.Step())
            if (sqlite3_column_int(s.get(), 5) != 0) // a key column
                i.columns << IndexColumn{columnText(s.get(), 2), sqlite3_column_int(s.get(), 3) != 0};
        t.indexes << i;
    }
}

} // namespace SqliteEngine

// The metadata store, its four tables declared once as data; every statement is
// spelled by the engine's dialect (names, parameter marks, column types).
#include "data/access/MetadataStore.h"

#include <QStringList>

namespace {

// How Create declares a column. A Key column takes the connection's key text type and is NOT NULL;
// Text and Integer columns take the dialect's plain types and may hold null, which SetProperty and
// Properties rely on for a property without a value.
enum class Kind { Key, Text, Integer };
struct Column {
    const char *name;
    Kind kind;
};
// The order of the columns is part of the contract: insertInto names no columns, so the bind
// positions in Write and AddLink must follow this order. Adding or moving a column here means
// renumbering those binds.
struct StoreTable {
    const char *name;
    std::vector<Column> columns;
    std::vector<const char *> key;
};

// clang-format off
const StoreTable kFields = {"MSysCxFields",
    {{"TableName", Kind::Key}, {"FieldName", Kind::Key}, {"Ordinal", Kind::Integer}, {"Type", Kind::Integer},
     {"Size", Kind::Integer}, {"Attributes", Kind::Integer}, {"Required", Kind::Integer}, {"AllowZeroLength", Kind::Integer},
     {"DefaultValue", Kind::Text}, {"ValidationRule", Kind::Text}, {"ValidationText", Kind::Text}},
    {"TableName", "FieldName"}};
// Ordinal stands last here but third in kFields, so Write binds it at 9 for an index and at 3 for
// a field.
const StoreTable kIndexes = {"MSysCxIndexes",
    {{"TableName", Kind::Key}, {"IndexName", Kind::Key}, {"EngineName", Kind::Text}, {"Fields", Kind::Text},
     {"IsPrimary", Kind::Integer}, {"IsUnique", Kind::Integer}, {"IsRequired", Kind::Integer}, {"IgnoreNulls", Kind::Integer},
     {"Ordinal", Kind::Integer}},
    {"TableName", "IndexName"}};
// Write leaves this table alone; its rows come from AddLink, and Links reads back those with a
// connect text.
const StoreTable kTables = {"MSysCxTables",
    {{"TableName", Kind::Key}, {"Connect", Kind::Text}, {"SourceTableName", Kind::Text}, {"Attributes", Kind::Integer}},
    {"TableName"}};
// Keyed by the property's own name, with no TableName column, which is why Forget and Rename pass
// it by.
const StoreTable kProperties = {"MSysCxProperties",
    {{"Name", Kind::Key}, {"Type", Kind::Integer}, {"Value", Kind::Text}},
    {"Name"}};
// clang-format on

using JetValues::Stored;

} // namespace

QString MetadataStore::table(const char *name) const
{
    // Table names go through the connection, which places them in the database's own schema, while
    // column names need just the dialect's spelling.
    return c_.TableText(QLatin1String(name));
}

QString MetadataStore::name(const char *column) const
{
    return c_.Dialect().Name(QLatin1String(column));
}

// The number n must be the position at which the caller binds the value: 1 in most statements
// here, but 2 in Rename, where the new name comes first.
QString MetadataStore::keyIs(const char *column, int n) const
{
    return c_.KeyEquals(name(column), c_.Dialect().Parameter(n));
}

// Steps to the end and drops any rows. A statement that returns none still needs the first step,
// since that is what runs it.
void MetadataStore::run(StoreStatement &s)
{
    while (s.Step()) {
    }
}

// A table that already exists is left as it stands, so a column added to the declarations above
// does not reach a store made earlier.
void MetadataStore::Create()
{
    const EngineDialect &d = c_.Dialect();
    for (const StoreTable *t : {&kFields, &kIndexes, &kTables, &kProperties}) {
        QStringList defs, key;
        for (const Column &col : t->columns) {
            switch (col.kind) {
            case Kind::Key: defs << name(col.name) + QLatin1Char(' ') + c_.KeyTextType() + QStringLiteral(" NOT NULL"); break;
            case Kind::Text: defs << name(col.name) + QLatin1Char(' ') + d.TextType(false); break;
            case Kind::Integer: defs << name(col.name) + QLatin1Char(' ') + d.IntegerType(); break;
            }
        }
        for (const char *k : t->key)
            key << name(k);
        // The key clause follows the column definitions; for kFields it covers TableName and
        // FieldName together, so two tables may each have a field of the same name.
        defs << QStringLiteral("PRIMARY KEY(%1)").arg(key.join(QStringLiteral(", ")));
        run(*prepare(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(%2)").arg(table(t->name), defs.join(QStringLiteral(", "))),
                     StoreWork::Schema));
    }
}

QList<FieldSchema> MetadataStore::Fields(const QString &tableName)
{
    // The first arg call fills %1 to %9 and leaves %10 to %12 for the second. The order of the
    // selected columns fixes the numbers read below, which count from 0 although binds count from
    // 1.
    auto s = prepare(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9 FROM %10 WHERE %11 ORDER BY %12")
                         .arg(name("FieldName"), name("Type"), name("Size"), name("Attributes"), name("Required"),
                              name("AllowZeroLength"), name("DefaultValue"), name("ValidationRule"), name("ValidationText"))
                         .arg(table(kFields.name), keyIs("TableName", 1), name("Ordinal")),
                     StoreWork::Read);
    s->Bind(1, Stored::TextValue(tableName));
    QList<FieldSchema> out;
    while (s->Step()) {
        FieldSchema f;
        f.name = s->Text(0);
        f.type = static_cast<int32_t>(s->Int(1));
        // This is the effective size that Write stored, which need not equal the size member of
        // the schema that was written.
        f.size = static_cast<int32_t>(s->Int(2));
        f.attributes = static_cast<int32_t>(s->Int(3));
        f.required = s->Int(4) != 0;
        f.allowZeroLength = s->Int(5) != 0;
        f.defaultValue = s->Text(6);
        f.validationRule = s->Text(7);
        f.validationText = s->Text(8);
        out << f;
    }
    return out;
}

QList<IndexSchema> MetadataStore::Indexes(const QString &tableName)
{
    auto s = prepare(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM %8 WHERE %9 ORDER BY %10")
                         .arg(name("IndexName"), name("EngineName"), name("Fields"), name("IsPrimary"), name("IsUnique"),
                              name("IsRequired"), name("IgnoreNulls"), table(kIndexes.name), keyIs("TableName", 1))
                         .arg(name("Ordinal")),
                     StoreWork::Read);
    s->Bind(1, Stored::TextValue(tableName));
    QList<IndexSchema> out;
    while (s->Step()) {
        IndexSchema i;
        i.name = s->Text(0);
        i.engineName = s->Text(1);
        // Reverses the FieldsText form in which Write keeps an index's columns, so the two must
        // change together.
        i.columns = IndexSchema::ParseFieldsText(s->Text(2));
        i.primary = s->Int(3) != 0;
        i.unique = s->Int(4) != 0;
        i.required = s->Int(5) != 0;
        i.ignoreNulls = s->Int(6) != 0;
        out << i;
    }
    return out;
}

// Judged by field rows alone: a table known just through AddLink, or written with an empty field
// list, is not declared. The count query yields a row even when nothing matches, so the number has
// to be tested as well as the step.
bool MetadataStore::Declares(const QString &tableName)
{
    auto s = prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table(kFields.name), keyIs("TableName", 1)),
                     StoreWork::Read);
    s->Bind(1, Stored::TextValue(tableName));
    return s->Step() && s->Int(0) > 0;
}

namespace {

// Makes one parameter mark per column, numbered from 1. For the four columns of kTables the list
// holds marks 1 to 4, separated by commas.
QString insertInto(const EngineDialect &d, const QString &tableText, size_t columns)
{
    QStringList marks;
    for (size_t i = 0; i < columns; ++i)
        marks << d.Parameter(static_cast<int>(i) + 1);
    return QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tableText, marks.join(QLatin1Char(',')));
}

} // namespace

// The old rows must go before the new ones are inserted, or the primary keys would refuse a field
// or index that is declared again. Fields and indexes dropped from the schema disappear the same
// way.
void MetadataStore::Write(const TableSchema &t)
{
    const EngineDialect &d = c_.Dialect();
    for (const StoreTable *m : {&kFields, &kIndexes}) {
        auto s = prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table(m->name), keyIs("TableName", 1)),
                         StoreWork::Schema);
        s->Bind(1, Stored::TextValue(t.name));
        run(*s);
    }
    const QString fieldInsert = insertInto(d, table(kFields.name), kFields.columns.size());
    for (int i = 0; i < t.fields.size(); ++i) {
        const FieldSchema &f = t.fields[i];
        auto s = prepare(fieldInsert, StoreWork::Schema);
        s->Bind(1, Stored::TextValue(t.name));
        s->Bind(2, Stored::TextValue(f.name));
        // The position in the list becomes the Ordinal by which Fields sorts: the third field is
        // stored with 2.
        s->Bind(3, Stored::Int(i));
        s->Bind(4, Stored::Int(f.type));
        s->Bind(5, Stored::Int(f.EffectiveSize()));
        s->Bind(6, Stored::Int(f.attributes));
        s->Bind(7, Stored::Int(f.required));
        s->Bind(8, Stored::Int(f.allowZeroLength));
        s->Bind(9, Stored::TextValue(f.defaultValue));
        s->Bind(10, Stored::TextValue(f.validationRule));
        s->Bind(11, Stored::TextValue(f.validationText));
        run(*s);
    }
    const QString indexInsert = insertInto(d, table(kIndexes.name), kIndexes.columns.size());
    for (int i = 0; i < t.indexes.size(); ++i) {
        const IndexSchema &x = t.indexes[i];
        auto s = prepare(indexInsert, StoreWork::Schema);
        s->Bind(1, Stored::TextValue(t.name));
        s->Bind(2, Stored::TextValue(x.name));
        s->Bind(3, Stored::TextValue(x.engineName));
        s->Bind(4, Stored::TextValue(x.FieldsText()));
        s->Bind(5, Stored::Int(x.primary));
        s->Bind(6, Stored::Int(x.unique));
        s->Bind(7, Stored::Int(x.required));
        s->Bind(8, Stored::Int(x.ignoreNulls));
        s->Bind(9, Stored::Int(i));
        run(*s);
    }
}

// Unlike Write, this clears the link row too, so a linked table also vanishes from Links.
void MetadataStore::Forget(const QString &tableName)
{
    for (const StoreTable *m : {&kFields, &kIndexes, &kTables}) {
        auto s = prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table(m->name), keyIs("TableName", 1)),
                         StoreWork::Schema);
        s->Bind(1, Stored::TextValue(tableName));
        run(*s);
    }
}

// The new name must not already hold rows with the same keys, for instance a field of the same
// name, or the primary key stops the update.
void MetadataStore::Rename(const QString &from, const QString &to)
{
    const EngineDialect &d = c_.Dialect();
    for (const StoreTable *m : {&kFields, &kIndexes, &kTables}) {
        auto s = prepare(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4")
                             .arg(table(m->name), name("TableName"), d.Parameter(1), keyIs("TableName", 2)),
                         StoreWork::Schema);
        s->Bind(1, Stored::TextValue(to));
        s->Bind(2, Stored::TextValue(from));
        run(*s);
    }
}

QList<TableSchema> MetadataStore::Links()
{
    // Both tests are needed, because a row without a link may hold a null or an empty connect
    // text. The repeated %2 is filled by the same argument.
    auto s = prepare(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %2 IS NOT NULL AND %2 <> ''")
                         .arg(name("TableName"), name("Connect"), name("SourceTableName"), table(kTables.name)),
                     StoreWork::Read);
    QList<TableSchema> out;
    while (s->Step()) {
        TableSchema t;
        t.name = s->Text(0);
        t.connect = s->Text(1);
        t.sourceTableName = s->Text(2);
        out << t;
    }
    return out;
}

// A plain insert, so a name that already has a row in this table is refused by its key; Forget
// removes such a row.
void MetadataStore::AddLink(const TableSchema &link)
{
    auto s = prepare(insertInto(c_.Dialect(), table(kTables.name), kTables.columns.size()), StoreWork::Schema);
    s->Bind(1, Stored::TextValue(link.name));
    s->Bind(2, Stored::TextValue(link.connect));
    // A link without a source name points at a table of its own name: a link Orders with an empty
    // source is stored with source Orders.
    s->Bind(3, Stored::TextValue(link.sourceTableName.isEmpty() ? link.name : link.sourceTableName));
    s->Bind(4, Stored::Int(link.attributes));
    run(*s);
}

QList<StoredProperty> MetadataStore::Properties()
{
    // This table has no Ordinal, so the dialect's row identity gives the order.
    auto s = prepare(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY %5")
                         .arg(name("Name"), name("Type"), name("Value"), table(kProperties.name), c_.Dialect().RowIdentity()),
                     StoreWork::Read);
    QList<StoredProperty> out;
    while (s->Step()) {
        StoredProperty p;
        p.name = s->Text(0);
        p.type = static_cast<int32_t>(s->Int(1));
        // The type must be read first, since it decides how the text is turned back into a value.
        // A null column gives Null and is never parsed.
        p.value = s->IsNull(2) ? Variant::Null() : JetValues::FromText(s->Text(2), p.type);
        out << p;
    }
    return out;
}

// Null and Empty are stored alike, so an Empty value comes back as Null. Dates go through DateText
// rather than the general text conversion.
void MetadataStore::SetProperty(const StoredProperty &p)
{
    QStringList columns;
    for (const Column &col : kProperties.columns)
        columns << name(col.name);
    // The columns are passed in declared order, which the three binds below follow.
    auto s = prepare(c_.Dialect().Replace(table(kProperties.name), columns), StoreWork::Write);
    s->Bind(1, Stored::TextValue(p.name));
    s->Bind(2, Stored::Int(p.type));
    if (p.value.IsNull() || p.value.IsEmpty())
        s->Bind(3, Stored());
    else if (p.value.Type() == VarType::Date)
        s->Bind(3, Stored::TextValue(JetValues::DateText(p.value.ToDate())));
    else
        s->Bind(3, Stored::TextValue(p.value.ToString()));
    run(*s);
}

bool MetadataStore::DeleteProperty(const QString &propertyName)
{
    auto s = prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table(kProperties.name), keyIs("Name", 1)),
                     StoreWork::Write);
    s->Bind(1, Stored::TextValue(propertyName));
    run(*s);
    // The count is read after the statement has run; zero rows means that no property had that
    // name.
    return s->Changes() > 0;
}

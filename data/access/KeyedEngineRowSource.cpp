// Recorded values on the engine's cursor: what a field reads while values are
// recorded, and the one statement that writes them, keyed by the primary key.
#include "data/access/KeyedEngineRowSource.h"

#include "common/diagnostics/WER.h"
#include "data/access/DaoErrors.h"
#include "data/access/JetSql.h"

// Collects field changes by column name and sends them to the engine together when Update is
// called. Until then FieldValue shows a recorded value in place of the stored one, while FValue
// keeps reading the stored row. AddNew marks the next Update as an insert, and Edit drops both
// that mark and the recorded values. compactUpdate then either inserts a row or updates the
// current one, finding it by the stored values of its key.
KeyedEngineRowSource::KeyedEngineRowSource(const std::shared_ptr<MyDatabase> &database, const QString &query,
                                           const std::optional<QString> &table, int32_t type)
    : EngineRowSource(database, query, table, type)
{
    const auto shape = JetSql::AnalyzeSelect(query);
    // Without a given table, writes go to the first table of the query. If there is none the name
    // stays empty, and compactUpdate refuses to write.
    compactTable_ = table ? *table : (shape.tables.isEmpty() ? QString() : shape.tables.first().name);
}

// Rows are read without identities, whatever the recordset's type: they are
// written back by key.
RowSet KeyedEngineRowSource::fetch(EngineDriver &engine)
{
    // A given table is read with all its columns, so the key fields that compactUpdate looks up
    // are among them.
    return engine.Query(table() ? QStringLiteral("SELECT * FROM [%1]").arg(*table()) : Statement(), false);
}

void KeyedEngineRowSource::clearPending()
{
    // Values and mark go together: a mark left behind would make the next Update insert a row
    // instead of changing the current one.
    mPendingValues.reset();
    mNewRowPending = false;
}

Variant KeyedEngineRowSource::FieldValue(int column)
{
    const QString &name = Column(column).name;
    // Presence is asked separately, because a recorded Null must win over the stored value and
    // PendingValue gives an Empty for a name it does not find.
    if (HasPendingValue(name))
        return PendingValue(name);
    return storedValue(column);
}

void KeyedEngineRowSource::SetFieldValue(int column, const Variant &value)
{
    SetPendingValue(Column(column).name, value);
}

// FValue reads the row as stored, recorded values aside.
Variant KeyedEngineRowSource::FValue(const QString &fieldName)
{
    const int column = ColumnOf(fieldName);
    if (column < 0)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return storedValue(column);
}

void KeyedEngineRowSource::AddNew()
{
    mNewRowPending = true;
}

void KeyedEngineRowSource::Edit()
{
    clearPending();
}

bool KeyedEngineRowSource::Update()
{
    // If the write throws, clearPending is not reached and the recorded values stay.
    compactUpdate();
    clearPending();
    return true;
}

void KeyedEngineRowSource::SetPendingValue(const QString &fieldName, const Variant &value)
{
    if (!mPendingValues)
        mPendingValues.emplace();
    // A second value for a field replaces the first, so a column appears once in the statement.
    // Names are compared with letter case.
    for (auto &p : *mPendingValues)
        if (p.first == fieldName) {
            p.second = value;
            return;
        }
    mPendingValues->emplace_back(fieldName, value);
}

Variant KeyedEngineRowSource::PendingValue(const QString &fieldName) const
{
    if (!mPendingValues) {
        WER::ReportFatal(QStringLiteral("MYR8273827"));
        return Variant();
    }
    for (const auto &p : *mPendingValues)
        if (p.first == fieldName)
            return p.second;
    return Variant();
}

bool KeyedEngineRowSource::HasPendingValue(const QString &fieldName) const
{
    if (!mPendingValues)
        return false;
    for (const auto &p : *mPendingValues)
        if (p.first == fieldName)
            return true;
    return false;
}

void KeyedEngineRowSource::compactUpdate()
{
    // With nothing recorded this returns before the table and key are checked, so Update then
    // succeeds even on a query that cannot be written.
    if (!mPendingValues || mPendingValues->empty())
        return;
    EngineDriver &engine = this->engine();
    if (compactTable_.isEmpty())
        DaoErrors::Raise(DaoErr::NotUpdatableQuery);
    if (mNewRowPending) {
        QStringList cols;
        QVector<Variant> values;
        // A Null left out lets the field take its default.
        for (const auto &p : *mPendingValues)
            if (!p.second.IsNull()) {
                cols << p.first;
                values << p.second;
            }
        engine.InsertRow(compactTable_, cols, values);
        return;
    }
    const auto schema = engine.Table(compactTable_);
    const IndexSchema *key = nullptr;
    if (schema) {
        // The key is sought by the usual index name, then as the schema's primary index, and last
        // as "PK_" with the table name.
        key = schema->Index(QStringLiteral("PrimaryKey"));
        if (!key)
            key = schema->PrimaryIndex();
        if (!key)
            key = schema->Index(QStringLiteral("PK_") + compactTable_);
    }
    if (!key)
        DaoErrors::Raise(DaoErr::NotUpdatableQuery, {},
                         QStringLiteral("The table '%1' has no primary key, so the row cannot be told apart.").arg(compactTable_));
    const int slot = CurrentSlot();
    QStringList keyCols;
    QVector<Variant> keyValues;
    for (const IndexColumn &c : key->columns) {
        const int col = ColumnOf(c.name);
        if (col < 0)
            DaoErrors::Raise(DaoErr::NotUpdatableQuery, {},
                             QStringLiteral("The query does not read the key field '%1'.").arg(c.name));
        keyCols << c.name;
        // Taken from the stored row, not from the recorded values: if a key field changes from 7
        // to 8, the row must still be found by 7.
        keyValues << rows().Cell(slot, col);
    }
    QStringList cols;
    QVector<Variant> values;
    // Unlike in the insert above, a Null is passed on here, since it is how a field is emptied.
    for (const auto &p : *mPendingValues) {
        cols << p.first;
        values << p.second;
    }
    engine.UpdateByKey(compactTable_, keyCols, keyValues, cols, values);
}

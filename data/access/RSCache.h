// RSCache: the rows of one query held in memory, read lazily in one pass, with a
// key index (the first column, a whole number) that gives a key's first row and
// its run of rows. The session keeps its document caches in these; a Compact
// file's snapshot walks one without a key.
#pragma once

#include "common/Variant.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class MyDatabase;
class MyRecordset;

// What a cache needs of a database session: its open database.
class DatabaseSession {
public:
    virtual ~DatabaseSession() = default;
    virtual std::shared_ptr<MyDatabase> DB() const = 0;
};

class RSCache : public CxObject {
public:
    void Init(const DatabaseSession &session, const QString &query, bool keyed);
    void Init2(const std::shared_ptr<MyDatabase> &database, const QString &query, bool keyed);
    // Forgets the rows; the next question reads the query again.
    void Requery();
    // Rises with every Requery, so that a reader keeping results derived from the
    // rows can tell that they may be stale.
    uint64_t Generation() const { return mGeneration; }
    // The rows of an id: first row, number of rows and last row; -1, 0, -1 for none.
    void FindStart(int32_t id, int32_t &startRow, int32_t &rowCount, int32_t &endRow);
    // A cell; the rows must have been loaded by count or FindStart.
    Variant value(int32_t row, const QString &fieldName);
    int32_t count();

private:
    bool NeedsLoad() const { return !mLoaded; }
    void EnsureLoaded();
    void BuildKeyIndex();
    void BuildColumnIndex(MyRecordset &recordset);
    int ColumnIndex(const QString &fieldName);
    Variant CachedCell(int column, int32_t row) const;
    int32_t RowCount() const;

    QString mQuery;
    std::shared_ptr<MyDatabase> mDB;
    Variant mRows;
    std::optional<QHash<QString, int32_t>> mKeyIndex;
    std::optional<QHash<QString, int>> mColumnIndex;
    // The column found for each name as a reader spelled it.
    QHash<QString, int> mColumnsAsAsked;
    bool mKeyed = false;
    bool mLoaded = false;
    uint64_t mGeneration = 0;
};

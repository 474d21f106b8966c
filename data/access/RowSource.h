// Where a recordset's rows come from: the engine's cursor (every row read into
// memory and written back through the engine) or a Compact file's snapshot (a
// query cache walked forward). The recordset takes one when it opens and asks it
// every question about rows; what a source cannot do it refuses with the error
// number the recordset has always raised for it.
#pragma once

#include "common/Variant.h"
#include "data/access/EngineDriver.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class MyDatabase;

class RowSource {
public:
    virtual ~RowSource() = default;

    // Reads the rows for the first time; a busy file raises its transient error,
    // so the recordset may wait and try again.
    virtual void Open() = 0;

    virtual bool AtEnd() = 0;
    virtual bool AtStart() = 0;
    virtual int32_t Count() = 0;
    virtual void MoveNext() = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveLast() = 0;
    virtual void MovePrevious() = 0;
    virtual void FindFirst(const QString &criteria) = 0;
    virtual bool NoMatch() const = 0;

    // The recordset has checked that it is of the table type.
    virtual void SetIndex(const QString &indexName) = 0;
    virtual QString Index() const = 0;
    virtual void Seek(const QString &comparison, const Variant &key) = 0;

    // Bookmarks name rows by the slot they were read into, which no move changes.
    virtual int CurrentSlot() = 0;
    virtual int LastModifiedSlot() = 0;
    virtual void MoveToSlot(uint32_t slot) = 0;

    // Up to wanted rows from the current one as an array (field, row), moving past them.
    virtual Variant GetRows(int32_t wanted) = 0;

    virtual int FieldCount() = 0;
    virtual const ColumnInfo &Column(int column) = 0;
    virtual int ColumnOf(const QString &name) = 0;
    virtual Variant FieldValue(int column) = 0;
    virtual void SetFieldValue(int column, const Variant &value) = 0;
    // The value a field of the current row holds, as FValue answers it.
    virtual Variant FValue(const QString &fieldName) = 0;

    virtual void AddNew() = 0;
    virtual void Edit() = 0;
    // False when a failed write stopped in the debugger, the edit left open.
    virtual bool Update() = 0;
    virtual void Requery() = 0;
    // Lets go of the rows and the database.
    virtual void Close() = 0;

    // The statement the recordset reports as its source.
    virtual QString Statement() const = 0;
    virtual std::unique_ptr<RowSource> Clone() const = 0;
};

// The source for a recordset of the given type: the engine says how its
// recordsets reach their rows. table is the table the query names, if it names one.
std::unique_ptr<RowSource> OpenRowSource(const std::shared_ptr<MyDatabase> &database, const QString &query,
                                         const std::optional<QString> &table, int32_t type);
// The source of a snapshot of a SELECT whose "?" marks take the values, bound at
// every read (Requery too), on every engine.
std::unique_ptr<RowSource> OpenBoundRowSource(const std::shared_ptr<MyDatabase> &database, const QString &statement,
                                              const QVector<Variant> &values);

// What every database engine gives the data-access wrappers. One driver class per
// engine (SQLite files, a PostgreSQL server, read-only Access files) implements
// this; the wrappers above it never ask which engine they talk to. Rows come back
// whole into memory, typed by the field types of the table they come from.
#pragma once

#include "common/Variant.h"
#include "data/access/RowSet.h"
#include "data/access/StoredProperty.h"
#include "data/access/TableSchema.h"
#include "data/access/Workspace.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <optional>

// The kind of database a driver serves, as the layer reports it to callers
// (MyDatabase::DatabaseType's numbers): a database file, a server, or a Compact file.
enum class EngineKind : int32_t { File = 0, Server = 1, CompactFile = 2 };

class EngineDriver {
public:
    virtual ~EngineDriver() = default;

    // The file's full path, or the server address.
    virtual QString Name() const = 0;
    virtual QString Version() const = 0;
    virtual bool Updatable() const = 0;
    virtual EngineKind Kind() const { return EngineKind::File; }
    virtual bool CanCompact() const { return false; }
    // How a recordset reaches its rows here: whether a snapshot walks a query cache
    // forward rather than the rows read whole, and whether edits are recorded as
    // values are set and written by the row's primary key rather than by the
    // identity each row carries. A Compact file does both.
    virtual bool SnapshotsWalkACache() const { return false; }
    virtual bool WritesEditsByKey() const { return false; }
    // Reads every page of the file, and every index against its rows, and raises
    // 3049 naming it when any is damaged, so that damage is found at the open
    // rather than by a later read. An engine
    // that checks its files as it opens them has nothing more to do.
    virtual void CheckIntegrity() {}
    // The workspace participant this database's writes go through, which a write
    // transaction begins as a writer; none for an engine that cannot write.
    virtual Workspace::Participant *Writer() { return nullptr; }

    // A SELECT in the Jet dialect. With identities, the rows of a plain query
    // (no grouping, no DISTINCT, no UNION) carry the identity of their base rows.
    virtual RowSet Query(const QString &jetSql, bool withIdentities) = 0;
    // A SELECT whose "?" marks take the values, bound, never spliced into the
    // text, so that a value may hold any character; its rows are read only.
    virtual RowSet QueryBound(const QString &jetSql, const QVector<Variant> &parameters) = 0;
    // Every row and column of a table, writable.
    virtual RowSet OpenTable(const QString &table) = 0;
    // An action statement; the number of rows it changed. With failOnError off,
    // a statement that meets a row-level error (a duplicate key, a rule) changes
    // nothing and raises nothing.
    virtual int64_t Execute(const QString &jetSql, const QVector<Variant> &parameters, bool failOnError) = 0;

    // Writing single rows, by the identity a RowSet carries.
    virtual Variant InsertRow(const QString &table, const QStringList &columns, const QVector<Variant> &values) = 0;
    // The row's identity afterwards (an engine may move an updated row).
    virtual Variant UpdateRow(const QString &table, const Variant &identity, const QStringList &columns,
                              const QVector<Variant> &values) = 0;
    virtual QVector<Variant> ReadRow(const QString &table, const Variant &identity, const QStringList &columns) = 0;
    // Writes the rows whose key columns hold the given values; the number changed.
    virtual int64_t UpdateByKey(const QString &table, const QStringList &keyColumns, const QVector<Variant> &keyValues,
                                const QStringList &columns, const QVector<Variant> &values) = 0;

    // The catalog.
    virtual QStringList TableNames() = 0;
    virtual std::optional<TableSchema> Table(const QString &name) = 0;
    virtual void CreateTable(const TableSchema &table) = 0;
    virtual void DropTable(const QString &name) = 0;
    virtual void RenameTable(const QString &from, const QString &to) = 0;
    virtual void AddField(const QString &table, const FieldSchema &field) = 0;
    virtual void DropField(const QString &table, const QString &field) = 0;
    // Renames, rules, default, Required, zero-length texts and field order.
    virtual void ChangeField(const QString &table, const QString &field, const FieldSchema &changed) = 0;
    // A new field order: the field moves to the position asked for (from 0).
    virtual void MoveField(const QString &table, const QString &field, int position) = 0;
    virtual void CreateIndex(const QString &table, const IndexSchema &index) = 0;
    virtual void DropIndex(const QString &table, const QString &index) = 0;
    // Checks that a linked table's file and source table can be reached.
    virtual void RefreshLink(const QString &table) = 0;

    virtual QList<StoredProperty> Properties() = 0;
    virtual void SetProperty(const StoredProperty &property) = 0;
    virtual void DeleteProperty(const QString &name) = 0;

    // Releases the file or the connection; the driver is not used afterwards.
    virtual void Close() = 0;
};

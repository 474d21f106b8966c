// The store of what Jet kept for a table that no engine has a place for (field
// sizes, Required, zero-length texts, validation rules, defaults, field order,
// index flags), linked tables and the database's own properties, in the tables
// MSysCxFields, MSysCxIndexes, MSysCxTables and MSysCxProperties: one piece of
// code on every engine, over the small statement interface each driver implements.
#pragma once

#include "data/access/EngineDialect.h"
#include "data/access/JetValues.h"
#include "data/access/StoredProperty.h"
#include "data/access/TableSchema.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

// What a statement of the store does, so that an engine can say what a busy
// database meant for it.
enum class StoreWork { Read, Write, Schema };

// One statement: values bound by position (from 1), then stepped through its
// rows; a statement without rows is stepped once.
class StoreStatement {
public:
    virtual ~StoreStatement() = default;
    virtual void Bind(int index, const JetValues::Stored &value) = 0;
    // True while a row is there; the first step runs the statement.
    virtual bool Step() = 0;
    virtual int64_t Int(int column) const = 0;
    virtual QString Text(int column) const = 0;
    virtual bool IsNull(int column) const = 0;
    // Rows the statement changed.
    virtual int64_t Changes() const = 0;
};

// What the store needs of a driver's connection.
class StoreConnection {
public:
    virtual ~StoreConnection() = default;
    virtual const EngineDialect &Dialect() const = 0;
    virtual std::unique_ptr<StoreStatement> Prepare(const QString &sql, StoreWork work) = 0;
    // A table of the store as statements name it (in the database's own schema).
    virtual QString TableText(const QString &table) const = 0;
    // The declared type of the store's name columns (table, field, index and
    // property names), which compare without letter case.
    virtual QString KeyTextType() const { return Dialect().TextType(true); }
    // A name column of the store compared with a value, as the layer compares
    // names, whatever the column was declared with.
    virtual QString KeyEquals(const QString &column, const QString &value) const
    {
        return column + QStringLiteral(" = ") + value;
    }
};

class MetadataStore {
public:
    explicit MetadataStore(StoreConnection &connection) : c_(connection) {}

    // Makes the store's tables where they are missing.
    void Create();

    // The declared fields and indexes of a table, in their order.
    QList<FieldSchema> Fields(const QString &table);
    QList<IndexSchema> Indexes(const QString &table);
    // Whether the store declares the table (false for tables other programs made).
    bool Declares(const QString &table);
    // Writes the table's declaration in place of the one there was.
    void Write(const TableSchema &table);
    // Drops everything the store keeps for the table.
    void Forget(const QString &table);
    void Rename(const QString &from, const QString &to);

    // Linked tables: a table of another file, by its connect text.
    QList<TableSchema> Links();
    void AddLink(const TableSchema &link);

    QList<StoredProperty> Properties();
    void SetProperty(const StoredProperty &property);
    // False when there was no such property.
    bool DeleteProperty(const QString &name);

private:
    QString table(const char *name) const;
    QString name(const char *column) const;
    // "<column> = <the nth value>", compared as names are.
    QString keyIs(const char *column, int n) const;
    std::unique_ptr<StoreStatement> prepare(const QString &sql, StoreWork work) { return c_.Prepare(sql, work); }
    static void run(StoreStatement &s);

    StoreConnection &c_;
};

// MyTableDefs and MyTableDef: tables listed, tested for, created, renamed, linked
// and dropped, shaped after DAO's TableDefs and TableDef. A new definition is
// built as data (its fields and indexes) and becomes a table when appended.
#pragma once

#include "common/Variant.h"
#include "data/access/TableSchema.h"

#include <QString>
#include <cstdint>
#include <memory>

class MyDatabase;
class MyFields;
class MyField;
class MyIndexes;
class DAOIndex;
class MyTableDef;

// What a table-definition wrapper stands for: a table of the database, or a
// definition not yet appended. Field and index wrappers made from it share it, so
// that appending the definition turns them all into wrappers of the new table.
struct TableDefState {
    std::shared_ptr<MyDatabase> db;
    bool appended = false;
    QString name;        // appended: the table's name in the database
    TableSchema pending; // not appended: the definition being built

    // The table as it is now: the engine's for an appended table (3265 when it has
    // gone), else the pending definition.
    TableSchema Current() const;
    QString Name() const { return appended ? name : pending.name; }
};

class MyTableDefs : public CxObject, public std::enable_shared_from_this<MyTableDefs> {
public:
    void Init(const std::shared_ptr<MyDatabase> &database);
    int16_t count();
    // By name or by position from 0; 3265 for a missing name or a position at or past count.
    std::shared_ptr<MyTableDef> Item(const Variant &index);
    bool Exists(const QString &name);
    void Append(const std::shared_ptr<MyTableDef> &tabledef);
    void Delete(const QString &name);
    std::shared_ptr<MyDatabase> Database() const { return database_; }

private:
    std::shared_ptr<MyDatabase> database_;
};

class MyTableDef : public CxObject, public std::enable_shared_from_this<MyTableDef> {
public:
    void Init(const std::shared_ptr<MyTableDefs> &tabledefs, const Variant &index);
    void Init2(const std::shared_ptr<MyTableDefs> &tabledefs, const QString &name);
    std::shared_ptr<MyFields> Fields();
    void RefreshLink();
    QString Connect() const;
    void setConnect(const QString &connect);
    QString name() const;
    void setName(const QString &name);
    QString SourceTableName() const;
    void setSourceTableName(const QString &source);
    // A new, unappended field; type and size optional.
    std::shared_ptr<MyField> CreateField(const QString &name = {}, const Variant &type = {}, const Variant &size = {});
    // A new, unappended index, completed by the caller and appended with MyIndexes.Append.
    std::shared_ptr<DAOIndex> CreateIndex(const QString &name = {});
    std::shared_ptr<MyIndexes> Indexes();
    std::shared_ptr<MyTableDefs> TableDefs() const { return tabledefs_; }

    // Data-access layer only.
    const std::shared_ptr<TableDefState> &State() const { return state_; }

private:
    std::shared_ptr<MyTableDefs> tabledefs_;
    std::shared_ptr<TableDefState> state_;
};

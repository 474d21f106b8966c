// The tables the program declares for its own database files, as the layer
// above it knows them (the data layer itself knows no program table). A repair
// reads a damaged file's version by it, keeps a row only where it fits the
// table declared for it, makes again what the file lost (a table, or the
// fields of a table's statement), asks whether the program would open what it
// made, and has it make again the content the program cannot start without.
// The session installs it.
#pragma once

#include "data/access/TableSchema.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class MyDatabase;

class DeclaredSchema {
public:
    virtual ~DeclaredSchema() = default;
    // The fields that state a file's schema version, tried in turn: table, field.
    virtual QList<QPair<QString, QString>> VersionFields() const = 0;
    // The tables a file of that version holds; none for a version not known.
    virtual QList<TableSchema> TablesAt(int version) const = 0;
    // The fields the program fills in every row it writes to the table (what
    // names the row and the document it belongs to), whatever the file's
    // version: a row read from a damaged file without a value in one of them
    // is not the table's.
    virtual QStringList FilledFields(const QString &table) const = 0;
    // The whole numbers the program writes to a field of the table where it
    // writes only some (a folder's kind, a tab's place), in every version: a
    // row read from a damaged file with another value there is not the
    // table's. None for a table whose fields take any value of their kind.
    struct Written {
        QString field;
        int64_t low = 0;
        int64_t high = 0;
    };
    virtual QList<Written> WrittenValues(const QString &table) const
    {
        Q_UNUSED(table);
        return {};
    }
    // Why the program would refuse to open the database, one text each
    // ("table Properties holds no settings record"); none when it would open it.
    virtual QStringList Refusals(MyDatabase &database) const = 0;
    // Writes into a repaired database, which it would open, what the program
    // needs of it to start and the damage took (its document templates); one
    // line for the repair's report each, none when nothing was missing.
    virtual QStringList MakeStartable(MyDatabase &database) const = 0;
};

// The schema the program installed; null before (a repair then keeps what the
// file itself lists).
const DeclaredSchema *InstalledDeclaredSchema();
void InstallDeclaredSchema(std::shared_ptr<const DeclaredSchema> schema);

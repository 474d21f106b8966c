// Jet's table statements (CREATE TABLE, CREATE INDEX, ALTER TABLE ... ADD or
// DROP, DROP TABLE, DROP INDEX) read into the declarations the table-definition
// wrappers build, and carried out through the same catalog calls of the engine:
// the table lands in the database itself with the layer's record of its fields,
// on every engine. A statement of another kind is no table statement.
#pragma once

#include "data/access/EngineDriver.h"
#include "data/access/TableSchema.h"

#include <QList>
#include <QString>
#include <optional>

namespace JetDdl {

struct Statement {
    enum Kind { CreateTable, CreateIndex, DropTable, DropIndex, AddField, DropField };
    Kind kind = CreateTable;
    QString table;
    TableSchema created;        // CreateTable
    FieldSchema field;          // AddField
    QList<IndexSchema> indexes; // CreateIndex, and the constraints of an added field
    QString name;               // the field or index dropped
};

// The table statement the text holds; nullopt when it begins with no word of
// one. Anything else Jet would not run raises its syntax error (3290 to 3295),
// and what the layer keeps no record of (relationships, a changed field type)
// raises 3251.
std::optional<Statement> Parse(const QString &sql);

// Carries the statement out on the engine: through a workspace transaction of
// its own when it takes more than one step.
void Run(const Statement &statement, EngineDriver &engine);

} // namespace JetDdl

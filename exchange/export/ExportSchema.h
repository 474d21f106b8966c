// The export database's template, declared once as data: the nine tables an
// export fills and the columns each must hold before the export appends its
// ErrorCode and nutrient columns. The template's build step and the tests both
// derive from it, so the file and the writers cannot drift apart.
#pragma once

#include "data/access/TableSchema.h"

#include <QList>
#include <QString>
#include <cstdint>

class MyDatabase;

namespace ExportSchema {

struct Column {
    const char *name;
    int32_t type; // DaoType
};

struct Table {
    const char *name;
    QList<Column> columns;
};

// Every table of the template, in creation order.
const QList<Table> &Tables();
// A declared table by name (letter case ignored); null when none is declared.
const Table *FindTable(const QString &name);
// The table as the template's file holds it: no keys or indexes, text of 255
// characters, Memo where a column is declared so.
TableSchema AsTableSchema(const Table &table);
// Creates every declared table in an open, empty database.
void CreateTables(MyDatabase &database);

// The template's file name beside the program.
inline QString TemplateFileName() { return QStringLiteral("ExpTempl2K.MDB"); }

} // namespace ExportSchema

// One column of a query result as a driver describes it: the name the recordset
// shows, its type and size, and the base table and column it can be written back
// to. Drivers fill it; recordsets and fields read it.
#pragma once

#include "data/access/TableSchema.h"

#include <QString>
#include <cstdint>

struct ColumnInfo {
    QString name;       // as the recordset reports it (a plain column keeps its declared spelling)
    int32_t type = 0;   // DAO type code
    int32_t size = 0;   // characters for Text, the type's size otherwise
    int base = -1;      // the base table the column can be written to (RowSet::bases), -1 for none
    QString baseColumn; // the column's name in that table
    FieldSchema field;  // the declaration behind it (type only for an expression)
};

// The rules the layer keeps for a table's rows beyond a column's type: a text's
// size, Required, AllowZeroLength, a field's validation rule, and no Null in a
// primary or required index. Each is stated here once, as the condition a good
// row meets and the error a row that breaks it is refused with; each engine's
// dialect then keeps them in its own form (triggers on SQLite, named checks on
// PostgreSQL). The metadata store keeps what they are made from.
#pragma once

#include "data/access/EngineDialect.h"
#include "data/access/TableSchema.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace FieldRules {

struct Rule {
    int32_t error = 0;    // the engine error a row that breaks the rule gets
    QString field;        // the field the rule reads
    QString condition;    // in the engine's SQL; true or Null for a good row, as a CHECK reads it
    QStringList arguments; // the error message's arguments
};

// The rules of one field, in the order they are tried.
std::vector<Rule> OfField(const TableSchema &table, const FieldSchema &field, const EngineDialect &dialect);
// The rules of an index: none unless it is primary or required.
std::vector<Rule> OfIndex(const TableSchema &table, const IndexSchema &index, const EngineDialect &dialect);
// Every rule of a table: its fields' in field order, then its indexes'.
std::vector<Rule> Of(const TableSchema &table, const EngineDialect &dialect);

} // namespace FieldRules

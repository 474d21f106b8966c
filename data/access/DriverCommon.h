// What the writable drivers check alike before a table or its declaration
// changes: the rules Jet keeps for fields and indexes hold on every engine, and
// each failure raises the engine error callers test for.
#pragma once

#include "data/access/EngineDriver.h"
#include "data/access/TableSchema.h"

#include <QString>
#include <optional>

namespace DriverCommon {

// A name in Jet text: bracketed unless it is a plain word.
QString JetName(const QString &name);

// The table's declaration; TableNotFound when there is none.
TableSchema RequireTable(EngineDriver &driver, const QString &table);
// The field of that name; ItemNotFound when the table has none.
const FieldSchema &RequireField(const TableSchema &t, const QString &name);
// The position of the field; ItemNotFound when the table has none.
int RequireFieldIndex(const TableSchema &t, const QString &field);

// A new table's fields and indexes: at least one field, each named and of a
// known type, one AutoNumber (a Long) at the most, no name twice, and every
// index on fields the table has.
void CheckTable(const TableSchema &t);
// An index's fields: at least one, each a field of the table.
void CheckIndexFields(const TableSchema &t, const IndexSchema &index);
// An index added to an existing table: named, not there yet, a second primary
// key refused, and its fields as CheckIndexFields asks.
void CheckNewIndex(const TableSchema &t, const IndexSchema &index);
// A field added to an existing table: a name not taken, a known type, and an
// AutoNumber only as a Long where the table has none.
void CheckNewField(const TableSchema &t, const FieldSchema &field);
// A change of a field keeps its type, its size and whether it counts itself.
void CheckFieldChange(const FieldSchema &old, const FieldSchema &wanted);
// The table with the field moved to the position asked for (from 0, held to the
// fields there are); nullopt when it stands there already.
std::optional<TableSchema> WithFieldMoved(const TableSchema &t, const QString &field, int position);
// The field at `at` of t has been given a new name: another field of that name
// raises FieldDefinedTwice, and the indexes follow the new name.
void FollowFieldRename(TableSchema &t, int at, const QString &oldName);

// True for the errors one row can meet (a duplicate key, a rule, a lock): a
// statement run without failing on errors changes nothing and raises nothing.
bool IsRowLevelError(int32_t number);

} // namespace DriverCommon

// GlobalDBFunctions: the typed readers and writers of single field values, the
// existence tests for tables and fields, the full record count, the quoting of
// text for SQL, and the add-if-missing helpers that schema upgrades build on.
#pragma once

#include "common/Variant.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

class MyDatabase;
class MyField;
class MyRecordset;
class MyTableDef;

namespace GlobalDBFunctions {

// Readers: the field's type is checked (an internal error otherwise); Null gives the default.
QString FieldString(MyField &field, const QString &defaultValue);
float FieldSingle(MyField &field, float defaultValue);
float FieldNutValue(MyField &field);
int16_t FieldInteger(MyField &field, int16_t defaultValue);
int32_t FieldLong(MyField &field, int32_t defaultValue);
DateValue FieldDate(MyField &field, DateValue defaultValue);
bool FieldBoolean(MyField &field, bool defaultValue);

// Writers.
void SetFieldLong(MyField &field, int32_t value);
void SetFieldDate(MyField &field, DateValue value);
void SetFieldBoolean(MyField &field, bool value);
// Null for an unknown, partial or status value; the value for 0 or more.
void SetFieldNutValue(MyField &field, float value);
// Trailing blanks dropped, empty text stored as Null, text cut to a Text field's size.
void SetFieldString(MyField &field, const QString &text, bool unused = false);

bool RecordsetFieldExists(MyRecordset &recordset, const QString &name);
bool TableFieldExists(MyTableDef &table, const QString &name);
int32_t TableFieldType(MyTableDef &table, const QString &name);
bool TableExists(MyDatabase &database, const QString &name);
// Moves to the end and back so that every row is counted; leaves the recordset on its first row.
int32_t FullRecordCount(MyRecordset &recordset);
// Where each row stands, by the whole-number id in the column: one walk of the
// rows (the first of an id wins, a Null id is left out) for the bookmarks a
// loop then moves to, where a search per row would read them all each time.
QHash<int32_t, Variant> BookmarksById(MyRecordset &recordset, const QString &idColumn);
// 'text' with each single quote doubled: the one way text goes into SQL as a literal.
QString SQLQuote(const QString &text);
// The text with each single quote doubled, without quotes around it; Null gives "".
QString SQLEscape(const Variant &value);

// Adds a field when the table lacks it. With tolerate, an existing field of the
// same type is left alone and one of another type is an internal error.
void AddBooleanField(MyTableDef &table, const QString &name, bool defaultValue, bool tolerate, bool required);
void AddDateField(MyTableDef &table, const QString &name, bool tolerate);
void AddIntegerField(MyTableDef &table, const QString &name, const Variant &defaultValue, bool tolerate, bool required);
void AddField(MyTableDef &table, const QString &name, const Variant &defaultValue, int32_t type, bool tolerate);
std::shared_ptr<MyField> AddLongField(MyTableDef &table, const QString &name, bool tolerate, bool autoIncrement,
                                      const Variant &required);
void AddSingleField(MyTableDef &table, const QString &name, bool tolerate, const Variant &required);
void AddTextField(MyTableDef &table, const QString &name, const QString &defaultValue, int16_t size, bool tolerate,
                  bool required);
void AddMemoField(MyTableDef &table, const QString &name, bool tolerate);

} // namespace GlobalDBFunctions

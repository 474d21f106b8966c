// Helpers the upgrade steps and the label-table services share: a field or a
// run of fields as the schema declaration gives it at a version, a declared
// table created, and a field added with the add-if-missing helper of its type.
#pragma once

#include "data/access/TableSchema.h"

#include <QList>
#include <QString>

class MyDatabase;
class MyTableDef;

namespace SchemaSteps {

// The declared form of a field at a version (the current version by default).
FieldSchema DeclaredField(const QString &table, const QString &field, int version = 19);
// The declared fields of a table from `first` to `last` inclusive, in their
// current form.
QList<FieldSchema> DeclaredRun(const QString &table, const QString &first, const QString &last);
// Creates a declared table as it is at that version.
void CreateDeclaredTable(MyDatabase &database, const QString &table, int version);
// A Text field of a size.
FieldSchema TextField(const QString &name, int32_t size);
// Appends a field as declared (type, size, default) without any test.
void AppendField(MyTableDef &table, const FieldSchema &field);
// Adds a field the table lacks with the add-if-missing helper of its type, a
// present field of the same type staying as it is.
void AddIfMissing(MyTableDef &table, const FieldSchema &field);

} // namespace SchemaSteps

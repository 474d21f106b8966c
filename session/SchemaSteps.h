// Helpers the upgrade steps and the label-table services share: a field or a
// run of fields as the schema declaration gives it at a version, a declared
// table created, a field added with the add-if-missing helper of its type, a
// primary key appended, and a table of a database looked up by name.
#pragma once

#include "data/access/TableSchema.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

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
// Adds each of the named fields, in their current declared form, that the table
// lacks.
void AddDeclared(MyTableDef &table, const QString &tableName, const QStringList &fields);
// Appends the primary key "PrimaryKey" over the fields, given as "+A;+B".
void AppendPrimaryKey(MyTableDef &table, const QString &fields);
// The definition of a table of the database by its name.
std::shared_ptr<MyTableDef> TableDef(MyDatabase &database, const QString &table);

} // namespace SchemaSteps

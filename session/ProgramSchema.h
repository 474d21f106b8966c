// The program database schema, declared once as data: every table, field and
// index of a version-19 database with the version whose upgrade step added it,
// the version that dropped it and the forms it had before. New databases, the
// databases of older versions that tests build, the upgrade checks and the
// comparison of an upgraded database with a new one all derive from it.
#pragma once

#include "data/access/TableSchema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class MyDatabase;

namespace ProgramSchema {

// The schema version this program creates and opens.
constexpr int CurrentVersion = 19;

// The child tables of a document, each with the column that names its
// document; deleting a document deletes its rows in each of them.
struct DocumentChildTable {
    const char *table;
    const char *ownerColumn;
};
inline constexpr DocumentChildTable DocumentChildTables[] = {
    {"DocFoods", "ID"},          {"DocMeasures", "ID"},         {"DocFoodItemsGridCols", "ID"},
    {"DocTabs", "ID"},           {"DocGoals", "ID"},            {"DocNutrients", "ID"},
    {"DocOverrideMappings", "DocID"}, {"DocNutLabelDefs", "DocID"}, {"DocCharacterisingIngredients", "DocID"},
};
// "Since" of an item that no step creates: the open adds it to some databases.
constexpr int AddedAtOpen = 1000;

// The form a field had in the versions below `before`.
struct EarlierForm {
    int before = 0;
    FieldSchema field;
};

struct SchemaField {
    FieldSchema field;         // the form at the current version
    int since = 1;
    int droppedAt = 0;         // 0: still present; else the first version without it
    QList<EarlierForm> earlier; // ascending by `before`

    bool PresentAt(int version) const { return version >= since && (droppedAt == 0 || version < droppedAt); }
    FieldSchema FormAt(int version) const;
};

struct SchemaIndex {
    IndexSchema index;
    int since = 1;
    int droppedAt = 0;

    bool PresentAt(int version) const { return version >= since && (droppedAt == 0 || version < droppedAt); }
};

enum class TableKind {
    Program,    // part of every program database from its "since" version
    ServerOnly, // only in server (web) databases; the program never creates it
};

struct SchemaTable {
    QString name;
    int since = 1;
    TableKind kind = TableKind::Program;
    QList<SchemaField> fields;
    QList<SchemaIndex> indexes;

    bool PresentAt(int version) const { return kind == TableKind::Program && version >= since; }
    // The table as a database of that version holds it: its fields and indexes
    // then, in declaration order. The version record's rule is "=" + version.
    TableSchema At(int version) const;
    const SchemaField *Field(const QString &fieldName) const;
};

// Every table, in creation order.
const QList<SchemaTable> &Tables();
// A declared table by name (letter case ignored); null when none is declared.
const SchemaTable *Table(const QString &name);
// The tables of a database of that version.
QStringList TableNamesAt(int version);

// Creates the tables of a database of that version in an open, empty database
// (a file or a server catalog) through the data-access layer.
void CreateTables(MyDatabase &database, int version);
// Creates one table from its declared form.
void CreateTable(MyDatabase &database, const TableSchema &table);

// What a database holds, in the terms the schema is declared in: table names
// with their fields (name, type, size) and their indexes, letter case ignored.
struct Shape {
    struct Field {
        QString name;
        int32_t type = 0;
        int32_t size = 0;
    };
    struct Index {
        QString name;
        QString fields; // "+Id;+Measure"
        bool primary = false;
        bool unique = false;
    };
    struct Table {
        QString name;
        QList<Field> fields;
        QList<Index> indexes;
    };
    QList<Table> tables;

    const Table *Find(const QString &name) const;
};
// The shape of an open database (the engine's own bookkeeping tables left out).
Shape ShapeOf(MyDatabase &database);
// The shape the declaration gives a database of that version.
Shape DeclaredShape(int version);
// The differences between two shapes, one readable line each; empty when they
// hold the same tables, fields (name, type and size) and indexes. Field order
// is not compared: upgrade steps append fields where a new table lists them.
QStringList CompareShapes(const Shape &expected, const Shape &actual);

} // namespace ProgramSchema

// The nutrient columns of the export's wide tables (Documents, Foods,
// DocFoods): the error code column and one Single column per export nutrient,
// appended through the table definitions up to the engine's field limit, and
// the values of one row written into them.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class Composition;
class MyDatabase;
class MyRecordset;
class Nutrients;

namespace ExportColumns {

struct ExportNutrient {
    int32_t id = 0;
    QString column;
};

// The export nutrients of the collection, in order, with their column names.
QList<ExportNutrient> ExportNutrients(const Nutrients &nutrients);

// Drops the fields from position `start` on (-1: none), appends ErrorCode
// (16-bit integer) unless there, then one Single column per nutrient while the
// table has fewer than 255 fields. A nutrient whose column name the table
// already has gets no column.
void PrepareNutrientColumns(MyDatabase &database, const QString &table, int start,
                            const QList<ExportNutrient> &nutrients);

// Sets the current row's ErrorCode and each nutrient column the recordset has,
// known values only (the rest Null). Only the first nutrient of a column name
// writes that column.
void WriteNutrientColumns(MyRecordset &recordset, const Composition &composition,
                          const QList<ExportNutrient> &nutrients, int16_t errorCode);

// The recordset's field positions of the columns above, worked out once for a
// table whose rows are all written alike.
struct NutrientColumnPlan {
    struct Column {
        int16_t field = 0;
        int32_t nutrientId = 0;
    };
    int16_t errorCode = -1;
    QList<Column> columns;
};
NutrientColumnPlan PlanNutrientColumns(MyRecordset &recordset, const QList<ExportNutrient> &nutrients);
void WriteNutrientColumns(MyRecordset &recordset, const Composition &composition, const NutrientColumnPlan &plan,
                          int16_t errorCode);

} // namespace ExportColumns

// The wide tables' nutrient columns. Columns go through the table definitions
// so that the engine's catalog stays the one record of a table's fields.
#include "exchange/export/NutrientColumns.h"

#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "data/access/TableSchema.h"
#include "exchange/export/ExportValues.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"

#include <QHash>
#include <QSet>

namespace ExportColumns {

namespace {
// Adds the nutrient columns to a wide table and fills them row by row. The order matters:
// PrepareNutrientColumns changes the table definition, the caller then opens a recordset,
// PlanNutrientColumns turns column names into its field positions, and WriteNutrientColumns writes
// through them. A plan is good only for a recordset with the same field layout, so it must be made
// anew after the columns change.
const QString ErrorCode = QStringLiteral("ErrorCode");
}

QList<ExportNutrient> ExportNutrients(const Nutrients &nutrients)
{
    QList<ExportNutrient> list;
    for (int16_t position : ExportValues::ExportNutrientPositions(nutrients)) {
        const NutrientRef n = nutrients.items(position);
        list.append({n->id, ExportValues::NutrientColumnName(n->Name, n->Units)});
    }
    return list;
}

void PrepareNutrientColumns(MyDatabase &database, const QString &table, int start,
                            const QList<ExportNutrient> &nutrients)
{
    auto tabledef = database.TableDefs()->Item(Variant(table));
    auto fields = tabledef->Fields();
    // Setting start to the field count keeps the delete loop from running.
    if (start == -1)
        start = fields->count();
    // Later fields move down after each delete, so the same position is deleted again: with 30
    // fields and start 28, it runs twice at position 28.
    while (fields->count() > start)
        fields->Delete(fields->Item(Variant(int16_t(start)))->name());
    if (!fields->Exists(ErrorCode))
        fields->Append(tabledef->CreateField(ErrorCode, Variant(DaoType::Integer)));
    for (const ExportNutrient &n : nutrients) {
        // ErrorCode counts towards the limit. A table with 60 fields at this point takes 195 more,
        // and the nutrients after those get no column.
        if (fields->count() >= ExportValues::MaxTableFields)
            break;
        if (fields->Exists(n.column))
            continue;
        fields->Append(tabledef->CreateField(n.column, Variant(DaoType::Single)));
    }
}

NutrientColumnPlan PlanNutrientColumns(MyRecordset &recordset, const QList<ExportNutrient> &nutrients)
{
    auto fields = recordset.Fields();
    QHash<QString, int16_t> positions; // by the name folded, as the engine compares names
    for (int16_t i = 0; i < fields->count(); ++i)
        positions.insert(fields->Item(Variant(i))->name().toCaseFolded(), i);
    NutrientColumnPlan plan;
    plan.errorCode = positions.value(ErrorCode.toCaseFolded(), -1);
    QSet<QString> written;
    for (const ExportNutrient &n : nutrients) {
        const QString key = n.column.toCaseFolded();
        // Different nutrients can end up with one column name: "Vitamin A" and "vitamin.a", both
        // in ug, give "vitamin-a_ug". The first in the list keeps the column, so a later one
        // cannot overwrite its value.
        if (written.contains(key))
            continue;
        written.insert(key);
        // A nutrient whose column did not fit into the table is left out of the plan, so writing a
        // row never asks for a missing nutrient field.
        if (const auto it = positions.constFind(key); it != positions.cend())
            plan.columns.append({*it, n.id});
    }
    return plan;
}

void WriteNutrientColumns(MyRecordset &recordset, const Composition &composition, const NutrientColumnPlan &plan,
                          int16_t errorCode)
{
    auto fields = recordset.Fields();
    // A table without the column raises the layer's error for it by name.
    const Variant errorColumn = plan.errorCode < 0 ? Variant(ErrorCode) : Variant(plan.errorCode);
    fields->Item(errorColumn)->setValue(Variant(errorCode));
    for (const NutrientColumnPlan::Column &c : plan.columns)
        GlobalDBFunctions::SetFieldNutValue(*fields->Item(Variant(c.field)), composition.Nutrient(c.nutrientId));
}

void WriteNutrientColumns(MyRecordset &recordset, const Composition &composition,
                          const QList<ExportNutrient> &nutrients, int16_t errorCode)
{
    WriteNutrientColumns(recordset, composition, PlanNutrientColumns(recordset, nutrients), errorCode);
}

} // namespace ExportColumns

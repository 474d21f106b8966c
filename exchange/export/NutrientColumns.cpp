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

#include <QSet>

namespace ExportColumns {

namespace {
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
    if (start == -1)
        start = fields->count();
    while (fields->count() > start)
        fields->Delete(fields->Item(Variant(int16_t(start)))->name());
    if (!fields->Exists(ErrorCode))
        fields->Append(tabledef->CreateField(ErrorCode, Variant(DaoType::Integer)));
    for (const ExportNutrient &n : nutrients) {
        if (fields->count() >= ExportValues::MaxTableFields)
            break;
        if (fields->Exists(n.column))
            continue;
        fields->Append(tabledef->CreateField(n.column, Variant(DaoType::Single)));
    }
}

void WriteNutrientColumns(MyRecordset &recordset, const Composition &composition,
                          const QList<ExportNutrient> &nutrients, int16_t errorCode)
{
    auto fields = recordset.Fields();
    fields->Item(Variant(ErrorCode))->setValue(Variant(errorCode));
    QSet<QString> written;
    for (const ExportNutrient &n : nutrients) {
        const QString key = n.column.toLower();
        if (written.contains(key))
            continue;
        written.insert(key);
        if (!fields->Exists(n.column))
            continue;
        GlobalDBFunctions::SetFieldNutValue(*fields->Item(Variant(n.column)), composition.Nutrient(n.id));
    }
}

} // namespace ExportColumns

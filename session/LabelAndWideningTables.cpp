// Table shapes the upgrade takes from the content services: the label options
// table and the published label tables, made or completed.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "session/ProgramSchema.h"
#include "session/SchemaSteps.h"

namespace {

using namespace SchemaSteps;

// Label tables are created whole from declared columns when absent, and otherwise extended in
// place so that their rows survive. Completeness is judged by a marker, the last column of a
// block: if it is present, the block is taken as complete and skipped. The per-nutrient columns
// have no marker and are checked one by one, since the set of nutrients can differ between calls.
// CreateLabelInfoTables builds those columns and passes both published tables through this
// function, while CreateLabelPropertiesTable follows the same pattern by itself. Dropping first
// discards the rows and leads to the creation path.
void makeOrComplete(MyDatabase &database, const QString &name, const QList<FieldSchema> &fixed, const QString &marker,
                    const QList<FieldSchema> &nutrientColumns, bool dropFirst)
{
    if (dropFirst && GlobalDBFunctions::TableExists(database, name))
        database.TableDefs()->Delete(name);
    const QList<FieldSchema> tail{TextField(QStringLiteral("RefID3"), 255), TextField(QStringLiteral("RefID4"), 255)};
    if (!GlobalDBFunctions::TableExists(database, name)) {
        TableSchema t;
        t.name = name;
        t.fields << fixed << nutrientColumns << tail;
        ProgramSchema::CreateTable(database, t);
        return;
    }
    auto table = database.TableDefs()->Item(Variant(name));
    if (!GlobalDBFunctions::TableFieldExists(*table, marker))
        for (const FieldSchema &f : fixed)
            AddIfMissing(*table, f);
    for (const FieldSchema &f : nutrientColumns)
        AddIfMissing(*table, f);
    if (!GlobalDBFunctions::TableFieldExists(*table, QStringLiteral("RefID4")))
        for (const FieldSchema &f : tail)
            AddIfMissing(*table, f);
}

} // namespace

// Safe to repeat: a table that already has its marker column is left as it is, and the closing
// check covers both the created and the completed table.
void DBClass::CreateLabelPropertiesTable(MyDatabase &database)
{
    const QString name = QStringLiteral("LabelProperties");
    if (GlobalDBFunctions::TableExists(database, name)) {
        auto table = database.TableDefs()->Item(Variant(name));
        // The marker is added last of the three, so a run that stopped halfway is taken up again
        // next time; the columns already there are tolerated. Grid lines default to on and storage
        // instructions to off.
        if (!GlobalDBFunctions::TableFieldExists(*table, QStringLiteral("StorageInstructionsCase"))) {
            GlobalDBFunctions::AddBooleanField(*table, QStringLiteral("IsShowNIPGridlines"), true, true, false);
            GlobalDBFunctions::AddBooleanField(*table, QStringLiteral("ShowStorageInstructions"), false, true, false);
            GlobalDBFunctions::AddIntegerField(*table, QStringLiteral("StorageInstructionsCase"), Variant::Null(), true,
                                               false);
        }
    } else {
        TableSchema t;
        t.name = name;
        t.fields = DeclaredRun(name, QStringLiteral("Name"), QStringLiteral("StorageInstructionsCase"));
        IndexSchema key;
        key.name = QStringLiteral("PrimaryKey");
        key.columns = IndexSchema::ParseFieldsText(QStringLiteral("+Name"));
        key.primary = key.unique = key.required = true;
        t.indexes << key;
        ProgramSchema::CreateTable(database, t);
    }
    WER::ReportAssert(GlobalDBFunctions::TableExists(database, name), QStringLiteral("DBC9493984"));
}

// Columns are only ever added to an existing table, so those of a nutrient that has since been
// disabled stay unless IsDeleteIfExists is set. Without a nutrient collection the tables get just
// their fixed and reference columns.
void DBClass::CreateLabelInfoTables(MyDatabase &database, bool IsDeleteIfExists)
{
    // Three lists keep the columns grouped by measure in a new table: every _Per100g column comes
    // first, then every _PerServe, then every _Per100ml.
    QList<FieldSchema> per100g, perServe, per100ml;
    if (NutrientsRef nutrients = Nutrients()) {
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            const NutrientRef n = nutrients->items(i);
            if (!n || !n->IsMandatoryNutrient || !n->IsEnabledForDB || !n->IsEnabledForView)
                continue;
            // A nutrient named "Protein" yields Protein_Per100g, Protein_PerServe and
            // Protein_Per100ml, each a text column of 20 characters. Trimming keeps stray spaces
            // out of the column names.
            const QString stem = n->OriginalName.trimmed();
            per100g << TextField(stem + QStringLiteral("_Per100g"), 20);
            perServe << TextField(stem + QStringLiteral("_PerServe"), 20);
            per100ml << TextField(stem + QStringLiteral("_Per100ml"), 20);
        }
    }
    makeOrComplete(database, QStringLiteral("cx_labels"),
                   DeclaredRun(QStringLiteral("cx_labels"), QStringLiteral("DocID"),
                               QStringLiteral("PreparationInstructions")),
                   QStringLiteral("PreparationInstructions"), per100g + perServe + per100ml, IsDeleteIfExists);
    // This table takes no per-nutrient columns, so the list is empty and only the fixed block and
    // the two reference columns are made or completed.
    makeOrComplete(database, QStringLiteral("cx_labelnutrients"),
                   DeclaredRun(QStringLiteral("cx_labelnutrients"), QStringLiteral("DocID"),
                               QStringLiteral("DailyIntakePercentValue")),
                   QStringLiteral("DailyIntakePercentValue"), {}, IsDeleteIfExists);
}

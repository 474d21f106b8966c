// Table shapes the upgrade takes from the content services: the label options
// table and the published label tables, made or completed, and the widening of
// the food-item quantity and the measure name to 255 characters with their
// values kept.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "session/ProgramSchema.h"
#include "session/SchemaSteps.h"

namespace {

using namespace SchemaSteps;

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

// Appends name2 beside a Text field, copies the values over, drops the old
// field and gives the new one its name. Nothing is dropped before every value
// has been copied.
void widenTextField(DBClass &session, MyDatabase &database, const QString &tableName, const QString &fieldName,
                    const QStringList &indexesOnField)
{
    auto table = database.TableDefs()->Item(Variant(tableName));
    auto field = table->Fields()->Item(Variant(fieldName));
    if (field->FType() != DaoType::Text || field->Size() == 255)
        return;
    const QString copy = fieldName + QLatin1Char('2');
    table->Fields()->Append(table->CreateField(copy, Variant(field->FType()), Variant(int32_t(255))));
    session.ExecuteSQL(QStringLiteral("UPDATE ") + tableName + QStringLiteral(" SET ") + copy + QStringLiteral(" = ") +
                       fieldName + QLatin1Char(';'));
    auto indexes = table->Indexes();
    for (const QString &index : indexesOnField)
        if (indexes->Exists(index))
            indexes->Delete(index);
    table->Fields()->Delete(fieldName);
    table->Fields()->Item(Variant(copy))->setName(fieldName);
}

} // namespace

void DBClass::CreateLabelPropertiesTable(MyDatabase &database)
{
    const QString name = QStringLiteral("LabelProperties");
    if (GlobalDBFunctions::TableExists(database, name)) {
        auto table = database.TableDefs()->Item(Variant(name));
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

void DBClass::CreateLabelInfoTables(MyDatabase &database, bool IsDeleteIfExists)
{
    QList<FieldSchema> per100g, perServe, per100ml;
    if (NutrientsRef nutrients = Nutrients()) {
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            const NutrientRef n = nutrients->items(i);
            if (!n || !n->IsMandatoryNutrient || !n->IsEnabledForDB || !n->IsEnabledForView)
                continue;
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
    makeOrComplete(database, QStringLiteral("cx_labelnutrients"),
                   DeclaredRun(QStringLiteral("cx_labelnutrients"), QStringLiteral("DocID"),
                               QStringLiteral("DailyIntakePercentValue")),
                   QStringLiteral("DailyIntakePercentValue"), {}, IsDeleteIfExists);
}

void DBClass::WidenDocFoodsQty()
{
    widenTextField(*this, *mDB, QStringLiteral("DocFoods"), QStringLiteral("Qty"), {});
}

void DBClass::WidenDocMeasuresMeasure()
{
    auto table = mDB->TableDefs()->Item(Variant(QStringLiteral("DocMeasures")));
    auto field = table->Fields()->Item(Variant(QStringLiteral("Measure")));
    if (field->FType() != DaoType::Text || field->Size() == 255)
        return;
    widenTextField(*this, *mDB, QStringLiteral("DocMeasures"), QStringLiteral("Measure"),
                   {QStringLiteral("PrimaryKey"), QStringLiteral("Measure")});
    AppendPrimaryKey(*table, QStringLiteral("+Id;+Measure"));
    auto byMeasure = table->CreateIndex(QStringLiteral("Measures"));
    byMeasure->setFields(QStringLiteral("+Measure"));
    table->Indexes()->Append(byMeasure);
}

// The tables food labels use: the label options table and the two published
// label tables, made or completed in the program database or in a separate file
// the publisher writes for outside label software; beside them the texts the
// label pane offers for pick lists and a template's permission to pick foods
// from data sources.
#include "session/DBClass.h"

#include "common/Publics.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "session/SchemaSteps.h"

#include <functional>

namespace {

const QString kLabelProperties = QStringLiteral("LabelProperties");
const QString kLabels = QStringLiteral("cx_labels");
const QString kLabelNutrients = QStringLiteral("cx_labelnutrients");
const QString kPermissionColumn = QStringLiteral("DoNotAllowFoodSelectionsFromDataSources");

// Adds a column with the column function of its type. An existing table lets a
// present column of the same type stay; a new table is built from nothing, so a
// present column there is a fault of the caller.
void addColumn(MyTableDef &table, const FieldSchema &f, bool tolerate)
{
    using namespace GlobalDBFunctions;
    const bool hasDefault = !f.defaultValue.isEmpty();
    switch (f.type) {
    case DaoType::Boolean:
        AddBooleanField(table, f.name, hasDefault && Variant(f.defaultValue).ToBool(), tolerate, false);
        break;
    case DaoType::Integer:
        AddIntegerField(table, f.name, Variant::Null(), tolerate, false);
        break;
    case DaoType::Long:
        AddLongField(table, f.name, tolerate, false, Variant(false));
        break;
    case DaoType::Single:
        AddSingleField(table, f.name, tolerate, Variant(false));
        break;
    case DaoType::Date:
        AddDateField(table, f.name, tolerate);
        break;
    case DaoType::Memo:
        AddMemoField(table, f.name, tolerate);
        break;
    default:
        AddTextField(table, f.name, QString(), static_cast<int16_t>(f.EffectiveSize()), tolerate, false);
        break;
    }
}

// Creates a new table. A developer run lets a failure go so that the rest of
// the work can still be watched; a table that is already there is no news, any
// other failure is passed to `otherFailure` with its error number.
void appendNewTable(MyDatabase &database, const std::shared_ptr<MyTableDef> &table,
                    const std::function<void(int32_t)> &otherFailure)
{
    if (!DebugMod::DeveloperMode) {
        database.TableDefs()->Append(table);
        return;
    }
    try {
        database.TableDefs()->Append(table);
    } catch (const CxError &e) {
        if (e.Number() != DaoErr::TableExists)
            otherFailure(e.Number());
    }
}

// Makes a published table or completes an existing one: its fixed block when
// the block's last column is missing, then the per-nutrient columns, then the
// two later reference columns. Published rows stay unless the table is dropped.
void makeOrCompletePublishedTable(MyDatabase &database, const QString &name, const QString &marker,
                                  const QList<FieldSchema> &nutrientColumns, bool dropFirst,
                                  const std::function<void(int32_t)> &appendFailure)
{
    if (dropFirst && GlobalDBFunctions::TableExists(database, name))
        database.TableDefs()->Delete(name);
    const bool exists = GlobalDBFunctions::TableExists(database, name);
    auto table = exists ? database.TableDefs()->Item(Variant(name)) : database.CreateTableDef(name);
    if (!GlobalDBFunctions::TableFieldExists(*table, marker))
        for (const FieldSchema &f : SchemaSteps::DeclaredRun(name, QStringLiteral("DocID"), marker))
            addColumn(*table, f, exists);
    for (const FieldSchema &f : nutrientColumns)
        addColumn(*table, f, exists);
    if (!GlobalDBFunctions::TableFieldExists(*table, QStringLiteral("RefID4"))) {
        addColumn(*table, SchemaSteps::TextField(QStringLiteral("RefID3"), 255), exists);
        addColumn(*table, SchemaSteps::TextField(QStringLiteral("RefID4"), 255), exists);
    }
    if (!exists)
        appendNewTable(database, table, appendFailure);
}

// The distinct non-null texts of one Documents column behind an empty element 0.
QStringList distinctDocumentTexts(DBClass &session, const QString &column)
{
    auto rs = session.OpenRecordset(QStringLiteral("SELECT %1 FROM Documents WHERE %1 IS NOT NULL GROUP BY %1 ORDER BY %1;")
                                        .arg(column));
    QStringList texts{QString()};
    while (!rs->EOF_()) {
        texts << GlobalDBFunctions::FieldString(*rs->Fields()->Item(Variant(column)), QString());
        rs->MoveNext();
    }
    rs->CloseRS();
    return texts;
}

std::shared_ptr<MyRecordset> templateRow(DBClass &session, const QString &columns, int32_t tid)
{
    return session.OpenRecordset(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Documents WHERE ID=") +
                                 QString::number(tid) + QLatin1Char(';'));
}

} // namespace

void DBClass::CreateLabelPropertiesTable(MyDatabase &database)
{
    if (GlobalDBFunctions::TableExists(database, kLabelProperties)) {
        // Tables made before the grid lines and storage instructions could be
        // switched lack all three; such labels never showed storage instructions.
        auto table = database.TableDefs()->Item(Variant(kLabelProperties));
        if (!GlobalDBFunctions::TableFieldExists(*table, QStringLiteral("StorageInstructionsCase"))) {
            GlobalDBFunctions::AddBooleanField(*table, QStringLiteral("IsShowNIPGridlines"), true, true, false);
            GlobalDBFunctions::AddBooleanField(*table, QStringLiteral("ShowStorageInstructions"), false, true, false);
            GlobalDBFunctions::AddIntegerField(*table, QStringLiteral("StorageInstructionsCase"), Variant::Null(), true,
                                               false);
        }
    } else {
        auto table = database.CreateTableDef(kLabelProperties);
        for (const FieldSchema &f :
             SchemaSteps::DeclaredRun(kLabelProperties, QStringLiteral("Name"), QStringLiteral("StorageInstructionsCase")))
            addColumn(*table, f, false);
        SchemaSteps::AppendPrimaryKey(*table, QStringLiteral("+Name"));
        appendNewTable(database, table, [](int32_t number) {
            WER::ReportAssert(false, QStringLiteral("DBC76324-") + QString::number(number));
        });
    }
    WER::ReportAssert(GlobalDBFunctions::TableExists(database, kLabelProperties), QStringLiteral("DBC9493984"));
}

void DBClass::CreateLabelInfoTables(MyDatabase &database, bool IsDeleteIfExists)
{
    CreateLabelsTable(database, IsDeleteIfExists);
    CreateLabelNutrientsTable(database, IsDeleteIfExists);
}

void DBClass::CreateLabelsTable(MyDatabase &database, bool IsDeleteIfExists)
{
    // Three runs of columns for the nutrients every label must show, in the
    // collection's order. Two nutrients whose names meet after trimming share
    // their columns rather than asking for the same column twice.
    QList<FieldSchema> per100g, perServe, per100ml;
    QStringList stems;
    if (NutrientsRef nutrients = Nutrients()) {
        for (int16_t i = 0; i < nutrients->count(); ++i) {
            const NutrientRef n = nutrients->items(i);
            if (!n || !n->IsMandatoryNutrient || !n->IsEnabledForDB || !n->IsEnabledForView)
                continue;
            const QString stem = n->OriginalName.trimmed();
            if (stems.contains(stem, Qt::CaseInsensitive))
                continue;
            stems << stem;
            per100g << SchemaSteps::TextField(stem + QStringLiteral("_Per100g"), 20);
            perServe << SchemaSteps::TextField(stem + QStringLiteral("_PerServe"), 20);
            per100ml << SchemaSteps::TextField(stem + QStringLiteral("_Per100ml"), 20);
        }
    }
    makeOrCompletePublishedTable(database, kLabels, QStringLiteral("PreparationInstructions"),
                                 per100g + perServe + per100ml, IsDeleteIfExists,
                                 [](int32_t) { Publics::BreakInIDE(); });
}

void DBClass::CreateLabelNutrientsTable(MyDatabase &database, bool IsDeleteIfExists)
{
    makeOrCompletePublishedTable(database, kLabelNutrients, QStringLiteral("DailyIntakePercentValue"), {},
                                 IsDeleteIfExists, [](int32_t number) {
                                     if (DebugMod::IdeMode)
                                         WER::ReportFatal(QStringLiteral("DBC878374-") + QString::number(number));
                                 });
}

QStringList DBClass::StorageInstructions()
{
    return distinctDocumentTexts(*this, QStringLiteral("StorageInstructions"));
}

QStringList DBClass::PreparationInstructions()
{
    return distinctDocumentTexts(*this, QStringLiteral("PreparationInstructions"));
}

bool DBClass::AllowFoodSelectionsFromDataSourcesFor(int32_t tid)
{
    auto rs = templateRow(*this, kPermissionColumn, tid);
    bool allowed = false;
    if (rs->EOF_())
        WER::ReportAssert(false, QStringLiteral("DBC87837"));
    else
        allowed = !GlobalDBFunctions::FieldBoolean(*rs->Fields()->Item(Variant(kPermissionColumn)), false);
    rs->CloseRS();
    return allowed;
}

void DBClass::setAllowFoodSelectionsFromDataSourcesFor(int32_t tid, bool value)
{
    auto rs = templateRow(*this, QStringLiteral("*"), tid);
    if (rs->EOF_()) {
        WER::ReportAssert(false, QStringLiteral("DBC878378"));
    } else {
        rs->Edit();
        rs->Fields()->Item(Variant(kPermissionColumn))->setValue(Variant(!value));
        rs->Update();
    }
    rs->CloseRS();
}

// The step from version 5 to 6: the label, provenance and settings fields in
// groups behind their marker fields, the status of stored nutrient values, the
// label options table, the calculation-method mappings, the move of the schema
// version to DBVersion, and the repair of the grid columns over all rows.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "session/SchemaSteps.h"

using namespace SchemaSteps;
using GlobalDBFunctions::TableFieldExists;

namespace {

const QString kVersion6Documents = QStringLiteral("Documents");

} // namespace

// Runs the schema changes and the grid repair as one conversion step. The version is checked only
// after that step has succeeded, since ApplyVersion6Changes writes 6 as its last act; a failed
// step returns false and skips the check.
bool DBClass::UpgradeFromVersion5()
{
    WER::ReportAssert(DBVersion(*mDB) == 5, QStringLiteral("dbc8273873"));
    WER::ReportAssert(!mDB->name().isEmpty(), QStringLiteral("DBC767"));
    auto run = [&] {
        ApplyVersion6Changes();
        FixDocFoodItemsGridColsBug(true);
    };
    if (!runConversionStep(run))
        return false;
    WER::ReportAssert(DBVersion(*mDB) == 6, QStringLiteral("DBC65324"));
    return true;
}

// The groups of several fields on Documents and Properties are each guarded by a marker, the field
// named last in the group. Finding the marker means the group was finished, so it is skipped; a
// group cut short lacks it and is entered again. A field added to such a group must therefore go
// before its marker.
void DBClass::ApplyVersion6Changes()
{
    WER::ReportAssert(DBVersion(*mDB) > 4, QStringLiteral("DBC65324"));
    FixIngredientStatementFieldLength(*mDB);

    auto documents = TableDef(*mDB, kVersion6Documents);
    if (!TableFieldExists(*documents, QStringLiteral("IsHideServesPerPackInNIP"))) {
        AddDeclared(*documents, kVersion6Documents,
                    {QStringLiteral("IListSubIngredientStatementLT5"), QStringLiteral("LabelName"),
                     QStringLiteral("ServingSizeDescription"), QStringLiteral("StorageInstructions"),
                     QStringLiteral("DoNotAllowFoodSelectionsFromDataSources"),
                     QStringLiteral("DoNotShowInIngredientStatement"), QStringLiteral("SourceID2")});
        // The type is asked for only once the field is known to exist. A Memo field is carried
        // over before the list below, which names PreparationInstructions as well; a field of
        // another type needs no carrying.
        if (TableFieldExists(*documents, QStringLiteral("PreparationInstructions")) &&
            GlobalDBFunctions::TableFieldType(*documents, QStringLiteral("PreparationInstructions")) == DaoType::Memo)
            carryPreparationInstructions(*documents);
        AddDeclared(*documents, kVersion6Documents,
                    {QStringLiteral("PreparationInstructions"), QStringLiteral("LabelDescription"),
                     QStringLiteral("LabelFootNotes"), QStringLiteral("IsHideServeSizeInNIP"),
                     QStringLiteral("IsHideServesPerPackInNIP")});
    }

    GlobalDBFunctions::AddField(*TableDef(*mDB, QStringLiteral("DocNutrients")), QStringLiteral("Status"),
                                Variant::Null(), DaoType::Byte, true);

    CreateLabelPropertiesTable(*mDB);
    auto labels = TableDef(*mDB, QStringLiteral("LabelProperties"));
    if (!TableFieldExists(*labels, QStringLiteral("IsRoundVerySmallValuesToZero")))
        for (const FieldSchema &f : DeclaredRun(QStringLiteral("LabelProperties"), QStringLiteral("NameCase"),
                                                QStringLiteral("IsRoundVerySmallValuesToZero")))
            AddIfMissing(*labels, f);

    auto folders = TableDef(*mDB, QStringLiteral("Folders"));
    if (!TableFieldExists(*folders, QStringLiteral("IsPublishedForLabels"))) {
        // IsPublished is copied only when the new field is added. Repeated on a later run, the
        // copy would overwrite label settings changed since.
        GlobalDBFunctions::AddBooleanField(*folders, QStringLiteral("IsPublishedForLabels"), false, false, false);
        ExecuteSQL(QStringLiteral("UPDATE Folders") + QStringLiteral(" SET IsPublishedForLabels=IsPublished;"));
    }

    auto properties = TableDef(*mDB, QStringLiteral("Properties"));
    if (!TableFieldExists(*properties, QStringLiteral("CXSCacheTimeStamp"))) {
        GlobalDBFunctions::AddBooleanField(*properties, QStringLiteral("IsCreateLocalDocsFromFoods"), false, true, false);
        AddIfMissing(*properties, DeclaredField(QStringLiteral("Properties"), QStringLiteral("CXSCacheTimeStamp")));
    }
    if (!TableFieldExists(*properties, QStringLiteral("FoodSelectionsRegion")))
        AddDeclared(*properties, QStringLiteral("Properties"),
                    {QStringLiteral("StatusID"), QStringLiteral("DatasourcePublishingRegion"),
                     QStringLiteral("DatabaseType"), QStringLiteral("FoodSelectionsRegion")});

    auto foods = TableDef(*mDB, QStringLiteral("DocFoods"));
    if (!TableFieldExists(*foods, QStringLiteral("RetentionFactorID")))
        GlobalDBFunctions::AddLongField(*foods, QStringLiteral("RetentionFactorID"), true, false, Variant(false));

    if (!TableExists(QStringLiteral("DocOverrideMappings")))
        CreateDeclaredTable(*mDB, QStringLiteral("DocOverrideMappings"), 6);
    auto mappings = TableDef(*mDB, QStringLiteral("DocOverrideMappings"));
    // The key is compared as text, letter case aside: +docid;+type passes, while +DocID alone or
    // +Type;+DocID is replaced. The old key goes first because a table cannot hold two indexes of
    // one name.
    if (mappings->Indexes()->Item(Variant(QStringLiteral("PrimaryKey")))->Fields().compare(
            QStringLiteral("+DocID;+Type"), Qt::CaseInsensitive) != 0) {
        mappings->Indexes()->Delete(QStringLiteral("PrimaryKey"));
        AppendPrimaryKey(*mappings, QStringLiteral("+DocID;+Type"));
    }

    if (!TableFieldExists(*documents, QStringLiteral("OriginalName"))) {
        for (const char *name : {"IsShowTIVEN", "DateCreated", "DateLastModified", "UserName", "AsConsumed",
                                 "IsApprovedName"}) {
            // The declared default is used where there is one, otherwise Null; UserName is the
            // exception and gets an empty string.
            const FieldSchema f = DeclaredField(kVersion6Documents, QString::fromLatin1(name));
            GlobalDBFunctions::AddField(*documents, f.name,
                                        f.name == QLatin1String("UserName")
                                            ? Variant(QString())
                                            : (f.defaultValue.isEmpty() ? Variant::Null() : Variant(f.defaultValue)),
                                        f.type, true);
        }
        // Measured on the field in this database, not taken from the declaration, so OriginalName
        // is as wide as Name really is: a Name of 80 characters gives an OriginalName of 80.
        const int32_t nameSize = documents->Fields()->Item(Variant(QStringLiteral("Name")))->Size();
        GlobalDBFunctions::AddTextField(*documents, QStringLiteral("OriginalName"), QString(),
                                        static_cast<int16_t>(nameSize), true, false);
    }
    if (!TableFieldExists(*documents, QStringLiteral("RMRMeasured"))) {
        GlobalDBFunctions::AddField(*documents, QStringLiteral("EnergyCalculationMethod"), Variant(int16_t(0)),
                                    DaoType::Integer, true);
        GlobalDBFunctions::AddField(*documents, QStringLiteral("RMRMeasured"), Variant::Null(), DaoType::Single, true);
    }

    // Comes last because it writes version 6: an error thrown by a change above leaves the number
    // at 5.
    MoveSchemaVersionField();
}

// Preparation instructions once had a Memo field; the label model keeps them to
// 255 characters. Every value is carried into the Text field, and a text that
// does not fit is shortened and named to the user, whose backup keeps it whole.
void DBClass::carryPreparationInstructions(MyTableDef &documents)
{
    const QString field = QStringLiteral("PreparationInstructions");
    const QString held = QStringLiteral("PreparationInstructionsMemo");
    // The Memo field is renamed out of the way first, because the Text field needs its name. Rows
    // whose Memo is Null are not read by the query below, so nothing is written to them.
    documents.Fields()->Item(Variant(field))->setName(held);
    AppendField(documents, DeclaredField(kVersion6Documents, field));
    const int32_t size = DeclaredField(kVersion6Documents, field).EffectiveSize();
    QStringList shortened;
    auto rs = OpenRecordset(QStringLiteral("SELECT ID, Name, PreparationInstructions, PreparationInstructionsMemo FROM "
                                           "Documents WHERE PreparationInstructionsMemo IS NOT NULL;"),
                            RecordsetType::Dynaset);
    while (!rs->EOF_()) {
        QString text = GlobalX::NullToText(rs->FValue(held));
        // Trailing spaces go before the length is measured, so losing them does not count as
        // shortening. With a limit of 255, 250 characters and ten spaces come down to 250 and pass
        // unreported, while 300 characters without such spaces are cut to the first 255 and the
        // document's name is listed.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        if (text.size() > size) {
            shortened << GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
            text = text.left(size);
        }
        // DAO holds the change in a buffer between Edit and Update; moving on without Update would
        // drop it.
        rs->Edit();
        GlobalDBFunctions::SetFieldString(*rs->Fields()->Item(Variant(field)), text);
        rs->Update();
        rs->MoveNext();
    }
    // Closed before the delete because the recordset still has the Memo field open.
    rs->CloseRS();
    documents.Fields()->Delete(held);
    // One note covers all the shortened documents. The size is filled in first and the names last,
    // so a document name containing %1 stays as written.
    if (!shortened.isEmpty())
        noteForUser(QStringLiteral("The preparation instructions field now holds at most %1 characters. The "
                                   "instructions of these documents were longer and have been shortened: %2.")
                        .arg(size)
                        .arg(shortened.join(QStringLiteral(", "))));
}

void DBClass::MoveSchemaVersionField()
{
    WER::ReportAssert(DBVersion(*mDB) < 6, QStringLiteral("DBC273763"));
    auto properties = TableDef(*mDB, QStringLiteral("Properties"));
    // The field is made before SetDBVersion writes 6, so that the number has its new place. One
    // that is already there is kept.
    if (!TableFieldExists(*properties, QStringLiteral("DBVersion")))
        properties->Fields()->Append(properties->CreateField(QStringLiteral("DBVersion"), Variant(DaoType::Integer)));
    SetDBVersion(*mDB, 6);
    // A table without ID needs none of this. Otherwise the indexes PrimaryKey and ID1 go before
    // the field, since a field in an index cannot be deleted; the catches let the work go on if
    // either is absent.
    if (TableFieldExists(*properties, QStringLiteral("ID"))) {
        auto indexes = properties->Indexes();
        try {
            indexes->Delete(QStringLiteral("PrimaryKey"));
        } catch (const CxError &) {
        }
        auto key = properties->CreateIndex(QStringLiteral("PrimaryKey"));
        key->setFields(QStringLiteral("+DBVersion"));
        properties->Indexes()->Append(key);
        try {
            properties->Indexes()->Delete(QStringLiteral("ID1"));
        } catch (const CxError &) {
        }
        properties->Fields()->Delete(QStringLiteral("ID"));
    }
}

// The steps that bring a database of version 1, 2, 3 or 4 to version 5: filled
// document defaults, the mapping and cell-format additions of version 3, and the
// label, nutrient and settings additions of version 5, which complete a
// version-4 database rather than rebuild it. Types and sizes come from the
// schema declaration at the version each step writes.
#include "session/DBClass.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/MessageBoxes.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "session/SchemaSteps.h"

using namespace SchemaSteps;

namespace {

const QString kVersion5Documents = QStringLiteral("Documents");
const QString kProperties = QStringLiteral("Properties");

// The definition is complete before Append because the table takes the index as it stands then.
// Neither a primary nor a unique flag is set here.
void appendOrdinaryIndex(MyTableDef &table, const QString &name, const QString &fields)
{
    auto index = table.CreateIndex(name);
    index->setFields(fields);
    table.Indexes()->Append(index);
}

// Adds declared fields a table lacks; a field already there stays unchanged.
void addMissing(MyTableDef &table, const QString &tableName, const QStringList &fields, int version)
{
    // Each field has its own try, so one that fails does not keep the later ones from being tried.
    // FieldDefinedTwice counts as success; another error goes to ReportAssert under a tag naming
    // the field, such as DBC-V5Field-CostUnit, and is not thrown on.
    for (const QString &name : fields) {
        try {
            if (!GlobalDBFunctions::TableFieldExists(table, name))
                AppendField(table, DeclaredField(tableName, name, version));
        } catch (const CxError &e) {
            WER::ReportAssert(e.Number() == DaoErr::FieldDefinedTwice, QStringLiteral("DBC-V5Field-") + name);
        }
    }
}

} // namespace

std::shared_ptr<MyTableDef> DBClass::TableDefIfExists(MyDatabase &database, const QString &name)
{
    if (!database.TableDefs()->Exists(name))
        return nullptr;
    return database.TableDefs()->Item(Variant(name));
}

// Climbs in one run: 1 becomes 2, 2 becomes 3, and 3 or 4 becomes 5. Each step writes its version
// at its end and the next test reads it back from the database, so version 1 passes through all
// three steps, version 4 only through the last, and version 5 through none.
bool DBClass::UpgradeToVersion5()
{
    auto run = [&] {
        int32_t version = DBVersion(*mDB);
        WER::ReportAssert(version > 0, QStringLiteral("DBC6532"));
        WER::ReportAssert(version < 6, QStringLiteral("DBC65324"));
        if (version == 1)
            UpgradeFromVersion1(*mDB);
        WER::ReportAssert(DBVersion(*mDB) > 1, QStringLiteral("DBC6533"));
        if (DBVersion(*mDB) == 2)
            UpgradeFromVersion2(*mDB);
        WER::ReportAssert(DBVersion(*mDB) > 2, QStringLiteral("DBC6532"));
        // Read again because the first value dates from before the steps above: a database that
        // began at 1 would still show 1 here and miss the last step.
        version = DBVersion(*mDB);
        if (version == 3 || version == 4) {
            WER::ReportAssert(!mDB->name().isEmpty(), QStringLiteral("DBC767"));
            UpgradeFromVersion3Or4(*mDB);
        }
        WER::ReportAssert(DBVersion(*mDB) == 5, QStringLiteral("DBC65324"));
    };
    return runConversionStep(run);
}

// Both updates touch only rows where the column is Null, so stored values stay and a second run
// finds nothing to change. The Version set here is a column of the document rows; the schema
// version is written by SetDBVersion.
void DBClass::UpgradeFromVersion1(MyDatabase &database)
{
    database.Execute(QStringLiteral("UPDATE Documents") + QStringLiteral(" SET Version=2") +
                         QStringLiteral(" WHERE Version IS NULL;"),
                     Variant(int32_t(128)));
    database.Execute(QStringLiteral("UPDATE Documents") + QStringLiteral(" SET TemplateRanking=0") +
                         QStringLiteral(" WHERE TemplateRanking IS NULL;"),
                     Variant(int32_t(128)));
    // Checked before the version is written, so a database without this table is not marked as
    // version 2.
    if (!TableDefIfExists(database, kProperties))
        DaoErrors::Raise(DaoErr::ItemNotFound);
    SetDBVersion(database, 2);
}

void DBClass::UpgradeFromVersion2(MyDatabase &database)
{
    // In developer mode each change is tried and a failure passed over.
    auto attempt = [](const std::function<void()> &change) {
        if (!DebugMod::DeveloperMode) {
            change();
            return;
        }
        try {
            change();
        } catch (const CxError &) {
        }
    };
    auto documents = database.TableDefs()->Item(Variant(kVersion5Documents));
    // Each field is appended before the index on it, since an index cannot name a field the table
    // lacks. The declaration is taken at version 3; WidenMapTo later brings MapTo to that of
    // version 5.
    attempt([&] { AppendField(*documents, DeclaredField(kVersion5Documents, QStringLiteral("MapTo"), 3)); });
    attempt([&] { AppendField(*documents, DeclaredField(kVersion5Documents, QStringLiteral("CalcMethod"), 3)); });
    attempt([&] { appendOrdinaryIndex(*documents, QStringLiteral("MapToIdx"), QStringLiteral("+MapTo")); });
    attempt([&] { appendOrdinaryIndex(*documents, QStringLiteral("CalcMethodIdx"), QStringLiteral("+CalcMethod")); });
    attempt([&] { AppendField(*documents, DeclaredField(kVersion5Documents, QStringLiteral("CObj"), 3)); });
    // This method works on mDB, not on the parameter; the two are the same database because
    // UpgradeToVersion5 passes *mDB.
    attempt([&] { CreateDocCellFormatsTable(); });
    auto properties = database.TableDefs()->Item(Variant(kProperties));
    attempt([&] { AppendField(*properties, DeclaredField(kProperties, QStringLiteral("SenderEmailAddress"), 3)); });
    SetDBVersion(database, 3);
}

void DBClass::CreateDocCellFormatsTable()
{
    try {
        CreateDeclaredTable(*mDB, QStringLiteral("DocCellFormats"), 3);
    } catch (const CxError &) {
        if (!DebugMod::DeveloperMode)
            throw;
    }
}

namespace {

// A table of version 5: one that is already there stays as it is.
void createVersion5Table(MyDatabase &database, const QString &table, const QString &tag)
{
    // The callers look for the table first, so TableExists arises here only if that look missed
    // it. Any other error is reported under the caller's tag and thrown on, which ends the step
    // before version 5 is written.
    try {
        CreateDeclaredTable(database, table, 5);
    } catch (const CxError &e) {
        if (e.Number() == DaoErr::TableExists)
            return;
        WER::ReportAssert(false, tag);
        throw;
    }
}

} // namespace

void DBClass::CreateDocNutLabelDefsTable(MyDatabase &database)
{
    if (!database.TableDefs()->Exists(QStringLiteral("DocNutLabelDefs")))
        createVersion5Table(database, QStringLiteral("DocNutLabelDefs"), QStringLiteral("DBC5848"));
}

void DBClass::CreateNutrients3Table(MyDatabase &database)
{
    if (!database.TableDefs()->Exists(QStringLiteral("Nutrients3")))
        createVersion5Table(database, QStringLiteral("Nutrients3"), QStringLiteral("DBC5848"));
}

void DBClass::CreateDocCharacterisingIngredientsTable(MyDatabase &database)
{
    if (!database.TableDefs()->Exists(QStringLiteral("DocCharacterisingIngredients")))
        createVersion5Table(database, QStringLiteral("DocCharacterisingIngredients"), QStringLiteral("DBC878741"));
}

// The version is written last, so an error thrown by an earlier call leaves the old number and the
// steps can run again. They look at what is already there, which also lets versions 3 and 4 share
// this path.
void DBClass::UpgradeFromVersion3Or4(MyDatabase &database)
{
    CreateDocNutLabelDefsTable(database);
    CreateNutrients3Table(database);
    DescriptionAToIListName(database);
    WidenMapTo(database);
    AddVersion5DocumentFields(database);
    AddVersion5PropertiesFields(database);
    CreateDocCharacterisingIngredientsTable(database);
    SetDBVersion(database, 5);
}

// DescriptionA becomes IListName with its values. A database that has neither
// gets IListName, which the document store writes for every document.
void DBClass::DescriptionAToIListName(MyDatabase &database)
{
    try {
        auto documents = database.TableDefs()->Item(Variant(kVersion5Documents));
        if (GlobalDBFunctions::TableFieldExists(*documents, QStringLiteral("IListName")))
            return;
        if (GlobalDBFunctions::TableFieldExists(*documents, QStringLiteral("DescriptionA"))) {
            try {
                // Renaming keeps the stored values without copying rows. The return after it keeps
                // the append below from meeting a field of the same name.
                documents->Fields()->Item(Variant(QStringLiteral("DescriptionA")))->setName(QStringLiteral("IListName"));
                return;
            } catch (const CxError &) {
            }
        }
        AppendField(*documents, DeclaredField(kVersion5Documents, QStringLiteral("IListName"), 5));
    } catch (const CxError &) {
    }
}

// Builds the field anew beside the old one: MapTo2 gets the version 5 declaration, takes the
// values, and is renamed once MapTo is gone. If both fields are found at the start, MapTo still
// holds the values, so the old MapTo2 is dropped and made again. If only MapTo2 is found, it
// becomes MapTo first and the whole sequence then runs.
void DBClass::WidenMapTo(MyDatabase &database)
{
    auto documents = database.TableDefs()->Item(Variant(kVersion5Documents));
    // A widening cut short earlier left only the copy.
    if (!GlobalDBFunctions::TableFieldExists(*documents, QStringLiteral("MapTo")))
        documents->Fields()->Item(Variant(QStringLiteral("MapTo2")))->setName(QStringLiteral("MapTo"));
    try {
        // The index goes first because the engine refuses to delete a field that an index uses.
        if (documents->Indexes()->Exists(QStringLiteral("MapToIdx")))
            documents->Indexes()->Delete(QStringLiteral("MapToIdx"));
    } catch (const CxError &) {
    }
    try {
        if (GlobalDBFunctions::TableFieldExists(*documents, QStringLiteral("MapTo2")))
            documents->Fields()->Delete(QStringLiteral("MapTo2"));
    } catch (const CxError &) {
    }
    // Looked up as MapTo and renamed only in this local copy, so the temporary field gets the
    // declared type and size.
    FieldSchema wide = DeclaredField(kVersion5Documents, QStringLiteral("MapTo"), 5);
    wide.name = QStringLiteral("MapTo2");
    AppendField(*documents, wide);
    // Every value is copied before the old field goes.
    database.Execute(QStringLiteral("Update Documents SET MapTo2=MapTo;"), Variant(int32_t(128)));
    documents->Fields()->Delete(QStringLiteral("MapTo"));
    documents->Fields()->Item(Variant(QStringLiteral("MapTo2")))->setName(QStringLiteral("MapTo"));
    appendOrdinaryIndex(*documents, QStringLiteral("MapToIdx"), QStringLiteral("+MapTo"));
}

void DBClass::AddVersion5DocumentFields(MyDatabase &database)
{
    std::shared_ptr<MyTableDef> documents;
    try {
        documents = database.TableDefs()->Item(Variant(kVersion5Documents));
    } catch (const CxError &) {
        WER::ReportAssert(false, QStringLiteral("DBC-V5Documents"));
        return;
    }
    addMissing(*documents, kVersion5Documents,
               {QStringLiteral("ServesPerPack"), QStringLiteral("IsShowDIInNIP"), QStringLiteral("IsHidePerServeInNIP"),
                QStringLiteral("IsHidePer100gInNIP"), QStringLiteral("IsShowPer100mlInNIP"),
                QStringLiteral("IsAutoUseDocNameInCI"), QStringLiteral("MoisturePercent"), QStringLiteral("CostPerUnit"),
                QStringLiteral("CostUnit"), QStringLiteral("IListAdditiveCodeNumber"),
                QStringLiteral("IListSubIngredientStatement"), QStringLiteral("IListCalculationMethod")},
               5);
}

void DBClass::AddVersion5PropertiesFields(MyDatabase &database)
{
    // There is no catch here, unlike for Documents: a failure to open this table stops the step
    // before version 5 is written.
    auto properties = database.TableDefs()->Item(Variant(kProperties));
    addMissing(*properties, kProperties,
               {QStringLiteral("IsCreateLocalDocsFromFoods"), QStringLiteral("DefaultLocalDocFolder"),
                QStringLiteral("DefaultLocalDocTemplate"), QStringLiteral("LicenseAgreement"),
                QStringLiteral("AllowAnalysesOnlyOnPublish"), QStringLiteral("Description")},
               5);
}

// The per-database preparation of a nutrient collection, the copy of the
// definitions into the program database's table Nutrients, and the enablement
// commit.
#include "nutrients/modeldb/NutrientsDatabase.h"

#include "common/ProductVariant.h"
#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "data/access/TransactionScope.h"
#include "nutrients/model/NutrientChecks.h"
#include "nutrients/modeldb/ClosingGuard.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"

namespace NutrientsDB {

namespace {

const QString kTable = QStringLiteral("Nutrients");

// A text longer than its Text column is cut to the column's size, so that a
// longer definition never stops a database from opening.
Variant fitted(MyField &field, const Variant &value)
{
    if (value.Type() != VarType::String || field.FType() != DaoType::Text)
        return value;
    const QString text = value.ToString();
    const int32_t size = field.Size();
    return size > 0 && text.size() > size ? Variant(text.left(size)) : value;
}

void copyText(MyFields &target, MyFields &source, const QString &column)
{
    std::shared_ptr<MyField> field = target.Item(column);
    field->setValue(fitted(*field, source.FValue(column)));
}

void copyValue(MyFields &target, MyFields &source, const QString &column)
{
    target.Item(column)->setValue(source.FValue(column));
}

void setFlag(MyFields &fields, const QString &column, bool value)
{
    GlobalDBFunctions::SetFieldBoolean(*fields.Item(column), value);
}

} // namespace

void SyncDatabaseTable(const QString &path, MyRecordset &recordset)
{
    ClosingGuard open;
    open.db = OpenDefinitionsDatabase(path, OpenPurpose::Copying);
    if (!open.db)
        return; // Cancel: the table stays as it is.

    std::shared_ptr<MyFields> target = recordset.Fields();
    open.rs = open.db->OpenRecordset(QStringLiteral("SELECT * FROM Nutrients"), RecordsetType::Dynaset, false);
    std::shared_ptr<MyFields> sourceFields = open.rs->Fields();
    MyFields &source = *sourceFields;
    const bool copyDecimals =
        target->Exists(QStringLiteral("DecimalPlaces")) && source.Exists(QStringLiteral("DecimalPlaces"));
    while (!open.rs->EOF_()) {
        // The id is read as a number, so the criterion holds nothing but digits.
        const int32_t id = source.FValue(QStringLiteral("id")).ToInt32();
        recordset.FindFirst(QStringLiteral("Id=") + QString::number(id));
        if (recordset.NoMatch())
            recordset.AddNew();
        else
            recordset.Edit();
        target->Item(QStringLiteral("id"))->setValue(Variant(id));
        copyText(*target, source, QStringLiteral("Name"));
        copyText(*target, source, QStringLiteral("ShortName"));
        copyText(*target, source, QStringLiteral("Units"));
        copyValue(*target, source, QStringLiteral("DisplayOrder"));
        copyValue(*target, source, QStringLiteral("CanBeEnabled"));
        copyValue(*target, source, QStringLiteral("IsRDI"));
        copyValue(*target, source, QStringLiteral("IsEnergy"));
        copyValue(*target, source, QStringLiteral("CanSetAsGoal"));
        target->Item(QStringLiteral("INFOODSTagName"))->setValue(Variant::Null());
        copyValue(*target, source, QStringLiteral("IsEnergyRatio"));
        copyValue(*target, source, QStringLiteral("IsPMSFatRatio"));
        copyText(*target, source, QStringLiteral("AltDisplayName"));
        if (copyDecimals)
            copyValue(*target, source, QStringLiteral("DecimalPlaces"));
        recordset.Update();
        open.rs->MoveNext();
    }
}

void InitFor(Nutrients &nutrients, NutrientSession &db)
{
    nutrients.ResetCategorySet();
    std::shared_ptr<MyDatabase> database = db.DB();
    if (!database) {
        NutrientChecks::ReportAssert(QStringLiteral("NU923923821"));
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("No database is open."), QStringLiteral("Nutrients"));
    }

    InstallDefinitionsReader();
    const QString path = DefinitionsPath();
    bool quickload = false;
    nutrients.Init(path, quickload);

    if (!GlobalDBFunctions::TableExists(*database, kTable))
        NutrientChecks::ReportAssert(QStringLiteral("NUT872871872"));

    // A database opened read-only keeps its table as it is; its choices are
    // still read below, as the session's closing skips its write-back for it.
    if (database->Updatable()) {
        std::shared_ptr<MyTableDef> table = database->TableDefs()->Item(kTable);
        GlobalDBFunctions::AddBooleanField(*table, QStringLiteral("IsPublished"), false, true, false);
        ClosingGuard copy;
        copy.rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Nutrients"), 0);
        // One transaction for the whole copy: every open rewrites every row,
        // and row by row, each save waiting for the disk, that takes seconds.
        // A copy that fails half-way also leaves the table as it was.
        TransactionScope transaction(*database);
        SyncDatabaseTable(path, *copy.rs);
        transaction.Commit();
    }

    {
        ClosingGuard choices;
        choices.rs = db.OpenRecordset(kTable, 0);
        MyRecordset &rs = *choices.rs;
        std::shared_ptr<MyFields> fieldsOfRow = rs.Fields();
        MyFields &row = *fieldsOfRow;
        const bool hasPublished = row.Exists(QStringLiteral("IsPublished"));
        const NutrientDictionary &definitions = nutrients.Definitions();
        while (!rs.EOF_()) {
            const QString key = GlobalX::NullToText(row.FValue(QStringLiteral("id")));
            if (definitions.Contains(key)) {
                const NutrientRef &n = definitions.Item(key);
                if (n->IsEnabledForDB)
                    NutrientChecks::ReportAssert(QStringLiteral("NUTS76273")); // one row per id
                const bool edit = GlobalX::ToBoolean(row.FValue(QStringLiteral("IsEnabledForEdit")), false);
                const bool view = GlobalX::ToBoolean(row.FValue(QStringLiteral("IsEnabledForView")), false);
                n->IsEnabledForDB = n->CanBeEnabled && (edit || view);
                n->ShowInSummaryView =
                    GlobalX::ToBoolean(row.FValue(QStringLiteral("ShowInSummaryView")), false) && n->IsEnabledForDB;
                // A row without a value counts as published.
                n->IsPublished =
                    hasPublished ? GlobalX::ToBoolean(row.FValue(QStringLiteral("IsPublished")), true) : true;
            }
            rs.MoveNext();
        }
    }

    nutrients.ApplyEnergyAndCarbohydrateNames();
    if (MainModule::IsMenuvo())
        nutrients.ApplyMenuvoLabelPanel();
    nutrients.BuildEnabledTable();
    nutrients.SetDefaultEnergyAndCHOForDB();
}

NutrientsRef LoadFor(NutrientSession &db)
{
    auto nutrients = std::make_shared<Nutrients>();
    InitFor(*nutrients, db);
    return nutrients;
}

void Commit(Nutrients &nutrients, NutrientSession &db)
{
    const NutrientDictionary &definitions = nutrients.Definitions();
    // The mark means "no row yet" until the walk below finds one.
    definitions.ForEach([](const QString &, const NutrientRef &n) { n->IsModified = true; });

    ClosingGuard open;
    open.rs = db.OpenRecordset(kTable, 0);
    MyRecordset &rs = *open.rs;
    rs.setLockEdits(false);
    std::shared_ptr<MyFields> fields = rs.Fields();
    const QString edit = QStringLiteral("IsEnabledForEdit");
    const QString view = QStringLiteral("IsEnabledForView");

    while (!rs.EOF_()) {
        const QString key = GlobalX::NullToText(fields->FValue(QStringLiteral("id")));
        db.EditRecord(rs);
        if (!definitions.Contains(key)) {
            // A nutrient the definitions no longer have is switched off.
            setFlag(*fields, edit, false);
            setFlag(*fields, view, false);
            db.UpdateRecord(rs);
        } else {
            const NutrientRef &n = definitions.Item(key);
            setFlag(*fields, edit, n->CanBeEnabled && !n->IsCalculated && n->IsEnabledForDB);
            setFlag(*fields, view, n->CanBeEnabled && n->IsEnabledForDB);
            db.UpdateRecord(rs);
            n->IsModified = false;
        }
        rs.MoveNext();
    }

    definitions.ForEach([&](const QString &, const NutrientRef &n) {
        if (!n->IsModified || !n->IsEnabledForDB)
            return;
        rs.AddNew();
        fields->Item(QStringLiteral("id"))->setValue(Variant(n->id));
        std::shared_ptr<MyField> name = fields->Item(QStringLiteral("Name"));
        name->setValue(fitted(*name, Variant(n->Name)));
        setFlag(*fields, edit, n->IsEnabledForDB && !n->IsCalculated);
        setFlag(*fields, view, n->IsEnabledForDB);
        db.UpdateRecord(rs);
        n->IsModified = false;
    });
}

} // namespace NutrientsDB

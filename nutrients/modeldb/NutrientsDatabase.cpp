// The per-database preparation of a nutrient collection, the copy of the
// definitions into the program database's table Nutrients, and the enablement
// commit.
#include "nutrients/modeldb/NutrientsDatabase.h"

#include "common/ProductVariant.h"
#include "common/TextConversions.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "data/access/TransactionScope.h"
#include "nutrients/model/NutrientChecks.h"
#include "nutrients/modeldb/ClosingGuard.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"
#include "nutrients/modeldb/RowColumns.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <optional>
#include <vector>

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

void copyText(RowColumns &target, RowColumns &source, const char *column)
{
    MyField &field = target.Field(column);
    field.setValue(fitted(field, source.Value(column)));
}

void copyValue(RowColumns &target, RowColumns &source, const char *column)
{
    target.Field(column).setValue(source.Value(column));
}

void setFlag(MyFields &fields, const QString &column, bool value)
{
    GlobalDBFunctions::SetFieldBoolean(*fields.Item(column), value);
}

// The columns the copy writes into a row that is already there (besides its id).
const std::vector<const char *> kCopiedColumns = {
    "Name",     "ShortName",    "Units",         "DisplayOrder",  "CanBeEnabled",  "IsRDI",
    "IsEnergy", "CanSetAsGoal", "INFOODSTagName", "IsEnergyRatio", "IsPMSFatRatio", "AltDisplayName",
};

// A stored value and the one the copy would store are the same value: texts
// letter for letter (a name whose capitals changed is copied), numbers and
// Yes/No values by what they hold, whatever form the engine read them in.
bool sameValue(const Variant &stored, const Variant &copy)
{
    if (stored.IsNull() || stored.IsEmpty() || copy.IsNull() || copy.IsEmpty())
        return (stored.IsNull() || stored.IsEmpty()) == (copy.IsNull() || copy.IsEmpty());
    const bool storedText = stored.Type() == VarType::String;
    const bool copyText = copy.Type() == VarType::String;
    if (storedText || copyText)
        return storedText && copyText && stored.ToString() == copy.ToString();
    if (stored.Type() == VarType::Boolean || copy.Type() == VarType::Boolean)
        return stored.ToBool() == copy.ToBool();
    if (stored.IsNumeric() && copy.IsNumeric())
        return stored.ToDouble() == copy.ToDouble();
    return stored == copy;
}

// The row being edited already holds, column by column, what it held before
// the copy was set into it.
bool holdsAlready(RowColumns &row, const std::vector<const char *> &columns, const QVector<Variant> &stored)
{
    row.StartRow();
    for (size_t i = 0; i < columns.size(); ++i)
        if (!sameValue(stored[qsizetype(i)], row.Value(columns[i])))
            return false;
    return true;
}

MyDatabase &databaseOf(MyRecordset &recordset)
{
    std::shared_ptr<MyDatabase> database = recordset.Database();
    if (!database)
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("No database is open."), QStringLiteral("Nutrients"));
    return *database;
}

// Copies the definitions into the rows of the table that differ from them, in
// one transaction begun at the first such row: a table already in line with
// the definitions is only read, so opening it takes no write lock and leaves
// the file as it was, also while another user reads or writes it. One
// transaction for all the rows: row by row, each save waiting for the disk, a
// new database's copy takes seconds, and a copy that fails half-way leaves the
// table as it was.
bool copyDefinitions(MyRecordset &definitions, MyRecordset &recordset)
{
    std::shared_ptr<MyFields> target = recordset.Fields();
    std::shared_ptr<MyFields> sourceFields = definitions.Fields();
    MyFields &source = *sourceFields;
    const bool copyDecimals =
        target->Exists(QStringLiteral("DecimalPlaces")) && source.Exists(QStringLiteral("DecimalPlaces"));
    std::vector<const char *> copied = kCopiedColumns;
    if (copyDecimals)
        copied.push_back("DecimalPlaces");
    // Each walk reads its columns in one order, row after row.
    RowColumns from(source), stored(*target), written(*target), compared(*target);
    // The database's rows by id, found in one walk: a search per definition
    // would read the whole table once for each of them.
    const QHash<int32_t, Variant> rowOfId = GlobalDBFunctions::BookmarksById(recordset, QStringLiteral("id"));
    std::optional<TransactionScope<MyDatabase>> transaction;
    for (; !definitions.EOF_(); definitions.MoveNext()) {
        from.StartRow();
        written.StartRow();
        const int32_t id = from.Value("id").ToInt32();
        const auto row = rowOfId.constFind(id);
        const bool adding = row == rowOfId.constEnd();
        QVector<Variant> before;
        if (adding) {
            recordset.AddNew();
        } else {
            recordset.setBookmark(row.value());
            stored.StartRow();
            for (const char *column : copied)
                before << stored.Value(column);
            recordset.Edit();
        }
        written.Field("id").setValue(Variant(id));
        copyText(written, from, "Name");
        copyText(written, from, "ShortName");
        copyText(written, from, "Units");
        copyValue(written, from, "DisplayOrder");
        copyValue(written, from, "CanBeEnabled");
        copyValue(written, from, "IsRDI");
        copyValue(written, from, "IsEnergy");
        copyValue(written, from, "CanSetAsGoal");
        written.Field("INFOODSTagName").setValue(Variant::Null());
        copyValue(written, from, "IsEnergyRatio");
        copyValue(written, from, "IsPMSFatRatio");
        copyText(written, from, "AltDisplayName");
        if (copyDecimals)
            copyValue(written, from, "DecimalPlaces");
        // The edit of a row that already holds the copy is dropped by the
        // next move; it writes nothing.
        if (adding || !holdsAlready(compared, copied, before)) {
            if (!transaction)
                transaction.emplace(databaseOf(recordset));
            recordset.Update();
        }
    }
    if (!transaction)
        return false;
    transaction->Commit();
    return true;
}

} // namespace

bool SyncDatabaseTable(const QString &path, MyRecordset &recordset)
{
    ClosingGuard open;
    open.db = OpenDefinitionsDatabase(path, OpenPurpose::Copying);
    if (!open.db)
        return false; // Cancel: the table stays as it is.
    open.rs = open.db->OpenRecordset(QStringLiteral("SELECT * FROM Nutrients"), RecordsetType::Dynaset, false);

    // Another user's lock is waited for as long as the engine waits for one,
    // also where the engine itself cannot wait (its read of this file already
    // begun, it is refused the write at once): the copy, rolled back, is made
    // again from the table as it now stands.
    QDeadlineTimer patience(DaoErrors::LockWaitMs);
    for (;;) {
        try {
            return copyDefinitions(*open.rs, recordset);
        } catch (const CxError &e) {
            if (!DaoErrors::IsAnotherUsersLock(e) || patience.hasExpired())
                throw;
        }
        QThread::msleep(100);
        recordset.Requery();
        open.rs->Requery();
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
    // The copy below reads the definitions file the load opened.
    std::optional<DefinitionsKeptOpen> kept;
    if (database->Updatable())
        kept.emplace();
    nutrients.Init(path, quickload);

    if (!GlobalDBFunctions::TableExists(*database, kTable))
        NutrientChecks::ReportAssert(QStringLiteral("NUT872871872"));

    // A database opened read-only keeps its table as it is; its choices are
    // still read below, as the session's closing skips its write-back for it.
    ClosingGuard copy;
    bool copyWroteNothing = false;
    if (database->Updatable()) {
        std::shared_ptr<MyTableDef> table = database->TableDefs()->Item(kTable);
        GlobalDBFunctions::AddBooleanField(*table, QStringLiteral("IsPublished"), false, true, false);
        copy.rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Nutrients"), 0);
        copyWroteNothing = !SyncDatabaseTable(path, *copy.rs);
    }

    {
        // A copy that wrote nothing has just read the table as it stands: its
        // rows are walked again rather than read a second time.
        ClosingGuard choices;
        if (copyWroteNothing && copy.rs->RecordCount() > 0)
            copy.rs->MoveFirst();
        else
            choices.rs = db.OpenRecordset(kTable, 0);
        MyRecordset &rs = choices.rs ? *choices.rs : *copy.rs;
        std::shared_ptr<MyFields> fieldsOfRow = rs.Fields();
        MyFields &row = *fieldsOfRow;
        const bool hasPublished = row.Exists(QStringLiteral("IsPublished"));
        const NutrientDictionary &definitions = nutrients.Definitions();
        RowColumns columns(row);
        while (!rs.EOF_()) {
            columns.StartRow();
            const QString key = GlobalX::NullToText(columns.Value("id"));
            if (definitions.Contains(key)) {
                const NutrientRef &n = definitions.Item(key);
                if (n->IsEnabledForDB)
                    NutrientChecks::ReportAssert(QStringLiteral("NUTS76273")); // one row per id
                const bool edit = GlobalX::ToBoolean(columns.Value("IsEnabledForEdit"), false);
                const bool view = GlobalX::ToBoolean(columns.Value("IsEnabledForView"), false);
                n->IsEnabledForDB = n->CanBeEnabled && (edit || view);
                n->ShowInSummaryView = GlobalX::ToBoolean(columns.Value("ShowInSummaryView"), false) && n->IsEnabledForDB;
                // A row without a value counts as published.
                n->IsPublished = hasPublished ? GlobalX::ToBoolean(columns.Value("IsPublished"), true) : true;
            }
            rs.MoveNext();
        }
    }
    if (copy.rs) {
        copy.rs->CloseRS();
        copy.rs.reset();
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

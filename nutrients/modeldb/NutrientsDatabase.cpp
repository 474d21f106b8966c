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

#include <cstring>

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

// A value as the copy compares it, in bytes: its kind, then what it holds.
void appendValue(QByteArray &out, const Variant &value)
{
    const auto kind = int16_t(value.Type());
    out.append(reinterpret_cast<const char *>(&kind), sizeof kind);
    if (value.IsNull() || value.IsEmpty())
        return;
    if (value.Type() == VarType::String) {
        const QString text = value.ToString();
        const auto size = int32_t(text.size());
        out.append(reinterpret_cast<const char *>(&size), sizeof size);
        out.append(reinterpret_cast<const char *>(text.constData()), qsizetype(text.size()) * 2);
        return;
    }
    if (value.IsNumeric() || value.Type() == VarType::Boolean) {
        const double number = value.ToDouble();
        out.append(reinterpret_cast<const char *>(&number), sizeof number);
        return;
    }
    const QString text = value.ToString();
    out.append(reinterpret_cast<const char *>(text.constData()), qsizetype(text.size()) * 2);
}

// The choices of one row of the database's table whose id is defined.
struct RowChoices {
    QString key;
    bool edit = false;
    bool view = false;
    bool summary = false;
    bool published = true;
};

// The walk of the database's table for its choices, with (when asked) a
// digest of what a copy compares and writes: every row's id and copied
// columns in table order, and each copied column's kind and size.
struct TableRead {
    std::vector<RowChoices> rows;
    QString digest;
};

TableRead readTable(MyRecordset &rs, const NutrientDictionary &definitions, bool withDigest)
{
    TableRead read;
    std::shared_ptr<MyFields> fieldsOfRow = rs.Fields();
    MyFields &row = *fieldsOfRow;
    const bool hasPublished = row.Exists(QStringLiteral("IsPublished"));
    std::vector<const char *> copied = kCopiedColumns;
    copied.push_back("DecimalPlaces");
    // A table without a column the copy writes gets no digest: the copy meets
    // what it meets every time.
    for (auto column = copied.begin(); withDigest && column != copied.end(); ++column)
        if (!row.Exists(QString::fromLatin1(*column)) && std::strcmp(*column, "DecimalPlaces") != 0)
            withDigest = false;
    if (withDigest && !row.Exists(QStringLiteral("DecimalPlaces")))
        copied.pop_back();
    QByteArray bytes;
    if (withDigest) {
        for (const char *column : copied) {
            std::shared_ptr<MyField> field = row.Item(QString::fromLatin1(column));
            const auto type = field->FType();
            const int32_t shape[2] = {int32_t(type), type == DaoType::Text ? field->Size() : 0};
            bytes.append(column);
            bytes.append(reinterpret_cast<const char *>(shape), sizeof shape);
        }
        bytes.reserve(64 * 1024);
    }
    RowColumns columns(row);
    while (!rs.EOF_()) {
        columns.StartRow();
        const Variant id = columns.Value("id");
        if (withDigest) {
            appendValue(bytes, id);
            for (const char *column : copied)
                appendValue(bytes, columns.Value(column));
        }
        const QString key = GlobalX::NullToText(id);
        if (definitions.Contains(key)) {
            RowChoices choices;
            choices.key = key;
            choices.edit = GlobalX::ToBoolean(columns.Value("IsEnabledForEdit"), false);
            choices.view = GlobalX::ToBoolean(columns.Value("IsEnabledForView"), false);
            choices.summary = GlobalX::ToBoolean(columns.Value("ShowInSummaryView"), false);
            // A row without a value counts as published.
            choices.published = hasPublished ? GlobalX::ToBoolean(columns.Value("IsPublished"), true) : true;
            read.rows.push_back(std::move(choices));
        }
        rs.MoveNext();
    }
    if (withDigest) {
        // Two hashes of the bytes under different seeds, and their length: a
        // change to the table that keeps all three is not to be met by chance.
        // A digest made another way (another build, another machine) only
        // makes one more copy.
        const size_t first = qHashBits(bytes.constData(), size_t(bytes.size()), size_t(0x9E3779B97F4A7C15ull));
        const size_t second = qHashBits(bytes.constData(), size_t(bytes.size()), size_t(0xC2B2AE3D27D4EB4Full));
        read.digest = QStringLiteral("%1.%2.%3")
                          .arg(qulonglong(first), 16, 16, QLatin1Char('0'))
                          .arg(qulonglong(second), 16, 16, QLatin1Char('0'))
                          .arg(bytes.size());
    }
    return read;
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

    const NutrientDictionary &definitions = nutrients.Definitions();
    // A database opened read-only keeps its table as it is; its choices are
    // still read below, as the session's closing skips its write-back for it.
    ClosingGuard copy;
    bool copyWroteNothing = false;
    std::optional<TableRead> read;
    QString definitionsState, keptState;
    if (database->Updatable()) {
        std::shared_ptr<MyTableDef> table = database->TableDefs()->Item(kTable);
        GlobalDBFunctions::AddBooleanField(*table, QStringLiteral("IsPublished"), false, true, false);
        copy.rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Nutrients"), 0);
        // The same definitions file and a table holding, column for column,
        // what it held when the last copy from that file ended: a copy now
        // would write what the rows already hold, so none is made.
        definitionsState = DefinitionsFileState(path);
        if (!definitionsState.isEmpty()) {
            keptState = db.KeptCopyState();
            if (keptState.startsWith(definitionsState)) {
                try {
                    read = readTable(*copy.rs, definitions, true);
                } catch (const CxError &) {
                    // The copy meets whatever the walk met, as it always did.
                    read.reset();
                }
                if (read && (read->digest.isEmpty() || keptState != definitionsState + read->digest))
                    read.reset();
                if (!read && copy.rs->RecordCount() > 0)
                    copy.rs->MoveFirst();
            }
        }
        if (!read)
            copyWroteNothing = !SyncDatabaseTable(path, *copy.rs);
        else
            copyWroteNothing = true;
    }

    if (!read) {
        // A copy that wrote nothing has just read the table as it stands: its
        // rows are walked again rather than read a second time.
        ClosingGuard choices;
        if (copyWroteNothing && copy.rs->RecordCount() > 0)
            copy.rs->MoveFirst();
        else
            choices.rs = db.OpenRecordset(kTable, 0);
        read = readTable(choices.rs ? *choices.rs : *copy.rs, definitions, database->Updatable());
    }
    for (const RowChoices &row : read->rows) {
        const NutrientRef &n = definitions.Item(row.key);
        if (n->IsEnabledForDB)
            NutrientChecks::ReportAssert(QStringLiteral("NUTS76273")); // one row per id
        n->IsEnabledForDB = n->CanBeEnabled && (row.edit || row.view);
        n->ShowInSummaryView = row.summary && n->IsEnabledForDB;
        n->IsPublished = row.published;
    }
    if (!definitionsState.isEmpty() && !read->digest.isEmpty() && definitionsState + read->digest != keptState)
        db.KeepCopyState(definitionsState + read->digest);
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

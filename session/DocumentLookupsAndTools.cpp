// The remaining single-column lookups of a document or folder and their writers,
// the settings of the Properties table that windows and publishers read, the
// packing of the database into a cabinet, the wizard-template test, the entry
// points of the food-table importers and a few table and row utilities.
#include "session/DBClass.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/WindowPlacement.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "session/CabinetSetup.h"
#include "session/Importers.h"

#include <cstdlib>

namespace {

// Reads and writes single values of documents, folders and the Properties table, and builds,
// copies and packs larger pieces around them. Most lookups go through lookupValue, which asks the
// engine anew at each call, while the local-document and region settings come from mRSProperties,
// the recordset the session keeps. Writers open a recordset of their own and follow one order:
// edit, set the field, update, close. Nearly everything needs an open database, since
// requireOpenDatabase throws ObjectNotSet otherwise. CreateCABFile is the one routine that closes
// the session's database and opens it again.
std::shared_ptr<MyField> field(MyRecordset &rs, const QString &name)
{
    return rs.Fields()->Item(Variant(name));
}

void importFoodTable(FoodTableKind kind, QObject *owner, DBClass &session, const std::shared_ptr<MyDatabase> &source)
{
    // The form is loaded for this one import and gone when it returns.
    if (auto form = InstalledFoodTableImporters().NewFoodTableImportForm(kind))
        form->Import(owner, session, source);
}

} // namespace

// Column and table go into the SQL text as they are, so they must be plain identifiers, as the
// literals passed by the callers here are. The two ways of having no value stay apart: no row with
// this id leaves the result Empty, a row with nothing in the column gives Null. Callers that turn
// the result into a number test for both first.
Variant DBClass::lookupValue(const QString &column, const QString &table, int32_t id)
{
    auto rs = requireOpenDatabase()->OpenRecordset(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                                                QStringLiteral(" WHERE ID=") + QString::number(id) + QLatin1Char(';'),
                                            RecordsetType::Dynaset, false);
    Variant value;
    if (!rs->EOF_())
        value = rs->FValue(column);
    // The value was taken out before this, because a closed recordset has no current row to read.
    rs->CloseRS();
    return value;
}

QString DBClass::DocUserId(int32_t id)
{
    return GlobalX::NullToText(lookupValue(QStringLiteral("SourceId"), QStringLiteral("Documents"), id));
}

QString DBClass::DocUserId2(int32_t id)
{
    return GlobalX::NullToText(lookupValue(QStringLiteral("SourceId2"), QStringLiteral("Documents"), id));
}

int16_t DBClass::DocRecallPass(int32_t id)
{
    const Variant pass = lookupValue(QStringLiteral("RecallPass"), QStringLiteral("Documents"), id);
    // A missing document and one without a pass both count as pass 0.
    if (pass.IsEmpty() || pass.IsNull())
        return 0;
    // The sign is dropped, so a stored -2 and a stored 2 both answer 2.
    return static_cast<int16_t>(std::abs(pass.ToInt16()));
}

int32_t DBClass::DocFolderID(int32_t id)
{
    const Variant folder = lookupValue(QStringLiteral("FolderId"), QStringLiteral("Documents"), id);
    // -1 stands for no folder, whether the document is missing or its FolderId is null; a stored 0
    // is returned as 0.
    return folder.IsEmpty() || folder.IsNull() ? -1 : folder.ToInt32();
}

// A missing document is reported as fatal here, whereas writeFolderFlag passes over a missing
// folder without a word.
void DBClass::setDocFolderID(int32_t id, int32_t folderId)
{
    auto rs = requireOpenDatabase()->OpenRecordset(QStringLiteral("SELECT FolderId FROM Documents WHERE ID=") +
                                                QString::number(id) + QLatin1Char(';'),
                                            RecordsetType::Dynaset, false);
    if (rs->EOF_()) {
        rs->CloseRS();
        WER::ReportFatal(QStringLiteral("DBC92839821"));
        return;
    }
    // Edit has to come before the assignment and Update after it: the engine accepts a new value
    // only in a row being edited, and drops the change if the recordset closes without Update.
    rs->Edit();
    field(*rs, QStringLiteral("FolderId"))->setValue(Variant(folderId));
    rs->Update();
    rs->CloseRS();
}

// Answers the icon in the document's own row, or -1 for none. DocIcon differs: it follows
// BasedOnTemplateID and answers the icon of the template.
int32_t DBClass::DocOwnIcon(int32_t id)
{
    const Variant icon = lookupValue(QStringLiteral("Icon"), QStringLiteral("Documents"), id);
    return icon.IsEmpty() || icon.IsNull() ? -1 : icon.ToInt32();
}

bool DBClass::FolderIsPublished(int32_t folderId)
{
    return GlobalX::ToBoolean(lookupValue(QStringLiteral("IsPublished"), QStringLiteral("Folders"), folderId), false);
}

bool DBClass::FolderIsPublishedForLabels(int32_t folderId)
{
    return GlobalX::ToBoolean(lookupValue(QStringLiteral("IsPublishedForLabels"), QStringLiteral("Folders"), folderId),
                              false);
}

namespace {

// The column is chosen by name after the row is opened, which lets both published flags share this
// routine. It must be a column of Folders, or the field lookup fails. A folder id that matches
// nothing changes nothing.
void writeFolderFlag(MyDatabase &db, int32_t folderId, const QString &column, bool value)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Folders WHERE ID=") + QString::number(folderId) +
                                   QLatin1Char(';'),
                               RecordsetType::Dynaset, false);
    if (!rs->EOF_()) {
        rs->Edit();
        field(*rs, column)->setValue(Variant(value));
        rs->Update();
    }
    rs->CloseRS();
}

} // namespace

void DBClass::setFolderIsPublished(int32_t folderId, bool value)
{
    writeFolderFlag(*requireOpenDatabase(), folderId, QStringLiteral("IsPublished"), value);
}

void DBClass::setFolderIsPublishedForLabels(int32_t folderId, bool value)
{
    writeFolderFlag(*requireOpenDatabase(), folderId, QStringLiteral("IsPublishedForLabels"), value);
}

QString DBClass::SenderEmailAddress()
{
    auto rs = requireOpenDatabase()->OpenRecordset(QStringLiteral("Properties"), RecordsetType::Dynaset, false);
    // The settings are read from the first row of Properties. An empty table is reported, and the
    // caller then gets an empty address.
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBP897897"));
    QString address;
    if (!rs->EOF_())
        address = GlobalDBFunctions::FieldString(*field(*rs, QStringLiteral("SenderEmailAddress")), {});
    rs->CloseRS();
    return address;
}

void DBClass::setSenderEmailAddress(const QString &address)
{
    auto rs = requireOpenDatabase()->OpenRecordset(QStringLiteral("Properties"), RecordsetType::Dynaset, false);
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBP897897"));
    // With no row to edit the address is not stored; a row is never added here.
    if (!rs->EOF_()) {
        rs->Edit();
        GlobalDBFunctions::SetFieldString(*field(*rs, QStringLiteral("SenderEmailAddress")), address);
        rs->Update();
    }
    rs->CloseRS();
}

namespace {

// Throws when the session keeps no Properties recordset, so the settings below cannot be asked for
// before a database is open. IsPostInterviewProcessingDatabase2 answers false in the same
// situation.
Variant keptSetting(const std::shared_ptr<MyRecordset> &properties, const QString &column)
{
    if (!properties)
        throw CxError(CxErr::ObjectNotSet);
    return properties->FValue(column);
}

} // namespace

bool DBClass::IsCreateLocalDocsFromFoods()
{
    return GlobalX::ToBoolean(keptSetting(mRSProperties, QStringLiteral("IsCreateLocalDocsFromFoods")), false);
}

int32_t DBClass::DefaultLocalDocsFolder()
{
    // -1 is the default, in line with DocFolderID, where it also means no folder.
    return GlobalX::LongOrDefault(keptSetting(mRSProperties, QStringLiteral("DefaultLocalDocFolder")), -1);
}

int32_t DBClass::DefaultLocalDocsTemplate()
{
    return GlobalX::LongOrDefault(keptSetting(mRSProperties, QStringLiteral("DefaultLocalDocTemplate")), -1);
}

namespace {

// The system's country code is used only when nothing is stored. A stored 0 counts as a value and
// is returned as 0.
int16_t regionOrCountryCode(const Variant &value)
{
    return value.IsNull() || value.IsEmpty() ? Win32API::GetCountryCode() : value.ToInt16();
}

} // namespace

int16_t DBClass::DataSourcePublishingRegion()
{
    return regionOrCountryCode(keptSetting(mRSProperties, QStringLiteral("DatasourcePublishingRegion")));
}

int16_t DBClass::FoodSelectionsRegion()
{
    return regionOrCountryCode(keptSetting(mRSProperties, QStringLiteral("FoodSelectionsRegion")));
}

// The edit goes through the session's EditRecord and UpdateRecord, not the recordset's own Edit
// and Update as in setSenderEmailAddress.
void DBClass::setDataSourcePublishingRegion(int16_t region)
{
    auto rs = OpenRecordset(QStringLiteral("Properties"));
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBC9893493"));
    if (!rs->EOF_()) {
        EditRecord(*rs);
        field(*rs, QStringLiteral("DatasourcePublishingRegion"))->setValue(Variant(region));
        UpdateRecord(*rs);
    }
    rs->CloseRS();
}

void DBClass::setFoodSelectionsRegion(int16_t region)
{
    auto rs = OpenRecordset(QStringLiteral("Properties"));
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBC9893493"));
    if (!rs->EOF_()) {
        EditRecord(*rs);
        field(*rs, QStringLiteral("FoodSelectionsRegion"))->setValue(Variant(region));
        UpdateRecord(*rs);
    }
    rs->CloseRS();
}

// Packs the open database file into a cabinet. The file is closed first, because the engine
// compacts only a file that is not in use, then compacted, packed and opened again. A failed
// compaction lets the user choose: No skips the packing, Yes packs the file as it is. Either way,
// and also after an engine error while packing, control reaches the reopening at the end.
void DBClass::CreateCABFile(const QString &cabfilepath)
{
    // A copy is kept because the path is still needed after CloseDB, for compacting and for
    // reopening.
    const QString path = mDatabasePath;
    // The comparison ignores case, so "data.cxz" and "data.CXZ" both trip it.
    WER::ReportAssert(GlobalX::FileExtension(path).compare(QLatin1String("CXZ"), Qt::CaseInsensitive) != 0,
                      QStringLiteral("DBC8272387873"));
    std::unique_ptr<CabinetSetup> cabinet = InstalledHelpAndInstallation().NewCabinetSetup();
    cabinet->AddDatabaseFile(path);
    cabinet->setcabfilepath(cabfilepath);
    CloseDB(false);
    bool build = true;
    try {
        CompactDatabaseFile(path, 0);
    } catch (const CxError &) {
        build = GlobalX::AskYesNo(QStringLiteral("Unable to compacxt database. Continue?"));
    }
    if (build) {
        try {
            cabinet->BuildCabinet();
        } catch (const CxError &e) {
            GlobalX::InformationBox(QStringLiteral("Unable to create cabinet.\r\n") + e.Description());
        }
    }
    // OpenDb1 reports its outcome through this flag, which starts as false so that an untouched
    // flag counts as not opened.
    bool opened = false;
    OpenDb1(path, opened, false);
    WER::ReportAssert(opened, QStringLiteral("DBCC5452"));
}

// A document is a wizard when its name starts with "@": "@Menu" is one, "Menu@" is not. The first
// call brings the row into the kept attributes, so DocName finds it there without a second query.
// For an unknown id the && skips DocName, which would search the table again.
bool DBClass::IsDocWizard(int32_t id)
{
    const bool exists = findDocumentAttributes(id) != nullptr;
    WER::ReportAssert(exists, QStringLiteral("DBCC92849828"));
    return exists && DocName(id).startsWith(QLatin1Char('@'));
}

// This and the two importers below differ only in the kind they pass. If the installed importers
// supply no form for that kind, the call returns without importing or reporting anything.
void DBClass::ImportFromUSDAStandardReferenceDB(QObject *owner, const std::shared_ptr<MyDatabase> &source)
{
    importFoodTable(FoodTableKind::USDAStandardReference, owner, *this, source);
}

void DBClass::ImportFromImportPellago(QObject *owner, const std::shared_ptr<MyDatabase> &source)
{
    importFoodTable(FoodTableKind::Pellago, owner, *this, source);
}

void DBClass::ImportFromNuttabDB(QObject *owner, const std::shared_ptr<MyDatabase> &source)
{
    importFoodTable(FoodTableKind::Nuttab, owner, *this, source);
}

namespace {

// One column of a table to be made. A size of 0 means that no size is passed to the engine, and a
// null defaultValue that the column gets no default.
struct ChecklistField {
    const char *name;
    int32_t type;
    int32_t size;
    const char *defaultValue;
    bool autoNumber;
};

} // namespace

void DBClass::CreateChecklistTables()
{
    // In a key text "+" means ascending and ";" separates the columns. Names in an Access database
    // ignore case, so ClID finds the column CLID.
    const struct {
        const char *table;
        std::vector<ChecklistField> fields;
        const char *key;
    } tables[] = {
        {"CheckLists",
         {{"CLID", DaoType::Long, 0, nullptr, true},
          {"CLType", DaoType::Text, 1, nullptr, false},
          {"Name", DaoType::Text, 50, nullptr, false}},
         "+ClID"},
        {"CheckListNodes",
         {{"CLID", DaoType::Long, 0, nullptr, true},
          {"Seq", DaoType::Integer, 0, "0", false},
          {"Level", DaoType::Integer, 0, "0", false},
          {"FullName", DaoType::Text, 50, nullptr, false},
          {"Description", DaoType::Text, 255, nullptr, false},
          {"ShortName", DaoType::Text, 50, nullptr, false},
          {"PathName", DaoType::Text, 255, nullptr, false},
          {"FoodID", DaoType::Long, 0, nullptr, false},
          {"IsPass1", DaoType::Boolean, 0, "False", false}},
         "+ClID;+Seq"},
    };
    auto db = requireOpenDatabase();
    for (const auto &t : tables) {
        // Each table is looked for by its own name, so a missing second table is
        // made even when the first exists.
        if (TableExists(QString::fromLatin1(t.table)))
            continue;
        auto def = db->CreateTableDef(QString::fromLatin1(t.table));
        for (const ChecklistField &f : t.fields) {
            // Name, with size 50, passes 50; Seq, with size 0, passes an Empty Variant.
            auto column = def->CreateField(QString::fromLatin1(f.name), Variant(f.type),
                                           f.size > 0 ? Variant(f.size) : Variant());
            // The flag is added with OR to keep the attributes that CreateField has already set.
            if (f.autoNumber)
                column->setAttributes(static_cast<int16_t>(column->Attributes() | DaoAttr::AutoIncrField));
            // Only text columns have this setting. With it off, an empty string is refused, while
            // null is still accepted because the column is not required.
            if (f.type == DaoType::Text)
                column->setAllowZeroLength(false);
            column->setRequired(false);
            if (f.defaultValue)
                column->setDefaultvalue(Variant(QString::fromLatin1(f.defaultValue)));
            // The column is appended after its properties are set, since the engine fixes several
            // of them, such as the attributes, once a field belongs to a table.
            def->Fields()->Append(column);
        }
        // The index names columns, so it is built after they are all in the definition. In
        // CheckListNodes it is the pair of CLID and Seq that must be unique, not either column
        // alone.
        auto key = def->CreateIndex(QStringLiteral("PrimaryKey"));
        key->setFields(QString::fromLatin1(t.key));
        key->setPrimary(true);
        key->setUnique(true);
        key->setRequired(true);
        def->Indexes()->Append(key);
        // Only this step creates the table in the database; until then the definition exists in
        // memory.
        AppendTableDef(def);
    }
}

// An engine error is not passed on to the caller. It becomes an assertion whose code ends in the
// error number, so error 3010 gives "DBC87487-3010"; in developer mode it is dropped silently. A
// caller that must know whether the table exists has to check for itself, for example with
// TableExists.
void DBClass::AppendTableDef(const std::shared_ptr<MyTableDef> &tabledef)
{
    try {
        requireOpenDatabase()->TableDefs()->Append(tabledef);
    } catch (const CxError &e) {
        if (!DebugMod::DeveloperMode)
            WER::ReportAssert(false, QStringLiteral("DBC87487-") + QString::number(e.Number()));
    }
}

// Duplicates one row of Documents under a new id and name, matching columns by name and not by
// position. A column the target lacks is skipped quietly; any other engine error is reported and
// the loop goes on with the next column.
void DBClass::CopyDocumentRow(int32_t sourceId, int32_t newId, const QString &newName)
{
    auto db = requireOpenDatabase();
    auto source = db->OpenRecordset(QStringLiteral("SELECT * FROM DOCUMENTS WHERE ID=") + QString::number(sourceId),
                                    RecordsetType::Dynaset, false);
    auto target = db->OpenRecordset(QStringLiteral("Documents"), RecordsetType::Dynaset, false);
    target->AddNew();
    auto fields = source->Fields();
    const int16_t count = fields->count();
    for (int16_t i = 0; i < count; ++i) {
        auto from = fields->Item(Variant(int32_t(i)));
        try {
            field(*target, from->name())->setValue(from->value());
        } catch (const CxError &e) {
            if (e.Number() != DaoErr::ItemNotFound)
                WER::ReportFatal(QStringLiteral("DBC9439483"));
        }
    }
    // ID and Name are set after the loop because it has just copied the source's own values into
    // them; set earlier, they would be overwritten.
    field(*target, QStringLiteral("ID"))->setValue(Variant(newId));
    field(*target, QStringLiteral("Name"))->setValue(Variant(newName));
    target->Update();
    target->CloseRS();
    source->CloseRS();
}

// Turns columns into rows. The first source column is the key, and each further column gives one
// target row of key, column name and value. A source row 7 with A=1 and B=2 becomes (7, "A", 1)
// and (7, "B", 2). The target query must therefore select its key, name and value columns in that
// order.
void DBClass::CopyFieldsAsRows(const QString &sourceQuery, const QString &targetQuery)
{
    auto db = requireOpenDatabase();
    auto source = db->OpenRecordset(sourceQuery, RecordsetType::Dynaset, false);
    auto target = db->OpenRecordset(targetQuery, RecordsetType::Dynaset, false);
    for (; !source->EOF_(); source->MoveNext()) {
        auto fields = source->Fields();
        const Variant key = fields->Item(Variant(int32_t(0)))->value();
        // Counting starts at 1 because column 0 is the key. A source with one column writes
        // nothing, and null values still get their row, so 3 rows of 5 columns make 12 target
        // rows.
        for (int16_t i = 1; i < fields->count(); ++i) {
            auto from = fields->Item(Variant(int32_t(i)));
            target->AddNew();
            auto into = target->Fields();
            into->Item(Variant(int32_t(0)))->setValue(key);
            into->Item(Variant(int32_t(1)))->setValue(Variant(from->name()));
            into->Item(Variant(int32_t(2)))->setValue(from->value());
            target->Update();
        }
    }
    source->CloseRS();
    target->CloseRS();
}

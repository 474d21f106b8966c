// The steps from version 6 to 14: the document history, the folder ids rebuilt
// as a plain key with their values, the ingredient, server, label and interview
// fields, the document-library tables and the enabled measures. A step that
// makes a table holding rows anew carries those rows into the new table, and
// names to the user any row the new form cannot take.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/ProgramFolders.h"
#include "common/ShellServices.h"
#include "common/TextConversions.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "session/SchemaSteps.h"

using namespace SchemaSteps;
using GlobalDBFunctions::TableFieldExists;

namespace {

const QString kDocuments = QStringLiteral("Documents");

// A name no table has, for a table being rebuilt.
QString freeTableName(DBClass &session, const QString &stem)
{
    // For the stem DocHistory the first try is DocHistoryOld; if a table has that name,
    // DocHistoryOld2 follows, then DocHistoryOld3, until TableExists finds none.
    QString name = stem + QStringLiteral("Old");
    for (int serial = 2; session.TableExists(name); ++serial)
        name = stem + QStringLiteral("Old") + QString::number(serial);
    return name;
}

} // namespace

// Copies every row of one table into another, field by field for the fields
// both have (less the omitted ones), one row at a time, so that a row the new
// table refuses is counted and the others still arrive.
int DBClass::carryRows(const QString &from, const QString &to, const QStringList &omittedColumns,
                       const QString &orderBy, QStringList &refusals)
{
    auto source = TableDef(*mDB, from);
    auto target = TableDef(*mDB, to);
    QStringList columns;
    auto sourceFields = source->Fields();
    for (int i = 0; i < sourceFields->count(); ++i) {
        const QString name = sourceFields->Item(Variant(int32_t(i)))->name();
        // Fields are paired by name. One that the new table lacks is dropped without an entry in
        // refusals, which holds refused rows only.
        if (omittedColumns.contains(name, Qt::CaseInsensitive) || !TableFieldExists(*target, name))
            continue;
        // The new table's spelling of the name is the one kept, and it serves both for the INSERT
        // and for reading the source rows.
        const QString targetName = target->Fields()->Item(Variant(name))->name();
        // A field the engine numbers itself is not written, so the carried rows take new numbers
        // in the order they are inserted.
        if (target->Fields()->Item(Variant(name))->Attributes() & DaoAttr::AutoIncrField)
            continue;
        columns << targetName;
    }
    // Without a shared column there is no INSERT to build: nothing is copied and nothing counts as
    // refused.
    if (columns.isEmpty())
        return 0;
    // Columns Id and Name give INSERT INTO [T] ([Id],[Name]) VALUES (?,?). The marks are filled by
    // position, so the values of a row must be gathered in the same order as columns. The brackets
    // let a name hold spaces or be a reserved word.
    QStringList marks;
    QStringList bracketed;
    for (const QString &c : columns) {
        marks << QStringLiteral("?");
        bracketed << QLatin1Char('[') + c + QLatin1Char(']');
    }
    const QString insert = QStringLiteral("INSERT INTO [") + to + QStringLiteral("] (") + bracketed.join(QLatin1Char(',')) +
                           QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    QString select = QStringLiteral("SELECT * FROM [") + from + QLatin1Char(']');
    // The order is asked for only if the source has that field; naming a missing one would make
    // the whole SELECT fail, not just lose the sorting.
    if (!orderBy.isEmpty() && TableFieldExists(*source, orderBy))
        select += QStringLiteral(" ORDER BY [") + orderBy + QLatin1Char(']');
    auto rs = OpenRecordset(select, RecordsetType::Snapshot);
    int copied = 0;
    while (!rs->EOF_()) {
        QVector<Variant> values;
        values.reserve(columns.size());
        for (const QString &c : columns)
            values << rs->FValue(c);
        // The try sits inside the loop so that a refusal costs one row. Errors from opening or
        // reading the source are not caught here and end the upgrade run.
        try {
            mDB->Execute(insert, Variant(int32_t(128)), values);
            ++copied;
        } catch (const CxError &e) {
            refusals << e.Description();
        }
        rs->MoveNext();
    }
    rs->CloseRS();
    return copied;
}

// Makes a table anew in its declared form and carries its rows across.
void DBClass::recreateKeepingRows(const QString &tableName, const QStringList &omittedColumns)
{
    if (!TableExists(tableName)) {
        CreateDeclaredTable(*mDB, tableName, 19);
        return;
    }
    // The old table must give up its name before the new one can be created under it. It stays
    // under the held name until its rows are across.
    const QString held = freeTableName(*this, tableName);
    TableDef(*mDB, tableName)->setName(held);
    CreateDeclaredTable(*mDB, tableName, 19);
    QStringList refusals;
    carryRows(held, tableName, omittedColumns, QString(), refusals);
    // Refused rows disappear with the held table. In the upgraded file nothing is left of them but
    // the note below, which UpgradeDatabase shows at the end together with the name of the backup.
    mDB->TableDefs()->Delete(held);
    if (!refusals.isEmpty())
        noteForUser(QStringLiteral("%1 row(s) of the table %2 could not be kept in its new form: %3")
                        .arg(refusals.size())
                        .arg(tableName, refusals.join(QStringLiteral("; "))));
}

// Runs its parts in a fixed order and stores version 7 last. An engine error in any part travels
// up to UpgradeDatabase, which removes the working copy, so a half-done step never reaches the
// user's database.
void DBClass::UpgradeFromVersion6(bool &success)
{
    (void)success;
    auto foods = TableDef(*mDB, QStringLiteral("DocFoods"));
    // Description is the last of the three fields added, so finding it is taken to mean that
    // NodeID and Level are there too.
    if (!TableFieldExists(*foods, QStringLiteral("Description"))) {
        GlobalDBFunctions::AddLongField(*foods, QStringLiteral("NodeID"), true, false, Variant(false));
        GlobalDBFunctions::AddIntegerField(*foods, QStringLiteral("Level"), Variant(true), false, false);
        GlobalDBFunctions::AddTextField(*foods, QStringLiteral("Description"), QString(),
                                        static_cast<int16_t>(DeclaredField(QStringLiteral("DocFoods"),
                                                                           QStringLiteral("Description"))
                                                                 .size),
                                        true, false);
    }
    FixDocFoodItemsGridColsBug(false);
    RebuildFoldersId();
    CreateDocHistoryTable();
    SwitchReferenceValuesFile();
    SetDBVersion(*mDB, 7);
}

void DBClass::UpgradeFromVersion7(bool &success)
{
    (void)success;
    auto documents = TableDef(*mDB, kDocuments);
    if (!TableFieldExists(*documents, QStringLiteral("IngredientType")))
        GlobalDBFunctions::AddIntegerField(*documents, QStringLiteral("IngredientType"), Variant::Null(), true, false);
    SetDBVersion(*mDB, 8);
}

void DBClass::UpgradeFromVersion8(bool &success)
{
    (void)success;
    auto properties = TableDef(*mDB, QStringLiteral("Properties"));
    // ServerURL is added after DBGuid, so its presence stands for both.
    if (!TableFieldExists(*properties, QStringLiteral("ServerURL"))) {
        properties->Fields()->Append(properties->CreateField(QStringLiteral("DBGuid"), Variant(DaoType::GUID)));
        GlobalDBFunctions::AddTextField(*properties, QStringLiteral("ServerURL"), QString(), 255, false, false);
    }
    SetDBVersion(*mDB, 9);
}

void DBClass::UpgradeFromVersion9(bool &success)
{
    (void)success;
    auto documents = TableDef(*mDB, kDocuments);
    // IngredientGroups ends the list handed to AddDeclared and stands for all four fields.
    if (!TableFieldExists(*documents, QStringLiteral("IngredientGroups")))
        AddDeclared(*documents, kDocuments,
                    {QStringLiteral("AdditiveClassName"), QStringLiteral("ReconstitutionRatio"),
                     QStringLiteral("DeclarationGroup"), QStringLiteral("IngredientGroups")});
    // An older history table gives way to DocHistory; its rows come along.
    if (TableExists(QStringLiteral("DocumentHistory")))
        CreateDocHistoryTable(QStringLiteral("DocumentHistory"));
    // This call needs no test around it, since it checks each of its fields itself.
    AddRecallPassAndDOBFields();
    WidenDocFoodsQty();
    CreateLabelInfoTables(*mDB, false);
    SetDBVersion(*mDB, 10);
}

void DBClass::UpgradeFromVersion10(bool &success)
{
    (void)success;
    auto documents = TableDef(*mDB, kDocuments);
    // The one test covers three fields: FirstName is added last, after InterviewType and
    // InterviewScript.
    if (!TableFieldExists(*documents, QStringLiteral("FirstName"))) {
        GlobalDBFunctions::AddIntegerField(*documents, QStringLiteral("InterviewType"), Variant::Null(), true, false);
        GlobalDBFunctions::AddIntegerField(*documents, QStringLiteral("InterviewScript"), Variant::Null(), true, false);
        GlobalDBFunctions::AddTextField(*documents, QStringLiteral("FirstName"), QString(), 50, true, false);
    }
    SetDBVersion(*mDB, 11);
}

void DBClass::UpgradeFromVersion11(bool &success)
{
    success = false;
    // The tables do not change between versions 11 and 12. The number must still move, or
    // requireAtLeast(12) in runUpgradeChain would throw.
    SetDBVersion(*mDB, 12);
    success = true;
}

void DBClass::UpgradeFromVersion12(bool &success)
{
    (void)success;
    WER::ReportAssert(DBVersion(*mDB) == 12, QStringLiteral("DBC83821837"));
    // An empty list omits nothing by name, so every field that both forms share is carried, except
    // those the engine numbers.
    recreateKeepingRows(QStringLiteral("DocPIFInfo"), {});
    recreateKeepingRows(QStringLiteral("NewPIFDocuments"), {});
    // The site password is not carried: no password is kept in the database.
    recreateKeepingRows(QStringLiteral("PIFConfigurations"), {QStringLiteral("SPSitePassword")});
    // The version is read again and written only when below 13, so this line can raise the number
    // but not lower it.
    if (DBVersion(*mDB) < 13)
        SetDBVersion(*mDB, 13);
}

void DBClass::UpgradeFromVersion13(bool &success)
{
    (void)success;
    WER::ReportAssert(DBVersion(*mDB) == 13, QStringLiteral("DBC83821837"));
    // A table that is already there is left alone, with its rows.
    if (!TableExists(QStringLiteral("EnabledMeasures")))
        CreateDeclaredTable(*mDB, QStringLiteral("EnabledMeasures"), 14);
    SetDBVersion(*mDB, 14);
}

// Sets the present history aside, creates DocHistory anew, carries the old rows in, then makes
// sure each document's current version has a history row. Both step 6 and step 9 call it, so it
// has to work on a database where DocHistory already exists; step 9 also names an older table to
// take in.
void DBClass::CreateDocHistoryTable(const QString &olderHistoryTable)
{
    auto documents = TableDef(*mDB, kDocuments);
    // Documents that have no value in this field are given one further down, before the history is
    // completed.
    if (!TableFieldExists(*documents, QStringLiteral("VersionGUID")))
        GlobalDBFunctions::AddField(*documents, QStringLiteral("VersionGUID"), Variant(QStringLiteral("GenGUID()")),
                                    DaoType::GUID, false);

    // The history held so far is carried into the new table, oldest first.
    QStringList sources;
    // Renaming frees the name DocHistory for the table created below; the renamed table becomes
    // the first source.
    if (TableExists(QStringLiteral("DocHistory"))) {
        const QString held = freeTableName(*this, QStringLiteral("DocHistory"));
        TableDef(*mDB, QStringLiteral("DocHistory"))->setName(held);
        sources << held;
    }
    if (!olderHistoryTable.isEmpty() && TableExists(olderHistoryTable))
        sources << olderHistoryTable;
    WER::ReportAssert(!TableExists(QStringLiteral("DocHistory")), QStringLiteral("DBC76236"));
    CreateDeclaredTable(*mDB, QStringLiteral("DocHistory"), 7);
    QStringList refusals;
    for (const QString &source : sources) {
        // RevNum is used to sort but is not copied: rows arrive in their old revision order
        // without their old numbers. A source is deleted once it has been read through, even if
        // some of its rows were refused.
        carryRows(source, QStringLiteral("DocHistory"), {QStringLiteral("RevNum")}, QStringLiteral("RevNum"), refusals);
        mDB->TableDefs()->Delete(source);
    }
    if (!refusals.isEmpty())
        noteForUser(QStringLiteral("%1 document history row(s) could not be kept: %2")
                        .arg(refusals.size())
                        .arg(refusals.join(QStringLiteral("; "))));

    // Each document needs a value before the INSERT below. In SQL a comparison with null is never
    // true, so a document without one would match no history row and would gain another, empty one
    // at each call.
    auto rs = OpenRecordset(QStringLiteral("SELECT VersionGUID FROM Documents WHERE VersionGUID IS NULL;"));
    while (!rs->EOF_()) {
        rs->Edit();
        rs->Fields()->Item(Variant(QStringLiteral("VersionGUID")))->setValue(Variant(Win32API::NewGuidText()));
        rs->Update();
        rs->MoveNext();
    }
    rs->CloseRS();
    // Document 7 at version A gets a row only if DocHistory has none for 7 and A; once it is
    // there, a repeated call adds nothing. This must follow the carrying of the old rows, or a
    // version already in the old history would be entered twice.
    ExecuteSQL(QStringLiteral("INSERT INTO DocHistory(DocId,VersionGUID) ") + QStringLiteral(" SELECT Id,VersionGUID") +
               QStringLiteral(" FROM Documents AS d") + QStringLiteral(" WHERE NOT EXISTS") +
               QStringLiteral("   (SELECT * FROM DocHistory AS dh WHERE d!Id=dh!DocID AND d!versionGUID=dh!VersionGUID)"));
}

// Replaces the Id field by a new one of type Long without losing its values: they wait in tmpid
// while the old field is dropped. A folder with Id 12 gets tmpid 12, then a new Id of 12, so
// references to it by number stay good.
void DBClass::RebuildFoldersId()
{
    auto folders = TableDef(*mDB, QStringLiteral("Folders"));
    const bool hasTmp = TableFieldExists(*folders, QStringLiteral("tmpid"));
    const bool idIsLong = TableFieldExists(*folders, QStringLiteral("Id")) &&
                          GlobalDBFunctions::TableFieldType(*folders, QStringLiteral("Id")) == DaoType::Long;
    // The rebuild goes ahead if Id is a Long or a tmpid field exists; otherwise Folders stays
    // untouched.
    if (!hasTmp && !idIsLong)
        return;
    // The name must be free for the AddField that follows.
    if (hasTmp)
        folders->Fields()->Delete(QStringLiteral("tmpid"));
    GlobalDBFunctions::AddField(*folders, QStringLiteral("tmpid"), Variant::Null(), DaoType::Long, false);
    ExecuteSQL(QStringLiteral("UPDATE Folders SET tmpid = Id;"));
    if (TableFieldExists(*folders, QStringLiteral("Id"))) {
        // The engine will not drop a field that an index uses, so the indexes go first. Item 0 is
        // deleted each time because the collection shrinks; counting upwards would skip entries.
        // All indexes of Folders go, and this method puts back only the primary key.
        auto indexes = folders->Indexes();
        while (indexes->count() > 0)
            indexes->Delete(indexes->Item(Variant(int32_t(0)))->name());
        folders->Fields()->Delete(QStringLiteral("Id"));
    }
    GlobalDBFunctions::AddField(*folders, QStringLiteral("Id"), Variant::Null(), DaoType::Long, false);
    ExecuteSQL(QStringLiteral("UPDATE Folders SET Id = TMPID;"));
    // A null Id here would mean that a value was lost on the way, and a primary key cannot take
    // one.
    auto check = mDB->OpenRecordset(QStringLiteral("SELECT * FROM Folders WHERE Id IS NULL;"), RecordsetType::Dynaset,
                                    false);
    WER::ReportAssert(check->EOF_(), QStringLiteral("DBC87873"));
    check->CloseRS();
    // The key comes after the UPDATE, since the new Id field starts out empty and a primary key
    // allows neither nulls nor duplicates.
    AppendPrimaryKey(*folders, QStringLiteral("+Id"));
    folders->Fields()->Item(Variant(QStringLiteral("Id")))->setOrdinalPosition(1);
    // The parked values are given up only now, when Id is filled and keyed.
    folders->Fields()->Delete(QStringLiteral("tmpid"));
}

void DBClass::AddRecallPassAndDOBFields()
{
    // The two fields are tested separately, so a table that has just one of them gains the other.
    auto documents = TableDef(*mDB, kDocuments);
    if (!TableFieldExists(*documents, QStringLiteral("RecallPass")))
        GlobalDBFunctions::AddField(*documents, QStringLiteral("RecallPass"), Variant::Null(), DaoType::Integer, true);
    if (!TableFieldExists(*documents, QStringLiteral("DOB")))
        GlobalDBFunctions::AddField(*documents, QStringLiteral("DOB"), Variant::Null(), DaoType::Date, true);
}

void DBClass::SwitchReferenceValuesFile()
{
    // Only the first record of Properties is looked at and changed. An empty table is reported by
    // the assert and then passed over by the test further down.
    auto rs = mDB->OpenRecordset(QStringLiteral("Properties"), RecordsetType::Dynaset, false);
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBC64676"));
    const QString current2006 = GlobalX::DataFolder() + QStringLiteral("/") +
                                QStringLiteral("Nutrient Reference Values for Australia and New Zealand.cxx");
    QString installed = GlobalX::LocateNamedFile(GlobalX::DataFolder(),
                                                 QStringLiteral("Nutrient Reference Values for Australia and New Zealand.cxx"));
    // When the search by name finds nothing, the exact path in the data folder is tried.
    if (installed.isEmpty() && GlobalX::FileExists(current2006))
        installed = current2006;
    // With no installed file found, the stored name stays as it is, so that it is not switched to
    // a file that is not there.
    if (!rs->EOF_() && !installed.isEmpty()) {
        QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("RefDataSourcePathName")));
        // The name may be stored with or without its extension. Adding the missing one lets a
        // single comparison serve both: Australian RDIs becomes Australian RDIs.cxx and matches.
        // The completed name is used for comparing only and is not written back.
        if (GlobalX::FileExtension(name).isEmpty())
            name += QStringLiteral(".cxx");
        if (name.compare(QStringLiteral("Aus&NZ Draft Nutrient Reference Values 2004.cxx"), Qt::CaseInsensitive) == 0 ||
            name.compare(QStringLiteral("Australian RDIs.cxx"), Qt::CaseInsensitive) == 0) {
            rs->Edit();
            // The new name is stored without folder or extension, which is one of the two forms
            // the test above accepts.
            rs->Fields()->Item(Variant(QStringLiteral("RefDataSourcePathName")))
                ->setValue(Variant(GlobalX::FileBaseName(installed)));
            rs->Update();
        }
    }
    rs->CloseRS();
}

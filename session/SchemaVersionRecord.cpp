// The schema version record: its reader and its writer, which alone clears and
// sets the version field's rule "=" + version, and the labelling-database test
// with which an open fills in a missing edition code.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/TextConversions.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"

// Keeps the schema version in a column of the Properties table and answers questions that depend
// on it. The column is DBVersion where the table has one, else ID, and both the reader and the
// writer make that choice afresh on each call. The version tests and the labelling test go through
// DBVersion, so they see the number stored at that moment and share its failures: no open
// database, or no row in Properties.
int32_t DBClass::DBVersion(MyDatabase &database)
{
    (void)database; // every caller passes the session's own database
    if (!mDB)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    // The version field by name: the steps change the table's other fields
    // between two reads.
    auto properties = mDB->TableDefs()->Item(Variant(QStringLiteral("Properties")));
    const QString field = GlobalDBFunctions::TableFieldExists(*properties, QStringLiteral("DBVersion"))
                              ? QStringLiteral("DBVersion")
                              : QStringLiteral("id");
    auto rs = mDB->OpenRecordset(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM Properties;"),
                                 RecordsetType::Snapshot, false);
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBC-VersionRow"));
    // An empty table has no version to give, so the recordset is closed and the caller gets
    // NoCurrentRecord rather than a made-up number.
    if (rs->EOF_()) {
        rs->CloseRS();
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    }
    const int32_t version = rs->FValue(field).ToInt32();
    rs->CloseRS();
    return version;
}

void DBClass::SetDBVersion(MyDatabase &database, int16_t version)
{
    // A missing Properties table raises ItemNotFound before anything is changed.
    auto properties = TableDefIfExists(database, QStringLiteral("Properties"));
    if (!properties)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    QString statement;
    QString fieldName;
    if (GlobalDBFunctions::TableFieldExists(*properties, QStringLiteral("DBVersion"))) {
        statement = QStringLiteral("UPDATE Properties SET DBVersion=") + QString::number(version) + QLatin1Char(';');
        fieldName = QStringLiteral("DBVersion");
    } else {
        WER::ReportAssert(GlobalDBFunctions::TableFieldExists(*properties, QStringLiteral("ID")),
                          QStringLiteral("DBC-VersionField"));
        statement = QStringLiteral("UPDATE Properties SET Id=") + QString::number(version) + QLatin1Char(';');
        fieldName = QStringLiteral("ID");
    }
    auto field = properties->Fields()->Item(Variant(fieldName));
    // The order matters: the rule left by the last write admits only the old number. Going from 5
    // to 6, the rule "=5" would refuse the update, so it is emptied first, the 6 is stored, and
    // "=6" is then set to hold the field at the new version.
    field->setValidationRule(QString());
    ExecuteSQL(statement);
    field->setValidationRule(QStringLiteral("=") + QString::number(version));
}

bool DBClass::IsVersionBelow6()
{
    return DBVersion(*mDB) < 6;
}

bool DBClass::IsVersionBelow7()
{
    return DBVersion(*mDB) < 7;
}

// Looks for evidence in two stages: a known text in the settings row, then traces of labelling in
// the documents. The placeholder is cleared first because the second stage counts any
// IngredientList that is not null.
bool DBClass::LooksLikeLabellingDatabase()
{
    // A placeholder text some databases carry stands for no ingredient list.
    if (mDB->Updatable())
        mDB->Execute(QStringLiteral("UPDATE Documents SET IngredientList=NULL WHERE IngredientList='nbvnbvbnvnb';"));
    // Versions 1 to 4 are answered here, before the Description and Comment columns are asked for.
    if (DBVersion(*mDB) < 5)
        return false;
    auto properties = mDB->TableDefs()->Item(Variant(QStringLiteral("Properties")));
    WER::ReportAssert(GlobalDBFunctions::TableFieldExists(*properties, QStringLiteral("Description")) &&
                          GlobalDBFunctions::TableFieldExists(*properties, QStringLiteral("Comment")),
                      QStringLiteral("DBC-LabellingFields"));

    auto rs = OpenRecordset(QStringLiteral("SELECT Comment,Description FROM Properties"), RecordsetType::Snapshot);
    bool labelling = false;
    if (!rs->EOF_()) {
        const QString description = GlobalX::NullToText(rs->FValue(QStringLiteral("Description")));
        const QString comment = GlobalX::NullToText(rs->FValue(QStringLiteral("Comment")));
        // Either text is enough, but it must match in full, apart from case. Only the first row is
        // looked at.
        labelling =
            description.compare(QStringLiteral("Use to create nutrition information panels and ingredient statements "
                                               "that comply with the new Australia New Zealand Food Standards Code."),
                                Qt::CaseInsensitive) == 0 ||
            comment.compare(QStringLiteral("ANZFA food labelling database - uses the AUSNUT database and has all "
                                           "nutrients required available."),
                            Qt::CaseInsensitive) == 0;
    }
    rs->CloseRS();
    if (labelling)
        return true;

    auto documents = mDB->TableDefs()->Item(Variant(QStringLiteral("Documents")));
    // A statement naming a column the table lacks would fail, so only those present are tested.
    // With ServesPerPack alone the condition reads "ServesPerPack IS NOT NULL OR Name='food
    // recall'".
    QStringList conditions;
    for (const char *field : {"IngredientList", "IListSubIngredientStatement", "IListSubIngredientStatementLT5",
                              "ServesPerPack"}) {
        const QString name = QString::fromLatin1(field);
        if (GlobalDBFunctions::TableFieldExists(*documents, name))
            conditions << name + QStringLiteral(" IS NOT NULL");
    }
    // Added whatever columns exist, so the WHERE clause is never empty.
    conditions << QStringLiteral("Name='food recall'");
    rs = OpenRecordset(QStringLiteral("SELECT TOP 1 ID FROM Documents WHERE ") + conditions.join(QStringLiteral(" OR ")) +
                           QLatin1Char(';'),
                       RecordsetType::Snapshot);
    // One matching document settles it, which is why the query stops at TOP 1.
    labelling = !rs->EOF_();
    rs->CloseRS();
    return labelling;
}

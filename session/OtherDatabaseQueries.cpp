// Questions about another database file (its schema version and edition code,
// read without opening it as a session) and the marking and commit commands of
// a server (web) database.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "session/ExportPublishing.h"

namespace {

// Another file, opened for reading only for the length of one question.
template <class Read>
auto readProperties(const QString &dbpath, Read read)
{
    auto db = DAODBEngine::OpenDatabase(dbpath, false, true, false, false);
    auto rs = db->OpenRecordset(QStringLiteral("Properties"), RecordsetType::Table, false);
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBC-OtherProperties"));
    if (rs->EOF_()) {
        // Both handles are closed before the error is raised, so an empty settings table does not
        // leave the other file open.
        rs->CloseRS();
        db->CloseDB();
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    }
    // The answer is taken while the recordset is still open and returned by value, so a reader
    // must hand back something that does not depend on the recordset.
    auto result = read(*rs);
    rs->CloseRS();
    db->CloseDB();
    return result;
}

} // namespace

// Mirrors ProgramDatabase::CreateIn, which writes the version to ID below version 6 and to
// DBVersion from 6 on: a version 5 file without DBVersion answers 5 from its id.
int32_t DBClass::DBVersion2(const QString &dbpath)
{
    return readProperties(dbpath, [](MyRecordset &rs) {
        const QString field = GlobalDBFunctions::RecordsetFieldExists(rs, QStringLiteral("DBVersion"))
                                  ? QStringLiteral("DBVersion")
                                  : QStringLiteral("id");
        return rs.FValue(field).ToInt32();
    });
}

// Zero stands for a missing StatusId field as well as for a negative code, so callers cannot tell
// these from a stored 0: -1 gives 0, 3 gives 3.
int16_t DBClass::DatabaseApplicationEdition2(const QString &dbpath)
{
    return readProperties(dbpath, [](MyRecordset &rs) -> int16_t {
        if (!GlobalDBFunctions::RecordsetFieldExists(rs, QStringLiteral("StatusId")))
            return 0;
        const int16_t code = GlobalDBFunctions::FieldInteger(*rs.Fields()->Item(Variant(QStringLiteral("StatusId"))), 0);
        return code < 0 ? int16_t(0) : code;
    });
}

// The test is on the number alone: 5 answers true, 6 false. The file is opened for each call, and
// an empty Properties table raises an error instead of answering.
bool DBClass::IsVersion2Or3Database(const QString &dbpath)
{
    return DBVersion2(dbpath) < 6;
}

void DBClass::UpdateDocumentsExAll()
{
    OpenRecordset(QStringLiteral("SELECT * FROM DocumentsEx"))->CloseRS();
    // Documents that already have a row keep their flag; the others enter as modified. Running it
    // again adds no second row for them.
    ExecuteSQL(QStringLiteral("INSERT INTO DocumentsEx(DocId,IsModifiedByClient)") +
               QStringLiteral(" SELECT Id,1 FROM Documents WHERE NOT id IN (SELECT DocID FROM DocumentsEx)"));
}

// Changes an existing row and inserts none; a document without one is picked up by
// UpdateDocumentsExAll, already marked, when SyncCommit runs.
void DBClass::MarkDocModifiedByClient(int32_t docId)
{
    if (!TableExists(QStringLiteral("DocumentsEx")))
        return;
    mDB->Execute(QStringLiteral("UPDATE DocumentsEx SET IsModifiedByClient=1 WHERE DocID=") + QString::number(docId));
}

void DBClass::SyncCommit(QObject *owner)
{
    // Has to come before either way of committing, so that documents still lacking a DocumentsEx
    // row are marked by then. The direct commit runs when the dialog call returns false.
    UpdateDocumentsExAll();
    if (!InstalledExportPublishing().ShowCommitDialog(*this, owner))
        mDB->SynchCommit();
}

bool DBClass::PublishData()
{
    return InstalledExportPublishing().PublishData(*this);
}

void DBClass::SyncUpdate()
{
    mDB->SyncUpdate();
}

void DBClass::SyncResolveConflicts()
{
    mDB->SyncResolveConflicts();
}

void DBClass::SyncRebuildCache()
{
    mDB->SyncRebuildCache();
    Refresh(false);
}

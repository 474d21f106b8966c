// The session's statements, recordsets and record writes: every recordset opens
// with optimistic locking, so that a row is locked only while it is saved, and a
// write that meets another user's is tried again as RecordWriteRetries says.
#include "session/DBClass.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/Publics.h"
#include "data/access/DaoErrors.h"
#include "session/RecordWriteRetries.h"

namespace {

MyDatabase &openDatabase(const std::shared_ptr<MyDatabase> &db)
{
    if (!db)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    return *db;
}

} // namespace

void DBClass::ExecuteSQL(const QString &statement)
{
    openDatabase(mDB).Execute(statement, Variant(int32_t(128)));
}

void DBClass::ExecuteSQL(const QString &statement, const QVector<Variant> &values)
{
    openDatabase(mDB).Execute(statement, Variant(int32_t(128)), values);
}

std::shared_ptr<MyRecordset> DBClass::OpenRecordset(const QString &source, int32_t type)
{
    // Snapshots are what read-only lookups should use; anything else is worth a
    // look under the debugger.
    if (DebugMod::DeveloperMode && type != 0 && type != RecordsetType::Snapshot)
        Publics::BreakInIDE();
    if (type == 0)
        type = RecordsetType::Dynaset;
    auto recordset = openDatabase(mDB).OpenRecordset(source, type, false);
    recordset->setLockEdits(false);
    return recordset;
}

std::shared_ptr<MyRecordset> DBClass::OpenRecordset(const QString &statement, const QVector<Variant> &values)
{
    auto recordset = openDatabase(mDB).OpenRecordset(statement, values);
    recordset->setLockEdits(false);
    return recordset;
}

void DBClass::EditRecord(MyRecordset &recordset)
{
    WER::ReportAssert(!recordset.EOF_(), QStringLiteral("DBC87871"));
    RecordWriteRetries::Edit(recordset);
}

void DBClass::UpdateRecord(MyRecordset &recordset)
{
    RecordWriteRetries::Update(recordset);
}

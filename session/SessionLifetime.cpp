// The session's start and end of life and its transactions, which forward to
// the database object's workspace transactions.
#include "session/DBClass.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/DaoErrors.h"
#include "session/DatabaseDialogs.h"
#include "session/ProgramFileChecks.h"

DBClass::DBClass()
{
    // The data layer's repair of a damaged file makes it whole by the schema.
    ProgramSchema::InstallForRepair();
    if (DebugMod::ReportingOrClosing)
        return;
    mIsRevertToServerVersionOnClose = false;
    mIsOpen = false;
    // No password is built in: database files carry none.
    mDatabasePassword.clear();
    mAppEvents = AppEventHub;
    mConstructed = true;
}

DBClass::~DBClass()
{
    if (DebugMod::ReportingOrClosing)
        return;
    TerminateCaches();
    if (mServerDatabaseForm) {
        mServerDatabaseForm->CloseDB();
        mServerDatabaseForm.reset();
    }
    // The database object goes with the session; close it so that its file is
    // released and its lock dropped.
    if (mIsOpen) {
        try {
            closeSessionRecordsets();
        } catch (...) {
        }
        CloseDatabaseObject();
    }
}

void DBClass::BeginTrans()
{
    if (!mDB)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    mDB->BeginTrans();
}

void DBClass::BeginWriteTrans()
{
    if (!mDB)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    mDB->BeginWriteTrans();
}

void DBClass::CommitTrans()
{
    if (!mDB)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    mDB->CommitTrans();
}

void DBClass::Rollback(bool ignoreErrors)
{
    if (ignoreErrors) {
        try {
            if (mDB && mDB->IsOpen() && mDB->TransactionDepth() > 0)
                mDB->Rollback();
        } catch (const CxError &) {
        }
        return;
    }
    if (!mDB)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    mDB->Rollback();
}

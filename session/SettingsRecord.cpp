// The settings record as the session serves it: the publish id and its one
// write, the path accessors, the end of a session a control gives up, the
// database properties dialog and the control that holds the session.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "session/DatabaseDialogs.h"
#include "session/DatabaseControls.h"

void DBClass::setPublishID(const Variant &id)
{
    const bool isLong = id.Type() == VarType::Long;
    WER::ReportAssert(isLong, QStringLiteral("DBC979898928"));
    if (!isLong)
        return;
    mPublishID = id;
    ExecuteSQL(QStringLiteral("UPDATE Properties SET PublishID=") + QString::number(id.ToInt32()) +
               QStringLiteral(", IsPublished=True;"));
}

void DBClass::setxDatabasePath(const QString &path)
{
    (void)path;
    WER::ReportFatal(QStringLiteral("DBC92181298"));
}

Variant DBClass::PublishRevision()
{
    if (!mRSProperties)
        throw CxError(CxErr::ObjectNotSet);
    // Another program may have published since the open: read the row as it is now.
    mRSProperties->Requery();
    const Variant revision = mRSProperties->FValue(QStringLiteral("PublishRevision"));
    return revision.IsEmpty() ? Variant::Null() : revision;
}

void DBClass::Terminate()
{
    mDocCalc.reset();
    CloseDB(false);
}

void DBClass::ShowPropertiesDlg(QObject *owner, bool &cancelled, int32_t tab, const QString &nutrientGroup)
{
    InstalledDatabaseDialogs().ShowPropertiesDialog(FindSessionControl(), owner, tab, nutrientGroup, cancelled);
}

DatabaseControl *DBClass::FindSessionControl() const
{
    return DatabaseControls::FirstHolding(OpenDatabasePath());
}

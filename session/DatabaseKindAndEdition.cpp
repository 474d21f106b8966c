// Small questions about the open database: its engine kind, whether it is a
// template or read-only, its file format number, its product edition, the
// description stored in a file that is not open, and the members kept for the
// change monitor and passwords that this program does not have.
#include "session/DBClass.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"

namespace {

constexpr int32_t kProcCheckForChangesCompleted = 113301;
constexpr int32_t kProcMonitorError = 113302;


} // namespace

std::shared_ptr<MyDatabase> DBClass::requireOpenDatabase() const
{
    if (!mDB || !mDB->IsOpen())
        throw CxError(CxErr::ObjectNotSet);
    return mDB;
}

bool DBClass::IsSQLServerDatabase() const
{
    return requireOpenDatabase()->IsSQLServerDatabase();
}

bool DBClass::IsAccessDatabase() const
{
    return requireOpenDatabase()->IsAccessDatabase();
}

bool DBClass::IsWebDatabase() const
{
    return requireOpenDatabase()->IsWebDatabase();
}

bool DBClass::CanCompactDatabase() const
{
    return requireOpenDatabase()->CanCompactDatabase();
}

bool DBClass::CanBackupDatabase() const
{
    return requireOpenDatabase()->CanBackupDatabase();
}

bool DBClass::istemplate() const
{
    if (IsSQLServerDatabase())
        return false;
    return GlobalX::FileExtension(mDatabasePath).compare(QLatin1String("CXT"), Qt::CaseInsensitive) == 0;
}

bool DBClass::IsReadOnly() const
{
    if (!mDB || !mDB->IsOpen())
        return true;
    return !mDB->Updatable();
}

int32_t DBClass::AccessVersionOfText(const QString &versionText)
{
    // Compared as text, as the engine's version always was: "12.0" sorts below "3".
    if (versionText >= QLatin1String("3") && versionText < QLatin1String("4"))
        return 3;
    if (versionText >= QLatin1String("4") && versionText < QLatin1String("5"))
        return 4;
    return 5;
}

int32_t DBClass::AccessVersion() const
{
    return AccessVersionOfText(requireOpenDatabase()->version());
}

bool DBClass::IsCX3Compatible() const
{
    return AccessVersion() == 3;
}

int32_t DBClass::EditionCodeIn(MyRecordset &properties)
{
    if (properties.EOF_() || !GlobalDBFunctions::RecordsetFieldExists(properties, QStringLiteral("StatusID")))
        return 0;
    const int16_t code =
        GlobalDBFunctions::FieldInteger(*properties.Fields()->Item(Variant(QStringLiteral("StatusID"))), 0);
    return code > 0 ? code : 0;
}

int32_t DBClass::DatabaseApplicationEdition()
{
    if (mEditionCache != 0 || !mDB)
        return mEditionCache;
    auto rs = OpenRecordset(QStringLiteral("Properties"), RecordsetType::Snapshot);
    const int32_t code = EditionCodeIn(*rs);
    rs->CloseRS();
    // A file opened read-only without a code serves the one chosen for this session.
    mEditionCache = code != 0 ? code : mUnstoredEdition;
    return mEditionCache;
}

void DBClass::setDatabaseApplicationEdition(int32_t code)
{
    WER::ReportAssert(code != 0, QStringLiteral("DBC87848432"));
    if (code == 0)
        return;
    ExecuteSQL(QStringLiteral("UPDATE Properties SET StatusID=") + QString::number(code) + QLatin1Char(';'));
    mEditionCache = code;
}

bool DBClass::IsMenuvoDatabase()
{
    return DatabaseApplicationEdition() == 1;
}

bool DBClass::IsQPKDatabase()
{
    return DatabaseApplicationEdition() == 2;
}

bool DBClass::IsVRTDatabase()
{
    return DatabaseApplicationEdition() == 3;
}

bool DBClass::IsProDatabase()
{
    return DatabaseApplicationEdition() == 4;
}

void DBClass::EmptyCache()
{
    // Nothing is cached by this name; callers that empty it after bulk changes
    // rely on the other caches' own change notices.
}

QString DBClass::Description(const QString &path)
{
    WER::ReportAssert(!mDB, QStringLiteral("DBC87483"));
    std::shared_ptr<MyDatabase> db;
    std::shared_ptr<MyRecordset> rs;
    QString text;
    try {
        db = DAODBEngine::OpenDatabase(path, true, true, false, false);
        rs = db->OpenRecordset(QStringLiteral("SELECT * FROM PROPERTIES;"), RecordsetType::Dynaset, false);
    } catch (const CxError &e) {
        // A file that is no program database answers in words, never with an error.
        if (db)
            db->CloseDB();
        return QStringLiteral("Unable to read description: ") + e.Description();
    }
    WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBC762761"));
    try {
        if (!rs->EOF_())
            text = GlobalDBFunctions::FieldString(*rs->Fields()->Item(Variant(QStringLiteral("Description"))), {});
    } catch (const CxError &) {
        text.clear();
    }
    rs->CloseRS();
    db->CloseDB();
    return text;
}

void DBClass::setConnectionString(const QString &text)
{
    WER::ReportAssert(!mDB, QStringLiteral("DBC4872387"));
    if (mDB)
        return;
    mConnectionString = text;
}

void DBClass::InitPIFMonitor() {}

void DBClass::StartPIFMonitor() {}

void DBClass::StopPIFMonitor() {}

void DBClass::mPIFMonitor_CheckForChangesCompleted()
{
    DebugMod::ProcFrame frame(kProcCheckForChangesCompleted);
}

void DBClass::mPIFMonitor_Error()
{
    DebugMod::ProcFrame frame(kProcMonitorError);
}

bool DBClass::xxIsPasswordRequired() const
{
    // Database files carry no password here, so the session never holds one.
    return !mDatabasePassword.isEmpty();
}

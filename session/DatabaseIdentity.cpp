// What the open database is and where it lives: its name and place for the
// main window's caption, the edition names, the modified flag behind the save
// prompts, the post-interview processing mark, the engine's own name of the
// database, the log the session writes to and the default recall template.
#include "session/DBClass.h"

#include "common/CommandLine.h"
#include "common/diagnostics/DebugMod.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ServerAddress.h"
#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"

QString DBClass::DBTypeStr(int32_t code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Menuvo");
    case 2:
        return QStringLiteral("QPK");
    case 3:
        return QStringLiteral("VRT");
    case 4:
        return QStringLiteral("Professional");
    default:
        return QStringLiteral("Unknown");
    }
}

void DBClass::UpdateDocHistory(int32_t docId)
{
    (void)docId;
}

void DBClass::SaveChanges(bool &success, const QString &newName)
{
    (void)success, (void)newName;
    GlobalX::InformationBox(
        QStringLiteral("show 'commit' changed documents dialog and let user deselect any docs not to save"));
}

bool DBClass::IsPostInterviewProcessingDatabase2() const
{
    if (mIsPostInterviewProcessing)
        return *mIsPostInterviewProcessing;
    // Asked with no database open there is no mark to read yet: nothing is kept,
    // so that the database opened later gives its own answer.
    if (!mRSProperties)
        return false;
    const bool marked = GlobalDBFunctions::RecordsetFieldExists(*mRSProperties, QStringLiteral("IsPIPDatabase")) &&
                        GlobalX::ToBoolean(mRSProperties->FValue(QStringLiteral("IsPIPDatabase")), false);
    mIsPostInterviewProcessing = marked;
    return marked;
}

QString DBClass::LocalPath() const
{
    return mDB && mDB->IsOpen() ? mDB->name() : QString();
}

QString DBClass::DatabaseNameOf(const QString &path)
{
    if (GlobalX::IsServerPath(path))
        return GlobalX::ServerPathCatalog(path);
    if (MainModule::IsUrl(path))
        return path;
    return GlobalX::FileBaseName(path);
}

QString DBClass::DatabaseLocationOf(const QString &path)
{
    if (GlobalX::IsServerPath(path))
        return GlobalX::ServerPathServer(path);
    // A web address names no folder.
    if (MainModule::IsUrl(path))
        return QString();
    return GlobalX::FolderOfFile(path);
}

QString DBClass::DatabaseName() const
{
    return DatabaseNameOf(mDatabasePath);
}

QString DBClass::DatabaseLocation() const
{
    if (isWebDatabaseSession())
        return QString();
    return DatabaseLocationOf(mDatabasePath);
}

// The engines open no web address, so a web database is the local copy the
// session holds through its server-database form.
bool DBClass::isWebDatabaseSession() const
{
    return mServerDatabaseForm || (mDB && mDB->IsWebDatabase());
}

bool DBClass::IsModified() const
{
    return !isWebDatabaseSession() && mIsModified;
}

void DBClass::WriteLog(const QString &text)
{
    if (text.isEmpty())
        return;
    // Without "-log" nothing else goes to the log, so it holds the latest line alone.
    DebugMod::LogLine(text, !DebugMod::LogToFile, true);
}

int32_t DBClass::Default24HourRecall()
{
    const QString folder = QStringLiteral("Documents");
    if (!FolderExists(folder))
        return -1;
    const Variant folderId(FolderIdFromName(folder));
    const int32_t id = docid(QStringLiteral("24 hour recall"), folderId);
    if (id != -1)
        return id;
    return docid(QStringLiteral("$24 hour recall$"), folderId);
}

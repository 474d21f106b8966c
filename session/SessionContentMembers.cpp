// The members of the open database's content services that opening, checking
// and upgrading rely on: statements and recordsets with their retries, table
// and folder questions, document lookups by name, the edition code, the
// per-database user settings and the nutrient collection.
#include "session/DBClass.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "session/DatabaseDialogs.h"
#include "session/DataSources.h"

namespace {

std::shared_ptr<MyDatabase> requireDatabase(const std::shared_ptr<MyDatabase> &db)
{
    if (!db)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    return db;
}

QString folderCondition(const Variant &folderId)
{
    if (folderId.IsEmpty() || folderId.IsNull())
        return {};
    return QStringLiteral(" AND FolderId=") + QString::number(folderId.ToInt32());
}

} // namespace

bool DBClass::TableExists(const QString &name)
{
    return GlobalDBFunctions::TableExists(*requireDatabase(mDB), name);
}

QString DBClass::FolderName(int32_t folderId)
{
    auto rs = OpenRecordset(QStringLiteral("SELECT Name FROM Folders WHERE ID=") + QString::number(folderId) +
                                QLatin1Char(';'),
                            RecordsetType::Snapshot);
    QString name = QStringLiteral("?");
    if (!rs->EOF_())
        name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
    rs->CloseRS();
    return name;
}

bool DBClass::FolderExists2(int32_t folderId)
{
    auto rs = OpenRecordset(QStringLiteral("SELECT ID FROM Folders WHERE ID=") + QString::number(folderId) +
                                QLatin1Char(';'),
                            RecordsetType::Snapshot);
    const bool found = !rs->EOF_();
    rs->CloseRS();
    return found;
}

int32_t DBClass::docid(const QString &name, const Variant &folderId)
{
    auto rs = OpenRecordset(QStringLiteral("SELECT ID FROM Documents WHERE Name=") + GlobalDBFunctions::SQLQuote(name) +
                                folderCondition(folderId) + QLatin1Char(';'),
                            RecordsetType::Snapshot);
    int32_t id = -1;
    if (!rs->EOF_())
        id = rs->FValue(QStringLiteral("ID")).ToInt32();
    rs->CloseRS();
    return id;
}

bool DBClass::IsDuplicateFoodName(const QString &name, const Variant &folderId)
{
    auto rs = OpenRecordset(QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE Name=") +
                                GlobalDBFunctions::SQLQuote(name) + folderCondition(folderId) + QLatin1Char(';'),
                            RecordsetType::Snapshot);
    const int32_t n = rs->EOF_() ? 0 : rs->FValue(QStringLiteral("N")).ToInt32();
    rs->CloseRS();
    return n > 1;
}

bool DBClass::IsSqlServerCompactDatabase() const
{
    return mDB && mDB->IsOpen() && mDB->IsSqlServerCompactDatabase();
}


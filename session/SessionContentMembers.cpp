// The members of the open database's content services that opening, checking
// and upgrading rely on: statements and recordsets with their retries, table
// and folder questions, document lookups by name, the edition code, the
// per-database user settings and the nutrient collection.
#include "session/DBClass.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/NameRules.h"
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
    // No document bears a name with a control character; the name is bound, so
    // no character of it is read as statement text.
    if (NameRules::HasControlCharacters(name))
        return -1;
    const Variant id = requireOpenDatabase()->LookupValue(
        QStringLiteral("SELECT ID FROM Documents WHERE Name=?") + folderCondition(folderId) + QLatin1Char(';'),
        {Variant(name)});
    return id.IsEmpty() || id.IsNull() ? -1 : id.ToInt32();
}

bool DBClass::IsDuplicateFoodName(const QString &name, const Variant &folderId)
{
    if (NameRules::HasControlCharacters(name))
        return false;
    const Variant n = requireOpenDatabase()->LookupValue(
        QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE Name=?") + folderCondition(folderId) +
            QLatin1Char(';'),
        {Variant(name)});
    return !n.IsEmpty() && !n.IsNull() && n.ToInt32() > 1;
}

bool DBClass::IsSqlServerCompactDatabase() const
{
    return mDB && mDB->IsOpen() && mDB->IsSqlServerCompactDatabase();
}


// The food-name cache every food search reads: the open database's documents
// based on recipe-type templates in name order, then the foods of the data
// sources the database selects. It is rebuilt when a database opens, when
// forced, and when the settings record's UpdateID differs from the one last
// seen (another session, perhaps another running copy, changed the documents).
#include "session/DBClass.h"

#include "common/ControlLookups.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "common/TextConversions.h"
#include "session/DataSources.h"

namespace {

// Foods are held in six parallel arrays: one index describes one food across them, and element 0
// is an empty placeholder, so real foods start at 1. readDocumentFoodNames starts the arrays
// afresh and fills them from the open database; the data source server must be asked after it,
// since that fresh start would wipe rows added earlier. LoadFoodNames runs this sequence for the
// shared cache, GetDocFoodNames for arrays its caller passes in. DiscardFoodNameCache removes even
// the placeholder, which makes the next LoadFoodNames rebuild whatever the stamp says.
constexpr int32_t kOfOpenDatabase = 0x80;
constexpr int32_t kAlwaysSet = 0x400 | 0x800;

// The result is a single bit, so it can be joined with the flags above. Case is ignored, and a
// name that is none of the three, an empty one included, gives 8.
int32_t kindOfTemplate(const QString &templateName)
{
    if (templateName.compare(QLatin1String("Ingredient"), Qt::CaseInsensitive) == 0)
        return 2;
    if (templateName.compare(QLatin1String("Recipe"), Qt::CaseInsensitive) == 0)
        return 4;
    if (templateName.compare(QLatin1String("Food"), Qt::CaseInsensitive) == 0)
        return 1;
    return 8;
}

// The capacity is only a hint, raised by one for element 0; a value that is too low costs
// reallocations but loses no rows.
void startArrays(Publics::FoodNameArrays &a, qsizetype capacity)
{
    a.names = QStringList{QString()};
    a.keys = QStringList{QString()};
    a.folders = QStringList{QString()};
    a.dataSources = QStringList{QString()};
    a.status.assign(1, 0);
    a.icons.assign(1, 0);
    a.names.reserve(capacity + 1);
    a.keys.reserve(capacity + 1);
    a.folders.reserve(capacity + 1);
    a.dataSources.reserve(capacity + 1);
    a.status.reserve(static_cast<size_t>(capacity) + 1);
    a.icons.reserve(static_cast<size_t>(capacity) + 1);
}

} // namespace

void DBClass::DiscardFoodNameCache()
{
    Publics::FoodNameArrays &a = Publics::SharedFoodNames();
    a.names.clear();
    a.keys.clear();
    a.folders.clear();
    a.dataSources.clear();
    a.status.clear();
    a.icons.clear();
}

void DBClass::LoadFoodNames(bool force, bool &reloaded)
{
    reloaded = false;
    double stamp = 0;
    // The requery is what brings in an UpdateID written by another session. With no settings
    // record, or a Null UpdateID, the stamp stays 0.
    if (mRSUpdateID) {
        mRSUpdateID->Requery();
        if (!mRSUpdateID->EOF_()) {
            const Variant v = mRSUpdateID->FValue(QStringLiteral("UpdateID"));
            stamp = v.IsNull() || v.IsEmpty() ? 0 : v.ToDouble();
        }
    }
    Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
    // Once the documents have been read, names holds at least the placeholder, so a database
    // without foods still counts as loaded and is not read again on each call.
    if (!force && stamp == mFoodNamesStamp && !cache.names.isEmpty())
        return;

    Publics::ResetGlobalArrays();
    mFoodNamesStamp = stamp;
    TimerClass stopwatch;
    stopwatch.Reset();
    if (IsAllowSelectionFromDatabase() && mDB)
        readDocumentFoodNames(cache, true);
    DebugMod::LogLine(QStringLiteral("Load  database names - Count=") + QString::number(cache.names.size() - 1) +
                      QStringLiteral(" time=") + stopwatch.ElapsedSeconds() + QStringLiteral("secs)"));
    stopwatch.Reset();

    if (IsAllowSelectionFromDataSources()) {
        QVector<int32_t> dataSourceIds;
        FoodSelectionDSIds(dataSourceIds);
        if (DataSourceServer *server = InstalledDataSources().Server()) {
            // The flag is ignored because the names are being rebuilt in either case.
            bool changed = false;
            server->Refresh2(changed);
            server->GetFoodNames(cache, dataSourceIds);
        }
    }
    DebugMod::LogLine(QStringLiteral("Loaded Server Names Total=") + QString::number(cache.names.size() - 1) +
                      QStringLiteral(" (") + stopwatch.ElapsedSeconds() + QStringLiteral("secs)"));
    reloaded = true;
    Publics::SharedFoodNamesLoaded();
}

// The caller chooses the data sources here, and the two permission checks of LoadFoodNames are not
// made. The stamp is left alone, so this call does not affect when the cache is next rebuilt.
void DBClass::GetDocFoodNames(const QVector<int32_t> &dataSourceIds, Publics::FoodNameArrays &arrays)
{
    startArrays(arrays, 0);
    readDocumentFoodNames(arrays, false);
    if (DataSourceServer *server = InstalledDataSources().Server()) {
        bool changed = false;
        server->Refresh2(changed);
        server->GetFoodNames(arrays, dataSourceIds);
    }
}

// The cache's rows leave out folders whose names begin with "_" and, in a
// database of the labelling edition, show each document's source id after its
// name; the rows a caller asks for keep both as they are. Counts and positions
// are 32-bit: a database may hold more food documents than 16 bits can count.
void DBClass::readDocumentFoodNames(Publics::FoodNameArrays &arrays, bool isCacheRows)
{
    // Documents is joined to itself to reach the template's name and icon. Both joins are inner,
    // so a document without a matching template or folder gives no row.
    QString sql = QStringLiteral("SELECT d.ID, d.Name, f.Name AS FolderName, d.BasedOnTemplateID, "
                                 "t.Name AS TemplateName, t.Icon, d.SourceID "
                                 "FROM (Documents AS d INNER JOIN Documents AS t ON d.BasedOnTemplateID = t.ID) "
                                 "INNER JOIN Folders AS f ON d.FolderId = f.ID "
                                 "WHERE t.DocType=1 AND d.FolderId<>%1 AND d.FolderId<>%2")
                      .arg(mTemplatesFolderID)
                      .arg(mDeletedItemsFolderID);
    // A comparison with Null is not true in SQL, so without the IS NULL test the foods of an
    // unnamed folder would drop out.
    if (isCacheRows)
        sql += QStringLiteral(" AND (f.Name IS NULL OR Mid(f.Name,1,1)<>'_')");
    sql += QStringLiteral(" ORDER BY d.Name;");
    auto rs = OpenRecordset(sql, isCacheRows ? RecordsetType::Snapshot : RecordsetType::Dynaset);
    const bool withSourceId = isCacheRows && IsVRTDatabase();
    // The count only sizes the arrays; the loop below runs to the end of the recordset whatever it
    // says.
    const int32_t rows = rs->RecordCount();
    startArrays(arrays, rows);
    const QString id = QStringLiteral("ID"), name = QStringLiteral("Name"), folder = QStringLiteral("FolderName"),
                  templateName = QStringLiteral("TemplateName"), icon = QStringLiteral("Icon"),
                  sourceId = QStringLiteral("SourceID");
    for (; !rs->EOF_(); rs->MoveNext()) {
        QString text = GlobalX::NullToText(rs->FValue(name));
        // With source id "A12" the name "Apple" becomes "Apple -- A12". The suffix is added after
        // the query has sorted, so the order is that of the bare names.
        if (withSourceId) {
            const QString source = GlobalX::NullToText(rs->FValue(sourceId));
            if (!source.isEmpty())
                text += QStringLiteral(" -- ") + source;
        }
        arrays.names.append(text);
        arrays.keys.append(rs->FValue(id).ToString());
        arrays.folders.append(GlobalX::NullToText(rs->FValue(folder)));
        arrays.dataSources.append(QString());
        // For a "Recipe" template this gives 4 | 0x80 | 0xC00 = 0xC84.
        arrays.status.push_back(kindOfTemplate(GlobalX::NullToText(rs->FValue(templateName))) | kOfOpenDatabase |
                                kAlwaysSet);
        arrays.icons.push_back(GlobalX::LongOrDefault(rs->FValue(icon), 0));
    }
    rs->CloseRS();
}

// A full refresh always drops the name cache when there is a server; the lighter one drops it only
// if the server reports a change. The nutrient cache is dropped and the database reopened from its
// current path in every case, even without a server.
void DBClass::Refresh(bool refreshServer)
{
    Publics::ResetGlobalArrays();
    if (DataSourceServer *server = InstalledDataSources().Server()) {
        if (refreshServer) {
            server->Refresh();
            DiscardFoodNameCache();
        } else {
            bool changed = false;
            server->Refresh2(changed);
            if (changed)
                DiscardFoodNameCache();
        }
    }
    DiscardNutrientDataCache();
    OpenDB2(mDatabasePath);
}

// The list-filling helpers over ObjectListControl: files by extension, the
// installed data sources through the offer rules, folders merged from the first
// difference, templates in the session's order.
#include "dbadmin/browser/CXListModule.h"

#include "dbadmin/browser/ObjectListControl.h"

#include "common/FilesAndPaths.h"
#include "common/ProgramFolders.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "data/access/MyRecordset.h"
#include "datasources/DataSources.h"
#include "datasources/ExtDir.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/DataSourceOffer.h"
#include "session/DBClass.h"

namespace CXListModule {

namespace {
void RemoveFrom(ObjectListControl &list, int32_t position)
{
    for (int32_t i = list.ListCount() - 1; i >= position; --i)
        list.RemoveItem(i);
}

void AddTemplates(ObjectListControl &list, DBClass *db, int32_t docType)
{
    if (!db || !db->DB())
        return;
    KeyedCollection<QString> templates = db->GetTemplates(docType);
    templates.ForEach([&](const QString &id, const QString &name) {
        list.AddItem(name);
        list.SetItemData(list.NewIndex(), id.toInt());
    });
}
} // namespace

void FillList(ObjectListControl &list, int32_t objectType, DBClass *db, RememberedTicks *rememberedTicks,
              int32_t country)
{
    if (objectType != InstalledDataSources && objectType != Folders)
        while (list.ListCount() > 0)
            list.RemoveItem(0);
    switch (objectType) {
    case TemplateFiles:
        FillListWithTemplateFiles(list);
        break;
    case ReferenceFiles:
        AddFilesToList(list, GlobalX::DataFolder(), QStringLiteral("*.CXX"), true);
        AddFilesToList(list, GlobalX::DataFolder(), QStringLiteral("*.NDX"), true);
        break;
    case InstalledDataSources:
        FillDataSourceList(list, db, rememberedTicks, country);
        break;
    case Folders:
        FillListWithFolders(list, db, false, false);
        break;
    case AllFolders:
        FillListWithFolders(list, db, true, false);
        break;
    case FoldersWithHidden:
        FillListWithFolders(list, db, false, true);
        break;
    case NutrientFiles:
        AddFilesToList(list, GlobalX::DataFolder(), QStringLiteral("*.CXN"), true);
        break;
    case AllTemplates:
        AddTemplates(list, db, -1);
        break;
    case RecipeTemplates:
        AddTemplates(list, db, 1);
        break;
    default:
        WER::ReportAssert(false, QStringLiteral("CXL98981"));
        break;
    }
}

void FillDataSourceList(ObjectListControl &listBox, DBClass *db, RememberedTicks *rememberedTicks, int32_t country)
{
    RememberedTicks ticks;
    if (rememberedTicks)
        rememberedTicks->ForEach([&](const QString &key, int32_t id) { ticks.Add(key, id); });
    if (listBox.HasTicks()) {
        for (int32_t i = 0; i < listBox.ListCount(); ++i) {
            if (!listBox.Selected(i))
                continue;
            const int32_t id = listBox.ItemData(i);
            const QString key = QString::number(id);
            // A shown item is never among the remembered ticks; when it is, the
            // remembered entry stays as it was.
            if (ticks.Contains(key))
                WER::ReportAssert(false, QStringLiteral("CXL8287387"));
            else
                ticks.Add(key, id);
        }
    }
    listBox.Clear();

    Server *server = SharedServer();
    if (!server)
        return;
    const DataSourceOfferRules rules = DataSourceOfferRulesFor(db, country);
    DataSources &registry = server->Registry();
    const int32_t count = registry.count();
    for (int32_t position = 1; position <= count; ++position) {
        const std::shared_ptr<cxsdrv> source = registry.items(position);
        if (!source)
            continue;
        const int32_t id = source->id();
        const QString key = QString::number(id);
        const bool remembered = ticks.Contains(key);
        if (!remembered && !DataSourceIsOffered(id, source->Country(), rules))
            continue;
        QString text = source->name();
        if (country == -1)
            text = CountryAbbreviation(source->Country()) + QStringLiteral(": ") + text;
        listBox.AddItem(text);
        listBox.SetItemData(listBox.NewIndex(), id);
        // A list without ticks cannot show one, so the tick stays remembered.
        if (listBox.HasTicks()) {
            listBox.SetSelected(listBox.NewIndex(), remembered);
            if (remembered)
                ticks.Remove(key);
        }
    }
    if (rememberedTicks)
        *rememberedTicks = std::move(ticks);
}

void FillListWithFolders(ObjectListControl &list, DBClass *db, bool allFolders, bool includeHidden)
{
    if (!db || !db->DB())
        return;
    QString sql = QStringLiteral("SELECT ID, Name FROM Folders");
    // An empty settings column must not hide every folder, as NOT IN over a
    // Null would.
    if (!allFolders)
        sql += QStringLiteral(" WHERE ID NOT IN (SELECT TemplatesFolder FROM Properties WHERE TemplatesFolder IS NOT "
                              "NULL) AND ID NOT IN (SELECT DeletedItemsfolder FROM Properties WHERE "
                              "DeletedItemsfolder IS NOT NULL)");
    sql += QStringLiteral(" ORDER BY Name");
    const bool showHidden = includeHidden || db->istemplate();
    auto rs = db->OpenRecordset(sql, RecordsetType::Snapshot);
    int32_t position = 0;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        if (!showHidden && name.startsWith(QLatin1Char('_')))
            continue;
        const int32_t id = rs->FValue(QStringLiteral("ID")).ToInt32();
        if (position < list.ListCount() && list.ItemData(position) == id
            && list.List(position).compare(name, Qt::CaseInsensitive) == 0) {
            ++position;
            continue;
        }
        RemoveFrom(list, position);
        list.AddItem(name);
        list.SetItemData(list.NewIndex(), id);
        ++position;
    }
    RemoveFrom(list, position);
    rs->CloseRS();
}

void FillListWithTemplateFiles(ObjectListControl &list)
{
    AddFilesToList(list, GlobalX::TemplatesFolder(), QStringLiteral("*.MVBT"), false);
    AddFilesToList(list, GlobalX::TemplatesFolder(), QStringLiteral("*.CXT"), false);
}

void AddFilesToList(ObjectListControl &list, const QString &folder, const QString &pattern, bool allowDuplicates)
{
    ExtDir dir;
    dir.FindFor(folder, pattern, 0);
    for (int16_t i = 0; i < dir.count(); ++i) {
        const QString name = GlobalX::FileBaseName(dir.file(i));
        if (allowDuplicates || !IsInList(list, name))
            list.AddItem(name);
    }
}

bool IsInList(const ObjectListControl &list, const QString &text)
{
    for (int32_t i = 0; i < list.ListCount(); ++i)
        if (list.List(i).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString CountryAbbreviation(int32_t code)
{
    switch (code) {
    case 1:
        return QStringLiteral("USA");
    case 44:
    case 679:
        return QStringLiteral("PAC");
    case 60:
        return QStringLiteral("MAL");
    case 61:
        return QStringLiteral("AUS");
    case 64:
        return QStringLiteral("NZL");
    default:
        return QStringLiteral("OTH");
    }
}

} // namespace CXListModule

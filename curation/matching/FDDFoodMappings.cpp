// Binding the matcher to a client study database (its matching terms, its data
// sources and their term indexes), the list of the study's food descriptions
// under the four mapping filters, and the deletion of every default mapping.
// A description's mapping is its own DocFoods rows; the rows the editor chose
// are noted "$SOURCE=USER", those taken from the best candidates "$SOURCE=AUTO".
#include "curation/matching/MapFDDFoodsBuilder.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "data/access/MyRecordset.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "session/DBClass.h"

namespace {

const QString kMappingsInvalidDatabase = QStringLiteral("invalid database.");
// The folder whose type-1 documents are the descriptions the window lists.
const QString kMappingsFoodsFolder = QStringLiteral("Foods");

enum class MappingsFilter { All, NotMapped, UserMapped, DefaultMappings };

// The filter a text names, in any case; any other text lists every description.
MappingsFilter mappingsFilterNamed(const QString &text)
{
    const std::pair<const char *, MappingsFilter> names[] = {
        {"Not Mapped", MappingsFilter::NotMapped},
        {"User Mapped", MappingsFilter::UserMapped},
        {"Default Mappings", MappingsFilter::DefaultMappings},
    };
    for (const auto &[name, filter] : names)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return filter;
    return MappingsFilter::All;
}

// Only a client study's FDD database is mapped.
bool mappingsOnStudyDatabase(const DBClass *session)
{
    return session && (session->IsQuelt() || session->IsSkarn());
}

} // namespace

void MapFDDFoodsBuilder::Init(DBClass &session)
{
    DB = &session;
    if (!mappingsOnStudyDatabase(DB)) {
        GlobalX::ErrorBox(kMappingsInvalidDatabase);
        return;
    }
    LoadMatchingTerms();
    Sources = KeyedCollection<std::shared_ptr<cxsdrv>>(false);
    TermIndexes = KeyedCollection<std::shared_ptr<TermIndex>>(true);

    Server *server = SharedServer();
    const auto installed = [server](int32_t id) -> std::shared_ptr<cxsdrv> {
        return server ? server->Registry().Item(QString::number(id)) : nullptr;
    };
    const auto take = [this](const std::shared_ptr<cxsdrv> &dataSource) {
        const QString name = dataSource->name();
        Sources.Add(name, dataSource);
        TermIndexes.Add(name, IndexDataSource(*dataSource));
    };

    // The order of the sources is the order of the passes and the tie-break
    // among the best candidates. A Skarn study has no use for data source 31.
    QVector<int32_t> ids = {30, 31, 20, 6};
    if (DB->IsSkarn())
        ids.removeAll(31);
    QStringList missing;
    for (int32_t id : ids) {
        if (const std::shared_ptr<cxsdrv> dataSource = installed(id))
            take(dataSource);
        else
            missing << QString::number(id);
    }
    if (const std::shared_ptr<cxsdrv> sr = installed(5))
        take(sr);
    else
        GlobalX::InformationBox(QStringLiteral("sr not found"));
    // The others are left out as well, each said once, and matching goes on
    // with what is installed.
    for (const QString &id : missing)
        GlobalX::InformationBox(QStringLiteral("data source ") + id + QStringLiteral(" not found"));
}

void MapFDDFoodsBuilder::LoadFoodDescriptions(FoodDescriptionList &List, const QString &filter, bool isShowIfBasedOn)
{
    if (!mappingsOnStudyDatabase(DB)) {
        GlobalX::ErrorBox(kMappingsInvalidDatabase);
        return;
    }
    QString sql = QStringLiteral("SELECT * ") + QStringLiteral(" FROM Documents ") + QStringLiteral(" WHERE DocType=1 ") +
                  QStringLiteral("       AND FolderID = ") + QString::number(DB->FolderIdFromName(kMappingsFoodsFolder));
    if (!isShowIfBasedOn)
        sql += QStringLiteral("       AND (CalcMethod=0 OR calcMethod=3) ");
    switch (mappingsFilterNamed(filter)) {
    case MappingsFilter::All:
        break;
    case MappingsFilter::NotMapped:
        sql += QStringLiteral("       AND NOT EXISTS (SELECT * ") + QStringLiteral("                   FROM DocFoods ") +
               QStringLiteral("                   WHERE Id=Documents.Id )");
        break;
    case MappingsFilter::UserMapped:
        sql += QStringLiteral("       AND EXISTS (SELECT * ") + QStringLiteral("                   FROM DocFoods ") +
               QStringLiteral("                   WHERE Id=Documents.Id ") +
               QStringLiteral("                   AND Note LIKE '*$SOURCE=USER*')");
        break;
    case MappingsFilter::DefaultMappings:
        sql += QStringLiteral("       AND EXISTS (SELECT * ") + QStringLiteral("                   FROM DocFoods ") +
               QStringLiteral("                   WHERE Id=Documents.Id ") +
               QStringLiteral("                   AND Note LIKE '*$SOURCE=AUTO*')");
        break;
    }
    sql += QStringLiteral(" ORDER BY Name;");

    const std::shared_ptr<MyRecordset> rs = DB->OpenRecordset(sql);
    List.Clear();
    for (; !rs->EOF_(); rs->MoveNext())
        List.AddItem(GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))),
                     rs->FValue(QStringLiteral("Id")).ToInt32());
    rs->CloseRS();
}

void MapFDDFoodsBuilder::ClearAllDefaultMappings()
{
    if (!GlobalX::AskYesNo(QStringLiteral("WARNING: if you continue all default mappings will be deleted. continue?")))
        return;
    if (!DB)
        return;
    // Note is the DocFoods row's own: Documents has no column of that name. So
    // the statement takes every row noted "$SOURCE=AUTO" of a description in
    // any folder from id 100 on, and leaves the editors' own choices. The
    // listed folder "Foods" is always among them: a study made from the
    // standard template has it below 100.
    const int32_t foods = DB->FolderIdFromName(kMappingsFoodsFolder);
    DB->ExecuteSQL(QStringLiteral("DELETE FROM DocFoods ") + QStringLiteral(" WHERE Id IN (") +
                   QStringLiteral("              SELECT Id ") + QStringLiteral("              FROM Documents") +
                   QStringLiteral("              WHERE doctype = 1") +
                   QStringLiteral("              AND (FolderID>=100 OR FolderID=") + QString::number(foods) +
                   QStringLiteral(")") + QStringLiteral("              AND Note LIKE '*$SOURCE=AUTO*')"));
}

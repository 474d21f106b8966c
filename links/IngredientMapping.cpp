// The item query, the method letters, the in-use rule, storing a choice, and
// the small text rules of the mapping window. The interview database is only
// read: it belongs to the interview program, which may have it open.
#include "links/IngredientMapping.h"

#include "common/FilesAndPaths.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

namespace IngredientMapping {

namespace {

// Grouping gives one row per distinct name, and the Null test keeps rows without a name from
// entering the set as an empty text.
const QString kIngredientMappingInterviewNames =
    QStringLiteral("SELECT FoodName FROM DocFoods WHERE NOT FoodName IS NULL GROUP BY FoodName;");

} // namespace

// The letter shown is not the stored number: stored 0 gives "I", while "0" stands for stored 2.
// The -1 that LoadItems puts in for an unreadable method gives "".
QString MethodLetter(int32_t calcMethod)
{
    switch (calcMethod) {
    case CalcMethod::Calculated:
        return QStringLiteral("I");
    case CalcMethod::Mapped:
        return QStringLiteral("M");
    case CalcMethod::Zero:
        return QStringLiteral("0");
    case CalcMethod::Unknown:
        return QStringLiteral("U");
    default:
        return {};
    }
}

// Reads back what MethodLetter writes for the four known methods. The "" of an unknown value does
// not survive the round trip: it comes back as 3.
int32_t MethodOfLetter(const QString &letter)
{
    const QString upper = letter.toUpper();
    if (upper == QLatin1String("0"))
        return CalcMethod::Zero;
    if (upper == QLatin1String("U"))
        return CalcMethod::Unknown;
    if (upper == QLatin1String("M"))
        return CalcMethod::Mapped;
    if (upper == QLatin1String("I"))
        return CalcMethod::Calculated;
    return CalcMethod::Unknown;
}

// With the automatic search's delimiters, "Milk, whole" gives "Milk" and leaves " whole"; the next
// call gives "" and leaves "whole"; the third gives "whole" and leaves nothing. An empty word
// therefore does not mean the end: a loop has to test text itself.
QString Str_Extract2(QString &text, const QString &delimiters)
{
    const QString upperDelimiters = delimiters.toUpper();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (upperDelimiters.contains(text.at(i))) {
            const QString word = text.left(i);
            text = text.mid(i + 1);
            return word;
        }
    }
    QString word = text;
    text.clear();
    return word;
}

// The fixed conditions come first so that each optional one can simply be appended with " AND",
// before ORDER BY closes the text. A Null CalcMethod fails the <>0 test, so such a document is not
// listed.
QString ItemQuery(int32_t deletedItemsFolderId, int32_t templatesFolderId, bool unmappedOnly, bool inUseByDocuments)
{
    QString sql = QStringLiteral("SELECT Id, Name, MapTo, CalcMethod FROM Documents WHERE CalcMethod<>0"
                                 " AND FolderID<>%1 AND FolderID<>%2"
                                 " AND NOT (Name LIKE ':*') AND NOT (Name LIKE '*,;*')")
                      .arg(deletedItemsFolderId)
                      .arg(templatesFolderId);
    // A row with method 1 but no MapTo stays in the list, since it still needs a food; method 3
    // stays too.
    if (unmappedOnly)
        sql += QStringLiteral(" AND NOT (NOT MapTo IS NULL AND CalcMethod=1) AND CalcMethod<>2");
    if (inUseByDocuments)
        sql += QStringLiteral(" AND Id IN (SELECT FoodId FROM DocFoods WHERE FoodDSId IS NULL)");
    sql += QStringLiteral(" ORDER BY Name;");
    return sql;
}

QString InterviewDatabasePath(const QString &databasePath)
{
    const QString folder = GlobalX::FolderOfFile(databasePath);
    if (folder.isEmpty())
        return {};
    for (const QString &name : {QStringLiteral("koz.mdb"), QStringLiteral("koz.cxb")}) {
        const QString path = GlobalX::LocateNamedFile(folder, name);
        if (!path.isEmpty() && GlobalX::FileExists(path))
            return path;
    }
    return {};
}

// No value and an empty set mean different things to LoadItems: without a value it falls back to
// the DocFoods filter, while an empty set lets no item count as in use.
std::optional<QSet<QString>> InterviewFoodNames(const QString &databasePath)
{
    const QString path = InterviewDatabasePath(databasePath);
    if (path.isEmpty())
        return std::nullopt;
    QSet<QString> names;
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    auto rs = db->OpenRecordset(kIngredientMappingInterviewNames, RecordsetType::Snapshot);
    while (!rs->EOF_()) {
        names.insert(GlobalX::NullToText(rs->FieldValue(0)));
        rs->MoveNext();
    }
    rs->CloseRS();
    db->CloseDB();
    return names;
}

std::vector<Item> LoadItems(DBClass &db, const LoadOptions &options)
{
    std::optional<QSet<QString>> interviewNames = InterviewFoodNames(db.DatabasePath());
    // At most one of the two filters is on. The document filter goes into the SQL; the interview
    // filter cannot, as its names come from another database, so the loop applies it.
    const bool filterByDocuments = options.inUseOnly && !interviewNames;
    const bool filterByInterview = options.inUseOnly && interviewNames;
    auto rs = db.OpenRecordset(
        ItemQuery(db.DeletedItemsFolderID(), db.TemplatesFolderID(), options.unmappedOnly, filterByDocuments),
        RecordsetType::Dynaset);
    const int idCol = rs->ColumnOf(QStringLiteral("Id"));
    const int nameCol = rs->ColumnOf(QStringLiteral("Name"));
    const int mapToCol = rs->ColumnOf(QStringLiteral("MapTo"));
    const int methodCol = rs->ColumnOf(QStringLiteral("CalcMethod"));
    std::vector<Item> items;
    while (!rs->EOF_()) {
        Item item;
        item.name = GlobalX::NullToText(rs->FieldValue(nameCol));
        // The name is read before the other fields because this test needs it. The comparison is
        // case-sensitive: "milk" in the set does not keep "Milk".
        if (!filterByInterview || interviewNames->contains(item.name)) {
            item.id = GlobalX::LongOrDefault(rs->FieldValue(idCol), 0);
            item.calcMethod = GlobalX::LongOrDefault(rs->FieldValue(methodCol), -1);
            item.mapTo = GlobalX::NullToText(rs->FieldValue(mapToCol));
            // A key whose food is gone keeps its mapTo and leaves foodName empty, so the two
            // fields together reveal a broken mapping.
            if (!item.mapTo.isEmpty() && db.FoodExists(item.mapTo))
                item.foodName = db.FoodDisplayName(item.mapTo, false);
            items.push_back(std::move(item));
        }
        rs->MoveNext();
    }
    rs->CloseRS();
    return items;
}

std::optional<int32_t> SetMapping(DBClass &db, int32_t id, int32_t method, const QString &key)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE Id=") + QString::number(id),
                               RecordsetType::Dynaset);
    if (rs->EOF_()) {
        rs->CloseRS();
        return std::nullopt;
    }
    // Choosing method 1 with an empty key stores and returns 3, so a caller should show the
    // returned method, not the one it passed.
    if (key.isEmpty() && method != CalcMethod::Zero && method != CalcMethod::Unknown)
        method = CalcMethod::Unknown;
    db.EditRecord(*rs);
    rs->Fields()->Item(Variant(QStringLiteral("CalcMethod")))->setValue(Variant(int16_t(method)));
    // Null rather than "" matters: ItemQuery tests MapTo for Null, and an empty text with method 1
    // would pass as mapped.
    rs->Fields()->Item(Variant(QStringLiteral("MapTo")))->setValue(key.isEmpty() ? Variant::Null() : Variant(key));
    // The cached calculation rests on the previous mapping and would be stale after this change.
    rs->Fields()->Item(Variant(QStringLiteral("cobj")))->setValue(Variant::Null());
    db.UpdateRecord(*rs);
    rs->CloseRS();
    return method;
}

// The first hit is the nearest one only if names are in ascending order. In "Apple", "Milk",
// "Salt", the text "mi" gives 1 and "z" gives -1; an empty text gives 0 as long as there are
// names.
int32_t FindItem(const QStringList &names, const QString &find)
{
    const QString wanted = find.toUpper();
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.at(i).toUpper().compare(wanted, Qt::CaseSensitive) >= 0)
            return int32_t(i);
    return -1;
}

QString PositionText(int32_t row, int32_t itemCount)
{
    return QStringLiteral(" %1 of %2.").arg(row).arg(itemCount);
}

} // namespace IngredientMapping

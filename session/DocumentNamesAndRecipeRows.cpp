// Bulk upkeep of the open database's rows: capitals at the start of every word
// of every document name, the list of all document names, and the descriptions
// of inline recipes in diet records, whose ingredient rows ("- " quick-list
// text) follow the row that heads them in the same day and meal.
#include "session/DBClass.h"

#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"

#include <vector>

QString DBClass::SetICapW(const QString &text)
{
    static const QString separators = QStringLiteral("-;&/:[( ,");
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (i == 0 || separators.contains(text.at(i - 1)))
            out[i] = out.at(i).toUpper();
    return out;
}

void DBClass::UpdateCapsForDocNames()
{
    auto rs = OpenRecordset(QStringLiteral("Documents"));
    bool changed = false;
    while (!rs->EOF_()) {
        const Variant stored = rs->FValue(QStringLiteral("Name"));
        const QString name = GlobalX::NullToText(stored);
        const QString capitalised = SetICapW(name);
        changed = changed || capitalised != name;
        EditRecord(*rs);
        rs->Fields()->Item(QStringLiteral("Name"))->setValue(stored.IsNull() ? stored : Variant(capitalised));
        UpdateRecord(*rs);
        rs->MoveNext();
    }
    rs->CloseRS();
    // Lists and the food search show the names: they must not keep the old ones.
    if (changed) {
        requeryDocumentsTable();
        TouchUpdateID();
    }
}

void DBClass::AllDocumentNames(QStringList &names)
{
    auto rs = OpenRecordset(QStringLiteral("SELECT Name  FROM Documents;"), RecordsetType::Snapshot);
    names = QStringList{QString()};
    while (!rs->EOF_()) {
        names << GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        rs->MoveNext();
    }
    rs->CloseRS();
}

namespace {

struct FoodRow {
    Variant bookmark;
    int32_t docId = 0;
    int32_t seqNo = 0;
    QString day;
    QString meal;
    Variant quickList;
    QString foodName;
    QString description;
    std::optional<QString> newDescription;
};

bool isIngredient(const FoodRow &row)
{
    return !row.quickList.IsNull() && GlobalX::NullToText(row.quickList).startsWith(QStringLiteral("- "));
}

// A head has a food name and a quick-list text that does not begin with "- ";
// a row without quick-list text heads nothing, as a LIKE test leaves out Null.
bool isHead(const FoodRow &row)
{
    return !row.foodName.isEmpty() && !row.quickList.IsNull() && !isIngredient(row);
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void DBClass::ReportRecipes()
{
    auto rs = OpenRecordset(QStringLiteral("SELECT Id, SeqNo, Day, Meal, Reserved5, FoodName, Description "
                                           "FROM DocFoods ORDER BY Id, SeqNo;"),
                            RecordsetType::Dynaset);
    const int32_t descriptionSize = rs->Fields()->Item(QStringLiteral("Description"))->Size();
    // What the column would hold after a write: right-trimmed and cut to its size.
    auto storedForm = [descriptionSize](const QString &text) {
        QString t = text;
        while (!t.isEmpty() && t.back() == QLatin1Char(' '))
            t.chop(1);
        return descriptionSize > 0 ? t.left(descriptionSize) : t;
    };

    std::vector<FoodRow> rows;
    while (!rs->EOF_()) {
        FoodRow row;
        row.bookmark = rs->Bookmark();
        row.docId = GlobalX::LongOrDefault(rs->FValue(QStringLiteral("Id")), 0);
        row.seqNo = GlobalX::LongOrDefault(rs->FValue(QStringLiteral("SeqNo")), 0);
        row.day = GlobalX::NullToText(rs->FValue(QStringLiteral("Day")));
        row.meal = GlobalX::NullToText(rs->FValue(QStringLiteral("Meal")));
        row.quickList = rs->FValue(QStringLiteral("Reserved5"));
        row.foodName = GlobalX::NullToText(rs->FValue(QStringLiteral("FoodName")));
        row.description = GlobalX::NullToText(rs->FValue(QStringLiteral("Description")));
        rows.push_back(row);
        rs->MoveNext();
    }

    auto describe = [&](FoodRow &row, const QString &name) {
        if (!sameText(row.description, storedForm(name)))
            row.newDescription = name;
    };
    for (size_t h = 0; h < rows.size(); ++h) {
        FoodRow &head = rows[h];
        if (!isHead(head))
            continue;
        // A description the user wrote is theirs: the head and its rows stay as they are.
        if (!head.description.isEmpty() && !sameText(head.description, storedForm(head.foodName)))
            continue;
        std::vector<size_t> following;
        for (size_t r = h + 1; r < rows.size() && rows[r].docId == head.docId; ++r)
            if (rows[r].seqNo > head.seqNo && rows[r].day == head.day && rows[r].meal == head.meal)
                following.push_back(r);
        QString name = head.foodName;
        if (!following.empty() && isIngredient(rows[following.front()])) {
            for (size_t r : following) {
                if (!isIngredient(rows[r]))
                    break;
                describe(rows[r], name);
            }
        } else {
            name.clear();
        }
        describe(head, name);
    }

    for (const FoodRow &row : rows) {
        if (!row.newDescription)
            continue;
        rs->setBookmark(row.bookmark);
        EditRecord(*rs);
        GlobalDBFunctions::SetFieldString(*rs->Fields()->Item(QStringLiteral("Description")), *row.newDescription);
        UpdateRecord(*rs);
    }
    rs->CloseRS();
}

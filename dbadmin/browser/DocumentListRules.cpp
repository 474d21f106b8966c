// The document list's queries, texts, filter and batch, reload and deletion
// rules. The queries stay in the database's own dialect, with "!" qualifiers and
// a LIKE whose "_" is a plain character, and go through the translator as written.
#include "dbadmin/browser/DocumentListRules.h"

#include "common/TextConversions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <QElapsedTimer>
#include <algorithm>

namespace DocumentList {

QString DocKey(int32_t id)
{
    return QStringLiteral("D") + QString::number(id);
}

// toInt answers 0 where the rest is no number, so an empty key or a bare "D" gives id 0 and not an
// error.
int32_t DocIdFromKey(const QString &key)
{
    return key.mid(1).toInt();
}

QString ListQuery(int32_t folderId)
{
    if (IsAllFoldersView(folderId)) {
        // Documents is read under two names: d is the listed document, t the document it is based
        // on, which supplies TemplIcon. The standard folders are those with type 0 or no type at
        // all.
        QString sql = QStringLiteral("Select d!Name as Name,f!Name as Folder,d!SourceID as UserID,d!ID as ID,"
                                     "d!Icon as DocIcon,t!Icon as TemplIcon") +
                      QStringLiteral(" from Documents d, Documents t, Folders f") +
                      QStringLiteral(" WHERE (d!FolderID=f!ID)") + QStringLiteral(" AND (d!BasedOnTemplateID=t!ID)") +
                      QStringLiteral(" AND (f!FolderType=0 OR f!FolderType IS NULL)");
        // Only view -1 gets this condition; view -2 runs the same query without it. The fragments
        // carry their own blanks, which keep the joined words apart.
        if (folderId == kAllFolders)
            sql += QStringLiteral(" AND NOT f!Name LIKE \"_*\" ");
        return sql + QStringLiteral(" ORDER BY d!Name;");
    }
    const QString folder = QString::number(folderId);
    // The first half takes the template's icon through a join, and that join loses documents whose
    // BasedOnTemplateID is null. The second half brings those back with their own icon in the
    // TemplIcon column. UNION needs the same columns in the same order in both halves, and the
    // closing ORDER BY sorts the combined result.
    return QStringLiteral("Select d!Name as Name,\"\" AS Folder,d!SourceID as UserID,d!ID as ID,d!Icon as DocIcon,"
                          "t!Icon as TemplIcon") +
           QStringLiteral(" from Documents d, Documents t") + QStringLiteral(" WHERE d!FolderID=") + folder +
           QStringLiteral(" AND (d!BasedOnTemplateID=t.ID)") + QStringLiteral(" UNION") +
           QStringLiteral(" Select d!Name as Name,\"\" AS Folder,d!SourceID as UserID,d!ID as ID,d!Icon as DocIcon,"
                          "d!Icon as TemplIcon") +
           QStringLiteral(" from Documents d") + QStringLiteral(" WHERE d!FolderID=") + folder +
           QStringLiteral(" AND d!BasedOnTemplateID IS NULL") + QStringLiteral(" ORDER BY Name;");
}

std::vector<Row> FetchRows(DBClass *session, int32_t folderId)
{
    std::vector<Row> rows;
    if (!session || !session->DB())
        return rows;
    auto rs = session->OpenRecordset(ListQuery(folderId), RecordsetType::Dynaset);
    // The columns are looked up once by the aliases of ListQuery, so both branches of that query
    // must keep the same six aliases.
    const int name = rs->ColumnOf(QStringLiteral("Name"));
    const int folder = rs->ColumnOf(QStringLiteral("Folder"));
    const int userId = rs->ColumnOf(QStringLiteral("UserID"));
    const int id = rs->ColumnOf(QStringLiteral("ID"));
    const int docIcon = rs->ColumnOf(QStringLiteral("DocIcon"));
    const int templIcon = rs->ColumnOf(QStringLiteral("TemplIcon"));
    // A null or empty number reads as 0, so an icon of 0 stands for none stored as well as for a
    // stored 0.
    auto number = [&](int column) {
        const Variant value = rs->FieldValue(column);
        return value.IsNull() || value.IsEmpty() ? 0 : value.ToInt32();
    };
    for (; !rs->EOF_(); rs->MoveNext()) {
        Row row;
        row.name = GlobalX::NullToText(rs->FieldValue(name));
        row.folder = GlobalX::NullToText(rs->FieldValue(folder));
        row.userId = GlobalX::NullToText(rs->FieldValue(userId));
        row.id = number(id);
        row.docIcon = number(docIcon);
        row.templIcon = number(templIcon);
        rows.push_back(std::move(row));
    }
    rs->CloseRS();
    return rows;
}

// Without a user id the bare name is used in every view type, so no loose " -- " appears. Name
// "Soup" with user id "12" gives "Soup -- 12" for type 1 and "12 -- Soup" for type 2; an unknown
// type falls back to the name.
QString FilterText(const Row &row, int showType)
{
    if (row.userId.isEmpty())
        return row.name;
    if (showType == kNameAndId)
        return row.name + QStringLiteral(" -- ") + row.userId;
    if (showType == kIdAndName)
        return row.userId + QStringLiteral(" -- ") + row.name;
    return row.name;
}

QString DisplayText(const Row &row, int showType)
{
    // The folder is added after the filter text is built, so it takes no part in filtering: "Soup
    // [Lunch]" is not found by "lunch".
    QString text = FilterText(row, showType);
    if (!row.folder.isEmpty())
        text += QStringLiteral(" [") + row.folder + QLatin1Char(']');
    return text;
}

QStringList FilterWords(const QString &trimmedFilter)
{
    // The single empty word is found at position 0 of every text, so MatchesFilter lets everything
    // through. The empty word between two blanks restricts nothing for the same reason.
    if (trimmedFilter.isEmpty())
        return {QString()};
    return trimmedFilter.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

namespace {

bool IsSeparator(QChar c)
{
    // Letters, digits and characters beyond ASCII, such as a long dash, do not separate words
    // here.
    static const QString separators = QStringLiteral("`~!@#$%^&*()_+-={}[]:;'<>?,./|\\ \"");
    return c.unicode() < 128 && separators.contains(c);
}

} // namespace

bool MatchesFilter(const QString &text, const QStringList &words)
{
    for (const QString &word : words) {
        // In "Apple pie" the word "pie" is found at 6 after a blank and matches. In "Pineapple
        // apple" the word "apple" is first found at 4 after an "e", so the text is rejected.
        const qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        // Only the first occurrence counts: a later one after a separator does not.
        if (at > 0 && !IsSeparator(text.at(at - 1)))
            return false;
    }
    return true;
}

Clock SteadyClock()
{
    // The returned function shares ownership of the timer, so the timer outlives this call and
    // copies of the clock count from the same start.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return static_cast<double>(timer->nsecsElapsed()) / 1e9; };
}

// Replaces whatever an unfinished load still held and begins again at the first row. The filter is
// stored and split as given, so the caller trims it.
void BatchLoader::Start(std::vector<Row> rows, const QString &trimmedFilter, int showType)
{
    rows_ = std::move(rows);
    loaded_ = 0;
    filter_ = trimmedFilter;
    words_ = FilterWords(trimmedFilter);
    showType_ = showType;
}

bool BatchLoader::LoadBatch(const Clock &clock, const std::function<void(const Row &, const QString &)> &add)
{
    const double start = clock();
    // Time is checked between rows only, so a slow `add` can overrun the budget by its own
    // duration. If the clock stands still, one batch takes all the rows.
    while (loaded_ < rows_.size() && clock() - start < kBatchBudgetSeconds) {
        // This reference points into rows_, so `add` must not call Start on the same loader.
        const Row &row = rows_[loaded_];
        if (filter_.isEmpty() || MatchesFilter(FilterText(row, showType_), words_))
            add(row, DisplayText(row, showType_));
        // Rows the filter rejects count as loaded too, so RowsLoaded reaches RowCount under any
        // filter.
        ++loaded_;
    }
    return !Done();
}

bool RefreshRules::SetFolderID(int32_t folderId)
{
    // Choosing the shown folder 17 again asks for no reload, while choosing -1 again does.
    if (folderId == folderId_ && !IsAllFoldersView(folderId))
        return false;
    pendingFolderId_ = folderId;
    folderId_ = folderId;
    return true;
}

// With folder 17 shown, a change in folder 9 schedules nothing, and neither does a document
// reported with folder -1. The all-folders views take every notice that is not being ignored.
bool RefreshRules::DocumentChanged(int32_t documentFolderId)
{
    if (ignoreDocumentChanged)
        return false;
    if (documentFolderId != folderId_ && !IsAllFoldersView(folderId_))
        return false;
    // SetFolder moves the shown folder without the pending one. Bringing the two together here
    // keeps ApplyPendingFolder from going back to an earlier folder.
    pendingFolderId_ = folderId_;
    return true;
}

bool CanRename(int showType, int32_t folderId)
{
    // Both conditions are needed: the all-folders views append the folder in brackets even when
    // the view type is name only.
    return showType == kNameOnly && !IsAllFoldersView(folderId);
}

bool AcceptsNewName(const QString &typed)
{
    return !typed.trimmed().isEmpty();
}

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString MoveToDeletedItemsQuestion(int count, const QString &text)
{
    if (count == 1)
        return QStringLiteral("Are you sure you want to delete ") + kCrLf + text + QStringLiteral("?");
    return QStringLiteral("Are you sure you want to delete all ") + QString::number(count) + QStringLiteral(" items?");
}

QString DeleteForGoodQuestion(int count, const QString &text)
{
    // The text of the item is used only for a count of one; this note closes both forms of the
    // question.
    const QString note = kCrLf + kCrLf + QStringLiteral("Note: You cannot undo this action.");
    if (count == 1)
        return QStringLiteral("Are you sure you want to permanently delete ") + kCrLf + text + QStringLiteral("?") + note;
    return QStringLiteral("Are you sure you want to permanently delete all ") + QString::number(count) +
           QStringLiteral(" items?") + note;
}

DeletionOutcome RunDeletion(const std::vector<ListedItem> &items, int selectedRow, bool forGood,
                            const std::function<bool(int32_t)> &removeOne)
{
    DeletionOutcome outcome;
    // The work is done on a copy, so the caller's items stay as they were and the outcome tells
    // what is left.
    outcome.remaining = items;
    // Positions count from 1 here, as the list shows them.
    int position = selectedRow + 1;
    for (size_t i = 0; i < outcome.remaining.size();) {
        const ListedItem item = outcome.remaining[i];
        // A refused document stays in the list, still marked as selected, and the pass goes on
        // with the next one.
        if (item.selected && removeOne(item.id)) {
            outcome.remaining.erase(outcome.remaining.begin() + static_cast<std::ptrdiff_t>(i));
            // The position is drawn back to the earliest gap. The next item has now moved into
            // place i, so i is not advanced.
            position = std::min(position, static_cast<int>(i) + 1);
            ++outcome.removed;
            continue;
        }
        ++i;
    }
    const int left = static_cast<int>(outcome.remaining.size());
    // When nothing went, the current item keeps its row. After a removal the position is at most
    // left + 1, because the items before the first gap all remain, so one step back stays within
    // the list. With the last of three items gone, position 3 becomes 2 in both branches, which is
    // row 1.
    if (outcome.removed > 0) {
        if (forGood) {
            position = std::min(position, left);
        } else if (position >= left) {
            position -= 1;
        }
    }
    // Rejects the position 0 that comes from a selectedRow of -1, and an emptied list, leaving
    // selectRow without a value.
    if (position > 0 && position <= left)
        outcome.selectRow = position - 1;
    return outcome;
}

bool FitsOneDrag(const QString &payloadText)
{
    // The size counts UTF-16 units, so a character outside the basic plane takes two of the 32767.
    return payloadText.size() <= 32767;
}

QString PositionTip(std::optional<int> row, int count)
{
    if (!row)
        return QString();
    return QString::number(*row + 1) + QStringLiteral(" of ") + QString::number(count);
}

} // namespace DocumentList

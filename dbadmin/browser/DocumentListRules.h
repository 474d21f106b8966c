// What the browser's document list decides without a window: the query of a
// folder or of all folders, the rows it fetches and their display texts, the
// word filter, the batches that fill the list within a time budget, when a
// change reloads the list, and what Delete and Rename do to the selection.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class DBClass;

namespace DocumentList {

// What the list shows besides one folder.
constexpr int32_t kAllFolders = -1;           // every standard folder but the hidden ("_") ones
constexpr int32_t kAllFoldersWithHidden = -2; // every standard folder
inline bool IsAllFoldersView(int32_t folderId)
{
    return folderId == kAllFolders || folderId == kAllFoldersWithHidden;
}

// View types: what the item text holds besides the name.
constexpr int kNameOnly = 0;
constexpr int kNameAndId = 1;
constexpr int kIdAndName = 2;

// The reload waits this long after a change; a batch fills for at most this long.
constexpr int kRefreshDelayMs = 100;
constexpr double kBatchBudgetSeconds = 0.1;
constexpr int kBatchIntervalMs = 10;

// "D507" for document 507, and back: the number after the first character.
QString DocKey(int32_t id);
int32_t DocIdFromKey(const QString &key);

// The query of the list for a folder id, -1 or -2, in the database's own dialect.
QString ListQuery(int32_t folderId);

struct Row {
    QString name;
    QString folder; // empty when one folder is shown
    QString userId;
    int32_t id = 0;
    int32_t docIcon = 0;
    int32_t templIcon = 0;
};

// All rows of the folder's query at once; none without an open database.
std::vector<Row> FetchRows(DBClass *session, int32_t folderId);

// The text the filter looks at (the name with the user id by the view type)
// and the text shown (that with the folder suffix).
QString FilterText(const Row &row, int showType);
QString DisplayText(const Row &row, int showType);

// The words of a trimmed filter, split at each blank (two blanks give an empty word).
QStringList FilterWords(const QString &trimmedFilter);
// Every word occurs in the text, in any case, and its first occurrence starts the
// text or follows a separator (blank or punctuation).
bool MatchesFilter(const QString &text, const QStringList &words);

// Monotonic seconds; tests put a clock of their own.
using Clock = std::function<double()>;
Clock SteadyClock();

// Turns fetched rows into items in batches: each batch adds rows until the
// clock shows the budget spent (checked before every row) or the rows end.
class BatchLoader {
public:
    void Start(std::vector<Row> rows, const QString &trimmedFilter, int showType);
    // Runs one batch; `add` gets each shown row with its text. True while rows remain.
    bool LoadBatch(const Clock &clock, const std::function<void(const Row &, const QString &)> &add);
    bool Done() const { return loaded_ >= rows_.size(); }
    int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }
    int32_t RowsLoaded() const { return static_cast<int32_t>(loaded_); }

private:
    std::vector<Row> rows_;
    size_t loaded_ = 0;
    QString filter_;
    QStringList words_;
    int showType_ = kNameOnly;
};

// When the list reloads: which folder it shows, which one a deferred reload
// returns to, and whether a change schedules the deferred reload.
class RefreshRules {
public:
    int32_t FolderID() const { return folderId_; }
    int32_t PendingFolderID() const { return pendingFolderId_; }
    // True when the deferred reload is to be (re)started: another folder, or an
    // all-folders view each time.
    bool SetFolderID(int32_t folderId);
    // Shown at once; the pending folder stays.
    void SetFolder(int32_t folderId) { folderId_ = folderId; }
    // A document changed; its folder is -1 when it no longer exists. True when
    // the deferred reload is to be started.
    bool DocumentChanged(int32_t documentFolderId);
    // The deferred reload runs: the pending folder is shown.
    void ApplyPendingFolder() { folderId_ = pendingFolderId_; }
    // Set while the list itself changes a document, so its notice is ignored.
    bool ignoreDocumentChanged = false;

private:
    int32_t folderId_ = 0;
    int32_t pendingFolderId_ = 0;
};

// Rename is offered only where the item text is the bare name.
bool CanRename(int showType, int32_t folderId);
// A blank new name keeps the old one.
bool AcceptsNewName(const QString &typed);

// The questions before a deletion, for one item (its text) or n.
QString MoveToDeletedItemsQuestion(int count, const QString &text);
QString DeleteForGoodQuestion(int count, const QString &text);

// The items of the list as Delete sees them.
struct ListedItem {
    int32_t id = 0;
    bool selected = false;
};

struct DeletionOutcome {
    std::vector<ListedItem> remaining;
    // The 0-based row to select afterwards; none for an empty list.
    std::optional<int> selectRow;
    // How many documents went.
    int removed = 0;
};

// Goes through the items from the first and asks `removeOne` to delete or move
// each selected document (it answers whether the document went). `selectedRow`
// is the 0-based row of the current item. A deletion for good selects the item
// that took the current one's place; a move selects the one before when the
// current was the last.
DeletionOutcome RunDeletion(const std::vector<ListedItem> &items, int selectedRow, bool forGood,
                            const std::function<bool(int32_t)> &removeOne);

// Whether a drag payload's text fits the drag data's block (32767 characters).
bool FitsOneDrag(const QString &payloadText);

// "4 of 12" over the fourth of twelve items (row from 0); "" away from the items.
QString PositionTip(std::optional<int> row, int count);

} // namespace DocumentList

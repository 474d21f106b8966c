// Sorting the grid's scrollable rows by a run of key columns, or by the Compare
// event for custom orders. Rows are ordered as a permutation first, so that a
// handler reads the grid unchanged and an exception leaves it as it was; the
// merge keeps equal rows in their order whatever a handler answers.
#include "ui/grid/GridModelImpl.h"

#include "common/CxError.h"

namespace {

struct SortKey {
    QString text;
    double number = 0;
    bool isNumber = false;
};

SortKey keyOf(const QString &text)
{
    SortKey key{text};
    key.number = text.trimmed().toDouble(&key.isNumber);
    return key;
}

// -1, 0 or 1 for a before, equal to or after b in ascending order.
int compareKeys(int16_t order, const SortKey &a, const SortKey &b)
{
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (order) {
    case GridCodes::SortGenericAscending:
    case GridCodes::SortGenericDescending:
        // Numbers compare by value and come before texts, so that the order stays
        // one order in a column that mixes them.
        if (a.isNumber && b.isNumber)
            return sign(a.number, b.number);
        if (a.isNumber != b.isNumber)
            return a.isNumber ? -1 : 1;
        return sign(a.text.compare(b.text, Qt::CaseInsensitive), 0);
    case GridCodes::SortNumericAscending:
    case GridCodes::SortNumericDescending:
        return sign(a.isNumber ? a.number : 0.0, b.isNumber ? b.number : 0.0);
    case GridCodes::SortStringNoCaseAscending:
    case GridCodes::SortStringNoCaseDescending:
        return sign(a.text.compare(b.text, Qt::CaseInsensitive), 0);
    default:
        return sign(a.text.compare(b.text, Qt::CaseSensitive), 0);
    }
}

bool isDescending(int16_t order)
{
    return order == GridCodes::SortGenericDescending || order == GridCodes::SortNumericDescending
        || order == GridCodes::SortStringNoCaseDescending || order == GridCodes::SortStringDescending;
}

// A stable merge sort that takes `before` as given: unlike the library's sorts it
// never reads out of range when the answers contradict each other.
void mergeSort(std::vector<int32_t> &items, const std::function<bool(int32_t, int32_t)> &before)
{
    std::vector<int32_t> buffer(items.size());
    for (size_t width = 1; width < items.size(); width *= 2) {
        for (size_t lo = 0; lo < items.size(); lo += 2 * width) {
            const size_t mid = std::min(lo + width, items.size());
            const size_t hi = std::min(lo + 2 * width, items.size());
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi)
                buffer[k++] = before(items[j], items[i]) ? items[j++] : items[i++];
            while (i < mid)
                buffer[k++] = items[i++];
            while (j < hi)
                buffer[k++] = items[j++];
        }
        items.swap(buffer);
    }
}

} // namespace

void GridModel::Sort(int16_t order, int32_t col1, int32_t col2)
{
    if (order < GridCodes::SortNone || order > GridCodes::SortCustom)
        throw CxError(CxErr::InvalidPropertyValue);
    if (col1 == -1)
        col1 = d->col;
    if (col2 == -1)
        col2 = col1;
    if (col1 > col2)
        std::swap(col1, col2);
    // A custom order reads no column, so a grid without a current column sorts too.
    if (order != GridCodes::SortCustom || col1 != -1) {
        d->checkCol(col1);
        d->checkCol(col2);
    }
    emit BeforeSort(col1, order);
    if (order < GridCodes::SortNone || order > GridCodes::SortCustom)
        throw CxError(CxErr::InvalidPropertyValue);
    if (order == GridCodes::SortNone)
        return;
    if (order != GridCodes::SortCustom) {
        d->checkCol(col1);
        d->checkCol(col2);
    }

    const int32_t first = std::min(d->fixedRows, Rows());
    const size_t scrollable = size_t(Rows() - first);
    std::vector<int32_t> sequence(scrollable);
    for (size_t i = 0; i < sequence.size(); ++i)
        sequence[i] = first + int32_t(i);
    if (order == GridCodes::SortCustom) {
        mergeSort(sequence, [this](int32_t a, int32_t b) {
            int32_t cmp = 0;
            emit Compare(a, b, cmp);
            return cmp < 0;
        });
    } else {
        std::vector<std::vector<SortKey>> keys(sequence.size());
        for (size_t i = 0; i < sequence.size(); ++i)
            for (int32_t c = col1; c <= col2; ++c)
                keys[i].push_back(keyOf(d->text(sequence[i], c)));
        const bool descending = isDescending(order);
        mergeSort(sequence, [&](int32_t a, int32_t b) {
            const std::vector<SortKey> &ka = keys[size_t(a - first)];
            const std::vector<SortKey> &kb = keys[size_t(b - first)];
            for (size_t k = 0; k < ka.size(); ++k) {
                const int cmp = compareKeys(order, ka[k], kb[k]);
                if (cmp != 0)
                    return descending ? cmp > 0 : cmp < 0;
            }
            return false;
        });
    }

    // A handler may have changed the grid's shape while it was asked.
    if (Rows() - first != int32_t(sequence.size()))
        throw CxError(CxErr::InvalidProcedureCall);
    const size_t rowCount = d->rows.size();
    std::vector<int32_t> oldRowOfNewRow(rowCount);
    std::vector<int32_t> newRowOfOldRow(rowCount);
    for (int32_t r = 0; r < Rows(); ++r)
        oldRowOfNewRow[size_t(r)] = r < first ? r : sequence[size_t(r - first)];
    for (int32_t r = 0; r < Rows(); ++r)
        newRowOfOldRow[size_t(oldRowOfNewRow[size_t(r)])] = r;
    const bool moved = std::any_of(sequence.begin(), sequence.end(),
                                   [&, i = first](int32_t old) mutable { return old != i++; });
    if (moved) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<GridRowInfo> sorted;
        sorted.reserve(d->rows.size());
        for (int32_t old : oldRowOfNewRow)
            sorted.push_back(std::move(d->rows[size_t(old)]));
        d->rows.swap(sorted);
        d->invalidateFold();
        // The cursor and the selection's end stay on their rows.
        if (d->row >= 0)
            d->row = newRowOfOldRow[size_t(d->row)];
        if (d->rowSel >= 0)
            d->rowSel = newRowOfOldRow[size_t(d->rowSel)];
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex &index : from)
            to << this->index(newRowOfOldRow[size_t(index.row())], index.column());
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        emit RowsReordered(QVector<int32_t>(oldRowOfNewRow.begin(), oldRowOfNewRow.end()));
    }
    emit AfterSort(col1, order);
}

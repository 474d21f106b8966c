// The shared list rules: a sorted insertion point that ignores letter case and
// the lookups the combos use to find their selection again.
#include "dbadmin/lists/ObjectListRules.h"

namespace ObjectListRules {

// Binary search that needs the list already sorted by this same case-blind comparison. With apple,
// Banana, banana, cherry and the text "BANANA", middle 2 compares equal and lifts low to 3, then
// cherry at 3 pulls high down to 3, so 3 is returned. An empty list gives 0.
int32_t SortedPosition(const ObjectListControl &list, const QString &text)
{
    int32_t low = 0;
    int32_t high = list.ListCount();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (QString::compare(list.List(middle), text, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

int32_t ItemToKeep(const ObjectListControl &list, const QString &keptData, const QString &keptText)
{
    // Both tests run on one item before the next is looked at, so a text match higher up wins over
    // a data match further down.
    for (int32_t i = 0; i < list.ListCount(); ++i) {
        if (!keptData.isEmpty() && keptData == QString::number(list.ItemData(i)))
            return i;
        if (!keptText.isEmpty() && keptText == list.List(i))
            return i;
    }
    return -1;
}

int32_t FindText(const ObjectListControl &list, const QString &text)
{
    for (int32_t i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == text)
            return i;
    return -1;
}

int32_t FindTextLastIgnoringCase(const ObjectListControl &list, const QString &text)
{
    // The scan runs to the end on purpose: a later match overwrites an earlier one.
    int32_t found = -1;
    for (int32_t i = 0; i < list.ListCount(); ++i)
        if (QString::compare(list.List(i), text, Qt::CaseInsensitive) == 0)
            found = i;
    return found;
}

int32_t FindData(const ObjectListControl &list, int32_t data)
{
    for (int32_t i = 0; i < list.ListCount(); ++i)
        if (list.ItemData(i) == data)
            return i;
    return -1;
}

} // namespace ObjectListRules

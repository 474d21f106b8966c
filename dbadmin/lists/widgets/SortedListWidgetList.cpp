// Sorted insertion over the plain adapter: the item is added at the end as
// usual, then moved to its place, so its flags and tick start as the adapter's.
#include "dbadmin/lists/widgets/SortedListWidgetList.h"

#include <QListWidget>

SortedListWidgetList::SortedListWidgetList(QListWidget *list, Ticks ticks) : ListWidgetList(list, ticks), sortedList_(list)
{
}

void SortedListWidgetList::AddItem(const QString &text)
{
    ListWidgetList::AddItem(text);
    const int last = sortedList_->count() - 1;
    int place = last;
    while (place > 0 && sortedList_->item(place - 1)->text().compare(text, Qt::CaseInsensitive) > 0)
        --place;
    if (place != last) {
        QListWidgetItem *item = sortedList_->takeItem(last);
        sortedList_->insertItem(place, item);
    }
    sortedNewIndex_ = place;
}

void SortedListWidgetList::Clear()
{
    ListWidgetList::Clear();
    sortedNewIndex_ = -1;
}

// Where the sorted adapters put a new item.
#include "dbadmin/lists/widgets/SortedListAdapters.h"

#include "dbadmin/lists/ObjectListRules.h"

int32_t SortedListWidgetList::InsertPosition(const QString &text) const
{
    return ObjectListRules::SortedPosition(*this, text);
}

int32_t SortedComboBoxList::InsertPosition(const QString &text) const
{
    return ObjectListRules::SortedPosition(*this, text);
}

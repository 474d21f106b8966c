// A list widget seen by the list-filling helpers as a sorted list box: each
// added item goes in before the first item whose text sorts after it, letter
// case ignored, and the position it took is the new index.
#pragma once

#include "dbadmin/browser/widgets/ObjectListAdapters.h"

class SortedListWidgetList : public ListWidgetList {
public:
    explicit SortedListWidgetList(QListWidget *list, Ticks ticks = Ticks::CheckBoxes);

    int32_t NewIndex() const override { return sortedNewIndex_; }
    void AddItem(const QString &text) override;
    void Clear() override;

private:
    QListWidget *sortedList_;
    int32_t sortedNewIndex_ = -1;
};

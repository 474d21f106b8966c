// The list adapters of the database-bound lists: the browser's adapters with
// each new item placed by the shared rule of a list sorted ignoring case, so
// the list widget and the combo order their items alike.
#pragma once

#include "dbadmin/browser/widgets/ObjectListAdapters.h"

class SortedListWidgetList : public ListWidgetList {
public:
    // With check boxes the ticks are the items' check states, else the list
    // has none (a single-choice list).
    SortedListWidgetList(QListWidget *list, bool checkBoxes)
        : ListWidgetList(list, checkBoxes ? Ticks::CheckBoxes : Ticks::None)
    {
    }
    SortedListWidgetList(QListWidget *list, Ticks ticks) : ListWidgetList(list, ticks) {}

protected:
    int32_t InsertPosition(const QString &text) const override;
};

class SortedComboBoxList : public ComboBoxList {
public:
    explicit SortedComboBoxList(QComboBox *combo) : ComboBoxList(combo) {}

protected:
    int32_t InsertPosition(const QString &text) const override;
};

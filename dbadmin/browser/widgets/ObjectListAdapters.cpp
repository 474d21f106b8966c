// The list adapters: items placed where InsertPosition says in both widgets,
// their data in one role, a list widget's ticks as check states or as its
// selection.
#include "dbadmin/browser/widgets/ObjectListAdapters.h"

#include <QComboBox>
#include <QListWidget>

ListWidgetList::ListWidgetList(QListWidget *list, Ticks ticks) : list_(list), ticks_(ticks) {}

int32_t ListWidgetList::ListCount() const
{
    return list_->count();
}

QString ListWidgetList::List(int32_t index) const
{
    // Qt returns null for an index outside the list, -1 included, so the caller gets an empty
    // text.
    const QListWidgetItem *item = list_->item(index);
    return item ? item->text() : QString();
}

int32_t ListWidgetList::ItemData(int32_t index) const
{
    const QListWidgetItem *item = list_->item(index);
    // 0 stands both for a missing row and for an item whose data was never set, so it does not
    // prove that a row exists.
    return item ? item->data(ObjectListDataRole).toInt() : 0;
}

void ListWidgetList::SetItemData(int32_t index, int32_t data)
{
    if (QListWidgetItem *item = list_->item(index))
        item->setData(ObjectListDataRole, data);
}

void ListWidgetList::AddItem(const QString &text)
{
    // The item is created outside the list and inserted only when complete, so setting its data
    // and check state raises no itemChanged. insertItem then makes the list its owner.
    auto *item = new QListWidgetItem(text);
    item->setData(ObjectListDataRole, 0);
    if (ticks_ == Ticks::CheckBoxes) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    const int32_t position = InsertPosition(text);
    list_->insertItem(position, item);
    // Callers use this row to set data and tick straight after adding. RemoveItem does not adjust
    // it, so it is to be read before rows are removed.
    newIndex_ = position;
}

void ListWidgetList::RemoveItem(int32_t index)
{
    // takeItem hands ownership to the caller, so the item must be deleted here. An index outside
    // the list yields null, and deleting that does nothing.
    delete list_->takeItem(index);
}

void ListWidgetList::Clear()
{
    list_->clear();
    newIndex_ = -1;
}

bool ListWidgetList::Selected(int32_t index) const
{
    const QListWidgetItem *item = list_->item(index);
    if (!item || ticks_ == Ticks::None)
        return false;
    return ticks_ == Ticks::CheckBoxes ? item->checkState() == Qt::Checked : item->isSelected();
}

void ListWidgetList::SetSelected(int32_t index, bool ticked)
{
    QListWidgetItem *item = list_->item(index);
    if (!item || ticks_ == Ticks::None)
        return;
    // A changed check state raises the widget's itemChanged, so an owner that wants silence must
    // arrange it around this call.
    if (ticks_ == Ticks::CheckBoxes)
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    else
        item->setSelected(ticked);
}

ComboBoxList::ComboBoxList(QComboBox *combo) : combo_(combo) {}

int32_t ComboBoxList::ListCount() const
{
    return combo_->count();
}

QString ComboBoxList::List(int32_t index) const
{
    return combo_->itemText(index);
}

int32_t ComboBoxList::ItemData(int32_t index) const
{
    return combo_->itemData(index, ObjectListDataRole).toInt();
}

void ComboBoxList::SetItemData(int32_t index, int32_t data)
{
    if (index >= 0 && index < combo_->count())
        combo_->setItemData(index, data, ObjectListDataRole);
}

void ComboBoxList::AddItem(const QString &text)
{
    const int32_t position = InsertPosition(text);
    // The third argument is stored under Qt::UserRole, which is the value of ObjectListDataRole,
    // so new items start with data 0. If that role changes, this call must set the data
    // separately.
    combo_->insertItem(position, text, 0);
    newIndex_ = position;
}

void ComboBoxList::RemoveItem(int32_t index)
{
    combo_->removeItem(index);
}

void ComboBoxList::Clear()
{
    combo_->clear();
    newIndex_ = -1;
}

// The sorted adapters: the insertion point comes from the shared rule, so the
// list widget and the combo order their items alike.
#include "dbadmin/lists/widgets/SortedListAdapters.h"

#include "dbadmin/lists/ObjectListRules.h"

#include <QComboBox>
#include <QListWidget>

SortedListWidgetList::SortedListWidgetList(QListWidget *list, bool checkBoxes) : list_(list), checkBoxes_(checkBoxes) {}

int32_t SortedListWidgetList::ListCount() const
{
    return list_->count();
}

QString SortedListWidgetList::List(int32_t index) const
{
    const QListWidgetItem *item = list_->item(index);
    return item ? item->text() : QString();
}

int32_t SortedListWidgetList::ItemData(int32_t index) const
{
    const QListWidgetItem *item = list_->item(index);
    return item ? item->data(ObjectListDataRole).toInt() : 0;
}

void SortedListWidgetList::SetItemData(int32_t index, int32_t data)
{
    if (QListWidgetItem *item = list_->item(index))
        item->setData(ObjectListDataRole, data);
}

void SortedListWidgetList::AddItem(const QString &text)
{
    auto *item = new QListWidgetItem(text);
    item->setData(ObjectListDataRole, 0);
    if (checkBoxes_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    const int32_t position = ObjectListRules::SortedPosition(*this, text);
    list_->insertItem(position, item);
    newIndex_ = position;
}

void SortedListWidgetList::RemoveItem(int32_t index)
{
    delete list_->takeItem(index);
}

void SortedListWidgetList::Clear()
{
    list_->clear();
    newIndex_ = -1;
}

bool SortedListWidgetList::Selected(int32_t index) const
{
    const QListWidgetItem *item = list_->item(index);
    return checkBoxes_ && item && item->checkState() == Qt::Checked;
}

void SortedListWidgetList::SetSelected(int32_t index, bool ticked)
{
    QListWidgetItem *item = list_->item(index);
    if (checkBoxes_ && item)
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

SortedComboBoxList::SortedComboBoxList(QComboBox *combo) : combo_(combo) {}

int32_t SortedComboBoxList::ListCount() const
{
    return combo_->count();
}

QString SortedComboBoxList::List(int32_t index) const
{
    return combo_->itemText(index);
}

int32_t SortedComboBoxList::ItemData(int32_t index) const
{
    return combo_->itemData(index, ObjectListDataRole).toInt();
}

void SortedComboBoxList::SetItemData(int32_t index, int32_t data)
{
    if (index >= 0 && index < combo_->count())
        combo_->setItemData(index, data, ObjectListDataRole);
}

void SortedComboBoxList::AddItem(const QString &text)
{
    const int32_t position = ObjectListRules::SortedPosition(*this, text);
    combo_->insertItem(position, text, 0);
    newIndex_ = position;
}

void SortedComboBoxList::RemoveItem(int32_t index)
{
    combo_->removeItem(index);
}

void SortedComboBoxList::Clear()
{
    combo_->clear();
    newIndex_ = -1;
}

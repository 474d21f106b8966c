// The database-object controls' view of their inner QListWidget and QComboBox:
// every added item goes to its place in the order of the texts, letter case
// ignored (Qt's own sorting counts case), with its data in ObjectListDataRole.
#pragma once

#include "dbadmin/browser/ObjectListControl.h"
#include "dbadmin/browser/widgets/ObjectListAdapters.h"

class QComboBox;
class QListWidget;

class SortedListWidgetList : public ObjectListControl {
public:
    // With check boxes the ticks are the items' check states, else the list
    // has none (a single-choice list).
    SortedListWidgetList(QListWidget *list, bool checkBoxes);

    int32_t ListCount() const override;
    QString List(int32_t index) const override;
    int32_t ItemData(int32_t index) const override;
    void SetItemData(int32_t index, int32_t data) override;
    int32_t NewIndex() const override { return newIndex_; }
    void AddItem(const QString &text) override;
    void RemoveItem(int32_t index) override;
    void Clear() override;
    bool HasTicks() const override { return checkBoxes_; }
    bool Selected(int32_t index) const override;
    void SetSelected(int32_t index, bool ticked) override;

private:
    QListWidget *list_;
    bool checkBoxes_;
    int32_t newIndex_ = -1;
};

class SortedComboBoxList : public ObjectListControl {
public:
    explicit SortedComboBoxList(QComboBox *combo);

    int32_t ListCount() const override;
    QString List(int32_t index) const override;
    int32_t ItemData(int32_t index) const override;
    void SetItemData(int32_t index, int32_t data) override;
    int32_t NewIndex() const override { return newIndex_; }
    void AddItem(const QString &text) override;
    void RemoveItem(int32_t index) override;
    void Clear() override;
    bool HasTicks() const override { return false; }
    bool Selected(int32_t) const override { return false; }
    void SetSelected(int32_t, bool) override {}

private:
    QComboBox *combo_;
    int32_t newIndex_ = -1;
};

// The list-filling helpers' view of a QListWidget and of a QComboBox. The item
// data lives in ObjectListDataRole; a list widget's ticks are its items' check
// states when it shows check boxes, its selection, or none. A combo box has no
// ticks. New items go at the end unless a derived adapter places them.
#pragma once

#include "dbadmin/browser/ObjectListControl.h"

#include <Qt>

class QComboBox;
class QListWidget;

inline constexpr int ObjectListDataRole = Qt::UserRole;

class ListWidgetList : public ObjectListControl {
public:
    enum class Ticks { CheckBoxes, Selection, None };

    // The widget stays the caller's. With check boxes every added item is
    // user-checkable and starts unticked.
    explicit ListWidgetList(QListWidget *list, Ticks ticks = Ticks::CheckBoxes);

    int32_t ListCount() const override;
    QString List(int32_t index) const override;
    int32_t ItemData(int32_t index) const override;
    void SetItemData(int32_t index, int32_t data) override;
    int32_t NewIndex() const override { return newIndex_; }
    void AddItem(const QString &text) override;
    void RemoveItem(int32_t index) override;
    void Clear() override;
    bool HasTicks() const override { return ticks_ != Ticks::None; }
    bool Selected(int32_t index) const override;
    void SetSelected(int32_t index, bool ticked) override;

protected:
    // Where AddItem puts a new item: at the end.
    virtual int32_t InsertPosition(const QString &text) const { (void)text; return ListCount(); }

private:
    QListWidget *list_;
    Ticks ticks_;
    int32_t newIndex_ = -1;
};

class ComboBoxList : public ObjectListControl {
public:
    explicit ComboBoxList(QComboBox *combo);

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

protected:
    virtual int32_t InsertPosition(const QString &text) const { (void)text; return ListCount(); }

private:
    QComboBox *combo_;
    int32_t newIndex_ = -1;
};

// The list box drawn by the program's grid: one item a row of its only column,
// rows of one height, a flat frame in the themed border colour, a light-grey
// highlight under the pointer, a grey bar on the current item, and a vertical
// scroll bar only while an item lies below the visible rows.
#pragma once

#include "ui/controls/UserControl.h"

#include <QColor>
#include <cstdint>

class GridView;
class QTimer;

class ListBoxEx : public UserControl {
    Q_OBJECT

public:
    explicit ListBoxEx(QWidget *parent = nullptr);

    // Item texts by row; an index that is not a row raises the grid's error.
    // Writing past the last row grows the grid to that row.
    QString List(int32_t index) const;
    void SetList(int32_t index, const QString &text);
    // The current item, -1 for none. A row past the last item is refused and
    // the current row stays.
    int32_t ListIndex() const;
    void SetListIndex(int32_t index);
    int32_t ItemData(int32_t index) const;
    void SetItemData(int32_t index, int32_t value);
    // Empties every row's text; row data and colours stay.
    void Clear();
    void AddItem(const QString &item);
    // One more than the last row with a text: empty texts inside the list count.
    int32_t ListCount() const;
    int32_t newIndex() const { return newIndex_; }
    // The current item's text; "" when no item is current.
    QString Text() const;

    GridView *Grid() const { return grid_; }
    QTimer *HoverTimer() const { return mouseTimer_; }
    QColor HoverColour() const { return hoverColour_; }

signals:
    // The current item changed, by the user or through ListIndex.
    void Click();

protected:
    // What the checked list does differently with the same grid and members.
    struct Flavour {
        bool framed = true;
        // Rows appended at a time when the visible rows reach the last one.
        int32_t growBy = 1;
        // Filler rows beyond the one below the visible rows are removed.
        bool trimsFillers = true;
        // A change of the current row raises Click.
        bool clicksOnRowChange = true;
        // A mouse move over the grid starts the hover timer again.
        bool hoverRestarts = true;
    };
    ListBoxEx(QWidget *parent, const Flavour &flavour);

    // The text written into a row, for the checked list to add its check box.
    virtual void WriteRow(int32_t index, const QString &text);
    // The grid's design and set-up common to both lists.
    void SetUpGrid();
    void FitRows();

    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;

private:
    void guardNavigation(int32_t newRow, bool &cancel);
    void currentRowChanged();
    // The grid's current row becomes the list's current item.
    void adoptGridRow();
    void gridMouseDown(int button);
    void gridKeyDown(int &keyCode);
    void showBarOnCurrentRow();
    void hoverTick();
    void paintHover(int32_t hoverRow);

    Flavour flavour_;
    GridView *grid_ = nullptr;
    QWidget *rect_ = nullptr;
    QTimer *mouseTimer_ = nullptr;
    QColor hoverColour_;
    int32_t newIndex_ = -1;
    // The grid keeps a current row whenever it has rows; until the user or the
    // host picks one the list has none, and the grid's row is only where it
    // would start.
    bool noCurrentRow_ = true;
    bool syncingBar_ = false;
};

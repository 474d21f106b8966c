// The checked list of the installed data sources that the open database may
// use, one row a data source in name order, on the program's grid. Hosts tick
// rows from the choice they keep themselves and hear the user's toggles through
// Click; the list keeps no choice of its own, and a new database drops every tick.
#pragma once

#include "ui/controls/UserControl.h"

#include <QColor>
#include <QVector>
#include <cstdint>

class DBClass;
class GridView;
class QTimer;

class DatasourceSelListBox2 : public UserControl {
    Q_OBJECT

public:
    explicit DatasourceSelListBox2(QWidget *parent = nullptr);

    // A row's text; writing one past the last row grows the grid to it, and
    // gives the row an unticked check box (none for an empty text).
    QString List(int32_t index) const;
    void SetList(int32_t index, const QString &text);
    int32_t ListIndex() const;
    void SetListIndex(int32_t index);
    int32_t ItemData(int32_t index) const;
    void SetItemData(int32_t index, int32_t value);
    // Every row loses its text and check box; the rows stay.
    void Clear();
    // One more than the last row with a text; 0 when none has one.
    int32_t ListCount() const;
    int32_t newIndex() const { return newIndex_; }
    QString Text() const;
    void SetText(const QString &text);
    // True when the row's box is ticked; writing gives the row a box and raises nothing.
    bool Selected(int32_t index) const;
    void SetSelected(int32_t index, bool ticked);
    // The list answers disabled and keeps no count of its own ticks.
    bool Enabled() const { return false; }
    void SetEnabled(bool) {}
    int32_t SelCount() const { return 0; }
    // Binds the list to a database and fills it afresh (null: only clears).
    void setDB(DBClass *session);
    DBClass *DB() const { return db_; }
    bool IsBorder() const { return isBorder_; }
    void setIsBorder(bool on);
    void DisableUI() override;
    // Fills the list with the data sources offered to the database. Ids in
    // hidden (none when null) are listed ticked whatever the rules say; on
    // return it holds the ticked ids that are not installed. A country above 0
    // keeps that country's data sources.
    void FillListWithDataSources(QObject *lb, DBClass *currentDB, QVector<int32_t> *hidden, int32_t &country);

    GridView *Grid() const { return grid_; }
    QWidget *BorderRect() const { return rect_; }
    QTimer *MouseTimer() const { return mouseTimer_; }
    QColor HoverColour() const { return hoverColour_; }

signals:
    // The user toggled a row's tick.
    void Click();
    // Declared for the hosts, which bind it as Click; the list never raises it.
    void ItemCheck();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refill();
    void padRows();
    void toggle(int32_t row);
    void hoverTick();

    GridView *grid_ = nullptr;
    QWidget *rect_ = nullptr;
    QTimer *mouseTimer_ = nullptr;
    DBClass *db_ = nullptr;
    bool isBorder_ = true;
    int32_t newIndex_ = -1;
    QColor hoverColour_{230, 230, 230};
    QColor focusSelBack_{150, 150, 150};
    QColor focusSelFore_;
};

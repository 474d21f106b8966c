// The measures list in its least form, bound to no data source: the scale
// dialog carries it, and the food-items grid's in-cell editor pops it up under
// the Quantity column, where it shows the editor's least measures narrowed by
// the typed measure and raises its clicks. The measures and brands controls
// build the real list.
#pragma once

#include "document/grid/FoodItemsEditPorts.h"

#include <QListWidget>
#include <functional>

class DBCC;

class MeasuresListBox : public QListWidget, public GridMeasuresList {
    Q_OBJECT
public:
    explicit MeasuresListBox(QWidget *parent = nullptr);

    // Narrows the list; a chosen measure that is still shown stays chosen.
    void setFilter(const QString &filter) override;
    void Find(const QString &measure) override;
    void setListIndex(int32_t index) override;
    void MoveSelection(int32_t by) override;
    // The width its widest entry needs in its font, in twips.
    int32_t TextWidth() const override;
    // Twips in the owner's client area; the owner converts them (its grid's
    // conversion), else the list's own resolution does.
    void Place(const QRect &twips) override;
    void SetTwipsToPixels(std::function<QRect(const QRect &)> convert) { mToPixels = std::move(convert); }
    void setVisible(bool on) override;
    bool Visible() const override { return !isHidden(); }

signals:
    // The events of the list the editor handles. AmountChanged belongs to the
    // list's own amount box, which this one does not have: it is never raised.
    void Click();
    void DblClick();
    void AmountChanged(const QString &text);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void showMeasures();
    void showListIndex();

    std::function<QRect(const QRect &)> mToPixels;
    bool mFilling = false;
    bool mAfterDoubleClick = false;
};

// The food list the grid's in-cell editor pops up, in its least form: it keeps
// the settings the grid gives it (options key, options button, mode, status
// filters, header prompt, interview look, database) and shows the entries of the
// editor's search over the shared food-name cache, the heading first. The food
// search builds the list that searches the database and measures its foods;
// until then the food under the cursor has no values, so they are 0.
#pragma once

#include "document/grid/FoodItemsEditPorts.h"

#include <QListWidget>
#include <QString>
#include <cstdint>
#include <functional>

class DBCC;

class FoodList2 : public QListWidget, public GridFoodList {
    Q_OBJECT
public:
    explicit FoodList2(QWidget *parent = nullptr);

    QString RegKey() const { return mRegKey; }
    void setRegKey(const QString &key) { mRegKey = key; }
    bool IsShowOptionsButton() const { return mShowOptionsButton; }
    void setIsShowOptionsButton(bool show) { mShowOptionsButton = show; }
    // 0 lists names only.
    int16_t Mode() const { return mMode; }
    void setMode(int16_t mode) { mMode = mode; }
    QString SearchText() const { return Filter(); }
    // The food under the cursor in a unit; there is none, so 0.
    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit) const;

    // ---- The editor's food list, shown
    void Clear() override;
    void setListIndex(int32_t index) override;
    void MoveSelection(int32_t by) override;
    // Twips in the control's client area; the control converts them (its grid's
    // conversion), else the list's own resolution does.
    void Place(const QRect &twips) override;
    void SetTwipsToPixels(std::function<QRect(const QRect &)> convert) { mToPixels = std::move(convert); }
    // Shown lists come to the front, over the grid and the edit box's neighbours.
    void setVisible(bool on) override;
    // Whether the list itself is shown, whatever its parent is.
    bool Visible() const override { return !isHidden(); }

signals:
    // The events of the list the editor handles. QlistClick and
    // SmartFilterComplete belong to the food search's list: this one never
    // raises them.
    void Click();
    void DblClick();
    void AfterScroll();
    void MouseUp(int Button, int Shift, float x, float y);
    void QlistClick(const QString &word);
    void SmartFilterComplete(const QString &filter);

protected:
    void Search() override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Shows the entries and the selection the search left.
    void showEntries();
    void showListIndex();

    QString mRegKey;
    bool mShowOptionsButton = false;
    int16_t mMode = 0;
    std::function<QRect(const QRect &)> mToPixels;
    // The list is being filled or moved by the editor: its own signals are not the user's.
    bool mFilling = false;
    // The release that ends a double click is no click of its own.
    bool mAfterDoubleClick = false;
};

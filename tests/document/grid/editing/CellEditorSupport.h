// What the tests of the in-cell editor and its keys share: a screen whose current
// cell sits where the test says, a food list with a fixed number of foods, and
// counters of the keys the editor asks its window to send.
#pragma once

#include "EditingFixture.h"
#include "common/VirtualKeys.h"

#include <QObject>

namespace FoodGridEditingTest {

// Every cell at one place (twips), in a control and grid of the test's size.
class FixedCellScreen : public FoodItemsGridScreen {
public:
    QRect CellRect(int32_t row, int32_t col) override
    {
        shownCells << QPoint(col, row);
        return cell;
    }
    int32_t ControlHeight() const override { return controlHeight; }
    int32_t GridHeight() const override { return gridHeight; }
    int32_t GridClientHeight() const override { return gridClientHeight; }
    int32_t ClientWidth() const override { return clientWidth; }
    int32_t GridLeft() const override { return gridLeft; }
    int32_t TextHeight(const QString &text) const override
    {
        (void)text;
        return lineHeight;
    }
    bool IsFontInstalled(const QString &name) const override { return name == installedFont; }
    QString FontName() const override { return QStringLiteral("Grid Font"); }
    bool FocusGrid() override
    {
        ++focusCalls;
        return true;
    }

    QRect cell = QRect(1000, 600, 2000, 240);
    int32_t controlHeight = 6000;
    int32_t gridHeight = 6000;
    int32_t gridClientHeight = 5970;
    int32_t clientWidth = 9000;
    int32_t gridLeft = 0;
    int32_t lineHeight = 200;
    QString installedFont = QStringLiteral("Arial");
    int focusCalls = 0;
    QList<QPoint> shownCells;
};

// A food list holding the heading and a fixed number of foods, whatever the filter.
class CountedFoodList : public GridFoodList {
public:
    explicit CountedFoodList(int foods) : mFoods(foods) {}
    int filterSets = 0;

protected:
    void Search() override
    {
        ++filterSets;
        mEntries.clear();
        mEntries.push_back({QStringLiteral("heading"), QString(), false});
        for (int i = 1; i <= mFoods; ++i)
            mEntries.push_back({QStringLiteral("Food %1").arg(i), QString::number(i), false});
        mListIndex = -1;
    }

private:
    int mFoods;
};

// Counts the Tab and Down keys the editor asks its window to send.
struct SyntheticKeys {
    explicit SyntheticKeys(FoodItemsGridEditor &editor)
    {
        QObject::connect(&editor, &FoodItemsGridEditor::SyntheticTab, [this] { ++tabs; });
        QObject::connect(&editor, &FoodItemsGridEditor::SyntheticDown, [this] { ++downs; });
    }
    int tabs = 0;
    int downs = 0;
};

} // namespace FoodGridEditingTest

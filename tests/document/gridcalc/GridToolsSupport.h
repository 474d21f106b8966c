// What the tests of the grid's recipe tools share: a retention-factors window
// that records what the grid tells it, tool windows that hand it out, and the
// question whether the grid's rows and total are calculated yet.
#pragma once

#include "GridCalcFixture.h"

#include "nutrients/composition/Composition.h"

#include <QStringList>

namespace GridCalcTest {

class RecordingRFWindow : public RetentionFactorsWindow {
public:
    explicit RecordingRFWindow(FoodItemsGridCore &grid) : grid(grid) {}
    int32_t RetentionFactorID() const override { return chosen; }
    void setRetentionFactorID(int32_t id) override { shownId = id; }
    QString Title() const override { return title; }
    void setTitle(const QString &t) override { title = t; }
    int16_t ScrollBarMax() const override { return max; }
    void setScrollBarMax(int16_t n) override { max = n; }
    int16_t ScrollbarValue() const override { return value; }
    void setScrollbarValue(int16_t v) override { value = v; }
    void ShowModeless() override { shown = true; }
    void Unload() override
    {
        ++unloads;
        grid.mRFDlg_Unloaded();
    }

    FoodItemsGridCore &grid;
    int32_t chosen = -1;
    int32_t shownId = -2;
    QString title;
    int16_t max = 0;
    int16_t value = 0;
    bool shown = false;
    int unloads = 0;
};

class RecordingToolWindows : public GridToolWindows {
public:
    RetentionFactorsWindow *LoadRetentionFactorsWindow(FoodItemsGridCore &grid) override
    {
        windows.push_back(std::make_unique<RecordingRFWindow>(grid));
        return windows.back().get();
    }
    RecordingRFWindow &last() { return *windows.back(); }
    std::vector<std::unique_ptr<RecordingRFWindow>> windows;
};

class RecordingUndo : public GridUndoRecorder {
public:
    void SaveState(const QString &caption, int32_t, int32_t) override { steps << caption; }
    QStringList steps;
};

// True once the rows and the document total are calculated (a plain recipe of
// 100 g of sugar weighs 100 g); the searches need both.
inline bool GridCalculates(FoodItemsGridCore &grid, FoodItemsRowModel &rows)
{
    rows.SetTextMatrix(1, FoodItemsGridCore::FoodKey, Sugar);
    rows.SetTextMatrix(1, FoodItemsGridCore::Food, QStringLiteral("Sugar"));
    rows.SetTextMatrix(1, FoodItemsGridCore::Quantity, QStringLiteral("100g"));
    grid.CalcRow(grid.DB(), 1, false, false);
    grid.RecalcDocument(false);
    const auto total = grid.DocAnalysis();
    const bool calculates = total && std::fabs(total->Weight() - 100) < 0.01;
    for (int32_t col : {FoodItemsGridCore::FoodKey, FoodItemsGridCore::Food, FoodItemsGridCore::Quantity})
        rows.SetTextMatrix(1, col, QString());
    grid.SetDocAnalysis(nullptr);
    return calculates;
}

} // namespace GridCalcTest

// What the tests of the food-items grid's view share: a grid that is never shown,
// its cells written by column, with timers the test moves by hand; and the same
// grid bound to a document control over the calculator's database, as the
// document editor hosts it.
#pragma once

#include "GridCalcFixture.h"
#include "RecordingEditing.h"

#include "document/grid/FooditemsArrayCore.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace FoodGridTest {

// The recording editing side the view's tests put into their grid.
inline RecordingEditing &Recording(FooditemsArrayCore &grid)
{
    return dynamic_cast<RecordingEditing &>(grid.Editing());
}

using GridCalcTest::GridRow;

using Column = FoodItemsGridCore::Column;

// Makes grids whose timers the test owns and moves by hand.
class ManualTimers {
public:
    GridTimerFactory Factory()
    {
        return [this] {
            auto timer = std::make_unique<ManualGridTimer>();
            timers.push_back(timer.get());
            return timer;
        };
    }
    std::vector<ManualGridTimer *> timers;
};

// Writes the rows from row 1 on; the grid grows to hold them and 10 spare rows.
inline void WriteRows(FooditemsArrayCore &grid, const QVector<GridRow> &content)
{
    grid.SetRowCount(std::max<int32_t>(grid.RowCount(), int32_t(content.size()) + 11));
    for (qsizetype i = 0; i < content.size(); ++i) {
        const int32_t r = int32_t(i) + 1;
        const GridRow &g = content[i];
        const std::pair<int32_t, QString> cells[] = {
            {Column::Food, g.food}, {Column::Quantity, g.qty},     {Column::FoodKey, g.key},
            {Column::Day, g.day},   {Column::Meal, g.meal},        {Column::Freq, g.freq},
            {Column::Description, g.desc}, {Column::Time, g.time}, {Column::CompoundFlag, g.compound}};
        for (const auto &[col, text] : cells)
            grid.Model().SetTextMatrix(r, col, text);
    }
}

// A grid that is never shown, its columns set up as the control sets them up.
class FoodItemsView : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = std::make_unique<FooditemsArrayCore>(manual.Factory());
        // The view's rules alone: what they ask of the editing side is recorded.
        grid->SetEditing(std::make_shared<RecordingEditing>());
        grid->SetupColumns();
    }
    ManualTimers manual;
    std::unique_ptr<FooditemsArrayCore> grid;
};

// The grid bound to the document control "doc" of a form, with a new recipe open.
class BoundFoodItemsView : public GridCalcTest::GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        view = std::make_unique<FooditemsArrayCore>(manual.Factory());
        view->SetEditing(std::make_shared<RecordingEditing>());
        view->SetupColumns();
        view->SetHost(&editor);
        view->BindDocumentControl(docControl);
    }
    void TearDown() override
    {
        view.reset();
        GridCalcFixture::TearDown();
    }
    ManualTimers manual;
    std::unique_ptr<FooditemsArrayCore> view;
};

} // namespace FoodGridTest

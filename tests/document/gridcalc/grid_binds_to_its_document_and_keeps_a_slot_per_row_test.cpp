// The grid's calculation bound to the editor's document: the live total lives
// in the document, every row has a composition slot, the dirty flag announces
// a change, and the grid's timers tick as the test moves the clock.
#include "GridCalcFixture.h"

#include "document/DocumentClass.h"
#include "nutrients/composition/Composition.h"

#include <QSignalSpy>

using namespace GridCalcTest;

namespace {

class GridBinding : public GridCalcFixture {};

TEST_F(GridBinding, TheTotalIsTheDocumentsAndEachRowHasASlot)
{
    EXPECT_EQ(grid->DB(), control);
    EXPECT_EQ(grid->BoundDocumentControl(), docControl);
    EXPECT_EQ(grid->DocAnalysis(), nullptr);
    auto total = std::make_shared<Composition>();
    grid->SetDocAnalysis(total);
    EXPECT_EQ(docControl->Doc()->LiveAnalysis(), total);
    EXPECT_EQ(grid->DocAnalysis(), total);

    grid->SetRowCount(25);
    EXPECT_EQ(rows.Rows(), 25);
    EXPECT_EQ(grid->RowCompositions.size(), 25u);
    EXPECT_EQ(grid->CellRefreshMarks.size(), 25);

    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    grid->SetDirty(true);
    grid->SetDirty(false);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(grid->Dirty());

    grid->BindDocumentControl(nullptr);
    EXPECT_EQ(grid->DB(), nullptr);
    EXPECT_EQ(grid->DocAnalysis(), nullptr);
}

TEST(GridTimers, AManualTimerTicksOncePerIntervalWhileItRuns)
{
    ManualGridTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &GridTimer::Timeout, [&] { ++ticks; });
    timer.Advance(500);
    EXPECT_EQ(ticks, 0) << "not started";
    timer.Start(200);
    timer.Advance(100);
    timer.Start(200); // a new request: a full wait again
    timer.Advance(150);
    EXPECT_EQ(ticks, 0);
    timer.Advance(50);
    EXPECT_EQ(ticks, 1);
    timer.Advance(400);
    EXPECT_EQ(ticks, 3);
    timer.Stop();
    timer.Advance(400);
    EXPECT_EQ(ticks, 3);
}

TEST(GridModelRowsTest, RowsMoveWithInsertAndRemoveKeepingTheirErrorCodes)
{
    GridCalcTest::GridModelCells rows(4, 10);
    rows.SetTextMatrix(2, FoodItemsGridCore::Food, QStringLiteral("Apple"));
    rows.SetRowData(2, 19);
    EXPECT_EQ(rows.RowData(1), 0) << "a row never given a code is clean";
    rows.InsertRow(1);
    EXPECT_EQ(rows.TextMatrix(3, FoodItemsGridCore::Food), QStringLiteral("Apple"));
    EXPECT_EQ(rows.RowData(3), 19);
    rows.RemoveRow(1);
    EXPECT_EQ(rows.TextMatrix(2, FoodItemsGridCore::Food), QStringLiteral("Apple"));
    EXPECT_EQ(rows.Rows(), 4);
}

} // namespace

// Undo and redo put the whole grid back as a step found it: texts, row count,
// column widths and hidden columns, row error codes and the cursor row; the
// history keeps 40 steps, a new step ends the redo side, the blocks the user
// had collapsed stay collapsed, and an undone grid is a modified grid.
#include "EditingFixture.h"

#include <QImage>

namespace FoodGridEditingTest {
namespace {

// What a step must give back, read from the grid.
struct UndoGridPicture {
    QString texts;
    int32_t rows = 0;
    QVector<int32_t> widths;
    QVector<bool> hidden;
    QVector<int32_t> errorCodes;
    int32_t cursorRow = 0;
    // The defaulted comparison takes in each field, so one EXPECT_EQ checks the whole picture, and
    // a field added here is compared without further code.
    bool operator==(const UndoGridPicture &) const = default;
};

// Reads the picture through the grid and its model without changing either, so it can be taken
// before a step, after it and after an undo, and the results compared.
UndoGridPicture PictureOfUndoGrid(FooditemsArrayCore &grid)
{
    GridModel &cells = grid.Model();
    UndoGridPicture picture;
    // The block starts at row 0, so the heading texts are compared along with the data rows.
    picture.texts = cells.BlockText(0, 0, cells.Rows() - 1, cells.Cols() - 1);
    picture.rows = cells.Rows();
    for (int32_t col = 0; col < cells.Cols(); ++col) {
        picture.widths << cells.ColWidth(col);
        picture.hidden << cells.ColHidden(col);
    }
    // Error codes are read from row 1, below the headings, so entry 0 of the list belongs to row
    // 1.
    for (int32_t row = 1; row < cells.Rows(); ++row)
        picture.errorCodes << grid.RowErrorCode(row);
    picture.cursorRow = cells.Row();
    return picture;
}

// The row whose Meal column holds the name; -1 when none does.
int32_t UndoMealRow(FooditemsArrayCore &grid, const QString &meal)
{
    // The search runs from the top and returns the first match; the heading row is left out, so a
    // found row is at least 1.
    for (int32_t row = 1; row < grid.RowCount(); ++row)
        if (grid.MealName(row) == meal)
            return row;
    return -1;
}

class UndoHistoryGrid : public EditingGrid {
protected:
    GridUndoRedo &history() { return editor().UndoHistory(); }
    // Must be called before the change it names, because the step holds the cells as they stand at
    // the call.
    void Save(const QString &caption) { history().SaveState(cells(), caption); }
};

TEST_F(UndoHistoryGrid, ANewGridCanNeitherUndoNorRedo)
{
    EXPECT_FALSE(history().IsUndo());
    EXPECT_FALSE(history().IsRedo());
    EXPECT_EQ(history().UndoCaption(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(history().RedoCaption(), QStringLiteral("Can't Redo"));
}

TEST_F(UndoHistoryGrid, FortyOfFortyOneStepsCanBeUndoneAndTheFirstIsGone)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Step 0")}});
    // Each round saves first and writes second, so step n holds the text "Step n-1": step 1 holds
    // "Step 0" and step 41 holds "Step 40", while the cell ends as "Step 41".
    for (int step = 1; step <= 41; ++step) {
        Save(QStringLiteral("Step %1").arg(step));
        grid->Model().SetTextMatrix(1, Column::Food, QStringLiteral("Step %1").arg(step));
    }
    EXPECT_EQ(history().UndoCaption(), QStringLiteral("&Undo Step 41"));

    int undone = 0;
    while (history().IsUndo()) {
        editor().UndoAction();
        ++undone;
    }
    EXPECT_EQ(undone, 40);
    // The oldest step, which held "Step 0", was dropped for the 41st.
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Step 1"));
    // The last undo was of step 2, which held "Step 1". That step is therefore the next one to
    // redo.
    EXPECT_EQ(history().RedoCaption(), QStringLiteral("&Redo Step 2"));
}

TEST_F(UndoHistoryGrid, UndoThenRedoGiveBackEachSideWhole)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple"), QStringLiteral("1 cup")},
                      GridRow{QStringLiteral("Milk"), QStringLiteral("200 ml")}});
    grid->SetRowErrorCode(1, Column::Quantity);
    cells().SetColWidth(Column::Note, 1800);
    // The cursor is placed before the picture is taken, as its row is part of what the undo must
    // give back.
    Place(2, Column::Quantity);
    const UndoGridPicture before = PictureOfUndoGrid(*grid);

    Save(QStringLiteral("Typing"));
    grid->Model().SetTextMatrix(1, Column::Food, QStringLiteral("Pear"));
    // The row count changes along with the texts, so the undo has to restore the size of the grid
    // and the per-row error codes too.
    grid->SetRowCount(90);
    grid->SetRowErrorCode(1, 0);
    grid->SetRowErrorCode(2, Column::Food);
    cells().SetColWidth(Column::Note, 2400);
    cells().SetColHidden(Column::Freq, true);
    Place(5, Column::Food);
    // No step is saved after these changes. The redo below can give this state back only because
    // the undo itself keeps the grid as it finds it.
    const UndoGridPicture after = PictureOfUndoGrid(*grid);

    editor().UndoAction();
    EXPECT_EQ(PictureOfUndoGrid(*grid), before);
    EXPECT_EQ(history().UndoCaption(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(history().RedoCaption(), QStringLiteral("&Redo Typing"));

    editor().RedoAction();
    EXPECT_EQ(PictureOfUndoGrid(*grid), after);
    EXPECT_EQ(history().UndoCaption(), QStringLiteral("&Undo Typing"));
    EXPECT_EQ(history().RedoCaption(), QStringLiteral("Can't Redo"));
}

TEST_F(UndoHistoryGrid, ANewStepAfterAnUndoEndsTheRedoSide)
{
    Save(QStringLiteral("Typing"));
    Save(QStringLiteral("Paste"));
    // The undo moves "Paste" to the redo side and leaves "Typing" to be undone. Saving "Delete"
    // then drops "Paste" and lies on top of "Typing".
    editor().UndoAction();
    ASSERT_TRUE(history().IsRedo());
    Save(QStringLiteral("Delete"));
    EXPECT_FALSE(history().IsRedo());
    EXPECT_EQ(history().RedoCaption(), QStringLiteral("Can't Redo"));
    EXPECT_EQ(history().UndoCaption(), QStringLiteral("&Undo Delete"));
}

TEST_F(UndoHistoryGrid, AnUndoOfNothingLeavesTheCellsAndTheGridUnmodified)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple")}});
    // Cleared after the rows are written, so a set flag at the end could come only from the undo
    // or the redo.
    grid->SetDirty(false);
    ChangeCounter changes(*grid);
    const UndoGridPicture before = PictureOfUndoGrid(*grid);
    editor().UndoAction();
    editor().RedoAction();
    EXPECT_EQ(PictureOfUndoGrid(*grid), before);
    EXPECT_FALSE(grid->Dirty());
    EXPECT_EQ(changes.count, 0);
}

TEST_F(UndoHistoryGrid, UndoAndRedoMarkTheGridModifiedAndAnnounceIt)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple")}});
    Save(QStringLiteral("Typing"));
    grid->Model().SetTextMatrix(1, Column::Food, QStringLiteral("Pear"));
    // As after a save.
    grid->SetDirty(false);
    // Counting starts after the edit and the cleared flag, so the counter sees just what the undo
    // and the redo announce.
    ChangeCounter changes(*grid);

    editor().UndoAction();
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(changes.count, 1);

    // Cleared again so that the redo has to set the flag itself. The counter is not reset, which
    // is why it then stands at 2.
    grid->SetDirty(false);
    editor().RedoAction();
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(changes.count, 2);
}

TEST_F(UndoHistoryGrid, TheGridsOwnStepsWithACursorCellLandInTheSameHistory)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple")}});
    // This step goes in through the grid's own recorder, with a cell, and not through the editor's
    // history. The caption and the undo below show that both lead to one history.
    grid->UndoRecorder().SaveState(QStringLiteral("option change"), 1, Column::Food);
    grid->Model().SetTextMatrix(1, Column::CompoundFlag, QStringLiteral("TRUE"));
    EXPECT_EQ(history().UndoCaption(), QStringLiteral("&Undo option change"));
    editor().UndoAction();
    EXPECT_EQ(cells().TextMatrix(1, Column::CompoundFlag), QString());
}

TEST_F(UndoHistoryGrid, NoMarkerPictureOrCellDataOutlivesAnUndo)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple")}});
    Save(QStringLiteral("Typing"));
    // The picture and the cell data are set after the save, so the step knows nothing of them and
    // the undo has to clear them.
    QImage marker(8, 8, QImage::Format_ARGB32);
    marker.fill(Qt::red);
    cells().SetCellPicture(1, Column::Food, marker);
    cells().SetCellData(1, Column::Marker, Variant(int32_t(5)));
    editor().UndoAction();
    EXPECT_TRUE(cells().CellPicture(1, Column::Food).isNull());
    EXPECT_TRUE(cells().CellData(1, Column::Marker).IsEmpty());
}

// A day with two meals. The rows come out as 1 the day, 2 Breakfast, 3 Toast, 4 Tea, 5 empty, 6
// Lunch, 7 Soup and 8 Bread; the tests below use rows 1 and 3 by number.
class CollapsedMealsGrid : public UndoHistoryGrid {
protected:
    void SetUp() override
    {
        UndoHistoryGrid::SetUp();
        WriteRows(*grid, {GridRow{{}, {}, {}, QStringLiteral("Day 1")},
                          GridRow{{}, {}, {}, {}, QStringLiteral("Breakfast")},
                          GridRow{QStringLiteral("Toast"), QStringLiteral("2 slices")},
                          GridRow{QStringLiteral("Tea"), QStringLiteral("1 cup")},
                          GridRow{},
                          GridRow{{}, {}, {}, {}, QStringLiteral("Lunch")},
                          GridRow{QStringLiteral("Soup"), QStringLiteral("1 bowl")},
                          GridRow{QStringLiteral("Bread"), QStringLiteral("1 slice")}});
        grid->UpdateTree();
    }
    void Collapse(const QString &meal)
    {
        const int32_t row = UndoMealRow(*grid, meal);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_GT(row, 0);
        cells().SetIsCollapsed(row, GridCodes::OutlineCollapsed);
    }
    bool IsCollapsed(const QString &meal)
    {
        const int32_t row = UndoMealRow(*grid, meal);
        // A meal that is not in the grid counts as not collapsed.
        return row > 0 && cells().IsCollapsed(row) == GridCodes::OutlineCollapsed;
    }
};

TEST_F(CollapsedMealsGrid, ACollapsedMealIsCollapsedAgainAfterAnUndo)
{
    // The cursor stays in Breakfast, outside the block to be collapsed, because the block that
    // holds the cursor row comes back expanded.
    Place(3, Column::Food);
    Save(QStringLiteral("Typing"));
    grid->Model().SetTextMatrix(3, Column::Food, QStringLiteral("Crumpet"));
    // Collapsed after the save, so the collapsed state must come from the grid at the moment of
    // the undo, not from the step.
    Collapse(QStringLiteral("Lunch"));
    // A block is known by its day and meal names joined with "::", not by its row number.
    ASSERT_TRUE(editor().CollectCollapsedBlocks().contains(QStringLiteral("Day 1::Lunch")));

    editor().UndoAction();
    EXPECT_EQ(grid->FoodName(3), QStringLiteral("Toast"));
    EXPECT_TRUE(IsCollapsed(QStringLiteral("Lunch")));
    EXPECT_FALSE(IsCollapsed(QStringLiteral("Breakfast")));
}

TEST_F(CollapsedMealsGrid, AMealWhoseNameTheUndoChangedComesBackExpanded)
{
    Place(3, Column::Food);
    Save(QStringLiteral("Meal Change"));
    // The block is collapsed as "Day 1::Dinner", but the undo brings back the name Lunch. No block
    // then matches the collected name, so none is collapsed.
    grid->Model().SetTextMatrix(UndoMealRow(*grid, QStringLiteral("Lunch")), Column::Meal, QStringLiteral("Dinner"));
    Collapse(QStringLiteral("Dinner"));

    editor().UndoAction();
    EXPECT_FALSE(IsCollapsed(QStringLiteral("Lunch")));
}

TEST_F(CollapsedMealsGrid, TheBlockHoldingTheCursorRowComesBackExpanded)
{
    // The meal headers are the rows a collapsed day hides.
    const int32_t breakfast = UndoMealRow(*grid, QStringLiteral("Breakfast"));
    Place(breakfast, Column::Food);
    Save(QStringLiteral("Typing"));
    // Row 1 is the day row. Its block has no meal, so its name ends after the colons: "Day 1::".
    cells().SetIsCollapsed(1, GridCodes::OutlineCollapsed);
    ASSERT_FALSE(cells().IsRowShown(breakfast));
    ASSERT_TRUE(editor().CollectCollapsedBlocks().contains(QStringLiteral("Day 1::")));

    editor().UndoAction();
    // The undo returns the cursor to the Breakfast row. Collapsing the day again would hide that
    // row, so the day stays expanded.
    EXPECT_EQ(cells().Row(), breakfast);
    EXPECT_TRUE(cells().IsRowShown(breakfast));
    EXPECT_EQ(cells().IsCollapsed(1), GridCodes::OutlineExpanded);
}

} // namespace
} // namespace FoodGridEditingTest

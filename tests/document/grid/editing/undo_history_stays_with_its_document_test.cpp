// The undo history belongs to the document in the grid: loading a document ends
// it, and an undo after a save leaves changes the document must be asked to save.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

TEST_F(BoundEditingGrid, LoadingADocumentLeavesNothingToUndoOrRedo)
{
    GridUndoRedo &history = edit().UndoHistory();
    history.SaveState(cells(), QStringLiteral("Typing"));
    history.SaveState(cells(), QStringLiteral("Paste"));
    edit().UndoAction();
    ASSERT_TRUE(history.IsUndo());
    ASSERT_TRUE(history.IsRedo());

    view->Update(docControl, false);
    EXPECT_EQ(history.UndoCaption(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(history.RedoCaption(), QStringLiteral("Can't Redo"));
}

TEST_F(BoundEditingGrid, AnUndoAfterASaveLeavesTheDocumentToBeSaved)
{
    view->Update(docControl, false);
    edit().UndoHistory().SaveState(cells(), QStringLiteral("Typing"));
    WriteRows(*view, {GridRow{QStringLiteral("Flour"), QStringLiteral("100g"), CalcTest::Flour}});
    view->SetDirty(true);
    view->Update(docControl, true);
    ASSERT_FALSE(view->Dirty());

    edit().EditUndo();
    EXPECT_EQ(view->FoodName(1), QString());
    // What the close asks before it lets the window go.
    EXPECT_TRUE(view->DirtyAfterCommit());
}

} // namespace
} // namespace FoodGridEditingTest

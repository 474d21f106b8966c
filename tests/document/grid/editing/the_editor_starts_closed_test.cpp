// The grid makes its own editor, closed, recording the grid's own steps.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

TEST_F(EditingGrid, TheGridMakesItsEditorClosedAndRecordsItsStepsInIt)
{
    EXPECT_EQ(&grid->Editing(), static_cast<FoodItemsGridEditing *>(&editor()));
    EXPECT_FALSE(editor().IsEditing());
    EXPECT_EQ(&grid->UndoRecorder(), static_cast<GridUndoRecorder *>(&editor().UndoHistory()));
}

} // namespace
} // namespace FoodGridEditingTest

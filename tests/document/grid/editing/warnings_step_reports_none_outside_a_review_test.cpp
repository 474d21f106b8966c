// Post-interview warnings are collected only by a review of a recall: in any
// other grid every cell's warning is 0 and F9 tells the status line "No
// warnings."; a warning word explains itself bit by bit.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

TEST_F(EditingGrid, F9WithNoWarningsTellsTheStatusLine)
{
    cells().Select(2, Column::Food, 2, Column::Food);
    QStringList statuses;
    QObject::connect(grid.get(), &FoodItemsGridCore::StatusMsgChanged,
                     [&](QString &message) { statuses << message; });
    int key = 120; // F9
    grid->UserControl_KeyDown(key, 0);
    EXPECT_EQ(statuses, QStringList{QStringLiteral("No warnings.")});
    EXPECT_EQ(cells().Row(), 2);
    EXPECT_EQ(cells().Col(), Column::Food);
}

TEST_F(EditingGrid, NoCellCarriesAWarning)
{
    for (const int32_t col : {int32_t(Column::Description), int32_t(Column::Food), int32_t(Column::Quantity),
                              int32_t(Column::Note)})
        EXPECT_EQ(editor().PIPWarningCode(1, col), 0) << col;
}

TEST(PIPWarningTexts, TheSetBitsAreExplainedInOrder)
{
    const struct {
        int32_t warning;
        const char *text;
    } cases[] = {
        {0, ""},
        {1 + 2048, "Keyword found; Duplicate foodname"},
        {4096 | 64, "Cannot have an ingredient after addition; Possible double-up of this ingredient"},
        {256, "Quick list item contains a comma or \"with\" "},
        {8192 | 16384, "Special case: check if correct"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FoodItemsGridEditor::PIPWarningText(c.warning), QString::fromLatin1(c.text)) << c.warning;
}

} // namespace
} // namespace FoodGridEditingTest

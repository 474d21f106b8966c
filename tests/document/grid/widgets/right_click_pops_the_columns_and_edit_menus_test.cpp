// Right-clicks on the grid: over a column header the "Columns" menu pops up on
// its own with the columns' captions, over a data cell the edit menu after the
// open edit is committed and the menu's states are set; the row-header column
// opens nothing. The items show the states the rules leave them in, and a click
// runs the item.
#include "FoodGridControlFixture.h"

#include <QMenu>

using namespace FoodGridControlTest;

namespace {

class ControlMenus : public ShownControl {
protected:
    void SetUp() override
    {
        ShownControl::SetUp();
        if (HasFatalFailure())
            return;
        WriteRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
                   {QStringLiteral("Milk"), QStringLiteral("100 g"), Milk}});
    }
    void TearDown() override
    {
        foodItems->EditMenu()->hide();
        foodItems->ColumnsMenu()->hide();
        ShownControl::TearDown();
    }
    QStringList captions(const QMenu *menu)
    {
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator() && action->objectName().startsWith(QLatin1String("FoodItemsHeaderShowCmd")))
                texts << action->text();
        return texts;
    }
};

TEST_F(ControlMenus, AHeaderOpensTheColumnsMenuWithItsItems)
{
    dynamic_cast<RecordingEditing &>(core().Editing()).Calls.clear();
    click(0, Column::Food, Qt::RightButton);
    EXPECT_TRUE(foodItems->ColumnsMenu()->isVisible());
    EXPECT_FALSE(foodItems->EditMenu()->isVisible());
    // The items carry the captions the rules gave them: the columns' own.
    const QStringList shown = captions(foodItems->ColumnsMenu());
    ASSERT_EQ(shown.size(), 9);
    for (int i = 0; i < 9; ++i) {
        const QString caption = core().MenuItem(QStringLiteral("FoodItemsHeaderShowCmd(%1)").arg(i)).caption;
        if (!caption.isEmpty())
            EXPECT_EQ(shown[i], caption) << i;
    }
    EXPECT_EQ(shown.first(), core().HeaderText(Column::Day));
    EXPECT_EQ(shown.at(4), core().HeaderText(Column::Food));
    EXPECT_NE(foodItems->MenuAction(QStringLiteral("FoodItemsHeaderRenameCmd")), nullptr);
    EXPECT_TRUE(foodItems->MenuAction(QStringLiteral("SEP999"))->isSeparator());
    EXPECT_EQ(Calls(*foodItems), QStringList{QStringLiteral("CommitCellEdit True")});
}

TEST_F(ControlMenus, ADataCellOpensTheEditMenuAfterTheCommitAndItsStates)
{
    core().MenuItem(QStringLiteral("EditUndoCmd")).caption = QStringLiteral("&Undo Typing");
    core().MenuItem(QStringLiteral("EditUndoCmd")).enabled = false;
    dynamic_cast<RecordingEditing &>(core().Editing()).Calls.clear();
    click(2, Column::Food, Qt::RightButton);
    EXPECT_TRUE(foodItems->EditMenu()->isVisible());
    EXPECT_EQ(Calls(*foodItems).mid(0, 2),
              (QStringList{QStringLiteral("CommitCellEdit True"), QStringLiteral("UpdateEditMenu")}));
    QAction *undo = foodItems->MenuAction(QStringLiteral("EditUndoCmd"));
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Typing\tCtrl+Z"));
    EXPECT_FALSE(undo->isEnabled());
}

TEST_F(ControlMenus, TheRowHeaderColumnOpensNoMenu)
{
    click(2, Column::Marker, Qt::RightButton);
    EXPECT_FALSE(foodItems->EditMenu()->isVisible());
    EXPECT_FALSE(foodItems->ColumnsMenu()->isVisible());
}

TEST_F(ControlMenus, AClickedItemRunsItsCommand)
{
    dynamic_cast<RecordingEditing &>(core().Editing()).Calls.clear();
    foodItems->MenuAction(QStringLiteral("EditCopyCmd"))->trigger();
    foodItems->MenuAction(QStringLiteral("DivideByCmd(4)"))->trigger();
    EXPECT_EQ(Calls(*foodItems), (QStringList{QStringLiteral("EditCopy"), QStringLiteral("MultiplyQuantities 4, True")}));
    foodItems->MenuAction(QStringLiteral("ShowGridLines(2)"))->trigger();
    EXPECT_EQ(foodItems->Grid()->GridLines(), 0);
}

} // namespace

// Right-clicks on the grid: over a column header the "Columns" menu pops up on
// its own with the columns' captions, over a data cell the edit menu after the
// open edit is ended and the menu's states are set by the grid's editor; the
// row-header column opens nothing. The items show the states the rules leave
// them in, and a click runs the item.
#include "FoodGridControlFixture.h"

#include "document/grid/FoodItemsGridEditor.h"

#include <QLineEdit>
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
};

// The same with the grid's own editor, which decides the menus.
class EditorMenus : public ::testing::Test, public ControlDriver {
protected:
    void SetUp() override
    {
        Place(form, false);
        if (HasFatalFailure())
            return;
        WriteRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
                   {QStringLiteral("Milk"), QStringLiteral("100 g"), Milk}});
    }
    void TearDown() override
    {
        foodItems->EditMenu()->hide();
        foodItems->ColumnsMenu()->hide();
    }
    QStringList captions(const QMenu *menu)
    {
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator() && action->objectName().startsWith(QLatin1String("FoodItemsHeaderShowCmd")))
                texts << action->text();
        return texts;
    }
    QAction *item(const char *name) { return foodItems->MenuAction(QString::fromLatin1(name)); }
    QLineEdit *box() { return foodItems->EditBox(); }

    QWidget form;
};

TEST_F(EditorMenus, AHeaderOpensTheColumnsMenuWithItsItems)
{
    click(0, Column::Food, Qt::RightButton);
    EXPECT_TRUE(foodItems->ColumnsMenu()->isVisible());
    EXPECT_FALSE(foodItems->EditMenu()->isVisible());
    // The items carry the captions the rules gave them: the columns' own.
    const QStringList shown = captions(foodItems->ColumnsMenu());
    ASSERT_EQ(shown.size(), 9);
    EXPECT_EQ(shown.first(), core().HeaderText(Column::Day));
    EXPECT_EQ(shown.at(4), core().HeaderText(Column::Food));
    EXPECT_NE(item("FoodItemsHeaderRenameCmd"), nullptr);
    EXPECT_TRUE(item("SEP999")->isSeparator());
}

TEST_F(EditorMenus, ADataCellEndsTheEditAndOpensTheEditMenuWithItsStates)
{
    // An edit that leaves an undo step, and an edit left open.
    click(1, Column::Note);
    QTest::keyClick(&view(), Qt::Key_S);
    QTest::keyClick(box(), Qt::Key_Return);
    ASSERT_EQ(core().Model().TextMatrix(1, Column::Note), QStringLiteral("s"));
    click(2, Column::Note);
    QTest::keyClick(&view(), Qt::Key_T);
    ASSERT_TRUE(box()->isVisible());

    click(2, Column::Food, Qt::RightButton);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(core().Model().TextMatrix(2, Column::Note), QStringLiteral("t")) << "a note is kept";
    EXPECT_TRUE(foodItems->EditMenu()->isVisible());
    EXPECT_FALSE(foodItems->ColumnsMenu()->isVisible());
    QAction *undo = item("EditUndoCmd");
    EXPECT_EQ(undo->text(), foodItems->UndoCaption() + QStringLiteral("\tCtrl+Z"));
    EXPECT_TRUE(undo->text().startsWith(QStringLiteral("&Undo ")));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(item("EditRedoCmd")->isEnabled());
    EXPECT_TRUE(item("EditEditCmd")->isEnabled());
    EXPECT_TRUE(item("EditCopyCmd")->isEnabled());
    // The Food column alone holds no quantity to multiply.
    EXPECT_FALSE(item("MultiplyByMenu")->isEnabled());
    EXPECT_FALSE(item("EditOpenInNewWindow")->isVisible());
}

TEST_F(EditorMenus, TheEditItemOpensTheBoxWithTheTextSelected)
{
    click(2, Column::Food);
    item("EditEditCmd")->trigger();
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->selectedText(), box()->text());
    EXPECT_TRUE(box()->text().startsWith(QStringLiteral("Milk")));
    QTest::keyClick(box(), Qt::Key_Escape);
}

TEST_F(EditorMenus, TheDeleteRowItemRemovesTheCursorRowUnderOneUndoStep)
{
    click(1, Column::Food);
    item("DeleteRowCmd")->trigger();
    EXPECT_EQ(core().FoodName(1), QStringLiteral("Milk"));
    foodItems->EditUndo();
    EXPECT_EQ(core().FoodName(1), QStringLiteral("Flour"));
    EXPECT_EQ(core().FoodName(2), QStringLiteral("Milk"));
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

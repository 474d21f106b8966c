// The Edit menu's shortcuts act on the document as it is when they are
// pressed: after the Edit menu was opened during the print preview (where its
// commands are off) and the preview closed, Edit > Insert's Ctrl+N inserts a
// row in the grid that has the keyboard (the grid's own Ctrl+Z undoes it);
// while the preview shows the key does nothing.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "ui/grid/widgets/GridView.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace the_edit_menus_shortcuts_act_after_the_print_preview_closes {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

class EditShortcuts : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        ShowActive();
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    // The menu dropped down from the menu bar and closed again, as a look at it does.
    void LookAtMenu(const char *name)
    {
        QMenu *menu = window_->Menu(QLatin1String(name));
        ASSERT_TRUE(menu);
        QMenuBar *bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
    }
    void ClosePreview()
    {
        QToolBar *bar = window_->ToolbarNamed(QStringLiteral("PrintPreviewToolbar"));
        QWidget *close = bar->widgetForAction(window_->ToolbarButton(QStringLiteral("PrintPreviewToolbar"), "Close"));
        ASSERT_TRUE(close);
        QTest::mouseClick(close, Qt::LeftButton);
        ASSERT_FALSE(window_->IsPrintPreview());
    }
    void ClickCell(int32_t row, int32_t col)
    {
        GridView *cells = Grid()->Grid();
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(row, col).center());
    }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); }
    int32_t FoodRows() const
    {
        int32_t rows = 0;
        for (int32_t r = 1; r <= 10; ++r)
            rows += Grid()->Core().FoodName(r).isEmpty() ? 0 : 1;
        return rows;
    }
};

TEST_F(EditShortcuts, InsertActsAfterTheEditMenuWasOpenedDuringThePreview)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(Grid(), 1, QStringLiteral("butter"), QStringLiteral("Butter,salted"),
                                          QStringLiteral("20")));

    Command(QStringLiteral("PrintpreviewCmd"))->trigger();
    ASSERT_TRUE(window_->IsPrintPreview());
    ASSERT_NO_FATAL_FAILURE(LookAtMenu("EditMenu"));
    ASSERT_FALSE(Command(QStringLiteral("InsertCmd"))->isEnabled()) << "the preview's Edit menu has its commands off";
    ASSERT_NO_FATAL_FAILURE(ClosePreview());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));

    // Edit > Insert (Ctrl+N) inserts a row above the butter, and the grid's
    // own Ctrl+Z undoes that.
    ClickCell(1, Column::Note);
    Press(Qt::Key_N);
    EXPECT_EQ(Grid()->Core().FoodName(1), QString()) << "Ctrl+N inserts a row";
    EXPECT_EQ(Grid()->Core().FoodName(2), QStringLiteral("Butter,salted"));
    Press(Qt::Key_Z);
    EXPECT_EQ(Grid()->Core().FoodName(1), QStringLiteral("Butter,salted")) << "Ctrl+Z undoes the insert";

    // During the preview the Edit menu's commands are off, and so are their keys.
    Command(QStringLiteral("PrintpreviewCmd"))->trigger();
    ASSERT_TRUE(window_->IsPrintPreview());
    QTest::keyClick(window_, Qt::Key_N, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(ClosePreview());
    EXPECT_EQ(Grid()->Core().FoodName(1), QStringLiteral("Butter,salted")) << "no insert from Ctrl+N during the preview";
}

} // namespace
} // namespace the_edit_menus_shortcuts_act_after_the_print_preview_closes

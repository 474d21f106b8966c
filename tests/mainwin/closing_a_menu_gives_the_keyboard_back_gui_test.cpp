// A menu looked at and closed with Escape leaves the keyboard where it was:
// a quantity changed in a recipe's grid, the Edit menu opened (by a click on
// its title or by Alt+E) shows "Undo Typing", Escape closes it, and Ctrl+Z then
// undoes the change, the grid keeping the keyboard and the Edit menu its Undo.
#include "ButterRecipeWindow.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "ui/grid/widgets/GridView.h"

#include <functional>

namespace closing_a_menu_gives_the_keyboard_back {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

class ClosingAMenu : public ButterRecipeWindow {
protected:
    // The row's quantity typed over and taken with Enter.
    void ChangeQuantity(int32_t row, const QString &typed)
    {
        GridView *cells = Grid()->Grid();
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(row, Column::Quantity).center());
        TypeKeys(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

TEST_F(ClosingAMenu, EscapeGivesTheKeyboardBackAndCtrlZUndoesTheLastEdit)
{
    const std::pair<const char *, std::function<void()>> openings[] = {
        {"a click on its title", [this] { OpenByClick(); }}, {"Alt+E", [this] { OpenByKey(); }}};
    for (const auto &[how, open] : openings) {
        SCOPED_TRACE(std::string("the Edit menu opened by ") + how);
        ChangeQuantity(1, QStringLiteral("30 g"));
        ASSERT_EQ(Grid()->Core().FoodQty(1), QStringLiteral("30g"));
        QWidget *keyboard = QApplication::focusWidget();
        ASSERT_EQ(keyboard, Grid()->Grid());

        open();
        ASSERT_TRUE(QTest::qWaitFor([this] { return EditMenu()->isVisible(); }, 2000));
        EXPECT_EQ(Command(QStringLiteral("UndoCmd"))->text(), QStringLiteral("&Undo Typing"));
        QTest::keyClick(EditMenu(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !EditMenu()->isVisible(); }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), keyboard) << "the keyboard is back where it was";

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Grid()->Core().FoodQty(1), QStringLiteral("20g")) << "Ctrl+Z undoes the change";
        EXPECT_EQ(QApplication::focusWidget(), keyboard);
    }
}

} // namespace
} // namespace closing_a_menu_gives_the_keyboard_back

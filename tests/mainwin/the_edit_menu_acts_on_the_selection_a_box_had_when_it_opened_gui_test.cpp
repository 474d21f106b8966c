// The Edit menu's Cut, Copy, Paste and Delete act on the part of a text box
// that was selected when the menu opened, whether the menu was opened by a
// click on its title or by Alt+E and its command chosen by its letter: "140"
// selected in a recipe's Serve Weight box, Edit > Paste puts "135" in its
// place, never after it; the same in the Method's text. A menu looked at and
// closed with Escape leaves the selection as it was. In an open cell of the
// grid the Edit menu leaves the edit open whichever way it was opened, and a
// click elsewhere then ends it as it would without the menu.
#include "ButterRecipeWindow.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "editor/widgets/CiboluxCC1.h"
#include "ui/controls/CxTextBox.h"
#include "ui/grid/widgets/GridView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <functional>

namespace the_edit_menu_acts_on_the_selection_a_box_had_when_it_opened_gui_test {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

class EditMenuOnABox : public ButterRecipeWindow {
protected:
    QLineEdit *ServeWeight() const { return Grid()->findChild<QLineEdit *>(QStringLiteral("Serves")); }
    static void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The menu opened one way, then its command chosen by its letter.
    void Choose(const std::function<void()> &open, Qt::Key letter)
    {
        open();
        ASSERT_TRUE(QTest::qWaitFor([this] { return EditMenu()->isVisible(); }, 2000));
        QTest::keyClick(EditMenu(), letter);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !EditMenu()->isVisible(); }, 2000));
    }
    // "135" copied from the box, "140" typed over it and selected, as the
    // user does before choosing the command.
    void TypeAndSelect()
    {
        QLineEdit *box = ServeWeight();
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        Keys(Qt::Key_A);
        QTest::keyClicks(box, QStringLiteral("135"));
        Keys(Qt::Key_A);
        Keys(Qt::Key_C);
        ASSERT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("135"));
        QTest::keyClicks(box, QStringLiteral("140"));
        Keys(Qt::Key_A);
        ASSERT_EQ(box->selectedText(), QStringLiteral("140"));
    }
    const std::pair<const char *, std::function<void()>> openings_[2] = {
        {"a click on its title", [this] { OpenByClick(); }}, {"Alt+E", [this] { OpenByKey(); }}};
};

TEST_F(EditMenuOnABox, EachCommandActsOnTheSelectionTheBoxHadWhenTheMenuOpened)
{
    const struct {
        const char *command;
        Qt::Key letter;
        const char *text;      // the box's text after it
        const char *clipboard; // and the clipboard's
    } commands[] = {
        {"Paste", Qt::Key_P, "135", "135"},
        {"Cut", Qt::Key_T, "", "140"},
        {"Copy", Qt::Key_C, "140", "140"},
        {"Delete", Qt::Key_D, "", "135"},
    };
    for (const auto &[how, open] : openings_) {
        for (const auto &c : commands) {
            SCOPED_TRACE(std::string("Edit > ") + c.command + " opened by " + how);
            ASSERT_NO_FATAL_FAILURE(TypeAndSelect());
            ASSERT_NO_FATAL_FAILURE(Choose(open, c.letter));
            EXPECT_EQ(ServeWeight()->text(), QLatin1String(c.text));
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QLatin1String(c.clipboard));
            EXPECT_EQ(QApplication::focusWidget(), ServeWeight()) << "the box keeps the keyboard";
        }
    }
}

TEST_F(EditMenuOnABox, PasteReplacesTheSelectedWordsOfTheMethod)
{
    Doc()->setView(CiboluxCC1::PaneMethod);
    QPlainTextEdit *method = Doc()->MethodBox()->Editor();
    ASSERT_TRUE(QTest::qWaitFor([method] { return method->isVisible(); }, 2000));
    for (const auto &[how, open] : openings_) {
        SCOPED_TRACE(std::string("the Edit menu opened by ") + how);
        QTest::mouseClick(method->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), method);
        method->setPlainText(QStringLiteral("Stir the butter"));
        QGuiApplication::clipboard()->setText(QStringLiteral("milk"));
        QTest::keyClick(method, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(method, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(method->textCursor().selectedText(), QStringLiteral("butter"));
        ASSERT_NO_FATAL_FAILURE(Choose(open, Qt::Key_P));
        EXPECT_EQ(method->toPlainText(), QStringLiteral("Stir the milk"));
    }
}

TEST_F(EditMenuOnABox, EscapeLeavesTheSelectionAsItWas)
{
    for (const auto &[how, open] : openings_) {
        SCOPED_TRACE(std::string("the Edit menu opened by ") + how);
        ASSERT_NO_FATAL_FAILURE(TypeAndSelect());
        ASSERT_NO_FATAL_FAILURE(Choose(open, Qt::Key_Escape));
        EXPECT_EQ(QApplication::focusWidget(), ServeWeight());
        EXPECT_EQ(ServeWeight()->selectedText(), QStringLiteral("140"));
        QTest::keyClicks(ServeWeight(), QStringLiteral("9"));
        EXPECT_EQ(ServeWeight()->text(), QStringLiteral("9")) << "typing replaces the selection";
    }
}

TEST_F(EditMenuOnABox, AGridCellsEditStaysOpenUnderTheMenuAndTakesTheKeyboardBack)
{
    GridView *cells = Grid()->Grid();
    for (const auto &[how, open] : openings_) {
        SCOPED_TRACE(std::string("the Edit menu opened by ") + how);
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(1, Column::Quantity).center());
        TypeKeys(QStringLiteral("30"));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "the cell is open for typing";

        Keys(Qt::Key_A);
        ASSERT_EQ(editor->selectedText(), QStringLiteral("30"));

        ASSERT_NO_FATAL_FAILURE(Choose(open, Qt::Key_Escape));
        EXPECT_EQ(QApplication::focusWidget(), editor) << "the cell is still open, the keyboard in it";
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->selectedText(), QStringLiteral("30"));
        QTest::keyClicks(editor, QStringLiteral("45"));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(Grid()->Core().FoodQty(1), QStringLiteral("45g"));
    }
}

TEST_F(EditMenuOnABox, AGridCellsEditLeftOpenUnderTheMenuEndsWhenTheDocumentsNameIsClicked)
{
    GridView *cells = Grid()->Grid();
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(1, Column::Quantity).center());
    TypeKeys(QStringLiteral("30"));
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit *>(editor));
    OpenByKey();
    ASSERT_TRUE(QTest::qWaitFor([this] { return EditMenu()->isVisible(); }, 2000));
    ASSERT_TRUE(editor->isVisible());
    EditMenu()->hide();
    ASSERT_EQ(QApplication::focusWidget(), window_->menuBar()) << "the keyboard on the menu bar";
    auto *name = Doc()->findChild<QLineEdit *>(QStringLiteral("NameBox"));
    ASSERT_TRUE(name);
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible()) << "the edit is over";
    EXPECT_EQ(Grid()->Core().FoodQty(1), QStringLiteral("30g")) << "and its typing kept";
}

} // namespace
} // namespace the_edit_menu_acts_on_the_selection_a_box_had_when_it_opened_gui_test

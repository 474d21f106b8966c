// In the real program, on a recipe's Ingredients tab: Ctrl+C, Ctrl+X, Ctrl+V,
// Ctrl+Z and the Edit menu's Cut, Copy, Paste and Undo in Serve Weight(g),
// Yield (%) and Serves per pack act on the box (a paste keeps only what the
// box takes typed, and is one undo step), wherever the grid's cursor stands;
// with the grid's cell clicked the same keys copy and paste the grid's own cells.
#include "../common/CommonTestSupport.h"
#include "../exchange/sample/ShippedSampleWindow.h"
#include "ReadmeSteps.h"
#include "SampleFoodRows.h"

#include "editor/widgets/CiboluxCC1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace the_clipboard_keys_in_a_recipes_number_box_act_on_the_box_gui_test {
namespace {

using Column = FoodItemsGridCore::Column;

const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");
const QString kButter = QStringLiteral("Butter,salted");

class RecipeNumberBoxes : public MainWinDocumentTest::ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        ShowActive();
        ASSERT_TRUE(ReadmeSteps::Choose(window_->menuBar(), QStringLiteral("File > New > Recipe")));
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(ClickTab(CiboluxCC1::PaneFoodItems));
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
        ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::AddSampleFood(Grid(), 1, QStringLiteral("milk"), kMilk,
                                                                   QStringLiteral("250")));
        ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::AddSampleFood(Grid(), 2, QStringLiteral("Butter,salted"),
                                                                   kButter, QStringLiteral("20")));
        // Serves per pack shows with a serve weight; shown here whatever the mode.
        Box("ServesPerPackBox")->show();
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    QLineEdit *Box(const char *name) const { return Grid()->findChild<QLineEdit *>(QLatin1String(name)); }
    void ClickCell(int32_t row, int32_t col)
    {
        GridView *cells = Grid()->Grid();
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(row, col).center());
    }
    // The keys where the keyboard is, as the desktop sends them.
    static void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The rows as the grid holds them: food and quantity of rows 1 to 4.
    QStringList Rows() const
    {
        QStringList rows;
        for (int32_t r = 1; r <= 4; ++r)
            rows << Grid()->Core().FoodName(r) + QLatin1Char('|') + Grid()->Core().FoodQty(r);
        return rows;
    }
    static void SetClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(RecipeNumberBoxes, ClipboardKeysAndEditCommandsActOnTheBoxWhereverTheGridsCursorIs)
{
    const QStringList rowsBefore = Rows();
    ASSERT_EQ(rowsBefore.at(0), kMilk + QStringLiteral("|250g"));
    const struct {
        const char *box;
        int32_t cursorRow; // the grid's current row before the box is clicked
    } cases[] = {{"Serves", 3}, {"Serves", 2}, {"Yield", 3}, {"Yield", 1}, {"ServesPerPackBox", 3}, {"ServesPerPackBox", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " with the cursor on row " + std::to_string(c.cursorRow));
        ClickCell(c.cursorRow, Column::Food);
        QLineEdit *box = Box(c.box);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        Keys(Qt::Key_A);
        QTest::keyClicks(box, QStringLiteral("250"));

        Keys(Qt::Key_A);
        Keys(Qt::Key_C);
        EXPECT_EQ(Clipboard(), QStringLiteral("250")) << "the box's number, not the grid's food";
        Keys(Qt::Key_X);
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(Clipboard(), QStringLiteral("250"));
        Keys(Qt::Key_Z);
        EXPECT_EQ(box->text(), QStringLiteral("250"));
        SetClipboard(QStringLiteral("275"));
        Keys(Qt::Key_A);
        Keys(Qt::Key_V);
        EXPECT_EQ(box->text(), QStringLiteral("275"));
        SetClipboard(QStringLiteral("2 large"));
        Keys(Qt::Key_A);
        Keys(Qt::Key_V);
        EXPECT_EQ(box->text(), QStringLiteral("2")) << "only what the box takes typed";

        // The same through the Edit menu, the box keeping the focus.
        Keys(Qt::Key_A);
        EXPECT_TRUE(ReadmeSteps::Choose(window_->menuBar(), QStringLiteral("Edit > Copy")));
        EXPECT_EQ(Clipboard(), QStringLiteral("2"));
        SetClipboard(QStringLiteral("300 g"));
        EXPECT_TRUE(ReadmeSteps::Choose(window_->menuBar(), QStringLiteral("Edit > Paste")));
        EXPECT_EQ(box->text(), QStringLiteral("300"));
        EXPECT_TRUE(ReadmeSteps::Choose(window_->menuBar(), QStringLiteral("Edit > Undo")));
        EXPECT_EQ(box->text(), QStringLiteral("2"));
        Keys(Qt::Key_A);
        EXPECT_TRUE(ReadmeSteps::Choose(window_->menuBar(), QStringLiteral("Edit > Cut")));
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(Clipboard(), QStringLiteral("2"));
        EXPECT_FALSE(ReadmeSteps::Choose(window_->menuBar(), QStringLiteral("Edit > Insert")))
            << "a box has no rows to insert";

        EXPECT_EQ(Rows(), rowsBefore) << "no key or command reached the grid's rows";
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

TEST_F(RecipeNumberBoxes, EditPasteIsOneUndoStep)
{
    for (const char *name : {"Serves", "Yield", "ServesPerPackBox"}) {
        SCOPED_TRACE(name);
        QLineEdit *box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QStringLiteral("25"));
        SetClipboard(QStringLiteral("0 g"));
        EXPECT_TRUE(ReadmeSteps::Choose(window_->menuBar(), QStringLiteral("Edit > Paste")));
        EXPECT_EQ(box->text(), QStringLiteral("250"));
        Keys(Qt::Key_Z);
        EXPECT_EQ(box->text(), QStringLiteral("25")) << "one Ctrl+Z undoes the paste, and only the paste";
        Keys(Qt::Key_Z);
        EXPECT_EQ(box->text(), QString()) << "the next the typing";
    }
}

TEST_F(RecipeNumberBoxes, TheGridsOwnClipboardKeysCopyAndPasteItsCells)
{
    QLineEdit *serves = Box("Serves");
    QTest::mouseClick(serves, Qt::LeftButton);
    QTest::keyClicks(serves, QStringLiteral("150"));

    // Beside the box, the grid's cell clicked: its keys are the grid's again.
    ClickCell(2, Column::Food);
    ASSERT_EQ(QApplication::focusWidget(), Grid()->Grid());
    Keys(Qt::Key_C);
    EXPECT_EQ(Clipboard(), kButter) << "one cell copied";
    ClickCell(3, Column::Food);
    Keys(Qt::Key_V);
    EXPECT_EQ(Grid()->Core().FoodName(3), kButter) << "one line pasted into the current cell";
    EXPECT_EQ(serves->text(), QStringLiteral("150")) << "the box untouched";
    Keys(Qt::Key_Z);
    EXPECT_EQ(Grid()->Core().FoodName(3), QString()) << "the grid's own undo";
    EXPECT_EQ(Grid()->Core().FoodName(2), kButter);
}

} // namespace
} // namespace the_clipboard_keys_in_a_recipes_number_box_act_on_the_box_gui_test

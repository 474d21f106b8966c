// Keys and clicks on the control as a user makes them: a typed character opens
// the in-cell editor with it, F4 asks the host to open a row's document, the
// control-level keys are seen once and before the focused part, the serve box
// takes only numeric keys, leaving the control commits an open edit, the same
// key twice is seen twice, the control's focus is its grid's, and the core's
// simulated Down key moves the cursor one row down.
#include "FoodGridControlFixture.h"

#include <QLineEdit>
#include <QSignalSpy>

using namespace FoodGridControlTest;

namespace {

class ControlKeys : public ShownControl {
protected:
    void SetUp() override
    {
        ShownControl::SetUp();
        if (HasFatalFailure())
            return;
        WriteRows({{QStringLiteral("Cake"), QStringLiteral("1 serve"), QStringLiteral("8100")},
                   {QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
                   {QStringLiteral("Milk"), QStringLiteral("100 g"), Milk}});
    }
    void focusCell(int32_t row, int32_t col)
    {
        click(row, col);
        view().setFocus();
        ASSERT_EQ(core().Model().Row(), row);
        ASSERT_EQ(core().Model().Col(), col);
    }
};

TEST_F(ControlKeys, ATypedCharacterOpensTheEditorWithIt)
{
    for (const auto &[key, text] : {std::pair{Qt::Key_A, QStringLiteral("a")}, std::pair{Qt::Key_Minus, QStringLiteral("-")}}) {
        dynamic_cast<RecordingEditing &>(core().Editing()).Calls.clear();
        focusCell(2, Column::Food);
        QTest::keyClick(&view(), key);
        EXPECT_TRUE(Calls(*foodItems).contains(QStringLiteral("BeginCellEdit \"%1\", False").arg(text)))
            << Calls(*foodItems).join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(ControlKeys, F4AsksToOpenADocumentRowOnly)
{
    QSignalSpy opened(foodItems, &FooditemsArray::RequestOpenDocument);
    focusCell(2, Column::Food);
    QTest::keyClick(&view(), Qt::Key_F4);
    EXPECT_EQ(opened.count(), 0) << "a data-source food";
    focusCell(1, Column::Food);
    QTest::keyClick(&view(), Qt::Key_F4);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), QStringLiteral("8100"));
    EXPECT_EQ(opened.at(0).at(1).toBool(), false);
}

TEST_F(ControlKeys, ControlKeysComeFirstAndOnceWhicheverPartHasTheFocus)
{
    auto *serves = foodItems->findChild<QLineEdit *>(QStringLiteral("Serves"));
    serves->setFocus();
    QTest::keyClicks(serves, QStringLiteral("12"));
    QTest::keyClick(serves, Qt::Key_F11);
    EXPECT_EQ(Calls(*foodItems).count(QStringLiteral("PromptButtonAction 0")), 1);
    // The box's own undo is its own: the grid's row commands act on the grid only.
    QTest::keyClick(serves, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Calls(*foodItems).count(QStringLiteral("EditUndo")), 0);
    focusCell(2, Column::Food);
    QTest::keyClick(&view(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Calls(*foodItems).count(QStringLiteral("EditPaste")), 1);
}

TEST_F(ControlKeys, TheSameKeyTwiceIsSeenTwiceAndTheControlsFocusIsTheGrids)
{
    // Keys made by a program (a test's, an input tool's) may come at one
    // address with no time: each is a key of its own.
    focusCell(2, Column::Food);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(&view(), Qt::Key_F11);
    EXPECT_EQ(Calls(*foodItems).count(QStringLiteral("PromptButtonAction 0")), 2);
    // The control given the focus, as its host gives it, hands it to its grid.
    foodItems->findChild<QLineEdit *>(QStringLiteral("Yield"))->setFocus();
    foodItems->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), &view());
}

TEST_F(ControlKeys, TheServesBoxTakesOnlyNumericKeys)
{
    auto *serves = foodItems->findChild<QLineEdit *>(QStringLiteral("Serves"));
    serves->clear();
    serves->setFocus();
    QTest::keyClicks(serves, QStringLiteral("4x"));
    EXPECT_EQ(serves->text(), QStringLiteral("4"));
    EXPECT_EQ(core().ServesText(), QStringLiteral("4"));
}

TEST_F(ControlKeys, LeavingTheControlCommitsAnOpenEdit)
{
    QLineEdit elsewhere(&form);
    elsewhere.show();
    focusCell(2, Column::Food);
    dynamic_cast<RecordingEditing &>(core().Editing()).Calls.clear();
    elsewhere.setFocus();
    EXPECT_EQ(Calls(*foodItems), QStringList{QStringLiteral("CommitCellEdit True")});
    // Moving between the control's own parts is not leaving it.
    dynamic_cast<RecordingEditing &>(core().Editing()).Calls.clear();
    view().setFocus();
    foodItems->findChild<QLineEdit *>(QStringLiteral("Yield"))->setFocus();
    EXPECT_TRUE(Calls(*foodItems).isEmpty());
}

TEST_F(ControlKeys, TheSimulatedDownKeyMovesTheCursorOneRowDown)
{
    focusCell(2, Column::Food);
    emit core().SimulatedDownKey();
    QApplication::processEvents();
    EXPECT_EQ(core().Model().Row(), 3);
    EXPECT_EQ(core().Model().Col(), Column::Food);
}

} // namespace

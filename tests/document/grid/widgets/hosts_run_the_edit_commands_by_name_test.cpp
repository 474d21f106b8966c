// The document editor runs its Edit commands on the grid by member name and asks
// which of them are possible: the whole protocol answers through Qt's meta-object
// calls, copying and pasting rows and undoing the paste as a user's Edit menu
// would, the enabling tests follow the open editor, and the application hub's
// question about an interview is answered by the grid.
#include "FoodGridControlFixture.h"

#include "common/diagnostics/AppEvents.h"
#include "document/grid/FoodItemsGridEditor.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMetaObject>

namespace FoodGridControlTest {
namespace {

// Gives the tests a control with two filled rows and three helpers that reach it only by member
// name, as a host does. The core is read directly just to check results.
class EditProtocolByName : public ::testing::Test, public ControlDriver {
protected:
    void SetUp() override
    {
        // The hub exists before the control loads, as in the program.
        CreateAppEventHub();
        Place(form, false);
        // A fatal failure inside Place returns only from Place, so it has to be tested for here
        // before the rows are written.
        if (HasFatalFailure())
            return;
        // Flour lands in row 1 and Milk in row 2; the row numbers in the tests below build on
        // this.
        WriteRows({{QStringLiteral("Flour"), QStringLiteral("100 g"), Flour},
                   {QStringLiteral("Milk"), QStringLiteral("1 cup"), Milk}});
        // The clipboard outlives each test, so text left by an earlier one would make CanPaste
        // answer true.
        QGuiApplication::clipboard()->clear();
    }
    // Calls a bool member by name. A failed call is reported with the member's name and answers
    // false, so an expectation of false alone would not reveal it; the check inside does.
    bool answer(const char *member)
    {
        bool result = false;
        // A return value needs a direct call; a queued one could not deliver it.
        EXPECT_TRUE(QMetaObject::invokeMethod(foodItems, member, Qt::DirectConnection, Q_RETURN_ARG(bool, result)))
            << member;
        return result;
    }
    QString caption(const char *member)
    {
        QString result;
        EXPECT_TRUE(QMetaObject::invokeMethod(foodItems, member, Qt::DirectConnection, Q_RETURN_ARG(QString, result)))
            << member;
        return result;
    }
    void run(const char *member)
    {
        EXPECT_TRUE(QMetaObject::invokeMethod(foodItems, member, Qt::DirectConnection)) << member;
    }

    QWidget form;
};

// Looks the members up by signature without running them, so a rename shows up here even where no
// other test calls the member.
TEST_F(EditProtocolByName, EveryMemberTheHostsCallIsThereByName)
{
    for (const char *command : {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditDelete",
                                "EditDeleteRow", "EditInsert", "UndoCaption", "RedoCaption", "CanUndo", "CanRedo",
                                "CanCut", "CanCopy", "CanPaste", "CanDelete", "CanInsert", "CanInsertRow",
                                "CanDeleteRow"})
        EXPECT_GE(foodItems->metaObject()->indexOfMethod(QByteArray(command) + "()"), 0) << command;
    // The lookup compares exact text including parameter types, so these two must stay invokable
    // with one int and DleteRow must keep this spelling.
    EXPECT_GE(foodItems->metaObject()->indexOfMethod("Insert(int)"), 0);
    EXPECT_GE(foodItems->metaObject()->indexOfMethod("DleteRow(int)"), 0);
    EXPECT_TRUE(foodItems->property("ShowMenuBar").isValid());
}

TEST_F(EditProtocolByName, AFreshGridHasNothingToUndoOrRedo)
{
    EXPECT_EQ(caption("UndoCaption"), QStringLiteral("Can't Undo"));
    EXPECT_EQ(caption("RedoCaption"), QStringLiteral("Can't Redo"));
    EXPECT_FALSE(answer("CanUndo"));
    EXPECT_FALSE(answer("CanRedo"));
    EXPECT_FALSE(answer("CanPaste")) << "the clipboard holds no text";
    // The following answers depend on the current cell, so a filled row is selected first.
    click(1, Column::Food);
    EXPECT_TRUE(answer("CanCopy"));
    EXPECT_TRUE(answer("CanCut"));
    EXPECT_TRUE(answer("CanInsert"));
    EXPECT_TRUE(answer("CanDeleteRow"));
}

// Opens the cell editor by typing and compares the answers before and after it closes.
TEST_F(EditProtocolByName, WithTheEditorOpenOnlyUndoRedoAndDeleteRowAreOffered)
{
    // With text on the clipboard, the refusal of CanPaste below can only come from the open
    // editor, and the answer turns true after Escape.
    QGuiApplication::clipboard()->setText(QStringLiteral("Flour"));
    click(2, Column::Note);
    // Typing a character in the grid opens the editor on the clicked Note cell.
    QTest::keyClick(&view(), Qt::Key_H);
    ASSERT_TRUE(foodItems->EditBox()->isVisible());
    for (const char *test : {"CanCut", "CanCopy", "CanPaste", "CanDelete", "CanInsert", "CanInsertRow"})
        EXPECT_FALSE(answer(test)) << test;
    EXPECT_TRUE(answer("CanDeleteRow"));
    // CanUndo is compared with the history, not with a fixed value: an open editor neither grants
    // nor blocks it.
    EXPECT_EQ(answer("CanUndo"), core().Editor().UndoHistory().IsUndo());
    QTest::keyClick(foodItems->EditBox(), Qt::Key_Escape);
    EXPECT_TRUE(answer("CanPaste"));
}

// Takes two rows through copy, paste, undo and redo, checking after each step what the next
// command may do.
TEST_F(EditProtocolByName, RowsCopiedArePastedAndThePasteIsUndone)
{
    // Rows 1 and 2 whole, by their row headers.
    click(1, Column::Marker);
    // The Shift click extends the selection from row 1 to row 2.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(2, Column::Marker));
    run("EditCopy");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("Flour")));
    EXPECT_TRUE(copied.contains(QStringLiteral("Milk")));
    EXPECT_TRUE(answer("CanPaste"));

    // Only the first target row is clicked; the two copied rows fill rows 4 and 5 from there.
    click(4, Column::Food);
    run("EditPaste");
    EXPECT_EQ(core().FoodName(4), QStringLiteral("Flour"));
    // The food's id has to travel with the row, not just its visible name and quantity.
    EXPECT_EQ(core().foodid(4), Flour);
    EXPECT_EQ(core().FoodQty(4), QStringLiteral("100 g"));
    EXPECT_EQ(core().FoodName(5), QStringLiteral("Milk"));
    EXPECT_TRUE(answer("CanUndo"));
    EXPECT_TRUE(caption("UndoCaption").startsWith(QStringLiteral("&Undo ")));

    // One undo empties both rows, so the paste counts as a single step in the history, and one
    // redo brings both back.
    run("EditUndo");
    EXPECT_TRUE(core().FoodName(4).isEmpty());
    EXPECT_TRUE(core().FoodName(5).isEmpty());
    EXPECT_TRUE(answer("CanRedo"));
    EXPECT_TRUE(caption("RedoCaption").startsWith(QStringLiteral("&Redo ")));
    run("EditRedo");
    EXPECT_EQ(core().FoodName(5), QStringLiteral("Milk"));
}

TEST_F(EditProtocolByName, InsertAddsARowAndDleteRowLeavesTheGrid)
{
    const int32_t rows = core().RowCount();
    // Inserting at 1 puts a blank row there and moves Flour from row 1 to row 2, with one row more
    // in total.
    EXPECT_TRUE(QMetaObject::invokeMethod(foodItems, "Insert", Qt::DirectConnection, Q_ARG(int, 1)));
    EXPECT_EQ(core().RowCount(), rows + 1);
    EXPECT_TRUE(core().FoodName(1).isEmpty());
    EXPECT_EQ(core().FoodName(2), QStringLiteral("Flour"));
    // The call succeeds, yet the row count and the Flour in row 2 stay as they were, so hosts
    // cannot remove a row through this member.
    EXPECT_TRUE(QMetaObject::invokeMethod(foodItems, "DleteRow", Qt::DirectConnection, Q_ARG(int, 2)));
    EXPECT_EQ(core().RowCount(), rows + 1);
    EXPECT_EQ(core().FoodName(2), QStringLiteral("Flour"));
}

TEST_F(EditProtocolByName, TheMenuBarStaysHiddenWhateverTheHostAsks)
{
    EXPECT_FALSE(foodItems->property("ShowMenuBar").toBool());
    // The write has to be accepted, so that a host setting it gets no error, while the value read
    // back remains false.
    EXPECT_TRUE(foodItems->setProperty("ShowMenuBar", true));
    EXPECT_FALSE(foodItems->property("ShowMenuBar").toBool());
    EXPECT_FALSE(core().MenuItem(QStringLiteral("EditMenu")).visible);
}

// Asks the hub the same question twice, with the rows filled and then emptied.
TEST_F(EditProtocolByName, TheHubHearsOfAnInterviewFromAGridWithRows)
{
    ASSERT_NE(AppEventHub, nullptr);
    EXPECT_TRUE(AppEventHub->IsInterviewInProgress());
    // Rows are cleared from 1 on, in the name, quantity and key columns. The cells are emptied but
    // the rows stay, so the answer has to depend on contents and not on the row count.
    for (int32_t row = 1; row < core().RowCount(); ++row)
        for (const int32_t col : {Column::Food, Column::Quantity, Column::FoodKey})
            core().Model().SetTextMatrix(row, col, QString());
    EXPECT_FALSE(AppEventHub->IsInterviewInProgress());
}

} // namespace
} // namespace FoodGridControlTest

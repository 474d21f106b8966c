// The main job on a copy of the shipped database: the window opens with a new
// food record from the start-up template in its editor; the user makes a new
// recipe, names and saves it and opens it again from the navigation pane, also
// after a restart; and closing with changes, by the close box or File > Close,
// offers to save them (Cancel keeps the window).
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "editor/widgets/CiboluxCC1.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/CxTextBox.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/widgets/DocumentsView.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace MainJobTest {
namespace {

using MainWinDocumentTest::kFood;
using MainWinDocumentTest::kRecipe;
using MainWinDocumentTest::kRecipes;

using Column = FoodItemsGridCore::Column;

class MainJob : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    // A new document of the template, named by typing into its name box.
    void NewNamed(int32_t templateId, const QString &name)
    {
        bool cancel = false;
        window_->CreateNew(templateId, cancel);
        ASSERT_FALSE(cancel);
        ASSERT_TRUE(Doc()->isnew());
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), name);
    }
    FooditemsArray *Grid() { return Doc()->FoodItemsGrid(); }
    QPoint Centre(int32_t row, int32_t col) { return Grid()->Grid()->CellRectPixels(row, col).center(); }
    // Keys go where the focus is, as a user's do.
    void Type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The program ends and starts again on the same database.
    void Restart()
    {
        EXPECT_TRUE(window_->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window_);
        StartWindow();
        if (HasFatalFailure())
            return;
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }
    // Opens a document from its folder's list with a click.
    void ClickInLibrary(int32_t folder, const QString &name, int32_t id)
    {
        DocumentsView *documents = window_->View()->Documents();
        documents->setFolderID(folder);
        MainWinDocumentTest::ShowListNow(documents);
        documents->Find(name);
        ASSERT_EQ(documents->docid(), id);
        emit documents->Click();
        ASSERT_EQ(Doc()->docid(), id);
    }
};

TEST_F(MainJob, ANewRecipeIsNamedSavedAndOpenedAgainFromTheNavigationPane)
{
    ASSERT_TRUE(Doc()->isnew()) << "the start-up template's new document";
    EXPECT_EQ(Doc()->GetParentForm(), window_.data()) << "the window answers past the splitter";
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Food Record 1"));
    EXPECT_EQ(Doc()->FolderBox()->Text(), QStringLiteral("Food Records"));
    EXPECT_EQ(Doc()->Style(), 2);

    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Recipe 1"));
    EXPECT_EQ(Doc()->FolderBox()->Text(), QStringLiteral("Recipes"));

    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Pumpkin soup"));
    ASSERT_TRUE(Doc()->Dirty());
    Command(QStringLiteral("SaveCmd"))->trigger();
    ASSERT_FALSE(Doc()->isnew()) << "saved without a dialog: the user named it";
    EXPECT_FALSE(Doc()->Dirty());
    const int32_t saved = Doc()->docid();
    EXPECT_EQ(window_->DB()->DocName(saved), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(window_->DB()->DocFolderID(saved), kRecipes);

    // Another new document, then the saved one again from the document list.
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    ASSERT_TRUE(Doc()->isnew());
    ClickInLibrary(kRecipes, QStringLiteral("Pumpkin"), saved);
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(Doc()->isnew());
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Pumpkin soup"));
}

TEST_F(MainJob, ARecipesFoodRowTypedIntoTheGridIsSavedByCtrlSAndComesBackAfterARestart)
{
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    // A food of the library, then a recipe made from it.
    NewNamed(kFood, QStringLiteral("Roast pumpkin"));
    Command(QStringLiteral("SaveCmd"))->trigger();
    ASSERT_FALSE(Doc()->isnew());
    const int32_t pumpkin = Doc()->docid();

    {
        CommonTest::AnswerBoxes none(GlobalX::Msg::ResultOK);
        NewNamed(kRecipe, QStringLiteral("Pumpkin soup"));
        EXPECT_TRUE(none.boxes.empty()) << "the new recipe opens without a warning box";
    }
    ClickTab(1);
    ASSERT_TRUE(Grid()->isVisible());
    QTest::mouseClick(Grid()->Grid()->viewport(), Qt::LeftButton, {}, Centre(1, Column::Food));
    Type(QStringLiteral("pump"));
    Press(Qt::Key_Return);
    ASSERT_EQ(Grid()->Core().FoodName(1), QStringLiteral("Roast pumpkin"));
    EXPECT_EQ(Grid()->Core().foodid(1), QString::number(pumpkin));
    ASSERT_EQ(Grid()->Core().Model().Col(), Column::Quantity);
    // An amount and its measure, the list under the cell narrowed to it.
    Type(QStringLiteral("200g"));
    Press(Qt::Key_Return);
    const QString quantity = Grid()->Core().FoodQty(1);
    EXPECT_EQ(quantity, QStringLiteral("200g"));
    ASSERT_TRUE(Doc()->Dirty());

    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc()->isnew()) << "Ctrl+S saved the named recipe";
    EXPECT_FALSE(Doc()->Dirty());
    const int32_t soup = Doc()->docid();
    EXPECT_EQ(window_->DB()->DocFolderID(soup), kRecipes);

    Restart();
    if (HasFatalFailure())
        return;
    ClickInLibrary(kRecipes, QStringLiteral("Pumpkin soup"), soup);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(Grid()->Core().FoodName(1), QStringLiteral("Roast pumpkin"));
    EXPECT_EQ(Grid()->Core().foodid(1), QString::number(pumpkin));
    EXPECT_EQ(Grid()->Core().FoodQty(1), quantity) << Grid()->Core().FoodQty(1).toStdString();
    EXPECT_TRUE(Grid()->Core().FoodName(2).isEmpty()) << "one row";
}

TEST_F(MainJob, ClosingWithChangesOffersToSaveThemAndCancelKeepsTheWindow)
{
    Doc()->NameBox()->setText(QStringLiteral("Lunch"));
    ASSERT_TRUE(Doc()->Dirty());
    {
        CommonTest::AnswerBoxes cancel(GlobalX::Msg::ResultCancel);
        EXPECT_FALSE(window_->close());
        ASSERT_EQ(cancel.boxes.size(), 1u);
        EXPECT_EQ(cancel.boxes[0].text, QStringLiteral("Save Changes to Lunch?"));
        EXPECT_EQ(cancel.boxes[0].title, QStringLiteral("Save"));
    }
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(Doc()->Dirty()) << "nothing was saved or dropped";

    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    EXPECT_TRUE(window_->close());
}

TEST_F(MainJob, AfterARestartTheSavedRecipeOpensFromTheLibraryAndCloseOffersToSaveAnEdit)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Broth"));
    Command(QStringLiteral("SaveCmd"))->trigger();
    ASSERT_FALSE(Doc()->isnew());
    const int32_t broth = Doc()->docid();

    Restart();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Doc()->isnew()) << "a new food record at start-up";

    ClickInLibrary(kRecipes, QStringLiteral("Broth"), broth);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Broth"));

    // An edit, then File > Close: the save offer, and Cancel keeps the window.
    Doc()->NotesBox()->setText(QStringLiteral("Simmer for two hours."));
    Doc()->NotesBox()->setDirty(true);
    ASSERT_TRUE(Doc()->Dirty());
    CommonTest::AnswerBoxes keep(GlobalX::Msg::ResultCancel);
    Command(QStringLiteral("CloseCmd"))->trigger();
    ASSERT_EQ(keep.boxes.size(), 1u);
    EXPECT_EQ(keep.boxes[0].text, QStringLiteral("Save Changes to Broth?"));
    EXPECT_EQ(keep.boxes[0].title, QStringLiteral("Save"));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(Doc()->Dirty()) << "nothing saved, nothing dropped";
    Doc()->setDirty(false);
    Doc()->NotesBox()->setDirty(false);
}

} // namespace
} // namespace MainJobTest

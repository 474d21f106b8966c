// The main job on a copy of the shipped database: the window opens with a new
// food record from the start-up template in its editor; the user makes a new
// recipe, names and saves it and opens it again from the navigation pane, also
// after a restart; and closing with changes, by the close box or File > Close,
// offers to save them (Cancel keeps the window).
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "editor/widgets/cxObjectsComboBox.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/controls/CxTextBox.h"
#include "ui/support/widgets/DocumentsView.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace MainJobTest {
namespace {

using MainWinDocumentTest::kRecipe;
using MainWinDocumentTest::kRecipes;

class MainJob : public MainWinDocumentTest::ShippedDatabaseWindow {};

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
    DocumentsView *documents = window_->View()->Documents();
    documents->setFolderID(kRecipes);
    documents->FlushReload();
    documents->Find(QStringLiteral("Pumpkin"));
    ASSERT_EQ(documents->docid(), saved);
    emit documents->Click();
    EXPECT_EQ(Doc()->docid(), saved);
    EXPECT_FALSE(Doc()->isnew());
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Pumpkin soup"));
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

    // The program ends and starts again on the same database.
    EXPECT_TRUE(window_->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window_);
    window_ = new MainWin;
    bool started = false;
    window_->Init(started, false);
    ASSERT_TRUE(started);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    ASSERT_TRUE(Doc()->isnew()) << "a new food record at start-up";

    DocumentsView *documents = window_->View()->Documents();
    documents->setFolderID(kRecipes);
    documents->FlushReload();
    documents->Find(QStringLiteral("Broth"));
    ASSERT_EQ(documents->docid(), broth);
    emit documents->Click();
    EXPECT_EQ(Doc()->docid(), broth);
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

// The window's answers to its editor and its library: open and save requests,
// the recalculation question, analysis refreshes for the child windows, the
// Word publisher's requests, a rename or deletion in the library, and the
// document commands' questions.
#include "ShippedDatabaseWindow.h"

#include "common/Variant.h"
#include "common/diagnostics/DebugMod.h"
#include "ui/support/widgets/DocumentsView.h"
#include "ui/support/widgets/FoldersView.h"

#include <QAction>
#include <QListWidget>
#include <QSignalSpy>

namespace TheWindowAnswersTest {
namespace {

using namespace MainWinDocumentTest;

// A started window whose side links are replaced by FakeLinks, so a test can set which child
// windows count as open and read back which calls the window made.
class TheWindowAnswers : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        ShippedDatabaseWindow::SetUp();
        // The links are handed over by address after the base set-up, so what the window does
        // while starting is not routed to this object by this line.
        SetDocumentSideLinks(&links_);
    }
    // Calls are recorded in order in `calls`; graphOpen, labelOpen and serverSaves are the answers
    // a test sets beforehand.
    FakeLinks links_;
};

TEST_F(TheWindowAnswers, RecalculationIsWantedOnlyForTheGraphsWindowAlone)
{
    struct Case {
        bool graphs;
        bool label;
        bool cancel;
    };
    // Recalculation goes ahead in one row of the four: graphs open and label closed gives cancel
    // false. With both open, the label window decides and cancel is true.
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, true}, {true, true, true}};
    for (const Case &c : cases) {
        links_.graphOpen = c.graphs;
        links_.labelOpen = c.label;
        // Starts as the opposite of the expected answer, so a handler that leaves the argument
        // untouched fails in every row.
        bool cancel = !c.cancel;
        emit Doc()->BeforeRecalc(cancel);
        EXPECT_EQ(cancel, c.cancel) << "graphs " << c.graphs << ", label " << c.label;
    }
}

TEST_F(TheWindowAnswers, AnAnalysisChangeRefreshesTheOpenChildWindowsGraphsFirst)
{
    // With neither child window open, the change must reach no one; this also leaves the list
    // empty for the order check below.
    emit Doc()->AnalysisChanged();
    EXPECT_TRUE(links_.calls.isEmpty());
    links_.graphOpen = links_.labelOpen = true;
    emit Doc()->AnalysisChanged();
    EXPECT_EQ(links_.calls, QStringList({"graphs", "label"}));
}

TEST_F(TheWindowAnswers, TheAnalysisPaneCommandAndButtonFollowTheEditor)
{
    Doc()->setShowSummary(true);
    // Showing the pane may itself have recorded calls, so the list is emptied to leave just what
    // the signal causes.
    links_.calls.clear();
    emit Doc()->ShowAnalysisChange();
    EXPECT_EQ(links_.calls, QStringList({"button down"}));
}

TEST_F(TheWindowAnswers, EditorOpenRequests)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    // The edited name makes the new document unsaved, which is what brings up the save offer in
    // the last two cases.
    Doc()->NameBox()->setText(QStringLiteral("Lunch"));

    struct Case {
        const char *what;
        QString id;
        bool newWindow;
        int answer;
        bool opened;
        size_t boxes;
    };
    // The order matters: the first three cases must leave the unsaved document in place, and the
    // last one replaces it with Soup. The first two expect no box, so a request is turned down
    // before any save offer is made. In the last, an id of 12 would arrive as "12.4" and open 12.
    const Case cases[] = {
        {"another window is not offered", QString::number(soup), true, 0, false, 0},
        {"a text that is no number", QStringLiteral("soup"), false, 0, false, 0},
        {"a cancelled save offer", QString::number(soup), false, GlobalX::Msg::ResultCancel, false, 1},
        {"the id rounded", QString::number(soup) + QStringLiteral(".4"), false, GlobalX::Msg::ResultNo, true, 1},
    };
    for (const Case &c : cases) {
        CommonTest::AnswerBoxes boxes(c.answer);
        QString id = c.id;
        bool newWindow = c.newWindow;
        emit Doc()->RequestOpenDocument(id, newWindow);
        // Both parts are needed: the editor must hold Soup's id and hold it as a saved document.
        EXPECT_EQ(Doc()->docid() == soup && !Doc()->isnew(), c.opened) << c.what;
        EXPECT_EQ(boxes.boxes.size(), c.boxes) << c.what;
    }
}

TEST_F(TheWindowAnswers, TheEditorsSaveRequestAndStatusTextPassThrough)
{
    Doc()->NameBox()->setText(QStringLiteral("Lunch"));
    saveAs_.cancel = false;
    // Starts true, so the handler has to clear it to report that the save went through.
    bool cancel = true;
    bool prompt = false;
    emit Doc()->RequestSaveChanges(cancel, prompt);
    EXPECT_FALSE(cancel);
    EXPECT_FALSE(Doc()->isnew()) << "saved as without a question";
    EXPECT_EQ(saveAs_.shown, 1);

    QString text = QStringLiteral("Calculating...");
    emit Doc()->StatusMessageChange(text);
    EXPECT_TRUE(window_->StatusMsg().startsWith(text));

    // FakeLinks does not report a server save yet, so the request is recorded and the sequence
    // stops there. The list is not cleared before the second request, so the single "interview"
    // entry counted afterwards must come from that one.
    emit Doc()->RequestSaveAndClose();
    EXPECT_EQ(links_.calls.filter("server").size(), 1);
    EXPECT_TRUE(links_.calls.filter("interview").isEmpty()) << "no next interview after a failed server save";
    links_.serverSaves = true;
    emit Doc()->RequestSaveAndClose();
    EXPECT_EQ(links_.calls.filter("interview").size(), 1);
}

TEST_F(TheWindowAnswers, TheWordPublisherStepsAsideComesBackAndOpensDocuments)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);

    window_->showMaximized();
    // Lets the maximised state settle before status 10 records it.
    QCoreApplication::processEvents();
    // Status 10 stores the window state, here 2 for maximised, and minimises the window; status 1
    // brings it back to the stored state.
    int16_t status = 10;
    Variant value;
    emit Doc()->Word97PublisherChange(status, value);
    EXPECT_EQ(window_->savedWindowState, 2);
    EXPECT_TRUE(window_->isMinimized());
    status = 1;
    emit Doc()->Word97PublisherChange(status, value);
    EXPECT_TRUE(window_->isMaximized());

    // The status is still 1, so this is another restore, now from a stored value outside the
    // range.
    window_->savedWindowState = 7;
    emit Doc()->Word97PublisherChange(status, value);
    EXPECT_EQ(window_->savedWindowState, 2) << "outside 0 to 2 comes back maximised";

    // Status 2 asks to open the document whose id is in `value`.
    status = 2;
    {
        bool deleted = false;
        const int32_t gone = SavedRecipe(QStringLiteral("Gone"));
        window_->DB()->DeleteDocument(gone, deleted, false);
        window_->CreateNew(kRecipe, cancel);
        // An edited document is open, so a save offer would appear if the window asked about it
        // before finding that the requested id is gone. Exactly one box shows the order is the
        // other way round.
        Doc()->NameBox()->setText(QStringLiteral("Lunch"));
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        value = Variant(gone);
        emit Doc()->Word97PublisherChange(status, value);
        ASSERT_EQ(boxes.boxes.size(), 1u) << "no save offer";
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Document not found."));
        // Clears the edit so that the next block meets the "Open Soup?" question alone, with no
        // save offer beside it.
        Doc()->setDirty(false);
    }
    {
        CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
        value = Variant(soup);
        emit Doc()->Word97PublisherChange(status, value);
        ASSERT_EQ(no.boxes.size(), 1u);
        EXPECT_EQ(no.boxes[0].text, QStringLiteral("Open Soup?"));
        EXPECT_TRUE(Doc()->isnew()) << "No leaves the current document";
    }
    {
        // `value` still holds Soup's id from the block above; just the answer differs.
        CommonTest::AnswerBoxes yes(GlobalX::Msg::ResultYes);
        emit Doc()->Word97PublisherChange(status, value);
        EXPECT_EQ(Doc()->docid(), soup);
        EXPECT_FALSE(Doc()->Dirty());
    }
}

TEST_F(TheWindowAnswers, ARenameInTheLibraryReachesTheNameBoxOfTheOpenDocumentOnly)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    const int32_t stew = SavedRecipe(QStringLiteral("Stew"));
    bool success = false;
    // Stew was saved last, so Soup is opened explicitly to be the document the name box shows.
    window_->OpenDocument(soup, success);
    ASSERT_TRUE(success);

    // The user renames a document in the list: F2, the new name, Enter.
    DocumentsView *documents = window_->View()->Documents();
    documents->SetFolder(kRecipes);
    MainWinDocumentTest::ShowListNow(documents);
    auto *list = documents->findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    // Counting starts here, so each rename below should add one entry: index 0 is Stew, index 1 is
    // Soup.
    QSignalSpy actions(window_->View(), &DBView::UserAction);
    // Enter ends the edit; for another document than the open one the user
    // clicks back into the editor instead, which ends it too.
    auto rename = [&](const QString &from, const QString &to, bool enter) {
        // The item is looked up by its current name, so each call depends on the list showing the
        // result of earlier renames.
        const QList<QListWidgetItem *> found = list->findItems(from, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found[0]);
        QTest::keyClick(list, Qt::Key_F2);
        auto *editor = list->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr) << "edited in place";
        editor->selectAll();
        QTest::keyClicks(editor, to);
        if (enter)
            QTest::keyClick(editor, Qt::Key_Return);
        else
            Doc()->NameBox()->setFocus();
        QCoreApplication::processEvents(); // the list takes the edit when the editor closes
    };
    rename(QStringLiteral("Stew"), QStringLiteral("Irish stew"), false);
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Soup")) << "another document";
    EXPECT_EQ(window_->DB()->DocName(stew), QStringLiteral("Irish stew"));

    rename(QStringLiteral("Soup"), QStringLiteral("Pumpkin soup"), true);
    ASSERT_EQ(actions.count(), 2);
    // Code 1 reports a name edit, followed by the document's id as text. The direct call to
    // DBView_UserAction further down uses the same form.
    EXPECT_EQ(actions[1][0].value<int16_t>(), 1);
    EXPECT_EQ(actions[1][1].toString(), QString::number(soup));
    EXPECT_EQ(window_->DB()->DocName(soup), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Pumpkin soup"));
    EXPECT_FALSE(Doc()->isnew());
    EXPECT_FALSE(Doc()->Dirty()) << "the stored name is the new one";

    // A name edit never reaches a new document, whatever id it carries.
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    const QString proposed = Doc()->NameBox()->text();
    // The handler is called directly with the new document's own id, so the ids match and being
    // new is the one thing that can keep "Other" out of the name box.
    window_->DBView_UserAction(1, QString::number(Doc()->docid()), QStringLiteral("Other"));
    EXPECT_EQ(Doc()->NameBox()->text(), proposed);
}

TEST_F(TheWindowAnswers, DeletingTheOpenDocumentInTheLibraryMakesItNew)
{
    // The test relies on Soup still being the open document after it is saved.
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    DocumentsView *documents = window_->View()->Documents();
    auto *list = documents->findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    auto deleteSoup = [&] {
        const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("Soup"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found[0]);
        // The answer must be in place before the key press, because the question is asked while
        // the key is being handled. One question is expected in either folder.
        CommonTest::AnswerBoxes yes(GlobalX::Msg::ResultYes);
        QTest::keyClick(list, Qt::Key_Delete);
        ASSERT_EQ(yes.boxes.size(), 1u);
    };
    // Delete moves it to the deleted items; it still exists, so it stays saved.
    documents->SetFolder(kRecipes);
    MainWinDocumentTest::ShowListNow(documents);
    deleteSoup();
    ASSERT_TRUE(window_->DB()->DocExists(soup));
    EXPECT_FALSE(Doc()->isnew());
    // Deleted from there, it is gone for good and the open copy becomes new.
    documents->SetFolder(window_->DB()->DBClass()->DeletedItemsFolderID());
    MainWinDocumentTest::ShowListNow(documents);
    deleteSoup();
    ASSERT_FALSE(window_->DB()->DocExists(soup));
    EXPECT_TRUE(Doc()->isnew());
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Soup")) << "its contents stay on screen";
    // The document is new again with contents on screen; clearing the flag leaves no unsaved edit
    // behind at the end of the test.
    Doc()->setDirty(false);
}

TEST_F(TheWindowAnswers, AClickInTheLibraryOpensTheChosenDocument)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    bool cancel = false;
    // The new document is left unedited, so the click can open Soup without a save offer.
    window_->CreateNew(kRecipe, cancel);
    DocumentsView *documents = window_->View()->Documents();
    documents->setFolderID(kRecipes);
    MainWinDocumentTest::ShowListNow(documents);
    auto *list = documents->findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("Soup"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QSignalSpy clicks(window_->View(), &DBView::Click);
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(window_->View()->docid(), soup);
    EXPECT_EQ(Doc()->docid(), soup);
    EXPECT_FALSE(Doc()->isnew());

    // The open, saved document again: nothing to do. Enter is the list's click
    // and its key both, so the window hears it twice.
    Doc()->NameBox()->setFocus();
    // Would catch and count a question, such as a save offer, raised by choosing the open document
    // again.
    CommonTest::AnswerBoxes none(0);
    QTest::keyClick(list, Qt::Key_Return);
    // One click from the mouse plus two from Enter.
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_TRUE(none.boxes.empty());
    EXPECT_EQ(Doc()->docid(), soup);
}

TEST_F(TheWindowAnswers, TheLibraryPassesFolderActionsOnAndKeepsItsSplitterBar)
{
    QSignalSpy actions(window_->View(), &DBView::UserAction);
    // The tree's code 5 arrives as 15, which keeps folder actions apart from document actions: a
    // document rename comes through as plain 1.
    emit window_->View()->Folders()->UserAction(5, QStringLiteral("X4"), QString());
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions[0][0].value<int16_t>(), 15) << "the tree's codes plus 10";

    window_->View()->setSplitterBarTop(1500);
    EXPECT_EQ(window_->View()->SplitterBarTop(), 1500);
}

TEST_F(TheWindowAnswers, PublishingANewDocumentAsksToSaveItFirst)
{
    Doc()->NameBox()->setText(QStringLiteral("DINNER PARTY"));
    // Answering No must end the command, so a second box would mean publishing went on with an
    // unsaved document.
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    window_->PublishCmd_Click();
    ASSERT_EQ(no.boxes.size(), 1u) << "nothing further";
    // The name typed in capitals appears in the question in sentence case: "DINNER PARTY" becomes
    // "Dinner party".
    EXPECT_TRUE(no.boxes[0].text.startsWith(QStringLiteral("You must save Dinner party before")))
        << no.boxes[0].text.toStdString();
    EXPECT_TRUE(no.boxes[0].text.contains(QStringLiteral("Save now?")));
    EXPECT_TRUE(Doc()->isnew());
    Doc()->setDirty(false);
}

TEST_F(TheWindowAnswers, ThePlaceholderSaveCommandsSaveNothing)
{
    // Each command shows one box and does nothing else to the document, which is still new after
    // both.
    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    window_->Save1Cmd_Click();
    window_->SaveAllCmd_Click();
    ASSERT_EQ(ok.boxes.size(), 2u);
    EXPECT_TRUE(ok.boxes[0].text.startsWith(QStringLiteral("save 1 - just save the doc;")));
    EXPECT_TRUE(ok.boxes[1].text.startsWith(QStringLiteral("save all - display dialog")));
    EXPECT_TRUE(Doc()->isnew());
}

} // namespace
} // namespace TheWindowAnswersTest

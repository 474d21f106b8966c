// The window's one document: the save offer before anything replaces it (asked,
// saved, saved as, or let go), opening a stored document and falling back on the
// start-up template when one fails, the caption, and the document history.
#include "ShippedDatabaseWindow.h"

#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"

#include <QAction>

namespace TheOpenDocumentTest {
namespace {

using namespace MainWinDocumentTest;

class TheOpenDocument : public ShippedDatabaseWindow {};

// The cases run one after another in the same window and share one stored document. Each builds
// its starting state, scripts the answers, calls SaveChanges once and then checks the cancel flag,
// the dirty flag and which dialogs appeared.
TEST_F(TheOpenDocument, TheSaveOfferAsksSavesOrLetsGo)
{
    const int32_t stored = SavedRecipe(QStringLiteral("Pumpkin soup"));

    enum Start { Unchanged, StoredChanged, NewChanged };
    struct Case {
        const char *what;
        Start start;
        // Passed to SaveChanges as its second argument. When false, changes are saved without
        // asking.
        bool prompt;
        int answer; // 0: no box may show
        bool stressTest;
        bool autosave;
        // True in the rows that expect no Save As, too, so a dialog shown by mistake would be
        // noticed in the cancel flag as well as in the count.
        bool saveAsCancels;
        bool cancel;
        // Letting go is not the same as saving: after "No" the caller may go on, yet the document
        // is still dirty.
        bool dirtyAfter;
        int saveAsShown;
    };
    using namespace GlobalX::Msg;
    // To read a row, take "a cancelled Save As": a new document is changed, the box is answered
    // Yes, Save As appears once and is cancelled, so cancel comes back true and the document stays
    // dirty.
    const Case cases[] = {
        {"an unchanged document", Unchanged, true, 0, false, false, true, false, false, 0},
        {"a running stress test", StoredChanged, true, 0, true, false, true, false, true, 0},
        {"Cancel", StoredChanged, true, ResultCancel, false, false, true, true, true, 0},
        {"No", StoredChanged, true, ResultNo, false, false, true, false, true, 0},
        {"Yes on a stored document saves it", StoredChanged, true, ResultYes, false, false, true, false, false, 0},
        {"no prompt saves a stored document", StoredChanged, false, 0, false, false, true, false, false, 0},
        {"Yes on a new document saves it as", NewChanged, true, ResultYes, false, false, false, false, false, 1},
        {"no prompt saves a new document as", NewChanged, false, 0, false, false, false, false, false, 1},
        {"a cancelled Save As", NewChanged, true, ResultYes, false, false, true, true, true, 1},
        {"the autosave switch saves a new document without a dialog", NewChanged, true, 0, false, true, true, false,
         false, 0},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bool success = false;
        bool cancel = false;
        if (c.start == NewChanged) {
            // The previous case ended by clearing the dirty flag, so replacing the document here
            // raises no offer. The counter gives each new document its own name, "Soup 1" to "Soup
            // 4".
            window_->CreateNew(kRecipe, cancel);
            Doc()->NameBox()->setText(QStringLiteral("Soup %1").arg(++n));
        } else {
            window_->OpenDocument(stored, success);
            ASSERT_TRUE(success);
            if (c.start == StoredChanged)
                Doc()->setDirty(true);
        }
        // A fresh script sets the count of shown dialogs back, so it covers this case alone.
        saveAs_ = SaveAsScript();
        saveAs_.cancel = c.saveAsCancels;
        // Both switches are global. They are set just before the call and reset right after it,
        // ahead of the checks, because a failing ASSERT leaves the test and would otherwise leave
        // them on for later tests.
        DebugMod::StressTestRunning = c.stressTest;
        MainModule::SaveTestMode = c.autosave;
        CommonTest::AnswerBoxes boxes(c.answer);
        // Starts as the opposite of the expected value, so a SaveChanges that forgot to write the
        // flag would fail in either direction.
        cancel = !c.cancel;
        window_->SaveChanges(cancel, c.prompt);
        DebugMod::StressTestRunning = false;
        MainModule::SaveTestMode = false;

        EXPECT_EQ(cancel, c.cancel);
        EXPECT_EQ(Doc()->Dirty(), c.dirtyAfter);
        EXPECT_EQ(saveAs_.shown, c.saveAsShown);
        if (c.answer == 0) {
            EXPECT_TRUE(boxes.boxes.empty());
        } else {
            // The size is asserted and not just expected, because the next lines index the first
            // box.
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Save Changes to ") + window_->DocumentName() + "?");
            EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Save"));
        }
        // Where a new document's case is not cancelled, the document must have been stored, with
        // or without a dialog.
        if (c.start == NewChanged && !c.cancel) {
            EXPECT_FALSE(Doc()->isnew()) << "stored";
        }
        // Let the changes go before the next case.
        Doc()->setDirty(false);
    }
}

TEST_F(TheOpenDocument, AMissingDocumentIsReportedAndNothingChanges)
{
    const int32_t stored = SavedRecipe(QStringLiteral("Pumpkin soup"));
    window_->SetStatusMsg(QStringLiteral("Ready"));
    // The status is read back from the window after being set, so the later comparison is with
    // what the window itself reports.
    const QString status = window_->StatusMsg();
    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    bool success = true;
    window_->OpenDocument(987654, success);
    EXPECT_FALSE(success);
    ASSERT_EQ(ok.boxes.size(), 1u);
    EXPECT_EQ(ok.boxes[0].text, QStringLiteral("This document does not exist."));
    EXPECT_EQ(Doc()->docid(), stored);
    EXPECT_EQ(window_->StatusMsg(), status);
}

TEST_F(TheOpenDocument, ADocumentThatFailsToOpenGivesANewDocumentFromTheStartUpTemplate)
{
    const int32_t broken = SavedRecipe(QStringLiteral("Broken soup"));
    // A stored document that names no template cannot be read.
    window_->DB()->DBClass()->ExecuteSQL(QStringLiteral("UPDATE Documents SET BasedOnTemplateID=Null WHERE ID=") +
                                         QString::number(broken));
    // A deletion makes the database read its documents again.
    bool deleted = false;
    window_->DB()->DeleteDocument(SavedRecipe(QStringLiteral("Spare")), deleted, false);
    ASSERT_TRUE(deleted);
    bool cancel = false;
    // A recipe is put in the window first. Ending up with a document based on kFoodRecord then
    // shows that the fallback replaced it, and not that the old document stayed.
    window_->CreateNew(kRecipe, cancel);

    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    bool success = true;
    window_->OpenDocument(broken, success);
    EXPECT_FALSE(success);
    ASSERT_FALSE(ok.boxes.empty());
    // More than one box may appear on the way, so the last one is examined.
    const QString said = ok.boxes.back().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Unable to open document."))) << said.toStdString();
    EXPECT_TRUE(Doc()->isnew());
    EXPECT_EQ(Doc()->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32(), kFoodRecord);
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Food Record 1"));
    EXPECT_EQ(window_->StatusMsg(), QString());
}

TEST_F(TheOpenDocument, WithoutAStartUpTemplateAFailedOpenIsReportedAndTheWindowCloses)
{
    const int32_t broken = SavedRecipe(QStringLiteral("Broken soup"));
    window_->DB()->DBClass()->ExecuteSQL(QStringLiteral("UPDATE Documents SET BasedOnTemplateID=Null WHERE ID=") +
                                         QString::number(broken));
    // Removing the start-up template takes away the fallback as well, so the failed open has no
    // document left to show.
    window_->DB()->DBClass()->ExecuteSQL(QStringLiteral("DELETE FROM Documents WHERE ID=") +
                                         QString::number(kFoodRecord));
    bool deleted = false;
    // As the deletion makes the database read its documents again, it has to follow both SQL
    // statements; the DocExists check confirms that the template is gone.
    window_->DB()->DeleteDocument(SavedRecipe(QStringLiteral("Spare")), deleted, false);
    ASSERT_TRUE(deleted);
    ASSERT_FALSE(window_->DB()->DocExists(kFoodRecord));

    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    TestSupport::ExpectReports reports;
    bool success = true;
    window_->OpenDocument(broken, success);
    EXPECT_FALSE(success);
    ASSERT_EQ(reports.Count(), 1);
    const QString signature = reports.Signatures().constFirst();
    // Just this part of the signature is compared, so the rest of it may change freely.
    EXPECT_TRUE(signature.contains(QStringLiteral("MW7766-"))) << signature.toStdString();
    // The window may be destroyed already, so isNull is tested before isVisible is called on it. A
    // window that still exists but is hidden counts as closed too.
    EXPECT_TRUE(window_.isNull() || !window_->isVisible()) << "the window unloads";
}

TEST_F(TheOpenDocument, ACancelledSaveOfferKeepsTheDocumentInPlace)
{
    // Typing a name makes the start-up document dirty, which is what causes CreateNew to make the
    // offer.
    Doc()->NameBox()->setText(QStringLiteral("Lunch"));
    CommonTest::AnswerBoxes cancelBox(GlobalX::Msg::ResultCancel);
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Lunch"));
    EXPECT_TRUE(Doc()->Dirty());
    // With the flag cleared there is nothing left to offer when the document is let go.
    Doc()->setDirty(false);
}

TEST_F(TheOpenDocument, TheCaptionNamesTheDatabase)
{
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Cibolux [Kitchen]"));
    struct Case {
        const char *file;
        bool readOnly;
        const char *caption;
    };
    // The caption is built from the file's base name: "Pantry.CXB" gives "[Pantry]", while an
    // empty base name gives "[New]". Read-only is added at the end.
    const Case cases[] = {
        {"Pantry.CXB", true, "Cibolux [Pantry] Read-only"},
        // The database named as the program's folder is the program's own.
        {"program.CXB", false, "Cibolux"},
        {".CXB", false, "Cibolux [New]"},
    };
    for (const Case &c : cases) {
        // The fixture holds one window, so it is closed before the next database is opened.
        Close();
        Open(QLatin1String(c.file), c.readOnly);
        EXPECT_EQ(window_->windowTitle(), QLatin1String(c.caption)) << c.file;
    }
}

TEST_F(TheOpenDocument, EveryDocumentShownIsInTheHistoryAndADeletedOneIsSaidSo)
{
    FileBrowser &history = window_->History();
    EXPECT_EQ(history.count(), 0) << "the start-up document is new";
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    const int32_t stew = SavedRecipe(QStringLiteral("Stew"));
    // Saving a new document puts it in the history. Entries count from one, so Soup is 1, Stew is
    // 2, and the cursor stands on the latest.
    ASSERT_EQ(history.count(), 2);
    EXPECT_EQ(history.Doc(1), QStringLiteral("Soup"));
    EXPECT_EQ(history.id(2), stew);
    EXPECT_EQ(history.Cursor(), 2);

    window_->BrowseTo(1);
    EXPECT_EQ(Doc()->docid(), soup);
    EXPECT_EQ(history.Cursor(), 1);
    EXPECT_EQ(history.count(), 2) << "going back adds nothing";

    bool deleted = false;
    window_->DB()->DeleteDocument(stew, deleted, false);
    ASSERT_TRUE(deleted);
    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    // The deleted document still has its entry, so browsing to it is possible but fails: the
    // message appears, and both the cursor and the open document stay on Soup.
    window_->BrowseTo(2);
    ASSERT_EQ(ok.boxes.size(), 1u);
    EXPECT_EQ(ok.boxes[0].text, QStringLiteral("This item has been deleted."));
    EXPECT_EQ(history.Cursor(), 1);
    EXPECT_EQ(Doc()->docid(), soup);
}

TEST_F(TheOpenDocument, NewDocumentsAndTheOpenDialogSettleTheOpenDocumentFirst)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    // The action carries the template id as text in its data, and NewDoc_Click takes from it which
    // kind of document to create.
    QAction recipe;
    recipe.setData(QString::number(kRecipe));
    {
        // An answer of 0 means that no box may show. The block ends this expectation before the
        // next answer is set up.
        CommonTest::AnswerBoxes none(0);
        window_->NewDoc_Click(&recipe);
        EXPECT_TRUE(none.boxes.empty()) << "nothing to settle";
        EXPECT_TRUE(Doc()->isnew());
    }
    Doc()->NameBox()->setText(QStringLiteral("Lunch"));
    {
        // One Cancel answer serves both commands, so the number of boxes rises from one to two.
        CommonTest::AnswerBoxes cancel(GlobalX::Msg::ResultCancel);
        window_->NewDoc_Click(&recipe);
        ASSERT_EQ(cancel.boxes.size(), 1u);
        EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Lunch"));
        saveAs_.openId = soup;
        window_->FileOpen();
        EXPECT_EQ(cancel.boxes.size(), 2u);
        EXPECT_TRUE(Doc()->isnew()) << "the offer was cancelled";
    }
    // Answering No lets the changed document go, and the Open dialog's scripted choice, still
    // Soup, is opened.
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    window_->FileOpen();
    EXPECT_EQ(Doc()->docid(), soup);
    EXPECT_FALSE(Doc()->isnew());
    // An id of -1 stands for a dialog closed without a choice.
    saveAs_.openId = -1;
    window_->FileOpen();
    EXPECT_EQ(Doc()->docid(), soup) << "a cancelled dialog opens nothing";
}

TEST_F(TheOpenDocument, TheFileCommandsReachTheirOperationsThroughTheMenus)
{
    const int32_t soup = SavedRecipe(QStringLiteral("Soup"));
    const int32_t stew = SavedRecipe(QStringLiteral("Stew"));

    // File > Open > Document... through the Open dialog.
    saveAs_.openId = soup;
    Command(QStringLiteral("OpenCmd"))->trigger();
    EXPECT_EQ(Doc()->docid(), soup);

    // A history entry of the File menu: entry i stands for the history's
    // entry i + Offset(9) - 1; its Tag holds the document id.
    QAction *entry = window_->LoadControlArrayEntry(QStringLiteral("FileList"), 2);
    ASSERT_NE(entry, nullptr);
    // The id is written into the entry by hand, so the entry leads to Stew. The checks then hold
    // the open document against both the history's cursor and the expected id.
    entry->setData(QString::number(stew));
    entry->trigger();
    EXPECT_EQ(Doc()->docid(), window_->History().id(window_->History().Cursor()));
    EXPECT_EQ(Doc()->docid(), stew);

    bool deleted = false;
    // Soup is deleted while Stew is open, so the open document is not affected. The same menu
    // entry is then pointed at the missing id.
    window_->DB()->DeleteDocument(soup, deleted, false);
    ASSERT_TRUE(deleted);
    entry->setData(QString::number(soup));
    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    entry->trigger();
    ASSERT_EQ(ok.boxes.size(), 1u);
    EXPECT_EQ(ok.boxes[0].text, QStringLiteral("This item has been deleted."));
    EXPECT_EQ(Doc()->docid(), stew);

    // View > Refresh reopens the database and leaves the window on it.
    const QString path = window_->DB()->DatabasePath();
    Command(QStringLiteral("RefreshCmd"))->trigger();
    EXPECT_EQ(window_->DB()->DatabasePath(), path);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Cibolux [Kitchen]"));
    EXPECT_EQ(window_->StatusMsg(), QString());
}

TEST_F(TheOpenDocument, AReadOnlyDatabaseIsNeitherOfferedNorSavedAs)
{
    Close();
    Open(QStringLiteral("Pantry.CXB"), true);
    ASSERT_TRUE(window_->DB()->IsReadOnly());
    Doc()->NameBox()->setText(QStringLiteral("Lunch"));
    ASSERT_TRUE(Doc()->Dirty());
    // Yes is at hand so that an offer made by mistake would be answered and recorded, failing the
    // check for empty boxes.
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultYes);
    // Both flags start as true and must be written as false: SaveChanges lets the caller go on
    // despite the dirty document, whereas SaveAs reports failure before showing its dialog.
    bool cancel = true;
    window_->SaveChanges(cancel, true);
    EXPECT_FALSE(cancel);
    bool success = true;
    window_->SaveAs(success);
    EXPECT_FALSE(success);
    EXPECT_EQ(saveAs_.shown, 0);
    EXPECT_TRUE(boxes.boxes.empty());
    Doc()->setDirty(false);
}

TEST_F(TheOpenDocument, DisablingTheWindowDisablesEveryCommand)
{
    window_->DisableUI();
    EXPECT_FALSE(window_->isEnabled());
    EXPECT_FALSE(Doc()->isEnabled());
    // Three commands stand for the rest. Command may return null for a name, and such a name is
    // passed over.
    for (const char *name : {"SaveCmd", "SaveAsCmd", "NewCmd"})
        if (QAction *command = window_->Command(QLatin1String(name))) {
            EXPECT_FALSE(command->isEnabled()) << name;
        }
}

} // namespace
} // namespace TheOpenDocumentTest

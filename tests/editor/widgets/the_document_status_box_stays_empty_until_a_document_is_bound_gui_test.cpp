// The document status box. In the editor it is hidden, bound to the document
// control, and stays empty with "Change To" disabled whatever document opens.
// With a document bound through the test-only path (the program binds none), a
// document-changed notice shows the status and who set it, or empties the box
// for a new document; "Change To" pops the statuses up beside the button and an
// item sets the document's status; its lines follow the pane's width.
#include "EditorFixture.h"

#include "common/widgets/WindowPlacementUi.h"
#include "editor/widgets/DocStatus.h"

#include "tests/support/TestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace TheDocumentStatusBoxStaysEmptyUntilADocumentIsBoundTest {
namespace {

using EditorTest::EditorFixture;
using EditorTest::kRecipeTemplate;

// Checks two DocStatus panes: the one the editor hosts, and a separate one on a plain host widget
// that a test can bind to the document the editor has open. Binding refreshes nothing by itself,
// so a test binds, sends a notice through AppEventHub, and then reads the pane's boxes and button.
// The item tests go the other way: a menu item acts on the bound document, and signal spies on the
// same hub tell whether a change was announced.
constexpr int32_t kStored = 9101;

class DocumentStatusBox : public EditorFixture {
protected:
    // The base set-up can fail fatally, which ends only that function, so the check stops this one
    // from using an editor that was not built. The record is added and reread before a test opens
    // it by kStored.
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddStored(kStored);
        Reread();
        host.resize(500, 120);
        // The host owns the pane as its Qt parent. As a member of this class, the host is
        // destroyed before the base fixture, so the pane goes before the editor's fixture does.
        pane = new DocStatus(&host);
        pane->setObjectName(QStringLiteral("DocStatus"));
        pane->setGeometry(0, 0, 480, 42);
        host.show();
    }

    // Searches below the editor only, so it cannot return the fixture's own pane, which has the
    // same object name but hangs under host.
    DocStatus *EditorPane() const { return editor->findChild<DocStatus *>(QStringLiteral("DocStatus")); }
    // The pane shows what the bound document says after any document's notice.
    void Notice(int32_t documentId = 4242) { AppEventHub->AdviseDocumentChanged(documentId); }
    // Opens first, because doc()->Doc() must already be the new document when the pane takes it.
    // No notice is sent here; a test that wants the box refreshed calls Notice itself.
    void BindOpened(int32_t id, bool isnew)
    {
        Open(id, isnew);
        pane->SetBoundDocumentForTests(doc()->Doc());
    }
    static void ExpectEmpty(const DocStatus *p)
    {
        EXPECT_EQ(p->StatusBox()->text(), "");
        EXPECT_EQ(p->ChangedByBox()->text(), "");
        EXPECT_FALSE(p->ChangeStatusCmd()->isEnabled());
    }
    // Finds an item by the code in its object name, not by its place in the menu: code 3 gives
    // "StatusCmd3". The result is null if the menu has no such child.
    static QAction *Item(const DocStatus *p, int code)
    {
        return p->ChangeMenu()->findChild<QAction *>(QStringLiteral("StatusCmd%1").arg(code));
    }

    QWidget host;
    DocStatus *pane = nullptr;
};

TEST_F(DocumentStatusBox, InTheEditorItStaysHiddenEmptyAndDisabledWhateverOpens)
{
    DocStatus *status = EditorPane();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->DataSource(), "doc") << "bound to the document control";
    struct Case {
        const char *name;
        int32_t id;
        bool isnew;
    } cases[] = {{"a stored recipe", kStored, false}, {"a new recipe", kRecipeTemplate, true},
                 {"a template", kRecipeTemplate, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.id, c.isnew);
        // The notice carries the opened document's own id, so the pane stays empty even when told
        // about exactly that document.
        Notice(doc()->docid());
        // isVisibleTo asks whether the pane would show if the editor did, so the answer does not
        // depend on the editor's window being on screen.
        EXPECT_FALSE(status->isVisibleTo(editor));
        ExpectEmpty(status);
        EXPECT_FALSE(doc()->Dirty()) << "the pane is never dirty";
    }
    status->setDirty(true);
    EXPECT_FALSE(status->Dirty());
    EXPECT_FALSE(status->Dirty2());
}

TEST_F(DocumentStatusBox, ANoticeWithoutABoundDocumentChangesNothing)
{
    Notice();
    ExpectEmpty(pane);

    BindOpened(kStored, false);
    Notice();
    ASSERT_EQ(pane->StatusBox()->text(), "Unknown");
    // Unbinding does not clear the box. Neither the open document's id nor that of the document
    // bound before refreshes it afterwards.
    pane->SetBoundDocumentForTests(nullptr);
    Open(kRecipeTemplate, true);
    Notice(doc()->docid());
    Notice(kStored);
    EXPECT_EQ(pane->StatusBox()->text(), "Unknown") << "what the last bound document showed";
    EXPECT_TRUE(pane->ChangeStatusCmd()->isEnabled());
}

TEST_F(DocumentStatusBox, ABoundDocumentShowsItsStatusAndANewOneEmptiesTheBox)
{
    BindOpened(kStored, false);
    Notice();
    EXPECT_EQ(pane->StatusBox()->text(), "Unknown") << "documents keep no status";
    EXPECT_EQ(pane->ChangedByBox()->text(), "Unknown by <username>");
    EXPECT_TRUE(pane->ChangeStatusCmd()->isEnabled());

    BindOpened(kRecipeTemplate, true);
    EXPECT_EQ(pane->StatusBox()->text(), "Unknown") << "only a notice refreshes the box";
    Notice();
    ExpectEmpty(pane);
}

TEST_F(DocumentStatusBox, ChangeToOffersTheStatusesBesideTheButtonAndAnItemSetsTheStatus)
{
    BindOpened(kStored, false);
    Notice();
    QPushButton *button = pane->ChangeStatusCmd();
    EXPECT_EQ(button->text(), "Change To");
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu *menu = pane->ChangeMenu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // The menu's top left corner meets the button's top right one. The button's x and y are in the
    // pane's coordinates, so the pane does the mapping to the screen.
    EXPECT_EQ(menu->pos(), pane->mapToGlobal(QPoint(button->x() + button->width(), button->y())));
    QStringList captions;
    for (QAction *a : menu->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Under Development", "Pending Approval", "Approved", "Suspended"}));

    // The spy starts after the opening and the notice, so the count of 1 belongs to the item's
    // click alone.
    QSignalSpy changed(AppEventHub, &AppEvents::DocumentChanged);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Item(pane, 3)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), kStored) << "the document announced itself changed";
    EXPECT_EQ(pane->StatusBox()->text(), "Unknown") << "refreshed from the document, which keeps no status";
    EXPECT_TRUE(pane->ChangeStatusCmd()->isEnabled());
}

TEST_F(DocumentStatusBox, AStatusItemNeedsABoundDocumentAndANumber)
{
    struct Case {
        const char *name;
        bool bound;
        QVariant index;
        const char *tag;
    } cases[] = {{"no document bound", false, 3, "A-DS9273928398"},
                 {"an index that is not a number", true, QStringLiteral("three"), "A-DS9384983498"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a pane of its own, so the first is truly unbound and a changed "Index"
        // property does not carry over to the next.
        DocStatus status;
        if (c.bound) {
            Open(kStored);
            status.SetBoundDocumentForTests(doc()->Doc());
        }
        QAction *item = Item(&status, 3);
        // An item's code travels in its "Index" property. The unbound case keeps a valid 3 and the
        // bound case gets text, so each case has one cause of refusal, told apart by the tag that
        // ends its report.
        item->setProperty("Index", c.index);
        QSignalSpy changed(AppEventHub, &AppEvents::DocumentChanged);
        TestSupport::ExpectReports reports;
        item->trigger();
        ASSERT_EQ(reports.Count(), 1);
        EXPECT_TRUE(reports.Signatures().first().endsWith(QString::fromLatin1(c.tag)))
            << reports.Signatures().first().toStdString();
        EXPECT_EQ(changed.count(), 0) << "no status was set";
    }
}

TEST_F(DocumentStatusBox, TheLinesFollowThePaneWidth)
{
    const double twips = Win32API::TwipsPerPixelX();
    const int left = pane->StatusBox()->x();
    const int buttonWidth = pane->ChangeStatusCmd()->width();
    // The status box is at most 2880 twips wide, which is 192 pixels at 15 twips per pixel. With
    // left 60 and a button of 80, width 600 leaves 460 and is cut to 192, 300 gives 160, the third
    // width gives 20, and the last is negative and becomes 0.
    const int widest = qRound(2880 / twips);
    for (const int width : {600, 300, left + buttonWidth + 20, left / 2}) {
        SCOPED_TRACE(width);
        pane->resize(width, 200);
        const int statusWidth = std::clamp(width - buttonWidth - left, 0, widest);
        EXPECT_EQ(pane->StatusBox()->geometry(), QRect(left, 0, statusWidth, pane->StatusBox()->height()));
        EXPECT_EQ(pane->ChangeStatusCmd()->pos(), QPoint(left + statusWidth, 0));
        EXPECT_EQ(pane->ChangedByBox()->x(), left);
        EXPECT_EQ(pane->ChangedByBox()->width(), std::max(0, width - left));
        // QRect::bottom() is the last row inside the rectangle, hence the 1. The 200 asked for in
        // resize does not last: the pane sets its own height.
        EXPECT_EQ(pane->height(), pane->ChangedByBox()->geometry().bottom() + 1) << "the pane ends under its lines";
    }
}

} // namespace
} // namespace TheDocumentStatusBoxStaysEmptyUntilADocumentIsBoundTest

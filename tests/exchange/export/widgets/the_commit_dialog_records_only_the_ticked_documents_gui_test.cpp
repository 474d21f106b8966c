// Commit on a web database's local copy as the user meets it: the session's
// commit shows the dialog, which lists the client-changed documents by name
// and folder; OK records the ticks and the commit goes on, while Cancel,
// Escape or a close asked of the window manager leave every request as it was.
#include "exchange/export/widgets/SaveToWebDlg.h"

#include "../WebLocalCopy.h"

#include "common/widgets/ControlHelpers.h"
#include "exchange/ExchangeServices.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace WebCommitTest {
namespace {

// The body acts on the dialog once it shows modally, as the user would.
class WhenShown {
public:
    // Create this before the call that opens the dialog. That call blocks, and only the timer,
    // ticking inside the dialog's own event loop, gets control while the dialog is up. The timer's
    // handler holds this object's address, so the object must stay alive until the call returns.
    explicit WhenShown(std::function<void(SaveToWebDlg &)> body) : body_(std::move(body))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<SaveToWebDlg *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the body runs, because clicks and keys in the body can process events
            // and a further tick would run the body again on the same dialog.
            timer_.stop();
            ran = true;
            body_(*dialog);
        });
        timer_.start();
    }
    // Stays false when the dialog never appeared, which lets the caller tell "the body found
    // nothing wrong" from "the body did not run".
    bool ran = false;

private:
    std::function<void(SaveToWebDlg &)> body_;
    QTimer timer_;
};

QStringList Texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Clicks the tick box at the left edge of the item with that text.
void Tick(QListWidget *list, const QString &text)
{
    // The text must match exactly one item, or the click could land on the wrong document.
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // visualItemRect gives coordinates in the viewport, so an item outside the visible part has to
    // be scrolled into view before it can be clicked.
    list->scrollToItem(found[0]);
    const QRect rect = list->visualItemRect(found[0]);
    // Half a row height from the left edge falls on the tick box, which is about as wide as the
    // row is high. A row 20 pixels high is clicked 10 pixels in.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + rect.height() / 2, rect.center().y()));
    // Checks that the click hit the box and not just the text, which would select the row without
    // ticking it.
    ASSERT_EQ(found[0]->checkState(), Qt::Checked) << text.toStdString();
}

class CommitDialog : public WebLocalCopy {
protected:
    void SetUp() override
    {
        WebLocalCopy::SetUp();
        InstallExchangeServices();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the publishing hook is cleared while the base
        // fixture is still intact.
        SetExportPublishing(nullptr);
        WebLocalCopy::TearDown();
    }
    // The session's commit with the body acting on its dialog; the reports
    // made on the way (the commit's own, which the data layer does not do yet).
    QStringList Commit(const std::function<void(SaveToWebDlg &)> &body)
    {
        TestSupport::ExpectReports reports;
        WhenShown watch(body);
        // Returns only after the dialog has been left and the commit has ended or been given up,
        // so both helpers above must exist first. The body runs during this call.
        session_.SyncCommit(nullptr);
        EXPECT_TRUE(watch.ran) << "the dialog showed";
        return reports.Signatures();
    }
};

TEST_F(CommitDialog, TheSessionsCommitListsEveryChangedDocumentWithItsIdAndATickBox)
{
    // 9005 has no DocumentsEx row yet: the commit marks it as changed first.
    Add({{9001, "Pumpkin soup", kSoups, 1},
         {9002, "Sponge", kCakes, 1},
         {9003, "Scones", kCakes, 0},
         {9004, "Lost tart", kGoneFolder, 1},
         {9005, "Plain biscuits", kCakes, -1}});
    Open();
    QStringList listed;
    QList<int> ids;
    bool allUnticked = true;
    Commit([&](SaveToWebDlg &d) {
        listed = Texts(d.SaveList());
        for (int i = 0; i < d.SaveList()->count(); ++i) {
            QListWidgetItem *item = d.SaveList()->item(i);
            ids << item->data(Qt::UserRole).toInt();
            // The user-checkable flag is tested as well as the state, because an item without a
            // tick box also reads as unchecked.
            allUnticked = allUnticked && (item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Unchecked;
        }
        QTest::mouseClick(d.CancelCmd(), Qt::LeftButton);
    });
    // The test does not fix the order in which the dialog lists documents, so texts and ids are
    // sorted before they are compared.
    listed.sort();
    std::sort(ids.begin(), ids.end());
    // Three of the five documents are expected. Scones is left out because it is not marked as
    // changed, and Lost tart because its folder is kGoneFolder. Plain biscuits, added with -1,
    // appears once the commit has marked it.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Plain biscuits - Cakes"), QStringLiteral("Pumpkin soup - Soups"),
                                   QStringLiteral("Sponge - Cakes")}));
    EXPECT_EQ(ids, (QList<int>{9001, 9002, 9005}));
    EXPECT_TRUE(allUnticked);
}

TEST_F(CommitDialog, OKRecordsTheTicksAndCommitsWhileEveryWayOutWithoutOKChangesNothing)
{
    enum class Then { Commits, LeavesAsItWas };
    const struct {
        const char *what;
        std::function<void(SaveToWebDlg &)> act;
        Then then;
        // Maps each document id to the IsRequestCommit value expected afterwards.
        QMap<int32_t, int> after;
    } cases[] = {
        {"Sponge ticked, then OK",
         [](SaveToWebDlg &d) {
             Tick(d.SaveList(), QStringLiteral("Sponge - Cakes"));
             QTest::mouseClick(d.OKCmd(), Qt::LeftButton);
         },
         Then::Commits, {{9001, 0}, {9002, 1}, {9003, 0}}},
        {"both ticked and a comment typed, then OK",
         [](SaveToWebDlg &d) {
             Tick(d.SaveList(), QStringLiteral("Sponge - Cakes"));
             Tick(d.SaveList(), QStringLiteral("Pumpkin soup - Soups"));
             QTest::keyClicks(d.Text1(), QStringLiteral("New icing"));
             QTest::mouseClick(d.OKCmd(), Qt::LeftButton);
         },
         Then::Commits, {{9001, 1}, {9002, 1}, {9003, 0}}},
        {"OK with nothing ticked", [](SaveToWebDlg &d) { QTest::mouseClick(d.OKCmd(), Qt::LeftButton); }, Then::Commits,
         {{9001, 0}, {9002, 0}, {9003, 0}}},
        {"Sponge ticked, then Cancel",
         [](SaveToWebDlg &d) {
             Tick(d.SaveList(), QStringLiteral("Sponge - Cakes"));
             QTest::mouseClick(d.CancelCmd(), Qt::LeftButton);
         },
         Then::LeavesAsItWas, {{9001, 1}, {9002, 0}, {9003, 1}}},
        {"Sponge ticked, then Escape",
         [](SaveToWebDlg &d) {
             Tick(d.SaveList(), QStringLiteral("Sponge - Cakes"));
             QTest::keyClick(&d, Qt::Key_Escape);
         },
         Then::LeavesAsItWas, {{9001, 1}, {9002, 0}, {9003, 1}}},
        {"Sponge ticked, then closed by the window manager",
         [](SaveToWebDlg &d) {
             Tick(d.SaveList(), QStringLiteral("Sponge - Cakes"));
             d.close();
         },
         Then::LeavesAsItWas, {{9001, 1}, {9002, 0}, {9003, 1}}},
    };
    Add({{9001, "Pumpkin soup", kSoups, 1, 1}, {9002, "Sponge", kCakes, 1, 0}, {9003, "Scones", kCakes, 0, 1}});
    Open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database and the earlier ones change it, so the starting requests
        // are written again each time. They differ from what the ticks ask for, so a commit that
        // recorded nothing would be noticed.
        session_.ExecuteSQL(QStringLiteral("UPDATE DocumentsEx SET IsRequestCommit=1 WHERE DocId IN (9001, 9003)"));
        session_.ExecuteSQL(QStringLiteral("UPDATE DocumentsEx SET IsRequestCommit=0 WHERE DocId=9002"));
        bool hidden = false;
        const QStringList reports = Commit([&](SaveToWebDlg &d) {
            c.act(d);
            // Read inside the body, right after the action, because by the time the commit returns
            // the dialog is gone in any case.
            hidden = !d.isVisible();
        });
        EXPECT_TRUE(hidden) << "the dialog is left at once";
        EXPECT_EQ(Requests(), c.after);
        if (c.then == Then::Commits) {
            // The single report comes from the commit step after the dialog, so it shows that OK
            // let the commit go on. When the dialog is cancelled, no report may appear.
            ASSERT_EQ(reports.size(), 1) << reports.join(QStringLiteral("; ")).toStdString();
            EXPECT_TRUE(reports[0].contains(QStringLiteral("MDB-SynchCommit"))) << reports[0].toStdString();
            EXPECT_EQ(TemplateRequests(), 0);
        } else {
            EXPECT_TRUE(reports.isEmpty()) << reports.join(QStringLiteral("; ")).toStdString();
        }
    }
}

TEST_F(CommitDialog, WithNothingChangedTheListIsEmptyAndOKStillClearsEveryRequest)
{
    Add({{9001, "Pumpkin soup", kSoups, 0, 1}, {9002, "Sponge", kCakes, 0, 1}});
    Open();
    // Every request is set to 1 first, so the zeros checked below can only come from pressing OK.
    session_.ExecuteSQL(QStringLiteral("UPDATE DocumentsEx SET IsRequestCommit=1"));
    // Starts at -1 so that a body that never ran is not mistaken for an empty list.
    int count = -1;
    Commit([&](SaveToWebDlg &d) {
        count = d.SaveList()->count();
        QTest::mouseClick(d.OKCmd(), Qt::LeftButton);
    });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Requests(), (QMap<int32_t, int>{{9001, 0}, {9002, 0}}));
    EXPECT_EQ(TemplateRequests(), 0);
}

TEST_F(CommitDialog, TheDialogHasATitleOnlyAndItsTextsFit)
{
    SaveToWebDlg d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Save"));
    const Qt::WindowFlags flags = d.windowFlags();
    // In Qt this flag turns off the default title bar hints, so only those named explicitly, here
    // the title, are asked for.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the window manager's own buttons are not added";
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    // The size is given in twips, 1440 to the inch, and converted for the screen in use. At 96 dpi
    // a pixel is 15 twips, so 4425 by 5700 becomes 295 by 380 pixels.
    EXPECT_EQ(d.size(), GlobalX::TwipsRectInPixels(&d, QRect(0, 0, 4425, 5700)).size());
    // The flag starts as true, so a dialog closed by any way other than OK needs no code of its
    // own to count as cancelled.
    EXPECT_TRUE(d.Cancelled) << "nothing chosen yet counts as cancelled";

    const struct {
        QWidget *control;
        const char *name;
        QString text;
    } controls[] = {
        {d.Label1(), "Label1", QStringLiteral("Save:")},
        {d.Label2(), "Label2", QStringLiteral("Comment:")},
        {d.OKCmd(), "OKCmd", QStringLiteral("OK")},
        {d.CancelCmd(), "CancelCmd", QStringLiteral("Cancel")},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->objectName(), QLatin1String(c.name));
        // Labels and buttons share no base class with a text() method, but both have a "text"
        // property, so one loop can read them all.
        const QString text = c.control->property("text").toString();
        EXPECT_EQ(text, c.text);
        EXPECT_LE(c.control->fontMetrics().horizontalAdvance(text), c.control->width());
        EXPECT_TRUE(d.rect().contains(c.control->geometry()));
    }
    EXPECT_EQ(d.SaveList()->objectName(), QStringLiteral("SaveList"));
    EXPECT_EQ(d.Text1()->objectName(), QStringLiteral("Text1"));
    // The list and the comment box lie between their headings and the buttons.
    EXPECT_LT(d.Label1()->geometry().bottom(), d.SaveList()->geometry().top());
    // Together with the checks around it this fixes the order from top to bottom: heading, list,
    // heading, comment box, buttons, with no overlap between neighbours.
    EXPECT_LT(d.SaveList()->geometry().bottom(), d.Label2()->geometry().top());
    EXPECT_LT(d.Label2()->geometry().bottom(), d.Text1()->geometry().top());
    EXPECT_LT(d.Text1()->geometry().bottom(), d.OKCmd()->geometry().top());
    EXPECT_TRUE(d.rect().contains(d.Text1()->geometry()));

    d.DisableUI();
    // The casts give the list a single element type, which the loop needs because the controls are
    // of different classes.
    for (QWidget *w : {static_cast<QWidget *>(&d), static_cast<QWidget *>(d.SaveList()), static_cast<QWidget *>(d.Text1()),
                       static_cast<QWidget *>(d.OKCmd()), static_cast<QWidget *>(d.CancelCmd())})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

} // namespace
} // namespace WebCommitTest

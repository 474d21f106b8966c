// With the UI support library installed, the session's progress window is the
// shared progress dialog: an older database's upgrade shows "Upgrading <name>..."
// in it while it runs and closes it at the end, and a repaint lets the user
// press a Cancel button that a host has shown.
#include "tests/session/SessionTestSupport.h"

#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressDialogWindow.h"
#include "ui/support/widgets/ProgressDlg.h"
#include "ui/support/widgets/ProgressMod.h"
#include "ui/support/widgets/UiSupportService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace UiSupportGuiTest {
namespace {

// Passes every call to the installed window and notes what the dialog then shows.
class DialogMessagesSeen : public ProgressWindow {
public:
    // Shares ownership of the wrapped window, so the real dialog code lives as long as this
    // recorder does.
    explicit DialogMessagesSeen(std::shared_ptr<ProgressWindow> shown) : shown_(std::move(shown)) {}
    void ShowProgress(int maximum, const QString &text) override
    {
        // The call goes through before the note is taken, so the note holds what the dialog shows
        // as a result of the call. The other noted calls keep the same order.
        shown_->ShowProgress(maximum, text);
        note(QStringLiteral("show"));
    }
    void StepProgress(int value, const QString &text) override
    {
        shown_->StepProgress(value, text);
        note(QStringLiteral("step"));
    }
    void CloseProgress() override
    {
        shown_->CloseProgress();
        note(QStringLiteral("close"));
    }
    void SetProgressText(const QString &text) override
    {
        shown_->SetProgressText(text);
        note(QStringLiteral("text"));
    }
    // Refresh and Cancelled are passed on without a note, so a caller may poll as often as it
    // likes without shifting the indexes that the upgrade test counts on.
    void Refresh() override { shown_->Refresh(); }
    bool Cancelled() override { return shown_->Cancelled(); }

    QStringList seen;

private:
    void note(const QString &call)
    {
        const ProgressDlg *dialog = ProgressMod::Dialog();
        // Builds the call, the label text and value/maximum, such as "show: Upgrading Older...
        // 0/10". A dialog that is missing or hidden gives "(closed)", which also keeps a null
        // pointer from being read.
        seen << call + QStringLiteral(": ") +
                    (dialog && dialog->isVisible()
                         ? dialog->Label()->text() + QStringLiteral(" %1/%2").arg(dialog->value()).arg(dialog->Max())
                         : QStringLiteral("(closed)"));
    }
    std::shared_ptr<ProgressWindow> shown_;
};

class ProgressDialogAsSessionWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The dialog belongs to ProgressMod and not to a test, so it is closed here even when an
        // assertion ended the test early.
        ProgressMod::CloseProgress();
        SetProgressWindow(nullptr);
    }
};

TEST_F(ProgressDialogAsSessionWindow, UpgradeShowsItsProgressAndClosesTheDialog)
{
    InstallUiSupport();
    // The empty deleter makes this a borrowed pointer, since the installed window is not the
    // test's to delete. It serves only the type check, before SetProgressWindow puts another
    // window in its place.
    std::shared_ptr<ProgressWindow> installed(&InstalledProgressWindow(), [](ProgressWindow *) {});
    ASSERT_NE(dynamic_cast<ProgressDialogWindow *>(installed.get()), nullptr);
    // The recorder wraps a new ProgressDialogWindow of the type just checked, so it does not
    // depend on how long the installed one lives.
    auto seen = std::make_shared<DialogMessagesSeen>(std::make_shared<ProgressDialogWindow>());
    SetProgressWindow(seen);

    SessionTest::Folder folder;
    const QString path = folder.Path(QStringLiteral("Older.CXB"));
    SessionTest::MakeDatabase(path, 12);
    SessionTest::Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    session.CloseDB();

    // One show, at least one step and one close. Stopping here also keeps front() and back() off
    // an empty list.
    ASSERT_GE(seen->seen.size(), 3) << seen->seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(seen->seen.front(), QStringLiteral("show: Upgrading Older... 0/10"));
    // Entry 0 is the show, so entry i must be step i: entry 1 reads 1/10, entry 2 reads 2/10. A
    // skipped or repeated step fails, and the bound leaves out the last entry, which is the close.
    for (qsizetype i = 1; i + 1 < seen->seen.size(); ++i)
        EXPECT_EQ(seen->seen[i], QStringLiteral("step: Upgrading Older... %1/10").arg(i)) << i;
    EXPECT_EQ(seen->seen.back(), QStringLiteral("close: (closed)"));
    EXPECT_FALSE(ProgressMod::IsProgressShown());
}

TEST_F(ProgressDialogAsSessionWindow, RefreshLetsAShownCancelButtonBePressed)
{
    ProgressDialogWindow window;
    // Asking and refreshing must both work before any progress has been shown.
    EXPECT_FALSE(window.Cancelled());
    window.Refresh();
    window.ShowProgress(5, QStringLiteral("Deleting..."));
    window.SetProgressText(QStringLiteral("Deleting Apple pie..."));
    ProgressDlg *dialog = ProgressMod::Dialog();
    EXPECT_EQ(dialog->Label()->text(), QStringLiteral("Deleting Apple pie..."));
    EXPECT_FALSE(dialog->ProgressBar()->AutoIncrement());
    dialog->CancelCmd()->show();
    // The zero timer only queues the click. It runs when events are next processed, so Cancelled
    // is still false on the next line and turns true after Refresh has let the click through.
    QTimer::singleShot(0, dialog->CancelCmd(), &QPushButton::click);
    EXPECT_FALSE(window.Cancelled());
    window.Refresh();
    EXPECT_TRUE(window.Cancelled());
    window.CloseProgress();
    // Closing drops the cancel request, so it cannot stop a later action.
    EXPECT_FALSE(window.Cancelled());
}

} // namespace
} // namespace UiSupportGuiTest

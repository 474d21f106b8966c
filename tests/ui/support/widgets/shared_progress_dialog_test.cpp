// The shared progress dialog through its module: shown over the main window and
// centred on it, stepped to its maximum and no further, restarted and
// re-captioned, ignored before it is shown and after it is closed, sized for its
// Cancel button, refused a second show in developer mode, and closed by neither
// Escape nor its title bar.
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressDlg.h"
#include "ui/support/widgets/ProgressMod.h"

#include "TestSupport.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/FormsAndBusy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace UiSupportGuiTest {
namespace {

// A main window that counts its paintings.
class PaintCountingMainWin : public QWidget {
public:
    PaintCountingMainWin()
    {
        setObjectName(QStringLiteral("MainWin"));
        setGeometry(120, 80, 560, 420);
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

class SharedProgressDialogTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ProgressMod::CloseProgress();
        DebugMod::DeveloperMode = false;
    }
    static QString Message() { return ProgressMod::Dialog()->Label()->text(); }
    static ProgressBarEx *Bar() { return ProgressMod::Dialog()->ProgressBar(); }
};

TEST_F(SharedProgressDialogTest, ShowsTheTextAndAFreshBarWithTheBusyPointer)
{
    ProgressMod::ShowProgress(40, QStringLiteral("Sorting..."));
    ASSERT_TRUE(ProgressMod::IsProgressShown());
    ProgressDlg *dialog = ProgressMod::Dialog();
    EXPECT_EQ(GlobalX::FindLoadedForm(QStringLiteral("ProgressDlg")), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(Message(), QStringLiteral("Sorting..."));
    EXPECT_EQ(Bar()->Max(), 40);
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_FALSE(Bar()->AutoIncrement());
    EXPECT_FALSE(dialog->CancelCmd()->isVisible());
    EXPECT_FALSE(dialog->Cancelled());

    ProgressMod::CloseProgress();
    EXPECT_FALSE(ProgressMod::IsProgressShown());
    EXPECT_EQ(ProgressMod::Dialog(), nullptr);

    ProgressMod::ShowProgress(5, QStringLiteral("Again"), nullptr, true);
    EXPECT_TRUE(Bar()->AutoIncrement());
}

TEST_F(SharedProgressDialogTest, StepsStopAtTheMaximumAndTextsReplaceTheLine)
{
    ProgressMod::ShowProgress(3, QStringLiteral("Building tables"));
    for (int i = 0; i < 5; ++i)
        ProgressMod::StepProgress(-1, QString());
    EXPECT_EQ(Bar()->value(), 3);
    EXPECT_EQ(Message(), QStringLiteral("Building tables"));

    ProgressMod::StepProgress(1, QStringLiteral("Inserting columns"));
    EXPECT_EQ(Bar()->value(), 1);
    EXPECT_EQ(Message(), QStringLiteral("Inserting columns"));

    ProgressMod::SetProgressText(QStringLiteral("Updating graphs"));
    EXPECT_EQ(Message(), QStringLiteral("Updating graphs"));

    ProgressMod::RestartProgress(10, QString());
    EXPECT_EQ(Bar()->Max(), 10);
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_EQ(Message(), QStringLiteral("Updating graphs"));
    ProgressMod::RestartProgress(20, QStringLiteral("Phase two"));
    EXPECT_EQ(Bar()->Max(), 20);
    EXPECT_EQ(Message(), QStringLiteral("Phase two"));
}

TEST_F(SharedProgressDialogTest, NothingHappensBeforeShowOrAfterClose)
{
    for (int round = 0; round < 2; ++round) {
        ProgressMod::StepProgress(-1, QStringLiteral("step"));
        ProgressMod::SetProgressText(QStringLiteral("text"));
        ProgressMod::RestartProgress(9, QStringLiteral("restart"));
        ProgressMod::CloseProgress();
        EXPECT_FALSE(ProgressMod::IsProgressShown()) << round;
        EXPECT_EQ(ProgressMod::Dialog(), nullptr) << round;
        ProgressMod::ShowProgress(4, QStringLiteral("shown"));
        ProgressMod::CloseProgress();
    }
}

TEST_F(SharedProgressDialogTest, WithoutAnOwnerItIsCentredOnTheMainWindowAndRepaintsIt)
{
    PaintCountingMainWin main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ProgressMod::ShowProgress(10, QStringLiteral("Upgrading"));
    ProgressDlg *dialog = ProgressMod::Dialog();
    EXPECT_EQ(dialog->parentWidget(), &main);
    const QPoint offset = dialog->frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();

    main.paints = 0;
    ProgressMod::CloseProgress();
    EXPECT_GE(main.paints, 1);
    EXPECT_FALSE(ProgressMod::IsProgressShown());
}

TEST_F(SharedProgressDialogTest, AGivenOwnerComesBeforeTheMainWindow)
{
    PaintCountingMainWin main;
    main.show();
    QWidget owner;
    owner.setGeometry(300, 300, 200, 150);
    owner.show();
    ProgressMod::ShowProgress(10, QStringLiteral("Publishing"), &owner);
    EXPECT_EQ(ProgressMod::Dialog()->parentWidget(), &owner);
    main.paints = 0;
    ProgressMod::CloseProgress();
    EXPECT_EQ(main.paints, 0);
}

TEST_F(SharedProgressDialogTest, BeforeTheMainWindowItStandsAlone)
{
    ProgressMod::ShowProgress(10, QStringLiteral("Converting"));
    EXPECT_EQ(ProgressMod::Dialog()->parentWidget(), nullptr);
    EXPECT_TRUE(ProgressMod::Dialog()->isVisible());
    ProgressMod::CloseProgress();
    EXPECT_FALSE(ProgressMod::IsProgressShown());
}

TEST_F(SharedProgressDialogTest, WidthFollowsTheCancelButtonChoice)
{
    ProgressDlg dialog;
    const auto pixels = [&](int twips) { return GlobalX::TwipsRectInPixels(&dialog, QRect(0, 0, twips, 1)).width(); };
    EXPECT_EQ(dialog.width(), pixels(3675));
    dialog.SetShowCancelButton(true);
    EXPECT_EQ(dialog.width(), pixels(4887));
    dialog.SetShowCancelButton(false);
    EXPECT_EQ(dialog.width(), pixels(3624));
    EXPECT_TRUE(dialog.CancelCmd()->isHidden());
}

TEST_F(SharedProgressDialogTest, ASecondShowIsReportedInDeveloperModeOnly)
{
    ProgressMod::ShowProgress(10, QStringLiteral("first"));
    ProgressDlg *first = ProgressMod::Dialog();
    Bar()->SetValue(6);
    ProgressMod::ShowProgress(8, QStringLiteral("second"));
    EXPECT_EQ(ProgressMod::Dialog(), first);
    EXPECT_EQ(Bar()->Max(), 8);
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_EQ(Message(), QStringLiteral("second"));

    DebugMod::DeveloperMode = true;
    TestSupport::ExpectReports reports;
    ProgressMod::ShowProgress(8, QStringLiteral("third"));
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().front().endsWith(QStringLiteral("A-PM98982"))) << reports.Signatures().front().toStdString();
}

TEST_F(SharedProgressDialogTest, CancelIsPressedOnlyWhereAHostShowsIt)
{
    ProgressMod::ShowProgress(10, QStringLiteral("Deleting..."));
    ProgressDlg *dialog = ProgressMod::Dialog();
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible()) << "neither Escape nor the title bar closes it";
    EXPECT_FALSE(dialog->Cancelled());

    dialog->CancelCmd()->show();
    QTest::mouseClick(dialog->CancelCmd(), Qt::LeftButton);
    EXPECT_TRUE(dialog->Cancelled());
    dialog->Reset();
    EXPECT_FALSE(dialog->Cancelled());
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->Cancelled());
    EXPECT_TRUE(dialog->isVisible());

    ProgressMod::CloseProgress();
    ProgressMod::ShowProgress(10, QStringLiteral("Deleting..."));
    EXPECT_FALSE(ProgressMod::Dialog()->Cancelled()) << "a fresh dialog";
}

TEST_F(SharedProgressDialogTest, PassesTheBarsMembersThrough)
{
    ProgressDlg dialog;
    dialog.SetActionName(QStringLiteral("publishing"));
    EXPECT_EQ(dialog.ProgressBar()->ActionName(), QStringLiteral("publishing"));
    dialog.SetMax(50);
    EXPECT_EQ(dialog.ProgressBar()->Max(), 50);
    dialog.SetValue(20);
    dialog.Increment();
    EXPECT_EQ(dialog.value(), 21);
    dialog.SetShowStatusMessage(false);
    EXPECT_FALSE(dialog.ProgressBar()->ShowStatusMessage());
    dialog.SetAutoIncrement(true);
    EXPECT_TRUE(dialog.AutoIncrement());
    dialog.SetAutoIncrement(false);

    dialog.DisableUI();
    EXPECT_FALSE(dialog.isEnabled());
    for (QWidget *control : dialog.findChildren<QWidget *>())
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

} // namespace
} // namespace UiSupportGuiTest

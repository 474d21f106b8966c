// The stepped import window as a user meets it: it runs its steps once it
// shows and closes itself; Cancel before the first step runs nothing; its
// close box during a run acts as Cancel, a close from code does not; a second
// tick of its timer starts nothing.
#include "../../../session/SessionTestSupport.h"

#include "exchange/import/widgets/StepImportDialog.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace step_import_window {

const StepImportLayout kLayout{QSize(4560, 2145), QRect(144, 96, 4296, 1320), QRect(240, 1560, 2856, 420),
                               QRect(3174, 1560, 1230, 315)};

class Window : public StepImportDialog {
public:
    Window() : StepImportDialog(QStringLiteral("TestImportFrm"), QStringLiteral("Import test..."), kLayout) {}
    void Import(SteppedRun &run, const QVector<SteppedRun::Step> &steps) { RunModally(nullptr, run, steps); }
};

// A step of `rows` rows that pumps and tests the flag as every import step does.
SteppedRun::Step rowsStep(SteppedRun &run, const QString &label, int rows, QStringList &ran,
                          const std::function<void(int)> &atRow = {})
{
    return {label, [&run, label, rows, &ran, atRow] {
                ran << label;
                run.BeginRows(rows);
                for (int row = 1; row <= rows && !run.Cancelled(); ++row) {
                    if (atRow)
                        atRow(row);
                    run.RowDone();
                }
                run.EndRows();
            }};
}

// What the window system sends when the user clicks the close box. Delivered
// through notify, as QTest delivers its input, since sendEvent would clear the
// spontaneous mark.
void clickCloseBox(QWidget *window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window, &close);
}

class StepImportWindowTest : public ::testing::Test {
protected:
    SessionTest::Boxes boxes_;
    DBClass session_;
    QStringList ran_;
};

TEST_F(StepImportWindowTest, TheRunShowsItsLabelsAndBarThenTheWindowClosesItselfAndSaysSo)
{
    Window window;
    SteppedRun run(session_, QStringLiteral("usda-sr28"));
    EXPECT_FALSE(window.Timer()->isActive()) << "disabled until the import begins";
    EXPECT_EQ(window.Timer()->interval(), 10);
    EXPECT_FALSE(window.ProgressBar()->isVisible());
    bool sawWindow = false;
    int barMax = -1;
    window.Import(run, {rowsStep(run, QStringLiteral("Creating folders"), 0, ran_),
                        rowsStep(run, QStringLiteral("Importing documents"), 4, ran_, [&](int row) {
                            if (row != 2)
                                return;
                            sawWindow = window.isVisible() && window.ProgressBar()->isVisible() &&
                                        window.Progress()->ProgressLabel(1)->text() == QStringLiteral("Importing documents");
                            barMax = window.ProgressBar()->Max();
                        })});
    EXPECT_EQ(ran_.size(), 2);
    EXPECT_TRUE(sawWindow) << "the window, its labels and the bar show while a step runs";
    EXPECT_EQ(barMax, 4);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.ProgressBar()->isVisible()) << "each step hides the bar at its end";
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing from usda-sr28.")), 1) << boxes_.All().toStdString();

    // Another tick of the timer, as a late pump might deliver, starts nothing.
    window.Timer()->start();
    QTest::qWait(50);
    EXPECT_EQ(ran_.size(), 2);
    EXPECT_EQ(boxes_.shown.size(), 1u);
}

TEST_F(StepImportWindowTest, CancelBeforeTheFirstStepClosesTheWindowWithNothingRunAndNoMessage)
{
    Window window;
    SteppedRun run(session_, QStringLiteral("source"));
    // Clicked as soon as the window shows, before its timer's first tick.
    QTimer::singleShot(0, &window, [&] { window.CancelCmd()->click(); });
    window.Import(run, {rowsStep(run, QStringLiteral("One"), 3, ran_), rowsStep(run, QStringLiteral("Two"), 3, ran_)});
    EXPECT_TRUE(ran_.isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(StepImportWindowTest, TheCloseBoxDuringARunActsAsCancel)
{
    Window window;
    SteppedRun run(session_, QStringLiteral("source"));
    bool visibleAfterClose = false;
    window.Import(run, {rowsStep(run, QStringLiteral("One"), 5, ran_,
                                 [&](int row) {
                                     if (row == 2)
                                         clickCloseBox(&window);
                                     if (row == 3)
                                         visibleAfterClose = window.isVisible();
                                 }),
                        rowsStep(run, QStringLiteral("Two"), 3, ran_)});
    EXPECT_TRUE(run.Cancelled());
    EXPECT_EQ(ran_, QStringList{QStringLiteral("One")});
    EXPECT_FALSE(visibleAfterClose) << "the step saw the flag at its next row";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(StepImportWindowTest, ACloseFromCodeIsNoCancel)
{
    Window window;
    SteppedRun run(session_, QStringLiteral("source"));
    window.Import(run, {rowsStep(run, QStringLiteral("One"), 3, ran_, [&](int row) {
                            if (row == 1)
                                window.close();
                        }),
                        rowsStep(run, QStringLiteral("Two"), 1, ran_)});
    EXPECT_FALSE(run.Cancelled());
    EXPECT_EQ(ran_.size(), 2);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing from source.")), 1);
}

TEST_F(StepImportWindowTest, DisableUIDisablesTheWindowAndEveryControl)
{
    Window window;
    window.DisableUI();
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(window.CancelCmd()->isEnabled());
    EXPECT_FALSE(window.Progress()->isEnabled());
    EXPECT_FALSE(window.ProgressBar()->isEnabled());
}

} // namespace step_import_window

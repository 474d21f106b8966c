// The nutrient profile through the whole pane over the shipped database: a
// nutrient chosen in All Components and added with Insert is then listed by the
// Profile view, and one ticked in "&Edit Profile" and confirmed is listed as
// soon as the pane has rebuilt itself.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/EditSummaryDlg.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace the_whole_pane_shows_the_profile_the_user_edits {

using namespace AnalysisPaneTest;

constexpr int32_t Calcium = 22;

// Drives the profile as a user would, by mouse, keyboard, menu and dialog, and reads the result
// from both the nutrient's ShowInSummaryView flag and the rows of the table. SetUp leaves the pane
// refreshed in All Components, with calcium valued at 120 but outside the profile. Each test then
// changes the flag by its own route and refreshes again before it looks for the row, since the
// flag and the laid out rows are checked as separate steps.
class WholePaneProfile : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        EnableAllNutrients();
        // Calcium must start outside the profile, or both tests could pass without the user's
        // action having done anything.
        ASSERT_FALSE(Nutrients()->Item2(Calcium)->ShowInSummaryView);
        source_.style = 0;
        source_.values[Calcium] = 120.0f;
        ASSERT_NO_FATAL_FAILURE(PlaceAndBind());
        form_.resize(320, 600);
        pane_->setView(Summaries2::AllComponentsView);
        RefreshNow(true);
    }
    void TearDown() override
    {
        pane_->ListMenu()->hide();
        PaneFixture::TearDown();
    }
    // Gives -1 when the nutrient has no amount row, which the tests use both as a failure and,
    // before the edit, as the expected answer.
    int32_t RowOf(int32_t nutId) const
    {
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (AnalysisRows::RowCode(Table(), row) == QLatin1String("N") &&
                AnalysisRows::CellText(Table(), row, AnalysisRows::NutIdCol) == QString::number(nutId))
                return row;
        return -1;
    }
    void ClickRow(int32_t row)
    {
        GridView *grid = pane_->Analyses();
        // The cell is scrolled into view first, because its rectangle is taken in viewport pixels
        // and the click has to land inside the visible part.
        grid->ShowCell(row, AnalysisRows::NameCol);
        const QRect cell = grid->CellRectPixels(row, AnalysisRows::NameCol);
        ASSERT_FALSE(cell.isEmpty()) << row;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
};

TEST_F(WholePaneProfile, InsertInAllComponentsPutsTheNutrientInTheProfileView)
{
    const int32_t row = RowOf(Calcium);
    ASSERT_GE(row, 0);
    ASSERT_NO_FATAL_FAILURE(ClickRow(row));
    // Insert is sent to the grid without naming a row, so the click must have made calcium's row
    // the current one.
    ASSERT_EQ(Table().Row(), row);
    QTest::keyClick(pane_->Analyses(), Qt::Key_Insert);
    EXPECT_TRUE(Nutrients()->Item2(Calcium)->ShowInSummaryView);

    QTest::mouseClick(pane_->PreviousViewButton(), Qt::LeftButton);
    EXPECT_EQ(pane_->AnalysesViewButton()->text(), QStringLiteral("Profile"));
    RefreshNow(false);
    const int32_t listed = RowOf(Calcium);
    ASSERT_GE(listed, 0) << Names().join('|').toStdString();
    EXPECT_FLOAT_EQ(Table().RowData(listed).ToSingle(), 120.0f);
}

TEST_F(WholePaneProfile, ANutrientTickedInEditProfileIsListedOnceThePaneRebuilds)
{
    pane_->setView(Summaries2::ProfileView);
    RefreshNow(false);
    // Shows that the Profile view really leaves calcium out before the dialog is used.
    ASSERT_LT(RowOf(Calcium), 0);
    pane_->Analyses()->setFocus();

    // The dialog's user ticks calcium and confirms.
    bool ticked = false;
    // The timer is started before the menu is clicked because the dialog is modal: the click does
    // not hand control back until the dialog closes, so its user has to act from inside the
    // dialog's own event loop.
    QTimer user;
    user.setSingleShot(true);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<EditSummaryDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QListWidget &list = *dialog->Nutrients();
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->data(Qt::UserRole).toInt() == Calcium) {
                list.item(i)->setCheckState(Qt::Checked);
                ticked = true;
            }
        QTest::mouseClick(dialog->OKButton(), Qt::LeftButton);
        // If OK has not closed the dialog, it is rejected on the next turn of the event loop, so
        // the test fails instead of hanging. With the dialog as context, the call is dropped if
        // the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
    });
    user.start(50);

    const QRect first = pane_->Analyses()->CellRectPixels(1, AnalysisRows::NameCol);
    QTest::mousePress(pane_->Analyses()->viewport(), Qt::RightButton, {}, first.center());
    QCoreApplication::processEvents();
    QMenu *menu = pane_->ListMenu();
    ASSERT_TRUE(menu->isVisible());
    QAction *edit = menu->findChild<QAction *>(QStringLiteral("SelectSummaryCmd"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(edit).center());
    QCoreApplication::processEvents();
    // Checked before the flag, to tell a dialog that never offered calcium from one that did not
    // store the tick.
    ASSERT_TRUE(ticked);
    EXPECT_TRUE(Nutrients()->Item2(Calcium)->ShowInSummaryView);

    RefreshNow(false);
    EXPECT_FALSE(pane_->FullRefreshPending());
    EXPECT_EQ(pane_->View(), Summaries2::ProfileView);
    const int32_t listed = RowOf(Calcium);
    ASSERT_GE(listed, 0) << Names().join('|').toStdString();
    EXPECT_FLOAT_EQ(Table().RowData(listed).ToSingle(), 120.0f);
}

} // namespace the_whole_pane_shows_the_profile_the_user_edits

// A row's retention-factor profile lives in column 5; the retention-factors
// window follows the cursor row, and a choice in it is written into every
// selected row as one undo step that marks the grid changed.
#include "GridToolsSupport.h"

#include "common/diagnostics/AppEvents.h"
#include "document/calc/RetentionFactorProfiles.h"
#include "tests/common/CommonTestSupport.h"

#include <QSignalSpy>

using namespace GridCalcTest;

namespace {

// Drives the grid's retention-factor tool with a recording window and a recording undo. A test
// shows the window, sets in it what the user would have chosen or scrolled to, and then calls the
// grid's handler as the window's event would. Results are read from the profile cells, the undo
// steps and the state the window recorded. The seven food rows start without a profile, and tests
// fill in the profile cells they need.
class RetentionFactorChoice : public GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // checked here before the grid is used.
        if (HasFatalFailure())
            return;
        windows = std::make_shared<RecordingToolWindows>();
        undo = std::make_shared<RecordingUndo>();
        grid->SetToolWindows(windows);
        grid->SetUndoRecorder(undo);
        QVector<GridRow> content;
        // Seven rows leave row 2 before and row 7 after the selection of rows 3 to 6, so a write
        // that goes one row too far shows.
        for (int i = 1; i <= 7; ++i)
            content.push_back({QStringLiteral("Flour %1").arg(i), QStringLiteral("100 g"), Flour});
        SetRows(content);
    }
    QString ProfileCell(int32_t row) const { return rows.TextMatrix(row, FoodItemsGridCore::ProfileID); }

    std::shared_ptr<RecordingToolWindows> windows;
    std::shared_ptr<RecordingUndo> undo;
};

TEST_F(RetentionFactorChoice, TheColumnReadsAsAProfileOnlyWhenTheProfilesKnowIt)
{
    // A known number gives its id and a profile; 99, which the profiles do not know, keeps its id
    // but gives no profile; a text that is not wholly a number, such as 7x, reads as -1.
    const struct {
        const char *cell;
        int16_t id;
        bool profile;
    } cases[] = {
        {"7", 7, true},   {" 7 ", 7, true},  {"", -1, false},  {"boiled", -1, false},
        {"-1", -1, false}, {"99", 99, false}, {"7x", -1, false},
    };
    for (const auto &c : cases) {
        rows.SetTextMatrix(2, FoodItemsGridCore::ProfileID, QString::fromLatin1(c.cell));
        EXPECT_EQ(grid->RetentionFactorID(2), c.id) << c.cell;
        EXPECT_EQ(grid->RetentionFactor(2) != nullptr, c.profile) << c.cell;
    }
    grid->setRetentionFactorID(3, HalfProteinProfile);
    EXPECT_EQ(ProfileCell(3), QStringLiteral("7"));
    EXPECT_EQ(std::dynamic_pointer_cast<RetentionFactorProfile>(grid->RetentionFactor(3))->id(), HalfProteinProfile);
}

TEST_F(RetentionFactorChoice, RowsOutsideTheDataRowsAreAsserted)
{
    CommonTest::ExpectReports reports;
    // Row 0 and rows.Rows() are the nearest rows outside the data rows, one at either end.
    EXPECT_EQ(grid->RetentionFactorID(0), -1);
    grid->setRetentionFactorID(rows.Rows(), 7);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FooditemsArray.Reten")));
}

TEST_F(RetentionFactorChoice, AChoiceOnRowsThreeToSixIsOneStepAndMarksTheGridChanged)
{
    rows.SetTextMatrix(2, FoodItemsGridCore::ProfileID, QStringLiteral("5"));
    // The selection runs upward from row 6 to row 3, so its ends have to be put in order before
    // the rows are written.
    rows.SetSelection(6, FoodItemsGridCore::Food, 3, FoodItemsGridCore::Food);
    grid->ShowRetentionFactorsDlg();
    ASSERT_TRUE(grid->IsRetentionFactorsDlgOpen());
    // Connected after the window is open, so the single signal belongs to the choice, although
    // four rows are written.
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);

    // The handler has no argument and takes the choice from the window, so the choice must be set
    // before the call.
    windows->last().chosen = HalfProteinProfile;
    grid->mRFDlg_RetentionFactorChanged();
    EXPECT_EQ(undo->steps, QStringList{QStringLiteral("Retention Factor Change")});
    for (int32_t row = 3; row <= 6; ++row)
        EXPECT_EQ(ProfileCell(row), QStringLiteral("7")) << row;
    EXPECT_EQ(ProfileCell(2), QStringLiteral("5"));
    EXPECT_EQ(ProfileCell(7), QString());
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(changes.count(), 1);

    // "No Retention Factor"
    windows->last().chosen = -1;
    grid->mRFDlg_RetentionFactorChanged();
    // Choosing none writes the text -1 instead of emptying the cell; both read back as id -1
    // without a profile.
    for (int32_t row = 3; row <= 6; ++row) {
        EXPECT_EQ(ProfileCell(row), QStringLiteral("-1")) << row;
        EXPECT_EQ(grid->RetentionFactor(row), nullptr);
        EXPECT_EQ(grid->RetentionFactorID(row), -1);
    }
    EXPECT_EQ(undo->steps.size(), 2);
}

TEST_F(RetentionFactorChoice, TheWindowFollowsTheCursorRow)
{
    rows.SetTextMatrix(4, FoodItemsGridCore::ProfileID, QStringLiteral("7"));
    rows.SetTextMatrix(5, FoodItemsGridCore::ProfileID, QStringLiteral("99"));
    rows.SetCursor(4, FoodItemsGridCore::Food);
    grid->ShowRetentionFactorsDlg();
    RecordingRFWindow &window = windows->last();
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(window.shownId, HalfProteinProfile);
    EXPECT_EQ(window.value, 4);
    // The count includes row 0, so the last used row is one less: 8 - 1 = 7.
    EXPECT_EQ(window.max, grid->UsedRowCount() - 1);
    // The cell says "Flour 4", so the title is not a copy of the cell's text.
    EXPECT_EQ(window.title, QStringLiteral("Flour"));

    // The window's scroll bar moved to row 5: the cursor follows and the window
    // shows the row; an unknown profile shows as none and the cell keeps its text.
    window.value = 5;
    grid->mRFDlg_Scroll();
    EXPECT_EQ(rows.Row(), 5);
    EXPECT_EQ(rows.RowSel(), 5);
    EXPECT_EQ(window.shownId, -1);
    EXPECT_EQ(ProfileCell(5), QStringLiteral("99"));

    // Row 9 lies below the filled rows, and the title left from row 5 has to go.
    rows.SetTextMatrix(9, FoodItemsGridCore::Food, QString());
    rows.SetCursor(9, FoodItemsGridCore::Food);
    grid->UpdateRetentionFactorsDlg();
    EXPECT_EQ(window.title, QString()) << "a row without a food key";
}

TEST_F(RetentionFactorChoice, TheCommandOpensOneWindowAndClosesIt)
{
    // The command toggles: the first click opens the window and the second unloads it.
    grid->RetentionFactorsCmd_Click();
    grid->RetentionFactorsCmd_Click();
    ASSERT_EQ(windows->windows.size(), 1u);
    EXPECT_EQ(windows->last().unloads, 1);
    EXPECT_FALSE(grid->IsRetentionFactorsDlgOpen());

    grid->ShowRetentionFactorsDlg();
    grid->ShowRetentionFactorsDlg();
    EXPECT_EQ(windows->windows.size(), 2u) << "a second show keeps the open window";
    // The user closed it.
    grid->mRFDlg_Unloaded();
    EXPECT_FALSE(grid->IsRetentionFactorsDlgOpen());
    // The window has already gone by itself, so closing must not unload it a second time.
    grid->CloseRetentionFactorsDlg();
    EXPECT_EQ(windows->last().unloads, 0);
}

TEST_F(RetentionFactorChoice, TheMainWindowUnloadingClosesTheWindow)
{
    AppEvents *hub = CreateAppEventHub();
    grid->ShowRetentionFactorsDlg();
    // The unloading reaches the grid through the hub, with no direct call to the grid.
    hub->AdviseMainWindowUnloaded();
    EXPECT_FALSE(grid->IsRetentionFactorsDlgOpen());
    EXPECT_EQ(windows->last().unloads, 1);
}

TEST_F(RetentionFactorChoice, WithoutItsWindowTheToolDoesNothing)
{
    grid->SetToolWindows(nullptr);
    grid->ShowRetentionFactorsDlg();
    EXPECT_FALSE(grid->IsRetentionFactorsDlgOpen());
    // A choice event that arrives without a window must neither write rows nor mark the grid.
    grid->mRFDlg_RetentionFactorChanged();
    EXPECT_FALSE(grid->Dirty());
    EXPECT_EQ(ProfileCell(1), QString());
}

} // namespace

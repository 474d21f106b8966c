// A process picked in the retention-factors window is written into every
// selected row as one "Retention Factor Change" step that one undo takes back,
// and the window closes with the main window.
#include "EditingFixture.h"
#include "GridToolsSupport.h"

#include "common/diagnostics/AppEvents.h"

namespace FoodGridEditingTest {
namespace {

// Writes six food rows whose profile ids all differ, selects some of them, and plays a choice made
// in the recorded retention-factors window. SetUp fills the grid and hands it the window recorder.
// The tests then open the window through the view, set the chosen profile on the recorder's last
// window and call the view's change handler themselves. ProfileCells reads the column back, so one
// comparison covers the rows inside and outside the selection.
class RetentionFactorWindow : public BoundEditingGrid {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would go on to use a view that may not exist.
        if (HasFatalFailure())
            return;
        windows = std::make_shared<GridCalcTest::RecordingToolWindows>();
        view->SetToolWindows(windows);
        QVector<GridRow> content;
        for (int i = 1; i <= 6; ++i)
            content.push_back({QStringLiteral("Carrot %1").arg(i), QStringLiteral("100g"), CalcTest::Flour});
        WriteRows(*view, content);
        for (int32_t row = 1; row <= 6; ++row)
            cells().SetTextMatrix(row, Column::ProfileID, kOldIds[row - 1]);
    }
    QStringList ProfileCells() const
    {
        QStringList ids;
        for (int32_t row = 1; row <= 6; ++row)
            ids << view->Model().TextMatrix(row, Column::ProfileID);
        return ids;
    }

    // Rows 3 to 5 hold "5", an empty text and "-1", so an undo that restored one common value, or
    // turned the empty cell into a number, would not match.
    const QStringList kOldIds{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QString(),
                              QStringLiteral("-1"), QStringLiteral("6")};
    std::shared_ptr<GridCalcTest::RecordingToolWindows> windows;
};

TEST_F(RetentionFactorWindow, AChoiceOnRowsThreeToFiveIsOneStepThatOneUndoTakesBack)
{
    // The selection runs upwards, from row 5 to row 3, so the choice has to cope with a start row
    // below its end row.
    Place(5, Column::Food, 3, Column::Food);
    view->ShowRetentionFactorsDlg();
    ASSERT_TRUE(view->IsRetentionFactorsDlgOpen());
    const int stepsBefore = edit().UndoHistory().UndoCount();

    windows->last().chosen = CalcTest::HalfProteinProfile;
    view->mRFDlg_RetentionFactorChanged();
    const QString boiled = QString::number(CalcTest::HalfProteinProfile);
    EXPECT_EQ(ProfileCells(), (QStringList{kOldIds[0], kOldIds[1], boiled, boiled, boiled, kOldIds[5]}));
    EXPECT_EQ(edit().UndoHistory().UndoCount(), stepsBefore + 1);
    EXPECT_EQ(edit().UndoHistory().UndoCaption(), QStringLiteral("&Undo Retention Factor Change"));
    EXPECT_TRUE(view->Dirty()) << "the choice is the document's data";

    edit().UndoAction();
    EXPECT_EQ(ProfileCells(), kOldIds);
    EXPECT_EQ(edit().UndoHistory().UndoCount(), stepsBefore);
}

TEST_F(RetentionFactorWindow, TheMainWindowUnloadingClosesAnOpenWindow)
{
    view->ShowRetentionFactorsDlg();
    ASSERT_TRUE(view->IsRetentionFactorsDlgOpen());
    edit().mAppEvents_MainWindowUnloaded();
    EXPECT_FALSE(view->IsRetentionFactorsDlgOpen());
    EXPECT_EQ(windows->last().unloads, 1);
    // Nothing open: nothing to close.
    edit().mAppEvents_MainWindowUnloaded();
    EXPECT_EQ(windows->last().unloads, 1);
}

} // namespace
} // namespace FoodGridEditingTest

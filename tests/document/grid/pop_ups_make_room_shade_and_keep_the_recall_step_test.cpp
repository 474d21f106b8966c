// Pop-ups under the edited cell: the room the grid scrolls open (three quarters
// of the rows shown, at most 25, the grid growing when that row is past its end),
// the food list's filter and the sizes both lists are placed with; the shade of
// the selected-nutrient column by the display's depth; the column-visibility
// test; and the recall step in the caption cell of the Spare column.
#include "FoodGridFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "document/DocumentClass.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "ui/grid/GridColourScheme.h"

namespace FoodGridTest {
namespace {

// The editor open on a cell, recording what the grid asks of it.
class OpenEditor : public RecordingEditing {
public:
    bool IsEditing() const override { return true; }
    int32_t EditRow() const override { return row; }
    int32_t EditCol() const override { return col; }
    int32_t row = 1;
    // Tests change row and col directly to move the open cell; the grid sees the new place at its
    // next question.
    int32_t col = FoodItemsGridCore::Food;
};

// The editor's pop-ups, recording what the grid tells them, in one list.
struct PopupCalls {
    // One list for all the pop-ups keeps their calls in the order in which they were made.
    QStringList calls;
    int32_t measuresWidth = 0;
};

class RecordingFoodList : public GridFoodList {
public:
    explicit RecordingFoodList(PopupCalls &log) : log(log) {}
    void setSearchIncludeStatusSettings(int32_t bits) override
    {
        GridFoodList::setSearchIncludeStatusSettings(bits);
        // Reads the exclude bits back at the moment the include bits are set, so one entry shows
        // the whole filter and the exclude bits have to be right by then.
        log.calls << QStringLiteral("Filter %1, %2").arg(SearchExcludeStatusSettings()).arg(bits);
    }
    void Clear() override
    {
        GridFoodList::Clear();
        log.calls << QStringLiteral("Clear");
    }
    void setHeaderPrompt(const QString &prompt) override
    {
        GridFoodList::setHeaderPrompt(prompt);
        log.calls << QStringLiteral("Prompt ") + prompt;
    }
    void setIsInterviewMode(bool on) override
    {
        GridFoodList::setIsInterviewMode(on);
        log.calls << QStringLiteral("Interview %1").arg(on);
    }
    PopupCalls &log;
};

class RecordingMeasuresList : public GridMeasuresList {
public:
    explicit RecordingMeasuresList(PopupCalls &log) : log(log) {}
    // Stands in for measuring the list's texts, so a test can choose the width.
    int32_t TextWidth() const override { return log.measuresWidth; }
    PopupCalls &log;
};

class RecordingCalendar : public GridCalendar {
public:
    explicit RecordingCalendar(PopupCalls &log) : log(log) {}
    void setVisible(bool on) override
    {
        GridCalendar::setVisible(on);
        // Hiding alone is recorded; showing the calendar leaves no entry.
        if (!on)
            log.calls << QStringLiteral("HideCalendar");
    }
    PopupCalls &log;
};

// Puts the recording pop-ups into the grid's editor.
std::shared_ptr<PopupCalls> RecordPopups(FooditemsArrayCore &grid)
{
    // The lists keep plain references to this log, so whoever calls must hold the returned pointer
    // for as long as the pop-ups are in use.
    auto log = std::make_shared<PopupCalls>();
    grid.Editor().SetFoodList(std::make_shared<RecordingFoodList>(*log));
    grid.Editor().SetMeasuresList(std::make_shared<RecordingMeasuresList>(*log));
    grid.Editor().SetCalendar(std::make_shared<RecordingCalendar>(*log));
    return log;
}

class DepthScreen : public FoodItemsGridScreen {
public:
    int ColourDepth() const override { return depth; }
    int depth = 32;
};

class PopupRoom : public FoodItemsView {
protected:
    void SetUp() override
    {
        FoodItemsView::SetUp();
        editor = std::make_shared<OpenEditor>();
        grid->SetEditing(editor);
        popups = RecordPopups(*grid);
    }
    // Rows first to last shown on the unshown screen.
    void Show(int32_t first, int32_t last)
    {
        // Both ends count: rows 31 to 50 are 20 visible rows.
        grid->Screen().SetVisibleRows(last - first + 1);
        grid->Screen().SetTopRow(first);
    }
    std::shared_ptr<OpenEditor> editor;
    std::shared_ptr<PopupCalls> popups;
};

// The room is three quarters of last minus first, rounded, and at most 25. Rows 31 to 50 give 19,
// so 14.25 becomes 14; rows 21 to 60 give 39, so 29.25 is cut to 25. In the third case row 69
// doesn't exist in a grid of 61 rows, which therefore grows to 69 + 10 = 79 before it scrolls.
TEST_F(PopupRoom, TheGridScrollsRoomOpenUnderTheEditedRow)
{
    struct Case {
        int32_t rows, first, last, editRow, shownRow, rowsAfter;
    };
    const Case cases[] = {
        {100, 31, 50, 45, 59, 100}, // 45 + 14
        {100, 21, 60, 45, 70, 100}, // 45 + 25, the most
        {61, 41, 60, 55, 69, 79},   // past the end: 69 + 10 rows first
        {100, 11, 12, 11, 12, 100}, // three quarters of 1, rounded
        {100, 11, 13, 11, 13, 100}, // 1.5 rounds to 2
        {100, 11, 14, 11, 13, 100}, // 2.25 rounds to 2
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.editRow);
        // Set anew for each case, because the third one leaves the grid larger than it was.
        grid->SetRowCount(c.rows);
        Show(c.first, c.last);
        editor->row = c.editRow;
        grid->ShowFoodListPopup();
        EXPECT_EQ(grid->RowCount(), c.rowsAfter);
        EXPECT_EQ(grid->RowCompositions.size(), size_t(c.rowsAfter));
        // A row that is already in view causes no scrolling: with rows 11 to 14 shown and 13
        // needed, the bottom row stays 14.
        EXPECT_EQ(grid->Screen().BottomRow(), std::max(c.last, c.shownRow)) << "scrolled just far enough";
    }
}

TEST_F(PopupRoom, TheFoodListIsFilteredClearedAndPlacedInLetterWidths)
{
    grid->SetRowCount(40);
    grid->ShowFoodListPopup();
    // The order matters too: the filter is set before the list is cleared, then come the prompt
    // and the interview mode.
    EXPECT_EQ(popups->calls, (QStringList{QStringLiteral("Filter 0, 128"), QStringLiteral("Clear"),
                                          QStringLiteral("Prompt "), QStringLiteral("Interview 0")}))
        << "without a document only the database's own foods are offered";
    // Measured on the grid's own screen, since the expected sizes are 40 and 55 times the width of
    // one letter there.
    const int32_t a = grid->Screen().TextWidth(QStringLiteral("A"));
    EXPECT_EQ(editor->Calls.last(),
              QStringLiteral("PlacePopup FIEditLB, %1, 25, %2").arg(40 * a).arg(55 * a));
}

TEST_F(PopupRoom, TheMeasuresListIsAsWideAsItsTexts)
{
    grid->SetRowCount(40);
    popups->measuresWidth = 1500;
    grid->ShowMeasuresPopup();
    // The first number is the width of the texts plus 400: 1500 gives 1900, and 2600 gives 3000
    // below. The last number doesn't grow at the same rate: 1100 more in text adds 600 to it.
    EXPECT_EQ(editor->Calls.last(), QStringLiteral("PlacePopup FIMeasuresLB, 1900, 25, 3440"));
    popups->measuresWidth = 2600;
    grid->ShowMeasuresPopup();
    EXPECT_EQ(editor->Calls.last(), QStringLiteral("PlacePopup FIMeasuresLB, 3000, 25, 4040"));

    grid->HideCalendar();
    EXPECT_EQ(popups->calls.last(), QStringLiteral("HideCalendar"));
}

TEST_F(BoundFoodItemsView, TheFoodListOffersDataSourcesOnlyWhenTheDocumentAllows)
{
    auto popups = RecordPopups(*view);
    view->SetRowCount(40);
    for (bool allow : {false, true}) {
        docControl->Doc()->setAllowFoodSelectionsFromDatasources(allow);
        // Emptied on each pass, so that first() is the filter of this call. The view has to ask
        // the document again each time the list opens, as the setting changes between the two.
        popups->calls.clear();
        view->ShowFoodListPopup();
        EXPECT_EQ(popups->calls.first(), allow ? QStringLiteral("Filter 0, 0") : QStringLiteral("Filter 0, 128"));
    }
}

// Depths of 16 and 32 get the light grey 247, while 8 and below, 0 included, get plain white. The
// depth is asked for at each call, so one grid can go through all the cases.
TEST_F(FoodItemsView, TheNutrientColumnIsShadedByTheDisplaysDepth)
{
    DepthScreen screen;
    grid->SetScreen(&screen);
    grid->SetRowCount(6);
    const std::pair<int, QColor> cases[] = {
        {8, QColor(255, 255, 255)}, {4, QColor(255, 255, 255)}, {0, QColor(255, 255, 255)},
        {16, QColor(247, 247, 247)}, {32, QColor(247, 247, 247)}};
    for (const auto &[depth, shade] : cases) {
        SCOPED_TRACE(depth);
        screen.depth = depth;
        grid->ShadeNutrientColumn(3);
        // Rows 1 to 5 all have the shade, although the call is given 3.
        for (int32_t row = 1; row < 6; ++row)
            EXPECT_EQ(grid->Model().CellBackColor(row, Column::SelectedNutrient), shade) << row;
        EXPECT_FALSE(grid->Model().CellBackColor(0, Column::SelectedNutrient).isValid()) << "not the caption";
    }
    // The screen is a local object, so the grid must let go of it before the test ends.
    grid->SetScreen(nullptr);

    CommonTest::ExpectReports reports;
    // The colour scheme is shared by all grids, so it is set back to 0 straight after the call.
    // Scheme 2 with row -1 must end in a report, which ExpectReports collects.
    GridColourScheme::SetCurrent(2);
    grid->ShadeNutrientColumn(-1);
    GridColourScheme::SetCurrent(0);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-FIA873872")));
}

// Both conditions are needed: Weight fails for its width of 0 and Time for being hidden. Column 18
// is past the last one, 17, and gives false instead of an error.
TEST_F(FoodItemsView, AColumnIsVisibleWithAWidthAndNotHidden)
{
    GridModel &m = grid->Model();
    m.SetColWidth(Column::Weight, 0);
    m.SetColHidden(Column::Weight, false);
    m.SetColWidth(Column::Time, 500);
    m.SetColHidden(Column::Time, true);
    m.SetColWidth(Column::Food, 500);
    m.SetColHidden(Column::Food, false);
    EXPECT_FALSE(grid->IsColVisible(Column::Weight));
    EXPECT_FALSE(grid->IsColVisible(Column::Time));
    EXPECT_TRUE(grid->IsColVisible(Column::Food));
    EXPECT_FALSE(grid->IsColVisible(18));
}

// Outside interview mode (the only mode of this program) the step is never
// written and reads 1; a step stored by an interview is read as it stands.
TEST_F(FoodItemsView, TheRecallStepLivesInTheSpareCaption)
{
    grid->SetRowCount(5);
    // Ignored without an interview: the caption stays empty, and an empty caption reads as step 1.
    grid->SetRecallPass(4);
    EXPECT_EQ(grid->RecallPass0(), 1);
    EXPECT_TRUE(grid->Model().TextMatrix(0, Column::Spare).isEmpty());

    struct Case {
        const char *text;
        int16_t pass0, pass;
        bool running;
        int16_t column;
    };
    // The sign tells whether the recall is running and the amount is the step, so "-4" is step 4,
    // not running. Zero, no text, a word and 99999, which doesn't fit in 16 bits, all read as step
    // 1. A step without a column to edit gives -1.
    const Case cases[] = {
        {"-4", -4, 4, false, Column::Description},   {"4", 4, 4, true, Column::Description},
        {"16384", 16384, 16384, true, 11},            {"1024", 1024, 1024, true, -1},
        {"-4096", -4096, 4096, false, -1},             {"512", 512, 512, true, -1},
        {"0", 1, 1, true, Column::Description},        {"", 1, 1, true, Column::Description},
        {"two", 1, 1, true, Column::Description},      {"99999", 1, 1, true, Column::Description},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        grid->Model().SetTextMatrix(0, Column::Spare, QString::fromLatin1(c.text));
        EXPECT_EQ(grid->RecallPass0(), c.pass0);
        EXPECT_EQ(grid->RecallPass(), c.pass);
        EXPECT_EQ(grid->IsRecallRunning(), c.running);
        EXPECT_EQ(grid->PassEditColumn(), c.column);
    }

    // Starts from a stopped step, since a write would turn -4 into 4 and show at once.
    grid->Model().SetTextMatrix(0, Column::Spare, QStringLiteral("-4"));
    grid->SetRecallRunning(true);
    EXPECT_EQ(grid->Model().TextMatrix(0, Column::Spare), QStringLiteral("-4")) << "not written outside an interview";
}

// Asking for the timer doesn't start it. The kick shortens the wait from 200 to 100 and starts it,
// and it stops after one tick.
TEST_F(FoodItemsView, ThePromptTimerIsKickedTo100MsAndOutsideAnInterviewItsTickChangesNothing)
{
    GridTimer &timer = grid->UpdatePromptTimer();
    EXPECT_EQ(timer.Interval(), 200);
    EXPECT_FALSE(timer.IsRunning());
    grid->SetRowCount(5);
    grid->Model().SetTextMatrix(2, Column::Food, QStringLiteral("Milk"));
    grid->KickPromptTimer();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.Interval(), 100);
    // The cast relies on the fixture giving the grid manual timers; time passes here only through
    // Advance, so the test doesn't wait.
    static_cast<ManualGridTimer &>(timer).Advance(100);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Food), QStringLiteral("Milk"));
    EXPECT_FALSE(grid->Editor().PromptBar().Visible());
}

} // namespace
} // namespace FoodGridTest

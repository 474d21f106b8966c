// The calendar under the Day column: it opens on the row's date, or on the day
// after the nearest dated day above an empty Day cell; a name that is no date
// leaves it where it was. Dates are written in one fixed form ("2 Mar 2024")
// that reads back whatever the user's language.
#include "CellEditorSupport.h"

namespace FoodGridEditingTest {
namespace {

// Holds the grid on a screen with fixed cell positions and starts the calendar on kUntouched, so a
// date that BeginCellEdit sets can be told from one it leaves alone.
class CalendarOpens : public EditingGrid {
protected:
    void SetUp() override
    {
        // The base comes first because it makes the grid and the editor that the next two lines
        // use.
        EditingGrid::SetUp();
        grid->SetScreen(&screen);
        editor().Calendar().setValue(kUntouched);
    }
    // The screen is a member of this class and is destroyed before the base's members, so the grid
    // must drop its pointer here.
    void TearDown() override { grid->SetScreen(nullptr); }
    void OpenOn(int32_t row)
    {
        Place(row, Column::Day);
        editor().BeginCellEdit(QString(), false);
    }
    // No row in these tests holds this date, so a calendar still showing it was not moved.
    const QDate kUntouched = QDate(2020, 6, 15);
    FixedCellScreen screen;
};

// A calendar whose earliest date cannot be changed.
class FixedMinimumCalendar : public GridCalendar {
public:
    // Refusing leaves MinDate() at 1 Jan 2025, so a row dated in 2024 stays outside the range.
    bool setMinDate(const QDate &date) override
    {
        (void)date;
        return false;
    }
    QDate MinDate() const override { return QDate(2025, 1, 1); }
};

TEST_F(CalendarOpens, OnTheRowsDateOrTheDayAfterTheDayAboveIt)
{
    // Row 0 is the caption, so the first entry is row 1. Row 3 looks up past row 2, which has a
    // food but no day, to 1 March in row 1 and shows 2 March. Row 5 stops at "Day 1" in row 4:
    // were it to search on to row 1, it would show 2 March too.
    WriteRows(*grid, {GridRow{.day = QStringLiteral("1 Mar 2024")}, GridRow{.food = QStringLiteral("Toast")},
                      GridRow{}, GridRow{.day = QStringLiteral("Day 1")}, GridRow{},
                      GridRow{.day = QStringLiteral("2024-12-31")}, GridRow{.day = QStringLiteral("7 March 2024")}});
    struct Case {
        const char *what;
        int32_t row;
        QDate shown;
    };
    const Case cases[] = {
        {"a dated row", 1, QDate(2024, 3, 1)},
        {"an empty Day under 1 March", 3, QDate(2024, 3, 2)},
        {"a name that is no date", 4, kUntouched},
        {"an empty Day under a name", 5, kUntouched},
        {"an ISO date", 6, QDate(2024, 12, 31)},
        {"the month written out", 7, QDate(2024, 3, 7)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The editor is closed, and the calendar hidden and put back, before each case. Without
        // this the 2 March left by row 3 would still stand when row 4 is checked against
        // kUntouched.
        editor().HideEditBox();
        editor().Calendar().setValue(kUntouched);
        editor().Calendar().setVisible(false);
        OpenOn(c.row);
        EXPECT_EQ(editor().Calendar().value(), c.shown);
        EXPECT_TRUE(editor().Calendar().Visible());
        EXPECT_TRUE(editor().IsEditing());
    }
}

TEST_F(CalendarOpens, AnEarlierDateMovesTheCalendarsFirstDayUnlessItRefuses)
{
    WriteRows(*grid, {GridRow{.day = QStringLiteral("1 Mar 2024")}});
    // The first day is later than the row's 1 Mar 2024, so the date can be shown only if the
    // minimum is lowered first.
    editor().Calendar().setMinDate(QDate(2025, 1, 1));
    OpenOn(1);
    EXPECT_EQ(editor().Calendar().MinDate(), QDate(2024, 3, 1));
    EXPECT_EQ(editor().Calendar().value(), QDate(2024, 3, 1));

    editor().HideEditBox();
    // The test keeps its own share of the calendar, so it can still read it after handing it to
    // the editor.
    auto fixed = std::make_shared<FixedMinimumCalendar>();
    fixed->setValue(kUntouched);
    editor().SetCalendar(fixed);
    OpenOn(1);
    EXPECT_EQ(fixed->value(), kUntouched) << "a date outside its range is not shown";
    // A refused date does not stop the calendar from opening.
    EXPECT_TRUE(fixed->Visible());
}

TEST_F(CalendarOpens, UnderTheCellPastTheGridsBorderOrOverItNearTheBottom)
{
    WriteRows(*grid, {GridRow{}});
    // The border is half of 6000 - 5970; the calendar 2700 high.
    OpenOn(1);
    // The cell is at (1000, 600) and 240 high: the left edge is 1000 + 480 = 1480, the top is the
    // border 15 + 600 + 240 = 855.
    EXPECT_EQ(editor().Calendar().Geometry().topLeft(), QPoint(1000 + 2 * 240, 15 + 600 + 240));
    EXPECT_EQ(editor().Calendar().Geometry().size(), QSize(3600, 2700)) << "its size is kept";

    editor().HideEditBox();
    screen.cell = QRect(1000, 3700, 2000, 240);
    OpenOn(1);
    // The top is 3955, and ten lines of 200 end at 5955, inside the 6000. The calendar's own 2700
    // would reach 6655, so the choice of side rests on the ten lines and not on its real height.
    EXPECT_EQ(editor().Calendar().Geometry().top(), 15 + 3700 + 240) << "ten lines still fit below";

    editor().HideEditBox();
    screen.cell = QRect(1000, 4500, 2000, 240);
    OpenOn(1);
    // Below the cell the ten lines would run from 4755 to 6755, past the bottom, so the top
    // becomes 4500 - 2000 - 15 = 2485.
    EXPECT_EQ(editor().Calendar().Geometry().top(), 4500 - 10 * 200 - 15);
}

TEST_F(CalendarOpens, AClickedDateIsWrittenInTheFixedFormAndTheCalendarCloses)
{
    WriteRows(*grid, {GridRow{}});
    OpenOn(1);
    editor().Calendar().setValue(QDate(2024, 3, 2));
    // The handler is called directly after the value is set, as a click would do. It writes the
    // text, hides the calendar and commits the cell in one go.
    editor().Calendar_DateClick();
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("2 Mar 2024"));
    EXPECT_FALSE(editor().Calendar().Visible());
    EXPECT_EQ(cells().TextMatrix(1, Column::Day), QStringLiteral("2 Mar 2024"));
    EXPECT_FALSE(editor().IsEditing());
}

TEST(MediumDate, IsOneFixedFormThatReadsBack)
{
    // The default locale is shared by the whole process, so it is kept here and put back below for
    // the tests that follow.
    const QLocale before;
    // German writes this month as "Mai", so a result of "9 May 2024" shows that the user's
    // language plays no part.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FoodItemsGridEditor::MediumDate(QDate(2024, 5, 9)), QStringLiteral("9 May 2024"));
    EXPECT_EQ(FoodItemsGridEditor::ReadDate(QStringLiteral("9 May 2024")), QDate(2024, 5, 9));
    EXPECT_EQ(FoodItemsGridEditor::ReadDate(QStringLiteral(" 09 may 2024 ")), QDate(2024, 5, 9));
    EXPECT_EQ(FoodItemsGridEditor::ReadDate(QStringLiteral("2024-05-09")), QDate(2024, 5, 9));
    QLocale::setDefault(before);
    // "32 May 2024" has the right form but names no real day, and "9 Mai 2024" has a foreign month
    // name. Both must give an invalid date, not a near one.
    for (const char *text : {"Day 1", "", "Monday", "32 May 2024", "9 Mai 2024"})
        EXPECT_FALSE(FoodItemsGridEditor::ReadDate(QString::fromLatin1(text)).isValid()) << text;
}

} // namespace
} // namespace FoodGridEditingTest

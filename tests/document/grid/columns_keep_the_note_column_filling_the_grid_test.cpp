// The grid's columns: the setup's widths and shown states, the Note column that
// fills the room the others leave and the nutrient column that gives way to it,
// the widths and captions the document keeps, and the "Columns" header menu.
#include "FoodGridFixture.h"
#include "GridColumnsSupport.h"

#include <QSignalSpy>

namespace FoodGridTest {
namespace {

// Checks how column widths, captions and menu states depend on one another in the grid. Most width
// tests change a column or the screen, call for a refit, and compare the Note column with the
// screen width less the other shown columns. The storage tests use arrays shifted by one, where
// element k + 1 belongs to column k. The menu tests first build the menu for a column and then
// read its items or run a command. Commands that show or hide a column are also followed through
// the undo recorder and the dirty flag.
constexpr int32_t kAllColumns = 18;

// Column k's width, negative while hidden.
int32_t signedWidth(const GridModel &m, int32_t col)
{
    // A hidden column of width 0 comes out as 0, the same as a shown one, so a test that cares
    // about that case has to ask ColHidden as well.
    return m.ColHidden(col) ? -m.ColWidth(col) : m.ColWidth(col);
}

VariantArray numbers(std::initializer_list<int32_t> values)
{
    // The array starts at 0, so the first number in the list is element 0, which belongs to no
    // column when the array is used for stored widths.
    VariantArray array(VarType::Variant, 0, int32_t(values.size()) - 1);
    int32_t i = 0;
    for (const int32_t v : values)
        array.Set(i++, Variant(v));
    return array;
}

TEST_F(FoodItemsView, SetupGivesEighteenColumnsTheirDefaultWidthsAndCaptionsAndFitsTheNote)
{
    const GridModel &m = grid->Model();
    EXPECT_EQ(m.Cols(), kAllColumns);
    EXPECT_EQ(m.Rows(), 250);
    EXPECT_EQ(grid->RowCompositions.size(), size_t(250));
    // Width, or negative while hidden, after setup; the Note column is fitted.
    const int32_t expected[kAllColumns] = {200, 0, 0, 0, 0, 0, 0, 500, 500, 500, 0, 2000, 2500, 1500, 0, -500, 0, -550};
    for (int32_t col = 0; col < kAllColumns; ++col) {
        SCOPED_TRACE(col);
        // The Note's width depends on the screen, so its 0 in the table is only a placeholder and
        // the fitted width is checked after the loop.
        if (col == Column::Note)
            continue;
        EXPECT_EQ(signedWidth(m, col), expected[col]);
        if (expected[col] == 0) {
            EXPECT_TRUE(m.ColHidden(col)) << "fixed columns are never shown";
        }
        EXPECT_EQ(m.ColAlignment(col), int(Qt::AlignLeft | Qt::AlignVCenter));
    }
    EXPECT_FALSE(m.ColHidden(Column::Note));
    EXPECT_EQ(m.ColWidth(Column::Note), grid->Screen().ClientWidth() - grid->WidthBeforeNote());
    // Adds up to 7700: column 0, then Day, Meal and Time at 500 each, Description, Food and
    // Quantity. Freq has a width of 500 but is hidden, so it takes no room.
    EXPECT_EQ(grid->WidthBeforeNote(), 200 + 1500 + 2000 + 2500 + 1500);
    EXPECT_EQ(grid->NutrientColWidth(), 0) << "column 17 is hidden";

    const QStringList captions{{}, {}, {}, {}, {}, {}, {}, "Day", "Meal", "Time", {}, "Description", "Food",
                               "Quantity", {}, "Freq", "Note", {}};
    for (int32_t col = 0; col < kAllColumns; ++col) {
        EXPECT_EQ(FooditemsArrayCore::DefaultColCaption(col), captions[col]) << col;
        EXPECT_EQ(grid->Model().TextMatrix(0, col), captions[col]) << col;
    }
}

class NoteColumn : public FoodItemsView {
protected:
    void SetUp() override
    {
        FoodItemsView::SetUp();
        grid->SetScreen(&screen);
    }
    // The screen belongs to this class and is destroyed before the inherited grid, so the grid
    // must let go of the pointer first.
    void TearDown() override { grid->SetScreen(nullptr); }
    WideScreen screen{9000};
};

// Column 0 takes 200, Day, Meal and Time 1500, the three narrowed columns 745 and the nutrient
// column 550, which makes 2995. The 5 left over are less than the minimum of 10, so the Note gets
// 10. It is hidden beforehand to show that fitting also brings it back.
TEST_F(NoteColumn, AGridWithNoRoomLeftGivesTheNoteTenTwipsAndShowsIt)
{
    screen.width = 3000;
    GridModel &m = grid->Model();
    // Columns 0 to 15 and 17 take 2995 of the 3000.
    for (const auto &[col, width] : {std::pair{11, 295}, {12, 200}, {13, 250}})
        m.SetColWidth(col, width);
    grid->SetColumnVisible(Column::SelectedNutrient, true, 550);
    m.SetColHidden(Column::Note, true);
    ASSERT_EQ(grid->WidthBeforeNote() + grid->NutrientColWidth(), 2995);

    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    grid->FitNoteColumn(-1);
    EXPECT_EQ(m.ColWidth(Column::Note), 10);
    EXPECT_FALSE(m.ColHidden(Column::Note));
    EXPECT_EQ(changes.count(), 1);
}

// The columns before the Note take 7700 of the 9000. With a nutrient column of 700 the Note is
// dragged to 9600 - 7700 - 700 = 1200; the nutrient column drops to 100 and the Note keeps its
// 1200. With 550 there is not enough to give: the nutrient column is hidden with its width kept,
// and the Note is cut from 1350 to 1300.
TEST_F(NoteColumn, TheNutrientColumnGivesUpWhatTheWidenedNoteOverflows)
{
    const struct {
        int32_t nutrientWidth;
        bool nutrientHidden;   // afterwards
        int32_t nutrientAfter; // its width afterwards
    } cases[] = {
        {550, true, 550}, // 550 - 600 is below 20: hidden
        {700, false, 100},
        {620, false, 20}, // exactly 20 stays
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nutrientWidth);
        GridModel &m = grid->Model();
        // Shows the column again after the first case has hidden it, and gives it this case's
        // starting width.
        grid->SetColumnVisible(Column::SelectedNutrient, true, c.nutrientWidth);
        const int32_t before = grid->WidthBeforeNote();
        // The user drags the Note column's border until the columns overflow by 600.
        m.SetColWidth(Column::Note, screen.width + 600 - before - c.nutrientWidth);
        grid->FitNoteColumn(Column::Note);
        EXPECT_EQ(m.ColHidden(Column::SelectedNutrient), c.nutrientHidden);
        EXPECT_EQ(m.ColWidth(Column::SelectedNutrient), c.nutrientAfter);
        EXPECT_EQ(m.ColWidth(Column::Note), screen.width - before - grid->NutrientColWidth());
    }
}

// Only a notice for the Note column itself makes the nutrient column shrink. Here the nutrient
// column keeps its 750 and the Note is fitted to 9000 - 7700 - 750 = 550.
TEST_F(NoteColumn, ANoticeForTheNutrientColumnRefitsTheNoteAsAfterAnyOtherChange)
{
    GridModel &m = grid->Model();
    grid->SetColumnVisible(Column::SelectedNutrient, true, 750);
    m.SetColWidth(Column::Note, 40);
    grid->FitNoteColumn(Column::SelectedNutrient);
    EXPECT_EQ(m.ColWidth(Column::Note), 9000 - grid->WidthBeforeNote() - 750);

    m.SetColWidth(Column::Note, 40);
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    // 18 lies just past the last column, 17. Nothing is refitted, yet listeners still get their
    // Change signal.
    grid->FitNoteColumn(18);
    EXPECT_EQ(m.ColWidth(Column::Note), 40) << "a larger column leaves the widths alone";
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(FoodItemsView, StoredWidthsComeBackAndColumnsStoredAtZeroReturnHidden)
{
    GridModel &m = grid->Model();
    // Element k + 1 is column k; element 9 (Meal) is 0, element 3 (column 2) is
    // 900, element 12 (Description) is stored hidden, element 14 (Quantity) too.
    grid->ApplyColWidths(Variant(numbers({0, 255, 0, 900, 0, 0, 0, 0, 600, 0, 700, 0, -1800, 2400, -800, 0, 650})));
    EXPECT_EQ(signedWidth(m, 0), 200) << "column 0 always gets 200";
    EXPECT_EQ(signedWidth(m, Column::Spare), -900);
    EXPECT_EQ(signedWidth(m, Column::Day), 600);
    // A stored 0 holds no usable width, so the column gets 1440 to come back with when it is shown
    // again.
    EXPECT_EQ(signedWidth(m, Column::Meal), -1440);
    EXPECT_EQ(signedWidth(m, Column::Time), 700);
    EXPECT_EQ(signedWidth(m, Column::Description), -1800);
    EXPECT_EQ(signedWidth(m, Column::Food), 2400);
    EXPECT_EQ(signedWidth(m, Column::Quantity), 800) << "food and quantity are shown whatever was stored";
    EXPECT_EQ(signedWidth(m, Column::Freq), 650);
    EXPECT_EQ(signedWidth(m, Column::Note), grid->Screen().ClientWidth() - grid->WidthBeforeNote())
        << "the Note column fills the grid whatever was stored";
    // A shorter array hides the columns it does not reach.
    grid->ApplyColWidths(Variant(numbers({0, 255, 0, 0, 0, 0, 0, 0, 600})));
    EXPECT_EQ(signedWidth(m, Column::Day), 600);
    for (const int32_t col : {Column::Meal, Column::Time, Column::Description, Column::Freq})
        EXPECT_EQ(signedWidth(m, col), -1440) << col;
    EXPECT_TRUE(m.ColHidden(Column::SelectedNutrient));

    // Null leaves the widths as they are.
    grid->ApplyColWidths(Variant::Null());
    EXPECT_EQ(signedWidth(m, Column::Day), 600);
    EXPECT_EQ(signedWidth(m, Column::Meal), -1440);
}

// Element 0 stays empty and element 17 holds the Note, so column 17 is left out of both arrays.
// Hidden columns are written with a negative width, the form in which ApplyColWidths reads them
// back as hidden.
TEST_F(FoodItemsView, WidthsAndCaptionsAreStoredForColumnsZeroToSixteen)
{
    GridModel &m = grid->Model();
    grid->SetHeaderText(Column::Meal, QStringLiteral("Occasion"));
    const Variant widths = grid->ColWidthsArray();
    const Variant captions = grid->ColHeadersArray();
    ASSERT_TRUE(widths.IsArray());
    ASSERT_TRUE(captions.IsArray());
    EXPECT_EQ(widths.Array().LBound(), 0);
    EXPECT_EQ(widths.Array().UBound(), 17);
    EXPECT_EQ(captions.Array().UBound(), 17);
    EXPECT_TRUE(widths.Array().At(0).IsEmpty());
    EXPECT_TRUE(captions.Array().At(0).IsEmpty());
    for (int32_t col = 0; col <= Column::Note; ++col) {
        EXPECT_EQ(widths.Array().At(col + 1).ToInt32(), signedWidth(m, col)) << col;
        EXPECT_EQ(captions.Array().At(col + 1).ToString(), m.TextMatrix(0, col)) << col;
    }
    EXPECT_EQ(widths.Array().At(16).ToInt32(), -500) << "Freq is hidden after setup";
    EXPECT_EQ(captions.Array().At(9).ToString(), QStringLiteral("Occasion"));
}

// Elements 1 and 18 stand for columns 0 and 17, whose captions stay empty whatever is stored. An
// empty text does not wipe a caption either, as Description shows. Null changes nothing.
TEST_F(FoodItemsView, StoredCaptionsReplaceThoseTheyHaveAndNeverColumnsZeroOrSeventeen)
{
    VariantArray stored(VarType::Variant, 0, 18);
    stored.Set(1, Variant(QStringLiteral("Zero")));
    stored.Set(8, Variant(QStringLiteral("When")));
    stored.Set(12, Variant(QString())); // Description keeps its caption
    stored.Set(17, Variant(QStringLiteral("Remarks")));
    stored.Set(18, Variant(QStringLiteral("Nutrient")));
    grid->ApplyColHeaders(Variant(stored));
    EXPECT_EQ(grid->HeaderText(0), QString());
    EXPECT_EQ(grid->HeaderText(Column::Day), QStringLiteral("When"));
    EXPECT_EQ(grid->HeaderText(Column::Description), QStringLiteral("Description"));
    EXPECT_EQ(grid->HeaderText(Column::Note), QStringLiteral("Remarks"));
    EXPECT_EQ(grid->HeaderText(Column::SelectedNutrient), QString());
    EXPECT_TRUE(grid->Dirty());

    grid->ApplyColHeaders(Variant::Null());
    EXPECT_EQ(grid->HeaderText(Column::Day), QStringLiteral("When"));
}

// Items 0 to 7 stand for Day, Meal, Time, Description, Food, Quantity, Freq and Note; item 8 is
// never visible here. In style 1 Time is offered only while its column is shown. In style 0 Day,
// Meal, Time and Freq are left out, even with the Time column showing.
TEST_F(FoodItemsView, TheColumnsMenuOffersTheRecordColumnsOnlyInTheRecordLayout)
{
    const struct {
        int32_t style;
        bool timeHidden;
        bool visible[9];
    } cases[] = {
        {1, false, {true, true, true, true, true, true, true, true, false}},
        {1, true, {true, true, false, true, true, true, true, true, false}},
        {0, false, {false, false, false, true, true, true, false, true, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " time hidden " << c.timeHidden);
        grid->setStyle(c.style);
        grid->Model().SetColHidden(Column::Time, c.timeHidden);
        grid->BuildColumnsMenu(Column::Food);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(grid->MenuItem(QStringLiteral("FoodItemsHeaderShowCmd(%1)").arg(i)).visible, c.visible[i])
                << "item " << i;
    }
}

// A check mark means the column is shown. Food, Quantity and Note are checked but disabled, so the
// menu gives no way to hide them. Captions are taken over exactly, with the trailing space of
// "Weight " kept.
TEST_F(FoodItemsView, TheColumnsMenuTakesTheCaptionsAndStatesOfItsColumns)
{
    grid->setStyle(1);
    grid->SetHeaderText(Column::Note, QStringLiteral("Weight "));
    grid->Model().SetColHidden(Column::Meal, true);
    grid->BuildColumnsMenu(Column::Quantity);
    const auto item = [&](int i) { return grid->MenuItem(QStringLiteral("FoodItemsHeaderShowCmd(%1)").arg(i)); };
    const struct {
        QString caption;
        bool enabled, checked;
    } expected[8] = {{"Day", true, true},       {"Meal", true, false},  {"Time", true, false},
                     {"Description", true, true}, {"Food", false, true}, {"Quantity", false, true},
                     {"Freq", true, false},     {"Weight ", false, true}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item(i).caption, expected[i].caption);
        EXPECT_EQ(item(i).enabled, expected[i].enabled);
        EXPECT_EQ(item(i).checked, expected[i].checked);
    }
    // The rename item names the column the menu was built for, here Quantity, and is enabled
    // although that column's own show item is not.
    const GridMenuItem rename = grid->MenuItem(QStringLiteral("FoodItemsHeaderRenameCmd"));
    EXPECT_TRUE(rename.enabled);
    EXPECT_EQ(rename.caption, QStringLiteral("&Rename Quantity Column"));
    for (const char *rowType : {"RowTypeFoods", "RowTypeIngredients", "RowTypeAdditions", "RowTypeSeparator"})
        EXPECT_FALSE(grid->MenuItem(QLatin1String(rowType)).visible) << rowType;

    // These columns have no caption of their own, so there is nothing to rename.
    for (const int32_t col : {0, 6, 17}) {
        grid->BuildColumnsMenu(col);
        EXPECT_FALSE(grid->MenuItem(QStringLiteral("FoodItemsHeaderRenameCmd")).enabled) << col;
    }
}

class ColumnsMenu : public FoodItemsView {
protected:
    void SetUp() override
    {
        FoodItemsView::SetUp();
        grid->SetUndoRecorder(undo);
        grid->setStyle(1);
    }
    std::shared_ptr<RecordingUndo> undo = std::make_shared<RecordingUndo>();
};

TEST_F(ColumnsMenu, HidingTheDayColumnClearsEveryDayNameWithOneUndoStep)
{
    WriteRows(*grid, {GridRow{.day = QStringLiteral("Mon")}, GridRow{.food = QStringLiteral("Toast")},
                      GridRow{.day = QStringLiteral("Tue")}, GridRow{.food = QStringLiteral("Tea")}});
    // Puts a day on the grid's very last row, far below the four rows written, so that clearing
    // only the rows at the top would fail the loop further down.
    grid->Model().SetTextMatrix(grid->RowCount() - 1, Column::Day, QStringLiteral("Sun"));
    grid->SetHeaderText(Column::Day, QStringLiteral("Date"));
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);

    grid->FoodItemsHeaderShowCmd_Click(0);
    // The undo step is named after the current caption, "Date", and not after the default "Day".
    EXPECT_EQ(undo->captions, QStringList{QStringLiteral("Hide Date")});
    EXPECT_TRUE(grid->Model().ColHidden(Column::Day));
    for (int32_t row = 1; row < grid->RowCount(); ++row)
        EXPECT_EQ(grid->Model().TextMatrix(row, Column::Day), QString()) << row;
    EXPECT_EQ(grid->Model().TextMatrix(2, Column::Food), QStringLiteral("Toast"));
    EXPECT_EQ(grid->HeaderText(Column::Day), QStringLiteral("Date")) << "the caption row keeps its text";
    EXPECT_TRUE(grid->Dirty());
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(grid->Model().ColWidth(Column::Note), grid->Screen().ClientWidth() - grid->WidthBeforeNote());
}

// Freq starts hidden at 40, too narrow to be of use once shown, so showing it raises it to 100.
// The Note is then refitted, as Freq now takes room before it.
TEST_F(ColumnsMenu, AColumnShownNarrowerThanAHundredTwipsGetsAHundred)
{
    grid->Model().SetColWidth(Column::Freq, 40);
    grid->FoodItemsHeaderShowCmd_Click(6);
    EXPECT_EQ(undo->captions, QStringList{QStringLiteral("Show Freq")});
    EXPECT_FALSE(grid->Model().ColHidden(Column::Freq));
    EXPECT_EQ(grid->Model().ColWidth(Column::Freq), 100);
    EXPECT_EQ(grid->Model().ColWidth(Column::Note), grid->Screen().ClientWidth() - grid->WidthBeforeNote());

    // The first click has changed the grid, so the flag is reset here; otherwise the last check
    // could not tell whether items 7 and 8 had set it.
    grid->SetDirty(false);
    grid->FoodItemsHeaderShowCmd_Click(7);
    grid->FoodItemsHeaderShowCmd_Click(8);
    EXPECT_EQ(undo->captions.size(), 1) << "items 7 and 8 carry no command";
    EXPECT_FALSE(grid->Dirty());
}

// The cursor starts on a Food cell while the menu is built for Meal. The command must follow the
// column given to BuildColumnsMenu, and so moves the cursor to row 0 of Meal, brings that row into
// view and only then starts the edit.
TEST_F(ColumnsMenu, RenameOpensTheEditorOnTheCaptionOfTheColumnUnderTheMouse)
{
    grid->Model().Select(5, Column::Food, 5, Column::Food);
    grid->BuildColumnsMenu(Column::Meal);
    Recording(*grid).Calls.clear();
    grid->FoodItemsHeaderRenameCmd_Click();
    EXPECT_EQ(grid->Model().Row(), 0);
    EXPECT_EQ(grid->Model().Col(), int32_t(Column::Meal));
    // The cursor's moves commit what was being typed before the editor opens.
    QStringList calls = Recording(*grid).Calls;
    calls.removeAll(QStringLiteral("CommitCellEdit True"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ShowRowsAround 0"), QStringLiteral("BeginCellEdit \"Meal\", False")}));
}

TEST_F(BoundFoodItemsView, TheNutrientColumnIsHiddenAtSetupAndShowsAtTheStoredOrDefaultWidth)
{
    const GridModel &m = view->Model();
    EXPECT_TRUE(m.ColHidden(Column::SelectedNutrient));
    EXPECT_EQ(m.ColWidth(Column::SelectedNutrient), 550);

    // No width stored for this user: the column comes up 750 wide.
    view->setNutrient(CalcTest::Protein);
    for (int tick = 0; tick < 5; ++tick)
        for (ManualGridTimer *timer : manual.timers)
            timer->Advance(250);
    EXPECT_FALSE(m.ColHidden(Column::SelectedNutrient));
    EXPECT_EQ(m.ColWidth(Column::SelectedNutrient), 750);
    EXPECT_EQ(view->HeaderText(Column::SelectedNutrient).isEmpty(), false);
}

} // namespace
} // namespace FoodGridTest

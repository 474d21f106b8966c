// A commit writes the typed text by the rules of its column, under one undo step
// of its own caption, closes the editor and raises Change once; Cancel drops a
// half-typed food or frequency but still closes, and keeps a typed quantity.
#include "EditingFixture.h"

#include "common/SettingsStore.h"
#include "ui/grid/GridModel.h"

namespace FoodGridEditingTest {
namespace {

using namespace CalcTest;

// A food list that offers the same entries whatever is typed: its heading (0),
// then Sugar and Milk of the data source.
class FixedFoodList : public GridFoodList {
protected:
    // The typed filter plays no part here, so a case can pair half-typed text such as "sug" with
    // an entry it picks by number.
    void Search() override
    {
        // The second string of an entry is its food key. The heading carries none, which matches
        // the case that commits entry 0 and expects the typed text with an empty key.
        mEntries = {{QStringLiteral("heading"), QString()}, {QStringLiteral("Sugar"), Sugar},
                    {QStringLiteral("Milk"), Milk}};
        // Each search puts the choice back on Sugar, so a test that wants another entry has to set
        // the index after the search.
        mListIndex = 1;
    }
};

// A measures list whose chosen measure the test sets.
class ChosenMeasureList : public GridMeasuresList {
public:
    // The answer ignores the text in the box, which lets a case combine any amount with any
    // measure, for example "100" with "g".
    QString Measure() const override { return chosen; }
    // Empty means that no measure is chosen; the commit then has only the typed text to go by, as
    // with "100 G", which is stored as "100G".
    QString chosen;
};

// One cell expected after the commit. Row 0 is the caption row, so a changed caption is checked in
// the same way as a data cell.
struct CellText {
    int32_t row;
    int32_t col;
    QString text;
};

// The defaults describe a plain text edit: a "Typing" step, a modified grid, no recalculation, no
// check box and an untouched "LastMeasure". A case names only what differs. Designated
// initialisers must follow the order of declaration, so a new field belongs where the cases can
// still list their fields in order.
struct CommitCase {
    const char *name;
    // The first entry becomes grid row 1. A case may edit below its last entry: "+word" goes into
    // row 2 of a grid with one written row.
    QVector<GridRow> rows;
    // The edited cell and the text in the box when it is committed.
    int32_t row;
    // The column decides which rule applies and whether the test also sets up the food list.
    int32_t col;
    // Given to the editor when it opens and put into its box again before the commit. Blanks
    // around it are deliberate, since some columns trim them and Note keeps them.
    QString typed;
    // The food list's chosen entry (0 its heading) and the measures list's choice.
    int32_t foodEntry = 1;
    // Put into the measures list for each case, whatever the column. With an empty amount the
    // measure alone becomes the quantity, as "100%" does.
    QString measure{};
    // Handed to the commit as it is. It does not mean that nothing is written: a cancelled
    // quantity "2" with the measure "g" is still stored as "2g", and a cancelled note is stored
    // too.
    bool cancel = false;
    // What the grid then holds.
    QVector<CellText> after{};
    // The undo step saved ("" for none), whether a recalculation was asked for
    // and whether the grid is marked modified.
    QString step = QStringLiteral("Typing");
    // Compared with the state of the recalculation timer right after the commit, so it tells that
    // a recalculation was requested, not that one ran.
    bool recalc = false;
    // False only in the cancelled cases that leave their cell as it was; these save no undo step
    // either.
    bool modified = true;
    // The Quantity cell's check box of the edited row.
    int16_t check = GridCodes::NoCheckbox;
    // "LastMeasure" after the commit; it was "before".
    QString lastMeasure = QStringLiteral("before");
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as CommitCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const CommitCase &c, std::ostream *os)
{
    *os << c.name;
}

// Must stay above kCases: objects with static storage in one source file are initialised in the
// order of their definition, and the cases copy this string while they are being built.
const QString kFoodRowQty = QStringLiteral("1 cup");

// Some results traced. Time "8:00" typed on Milk in row 1 inserts a row, so the time stands in row
// 1 and Milk in row 2. A meal typed on Tea in row 2 under Milk leaves row 2 blank, takes row 3 and
// moves Tea to row 4. "2" with "cup" gives "2 cup", but "100" with "g" gives "100g". A quantity
// starting with "=" or "+" ignores the chosen measure and leaves "LastMeasure" at "before".
// Frequency "3" becomes "3W", while "0" and "3D" stay.
const CommitCase kCases[] = {
    {.name = "TimeOnAFoodRowGetsARowOfItsOwnAbove",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .qty = kFoodRowQty, .key = Milk}},
     .row = 1, .col = Column::Time, .typed = QStringLiteral(" 8:00 "),
     .after = {{1, Column::Time, QStringLiteral("8:00")}, {1, Column::Food, QString()},
               {2, Column::Food, QStringLiteral("Milk")}, {2, Column::Quantity, kFoodRowQty}, {2, Column::Time, QString()}},
     .step = QStringLiteral("Time Change"), .recalc = true},
    {.name = "TimeOnAnEmptyRowStaysOnIt",
     .rows = {GridRow{}, GridRow{.food = QStringLiteral("Milk")}},
     .row = 1, .col = Column::Time, .typed = QStringLiteral("9:00"),
     .after = {{1, Column::Time, QStringLiteral("9:00")}, {2, Column::Food, QStringLiteral("Milk")}},
     .step = QStringLiteral("Time Change"), .recalc = true},
    {.name = "DayOnAFoodRowGetsARowOfItsOwnAbove",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Day, .typed = QStringLiteral("Monday"),
     .after = {{1, Column::Day, QStringLiteral("Monday")}, {2, Column::Food, QStringLiteral("Milk")}},
     .step = QStringLiteral("Day Change"), .recalc = true},
    {.name = "AnEmptyDayLeftOnAFoodRowAddsNoRow",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}, GridRow{.food = QStringLiteral("Tea")}},
     .row = 1, .col = Column::Day, .typed = QStringLiteral(" "),
     .after = {{1, Column::Day, QString()}, {1, Column::Food, QStringLiteral("Milk")}, {2, Column::Food, QStringLiteral("Tea")}},
     .step = QStringLiteral("Day Change"), .recalc = true},
    {.name = "MealIsTrimmed",
     .rows = {GridRow{}},
     .row = 1, .col = Column::Meal, .typed = QStringLiteral("  Breakfast "),
     .after = {{1, Column::Meal, QStringLiteral("Breakfast")}},
     .step = QStringLiteral("Meal Change"), .recalc = true},
    {.name = "MealUnderAFoodGetsItsOwnRowAfterABlankOne",
     .rows = {GridRow{.food = QStringLiteral("Milk")}, GridRow{.food = QStringLiteral("Tea")}},
     .row = 2, .col = Column::Meal, .typed = QStringLiteral("Lunch"),
     .after = {{2, Column::Meal, QString()}, {2, Column::Food, QString()}, {3, Column::Meal, QStringLiteral("Lunch")},
               {4, Column::Food, QStringLiteral("Tea")}},
     .step = QStringLiteral("Meal Change"), .recalc = true},
    {.name = "AnIngredientKeepsItsMarker",
     .rows = {GridRow{.food = QStringLiteral("Cake")}, GridRow{.food = QStringLiteral("Flour"), .desc = QStringLiteral("- flour")}},
     .row = 2, .col = Column::Description, .typed = QStringLiteral("sugar"),
     .after = {{2, Column::Description, QStringLiteral("- sugar")}}},
    {.name = "ASignGetsOneBlankAfterIt",
     .rows = {GridRow{.food = QStringLiteral("Bread")}},
     .row = 2, .col = Column::Description, .typed = QStringLiteral("+word"),
     .after = {{2, Column::Description, QStringLiteral("+ word")}}},
    {.name = "AFoodRowsDescriptionIsTrimmed",
     .rows = {GridRow{.food = QStringLiteral("Bread")}},
     .row = 1, .col = Column::Description, .typed = QStringLiteral(" toast "),
     .after = {{1, Column::Description, QStringLiteral("toast")}}},
    {.name = "TheFirstFoodOfTheListGivesItsNameAndKey",
     .rows = {GridRow{}},
     .row = 1, .col = Column::Food, .typed = QStringLiteral("sug"), .foodEntry = 1,
     .after = {{1, Column::Food, QStringLiteral("Sugar")}, {1, Column::FoodKey, Sugar}}},
    {.name = "TheListsHeadingKeepsTheTypedTextWithNoKey",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Food, .typed = QStringLiteral("sugar syrup"), .foodEntry = 0,
     .after = {{1, Column::Food, QStringLiteral("sugar syrup")}, {1, Column::FoodKey, QString()}},
     .recalc = true},
    {.name = "AFoodReplacingAnotherAsksForANewTotal",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .qty = kFoodRowQty, .key = Milk}},
     .row = 1, .col = Column::Food, .typed = QStringLiteral("sug"), .foodEntry = 1,
     .after = {{1, Column::Food, QStringLiteral("Sugar")}, {1, Column::FoodKey, Sugar}},
     .recalc = true},
    {.name = "ACancelledFoodKeepsTheRowAndSavesNoStep",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Food, .typed = QStringLiteral("sugar"), .foodEntry = 1, .cancel = true,
     .after = {{1, Column::Food, QStringLiteral("Milk")}, {1, Column::FoodKey, Milk}},
     .step = QString(), .modified = false},
    {.name = "AnAmountJoinsTheChosenMeasure",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QStringLiteral("2"), .measure = QStringLiteral("cup"),
     .after = {{1, Column::Quantity, QStringLiteral("2 cup")}}, .recalc = true, .lastMeasure = QStringLiteral("cup")},
    {.name = "GramsFollowTheAmountDirectly",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QStringLiteral("100"), .measure = QStringLiteral("g"),
     .after = {{1, Column::Quantity, QStringLiteral("100g")}}, .recalc = true, .lastMeasure = QStringLiteral("g")},
    {.name = "ATypedMeasureServesWhenNoneIsChosen",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QStringLiteral("100 G"),
     .after = {{1, Column::Quantity, QStringLiteral("100G")}}, .recalc = true, .lastMeasure = QString()},
    {.name = "ABlockReferenceIsKeptAndNoMeasureRemembered",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QStringLiteral(" =[lunch] "), .measure = QStringLiteral("cup"),
     .after = {{1, Column::Quantity, QStringLiteral("=[lunch]")}}, .recalc = true},
    {.name = "APlusQuantityIsKeptAsTyped",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QStringLiteral("+2 cup"), .measure = QStringLiteral("g"),
     .after = {{1, Column::Quantity, QStringLiteral("+2 cup")}}, .recalc = true},
    {.name = "AllOfItShowsATickedCheckBox",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QString(), .measure = QStringLiteral("100%"),
     .after = {{1, Column::Quantity, QStringLiteral("100%")}}, .recalc = true, .check = GridCodes::Checked,
     .lastMeasure = QStringLiteral("100%")},
    {.name = "NoneOfItShowsAnUntickedCheckBox",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QString(), .measure = QStringLiteral("0%"),
     .after = {{1, Column::Quantity, QStringLiteral("0%")}}, .recalc = true, .check = GridCodes::Unchecked,
     .lastMeasure = QStringLiteral("0%")},
    {.name = "ATypedPercentageHasNoCheckBox",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QStringLiteral("50%"),
     .after = {{1, Column::Quantity, QStringLiteral("50 %")}}, .recalc = true, .lastMeasure = QString()},
    // Leaving the cell keeps a typed quantity, as Enter stores it.
    {.name = "ACancelledQuantityKeepsWhatWasTyped",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .qty = kFoodRowQty, .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QStringLiteral("2"), .measure = QStringLiteral("g"), .cancel = true,
     .after = {{1, Column::Quantity, QStringLiteral("2g")}}, .recalc = true, .lastMeasure = QStringLiteral("g")},
    {.name = "ACancelledQuantityAsTheCellHoldsItKeepsTheCell",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .qty = kFoodRowQty, .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = kFoodRowQty, .measure = QStringLiteral("g"), .cancel = true,
     .after = {{1, Column::Quantity, kFoodRowQty}}, .step = QString(), .modified = false},
    {.name = "ACancelledEmptiedQuantityKeepsTheCell",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .qty = kFoodRowQty, .key = Milk}},
     .row = 1, .col = Column::Quantity, .typed = QStringLiteral(" "), .measure = QStringLiteral("g"), .cancel = true,
     .after = {{1, Column::Quantity, kFoodRowQty}}, .step = QString(), .modified = false},
    {.name = "APlainFrequencyCountsPerWeek",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Freq, .typed = QStringLiteral("3"),
     .after = {{1, Column::Freq, QStringLiteral("3W")}}, .recalc = true},
    {.name = "ADecimalFrequencyCountsPerWeek",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Freq, .typed = QStringLiteral(" 2.5"),
     .after = {{1, Column::Freq, QStringLiteral("2.5W")}}, .recalc = true},
    {.name = "ANoughtFrequencyStaysNought",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Freq, .typed = QStringLiteral("0"),
     .after = {{1, Column::Freq, QStringLiteral("0")}}, .recalc = true},
    {.name = "AFrequencyWithItsUnitStays",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk}},
     .row = 1, .col = Column::Freq, .typed = QStringLiteral("3D"),
     .after = {{1, Column::Freq, QStringLiteral("3D")}}, .recalc = true},
    {.name = "ACancelledFrequencyKeepsTheCell",
     .rows = {GridRow{.food = QStringLiteral("Milk"), .key = Milk, .freq = QStringLiteral("2D")}},
     .row = 1, .col = Column::Freq, .typed = QStringLiteral("3"), .cancel = true,
     .after = {{1, Column::Freq, QStringLiteral("2D")}}, .step = QString(), .modified = false},
    {.name = "ANoteIsWrittenAsTypedWithItsSeparatorsAsBlanksEvenCancelled",
     .rows = {GridRow{.food = QStringLiteral("Milk")}},
     .row = 1, .col = Column::Note, .typed = QStringLiteral(" a\tb\r\nc "), .cancel = true,
     .after = {{1, Column::Note, QStringLiteral(" a b  c ")}}},
    {.name = "ACaptionIsTrimmed",
     .rows = {},
     .row = 0, .col = Column::Note, .typed = QStringLiteral(" Remarks "),
     .after = {{0, Column::Note, QStringLiteral("Remarks")}}},
};

// Runs each entry of kCases on a grid bound to a document, with both pick lists replaced so that
// the chosen food and measure come from the case and not from the database.
class CommitCases : public BoundEditingGrid, public ::testing::WithParamInterface<CommitCase> {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so this one has to
        // stop by itself before it uses an editor or control that may not be there.
        if (HasFatalFailure())
            return;
        edit().SetFoodList(std::make_shared<FixedFoodList>());
        // The fixture keeps its own pointer to the list, because the test sets the chosen measure
        // after the editor has received it.
        measures = std::make_shared<ChosenMeasureList>();
        edit().SetMeasuresList(measures);
        // A value that no commit here would write tells "left alone" from "emptied": a plain edit
        // must leave "before", while a measure that was only typed must leave an empty text.
        control->SaveUserSetting(QStringLiteral("FIA"), QStringLiteral("LastMeasure"), Variant(QStringLiteral("before")));
    }
    std::shared_ptr<ChosenMeasureList> measures;
};

// The edit is opened and filled first, then the traces of that preparation are removed, and only
// then is the commit made. What is checked afterwards can therefore only come from the commit.
TEST_P(CommitCases, WriteTheColumnByItsRule)
{
    const CommitCase &c = GetParam();
    WriteRows(*view, c.rows);
    Place(c.row, c.col);
    edit().BeginCellEdit(c.typed, false);
    ASSERT_TRUE(edit().IsEditing());
    // Set again after opening, so that the commit reads exactly the text of the case, whatever the
    // opening made of it.
    edit().EditBox().SetText(c.typed);
    if (c.col == Column::Food) {
        edit().FoodList().setVisible(true);
        edit().FoodList().setFilter(c.typed);
        // Has to come after the filter, because a search resets the index to 1 and would turn the
        // heading, entry 0, into Sugar.
        edit().FoodList().setListIndex(c.foodEntry);
    }
    measures->chosen = c.measure;
    // Writing the rows may have marked the grid or asked for a recalculation. Both are cleared
    // here, or the cases that expect neither could fail for the wrong reason.
    view->SetDirty(false);
    view->CancelRefresh();
    // Created after all the preparation, so that it counts only the Change events of the commit.
    ChangeCounter changes(*view);

    edit().CommitCellEdit(c.cancel);

    // Only the cells that the case names are compared; a case about moved rows therefore lists
    // cells of the old and the new row.
    for (const CellText &cell : c.after)
        EXPECT_EQ(cells().TextMatrix(cell.row, cell.col), cell.text) << "row " << cell.row << ", column " << cell.col;
    EXPECT_FALSE(edit().IsEditing()) << "the editor closes";
    EXPECT_FALSE(edit().EditBox().Visible());
    EXPECT_FALSE(edit().FoodList().Visible());
    EXPECT_FALSE(edit().MeasuresList().Visible());
    // Holds for cancelled edits as well: a dropped food writes nothing and still raises Change.
    EXPECT_EQ(changes.count, 1) << "Change once";
    EXPECT_EQ(view->Dirty(), c.modified);
    EXPECT_EQ(view->IsRecalcTimerRunning(), c.recalc) << "a recalculation asked for";
    if (c.step.isEmpty()) {
        EXPECT_EQ(edit().UndoHistory().UndoCount(), 0);
    } else {
        // One step even where a row was inserted before the cell was written, so that a single
        // undo takes back both.
        EXPECT_EQ(edit().UndoHistory().UndoCount(), 1);
        EXPECT_EQ(edit().UndoHistory().UndoCaption(), QStringLiteral("&Undo ") + c.step);
    }
    // The caption row holds no quantity, so the caption case is left out. In the other cases the
    // check also shows that edits outside Quantity add no check box.
    if (c.row > 0) {
        EXPECT_EQ(cells().CellChecked(c.row, Column::Quantity), c.check);
    }
    // The default is empty, so a setting that had vanished would read as "" and fail the cases
    // that expect "before".
    EXPECT_EQ(control->GetUserSetting(QStringLiteral("FIA"), QStringLiteral("LastMeasure"), Variant(QString()),
                                      Win32API::SettingType::Text),
              c.lastMeasure);
}

// The case name becomes part of the test name. GoogleTest wants such names unique and made of
// letters, digits and underscores, which is why they are run-together words.
INSTANTIATE_TEST_SUITE_P(Columns, CommitCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CommitCase> &info) { return std::string(info.param.name); });

// Both rounds edit the same cell and their order matters: "100%" first puts a ticked box there,
// and "2 cup" then has to take it away. The other way round, no removal would be seen.
TEST_F(BoundEditingGrid, WritingAnotherQuantityRemovesTheCheckBox)
{
    auto measures = std::make_shared<ChosenMeasureList>();
    edit().SetMeasuresList(measures);
    WriteRows(*view, {GridRow{.food = QStringLiteral("Milk"), .key = Milk}});
    for (const auto &[measure, check] : {std::pair{QStringLiteral("100%"), GridCodes::Checked},
                                         std::pair{QStringLiteral("cup"), GridCodes::NoCheckbox}}) {
        Place(1, Column::Quantity);
        edit().BeginCellEdit(QString(), false);
        ASSERT_TRUE(edit().IsEditing());
        // With "100%" the box stays empty because the measure is the whole quantity; "cup" needs
        // an amount before it.
        edit().EditBox().SetText(measure == QLatin1String("cup") ? QStringLiteral("2") : QString());
        measures->chosen = measure;
        edit().CommitCellEdit(false);
        EXPECT_EQ(cells().CellChecked(1, Column::Quantity), check) << measure.toStdString();
    }
}

// The flag passed by pointer carries the request in and an answer out. All three edits are
// cancelled, yet the note is written and turns the flag to false; the dropped food and the caption
// leave it true.
TEST_F(EditingGrid, CancelComesBackFalseOnlyAfterADataCellWasWritten)
{
    WriteRows(*grid, {GridRow{.food = QStringLiteral("Milk")}});
    // Row, column and the value of the flag after the commit.
    const std::tuple<int32_t, int32_t, bool> cases[] = {
        {1, Column::Note, false},
        {1, Column::Food, true},
        {0, Column::Note, true},
    };
    for (const auto &[row, col, after] : cases) {
        Place(row, col);
        editor().BeginCellEdit(QStringLiteral("x"), false);
        ASSERT_TRUE(editor().IsEditing());
        // Set again in each round, so that a false left by the note cannot reach the next case.
        bool cancel = true;
        editor().CommitCellEdit(&cancel);
        EXPECT_EQ(cancel, after) << "row " << row << ", column " << col;
        EXPECT_FALSE(editor().IsEditing());
    }
}

// The flag must stay as it was passed in, and there is neither a Change event nor an undo step, so
// callers may commit without first asking whether an edit is open.
TEST_F(EditingGrid, ACommitWithNoOpenEditDoesNothing)
{
    ChangeCounter changes(*grid);
    bool cancel = true;
    editor().CommitCellEdit(&cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(editor().UndoHistory().UndoCount(), 0);
}

// The grid view's mend: a host's read of Dirty commits what is being typed.
TEST_F(BoundEditingGrid, AQuantityBeingTypedSurvivesAReadOfDirty)
{
    WriteRows(*view, {GridRow{.food = QStringLiteral("Milk"), .key = Milk}});
    Place(1, Column::Quantity);
    edit().BeginCellEdit(QStringLiteral("2"), false);
    ASSERT_TRUE(edit().IsEditing());
    // Differs from the "2" that opened the editor, so finding "200" in the cell proves that the
    // text of the box was stored.
    edit().EditBox().SetText(QStringLiteral("200"));
    view->SetDirty(false);

    // The grid was marked unmodified just before, so the answer is true only because the open edit
    // is committed before the state is read.
    EXPECT_TRUE(view->DirtyAfterCommit());
    EXPECT_EQ(view->FoodQty(1), QStringLiteral("200"));
    EXPECT_FALSE(edit().IsEditing());
}

// The insertion has to end the open edit before the rows move; otherwise "cof" could land in the
// new row or over Tea, which moves from row 2 to row 3.
TEST_F(EditingGrid, InsertingARowWithUndoDropsAHalfTypedFoodFirst)
{
    WriteRows(*grid, {GridRow{.food = QStringLiteral("Milk")}, GridRow{.food = QStringLiteral("Tea")}});
    Place(2, Column::Food);
    editor().BeginCellEdit(QStringLiteral("cof"), false);
    ASSERT_TRUE(editor().IsEditing());

    editor().InsertRowWithUndo(-1);

    EXPECT_FALSE(editor().IsEditing());
    EXPECT_EQ(grid->FoodName(2), QString()) << "inserted at the cursor row";
    EXPECT_EQ(grid->FoodName(3), QStringLiteral("Tea")) << "the typed food dropped";
    // The latest step is the insertion, so the dropped food left no step above it.
    EXPECT_EQ(editor().UndoHistory().UndoCaption(), QStringLiteral("&Undo Insert Row"));
    // RowCompositions holds one entry for each grid row, so whatever inserts a row must make both
    // grow together.
    EXPECT_EQ(size_t(grid->RowCount()), grid->RowCompositions.size());
}

} // namespace
} // namespace FoodGridEditingTest

// Enter in the in-cell editor (ProbeFood): the edit is accepted as its column
// asks and the cursor moves on, or the editor stays open for what is missing.
#include "EditingFixture.h"

#include "values/NutValText.h"

namespace FoodGridEditingTest {
namespace {

// A food list whose entries the test gives, after its heading.
class GivenFoodList : public GridFoodList {
public:
    QVector<FoodListEntry> given;

protected:
    // The entries are the same whatever the filter is, so a test can choose one by a fixed index.
    // The heading takes index 0, which moves each given entry up by one: given[0] is ListIndex 1.
    // A search also puts the index back on the heading, which counts as nothing chosen.
    void Search() override
    {
        mEntries = {{QStringLiteral("heading"), QString()}};
        mEntries += given;
        mListIndex = 0;
    }
};

// Returns the measure the test sets, so a quantity case needs no real entries or selection.
class GivenMeasureList : public GridMeasuresList {
public:
    QString Measure() const override { return chosen; }
    QString chosen;
};

// Both lists are replaced by ones the test controls, and the fixture keeps shared pointers to them
// so that a test can still set their contents after the editor has them.
class EnterGrid : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        foods = std::make_shared<GivenFoodList>();
        // The second text is the food key. Only Sugar, at index 1, has one; "Same As Below" at 2
        // and "sweet" at 3 have none, and Enter treats each in its own way.
        foods->given = {{QStringLiteral("Sugar"), QStringLiteral("1001:3")},
                        {QStringLiteral("Same As Below"), QString()},
                        {QStringLiteral("sweet"), QString()}};
        editor().SetFoodList(foods);
        measures = std::make_shared<GivenMeasureList>();
        editor().SetMeasuresList(measures);
    }
    // Opens the editor on the cell with the text in its box.
    void Open(int32_t row, int32_t col, const QString &text)
    {
        Place(row, col);
        editor().BeginCellEdit(text, false);
        ASSERT_TRUE(editor().IsEditing());
        editor().EditBox().SetText(text);
        if (col == Column::Food) {
            // The filter is set here, so a test chooses its index after Open; a later search would
            // put it back to 0.
            editor().FoodList().setVisible(true);
            editor().FoodList().setFilter(text);
        }
    }
    // True means that the edit was not accepted and the editor stays on its cell. IsEditing alone
    // does not tell this, since an accepted edit may open the editor again on another cell.
    bool Enter()
    {
        bool acceptedNothing = false;
        editor().ProbeFood(acceptedNothing);
        return acceptedNothing;
    }
    std::shared_ptr<GivenFoodList> foods;
    std::shared_ptr<GivenMeasureList> measures;
};

TEST_F(EnterGrid, FoodWithNothingChosenMovesDownOneRow)
{
    WriteRows(*grid, {GridRow{}, GridRow{}});
    Open(1, Column::Food, QStringLiteral("zzz"));
    // Index 0 is the heading, so the text typed is stored as it stands and no food is looked up.
    editor().FoodList().setListIndex(0);

    EXPECT_FALSE(Enter());

    EXPECT_EQ(cells().TextMatrix(1, Column::Food), QStringLiteral("zzz"));
    EXPECT_EQ(cells().Row(), 2);
    EXPECT_EQ(cells().Col(), int32_t(Column::Food));
    EXPECT_FALSE(editor().IsEditing());
}

TEST_F(EnterGrid, FoodWithNothingChosenOnTheLastRowAddsTenRows)
{
    const int32_t last = grid->RowCount() - 1;
    Open(last, Column::Food, QString());
    // The list's room below the cell grew the grid: the row is made the last again.
    grid->SetRowCount(last + 1);
    editor().FoodList().setListIndex(0);

    Enter();

    // The grid had last + 1 rows and gains ten. RowCompositions runs beside the rows and has to
    // grow by the same number.
    EXPECT_EQ(grid->RowCount(), last + 11);
    EXPECT_EQ(cells().Row(), last + 1);
    EXPECT_EQ(size_t(grid->RowCount()), grid->RowCompositions.size());
}

TEST_F(EnterGrid, AChosenFoodGoesOnToItsQuantity)
{
    WriteRows(*grid, {GridRow{}});
    Open(1, Column::Food, QStringLiteral("sug"));
    editor().FoodList().setVisible(true);
    editor().FoodList().setListIndex(1);

    EXPECT_FALSE(Enter());

    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Sugar"));
    EXPECT_EQ(grid->foodid(1), QStringLiteral("1001:3"));
    EXPECT_TRUE(editor().IsEditing());
    // This is a new edit: the food's name and key are stored first, and then the editor opens on
    // the quantity of the same row.
    EXPECT_EQ(editor().EditRow(), 1);
    EXPECT_EQ(editor().EditCol(), int32_t(Column::Quantity));
}

TEST_F(EnterGrid, AnotherEntryNarrowsTheSearchAndKeepsTheEditorOpen)
{
    WriteRows(*grid, {GridRow{}});
    Open(1, Column::Food, QStringLiteral("sw"));
    editor().FoodList().setVisible(true);
    // "sweet" has no key, so it serves as a search word. It replaces the typed "sw", with a blank
    // after it for the next word, and the row stays empty.
    editor().FoodList().setListIndex(3);

    EXPECT_TRUE(Enter());

    EXPECT_TRUE(editor().IsEditing());
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("sweet "));
    EXPECT_EQ(grid->FoodName(1), QString());
}

TEST_F(EnterGrid, SameAsBelowReplacesTheRowByTheFoodWithItsParts)
{
    // Row 1 matches the quick-list text of Bread in row 3, whose part "+ butter" follows in row 4.
    // The two copies take the place of row 1, so the rows below move down by one: the copies are
    // rows 1 and 2, the empty row is 3 and the source Bread is 4.
    WriteRows(*grid, {GridRow{.desc = QStringLiteral("toast")}, GridRow{},
                      GridRow{.food = QStringLiteral("Bread"), .qty = QStringLiteral("2 slice"), .desc = QStringLiteral("toast")},
                      GridRow{.food = QStringLiteral("Butter"), .desc = QStringLiteral("+ butter")}});
    Open(1, Column::Food, QStringLiteral("toast"));
    editor().FoodList().setVisible(true);
    editor().FoodList().setListIndex(2);
    const int32_t stepsBefore = editor().UndoHistory().UndoCount();

    Enter();

    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Bread"));
    EXPECT_EQ(grid->FoodQty(1), QStringLiteral("2 slice"));
    EXPECT_EQ(grid->QuickCode(2), QStringLiteral("+ butter"));
    EXPECT_EQ(grid->FoodName(4), QStringLiteral("Bread")) << "the source stays";
    EXPECT_EQ(cells().Col(), int32_t(Column::Quantity));
    // Replacing the row and inserting the part count as one step, so a single undo takes both
    // back.
    EXPECT_EQ(editor().UndoHistory().UndoCount(), stepsBefore + 1);
    EXPECT_EQ(editor().UndoHistory().UndoCaption(), QStringLiteral("&Undo Copy As Above"));
}

TEST_F(EnterGrid, DescriptionMovesDownOneRowAddingRowsAtTheEnd)
{
    const int32_t last = grid->RowCount() - 1;
    Open(last, Column::Description, QStringLiteral("tea"));

    EXPECT_FALSE(Enter());

    EXPECT_EQ(grid->QuickCode(last), QStringLiteral("tea"));
    EXPECT_EQ(grid->RowCount(), last + 11);
    EXPECT_EQ(cells().Row(), last + 1);
    EXPECT_EQ(cells().Col(), int32_t(Column::Description));
}

struct QuantityEnterCase {
    const char *name;
    QString typed;
    QString measure;
    // The editor stays open with this text (caret at caretAt), or closes having
    // stored it.
    bool staysOpen;
    QString text;
    int32_t caretAt = -1;
    // The question the measures list then shows ("" when not asked).
    QString prompt{};
};

TEST_F(EnterGrid, QuantityAsksForWhatIsMissingOrCommits)
{
    // A measure ending in three dots or in the ellipsis character loses them for a blank, with the
    // caret behind it: "1 1/2 slice " puts it at 12. A plain measure without an amount puts the
    // caret at 0 instead, where the amount belongs. "DK" needs no measure and commits.
    const QuantityEnterCase cases[] = {
        {"AMeasureNeedingAnAmount", QStringLiteral("2"), QStringLiteral("slice..."), true, QStringLiteral("2 slice "), 8},
        {"AnEllipsisCharacter", QString(), QStringLiteral("bowl\u2026"), true, QStringLiteral("bowl "), 5},
        {"AMeasureWithoutAnAmount", QString(), QStringLiteral("cup"), true, QStringLiteral("cup "), 0,
         QStringLiteral("How many did you have?")},
        {"AnAmountWithoutAMeasure", QStringLiteral("2"), QString(), true, QStringLiteral("2")},
        {"AnAmountAndAMeasure", QStringLiteral("2"), QStringLiteral("cup"), false, QStringLiteral("2 cup")},
        {"AMixedNumberBeforeAMeasureNeedingAnAmount", QStringLiteral("1 1/2"), QStringLiteral("slice..."), true,
         QStringLiteral("1 1/2 slice "), 12},
        {"AMixedNumberAndAMeasure", QStringLiteral("1 1/2"), QStringLiteral("cup (8 fl oz)"), false,
         QStringLiteral("1 1/2 cup (8 fl oz)")},
        {"NotKnown", QStringLiteral("DK"), QString(), false, QStringLiteral("DK")},
    };
    for (const QuantityEnterCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The row is written anew for each case, so a quantity committed by the one before cannot
        // pass for this one's.
        WriteRows(*grid, {GridRow{.food = QStringLiteral("Milk"), .key = QStringLiteral("1001:2")}});
        Open(1, Column::Quantity, c.typed);
        measures->chosen = c.measure;

        EXPECT_EQ(Enter(), c.staysOpen);

        EXPECT_EQ(editor().IsEditing(), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(editor().EditBox().Text(), c.text);
            if (c.caretAt >= 0) {
                EXPECT_EQ(editor().EditBox().SelStart(), c.caretAt);
            }
            if (!c.prompt.isEmpty()) {
                EXPECT_EQ(editor().MeasuresList().Prompt(), c.prompt);
            }
            // While the editor stays open the completed text is only in the box; the cell must not
            // have it yet.
            EXPECT_EQ(grid->FoodQty(1), QString());
            editor().CloseCellPopups();
        } else {
            EXPECT_EQ(grid->FoodQty(1), c.text);
            EXPECT_EQ(cells().Col(), int32_t(Column::Freq)) << "on to the next visible column";
        }
    }
}

TEST_F(EnterGrid, AQuantityTypedWholeWithItsMeasureCommitsWithTheProgramsOwnList)
{
    // The list the program installs: the typed measure is the one chosen.
    editor().SetMeasuresList(std::make_shared<GridMeasuresList>());
    const struct {
        const char *typed;
        bool commits;
    } cases[] = {{"200g", true},      {"200 G", true},   {"2 cup", true}, {"2 cu", false},
                 {"200", false},      {"1 1/2 cup", true}, {"1 1/2", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        WriteRows(*grid, {GridRow{.food = QStringLiteral("Milk"), .key = QStringLiteral("1001:2")}});
        Open(1, Column::Quantity, QString());
        editor().MeasuresList().setVisible(true);
        editor().EditBox().SetText(QString::fromLatin1(c.typed));
        // As the box's change handler passes the measure on.
        editor().MeasuresList().setFilter(CalcFunctions::ReadTypedQuantity(QString::fromLatin1(c.typed)).measure);

        EXPECT_EQ(Enter(), !c.commits);
        if (c.commits)
            EXPECT_FALSE(grid->FoodQty(1).isEmpty()) << grid->FoodQty(1).toStdString();
        else
            EXPECT_EQ(grid->FoodQty(1), QString());
        editor().CloseCellPopups();
        // An edit still open is ended before the next case writes its rows. This comes after the
        // check on the quantity, which the commit could change.
        if (editor().IsEditing())
            editor().CommitCellEdit(true);
    }
}

TEST_F(EnterGrid, TheCalendarsDateFillsAnEmptyDay)
{
    WriteRows(*grid, {GridRow{}, GridRow{}});
    Open(1, Column::Day, QString());
    editor().Calendar().setVisible(true);
    // The box is empty, so the date can only come from the calendar. The expected text is made by
    // MediumDate, which keeps the date's format out of this test.
    editor().Calendar().setValue(QDate(2024, 3, 2));

    EXPECT_FALSE(Enter());

    EXPECT_EQ(grid->dayname(1), FoodItemsGridEditor::MediumDate(QDate(2024, 3, 2)));
    EXPECT_FALSE(editor().Calendar().Visible());
}

TEST_F(EnterGrid, AFoodCellLeftWithoutItsFoodOpensAgain)
{
    WriteRows(*grid, {GridRow{.food = QStringLiteral("Milk"), .key = QStringLiteral("1001:2")},
                      GridRow{.food = QStringLiteral("Tea")}});
    // Row 1 is complete, so the editor goes on to row 2, whose Tea was written without a key.
    // Enter returns false because "2D" was accepted, although an editor is open afterwards.
    Open(1, Column::Freq, QStringLiteral("2D"));

    EXPECT_FALSE(Enter());

    EXPECT_EQ(grid->FoodFreq(1), QStringLiteral("2D"));
    EXPECT_TRUE(editor().IsEditing()) << "Tea has no food key";
    EXPECT_EQ(editor().EditRow(), 2);
    EXPECT_EQ(editor().EditCol(), int32_t(Column::Food));
}

} // namespace
} // namespace FoodGridEditingTest

// The grid's rows in the document's "Foods" value and back: the used rows under
// the caption row, one element a row split at TAB alone (a line break inside a
// text never starts a row), the old layout's conversion, the spare rows and the
// cursor after a load, and the unsaved-changes flag the host reads.
#include "FoodGridFixture.h"
#include "StoredRowsSupport.h"
#include "GridColumnsSupport.h"

#include "common/CxError.h"
#include "document/DocumentClass.h"
#include "nutrients/composition/Composition.h"

#include <map>

namespace FoodGridTest {
namespace {

using CalcTest::Flour;
using CalcTest::Milk;

// Reads the array from LBound to UBound rather than from 0, so index i of the result is element i
// for a value whose lower bound is 0. The value must hold an array; the tests below that pass
// something else to LoadRows don't use this helper.
QStringList elementsOf(const Variant &value)
{
    QStringList texts;
    for (int32_t i = value.Array().LBound(); i <= value.Array().UBound(); ++i)
        texts << value.Array().At(i).ToString();
    return texts;
}

// A row is stored as 16 fields for columns 2 to 17, so an empty one is the 15 TABs between them.
const QString kEmptyRow(15, QLatin1Char('\t'));

// Element 0 is the layout, element 1 the caption row, and grid row r lands in element r + 1. Toast
// in row 3 is therefore element 4, and the empty rows 1 and 2 are stored as well, because a row's
// number is known by its place in the array alone.
TEST_F(FoodItemsView, TheUsedRowsAreStoredUnderTheCaptionRow)
{
    GridModel &m = grid->Model();
    m.SetTextMatrix(3, Column::Food, QStringLiteral("Toast"));
    // Text in column 17 or in columns 2 to 6 alone does not make a row used.
    m.SetTextMatrix(5, Column::FoodKey, QStringLiteral("1001:1"));
    m.SetTextMatrix(6, Column::SelectedNutrient, QStringLiteral("12"));

    const Variant foods = grid->FoodsValue();
    ASSERT_TRUE(foods.IsArray());
    EXPECT_EQ(foods.Array().LBound(), 0);
    // If rows 5 or 6 counted as used, the upper bound would be 6 or 7.
    EXPECT_EQ(foods.Array().UBound(), 4);
    const QStringList elements = elementsOf(foods);
    EXPECT_EQ(elements[0], QString()) << "the current layout";
    // Day is the sixth field because field n holds column n + 1: columns 2 to 6 come first and
    // have no caption. The TAB at the end belongs to the empty caption of column 17.
    EXPECT_EQ(elements[1], QStringLiteral("\t\t\t\t\tDay\tMeal\tTime\t\tDescription\tFood\tQuantity\t\tFreq\tNote\t"));
    EXPECT_EQ(elements[2], kEmptyRow);
    EXPECT_EQ(elements[3], kEmptyRow);
    EXPECT_EQ(elements[4], storedRow({{Column::Food, QStringLiteral("Toast")}}));
}

TEST_F(FoodItemsView, ALoadGivesFiftySpareRowsAndPutsTheCursorOnRowOne)
{
    // Row 200 lies past the 54 rows the load leaves, so this text must be gone afterwards.
    grid->Model().SetTextMatrix(200, Column::Food, QStringLiteral("left over"));
    // Row 2 receives Jam, whose compound flag is FALSE. The load has to take this bold off again,
    // not merely set bold where the flag is TRUE.
    grid->Model().SetCellFontBold(2, Column::Food, true);
    const int16_t redraw = grid->Model().Redraw();
    // Three kinds of caption in one row: Meal begins with [, Food has a text of its own, and the
    // others are empty.
    const QString header = storedRow({{Column::Meal, QStringLiteral("[old")}, {Column::Food, QStringLiteral("Item")}});
    grid->LoadRows(foodsValue({QString(), header,
                               storedRow({{Column::Food, QStringLiteral("Toast")}, {Column::CompoundFlag, "true"}}),
                               storedRow({{Column::Food, QStringLiteral("Jam")}, {Column::CompoundFlag, "FALSE"}}),
                               storedRow({{Column::Food, QStringLiteral("Tea")}, {Column::Quantity, "1 cup"}})}));
    const GridModel &m = grid->Model();
    // One caption row, three loaded rows and 50 spare ones: 1 + 3 + 50 = 54.
    EXPECT_EQ(m.Rows(), 54);
    // RowCompositions is indexed by grid row, caption row included, so its size has to follow the
    // row count whenever that changes.
    EXPECT_EQ(grid->RowCompositions.size(), size_t(54));
    EXPECT_EQ(m.Row(), 1);
    EXPECT_EQ(m.Col(), int32_t(Column::Day)) << "the first shown column";
    EXPECT_EQ(m.TextMatrix(1, Column::Food), QStringLiteral("Toast"));
    EXPECT_EQ(m.TextMatrix(3, Column::Quantity), QStringLiteral("1 cup"));
    EXPECT_TRUE(m.CellFontBold(1, Column::Food)) << "TRUE in any case shows the food in bold";
    EXPECT_FALSE(m.CellFontBold(2, Column::Food));
    EXPECT_EQ(grid->HeaderText(Column::Meal), QStringLiteral("Meal")) << "a caption beginning with [ is replaced";
    EXPECT_EQ(grid->HeaderText(Column::Description), QStringLiteral("Description")) << "an empty one too";
    EXPECT_EQ(grid->HeaderText(Column::Food), QStringLiteral("Item"));
    // The nutrient column has no standard caption to fall back on, so an empty one stays empty.
    EXPECT_EQ(grid->HeaderText(Column::SelectedNutrient), QString());
    for (int32_t row = 4; row < m.Rows(); ++row)
        ASSERT_TRUE(grid->RowIsEmpty3(row)) << row;
    // The load raises this count while it writes cells. It must be back at 0, or later moves and
    // edits would go on being taken for the grid's own.
    EXPECT_EQ(grid->ChangeSuppressCount, 0);
    EXPECT_EQ(m.Redraw(), redraw) << "redraw back as it was";
}

TEST_F(FoodItemsView, AValueThatIsNoArrayLoadsAnEmptyGridOfFiftyRows)
{
    for (const Variant &value : {Variant::Null(), Variant(), Variant(QStringLiteral("Toast"))}) {
        // Put back on each pass, so that each of the three values has to clear the grid by itself.
        grid->Model().SetTextMatrix(3, Column::Food, QStringLiteral("Toast"));
        grid->LoadRows(value);
        // Here 50 is the whole count with the caption row in it, unlike the 50 spare rows added
        // under loaded ones.
        EXPECT_EQ(grid->Model().Rows(), 50);
        // UsedRowCount counts the caption row, so an empty grid gives 1.
        EXPECT_EQ(grid->UsedRowCount(), 1);
        EXPECT_EQ(grid->HeaderText(Column::Quantity), QStringLiteral("Quantity"));
    }
}

TEST_F(FoodItemsView, EachElementIsOneRowSplitAtTabAlone)
{
    // A note with line breaks in it, and one with a TAB as well: the rows below
    // stay where they are, and fields beyond column 17 are dropped.
    QString crisp = storedRow({{Column::Food, QStringLiteral("Toast")}, {Column::Note, QStringLiteral("crisp\rbrown\nedges")}});
    // The TAB inside the note makes one field more: "thick" stays in Note and the rest moves on to
    // column 17. The row's own last field and the two appended below then fall past the end.
    QString tabbed = storedRow({{Column::Food, QStringLiteral("Jam")}, {Column::Note, QStringLiteral("thick\tand\r\nsweet")}});
    tabbed += QStringLiteral("\tbeyond\tthe grid");
    const QString tea = storedRow({{Column::Food, QStringLiteral("Tea")}});
    grid->LoadRows(foodsValue({QString(), storedRow({}), crisp, tabbed, tea}));

    const GridModel &m = grid->Model();
    // 1 + 3 + 50 again; a row started at a line break would make this number larger.
    EXPECT_EQ(m.Rows(), 54);
    EXPECT_EQ(m.TextMatrix(1, Column::Food), QStringLiteral("Toast"));
    EXPECT_EQ(m.TextMatrix(1, Column::Note), QStringLiteral("crisp brown edges"));
    EXPECT_EQ(m.TextMatrix(2, Column::Food), QStringLiteral("Jam"));
    EXPECT_EQ(m.TextMatrix(2, Column::Note), QStringLiteral("thick"));
    // CR and LF are replaced one by one, hence two blanks between the words.
    EXPECT_EQ(m.TextMatrix(2, Column::SelectedNutrient), QStringLiteral("and  sweet"));
    EXPECT_EQ(m.TextMatrix(3, Column::Food), QStringLiteral("Tea"));
    EXPECT_EQ(grid->UsedRowCount(), 4);

    const QStringList stored = elementsOf(grid->FoodsValue());
    // The layout, the caption row and three rows.
    ASSERT_EQ(stored.size(), 5);
    for (int i = 1; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        // Starting at 1 skips the layout element, which is no row. Sixteen fields mean 15 TABs, so
        // the text taken from a cell has added none.
        EXPECT_EQ(stored[i].split(QLatin1Char('\t')).size(), 16);
        EXPECT_FALSE(stored[i].contains(QLatin1Char('\r')) || stored[i].contains(QLatin1Char('\n')));
    }
    EXPECT_EQ(stored[2], storedRow({{Column::Food, QStringLiteral("Toast")}, {Column::Note, QStringLiteral("crisp brown edges")}}));
    EXPECT_EQ(stored[4], tea);
}

TEST_F(FoodItemsView, StoringWritesCellTextsWithoutSeparators)
{
    // Text set straight into a cell doesn't pass through the load's clean-up, so storing has to
    // replace the separators itself. A TAB left in would push the following fields one column to
    // the right at the next load.
    grid->Model().SetTextMatrix(1, Column::Note, QStringLiteral("one\ttwo\r\nthree"));
    const QStringList stored = elementsOf(grid->FoodsValue());
    ASSERT_EQ(stored.size(), 3);
    // One blank for the TAB and two for CR and LF. The row is stored at all because a text in Note
    // makes it used.
    EXPECT_EQ(stored[2], storedRow({{Column::Note, QStringLiteral("one two  three")}}));
}

// The "1" in element 0 asks for the conversion. Amount and measure are joined with nothing between
// them, "2" and "cup" giving "2cup". A key from source 1515151819 gets the prefix "1:", a key from
// source 77 is dropped, and both legacy cells end up empty.
TEST_F(FoodItemsView, TheOldLayoutJoinsAmountAndMeasureAndQualifiesTheFoodKey)
{
    const QString header = storedRow({{Column::Quantity, QStringLiteral("Amount")}, {Column::LegacyMeasure, "Unit"}});
    const QString ours = storedRow({{Column::LegacySource, QStringLiteral("1515151819")},
                                    {Column::FoodKey, QStringLiteral("345")},
                                    {Column::Food, QStringLiteral("Milk")},
                                    {Column::Quantity, QStringLiteral("2")},
                                    {Column::LegacyMeasure, QStringLiteral("cup")}});
    const QString other = storedRow({{Column::LegacySource, QStringLiteral("77")},
                                     {Column::FoodKey, QStringLiteral("12")},
                                     {Column::Quantity, QStringLiteral("100 g")}});
    grid->LoadRows(foodsValue({QStringLiteral("1"), header, ours, other}));
    const GridModel &m = grid->Model();
    EXPECT_EQ(m.TextMatrix(1, Column::FoodKey), QStringLiteral("1:345"));
    EXPECT_EQ(m.TextMatrix(1, Column::Quantity), QStringLiteral("2cup"));
    EXPECT_EQ(m.TextMatrix(1, Column::LegacySource), QString());
    EXPECT_EQ(m.TextMatrix(1, Column::LegacyMeasure), QString());
    EXPECT_EQ(m.TextMatrix(2, Column::FoodKey), QString()) << "another data source's key is dropped";
    EXPECT_EQ(m.TextMatrix(2, Column::Quantity), QStringLiteral("100 g"));
    EXPECT_EQ(m.TextMatrix(2, Column::LegacySource), QString());
    // The old caption "Amount" is not kept, though it is neither empty nor begins with [.
    EXPECT_EQ(grid->HeaderText(Column::Quantity), QStringLiteral("Quantity"));

    // The same rows in the current layout stay as they are.
    grid->LoadRows(foodsValue({QString(), header, ours}));
    // The reference m still shows the grid's model after the second load. With no conversion the
    // key has no prefix, and the measure stays in its own column.
    EXPECT_EQ(m.TextMatrix(1, Column::FoodKey), QStringLiteral("345"));
    EXPECT_EQ(m.TextMatrix(1, Column::Quantity), QStringLiteral("2"));
    EXPECT_EQ(m.TextMatrix(1, Column::LegacyMeasure), QStringLiteral("cup"));
}

// LoadRows must refuse before it touches anything: the 250 rows, the text in row 3 and the
// suppress count are the same after the error as before it.
TEST_F(FoodItemsView, AGridInADesignerLoadsNoRows)
{
    grid->Model().SetTextMatrix(3, Column::Food, QStringLiteral("Toast"));
    grid->SetDesignMode(true);
    try {
        grid->LoadRows(foodsValue({QString(), storedRow({})}));
        // Reached only when LoadRows returns normally; without it a missing error would pass
        // unnoticed.
        ADD_FAILURE() << "no error raised";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 382);
    }
    EXPECT_EQ(grid->Model().Rows(), 250);
    EXPECT_EQ(grid->Model().TextMatrix(3, Column::Food), QStringLiteral("Toast"));
    EXPECT_EQ(grid->ChangeSuppressCount, 0);
}

class StoredGrid : public BoundFoodItemsView {
protected:
    void SetUp() override
    {
        BoundFoodItemsView::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so this check keeps
        // the next line from using a view that was never made.
        if (HasFatalFailure())
            return;
        view->SetUndoRecorder(undo);
    }
    // Made with the fixture, before SetUp runs, and shared with the view, so that a test can read
    // the counts the view causes.
    std::shared_ptr<RecordingUndo> undo = std::make_shared<RecordingUndo>();
};

// The properties are set on the control first, because Update reads them from there. With the
// control as its one argument Update loads; with true as the second it stores, as the tests below
// do.
TEST_F(StoredGrid, ALoadFillsRowsAndBoxesAndLeavesTheGridClean)
{
    docControl->setDataProperty(QStringLiteral("Foods"),
                                foodsValue({QString(), QString(),
                                            storedRow({{Column::FoodKey, Flour}, {Column::Food, QStringLiteral("Flour")},
                                                       {Column::Quantity, QStringLiteral("100 g")},
                                                       {Column::CompoundFlag, QStringLiteral("TRUE")}})}));
    docControl->setDataProperty(QStringLiteral("ServeType"), Variant(QStringLiteral("NumServes")));
    docControl->setDataProperty(QStringLiteral("ServeValue"), Variant(4.0f));
    docControl->setDataProperty(QStringLiteral("Icon"), Variant(int16_t(2)));
    // Set on purpose, so that a clean grid afterwards is the work of the load.
    view->SetDirty(true);

    view->Update(docControl);
    EXPECT_FALSE(view->Dirty());
    EXPECT_EQ(view->ChangeSuppressCount, 0);
    // One caption row, one food and 50 spare rows.
    EXPECT_EQ(view->Model().Rows(), 52);
    EXPECT_EQ(view->FoodName(1), QStringLiteral("Flour"));
    EXPECT_EQ(view->HeaderText(Column::Food), QStringLiteral("Food")) << "the store gives back no caption row";
    EXPECT_EQ(view->ServesText(), QStringLiteral("4"));
    // The undo steps belong to the rows that were replaced, so the load drops them, and does so
    // once.
    EXPECT_EQ(undo->clears, 1);
    EXPECT_TRUE(Recording(*view).Calls.isEmpty()) << "a load commits nothing";
    ASSERT_TRUE(view->DocAnalysis());
    EXPECT_EQ(view->DocAnalysis()->doctype(), 2);
    // The load leaves the cursor on row 1, the Flour row with the TRUE flag. The menu item has to
    // follow that row although nobody moved the cursor.
    const GridMenuItem compound = view->MenuItem(QStringLiteral("SetAsCompoundIngredForFoodLabel"));
    EXPECT_TRUE(compound.visible);
    EXPECT_TRUE(compound.checked) << "the cursor row is set as a compound ingredient";
    EXPECT_EQ(size_t(view->Model().Rows()), view->RowCompositions.size());
}

// Both functions read the same flag. DirtyAfterCommit closes the open cell edit first, so a text
// still being typed counts as a change. Dirty2 is asked first because the recorded calls are not
// cleared in between.
TEST_F(StoredGrid, ReadingDirtyCommitsTheOpenEditKeepingWhatIsTyped)
{
    view->SetDirty(true);
    EXPECT_TRUE(view->Dirty2());
    EXPECT_TRUE(Recording(*view).Calls.isEmpty()) << "Dirty2 commits nothing";
    EXPECT_TRUE(view->DirtyAfterCommit());
    EXPECT_EQ(Recording(*view).Calls, QStringList{QStringLiteral("CommitCellEdit False")});
}

TEST_F(StoredGrid, StoringWritesTheRowsColumnsAndBoxesAndCommitsOnlyWhenForced)
{
    WriteRows(*view, {GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("1 cup"), .key = Milk}});
    view->SetHeaderText(Column::Note, QStringLiteral("Remarks"));
    view->SetServesText(QStringLiteral("3"));
    // Filling the rows may have recorded calls of its own; from here on the list holds what Update
    // causes.
    Recording(*view).Calls.clear();
    view->SetDirty(true);

    // The third argument decides about the open edit: false stores the cells as they stand, true
    // commits the edit first. The dirty flag is cleared even without the commit.
    view->Update(docControl, true, false);
    EXPECT_TRUE(Recording(*view).Calls.isEmpty());
    EXPECT_FALSE(view->Dirty());
    EXPECT_EQ(elementsOf(docControl->DataProperty(QStringLiteral("Foods"))), elementsOf(view->FoodsValue()));
    EXPECT_EQ(docControl->DataProperty(QStringLiteral("FoodGridColWidths")), view->ColWidthsArray());
    // The caption of Note is found at index 17 of this array, one above its grid column.
    EXPECT_EQ(docControl->DataProperty(QStringLiteral("FoodGridColNames")).Array().At(17).ToString(),
              QStringLiteral("Remarks"));
    EXPECT_EQ(docControl->DataProperty(QStringLiteral("RecallPass")).ToInt32(), 1) << "no interview: step 1";
    EXPECT_EQ(docControl->DataProperty(QStringLiteral("ServeValue")).ToSingle(), 3.0f);

    view->Update(docControl, true, true);
    EXPECT_EQ(Recording(*view).Calls, QStringList{QStringLiteral("CommitCellEdit False")});
}

// The whole way round: the view writes to the control, the control saves the document, and a
// second grid loads it after it has been opened again.
TEST_F(StoredGrid, RowsWidthsAndCaptionsComeBackFromASavedDocument)
{
    constexpr int32_t kDiet = 60;
    AddDocument(kDiet, {}, {}, 2);
    Reread();
    ASSERT_TRUE(docControl->OpenDoc(kDiet, false));
    view->Update(docControl);
    view->setStyle(1);
    WriteRows(*view, {GridRow{.day = QStringLiteral("Mon")},
                      GridRow{.food = QStringLiteral("Flour"), .qty = QStringLiteral("100 g"), .key = Flour,
                              .desc = QStringLiteral("bread")},
                      GridRow{.food = QStringLiteral("Milk"), .qty = QStringLiteral("1 cup"), .key = Milk,
                              .freq = QStringLiteral("2D")}});
    view->SetColumnVisible(Column::Freq, true, 1000);
    view->setColWidth(Column::Description, 1700);
    view->setColHeader(Column::Meal, QStringLiteral("Occasion"));
    view->setColHeader(Column::Food, QStringLiteral("Ingredient"));
    // Update has to come before Save, since Save writes what the control holds and not what the
    // grid shows.
    view->Update(docControl, true, true);
    bool saved = false;
    docControl->Save(saved, false);
    ASSERT_TRUE(saved);

    // A new grid, so that no text, width or caption can be left over from the one that stored
    // them. Its columns are set up before the load fills them.
    FooditemsArrayCore reloaded(manual.Factory());
    reloaded.SetupColumns();
    reloaded.SetHost(&editor);
    ASSERT_TRUE(docControl->OpenDoc(kDiet, false));
    reloaded.Update(docControl);
    const GridModel &m = reloaded.Model();
    EXPECT_EQ(reloaded.dayname(1), QStringLiteral("Mon"));
    // Finds a row by its food name and gives -1 when there is none. The ASSERTs below stop the
    // test then, before -1 is used as a row number.
    const auto rowOf = [&](const QString &food) {
        for (int32_t row = 1; row < m.Rows(); ++row)
            if (reloaded.FoodName(row) == food)
                return row;
        return -1;
    };
    const int32_t flour = rowOf(QStringLiteral("Flour"));
    const int32_t milk = rowOf(QStringLiteral("Milk"));
    ASSERT_GT(flour, 0);
    // The order of the rows has to survive as well as their contents.
    ASSERT_GT(milk, flour);
    EXPECT_EQ(reloaded.FoodQty(flour), QStringLiteral("100 g"));
    EXPECT_EQ(reloaded.foodid(flour), Flour);
    EXPECT_EQ(reloaded.FoodDescription(flour), QStringLiteral("bread"));
    EXPECT_EQ(reloaded.FoodQty(milk), QStringLiteral("1 cup"));
    EXPECT_EQ(reloaded.foodid(milk), Milk);
    EXPECT_EQ(m.TextMatrix(milk, Column::Freq), QStringLiteral("2D"));
    EXPECT_EQ(m.ColWidth(Column::Description), 1700);
    EXPECT_FALSE(m.ColHidden(Column::Freq));
    EXPECT_EQ(m.ColWidth(Column::Freq), 1000);
    EXPECT_EQ(reloaded.HeaderText(Column::Meal), QStringLiteral("Occasion"));
    EXPECT_EQ(reloaded.HeaderText(Column::Food), QStringLiteral("Ingredient"));
    // Never renamed in this test, so the standard caption is expected beside the two changed ones.
    EXPECT_EQ(reloaded.HeaderText(Column::Quantity), QStringLiteral("Quantity"));
    EXPECT_FALSE(reloaded.Dirty());
}

} // namespace
} // namespace FoodGridTest

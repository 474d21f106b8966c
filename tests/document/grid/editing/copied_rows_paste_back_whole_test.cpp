// Copying and pasting rows through the clipboard's plain text: whole rows come
// back with every field, plain lines become new rows, one value fills a cell,
// blocks refuse what they cannot take, and a clipboard that fails is reported.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

// A clipboard that refuses every text, or one that holds no text.
class EmptyClipboard : public GridClipboard {
public:
    // Both answers agree, so a paste finds nothing whether it asks for the presence of text first
    // or reads it straight away.
    bool HasText() const override { return false; }
    QString Text() const override { return QString(); }
};

// The boxes shown meanwhile, each as one line (wrapping puts CR for a blank).
QStringList PasteMessagesShown()
{
    QStringList texts = ShownMessages();
    for (QString &text : texts)
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return texts;
}

// Columns 4 to 17 of a row, the fields of whole-row text.
QStringList PasteRowFields(GridModel &cells, int32_t row)
{
    QStringList fields;
    // Both ends are included: the first field compared is the food key and the last the selected
    // nutrient.
    for (int32_t col = Column::FoodKey; col <= Column::SelectedNutrient; ++col)
        fields << cells.TextMatrix(row, col);
    return fields;
}

// Puts and reads text through the editor's own clipboard object, so that a test sees just what
// CopyRows wrote and PasteRows will take.
class ClipboardGrid : public EditingGrid {
protected:
    void SetUp() override
    {
        EditingGrid::SetUp();
        grid->setStyle(1);
        ShowEditedColumns(*grid);
    }
    // An ASSERT needs a function that returns void, and its failure leaves only this helper; the
    // calling test runs on with the failure recorded.
    void SetClipboardText(const QString &text)
    {
        QString error;
        ASSERT_TRUE(editor().Clipboard().SetText(text, error));
    }
    QString ClipboardText() { return editor().Clipboard().Text(); }
};

// The two rows fill different fields, down to the last column, so that a field lost or shifted on
// the way through the text shows up in the comparison.
TEST_F(ClipboardGrid, WholeRowsCopiedAndPastedOnOneCellComeBackWithEveryField)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Toast"), QStringLiteral("2 slices"), QStringLiteral("1001:1"),
                              QStringLiteral("Mon"), QStringLiteral("Lunch"), QStringLiteral("2D"),
                              QStringLiteral("toast"), QStringLiteral("12:30 pm"), QStringLiteral("FALSE")},
                      GridRow{QStringLiteral("Butter"), QStringLiteral("10g"), QStringLiteral("77")}});
    cells().SetTextMatrix(1, Column::ProfileID, QStringLiteral("7"));
    cells().SetTextMatrix(1, Column::Weight, QStringLiteral("60"));
    cells().SetTextMatrix(2, Column::Note, QStringLiteral("salted"));
    cells().SetTextMatrix(2, Column::SelectedNutrient, QStringLiteral("8.1"));
    // Read before the copy, so the expected fields come from the source rows and not from the
    // pasted ones.
    const QStringList first = PasteRowFields(cells(), 1);
    const QStringList second = PasteRowFields(cells(), 2);

    // The block from Day to the last column counts as whole rows, so the copy starts with a
    // header; the header is not counted among the two rows.
    Place(1, Column::Day, 2, Column::SelectedNutrient);
    editor().CopyRows();
    EXPECT_TRUE(FooditemsArrayCore::HasClipboardHeader(ClipboardText()));
    EXPECT_EQ(FooditemsArrayCore::ClipboardRowCount(ClipboardText()), 2);

    // For whole rows the cursor's column does not matter: starting on Note, both rows still fill
    // from their first field, in rows 5 and 6, and the cursor stays where it was.
    Place(5, Column::Note);
    editor().PasteRows(true);
    EXPECT_EQ(PasteRowFields(cells(), 5), first);
    EXPECT_EQ(PasteRowFields(cells(), 6), second);
    EXPECT_EQ(cells().Row(), 5);
    EXPECT_EQ(cells().Col(), int32_t(Column::Note));
    EXPECT_EQ(editor().UndoHistory().UndoCaption(), QStringLiteral("&Undo Paste"));
    EXPECT_TRUE(grid->Dirty());
    // At least 20 rows stay free under the used ones.
    EXPECT_GE(grid->RowCount() - grid->UsedRowCount(), 20);

    // One step takes back both pasted rows, and the source rows above remain.
    editor().UndoAction();
    EXPECT_EQ(grid->FoodName(5), QString());
    EXPECT_EQ(grid->FoodName(2), QStringLiteral("Butter"));
}

// One copied row replaces two selected ones. Apple, Pear, Plum, Fig with rows 2 and 3 selected
// becomes Apple, Apple, Fig, so the rows below move up by one.
TEST_F(ClipboardGrid, WholeRowsPastedOverRowsSelectedFromTheLeftReplaceThem)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple")}, GridRow{QStringLiteral("Pear")},
                      GridRow{QStringLiteral("Plum")}, GridRow{QStringLiteral("Fig")}});
    Place(1, Column::Day, 1, Column::SelectedNutrient);
    editor().CopyRows();

    // Either end of the selected rows may hold the cursor.
    struct Case {
        const char *name;
        int32_t cursorRow;
        int32_t endRow;
    };
    for (const Case &c : {Case{"cursor on the top row", 2, 3}, Case{"cursor on the bottom row", 3, 2}}) {
        SCOPED_TRACE(c.name);
        // The first round changed the rows, so each round starts from the same four; the copied
        // text stays on the clipboard.
        WriteRows(*grid, {GridRow{QStringLiteral("Apple")}, GridRow{QStringLiteral("Pear")},
                          GridRow{QStringLiteral("Plum")}, GridRow{QStringLiteral("Fig")}});
        Place(c.cursorRow, Column::ErrorCol, c.endRow, Column::SelectedNutrient);
        editor().PasteRows(true);
        EXPECT_EQ(grid->FoodName(1), QStringLiteral("Apple"));
        EXPECT_EQ(grid->FoodName(2), QStringLiteral("Apple"));
        EXPECT_EQ(grid->FoodName(3), QStringLiteral("Fig"));
        // The cursor ends on the top row of the replaced ones, also when it started on the bottom
        // row.
        EXPECT_EQ(cells().Row(), 2);
    }
}

// A number without a unit is taken as a percentage, so "50" is stored as "50%", while "2 cup"
// already has a unit and stays. The line goes into a new row, which moves Flour from row 1 to row
// 2.
TEST_F(ClipboardGrid, AFoodAndABareNumberOnTheFoodColumnGiveAShareOfTheRecipe)
{
    struct Case {
        const char *clip;
        const char *quantity;
    };
    const Case cases[] = {{"Sugar\t50", "50%"}, {"Sugar\t2 cup", "2 cup"}, {"Sugar\t2.5", "2.5%"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clip);
        WriteRows(*grid, {GridRow{QStringLiteral("Flour"), QStringLiteral("100g")}});
        SetClipboardText(QString::fromLatin1(c.clip));
        Place(1, Column::Food);
        editor().PasteRows(true);
        EXPECT_EQ(grid->FoodName(1), QStringLiteral("Sugar"));
        EXPECT_EQ(grid->FoodQty(1), QString::fromLatin1(c.quantity));
        EXPECT_EQ(grid->FoodName(2), QStringLiteral("Flour"));
    }
}

TEST_F(ClipboardGrid, LinesEndedByCrLfCrOrLfPasteAlike)
{
    // The last text has blanks around it and no closing line end; the outer blanks must go, and a
    // closing line end in the others must not add a third row.
    const char *const clips[] = {"tea\r\ncoffee\r\n", "tea\rcoffee\r", "tea\ncoffee\n", "  tea\ncoffee  "};
    for (const char *clip : clips) {
        SCOPED_TRACE(QString::fromLatin1(clip).toHtmlEscaped().toStdString());
        WriteRows(*grid, {GridRow{QStringLiteral("Milk")}});
        SetClipboardText(QString::fromLatin1(clip));
        Place(1, Column::Note);
        editor().PasteRows(true);
        EXPECT_EQ(grid->FoodNote(1), QStringLiteral("tea"));
        EXPECT_EQ(grid->FoodNote(2), QStringLiteral("coffee"));
        // Two lines make two new rows above the cursor's row, so Milk moves from row 1 to row 3.
        EXPECT_EQ(grid->FoodName(3), QStringLiteral("Milk"));
        // Splitting CR LF at the CR alone would leave an LF at the start of the next cell, so each
        // data cell is searched for one.
        for (int32_t row = 1; row < grid->RowCount(); ++row)
            for (int32_t col = 0; col < cells().Cols(); ++col)
                EXPECT_FALSE(cells().TextMatrix(row, col).contains(QLatin1Char('\n')));
    }
}

TEST_F(ClipboardGrid, LinesPasteOnlyIntoTheColumnsFromDescriptionToNote)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Milk")}});
    grid->SetDirty(false);
    SetClipboardText(QStringLiteral("Monday\rTuesday"));
    // Day lies outside the columns that take lines, so no row is inserted and Milk stays in row 1.
    Place(1, Column::Day);
    editor().PasteRows(true);
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Milk"));
    EXPECT_EQ(grid->dayname(1), QString());
    // Nothing was pasted, yet the paste went through its ending.
    EXPECT_TRUE(grid->Dirty());
}

TEST_F(ClipboardGrid, OneLineWithoutTabFillsTheCursorCellOnly)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Milk"), QStringLiteral("1 cup"), QStringLiteral("1001:2")}});
    // The closing line end does not make this two lines. A single value overwrites the cursor's
    // cell and inserts no row, which is why row 2 stays empty.
    SetClipboardText(QStringLiteral("warm\r\n"));
    Place(1, Column::Note);
    editor().PasteRows(true);
    EXPECT_EQ(grid->FoodNote(1), QStringLiteral("warm"));
    EXPECT_EQ(grid->FoodName(2), QString());

    // Without a database no key is found for a pasted name: the old one goes.
    SetClipboardText(QStringLiteral("Cream"));
    Place(1, Column::Food);
    editor().PasteRows(true);
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Cream"));
    // A key left behind would still stand for Milk while the row reads Cream.
    EXPECT_EQ(grid->foodid(1), QString());
}

// A refusal shows one message and changes no cell, but it comes after the undo step is saved and
// the paste still ends by marking the grid modified.
TEST_F(ClipboardGrid, ABlockRefusesHeaderTextAndWholeRowsAndIsStillModified)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple"), QStringLiteral("1")},
                      GridRow{QStringLiteral("Pear"), QStringLiteral("2")}});
    // Taken over all columns of both rows, so a partial write outside the selected block would be
    // noticed too.
    const QString before = cells().BlockText(1, 0, 2, cells().Cols() - 1);
    struct Case {
        const char *name;
        QString clip;
        int32_t col1;
        int32_t col2;
        QString message;
    };
    // The header is followed by one data line, so the refusal is due to the header and not to
    // missing data.
    const QString header = grid->ClipboardHeader(-1, -1) + QStringLiteral("\r\tx");
    const Case cases[] = {
        {"header text on a free block", header, Column::Description, Column::Quantity,
         QStringLiteral("Cannot paste data with a header into a free selection.")},
        {"header in another case", header.toUpper(), Column::Food, Column::Note,
         QStringLiteral("Cannot paste data with a header into a free selection.")},
        {"a block from Day to Note", QStringLiteral("a\tb"), Column::Day, Column::Note,
         QStringLiteral("Cannot paste over the current selection.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up between rounds; cleared here, the list can be compared with exactly one
        // message.
        GlobalX::ClearRecordedMessages();
        grid->SetDirty(false);
        SetClipboardText(c.clip);
        Place(1, c.col1, 2, c.col2);
        editor().PasteRows(true);
        EXPECT_EQ(PasteMessagesShown(), QStringList{c.message});
        EXPECT_EQ(cells().BlockText(1, 0, 2, cells().Cols() - 1), before);
        EXPECT_TRUE(grid->Dirty());
        EXPECT_EQ(editor().UndoHistory().UndoCaption(), QStringLiteral("&Undo Paste"));
    }
}

// The block of two rows and two columns limits what is taken: "note one", "note two" and the third
// line are dropped. The keys of rows 1 and 2 go with their old names, while Plum below keeps its
// own.
TEST_F(ClipboardGrid, TextPastedOnAFreeBlockFillsItAndDropsTheKeysOfRenamedFoods)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple"), QStringLiteral("1"), QStringLiteral("1001:1")},
                      GridRow{QStringLiteral("Pear"), QStringLiteral("2"), QStringLiteral("1001:2")},
                      GridRow{QStringLiteral("Plum"), QStringLiteral("3"), QStringLiteral("1001:3")}});
    SetClipboardText(QStringLiteral("Fig\t4\tnote one\rDate\t5\tnote two\rextra\t6"));
    Place(1, Column::Food, 2, Column::Quantity);
    editor().PasteRows(true);
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Fig"));
    // In a block the bare number stays as it is; it does not become a percentage as it does when a
    // line is pasted on a single Food cell.
    EXPECT_EQ(grid->FoodQty(1), QStringLiteral("4"));
    EXPECT_EQ(grid->FoodName(2), QStringLiteral("Date"));
    EXPECT_EQ(grid->FoodNote(1), QString());
    EXPECT_EQ(grid->FoodName(3), QStringLiteral("Plum"));
    EXPECT_EQ(grid->foodid(1), QString());
    EXPECT_EQ(grid->foodid(2), QString());
    EXPECT_EQ(grid->foodid(3), QStringLiteral("1001:3"));
}

// While the edit box is shown, the paste goes to its text and not to the grid. "cold" replaces the
// selected "hot", without the line end, and the cursor stands after its four letters. No grid cell
// changes, so no undo step is saved.
TEST_F(ClipboardGrid, OneLineGoesIntoTheOpenEditorAtItsSelection)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Milk")}});
    editor().EditBox().Show(QRect(), EditBoxLook());
    editor().EditBox().SetText(QStringLiteral("hot soup"));
    editor().EditBox().SetSelection(0, 3);
    SetClipboardText(QStringLiteral("cold\r\n"));
    editor().PasteRows(true);
    EXPECT_EQ(editor().EditBox().Text(), QStringLiteral("cold soup"));
    EXPECT_EQ(editor().EditBox().SelStart(), 4);
    EXPECT_FALSE(editor().UndoHistory().IsUndo());
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Milk"));
}

// These pastes stop before the undo step and before the grid is marked, unlike lines that a column
// refuses.
TEST_F(ClipboardGrid, NothingOrOnlyBlanksOnTheClipboardPasteNothing)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Milk")}});
    grid->SetDirty(false);
    Place(1, Column::Note);
    SetClipboardText(QStringLiteral("   \r\n"));
    editor().PasteRows(true);
    // The second half swaps in a clipboard without text; the checks below cover both pastes
    // together.
    editor().SetClipboard(std::make_shared<EmptyClipboard>());
    editor().PasteRows(true);
    EXPECT_FALSE(grid->Dirty());
    EXPECT_FALSE(editor().UndoHistory().IsUndo());
    EXPECT_EQ(grid->FoodName(1), QStringLiteral("Milk"));
}

TEST_F(ClipboardGrid, ACopyTakesTheUsedRowsAndTheBlockUnderItsCaptions)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple"), QStringLiteral("1 cup")},
                      GridRow{QStringLiteral("Pear"), QStringLiteral("2")}});
    struct Case {
        const char *name;
        int32_t row1, col1, row2, col2;
        QString text;
    };
    // The captions of the copied columns only. A copy of one column is written without them.
    const QString captions = grid->ClipboardHeader(Column::Food, Column::Quantity);
    // The block is selected from its bottom right corner and still comes out from the top left.
    // Its caption line ends with CR LF, the rows are parted by CR. A selection in rows 10 to 12,
    // below the two used rows, yields the last used row, Pear.
    const Case cases[] = {
        {"one column", 1, Column::Food, 2, Column::Food, QStringLiteral("Apple\rPear")},
        {"a block", 2, Column::Quantity, 1, Column::Food, captions + QStringLiteral("\r\nApple\t1 cup\rPear\t2")},
        {"below the used rows", 10, Column::Food, 12, Column::Food, QStringLiteral("Pear")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.row1, c.col1, c.row2, c.col2);
        editor().CopyRows();
        EXPECT_EQ(ClipboardText(), c.text);
    }
}

// Three ways of copying lead to the same report, hence three equal messages; the reason in each is
// the one the clipboard gave.
TEST_F(ClipboardGrid, AClipboardThatRefusesTheTextIsReported)
{
    WriteRows(*grid, {GridRow{QStringLiteral("Apple")}});
    editor().SetClipboard(std::make_shared<RefusingClipboard>(QStringLiteral("the clipboard is held by another program")));
    Place(1, Column::Food);
    EXPECT_FALSE(editor().PutTextOnClipboard(QStringLiteral("Apple")));
    editor().CopyRows();
    editor().CopyRowsToClipboard(1, 1);
    const QString expected = QStringLiteral("Unable to copy to clipboard: the clipboard is held by another program");
    EXPECT_EQ(PasteMessagesShown(), QStringList({expected, expected, expected}));
}

// Pasted names find their keys in the bound document's database.
TEST_F(BoundEditingGrid, PastedNamesFindTheirDocumentOrDataSourceFood)
{
    AddCake();
    // The data source's foods are offered for selection.
    database.Execute(QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) "
                                    "VALUES (1001, 'Garden foods', True)"));
    QString error;
    // One line for each outcome: a food of the document gets the key "50", one from the data
    // source gets that source's key, and an unknown name gets none. The bare "2" becomes "2%".
    ASSERT_TRUE(edit().Clipboard().SetText(QStringLiteral("Document 50\t2\rFlour\t100g\rNo such food"), error));
    Place(1, Column::Food);
    edit().PasteRows(true);
    EXPECT_EQ(view->foodid(1), QStringLiteral("50"));
    EXPECT_EQ(view->FoodQty(1), QStringLiteral("2%"));
    EXPECT_EQ(view->foodid(2), CalcTest::Flour);
    EXPECT_EQ(view->foodid(3), QString());

    // A single value takes the other path, filling just the cursor's cell, and must look up its
    // key as well.
    ASSERT_TRUE(edit().Clipboard().SetText(QStringLiteral("Milk"), error));
    Place(5, Column::Food);
    edit().PasteRows(true);
    EXPECT_EQ(view->foodid(5), CalcTest::Milk);
}

} // namespace
} // namespace FoodGridEditingTest

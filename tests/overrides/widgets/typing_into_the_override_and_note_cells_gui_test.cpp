// Typing into the overrides grid as the user does: which cells open an editor,
// what a typed value or note stores (unscaled, the text kept), what Escape,
// Delete and Enter do, which keys the Override cell refuses, and the final
// moisture box.
#include "OverridesPaneFixture.h"

#include "document/widgets/DocumentControl.h"
#include "values/NutVal.h"

#include <QLineEdit>

namespace OverridesTypingTest {
namespace {

using namespace OverridesPaneTest;
using CalcTest::Protein;

// The tests type into the grid's Override and Note cells and into the moisture box, then check the
// cell text against the value or note the pane holds. ClickCell() makes a cell current and Type()
// enters text there, ending with a key such as Escape when one is given. An empty override or
// moisture reads back as -32, which is how the tests tell nothing stored from a stored number.
// Where several cases share one cell, each new entry has to replace the one before.
class Typing : public OverridesTab {};

TEST_F(Typing, OnlyTheOverrideOfAnAmountRowAndTheNoteOfANutrientRowOpenAnEditor)
{
    // A code row appears once it carries an override.
    const int32_t allergen = FirstOfType(2);
    ASSERT_GE(allergen, 0);
    pane()->setNutrientValue(allergen, -1, -2);
    pane()->Refresh2();
    const int32_t protein = RowOf(Protein);
    const int32_t code = RowOf(allergen);
    const int32_t category = FirstCategoryRow();
    // Row 0 is the heading row, so a usable row is above 0.
    ASSERT_GT(protein, 0);
    ASSERT_GT(code, 0);
    ASSERT_GT(category, 0);
    struct Case {
        const char *what;
        int32_t row;
        int32_t col;
        bool opens;
    };
    const Case cases[] = {
        {"amount override", protein, ColOverride, true}, {"amount note", protein, ColNote, true},
        {"code override", code, ColOverride, false},     {"code note", code, ColNote, true},
        {"category override", category, ColOverride, false}, {"category note", category, ColNote, false},
        {"name", protein, ColName, false},               {"unit", protein, NutrientTree::ColUnit, false},
        {"default", protein, ColDefault, false},         {"result", protein, ColResult, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cells()->Select(c.row, c.col, c.row, c.col);
        // EditCell() reports whether an editor opened, which is the answer compared for each kind
        // of cell.
        EXPECT_EQ(grid()->EditCell(), c.opens);
        // An open editor is closed before the next case selects another cell, so that each case
        // starts without one.
        if (grid()->IsEditing())
            grid()->FinishEditing(false);
    }
}

TEST_F(Typing, ATypedValueIsStoredUnscaledAndKeepsItsText)
{
    const int32_t row = RowOf(Protein);
    ASSERT_GT(row, 0);
    ClickCell(row, ColOverride);
    Type(QStringLiteral("12.5"));
    EXPECT_FLOAT_EQ(float(pane()->NutrientValue(Protein, -1)), 12.5f);
    EXPECT_EQ(cells()->TextMatrix(row, ColOverride), QStringLiteral("12.5"));
    EXPECT_TRUE(pane()->Dirty());
    EXPECT_TRUE(doc()->Dirty());

    // Cleared and left: the override goes, the cell stays empty.
    ClickCell(row, ColOverride);
    // F2 opens the editor on the current cell, and its text is then emptied directly.
    QTest::keyClick(grid(), Qt::Key_F2);
    ASSERT_TRUE(grid()->IsEditing());
    grid()->SetEditText(QString());
    // The key goes to the widget with the focus, which is where typing lands while the cell is
    // being edited.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(pane()->NutrientValue(Protein, -1), -32);
    EXPECT_EQ(cells()->TextMatrix(row, ColOverride), QString());
}

TEST_F(Typing, EscapeStoresNothingAndTakesTheBoldOff)
{
    const int32_t row = RowOf(Protein);
    // Set by hand, so that there is a bold for Escape to take off.
    cells()->SetCellFontBold(row, ColOverride, true);
    ClickCell(row, ColOverride);
    Type(QStringLiteral("7"), Qt::Key_Escape);
    EXPECT_EQ(pane()->NutrientValue(Protein, -1), -32);
    EXPECT_FALSE(pane()->Dirty());
    EXPECT_FALSE(cells()->CellFontBold(row, ColOverride));
    EXPECT_EQ(cells()->TextMatrix(row, ColOverride), QString());
}

TEST_F(Typing, TheOverrideCellRefusesLettersAndASecondDecimalSign)
{
    const int32_t row = RowOf(Protein);
    struct Case {
        const char *typed;
        float stored;
    };
    // Refused keys are dropped and the rest is kept: "1x2" loses the x and stores 12, "1.2.5"
    // loses its second point and stores 1.25, "abc4" stores 4.
    for (const Case &c : {Case{"1x2", 12.0f}, Case{"1.2.5", 1.25f}, Case{"abc4", 4.0f}}) {
        SCOPED_TRACE(c.typed);
        ClickCell(row, ColOverride);
        Type(QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(float(pane()->NutrientValue(Protein, -1)), c.stored);
    }
    // The note takes every key.
    ClickCell(row, ColNote);
    Type(QStringLiteral("from label"));
    EXPECT_EQ(pane()->NutrientNote(Protein), QStringLiteral("from label"));
}

TEST_F(Typing, DeleteClearsOneNoteCellButNotABlock)
{
    const int32_t row = RowOf(Protein);
    ClickCell(row, ColNote);
    Type(QStringLiteral("kept"));
    ASSERT_EQ(pane()->NutrientNote(Protein), QStringLiteral("kept"));

    // The selection spans two cells, Override to Note, so Delete must leave the note alone.
    cells()->Select(row, ColOverride, row, ColNote);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(pane()->NutrientNote(Protein), QStringLiteral("kept"));
    EXPECT_EQ(cells()->TextMatrix(row, ColNote), QStringLiteral("kept"));

    // With the Note cell selected by itself, the same key clears both the text and the stored
    // note.
    cells()->Select(row, ColNote, row, ColNote);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(pane()->NutrientNote(Protein), QString());
    EXPECT_EQ(cells()->TextMatrix(row, ColNote), QString());
}

TEST_F(Typing, EnterMovesDownOnceButNotFromTheSecondLastRow)
{
    const int32_t last = cells()->Rows() - 1;
    struct Case {
        int32_t from;
        int32_t to;
    };
    // In a grid of 10 rows last is 9: Enter on row 8 stays on 8 although row 9 lies below, and
    // Enter on 9 stays as well. From the protein row the cursor must move by exactly one.
    for (const Case &c : {Case{RowOf(Protein), RowOf(Protein) + 1}, Case{last - 1, last - 1}, Case{last, last}}) {
        SCOPED_TRACE(c.from);
        grid()->setFocus();
        cells()->Select(c.from, ColNote, c.from, ColNote);
        QTest::keyClick(grid(), Qt::Key_Return);
        EXPECT_EQ(cells()->Row(), c.to);
    }
}

TEST_F(Typing, TheMoistureBoxStoresWhatItShowsAndMinus32WhenEmpty)
{
    QLineEdit *box = pane()->MoistureTB();
    box->setFocus();
    struct Case {
        const char *typed;
        float stored;
    };
    // The order matters for the empty case. It types no key, so clear() by itself has to take the
    // stored 65 to -32.
    for (const Case &c : {Case{"65", 65.0f}, Case{"", -32.0f}, Case{"1x2", 12.0f}}) {
        SCOPED_TRACE(c.typed);
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(doc()->DataProperty(QStringLiteral("Moisture")).ToSingle(), c.stored);
    }
    EXPECT_TRUE(pane()->Dirty());
}

} // namespace
} // namespace OverridesTypingTest

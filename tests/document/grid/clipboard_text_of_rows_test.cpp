// The clipboard text of the grid's rows: whole rows under the fixed line of 15
// names, recognised in any case at the start only; several columns under their
// captions and CR LF; one column alone; counting and stripping pasted text.
#include "FoodGridFixture.h"

namespace FoodGridTest {
namespace {

// Checks the grid's copied text and its parsing against one shared header line. The free-standing
// tests pass literal strings to the static functions that recognise, strip and count, so they need
// no grid. The fixture tests write three rows, copy them, and feed the result back to those same
// functions, which ties what is written to what is read. In both directions CR is the row break
// and TAB the field break, so a line break inside a cell must not survive the copy.
const QString kHeader = QStringLiteral("FoodID\tReserved1\tWeight\tDay\tMeal\tTime\tReserved2\tReserved2\tFood\tAmount\t"
                                       "Reserved3\tFreq\tNote\tReserved4\tReserved5");

// A first column of -1 asks for the fixed line, which is why renaming Food leaves it alone. A real
// column range takes the current captions instead, so the same rename does show up as "Ingredient"
// between Description and Quantity.
TEST_F(FoodItemsView, TheWholeRowHeaderIsTheFixedLineOfFifteenNames)
{
    grid->SetHeaderText(Column::Food, QStringLiteral("Ingredient"));
    EXPECT_EQ(grid->ClipboardHeader(-1, 5), kHeader) << "the captions do not change it";
    EXPECT_EQ(kHeader.split(QLatin1Char('\t')).size(), 15);
    EXPECT_EQ(grid->ClipboardHeader(Column::Description, Column::Quantity), QStringLiteral("Description\tIngredient\tQuantity"));
}

// Stripping takes the header together with the CR behind it, so "1:2" is left without an empty
// first row. Text that is not recognised comes back unchanged: a header after "x" and CR counts as
// data, and so does a line with the last of the 15 names cut off.
TEST(ClipboardText, TheHeaderIsRecognisedInAnyCaseAtTheStartOnly)
{
    const struct {
        const char *what;
        QString text;
        bool has;
        QString stripped;
    } cases[] = {
        {"exact", kHeader + QStringLiteral("\r1:2\tx"), true, QStringLiteral("1:2\tx")},
        {"lower case", kHeader.toLower() + QStringLiteral("\r1:2"), true, QStringLiteral("1:2")},
        {"header alone", kHeader, true, QString()},
        {"after other text", QStringLiteral("x\r") + kHeader, false, QStringLiteral("x\r") + kHeader},
        {"fourteen names", kHeader.section(QLatin1Char('\t'), 0, 13) + QStringLiteral("\r"), false,
         kHeader.section(QLatin1Char('\t'), 0, 13) + QStringLiteral("\r")},
        {"empty", QString(), false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FooditemsArrayCore::HasClipboardHeader(c.text), c.has);
        EXPECT_EQ(FooditemsArrayCore::StripClipboardHeader(c.text), c.stripped);
    }
}

// A closing CR ends the last row and does not open another, so "a, CR, b, CR" would count 2. An
// empty row between two others does count: "a", CR, CR, "b" gives 3.
TEST(ClipboardText, RowCountsLeaveOutTheHeaderAndAnEmptyLastLine)
{
    const QString rows = QStringLiteral("a\tb\rc\td");
    const struct {
        const char *what;
        QString text;
        int32_t count;
    } cases[] = {
        {"two rows", rows, 2},
        {"two rows ending with CR", rows + QStringLiteral("\r"), 2},
        {"under the header", kHeader + QStringLiteral("\r") + rows, 2},
        {"under the header, ending with CR", kHeader + QStringLiteral("\r") + rows + QStringLiteral("\r"), 2},
        {"under the lower-case header", kHeader.toLower() + QStringLiteral("\r") + rows, 2},
        {"an empty row between", QStringLiteral("a\r\rb"), 3},
        {"LF is no row break", QStringLiteral("a\nb"), 1},
        {"empty", QString(), 0},
        {"the header alone", kHeader, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FooditemsArrayCore::ClipboardRowCount(c.text), c.count);
    }
}

class CopiedRows : public FoodItemsView {
protected:
    void SetUp() override
    {
        FoodItemsView::SetUp();
        WriteRows(*grid, {GridRow{.food = QStringLiteral("Toast"), .qty = QStringLiteral("2 slices"),
                                  .key = QStringLiteral("1001:1"), .desc = QStringLiteral("t")},
                          GridRow{.food = QStringLiteral("Jam"), .qty = QStringLiteral("1 tsp"),
                                  .key = QStringLiteral("1001:2"), .meal = QStringLiteral("Breakfast")},
                          GridRow{.food = QStringLiteral("Tea"), .qty = QStringLiteral("1 cup"),
                                  .key = QStringLiteral("1001:3"), .freq = QStringLiteral("2D")}});
        // The CR LF inside this note would read as a row break if it were copied as it stands.
        grid->Model().SetTextMatrix(3, Column::Note, QStringLiteral("strong\r\nno sugar"));
    }
    // Columns 4 to 17 of a row.
    QString fields(int32_t row) const
    {
        // These are the raw cell texts, line breaks included, so a caller comparing them with
        // copied text must replace the breaks itself.
        QStringList texts;
        for (int32_t col = Column::FoodKey; col <= Column::SelectedNutrient; ++col)
            texts << grid->Model().TextMatrix(row, col);
        return texts.join(QLatin1Char('\t'));
    }
};

TEST_F(CopiedRows, WholeRowsAreTheHeaderLineCrAndColumnsFourToSeventeen)
{
    const QString text = grid->WholeRowsText(2, 3);
    // CR LF in the note turns into two spaces, one for each character. That keeps row 3 in one
    // piece, and the count below stays at 2.
    EXPECT_EQ(text, kHeader + QStringLiteral("\r") + fields(2) + QStringLiteral("\r") +
                        fields(3).replace(QStringLiteral("\r\n"), QStringLiteral("  ")));
    // A row has 14 fields under a header of 15 names, so names and fields cannot be paired by
    // position.
    EXPECT_EQ(fields(2).split(QLatin1Char('\t')).size(), 14);
    EXPECT_EQ(FooditemsArrayCore::ClipboardRowCount(text), 2);
    EXPECT_EQ(FooditemsArrayCore::StripClipboardHeader(text).section(QLatin1Char('\r'), 0, 0), fields(2));

    // A selection that reaches below the last used row stops at that row.
    EXPECT_EQ(grid->WholeRowsText(3, 40), grid->WholeRowsText(3, 3));
    EXPECT_EQ(FooditemsArrayCore::ClipboardRowCount(grid->WholeRowsText(1, 200)), 3);
}

TEST_F(CopiedRows, SeveralColumnsGoUnderTheirCaptionsAndOneColumnAlone)
{
    // Only the caption line ends in CR LF; the rows are parted by CR alone, with none after the
    // last. Jam has no description, so its row starts with the TAB.
    EXPECT_EQ(grid->ColumnsText(1, Column::Description, 2, Column::Quantity),
              QStringLiteral("Description\tFood\tQuantity\r\nt\tToast\t2 slices\r\tJam\t1 tsp"));
    EXPECT_EQ(grid->ColumnsText(2, Column::Quantity, 1, Column::Description),
              grid->ColumnsText(1, Column::Description, 2, Column::Quantity))
        << "corners in any order";
    // One column gets no caption line, and the range to row 30 ends at row 3, the last one in use.
    EXPECT_EQ(grid->ColumnsText(1, Column::Food, 30, Column::Food), QStringLiteral("Toast\rJam\rTea"));
}

} // namespace
} // namespace FoodGridTest

// A table is given as a format string, a caption and a body: columns by the
// format's alignment marks, "~" and widths, cells and rows by the table's
// separators, bold and italic by the cell marks and nothing else of RTF; rows
// added with append join the table before them; TableCell reads and changes
// the open table before it is drawn.
#include "reports/surface/PrintSurface.h"

#include <gtest/gtest.h>

using namespace ReportSurface;

namespace {

// The cells come in drawing order, row by row with the caption first if there is one, so tests can
// pick a cell by index. A cell whose text wraps gives one item for each line, so the count equals
// the number of cells only when nothing wraps.
std::vector<PageItem> Cells(const PrintSurface &surface)
{
    std::vector<PageItem> cells;
    for (const KeptPage &page : surface.Pages())
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text && item.role == ItemRole::Cell)
                cells.push_back(item);
    return cells;
}

} // namespace

// A cell's source text and what must become of it, both where it is drawn and in the flow kept for
// the text writers.
struct Mark {
    const char *cell;
    const char *text;
    bool bold;
    bool italic;
};

class TableCellMarks : public testing::TestWithParam<Mark> {};

TEST_P(TableCellMarks, OnlyTheBoldAndItalicMarksAreRead)
{
    PrintSurface surface;
    surface.StartDoc();
    // The empty caption draws no caption row, so the one body cell is the only item. The body
    // needs no closing ";" to count as a row.
    surface.AddTable(QStringLiteral("<3000"), QString(), QString::fromUtf8(GetParam().cell));
    const std::vector<PageItem> cells = Cells(surface);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(cells[0].font.bold, GetParam().bold);
    EXPECT_EQ(cells[0].font.italic, GetParam().italic);
    // Block 0, row 0, cell 0. The flow is checked apart from the drawn item because a mark read
    // for one and not the other would make printed and written reports differ.
    const FlowCell &flow = surface.Flow().at(0).rows.at(0).at(0);
    EXPECT_EQ(flow.text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(flow.bold, GetParam().bold);
    EXPECT_EQ(flow.italic, GetParam().italic);
}

// A mark counts only when its group encloses the whole cell. With an unknown mark, a missing
// closing brace or text behind the brace, the cell is kept letter for letter and nothing is set
// bold or italic.
INSTANTIATE_TEST_SUITE_P(
    Cells, TableCellMarks,
    testing::Values(Mark{"{\\b Monday}", "Monday", true, false}, Mark{"{\\i Lunch}", "Lunch", false, true},
                    Mark{"{\\b\\i Both}", "Both", true, true}, Mark{"Plain", "Plain", false, false},
                    Mark{"{\\ul Under}", "{\\ul Under}", false, false}, Mark{"{\\b open", "{\\b open", false, false},
                    Mark{"{\\b 12.5} g", "{\\b 12.5} g", false, false}));

TEST(TableFormats, EachFormatEntryGivesItsColumnsAlignmentWrappingAndWidth)
{
    PrintSurface surface;
    surface.StartDoc();
    // StartTable holds the drawing back until EndTable, which leaves time to read and change the
    // table in between.
    surface.StartTable();
    // "<" aligns left, ">" right and "^" in the centre; "~" after the mark forbids wrapping, and
    // the number is the width in twips. An entry without a mark, such as 5000, is left-aligned and
    // wraps.
    surface.AddTable(QStringLiteral("<~1800|>1200|^900|5000"), QStringLiteral("Name|Amount|Unit|Note"),
                     QStringLiteral("Apple|150|g|fresh;"));
    EXPECT_EQ(surface.TableCell(TableCellSetting::Cols).toInt(), 4);
    // Rows counts the body alone. The caption is reached as row 0, and body rows and columns start
    // at 1.
    EXPECT_EQ(surface.TableCell(TableCellSetting::Rows).toInt(), 1);
    const struct {
        int32_t col;
        double width;
        QChar align;
        bool noWrap;
    } columns[] = {{1, 1800, u'<', true}, {2, 1200, u'>', false}, {3, 900, u'^', false}, {4, 5000, u'<', false}};
    for (const auto &c : columns) {
        EXPECT_EQ(surface.TableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, c.col).toDouble(), c.width);
        // The alignment is returned as the code of its mark character, so it is turned back into a
        // QChar before it is compared.
        EXPECT_EQ(QChar(char16_t(surface.TableCell(TableCellSetting::ColAlign, PrintSurface::AllRows, c.col).toInt())), c.align);
        EXPECT_EQ(surface.TableCell(TableCellSetting::NoWrap, PrintSurface::AllRows, c.col).toBool(), c.noWrap);
    }
    EXPECT_EQ(surface.TableCell(TableCellSetting::Text, 0, 2).toString(), QStringLiteral("Amount"));
    EXPECT_EQ(surface.TableCell(TableCellSetting::Text, 1, 1).toString(), QStringLiteral("Apple"));
    surface.EndTable();

    const std::vector<PageItem> cells = Cells(surface);
    ASSERT_EQ(cells.size(), 8u);
    const double left = surface.MarginLeft();
    // "150" is right-aligned in its column, "g" centred, "Apple" left.
    const PageItem &amount = cells[5];
    ASSERT_EQ(amount.text, QStringLiteral("150"));
    // The second column runs from 1800 to 3000 past the margin, with its middle at 2400. Text that
    // starts beyond the middle and ends before 3000 can only be right-aligned.
    EXPECT_GT(amount.origin.x(), left + 1800 + 1200 / 2.0);
    EXPECT_LT(amount.origin.x() + amount.width, left + 1800 + 1200);
    const PageItem &unit = cells[6];
    // The third column starts at 1800 + 1200 = 3000 and is 900 wide, so its middle lies 450
    // further on.
    EXPECT_NEAR(unit.origin.x() + unit.width / 2, left + 3000 + 450, 1.0);
    EXPECT_LT(cells[4].origin.x(), left + 200);
}

TEST(TableFormats, TheTableSeparatorsCutCellsAndRowsAndCellsPastTheColumnsAreDropped)
{
    PrintSurface surface;
    surface.StartDoc();
    // The first character separates cells and the second rows; "|" and ";" lose that meaning from
    // here on.
    surface.setTableSep(QStringLiteral("\t\n"));
    // The format is cut at the tab as well, and the ";" left at its end does not spoil the width
    // 1200. The caption begins with a tab, which makes its first cell empty.
    surface.AddTable(QStringLiteral("<~3400\t>~1200;"), QStringLiteral("\tEnergy"),
                     QStringLiteral("{\\b Monday}\t{\\b 8000}\t\nBreakfast\t2000\t\n"));
    ASSERT_EQ(surface.Flow().size(), 1u);
    const FlowBlock &table = surface.Flow()[0];
    EXPECT_EQ(table.widths, (std::vector<double>{3400, 1200}));
    // Each row ends in a tab and so has an empty third cell, which is dropped because the format
    // has two columns. The last line break opens no third row.
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].size(), 2u);
    EXPECT_TRUE(table.rows[0][0].bold);
    EXPECT_TRUE(table.rows[0][1].bold);
    EXPECT_EQ(table.rows[1][0].text, QStringLiteral("Breakfast"));
    EXPECT_FALSE(table.rows[1][1].bold);
    ASSERT_EQ(table.caption.size(), 2u);
    EXPECT_EQ(table.caption[0].text, QString());
    EXPECT_EQ(table.caption[1].text, QStringLiteral("Energy"));
}

TEST(TableFormats, RowsAddedWithAppendJoinTheTableBeforeThem)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setTableBorder(7);
    const QString format = QStringLiteral("<~3400|>~1200;");
    surface.AddTable(format, QStringLiteral("|Energy"), QStringLiteral("Monday|8000;"), QColor(200, 200, 200), QColor(), false);
    // Taken before the append, to show where the next row has to begin.
    const double below = surface.CurrentY();
    // The caption is passed again, as a caller adding rows in a loop would do; with append set it
    // is neither drawn nor counted as a row.
    surface.AddTable(format, QStringLiteral("|Energy"), QStringLiteral("Tuesday|7000;"), QColor(200, 200, 200), QColor(), true);
    ASSERT_EQ(surface.Flow().size(), 1u);
    EXPECT_EQ(surface.Flow()[0].rows.size(), 2u);
    const std::vector<PageItem> cells = Cells(surface);
    const auto captions = std::count_if(cells.begin(), cells.end(),
                                        [](const PageItem &c) { return c.text == QStringLiteral("Energy"); });
    EXPECT_EQ(captions, 1) << "the caption row is not repeated for appended rows";
    // The appended row follows at once, with no paragraph spacing between.
    const auto tuesday = std::find_if(cells.begin(), cells.end(),
                                      [](const PageItem &c) { return c.text == QStringLiteral("Tuesday"); });
    // Stops the test before the iterator is dereferenced if the row was never drawn.
    ASSERT_NE(tuesday, cells.end());
    EXPECT_NEAR(tuesday->top, below + 20, 1e-6);

    // Append is left out here and counts as false, so even the same format opens a second block.
    surface.AddTable(format, QString(), QStringLiteral("Apart|1;"));
    EXPECT_EQ(surface.Flow().size(), 2u) << "without append a new table starts";
}

TEST(TableFormats, WidthsSetBetweenStartTableAndEndTableAreTheWidthsDrawn)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.StartTable();
    surface.AddTable(QStringLiteral("<~1800|>~800"), QStringLiteral("Nutrient|Per serve"),
                     QStringLiteral("Energy|1200 kJ;Protein, total|4.5 g"));
    EXPECT_TRUE(Cells(surface).empty()) << "nothing drawn before EndTable";
    // Fits the columns to their contents: for each one the widest text is sought, first in the
    // caption at row 0 and then in the body rows from 1, with 180 twips added to each text.
    for (int32_t col = 1; col <= surface.TableCell(TableCellSetting::Cols).toInt(); ++col) {
        double widest = surface.TextWidth(surface.TableCell(TableCellSetting::Text, 0, col).toString().trimmed()) + 180;
        for (int32_t row = 1; row <= surface.TableCell(TableCellSetting::Rows).toInt(); ++row)
            widest = std::max(widest, surface.TextWidth(surface.TableCell(TableCellSetting::Text, row, col).toString().trimmed()) + 180);
        // The larger of the two is kept, so a column can grow but never becomes narrower than its
        // format says. The first one stays at 1800, which the checks after EndTable count on.
        const double width = surface.TableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, col).toDouble();
        surface.setTableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, col, std::max(width, widest));
    }
    const double second = surface.TableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, 2).toDouble();
    EXPECT_GT(second, 800) << "\"Per serve\" is wider than 800 twips with its room";
    surface.EndTable();

    const std::vector<PageItem> cells = Cells(surface);
    // Three rows of two cells, caption included. A text broken over two lines would add a seventh
    // item.
    ASSERT_EQ(cells.size(), 6u);
    // The right edge of the table is the margin plus 1800 plus the second width as set, not the
    // 800 of the format.
    for (const PageItem &cell : cells)
        EXPECT_LE(cell.origin.x() + cell.width, surface.MarginLeft() + 1800 + second + 1e-6) << cell.text.toStdString();
    const PageItem &perServe = cells[1];
    EXPECT_GE(perServe.origin.x(), surface.MarginLeft() + 1800) << "one line, in its own column";
}

TEST(TableFormats, AWrappingColumnBreaksItsTextAndANoWrapColumnKeepsOneLine)
{
    PrintSurface surface;
    surface.StartDoc();
    const QString text = QStringLiteral("Sugars, total including lactose");
    // The no-wrap column is wide enough for the text: one wider breaks it too
    // (see the test of long cell texts).
    ASSERT_LT(surface.TextWidth(text), 4000 - 160);
    // Both cells hold the same text, so only the width and the "~" of their columns can make the
    // difference.
    surface.AddTable(QStringLiteral("<900|<~4000"), QString(), text + QLatin1Char('|') + text);
    const std::vector<PageItem> cells = Cells(surface);
    // Items are sorted by where they start: left of 900 past the margin is the first column. More
    // than one there means several lines, and what remains must be a single item.
    const auto inFirst = std::count_if(cells.begin(), cells.end(),
                                       [&](const PageItem &c) { return c.origin.x() < surface.MarginLeft() + 900; });
    EXPECT_GT(inFirst, 1);
    EXPECT_EQ(cells.size() - size_t(inFirst), 1u);
}

// An unusual table and the number of body rows it must still give; the caption is not part of that
// number.
struct OddTable {
    const char *name;
    const char *format;
    const char *header;
    const char *body;
    size_t rows;
};

class OddTables : public testing::TestWithParam<OddTable> {};

TEST_P(OddTables, TextsWithoutTheUsualShapeStillGiveATable)
{
    const OddTable &t = GetParam();
    PrintSurface surface;
    surface.StartDoc();
    surface.setTableBorder(7);
    surface.AddTable(QString::fromUtf8(t.format), QString::fromUtf8(t.header), QString::fromUtf8(t.body));
    // The table was drawn by AddTable without StartTable, yet TableCell still answers for it
    // afterwards.
    EXPECT_EQ(surface.TableCell(TableCellSetting::Rows).toInt(), int32_t(t.rows)) << t.name;
    EXPECT_FALSE(surface.TableCell(TableCellSetting::Text, 99, 99).isValid()) << t.name;
    // Column 42 and row 77 do not exist. Such calls must pass without effect, leaving the row
    // count checked after EndDoc unchanged.
    surface.setTableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, 42, 1000);
    surface.setTableCell(TableCellSetting::FontBold, 77, PrintSurface::AllCols, true);
    surface.EndDoc();
    ASSERT_EQ(surface.Flow().size(), 1u) << t.name;
    EXPECT_EQ(surface.Flow()[0].rows.size(), t.rows) << t.name;
}

// Rows are counted by their separators, empty or not: ";;;" gives 3, and "1|2|3;4|5|6" gives 2
// because the last row needs no ";". An empty body gives 0 but still leaves one table in the flow.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OddTables,
    testing::Values(OddTable{"nothing at all", "", "", "", 0}, OddTable{"separators only", "|||", "", ";;;", 3},
                    OddTable{"no format", "", "a|b|c", "1|2|3;4|5|6", 2},
                    OddTable{"a width without a mark", "5000", "", "Footnote", 1},
                    OddTable{"a zero width column", "<~0|>~1200", "", "hidden|shown", 1},
                    OddTable{"more cells than columns", "<1000", "", "a|b|c|d", 1}));

TEST(TableFormats, TableCellWithoutATableAnswersNothing)
{
    PrintSurface surface;
    // With no table there is not even a count of 0: the answer is an invalid QVariant, which a
    // caller can tell apart from an empty table.
    EXPECT_FALSE(surface.TableCell(TableCellSetting::Rows).isValid());
    surface.setTableCell(TableCellSetting::ColWidth, PrintSurface::AllRows, 1, 100);
    surface.EndTable();
    // Neither setTableCell nor EndTable may open a page when no document was started.
    EXPECT_EQ(surface.PageCount(), 0);
}

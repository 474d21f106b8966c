// A value cell narrower than its text: the pane draws texts right-aligned and
// cut at the cell's left edge, so a text that does not fit is shortened first
// (fewer decimals, then no blanks after the unit) and, when even that is too
// wide, shown as "#" marks; a number never loses its leading digits.
#include "analysis/CellPlan.h"

#include <gtest/gtest.h>

namespace an_amount_wider_than_its_cell_keeps_its_leading_digits {

using namespace AnalysisCells;

// Each character 100 twips wide, a blank 60: "mg" is 200, so a one-letter unit
// is padded with two blanks.
double FakeWidth(const QString &text)
{
    double width = 0;
    for (QChar c : text)
        width += c == QLatin1Char(' ') ? 60 : 100;
    return width;
}

TEST(FittedValueCells, ATextTooWideForItsRoomIsShortenedNeverCut)
{
    struct Case {
        const char *code;
        float value;
        const char *units;
        double room;
        const char *text;
    };
    const Case cases[] = {
        {"N", 150.0f, "g", -1, "150.000 g  "},  // no room given: as it is
        {"N", 150.0f, "g", 980, "150.000 g  "}, // just fits
        {"N", 150.0f, "g", 900, "150.00 g  "},
        {"N", 150.0f, "g", 800, "150.0 g  "},
        {"N", 150.0f, "g", 700, "150 g  "},
        {"N", 150.0f, "g", 500, "150 g"},       // the unit's blanks go last
        {"N", 150.0f, "g", 400, "####"},
        {"N", 150.0f, "g", 50, "#"},            // at least one mark
        {"N", 1234.5f, "mg", 900, "1234.5 mg"},
        {"N", -32.0f, "g", 100, "?"},           // an unknown amount keeps its "?"
        {"UL", 1.2f, "", 300, "###"},
        {"RDI", 0.5f, "", 300, "50%"},
    };
    for (const Case &c : cases) {
        CellInputs in;
        in.code = QString::fromLatin1(c.code);
        in.rowData = Variant(c.value);
        in.units = QString::fromLatin1(c.units);
        in.textWidth = FakeWidth;
        in.textRoom = c.room;
        const CellPlan plan = PlanValueCell(in);
        EXPECT_EQ(plan.text, QString::fromLatin1(c.text)) << c.code << " " << c.value << " in " << c.room;
        if (c.room >= 0) {
            EXPECT_LE(FakeWidth(plan.text), std::max(c.room, 100.0)) << c.code << " " << c.value;
        }
    }
}

} // namespace an_amount_wider_than_its_cell_keeps_its_leading_digits

// A table cell whose text is wider than its column breaks onto more lines, even
// in a column marked "~", so that a long food name or nutrient caption never
// runs over the next column; a text that fits keeps its one line and its place.
#include "reports/surface/PrintSurface.h"

#include <gtest/gtest.h>

using namespace ReportSurface;

namespace {

const QString kLongFood = QStringLiteral("200g Milk,whole,3.25% milkfat,with added vitamin d");

// The cells drawn from the column that starts at left and is width wide.
std::vector<PageItem> CellsOf(const PrintSurface &surface, double left, double width)
{
    std::vector<PageItem> cells;
    for (const KeptPage &page : surface.Pages())
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text && item.role == ItemRole::Cell && item.origin.x() >= left &&
                item.origin.x() < left + width)
                cells.push_back(item);
    return cells;
}

class ALongFoodName : public testing::TestWithParam<double> {};

TEST_P(ALongFoodName, BreaksInsideItsNoWrapCellAndLeavesTheAmountAlone)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setFontSize(GetParam());
    ASSERT_GT(surface.TextWidth(kLongFood), 3400) << "the name is wider than its column";
    ASSERT_LT(surface.TextWidth(kLongFood), 2 * (3400 - 400)) << "and fits in two of its lines";
    surface.AddTable(QStringLiteral("<~3400|>~1200"), QString(),
                     kLongFood + QStringLiteral("|200.00;Egg|50.00"));
    surface.EndDoc();

    const double left = surface.MarginLeft();
    const std::vector<PageItem> names = CellsOf(surface, left, 3400);
    const std::vector<PageItem> amounts = CellsOf(surface, left + 3400, 1200);
    ASSERT_EQ(names.size(), 3u) << "two lines of the long name, one of the short";
    ASSERT_EQ(amounts.size(), 2u);
    EXPECT_EQ(names[0].text + QLatin1Char(' ') + names[1].text, kLongFood) << "broken at a blank";
    EXPECT_GT(names[1].top, names[0].top) << "the second line below the first";
    for (const PageItem &name : names)
        EXPECT_LE(name.origin.x() + name.width, left + 3400) << name.text.toStdString() << " stays in its column";
    EXPECT_EQ(amounts[0].text, QStringLiteral("200.00"));
    EXPECT_EQ(amounts[0].top, names[0].top) << "the amount stands on the row's first line";

    // The short name stays one line, in the row after both lines of the long one.
    EXPECT_EQ(names[2].text, QStringLiteral("Egg"));
    EXPECT_GT(names[2].top, names[1].top + names[1].font.size * 20 * 0.9);
    EXPECT_EQ(amounts[1].top, names[2].top);
}

// Eight points as the report prints, and a size larger.
INSTANTIATE_TEST_SUITE_P(Sizes, ALongFoodName, testing::Values(8.0, 9.0),
                         [](const testing::TestParamInfo<double> &info) {
                             return std::to_string(int(info.param)) + "pt";
                         });

TEST(NoWrapCells, CaptionsWiderThanTheirColumnsBreakAndDoNotOverlap)
{
    PrintSurface surface;
    surface.StartDoc();
    surface.setFontSize(8);
    surface.AddTable(QStringLiteral("<~3400|>~1200|>~1200"), QStringLiteral("|Vitamin B12, added|Fatty acids, total saturated"),
                     QStringLiteral("Egg|0.50|1.20"));
    surface.EndDoc();
    const double left = surface.MarginLeft();
    const std::vector<PageItem> second = CellsOf(surface, left + 3400, 1200);
    const std::vector<PageItem> third = CellsOf(surface, left + 4600, 1200);
    ASSERT_GE(second.size(), 2u);
    ASSERT_GE(third.size(), 2u);
    for (const PageItem &cell : second)
        EXPECT_LE(cell.origin.x() + cell.width, left + 4600) << cell.text.toStdString();
    for (const PageItem &cell : third)
        EXPECT_LE(cell.origin.x() + cell.width, left + 5800) << cell.text.toStdString();
    EXPECT_GT(second.back().top, second.front().top) << "the caption row grows";
    EXPECT_EQ(second.back().text, QStringLiteral("0.50")) << "the body row below the whole caption";
    EXPECT_GT(second.back().top, second[second.size() - 2].top);
}

TEST(NoWrapCells, AWordTooWideForItsColumnIsCutInsideIt)
{
    PrintSurface surface;
    surface.StartDoc();
    const QString word = QStringLiteral("Pteroylmonoglutamicacid");
    surface.AddTable(QStringLiteral("<~900|>~900"), QString(), word + QStringLiteral("|1.0"));
    surface.EndDoc();
    const double left = surface.MarginLeft();
    const std::vector<PageItem> cells = CellsOf(surface, left, 900);
    ASSERT_GE(cells.size(), 2u);
    QString joined;
    for (const PageItem &cell : cells) {
        EXPECT_LE(cell.origin.x() + cell.width, left + 900) << cell.text.toStdString();
        joined += cell.text;
    }
    EXPECT_EQ(joined, word);
}

TEST(NoWrapCells, TextsThatFitDrawWhereTheyDrewBefore)
{
    // A fitting no-wrap cell lays out as an unmarked one: one line, same place.
    auto draw = [](const QString &format) {
        PrintSurface surface;
        surface.StartDoc();
        surface.AddTable(format, QStringLiteral("Food|Energy"), QStringLiteral("Apple, raw|218 kJ;Egg|300 kJ"));
        surface.EndDoc();
        std::vector<std::pair<QString, QPointF>> drawn;
        for (const PageItem &item : surface.Pages().at(0).items)
            if (item.kind == PageItem::Kind::Text)
                drawn.emplace_back(item.text, item.origin);
        return drawn;
    };
    const auto noWrap = draw(QStringLiteral("<~3400|>~1200"));
    EXPECT_EQ(noWrap.size(), 6u);
    EXPECT_EQ(noWrap, draw(QStringLiteral("<3400|>1200")));
}

} // namespace

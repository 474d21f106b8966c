// A standard report of a recipe prints its nutrition panel and its ingredient
// list from the label model the build makes of the recipe: the panel under its
// section heading at the width the panel needs, the ingredients and the
// statement under theirs.
#include "LabelPrintFixture.h"

#include "reports/NutritionPanel.h"
#include "tests/common/PrintQString.h"

using namespace ReportTest;
using ReportSurface::FlowBlock;

// Builds standard reports of a recipe with two ingredients and looks at the result from two sides:
// the first test reads the flow blocks, the second finds the pages on which the items landed. Two
// sections are switched off in the constructor, and the first test relies on the panel then being
// the first table in the flow.
class RecipeReportLabelSections : public LabelPrintTest {
protected:
    RecipeReportLabelSections()
    {
        for (const char *section : {"Analysis Summary", "Allergens"})
            core_.Settings().SavePrintSetting(QStringLiteral("Sections"), QString::fromUtf8(section),
                                              QStringLiteral("False"));
        // Oats come first both by the order of adding and by amount, so the expected "Rolled Oats,
        // Honey" holds whichever of the two decides.
        recipe_.AddIngredient(QStringLiteral("Rolled oats"), 60).AddIngredient(QStringLiteral("Honey"), 40);
    }
    // Keeps the order of the flow, so index 0 is the first table printed.
    std::vector<FlowBlock> tablesOf(const PrintSurface &surface) const
    {
        std::vector<FlowBlock> found;
        for (const FlowBlock &b : surface.Flow())
            if (b.kind == FlowBlock::Kind::Table)
                found.push_back(b);
        return found;
    }
};

TEST_F(RecipeReportLabelSections, ThePanelAndTheIngredientListPrintUnderTheirHeadings)
{
    core_.setReportType(0);
    core_.BuildReport(false, QString(), 0);
    const PrintSurface &a = core_.vsPrinterCtlA();
    QStringList paragraphs;
    for (const FlowBlock &b : a.Flow()) {
        // A paragraph may consist of several runs, so these are joined before the text is
        // compared.
        QString text;
        for (const auto &run : b.runs)
            text += run.text;
        if (b.kind == FlowBlock::Kind::Paragraph && !text.isEmpty())
            paragraphs << text;
    }
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("NUTRITION INFORMATION PANEL"))) << paragraphs.join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("INGREDIENT LIST"))) << paragraphs.join(QLatin1Char('/')).toStdString();
    // indexOf gives -1 for a heading that is missing, which would pass as smaller; the two checks
    // above rule that out.
    EXPECT_LT(paragraphs.indexOf(QStringLiteral("NUTRITION INFORMATION PANEL")),
              paragraphs.indexOf(QStringLiteral("INGREDIENT LIST")));
    bool statement = false;
    for (const QString &p : paragraphs)
        statement = statement || p.startsWith(QStringLiteral("Ingredients: Rolled Oats, Honey"));
    EXPECT_TRUE(statement) << "headed in the statement's case" << paragraphs.join(QLatin1Char('/')).toStdString();

    const std::vector<FlowBlock> tables = tablesOf(a);
    // Guards the index 0 used next.
    ASSERT_GE(tables.size(), 3u);
    EXPECT_EQ(tables[0].rows.at(0).at(0).text, QStringLiteral("NUTRITION INFORMATION"));
    // The width depends on the font, so the separate surface is set to the report's body font
    // first.
    PrintSurface measure;
    measure.setFontName(QStringLiteral("Arial"));
    measure.setFontSize(10);
    EXPECT_EQ(tables[0].widths.at(0), LabelLayout::MeasureNIPWidth(&spec_, core_, measure))
        << "as wide as the panel needs";
    bool ingredientTable = false;
    // The ingredient table is found by its caption, as its place among the tables is not fixed
    // here. A table without a caption must be skipped before caption[0] is read.
    for (const FlowBlock &t : tables)
        ingredientTable = ingredientTable || (!t.caption.empty() && t.caption[0].text == QStringLiteral("Ingredient"));
    EXPECT_TRUE(ingredientTable);
}

// Wherever the description leaves the panel's section on the page, the panel
// stands whole on one page: from its title down to its last nutrient.
TEST_F(RecipeReportLabelSections, ThePanelIsNeverSplitOverAPageBreak)
{
    core_.setReportType(0);
    int split = 0;
    int movedOn = 0;
    // From 20 to 60 lines in steps of 2 makes 21 builds, each starting the panel a little further
    // down.
    for (int lines = 20; lines <= 60; lines += 2) {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("A line of the recipe's description.");
        editor_.description = text.join(QLatin1Char('\n'));
        core_.BuildReport(false, QString(), 0);
        const PrintSurface &a = core_.vsPrinterCtlA();
        // -1 means not found, so a missing title or row stops the test and is not taken for a
        // split.
        int titlePage = -1;
        int headingPage = -1;
        int lastRowPage = -1;
        for (size_t page = 0; page < a.Pages().size(); ++page)
            for (const ReportSurface::PageItem &item : a.Pages()[page].items) {
                if (item.text == QLatin1String("NUTRITION INFORMATION"))
                    titlePage = int(page);
                if (item.text == QLatin1String("NUTRITION INFORMATION PANEL"))
                    headingPage = int(page);
                // A later match overwrites an earlier one, so the last page with such a row
                // counts.
                if (item.text.startsWith(QLatin1String("Sodium")))
                    lastRowPage = int(page);
            }
        ASSERT_GE(titlePage, 0) << lines;
        ASSERT_GE(lastRowPage, 0) << lines;
        if (titlePage != lastRowPage)
            ++split;
        EXPECT_EQ(titlePage, lastRowPage) << "with " << lines << " lines before it";
        EXPECT_EQ(headingPage, titlePage) << "the heading stands over its panel";
        // Adds 1 when the title is past the first page, index 0. If that never happened, no break
        // would have been near the panel and the loop would prove nothing.
        movedOn += titlePage > 0;
    }
    EXPECT_EQ(split, 0);
    EXPECT_GT(movedOn, 0) << "some descriptions push the panel to a later page";
}

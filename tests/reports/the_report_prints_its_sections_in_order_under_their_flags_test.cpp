// The standard report's sections: which print for a recipe and for a diet
// record, in which order, under the stored flags and the panes' captions; the
// yield and serves lines; headings that move to a new page, pink on colour
// devices; the contributions on landscape pages and the page back in portrait.
#include "FoodTablesFixture.h"

#include "common/ProductVariant.h"
#include "document/DocumentClass.h"
#include "reports/ReportSections.h"

#include <gtest/gtest.h>

namespace ReportTest {
namespace {

// Runs the section printer over an editor filled with short texts and three nutrients, and reads
// the sections back from the text drawn. What prints depends on state the fixture sets up first:
// the style and DocType, the pane captions and their visibility, the program name and the stored
// flags. Headings prints, ends the document and keeps the bold texts found in this list, so a test
// that calls it again starts a new document first. Other tests call the yield, serves and heading
// functions directly.
const QStringList kHeadings = {
    QStringLiteral("DESCRIPTION"),      QStringLiteral("INGREDIENTS"),
    QStringLiteral("FOODS"),            QStringLiteral("COMPONENTS"),
    QStringLiteral("METHOD"),           QStringLiteral("NOTES"),
    QStringLiteral("ANALYSIS SUMMARY"), QStringLiteral("ALLERGENS"),
    QStringLiteral("NUTRITION INFORMATION PANEL"), QStringLiteral("INGREDIENT LIST"),
    QStringLiteral("FOOD LIST"),        QStringLiteral("CONTRIBUTIONS BY DAY/MEAL"),
    QStringLiteral("CONTRIBUTIONS BY FOOD")};

// Holds the recipe or diet record to be printed and the helpers that vary it. The program name is
// state shared beyond one test, so it is remembered on construction, before SetUp changes it, and
// put back in TearDown.
class ReportSections : public FoodTablesTest {
protected:
    void SetUp() override
    {
        FoodTablesTest::SetUp();
        ListNutrients(3);
        editor_.description = QStringLiteral("A light lunch");
        editor_.method = QStringLiteral("Mix well");
        editor_.notes = QStringLiteral("Keeps a day");
        // Captions and visibility are matched by index: 1 is the ingredients pane, which the tests
        // rename or hide, and 3 to 5 are unnamed and hidden. The two lists must keep the same
        // length and order.
        editor_.tabNames = {QStringLiteral("Analysis"), QStringLiteral("Ingredients"), QStringLiteral("Method"),
                            QString(), QString(), QString(), QStringLiteral("Description"),
                            QStringLiteral("Notes")};
        editor_.tabVisible = {true, true, true, false, false, false, true, true};
        MainModule::SetProgramName(QStringLiteral("cibolux"));
    }
    void TearDown() override
    {
        MainModule::SetProgramName(previousName_);
        FoodTablesTest::TearDown();
    }
    // Sets the editor's style and the document's DocType together, since both say what kind of
    // document it is, and renames pane 1, whose caption becomes the heading FOODS.
    void MakeRecord()
    {
        editor_.style = 2;
        editor_.tabNames[1] = QStringLiteral("Foods");
        editor_.document->setDataProperty(QStringLiteral("DocType"), Variant(2));
    }
    // Leaves the caption of pane 1 alone, so a recipe made after a record in the same test would
    // still be headed FOODS; the cases below therefore put the recipe first.
    void MakeRecipe()
    {
        editor_.style = 1;
        editor_.document->setDataProperty(QStringLiteral("DocType"), Variant(1));
    }
    // Flags are stored as the words True and False under the section's name, not as numbers.
    void Flag(const QString &name, bool on)
    {
        core_.Settings().SavePrintSetting(QStringLiteral("Sections"), name,
                                          on ? QStringLiteral("True") : QStringLiteral("False"));
    }
    // The whole trimmed text must equal a known heading and be bold, so body text that merely
    // contains such a word is not counted. The order found is the order drawn.
    QStringList Headings()
    {
        PrintReportSections(core_, surface());
        surface().EndDoc();
        QStringList found;
        for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(surface().Pages()))
            if (kHeadings.contains(t.text.trimmed()) && t.font.bold)
                found << t.text.trimmed();
        return found;
    }
    const ReportSurface::DrawnText *Drawn(const QString &text)
    {
        drawn_ = ReportSurface::DrawnTexts(surface().Pages());
        for (const ReportSurface::DrawnText &t : drawn_)
            if (t.text.trimmed() == text)
                return &t;
        return nullptr;
    }
    const QString previousName_ = MainModule::ProgramName();
    std::vector<ReportSurface::DrawnText> drawn_;
};

TEST_F(ReportSections, ARecipeAndADietRecordPrintTheirOwnSectionsInOrder)
{
    const struct {
        const char *what;
        int style;
        const char *program;
        QStringList headings;
    } cases[] = {
        {"a recipe", 1, "cibolux",
         {"DESCRIPTION", "INGREDIENTS", "METHOD", "NOTES", "ANALYSIS SUMMARY", "ALLERGENS",
          "NUTRITION INFORMATION PANEL", "INGREDIENT LIST", "CONTRIBUTIONS BY FOOD"}},
        {"a diet record", 2, "cibolux",
         {"DESCRIPTION", "FOODS", "METHOD", "NOTES", "ANALYSIS SUMMARY", "ALLERGENS", "FOOD LIST",
          "CONTRIBUTIONS BY DAY/MEAL", "CONTRIBUTIONS BY FOOD"}},
        {"a Menuvo diet record", 2, "menuvo",
         {"DESCRIPTION", "FOODS", "METHOD", "NOTES", "ANALYSIS SUMMARY", "ALLERGENS",
          "CONTRIBUTIONS BY DAY/MEAL", "CONTRIBUTIONS BY FOOD"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MainModule::SetProgramName(QLatin1String(c.program));
        c.style == 1 ? MakeRecipe() : MakeRecord();
        surface().StartDoc();
        EXPECT_EQ(Headings(), c.headings) << "no flag stored prints every section that has something to show";
    }
}

TEST_F(ReportSections, AnEmptyTextOrAHiddenPaneOrAFlagTurnedOffLeavesItsSectionOut)
{
    MakeRecipe();
    editor_.notes.clear();
    // Two blanks are not an empty string, so METHOD stays while the cleared notes lose their
    // heading.
    editor_.method = QStringLiteral("  ");
    // Hiding the pane is enough to drop INGREDIENTS; its flag is not touched here.
    editor_.tabVisible[1] = false;
    Flag(QStringLiteral("Allergens"), false);
    Flag(QStringLiteral("Nutrient Information Panel"), false);
    Flag(QStringLiteral("Ingredient List (Percentages)"), false);
    EXPECT_EQ(Headings(), (QStringList{"DESCRIPTION", "METHOD", "ANALYSIS SUMMARY", "INGREDIENT LIST"}))
        << "a method of blanks prints; the statement's flag alone keeps the ingredient list";
}

TEST_F(ReportSections, ARenamedIngredientsPaneHeadsAndFlagsItsSection)
{
    MakeRecipe();
    editor_.tabNames[1] = QStringLiteral("Components");
    // The flag is looked up by the pane's present caption, so turning off Ingredients does nothing
    // once the pane is called Components.
    Flag(QStringLiteral("Ingredients"), false);
    EXPECT_TRUE(Headings().contains(QStringLiteral("COMPONENTS"))) << "the old caption's flag governs nothing";

    surface().StartDoc();
    Flag(QStringLiteral("Components"), false);
    EXPECT_FALSE(Headings().contains(QStringLiteral("COMPONENTS")));
}

TEST_F(ReportSections, TheYieldAndServesLinesShowWholeNumbers)
{
    // The total in brackets is worked back from the yield: 400g at 80% gives 400 / 0.8 = 500g. A
    // yield of 100% has no line, and an unknown value on either side empties the line. Serves and
    // weights are rounded, so 1.5 serves of 166.7g read as 2 Serves of 167g, and only a single
    // serve takes the singular.
    const struct {
        float yield, weight, serves, serveWeight;
        const char *yieldLine;
        const char *servesLine;
    } cases[] = {
        {80, 400, 3, 133.3f, "Yields 400g   (80% of 500g)", "Makes 3 Serves (133g per serve)"},
        {100, 500, 1, 500, "", "Makes 1 Serve (500g per serve)"},
        {50, 250, 1.5f, 166.7f, "Yields 250g   (50% of 500g)", "Makes 2 Serves (167g per serve)"},
        {NV::Unknown, 250, NV::Unknown, 100, "", ""},
        {80, NV::Unknown, 2, NV::Unknown, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.yieldLine);
        EXPECT_EQ(YieldLine(c.yield, c.weight), QLatin1String(c.yieldLine));
        EXPECT_EQ(ServesLine(c.serves, c.serveWeight), QLatin1String(c.servesLine));
    }
}

TEST_F(ReportSections, AHeadingThatDoesNotFitStartsANewPage)
{
    surface().setPaperHeight(15840);
    surface().setMarginBottom(1440);
    const double line = core_.TextHeightOf(surface(), QStringLiteral("A"));
    const double bottom = surface().PageHeight() - surface().MarginBottom();
    // Room is counted in text lines above the bottom margin. The caption needs more than one line
    // and fits in four; with ten more lines required, 8 lines of room send it to page 2, while 14
    // keep it on page 1.
    const struct {
        const char *what;
        double roomInLines;
        int required;
        int page;
    } cases[] = {
        {"the caption alone fits", 4, 0, 1},
        {"the caption alone does not fit", 1, 0, 2},
        {"room for the caption but not ten lines below it", 8, 10, 2},
        {"room for the caption and ten lines", 14, 10, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        surface().StartDoc();
        // The position is measured up from the bottom margin, so the cases hold whatever the
        // height of a line.
        surface().setCurrentY(bottom - c.roomInLines * line);
        PrintSectionHeading(surface(), QStringLiteral("Method"), int32_t(c.required * line));
        EXPECT_EQ(surface().CurrentPage(), c.page);
    }
}

TEST_F(ReportSections, HeadingsArePinkOnlyOnColourDevicesAndTheFontComesBack)
{
    // Mode 2 is the colour device and mode 1 the one without colour, where the heading keeps the
    // black text colour set below.
    for (const int mode : {2, 1}) {
        SCOPED_TRACE(mode);
        surface().StartDoc();
        surface().setColorMode(mode);
        surface().setTextColor(QColor(0, 0, 0));
        surface().setFontSize(10);
        PrintSectionHeading(surface(), QStringLiteral("Method"), 0);
        surface().EndDoc();
        const auto *heading = Drawn(QStringLiteral("METHOD"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->colour, mode == 2 ? QColor(255, 155, 155) : QColor(0, 0, 0));
        EXPECT_DOUBLE_EQ(heading->font.size, 12);
        EXPECT_TRUE(heading->font.bold);
        EXPECT_EQ(surface().TextColor(), QColor(0, 0, 0));
        EXPECT_DOUBLE_EQ(surface().FontSize(), 10);
        EXPECT_FALSE(surface().FontBold());
    }
}

TEST_F(ReportSections, TheContributionsPrintOnALandscapePageAndThePageTurnsBackToPortrait)
{
    MakeRecord();
    // The graphs would fill a portrait page of their own before the contributions.
    Flag(QStringLiteral("Graphs"), false);
    surface().setOrientation(0);
    PrintReportSections(core_, surface());
    // Checked before EndDoc, so it is the section printing itself that turns the page back.
    EXPECT_EQ(surface().Orientation(), 0);
    surface().EndDoc();
    const auto *byDay = Drawn(QStringLiteral("CONTRIBUTIONS BY DAY/MEAL"));
    const auto *byFood = Drawn(QStringLiteral("CONTRIBUTIONS BY FOOD"));
    ASSERT_NE(byDay, nullptr);
    ASSERT_NE(byFood, nullptr);
    const int landscapePage = byDay->page;
    EXPECT_EQ(landscapePage, 2) << "the first contributions section starts a new page";
    EXPECT_EQ(byFood->page, landscapePage) << "the second finds landscape already set";
    // Page numbers count from 1 and the kept pages from 0. Each page keeps its own width and
    // height, so the first stays portrait after the turn.
    const ReportSurface::KeptPage &page = surface().Pages()[size_t(landscapePage - 1)];
    EXPECT_GT(page.width, page.height);
    EXPECT_LT(surface().Pages()[0].width, surface().Pages()[0].height);
}

} // namespace
} // namespace ReportTest

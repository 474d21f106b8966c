// The food label's layout: a label as wide as its panel (at most the printable
// width), the title block's variants, the date and user line with its shared
// logon names left out and its case, the blocks the options leave out with
// their areas, and a label without a model.
#include "LabelPrintFixture.h"

#include "reports/FoodLabel.h"
#include "reports/NutritionPanel.h"
#include "tests/common/PrintQString.h"

#include <QLocale>
#include <cmath>

using namespace ReportTest;
using namespace LabelTest;
using ReportSurface::FlowBlock;

namespace {

// The height a one-column table row of the text takes in that font.
double RowHeightOf(const QString &text, const QFont &font, double size, bool bold, double width)
{
    // Measures on a surface of its own, so the surface under test keeps its tables and settings.
    // Only the font, the size and the column width decide the result.
    PrintSurface fresh;
    fresh.setFont(font);
    fresh.setFontSize(size);
    fresh.StartDoc();
    fresh.StartTable();
    // Tab and newline separate cells and rows here, the same separators the title table is
    // expected to use, so a "|" or ";" in the text stays text.
    fresh.setTableSep(QStringLiteral("\t\n"));
    // Bold is asked for through the markup around the text, not through the surface's font, so the
    // measured row has the same base font in both cases.
    fresh.AddTable(QStringLiteral("<%1").arg(width), QString(), bold ? QStringLiteral("{\\b ") + text + QLatin1Char('}') : text);
    return fresh.TableCell(TableCellSetting::RowHeight, 1).toDouble();
}

} // namespace

class FoodLabel : public LabelPrintTest {
protected:
    void Print() { LabelLayout::PrintLabel(&spec_, core_, surface_); }
    // The lowest end of a drawn rule, taken as the bottom of the panel's last box. Without a rule
    // on the page it returns 0.
    double PanelEnd() const
    {
        double bottom = 0;
        for (const QLineF &l : Rules())
            bottom = std::max({bottom, l.y1(), l.y2()});
        return bottom;
    }
    // Builds the expected date from a fixed day, 5 March 2026, in the long format of the current
    // locale, then puts label and date through the case rule together. The month check in the user
    // line test relies on this same March date.
    QString DateLine(int32_t caseCode) const
    {
        QString text = QStringLiteral("Date: ") + QLocale().toString(QDate(2026, 3, 5), QLocale::LongFormat);
        ApplyCase(text, caseCode);
        return text;
    }
};

TEST_F(FoodLabel, ANarrowPanelWidensTheRightMarginAndAWideOneTakesThePrintableWidth)
{
    // Measured before the loop changes the page, so the panel's natural width is a fixed number
    // that both cases compare with.
    const int32_t panel = LabelLayout::MeasureNIPWidth(&spec_, core_, surface_);
    const struct {
        const char *name;
        double pageWidth;
        double width;
        // On the wide page the right margin takes what the panel leaves: 12240 less the left 1080
        // less the panel. On the 4000 page only 4000 - 2160 = 1840 can be printed on, so the label
        // takes that and the margin stays 1080.
        double rightMargin;
    } cases[] = {
        {"a letter page", 12240, double(panel), 12240 - 1080 - double(panel)},
        {"a page narrower than the panel", 4000, 4000 - 2160, 1080},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Printing changes the right margin, so each case puts it back; otherwise the second case
        // would start from the margin the first one left.
        surface_.setMarginRight(1080);
        surface_.setPaperWidth(c.pageWidth);
        surface_.setPageWidth(c.pageWidth);
        surface_.StartDoc();
        Print();
        EXPECT_EQ(surface_.MarginRight(), c.rightMargin);
        const auto tables = Tables();
        // The title and the panel's header are read by index below, so fewer than two tables must
        // stop the test here.
        ASSERT_GE(tables.size(), 2u);
        EXPECT_EQ(tables[0].widths, std::vector<double>{c.width}) << "the title";
        EXPECT_EQ(tables[1].widths, std::vector<double>{c.width}) << "the panel's header";
        EXPECT_EQ(Area(QStringLiteral("_TITLE")).width(), c.width);
    }
}

TEST_F(FoodLabel, TheTitleIsTheLargeBoldNameOverTheDescriptionInABox)
{
    recipe_->setLabelName(QStringLiteral("Oat Slice"));
    const struct {
        const char *name;
        bool showTitle;
        const char *description;
        bool showDescription;
        // An empty description gives no row even while its switch is on. With neither name nor
        // description one table is still expected, but without rows, so the row checks below run
        // zero times.
        QStringList rows;
        bool nameRow; // the first row is the label name
    } cases[] = {
        {"the name alone", true, "", true, {QStringLiteral("Oat Slice")}, true},
        {"name and description", true, "Baked with honey", true,
         {QStringLiteral("Oat Slice"), QStringLiteral("Baked With Honey")}, true},
        {"the description hidden", true, "Baked with honey", false, {QStringLiteral("Oat Slice")}, true},
        {"neither", false, "", true, {}, false},
        // The description in the first row is no name: it keeps the label's font.
        {"the description alone", false, "Baked with honey", true, {QStringLiteral("Baked With Honey")}, false},
    };
    // The base size the expectations rest on: the name is drawn at twice this, 20, and a
    // description at 10, also when it stands in the first row.
    surface_.setFontSize(10);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        spec_.setShowTitle(c.showTitle);
        spec_.setShowLabelDescription(c.showDescription);
        recipe_->setLabelDescription(QString::fromUtf8(c.description));
        surface_.StartDoc();
        // The width is deliberately fractional: 4999.5 must reach the table format as the whole
        // number 5000.
        LabelLayout::PrintLabelTitle(spec_, core_, surface_, 4999.5f);
        EXPECT_EQ(surface_.TableBorder(), 4) << "a box around the table";
        EXPECT_EQ(surface_.TableSep(), QStringLiteral("\t\n"));
        const auto tables = Tables();
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].widths, std::vector<double>{5000});
        QStringList rows;
        for (const auto &row : tables[0].rows)
            rows << row.at(0).text;
        EXPECT_EQ(rows, c.rows);
        for (int32_t r = 1; r <= int32_t(rows.size()); ++r) {
            const bool large = r == 1 && c.nameRow;
            EXPECT_EQ(surface_.TableCell(TableCellSetting::FontSize, r).toDouble(), large ? 20 : 10) << r;
            EXPECT_EQ(surface_.TableCell(TableCellSetting::FontBold, r).toBool(), large) << r;
            const double natural = RowHeightOf(rows[r - 1], surface_.Font(), large ? 20 : 10, large, 5000);
            // The last row is a tenth higher than its text needs, whichever row that is. With name
            // and description the factors are 1.0 and 1.1; with the name alone its single row gets
            // 1.1.
            const double factor = r == rows.size() ? 1.1 : 1.0;
            EXPECT_NEAR(surface_.TableCell(TableCellSetting::RowHeight, r).toDouble(), natural * factor, 0.01) << r;
        }
    }
}

TEST_F(FoodLabel, TheUserLineLeavesOutTheSharedLogonNamesAndFollowsTheInfoCase)
{
    const struct {
        const char *logon;
        int32_t infoCase;
        // The shared names are matched without regard to case: "ADMINISTRATOR", "guest" and "User"
        // all drop the user line. The two "jsmith" cases keep it, in info case 3 and in upper case
        // with 1.
        bool named;
    } cases[] = {{"ADMINISTRATOR", 3, false}, {"guest", 3, false}, {"User", 3, false},
                 {"jsmith", 3, true},         {"jsmith", 1, true},  {"Guest", 1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.logon);
        logonName_ = QString::fromUtf8(c.logon);
        spec_.setInfoCase(c.infoCase);
        surface_.StartDoc();
        LabelLayout::PrintUserInfo(spec_, core_, surface_);
        QString expected = DateLine(c.infoCase);
        if (c.named) {
            QString line = QStringLiteral("User name: ") + logonName_;
            ApplyCase(line, c.infoCase);
            // Date and user name form one paragraph split by a line break, so a left-out name must
            // leave no trailing break behind.
            expected += QLatin1Char('\n') + line;
        }
        const QStringList paragraphs = Paragraphs();
        ASSERT_FALSE(paragraphs.isEmpty());
        EXPECT_EQ(paragraphs.back(), expected);
        // The other expectation is built with ApplyCase itself, so upper case is also checked
        // against literal text and the locale's own month name.
        if (c.infoCase == 1) {
            EXPECT_TRUE(paragraphs.back().startsWith(QStringLiteral("DATE: ")));
            EXPECT_TRUE(paragraphs.back().contains(QLocale().monthName(3).toUpper()));
        }
        EXPECT_EQ(surface_.SpaceBefore(), 0);
    }
}

TEST_F(FoodLabel, WithoutTheIngredientStatementThereIsNoGapAndNoArea)
{
    spec_.setShowIngredientStatement(false);
    Print();
    EXPECT_TRUE(Area(QStringLiteral("_INGRED")).isEmpty());
    const QRectF components = Area(QStringLiteral("_CC"));
    // Areas follow each other without a gap, so with no ingredient area in between the components
    // area begins where the nutrient table's area ends. That is above the end of the panel, whose
    // message box has no area of its own.
    EXPECT_EQ(components.top(), Area(QStringLiteral("_NIPTABLE")).bottom());
    EXPECT_NEAR(components.bottom(), PanelEnd(), 0.01) << "nothing between the panel and the components";
}

TEST_F(FoodLabel, TheIngredientStatementFollowsATenthOfALineBelowThePanel)
{
    recipe_.AddIngredient(QStringLiteral("Rolled oats"), 60).AddIngredient(QStringLiteral("Honey"), 40);
    Print();
    const QRectF ingredients = Area(QStringLiteral("_INGRED"));
    ASSERT_FALSE(ingredients.isEmpty());
    EXPECT_EQ(ingredients.top(), Area(QStringLiteral("_NIPTABLE")).bottom());
    // The ingredients area takes in the rest of the panel, then a gap of a tenth of a text line,
    // then the statement. The bound is therefore a minimum, with 0.01 left for rounding.
    EXPECT_GE(ingredients.bottom(), PanelEnd() + surface_.TextHeight(QStringLiteral("A")) / 10 - 0.01);
}

TEST_F(FoodLabel, HiddenStorageInstructionsHaveNoAreaAndThePreparationFallsIntoTheUserLine)
{
    recipe_->setStorageInstructions(QStringLiteral("Keep cool"));
    recipe_->setPreparationInstructions(QStringLiteral("Serve warm"));
    spec_.setShowStorageInstructions(false);
    Print();
    EXPECT_TRUE(Area(QStringLiteral("_SI")).isEmpty());
    const QRectF info = Area(QStringLiteral("_INFO"));
    ASSERT_FALSE(info.isEmpty());
    // Stays false when the preparation text is not drawn at all, so the test fails for a missing
    // text as well as for one outside the area.
    bool preparationInInfo = false;
    for (const auto &t : ReportSurface::DrawnTexts(surface_.Pages()))
        if (t.text.contains(QStringLiteral("Serve")))
            preparationInInfo = info.contains(QPointF(t.x + 1, t.top + 1));
    EXPECT_TRUE(preparationInInfo);
    EXPECT_FALSE(Paragraphs().join(QLatin1Char(' ')).contains(QStringLiteral("Keep")));
}

TEST_F(FoodLabel, EveryBlockIsMarkedInLabelOrder)
{
    recipe_->setStorageInstructions(QStringLiteral("Keep cool"));
    Print();
    // Allergens and advisories are listed although this test sets no text for them: their areas
    // are marked all the same. Storage instructions need a text and get one above.
    const QStringList order{QStringLiteral("_TITLE"),      QStringLiteral("_NIPTITLE"),  QStringLiteral("_NIPSERVES"),
                            QStringLiteral("_NIPCAPTION"), QStringLiteral("_NIPTABLE"), QStringLiteral("_INGRED"),
                            QStringLiteral("_CC"),         QStringLiteral("_ALLERGENS"), QStringLiteral("_ADVISORIES"),
                            QStringLiteral("_SI"),         QStringLiteral("_INFO")};
    Area(QString());
    QStringList names;
    for (const auto &a : surface_.Pages().front().areas)
        names << a.name;
    EXPECT_EQ(names, order);
    // Walks down from the top margin and compares exactly, so a gap or an overlap between two
    // neighbouring areas fails at the later one.
    double top = surface_.MarginTop();
    for (const auto &a : surface_.Pages().front().areas) {
        EXPECT_EQ(a.rect.top(), top) << a.name.toStdString() << " starts where the one before ended";
        top = a.rect.bottom();
    }
}

TEST_F(FoodLabel, WithoutALabelModelOnlyTheMessageIsPrinted)
{
    // A normal label may move the right margin, so its value is kept to show that the early way
    // out leaves it alone.
    const double right = surface_.MarginRight();
    LabelLayout::PrintLabel(nullptr, core_, surface_);
    EXPECT_EQ(Paragraphs(), QStringList{QStringLiteral("No label specifications defined.")});
    EXPECT_TRUE(Tables().empty());
    EXPECT_EQ(surface_.MarginRight(), right);
    EXPECT_TRUE(surface_.IsDocOpen()) << "the caller ends the document";
    // The document is still open after the message, so the test closes it before looking at the
    // finished page.
    surface_.EndDoc();
    EXPECT_TRUE(surface_.Pages().front().areas.isEmpty());
}
